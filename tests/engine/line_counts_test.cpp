#include "engine/line_counts.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>

namespace {

// A bound taken from a box no longer than the one asked about could undercut its count.
TEST(LineCounts, NearestStrictlyLongerBoxOfTheSameLine) {
    engine::LineCounts lines;
    const std::uint64_t line = 7;
    const std::uint64_t other_line = 8;
    // Remembered out of order, as the cut searches meet them.
    lines.insert(line, 500, 50);
    lines.insert(line, 100, 10);
    lines.insert(line, 300, 30);
    lines.insert(other_line, 200, 99);

    struct Case {
        std::int16_t length;
        std::optional<std::int64_t> bound;
    };
    const Case cases[] = {{0, 10}, {99, 10}, {100, 30}, {200, 30}, {300, 50}, {499, 50},
                          {500, std::nullopt}};
    for (const Case& c : cases) {
        EXPECT_EQ(lines.nextLonger(line, c.length), c.bound) << "length " << c.length;
    }
    EXPECT_EQ(lines.nextLonger(other_line, 100), std::optional<std::int64_t>{99});
    EXPECT_EQ(lines.nextLonger(9, 100), std::nullopt);

    lines.insert(line, 300, 31);
    EXPECT_EQ(lines.nextLonger(line, 200), std::optional<std::int64_t>{31});
}

}  // namespace

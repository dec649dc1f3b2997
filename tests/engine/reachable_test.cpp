/*
 * Tests the reachable-length table: from carton sizes and a top n it lists every length from 0 to
 * n that some sum of the sizes reaches, and it indexes each length to the slot of the largest
 * listed length not above it. The case tables cover size order, repeats, zero and oversized sizes,
 * and tops near the int16 limit. A brute-force reference checks the listing on larger inputs, and
 * the separately built positions and index are checked to agree.
 */
#include "engine/reachable.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <valarray>
#include <vector>

namespace {

using Sizes = std::vector<std::int16_t>;
using Lengths = std::vector<std::int16_t>;

Lengths toVector(const std::valarray<std::int16_t>& values) {
    return Lengths(std::begin(values), std::end(values));
}

// Inclusive on both ends: steps(0, 17000, 1000) gives 18 lengths, with 0 and 17000 among them.
Lengths steps(int first, int last, int step) {
    Lengths lengths;
    for (int v = first; v <= last; v += step) {
        lengths.push_back(static_cast<std::int16_t>(v));
    }
    return lengths;
}

Lengths joined(Lengths a, const Lengths& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// The index must point every length at the largest reachable length not above it.
void expectIndexFits(const engine::ML& table) {
    const auto& positions = table.positions;
    const auto& index = table.index;
    // One entry per length from 0 to n; each listed position maps to its own slot and every other
    // length i to the slot just below, which requires positions in ascending order.
    ASSERT_EQ(index.size(), static_cast<std::size_t>(table.n) + 1);
    for (std::size_t k = 0; k < positions.size(); ++k) {
        ASSERT_EQ(index[static_cast<std::size_t>(positions[k])], k) << "slot " << k;
    }
    for (std::size_t i = 0; i < index.size(); ++i) {
        const std::size_t slot = index[i];
        ASSERT_LT(slot, positions.size()) << "length " << i;
        ASSERT_LE(static_cast<std::size_t>(positions[slot]), i) << "length " << i;
        if (slot + 1 < positions.size()) {
            ASSERT_LT(i, static_cast<std::size_t>(positions[slot + 1])) << "length " << i;
        }
    }
}

struct TableCase {
    const char* name;
    Sizes sizes;
    std::int16_t n;
    Lengths positions;
};

TEST(ML, ReachableLengths) {
    // 15 is the one length from 8 on that no sum of 8..14 reaches.
    const Lengths seven_sizes_reach = joined({0}, joined(steps(8, 14, 1), steps(16, 30, 1)));
    const TableCase cases[] = {
        {"one size", {3}, 10, {0, 3, 6, 9}},
        {"two sizes", {4, 6}, 12, {0, 4, 6, 8, 10, 12}},
        {"two sizes in the other order", {6, 4}, 12, {0, 4, 6, 8, 10, 12}},
        {"a repeated size", {4, 6, 6}, 12, {0, 4, 6, 8, 10, 12}},
        {"the top itself is reachable", {5}, 10, {0, 5, 10}},
        {"a size above the top", {20000}, 17100, {0}},
        {"top 0", {4, 6}, 0, {0}},
        {"large sizes near the top", {1000, 16000}, 17100, steps(0, 17000, 1000)},
        {"the next multiple passes 32767", {16384}, 17100, {0, 16384}},
        {"loop values past 32767 at the largest top", {20000}, 32767, {0, 20000}},
        {"the largest size at the largest top", {32767, 32767}, 32767, {0, 32767}},
        {"seven sizes", {8, 9, 10, 11, 12, 13, 14}, 30, seven_sizes_reach},
        {"seven sizes in another order", {14, 8, 13, 9, 12, 10, 11}, 30, seven_sizes_reach},
        {"1 mm sides up to the table top", {1, 1, 1}, 17100, steps(0, 17100, 1)},
        {"a size of 0 adds nothing", {0, 5}, 10, {0, 5, 10}},
        {"no sizes: only the empty sum", {}, 10, {0}},
        {"a negative top: no length", {4}, -1, {}},
    };
    for (const TableCase& c : cases) {
        SCOPED_TRACE(c.name);
        const engine::ML table = engine::makeML(c.sizes, c.n);
        EXPECT_EQ(toVector(table.getPositions()), c.positions);
        EXPECT_EQ(table.sizes, c.sizes) << "the sizes stay as given";
        // A negative top lists no positions and has no n + 1 entries to index, so the index is
        // checked only for n >= 0.
        if (c.n >= 0) {
            expectIndexFits(table);
        }
    }
}

TEST(ML, IndexOfSmallTables) {
    struct IndexCase {
        const char* name;
        Sizes sizes;
        std::int16_t n;
        std::vector<std::uint16_t> index;
    };
    // With size 3 and top 10 the positions are 0, 3, 6 and 9, so lengths 0 to 2 map to slot 0, 3
    // to 5 to slot 1, 6 to 8 to slot 2, and 9 and the unreachable 10 to slot 3.
    const IndexCase cases[] = {
        {"one size", {3}, 10, {0, 0, 0, 1, 1, 1, 2, 2, 2, 3, 3}},
        {"two sizes", {4, 6}, 12, {0, 0, 0, 0, 1, 1, 2, 2, 3, 3, 4, 4, 5}},
        {"top 0", {7}, 0, {0}},
    };
    for (const IndexCase& c : cases) {
        SCOPED_TRACE(c.name);
        const std::valarray<std::uint16_t> index = engine::makeML(c.sizes, c.n).getIndex();
        EXPECT_EQ(std::vector<std::uint16_t>(std::begin(index), std::end(index)), c.index);
    }
}

TEST(ML, SizeAboveTheTopIndexesEveryLengthToSlotZero) {
    // 20000 exceeds 17100, so only 0 is reachable, and all 17101 entries point at slot 0.
    const std::valarray<std::uint16_t> index = engine::buildReachableIndex({20000}, 17100);
    ASSERT_EQ(index.size(), 17101u);
    EXPECT_EQ(index.max(), 0);
}

// Every length is reachable exactly when removing one size from it leaves a reachable length.
std::vector<bool> referenceReach(const Sizes& sizes, int n) {
    std::vector<bool> reach(static_cast<std::size_t>(n) + 1, false);
    reach[0] = true;
    // Lengths are settled in ascending order, so reach[v - size] is final before v is tested, and
    // a size may be used any number of times in a sum.
    for (int v = 1; v <= n; ++v) {
        for (const std::int16_t size : sizes) {
            if (v >= size && reach[static_cast<std::size_t>(v - size)]) {
                reach[static_cast<std::size_t>(v)] = true;
            }
        }
    }
    return reach;
}

TEST(ML, MarksExactlyTheSumsOfSizes) {
    struct SumCase {
        Sizes sizes;
        std::int16_t n;
    };
    const SumCase cases[] = {
        {{489, 548, 685}, 17100}, {{685, 548, 489}, 17100}, {{7, 7, 3}, 5000},
        {{5, 300, 12}, 5000},     {{2, 3}, 5000},           {{97, 89, 83, 79, 73, 71}, 600},
        {{500, 333, 101, 97, 31, 29, 23, 19}, 300},
    };
    for (const SumCase& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.sizes));
        const std::vector<bool> reach = referenceReach(c.sizes, c.n);
        Lengths expected;
        for (int v = 0; v <= c.n; ++v) {
            if (reach[static_cast<std::size_t>(v)]) {
                expected.push_back(static_cast<std::int16_t>(v));
            }
        }
        // The reference accepts the sizes in any order, so orderings and sets that leave many gaps
        // below n are compared against it directly.
        EXPECT_EQ(toVector(engine::listReachablePositions(c.sizes, c.n)), expected);
    }
}

TEST(ML, FreeFunctionsBuildTablesThatBelongTogether) {
    const Sizes sizes = engine::makeSizes(489, 548, 685);
    const std::valarray<std::int16_t> positions = engine::listReachablePositions(sizes, 17100);
    // Built in a separate call from the positions, so the check below holds only if both calls
    // derive the same reachable set from the same sizes and top.
    const std::valarray<std::uint16_t> index = engine::buildReachableIndex(sizes, 17100);
    ASSERT_EQ(index.size(), 17101u);
    for (std::size_t i = 0; i < index.size(); ++i) {
        ASSERT_LE(static_cast<std::size_t>(positions[index[i]]), i) << "length " << i;
    }
}

}  // namespace

#include "engine/packing_bound.h"

#include <gtest/gtest.h>

#include <cstdint>

#include "engine/grid_counts.h"

namespace {

using Space = engine::PackingBound<3>;

// Where the bound equals a uniform grid, the grid is the most that fits.
TEST(PackingBound, EqualsTheGridWhereOnlyWasteAcrossAThinSideKeepsItBelowTheVolume) {
    // Two 41s fill 82 across; 328 takes four 80s and 16264 takes 254 64s, each leaving a few
    // millimetres that only the 41 could fill. The volume bound says 2083.
    Space bound({41, 64, 80});
    EXPECT_EQ(bound.of({82, 328, 16264}), engine::countGrid3D(82, 328, 16264, 41, 64, 80));
    EXPECT_EQ(bound.of({82, 328, 16264}), 2032);
}

TEST(PackingBound, EdgeCases) {
    struct Case {
        const char* what;
        Space::Extents sides;
        Space::Extents box;
        std::int64_t bound;
    };
    const Case cases[] = {
        {"no side fits across", {41, 64, 80}, {40, 1000, 1000}, 0},
        {"an empty box", {41, 64, 80}, {0, 0, 0}, 0},
        // Shaved by more than their length, two equal sides would be worth less than nothing
        // each, and their product more than nothing.
        {"sides shaved to nothing", {2, 2, 5}, {4, 4, 5}, 4},
        {"the largest box of unit cartons", {1, 1, 1}, {32767, 32767, 32767},
         std::int64_t{32767} * 32767 * 32767},
        {"one carton nearly as large", {30000, 30000, 30000}, {32767, 32767, 32767}, 1},
    };
    for (const Case& c : cases) {
        Space bound(c.sides);
        EXPECT_EQ(bound.of(c.box), c.bound) << c.what;
    }
}

TEST(PackingBound, FloorOneCartonWide) {
    // 35 takes one carton across, and 505 sixteen along, of 30 or of 31: the area says 19.
    engine::PackingBound<2> bound({30, 31});
    EXPECT_EQ(bound.of({35, 505}), engine::countGrid2D(35, 505, 30, 31));
    EXPECT_EQ(bound.of({35, 505}), 16);
}

}  // namespace

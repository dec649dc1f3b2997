/*
 * Checks countAtLevel, the number of cartons in a space at levels 1 to 4, against fixed ladders:
 * the default space and carton lying and upright, cartons that fit nowhere, and sides, volumes and
 * cut positions beyond the 16-bit and 32-bit ranges. Levels outside 1 to 4 must count nothing.
 */
#include "engine/bounds.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>

namespace {

struct Box {
    std::int16_t x;
    std::int16_t y;
    std::int16_t z;
};

struct Carton {
    std::int16_t length;
    std::int16_t width;
    std::int16_t height;
};

struct LadderCase {
    const char* name;
    Box space;
    Carton carton;
    bool upright;
    // The counts for levels 1 to 4 in order. In every row a higher level counts at least as many
    // cartons.
    std::array<int, 4> counts;  // levels 1 to 4
};

TEST(CountAtLevel, LadderOfLevels) {
    const LadderCase cases[] = {
        {"default space and carton", {2337, 2388, 12014}, {685, 548, 489}, false, {288, 328, 342, 343}},
        {"default space and carton, upright", {2337, 2388, 12014}, {685, 548, 489}, true, {272, 288, 288, 288}},
        {"fits in no orientation", {100, 100, 100}, {200, 50, 50}, false, {0, 0, 0, 0}},
        {"upright, space lower than the carton", {1000, 400, 1000}, {300, 200, 500}, true, {0, 0, 0, 0}},
        // 2048 x 2048 x 15360 mm is exactly 15 * 2^32 mm^3: cut to 32 bits it would be 0.
        {"carton volume above 2^32", {2600, 3200, 17100}, {2048, 2048, 15360}, false, {1, 1, 1, 1}},
        // Cut positions step past 17100 to 33000, beyond the 16-bit range.
        {"carton side between 16384 and 17100", {2600, 3200, 17100}, {16500, 1000, 1000}, false, {6, 6, 6, 6}},
        // Cut positions step from 20000 to 40000; in 16 bits they would wrap to -25536.
        {"cut positions near 32767, floor", {32767, 1000, 32767}, {20000, 20000, 1000}, true, {1, 1, 1, 1}},
        {"cut positions near 32767, space", {1500, 1000, 32767}, {20000, 1000, 1000}, false, {1, 1, 1, 1}},
    };
    for (const LadderCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Each level gets its own trace, so a failure names both the case and the level.
        for (int level = 1; level <= 4; ++level) {
            SCOPED_TRACE(level);
            EXPECT_EQ(engine::countAtLevel(level, c.space.x, c.space.y, c.space.z, c.carton.length,
                                           c.carton.width, c.carton.height, c.upright),
                      c.counts[level - 1]);
        }
    }
}

// Levels 0 and 5 are tried with the default space and carton, lying and upright, and each must
// count zero rather than the count of the nearest level.
TEST(CountAtLevel, LevelOutsideTheLadderCountsNothing) {
    for (const int level : {0, 5}) {
        for (const bool upright : {false, true}) {
            SCOPED_TRACE(testing::Message() << "level " << level << (upright ? ", upright" : ""));
            EXPECT_EQ(engine::countAtLevel(level, 2337, 2388, 12014, 685, 548, 489, upright), 0);
        }
    }
}

}  // namespace

/*
 * Checks how a carton task T is built from its sides: the six orientation slots, the 64-bit
 * volume, the starting depth and search flag, and the table of reachable positions with its index.
 * It also checks the shortestX, shortestY and shortestZ queries, which return the least extent
 * along one axis of a box that holds a given number of cartons. Every task comes from tableTask
 * through makeTask except the last one, which is built with small table maxima to show the queries
 * stay within their tables.
 */
#include "engine/task.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "table_task.h"

namespace {

using engine::Pt;

// Carton sides and the upright flag, handed to tableTask by makeTask.
struct Carton {
    std::int16_t length;
    std::int16_t width;
    std::int16_t height;
    bool upright;
};

engine::T makeTask(Carton c) {
    return engine_test::tableTask(c.length, c.width, c.height, c.upright);
}

constexpr Carton kDefaultCarton{685, 548, 489, false};
constexpr Carton kDefaultUpright{685, 548, 489, true};

TEST(T, Orientations) {
    struct OrientCase {
        const char* name;
        Carton carton;
        std::vector<Pt> orient;
    };
    // Upright cartons fill only the first two slots, both with the height 489 as the y component,
    // and leave the other four as default Pt.
    const OrientCase cases[] = {
        {"lying on any side",
         kDefaultCarton,
         {{685, 489, 548}, {548, 489, 685}, {685, 548, 489}, {489, 548, 685}, {548, 685, 489}, {489, 685, 548}}},
        {"upright: only the two standing slots",
         kDefaultUpright,
         {{685, 489, 548}, {548, 489, 685}, {}, {}, {}, {}}},
    };
    for (const OrientCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(makeTask(c.carton).orient, c.orient);
    }
}

TEST(T, Volume) {
    struct VolumeCase {
        const char* name;
        Carton carton;
        std::int64_t volume;
    };
    // The volume must be the exact 64-bit product. For example, 685 x 548 x 489 = 183,560,820, and
    // 32767 cubed needs more than 32 bits.
    const VolumeCase cases[] = {
        {"default carton", kDefaultCarton, 183'560'820},
        {"above 2^32", {20000, 20000, 20000, false}, 8'000'000'000'000},
        {"the largest sides", {32767, 32767, 32767, true}, 35'181'150'961'663},
    };
    for (const VolumeCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(makeTask(c.carton).volume, c.volume);
    }
}

TEST(T, StartsAtDepthThreeWithTheGivenSearchFlag) {
    // A new task starts at depth 3 with the search on; solve sets depth 4 for the deeper search.
    const engine::T searching = makeTask(kDefaultCarton);
    EXPECT_EQ(searching.depth, 3);
    EXPECT_FALSE(searching.noSearch);
    const engine::T idle = engine_test::tableTask(685, 548, 489, false, /*noSearch=*/true);
    EXPECT_TRUE(idle.noSearch);
}

// Copies the first count table values. count must not exceed the table size, and lastOf has the
// same rule.
std::vector<std::int16_t> firstOf(const std::valarray<std::int16_t>& values, std::size_t count) {
    return std::vector<std::int16_t>(std::begin(values), std::begin(values) + count);
}

std::vector<std::int16_t> lastOf(const std::valarray<std::int16_t>& values, std::size_t count) {
    return std::vector<std::int16_t>(std::end(values) - count, std::end(values));
}

TEST(T, ReachableTables) {
    struct TableCase {
        const char* name;
        Carton carton;
        std::size_t entries;
        std::vector<std::int16_t> first;
        std::vector<std::int16_t> last;
    };
    // Positions run upward from 0 as sums of carton sides: 489, 548, 685, then 978 = 2 x 489, 1037
    // = 489 + 548, 1096 = 2 x 548, 1174 = 489 + 685. In the third case both floor sides lie above
    // the table top, so only 0 remains.
    const TableCase cases[] = {
        {"over all three sides", kDefaultCarton, 2058, {0, 489, 548, 685, 978, 1037, 1096, 1174}, {17085, 17098, 17100}},
        // The height never lies along a side of the space.
        {"upright: over width and length only", kDefaultUpright, 119, {0, 548, 685, 1096, 1233, 1370}, {16851, 16988}},
        {"upright, floor sides above the top", {18000, 17200, 100, true}, 1, {0}, {0}},
    };
    for (const TableCase& c : cases) {
        SCOPED_TRACE(c.name);
        const engine::T task = makeTask(c.carton);
        ASSERT_EQ(task.positions.size(), c.entries);
        EXPECT_EQ(firstOf(task.positions, c.first.size()), c.first);
        EXPECT_EQ(lastOf(task.positions, c.last.size()), c.last);
        // The table top is the longest of the table maxima, the length, both upright and not.
        const auto top = static_cast<std::size_t>(engine::kTableMaxLength);
        // The index has one entry for each length from 0 to the top, and the entry at the top is
        // the last position, entries - 1.
        ASSERT_EQ(task.index.size(), top + 1);
        EXPECT_EQ(task.index[top], c.entries - 1);
    }
}

enum class Query { shortestX, shortestY, shortestZ };

struct ShortestCase {
    const char* name;
    Carton carton;
    Query query;
    Pt box;
    std::uint16_t number;
    std::int16_t expected;
};

// Sends one query to the matching T method. -1 is returned only for a value outside the three
// queries.
std::int16_t ask(const engine::T& task, Query query, Pt box, std::uint16_t number) {
    switch (query) {
    case Query::shortestX: return task.shortestX(box.x, box.y, box.z, number);
    case Query::shortestY: return task.shortestY(box.x, box.y, box.z, number);
    case Query::shortestZ: return task.shortestZ(box.x, box.y, box.z, number);
    }
    return -1;
}

TEST(T, ShortestExtent) {
    constexpr Carton kCube{100, 100, 100, false};
    constexpr Carton kUprightCarton{600, 400, 500, true};
    // The 300 x 300 floor holds 9 cubes per 100 of height, so the 300 x 300 x 1000 box holds 90. A
    // request for 100 cubes exceeds that and gets the extent passed in, 1000. For the default
    // carton, 50 cartons need 4 x 489 = 1956. An upright floor 300 wide fits neither 400 nor 600,
    // so the extent passed in, 2000, comes back.
    const ShortestCase cases[] = {
        // The volume bound is 111; 100 holds 9 cartons, 200 holds 18.
        {"cube, z, scan past the volume bound", kCube, Query::shortestZ, {300, 300, 1000}, 10, 200},
        {"cube, z, more than the box holds", kCube, Query::shortestZ, {300, 300, 1000}, 100, 1000},
        {"cube, x", kCube, Query::shortestX, {1000, 300, 300}, 10, 200},
        {"cube, x, more than the box holds", kCube, Query::shortestX, {1000, 300, 300}, 100, 1000},
        {"cube, y", kCube, Query::shortestY, {300, 1000, 300}, 10, 200},
        {"cube, y, more than the box holds", kCube, Query::shortestY, {300, 1000, 300}, 100, 1000},
        {"default carton, z, 1", kDefaultCarton, Query::shortestZ, {2337, 2388, 12014}, 1, 489},
        {"default carton, z, 10", kDefaultCarton, Query::shortestZ, {2337, 2388, 12014}, 10, 489},
        {"default carton, z, 50", kDefaultCarton, Query::shortestZ, {2337, 2388, 12014}, 50, 1956},
        // One layer of 1200 x 2400 holds 12 cartons.
        {"upright, y, two layers", kUprightCarton, Query::shortestY, {1200, 2000, 2400}, 20, 1000},
        {"upright, y, more layers than the box", kUprightCarton, Query::shortestY, {1200, 2000, 2400}, 60, 2000},
        {"upright, y, one full layer", kUprightCarton, Query::shortestY, {1200, 2000, 2400}, 12, 500},
        {"upright, y, floor too small", kUprightCarton, Query::shortestY, {300, 2000, 2400}, 1, 2000},
        {"upright, y, the largest number", kUprightCarton, Query::shortestY, {1200, 2000, 2400}, 65535, 2000},
    };
    for (const ShortestCase& c : cases) {
        SCOPED_TRACE(c.name);
        const engine::T task = makeTask(c.carton);
        EXPECT_EQ(ask(task, c.query, c.box, c.number), c.expected);
    }
}

TEST(T, ShortestExtentWithoutSearchIsTheExtentPassedIn) {
    for (const bool upright : {false, true}) {
        SCOPED_TRACE(upright ? "upright" : "any side down");
        const engine::T task = engine_test::tableTask(100, 100, 100, upright, /*noSearch=*/true);
        const Pt box{300, 400, 500};
        // With noSearch, each query returns the extent passed in, whatever the number asked for.
        EXPECT_EQ(task.shortestX(box.x, box.y, box.z, 10), box.x);
        EXPECT_EQ(task.shortestY(box.x, box.y, box.z, 10), box.y);
        EXPECT_EQ(task.shortestZ(box.x, box.y, box.z, 10), box.z);
    }
}

// A box longer than the table top puts the volume bound, and the scan, beyond the tables;
// the extent passed in, which holds the number, is the answer then.
TEST(T, ShortestExtentNeverReadsPastTheTables) {
    // With table maxima of 300, the positions are 0, 100, 200 and 300. Twenty cubes need 3 layers
    // of 9, which is 300, found in the table. Fifty cubes need 600, past the top, so the extent
    // passed in comes back.
    const engine::T task(100, 100, 100, false, 300, 300, 300, false);  // lengths 0..300
    ASSERT_EQ(task.positions.size(), 4u);
    EXPECT_EQ(task.shortestZ(300, 300, 1000, 20), 300);
    EXPECT_EQ(task.shortestZ(300, 300, 1000, 50), 1000);
    EXPECT_EQ(task.shortestX(1000, 300, 300, 50), 1000);
    EXPECT_EQ(task.shortestY(300, 1000, 300, 50), 1000);
}

}  // namespace

/*
 * Checks blocks against exact tables of counts and regions: the grid and orientation a block
 * picks, where its anchor corner puts it, trimming to a number of cartons from each face, and the
 * residual block beside the main one. Each table runs case by case under SCOPED_TRACE, so a
 * failure names its case.
 */
#include "engine/block.h"

#include <gtest/gtest.h>

#include <memory>

#include "block_shape.h"
#include "engine/input_limits.h"

namespace {

using engine::Bt;
using engine::Nt;
using engine::Qt;
using engine::St;
using engine_test::BlockShape;
using engine_test::shapeOf;

// With the default 685 x 548 x 489 carton this space holds 288 cartons lying and 272 upright, the
// level-1 counts in bounds_test.
constexpr St kDefaultSpace(0, 0, 0, 2337, 2388, 12014);

// The width, height and length limits go in as maxX, maxY and maxZ, and the last argument false
// leaves the shortest-extent searches on.
std::unique_ptr<engine::T> makeTask(std::int16_t length, std::int16_t width, std::int16_t height,
                                    bool upright) {
    return std::make_unique<engine::T>(length, width, height, upright, engine::kTableMaxWidth,
                                       engine::kTableMaxHeight, engine::kTableMaxLength, false);
}

// Orientation numbers are the task's orient slots. Lying orientation 2 is 685 along x, 548 up and
// 489 along z, so 3 x 4 x 24 cartons span 2055 x 2192 x 11736. Upright orientation 1 is 548 x 489
// x 685, so 4 x 4 x 17 span 2192 x 1956 x 11645.
TEST(FittingBlock, BestGridFirstOrientationAnchorCorner) {
    const auto lying = makeTask(685, 548, 489, false);
    const auto upright = makeTask(685, 548, 489, true);
    const Qt low(false, false, false);
    // A high end on an axis puts the block flush with that face: 2337 - 2192 = 145, 2388 - 1956 =
    // 432 and 12014 - 11645 = 369.
    const struct {
        const char* name;
        engine::T* task;
        St region;
        Qt anchor;
        int orientation;
        BlockShape expected;
    } cases[] = {
        // Orientations 2 and 4 both reach 288: the lower index wins.
        {"free carton, default space", lying.get(), kDefaultSpace, low, 2,
         {Nt(3, 4, 24), St(0, 0, 0, 2055, 2192, 11736)}},
        {"upright carton, default space", upright.get(), kDefaultSpace, low, 1,
         {Nt(4, 4, 17), St(0, 0, 0, 2192, 1956, 11645)}},
        // No carton fits across 400 mm; the other axes keep orientation 0's extent.
        {"too narrow: empty block of orientation 0", upright.get(), St(0, 0, 0, 400, 2388, 12014),
         low, 0, {Nt(0, 4, 21), St(0, 0, 0, 0, 1956, 11508)}},
        {"region off the origin", upright.get(), St(100, 50, 200, 2437, 2438, 12214), low, 1,
         {Nt(4, 4, 17), St(100, 50, 200, 2292, 2006, 11845)}},
        {"high corner anchor", upright.get(), kDefaultSpace, Qt(true, true, true), 1,
         {Nt(4, 4, 17), St(145, 432, 369, 2337, 2388, 12014)}},
        {"mixed corner anchor", upright.get(), kDefaultSpace, Qt(true, false, true), 1,
         {Nt(4, 4, 17), St(145, 0, 369, 2337, 1956, 12014)}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Bt block(c.region, c.anchor, c.task);
        EXPECT_EQ(block.orientation, c.orientation);
        EXPECT_EQ(shapeOf(block), c.expected);
        EXPECT_EQ(block.task, c.task);
    }
}

// makeBlock must give the same counts and region as a block anchored at the low corner of the same
// off-origin region.
TEST(MakeBlock, SitsInTheLowCorner) {
    const auto upright = makeTask(685, 548, 489, true);
    const St region(100, 50, 200, 2437, 2438, 12214);
    EXPECT_EQ(shapeOf(engine::makeBlock(region, upright.get())),
              shapeOf(Bt(region, Qt(false, false, false), upright.get())));
}

// The face is a loading direction, so loading starts at the opposite face and trimming keeps the
// whole layers there. With orientation 1 a z layer holds 4 x 4 = 16 cartons, so 100 keeps 6
// layers, 6 x 685 = 4110 mm. A y or x layer holds 68, so 100 keeps one layer and 10 keeps none.
TEST(Trim, KeepsWholeLayersAtTheEndLoadedFirst) {
    const auto upright = makeTask(685, 548, 489, true);
    const BlockShape whole{Nt(4, 4, 17), St(0, 0, 0, 2192, 1956, 11645)};
    const struct {
        const char* name;
        std::uint16_t count;
        engine::FaceCode face;
        BlockShape expected;
    } cases[] = {
        {"face 1 keeps the z-low layers", 100, 1, {Nt(4, 4, 6), St(0, 0, 0, 2192, 1956, 4110)}},
        {"face 0 keeps the z-high layers", 100, 0, {Nt(4, 4, 6), St(0, 0, 7535, 2192, 1956, 11645)}},
        {"face 5 keeps the floor layers", 100, 5, {Nt(4, 1, 17), St(0, 0, 0, 2192, 489, 11645)}},
        {"face 4 keeps the top layers", 100, 4, {Nt(4, 1, 17), St(0, 1467, 0, 2192, 1956, 11645)}},
        {"face 3 keeps the x-low layers", 100, 3, {Nt(1, 4, 17), St(0, 0, 0, 548, 1956, 11645)}},
        {"face 2 keeps the x-high layers", 100, 2, {Nt(1, 4, 17), St(1644, 0, 0, 2192, 1956, 11645)}},
        {"less than a layer empties the block", 10, 5, {Nt(4, 0, 17), St(0, 0, 0, 2192, 0, 11645)}},
        {"the whole count changes nothing", 272, 1, whole},
        {"more than the count changes nothing", 65535, 0, whole},
        {"face 7 changes nothing", 100, 7, whole},
        {"face -1 changes nothing", 100, -1, whole},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Orientation 1 is given outright so that the layer sizes above hold, and trim must leave
        // it as it is.
        Bt block(whole.counts, whole.region, upright.get(), 1);
        block.trim(c.count, c.face);
        EXPECT_EQ(shapeOf(block), c.expected);
        EXPECT_EQ(block.orientation, 1);
    }
}

// The residual block fills the best slab that the main block leaves along one axis, in its own
// orientation. The tie cases show x and y winning over z.
TEST(ChooseResidualBlock, BestSlabBeyondTheMainBlock) {
    const struct {
        const char* name;
        std::int16_t length, width, height;
        bool upright;
        St region;
        int orientation;
        BlockShape expected;
    } cases[] = {
        // The main block (4, 1, 3) leaves only the y slab.
        {"y slab", 500, 300, 200, false, St(0, 0, 0, 800, 700, 900), 0,
         {Nt(1, 1, 3), St(0, 500, 0, 500, 700, 900)}},
        // The main block (11, 3, 6) ends at z = 1200; the z slab holds 15 cartons.
        {"z slab", 300, 200, 100, false, St(0, 0, 0, 1100, 900, 1300), 4,
         {Nt(5, 3, 1), St(0, 0, 1200, 1000, 900, 1300)}},
        // The z and x slabs hold 2 cartons each, the y slab none.
        {"x wins a tie with z", 300, 200, 100, false, St(0, 0, 0, 400, 500, 500), 3,
         {Nt(1, 2, 1), St(300, 0, 0, 400, 400, 300)}},
        // The z and y slabs hold 4 cartons each, the x slab none.
        {"y wins a tie", 300, 200, 100, false, St(0, 0, 0, 500, 700, 700), 1,
         {Nt(2, 1, 2), St(0, 600, 0, 400, 700, 600)}},
        // All three slabs are empty: the tie goes to the y slab.
        {"nothing fits, free carton", 685, 548, 489, false, kDefaultSpace, 0,
         {Nt(3, 0, 21), St(0, 2192, 0, 2055, 2192, 11508)}},
        {"nothing fits, upright carton", 685, 548, 489, true, kDefaultSpace, 0,
         {Nt(3, 0, 21), St(0, 1956, 0, 2055, 1956, 11508)}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto task = makeTask(c.length, c.width, c.height, c.upright);
        const Bt block = engine::chooseResidualBlock(c.region, task.get());
        EXPECT_EQ(block.orientation, c.orientation);
        EXPECT_EQ(shapeOf(block), c.expected);
    }
}

}  // namespace

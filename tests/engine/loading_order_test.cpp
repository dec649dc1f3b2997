/*
 * Tests how a plan's blocks are put in loading order and cut down to a number of cartons.
 * loadsAfter ranks two regions by up to three face codes, sortBlocks orders a plan with those
 * codes, and splitBlock and limitBlocks keep n cartons of a block or a plan in that order. Fixed
 * cases use the upright 685 x 548 x 489 carton in a 4 x 4 x 17 block and spell out every expected
 * part. Random blocks, plans and orders then check each cut for its carton count, its grids, where
 * it lies and any overlap.
 */
#include "engine/loading_order.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "block_shape.h"
#include "engine/input_limits.h"

namespace {

using engine::Bt;
using engine::FaceCode;
using engine::Nt;
using engine::Plan;
using engine::Pt;
using engine::St;
using engine_test::BlockShape;
using engine_test::shapesOf;

// A side's three face codes under a name for traces; tests also build nameless orders from raw
// codes, including codes outside 0..5.
struct Order {
    const char* name;
    FaceCode d1, d2, d3;
};
// Evaluated at compile time, so engine::loadingOrder must be usable in constant expressions for
// the three constants below.
constexpr Order orderOf(const char* name, engine::LoadingSide side) {
    const engine::LoadingOrder order = engine::loadingOrder(side);
    return {name, order.d1, order.d2, order.d3};
}
constexpr Order kFront = orderOf("Front", engine::LoadingSide::Front);
constexpr Order kDown = orderOf("Down", engine::LoadingSide::Down);
constexpr Order kRight = orderOf("Right", engine::LoadingSide::Right);

// A one-carton block with no task; the tests that use it read only its region and orientation.
Bt box(St region, int orientation = 0) { return Bt(Nt(1, 1, 1), region, nullptr, orientation); }

// Code 0 compares z0, 2 x0 and 4 y0, ranking the smaller later; 3 compares x1 and 5 y1, ranking
// the smaller earlier. Front ranks a larger z1, then y1, then x1, later. A tie or an unknown code
// passes to the next code, and when nothing decides the answer is true.
TEST(LoadsAfter, FollowsTheCodesInTurn) {
    const St cube(0, 0, 0, 100, 100, 100);
    const struct {
        const char* name;
        St a;
        St b;
        Order order;
        bool expected;
    } cases[] = {
        {"Front: a nearer the z start", cube, St(0, 0, 100, 100, 100, 200), kFront, false},
        {"Front: a further along z", St(0, 0, 100, 100, 100, 200), cube, kFront, true},
        {"equal regions", cube, cube, kFront, true},
        {"codes outside 0..5 compare nothing", cube, St(0, 0, 100, 100, 100, 200), {"", 7, 8, 9}, true},
        {"code 0: the smaller z0 is later", St(0, 0, -100, 100, 100, 0), cube, {"", 0, 7, 7}, true},
        {"code 2: the smaller x0 is later", St(-100, 0, 0, 0, 100, 100), cube, {"", 2, 7, 7}, true},
        {"code 3: the smaller x1 is earlier", St(-100, 0, 0, 0, 100, 100), cube, {"", 3, 7, 7}, false},
        {"code 4: the smaller y0 is later", St(0, -100, 0, 100, 0, 100), cube, {"", 4, 7, 7}, true},
        {"code 5: the smaller y1 is earlier", St(0, -100, 0, 100, 0, 100), cube, {"", 5, 7, 7}, false},
        {"a tie on z1 passes to y1", St(0, 100, 0, 100, 200, 100), cube, kFront, true},
        {"a tie on z1 and y1 passes to x1", St(-100, 0, 0, 0, 100, 100), cube, kFront, false},
        {"a code outside 0..5 passes to the next", St(0, 100, 0, 100, 200, 100), cube, {"", -1, 5, 3}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(engine::loadsAfter(box(c.a), box(c.b), c.order.d1, c.order.d2, c.order.d3),
                  c.expected);
    }
}

// Equal regions come out in reverse of their input order, even behind a later block: far 0, near
// 1, near 2 sorts to near 2, near 1, far 0.
TEST(SortBlocks, EarliestFirstAndFullTiesReversed) {
    const St near(0, 0, 0, 100, 100, 100);
    const St far(0, 0, 100, 100, 100, 200);
    // Orientations tell apart blocks with equal regions.
    const auto orientations = [](const Plan& plan) {
        std::vector<int> result;
        for (const Bt& b : plan) result.push_back(b.orientation);
        return result;
    };
    const struct {
        const char* name;
        Plan plan;
        std::vector<int> expected;
    } cases[] = {
        {"three equal regions", {box(near, 0), box(near, 1), box(near, 2)}, {2, 1, 0}},
        {"ties reversed among the sorted", {box(far, 0), box(near, 1), box(near, 2)}, {2, 1, 0}},
        {"already in order", {box(near, 0), box(far, 1)}, {0, 1}},
        {"no blocks", {}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Plan plan = c.plan;
        engine::sortBlocks(plan, kFront.d1, kFront.d2, kFront.d3);
        EXPECT_EQ(orientations(plan), c.expected);
    }
}

std::unique_ptr<engine::T> makeTask(bool upright) {
    return std::make_unique<engine::T>(685, 548, 489, upright, engine::kTableMaxWidth,
                                       engine::kTableMaxHeight, engine::kTableMaxLength, false);
}

// The upright default block: counts (4, 4, 17), carton extent (548, 489, 685).
class DefaultBlock : public ::testing::Test {
protected:
    // Declared before b: members initialize in declaration order, so the task exists when b takes
    // its pointer.
    std::unique_ptr<engine::T> task = makeTask(true);
    Bt block(Nt counts, St region) const { return Bt(counts, region, task.get(), 1); }
    // 4 x 548 = 2192, 4 x 489 = 1956 and 17 x 685 = 11645, so the region is exactly the counts
    // times the carton extent, 272 cartons.
    const Bt b = block(Nt(4, 4, 17), St(0, 0, 0, 2192, 1956, 11645));
};

// Front fills z layers of 4 x 4 = 16 cartons, then rows of 4 along x at rising y, then single
// cartons. For 100, six layers hold 96 and end at z 6 x 685 = 4110, and the 4 left make one row
// from y 0 to 489; for 103 the 7 left are a row of 4 and 3 cartons of the next row.
TEST_F(DefaultBlock, SplitBlockLayersThenRowsThenCartons) {
    const BlockShape six_layers{Nt(4, 4, 6), St(0, 0, 0, 2192, 1956, 4110)};
    const struct {
        const char* name;
        std::uint16_t n;
        std::vector<BlockShape> expected;
    } cases[] = {
        {"layers and one row", 100, {six_layers, {Nt(4, 1, 1), St(0, 0, 4110, 2192, 489, 4795)}}},
        // Rows of the next layer hold 4 cartons: no whole row, so that part is left out.
        {"layers and part of a row", 98, {six_layers, {Nt(2, 1, 1), St(0, 0, 4110, 1096, 489, 4795)}}},
        {"layers, a row and part of the next", 103,
         {six_layers, {Nt(4, 1, 1), St(0, 0, 4110, 2192, 489, 4795)},
          {Nt(3, 1, 1), St(0, 489, 4110, 1644, 978, 4795)}}},
        // Less than a layer: the empty layer part is left out.
        {"one row", 4, {{Nt(4, 1, 1), St(0, 0, 0, 2192, 489, 685)}}},
        {"one carton", 1, {{Nt(1, 1, 1), St(0, 0, 0, 548, 489, 685)}}},
        {"nothing: one empty block", 0, {{Nt(4, 4, 0), St(0, 0, 0, 2192, 1956, 0)}}},
        {"the whole block", 272, {{b.counts, b.region}}},
        {"more than the block", 65535, {{b.counts, b.region}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A count of 0 still gives one block with no layers, and any count of 272 or more gives
        // the block unchanged.
        EXPECT_EQ(shapesOf(engine::splitBlock(b, c.n, kFront.d1, kFront.d2, kFront.d3)), c.expected);
    }
}

// 271 is one short of b's 272, so each order drops only its last carton. Down keeps three y layers
// of 4 x 17 = 68 (204), 16 rows of 4 (64) and 3 cartons; Right keeps three x layers (204), three
// rows of 17 (51) and 16 more.
TEST_F(DefaultBlock, LimitBlocksSplitsTheLastBlockRemoved) {
    // u lies on f with the same x and z, y 978 to 1956 over f's 0 to 978, each 4 x 2 x 17 = 136
    // cartons.
    const Bt u = block(Nt(4, 2, 17), St(0, 978, 0, 2192, 1956, 11645));
    const Bt f = block(Nt(4, 2, 17), St(0, 0, 0, 2192, 978, 11645));
    // Two single cartons: x_far reaches further along x, z_far further along z.
    const Bt x_far = block(Nt(1, 1, 1), St(548, 0, 0, 1096, 489, 685));
    const Bt z_far = block(Nt(1, 1, 1), St(0, 0, 685, 548, 489, 1370));
    const struct {
        const char* name;
        Plan plan;
        std::uint16_t n;
        Order order;
        std::vector<BlockShape> expected;
    } cases[] = {
        {"one block, Front", {b}, 271, kFront,
         {{Nt(4, 4, 16), St(0, 0, 0, 2192, 1956, 10960)},
          {Nt(4, 3, 1), St(0, 0, 10960, 2192, 1467, 11645)},
          {Nt(3, 1, 1), St(0, 1467, 10960, 1644, 1956, 11645)}}},
        {"one block, Down", {b}, 271, kDown,
         {{Nt(4, 3, 17), St(0, 0, 0, 2192, 1467, 11645)},
          {Nt(4, 1, 16), St(0, 1467, 0, 2192, 1956, 10960)},
          {Nt(3, 1, 1), St(0, 1467, 10960, 1644, 1956, 11645)}}},
        {"one block, Right", {b}, 271, kRight,
         {{Nt(3, 4, 17), St(0, 0, 0, 1644, 1956, 11645)},
          {Nt(1, 3, 17), St(1644, 0, 0, 2192, 1467, 11645)},
          {Nt(1, 1, 16), St(1644, 1467, 0, 2192, 1956, 10960)}}},
        {"stacked: the top block goes whole", {u, f}, 136, kFront, {{f.counts, f.region}}},
        // The kept part of the top block ends before the bottom block does, so it sorts first.
        {"stacked: the top block is split", {u, f}, 271, kFront,
         {{Nt(4, 2, 16), St(0, 978, 0, 2192, 1956, 10960)},
          {f.counts, f.region},
          {Nt(4, 1, 1), St(0, 978, 10960, 2192, 1467, 11645)},
          {Nt(3, 1, 1), St(0, 1467, 10960, 1644, 1956, 11645)}}},
        {"the whole count: unchanged", {u, f}, 272, kFront, {{u.counts, u.region}, {f.counts, f.region}}},
        {"no pre-sort for other primary codes", {u, f}, 136, {"", 0, 5, 3}, {{u.counts, u.region}}},
        {"Front pre-sorts by z before x", {z_far, x_far}, 1, kFront, {{x_far.counts, x_far.region}}},
        {"Down pre-sorts by z before x", {z_far, x_far}, 1, kDown, {{x_far.counts, x_far.region}}},
        {"Right pre-sorts by x before z", {x_far, z_far}, 1, kRight, {{z_far.counts, z_far.region}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Front ranks f, with y1 978, before u, so 136 keeps f alone. With primary code 0 the plan
        // keeps its given order, and u, listed first, is kept.
        EXPECT_EQ(shapesOf(engine::limitBlocks(c.plan, c.n, c.order.d1, c.order.d2, c.order.d3)),
                  c.expected);
    }
}

// Random blocks and plans: a cut holds exactly n cartons, each part an exact grid inside one
// original block, no two parts overlapping, whenever the order names three different axes.
class CutProperty : public ::testing::Test {
protected:
    // Not upright, so the random blocks below may take any of the six orientations in
    // task->orient.
    std::unique_ptr<engine::T> task = makeTask(false);
    // A fixed seed makes every trial reproducible from its number in the trace.
    std::mt19937 generator{20240611};

    // Values from 0 to limit - 1 by the remainder of the raw draw; limit must be above zero.
    int below(int limit) { return static_cast<int>(generator() % static_cast<unsigned>(limit)); }

    // Counts of 1 to 6 per axis and y and z starts below 500; the high corner adds the oriented
    // carton extent times the counts, so each region is an exact grid.
    Bt randomBlock(std::int16_t x) {
        const int orientation = below(6);
        const Nt counts(static_cast<std::uint16_t>(1 + below(6)), static_cast<std::uint16_t>(1 + below(6)),
                        static_cast<std::uint16_t>(1 + below(6)));
        const Pt low(x, static_cast<std::int16_t>(below(500)), static_cast<std::int16_t>(below(500)));
        const Pt high = low + task->orient[orientation] * counts;
        return Bt(counts, St(low.x, low.y, low.z, high.x, high.y, high.z), task.get(), orientation);
    }

    // One to four blocks side by side along x, with gaps, in random order.
    Plan randomPlan() {
        Plan plan;
        std::int16_t x = 0;
        // Each block starts 0 to 299 past the last one's x1, so blocks never overlap, and four
        // blocks of at most 6 x 685 = 4110 plus gaps stay well within std::int16_t.
        for (int i = 1 + below(4); i > 0; --i) {
            plan.push_back(randomBlock(x));
            x = static_cast<std::int16_t>(plan.back().region.x1 + below(300));
        }
        // Shuffled so the cuts meet the blocks in no particular order.
        std::shuffle(plan.begin(), plan.end(), generator);
        return plan;
    }

    // One of the 48 orders whose three codes lie on three different axes.
    std::array<FaceCode, 3> randomOrder() {
        // Codes 0, 2 and 4 start the z, x and y pairs; shuffling gives 6 axis orders and adding 0
        // or 1 picks a code of each pair, 6 x 8 = 48.
        std::array<FaceCode, 3> axes{0, 2, 4};
        std::shuffle(axes.begin(), axes.end(), generator);
        for (FaceCode& code : axes) code += below(2);
        return axes;
    }
};

// Closed bounds: a part may share faces with its block.
bool inside(const St& inner, const St& outer) {
    return inner.x0 >= outer.x0 && inner.x1 <= outer.x1 && inner.y0 >= outer.y0 &&
           inner.y1 <= outer.y1 && inner.z0 >= outer.z0 && inner.z1 <= outer.z1;
}

// Strict comparisons, so blocks that only touch at a face do not overlap.
bool overlap(const St& a, const St& b) {
    return a.x0 < b.x1 && b.x0 < a.x1 && a.y0 < b.y1 && b.y0 < a.y1 && a.z0 < b.z1 && b.z0 < a.z1;
}

// A cut is exact when its cartons total n, each part is a full grid with the orientation of an
// original block it lies in, and no two parts overlap.
void expectExactCut(const Plan& cut, const Plan& original, std::uint16_t n) {
    EXPECT_EQ(engine::countCartons(cut), n);
    for (std::size_t i = 0; i < cut.size(); ++i) {
        const Bt& part = cut[i];
        EXPECT_EQ(part.region.size(), part.task->orient[part.orientation] * part.counts);
        EXPECT_TRUE(std::any_of(original.begin(), original.end(), [&](const Bt& whole) {
            return whole.orientation == part.orientation && inside(part.region, whole.region);
        })) << "part " << i << " lies outside every original block";
        for (std::size_t j = i + 1; j < cut.size(); ++j) {
            EXPECT_FALSE(overlap(part.region, cut[j].region)) << "parts " << i << " and " << j;
        }
    }
}

TEST_F(CutProperty, SplitBlockHoldsExactlyN) {
    for (int trial = 0; trial < 3000; ++trial) {
        const Bt b = randomBlock(static_cast<std::int16_t>(below(500)));
        // n stays below the block's count, from 0 to one short of the whole, so every trial cuts
        // something.
        const auto n = static_cast<std::uint16_t>(below(static_cast<int>(b.count())));
        const auto [d1, d2, d3] = randomOrder();
        SCOPED_TRACE("trial " + std::to_string(trial) + ", n " + std::to_string(n) + ", order " +
                     std::to_string(d1) + std::to_string(d2) + std::to_string(d3));
        expectExactCut(engine::splitBlock(b, n, d1, d2, d3), {b}, n);
        // Stops at the first failing trial so one fault does not repeat through 3000 traces.
        if (HasFailure()) return;
    }
}

TEST_F(CutProperty, LimitBlocksHoldsExactlyN) {
    for (int trial = 0; trial < 3000; ++trial) {
        const Plan plan = randomPlan();
        // n stays below the plan's total, so every trial removes at least one carton.
        const auto n = static_cast<std::uint16_t>(below(engine::countCartons(plan)));
        const auto [d1, d2, d3] = randomOrder();
        SCOPED_TRACE("trial " + std::to_string(trial) + ", n " + std::to_string(n) + ", order " +
                     std::to_string(d1) + std::to_string(d2) + std::to_string(d3));
        expectExactCut(engine::limitBlocks(plan, n, d1, d2, d3), plan, n);
        if (HasFailure()) return;
    }
}

}  // namespace

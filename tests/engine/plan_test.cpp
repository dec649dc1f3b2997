/*
 * Checks the plan helpers on hand-built blocks: carton counting, dropping empty blocks, summing
 * volumes, enclosing, the centre of gravity, merging neighbours, and the two ways of choosing
 * between plans. Each result is compared either field by field or as a list of BlockShape counts
 * and regions through shapesOf. In the merge cases the order of blocks in each list is part of
 * what is tested, because joins happen pass by pass in plan order.
 */
#include "engine/plan.h"

#include <gtest/gtest.h>

#include <vector>

#include "block_shape.h"

namespace {

using engine::Bt;
using engine::Nt;
using engine::Plan;
using engine::Pt;
using engine::St;
using engine_test::BlockShape;
using engine_test::shapesOf;

// The operations here never read the carton task, so the blocks carry none.
Bt block(Nt counts, St region, int orientation = 0) {
    // The orientation defaults to 0, which the KeepBetterPlan case relies on to tell a candidate
    // plan from a kept one whose orientation is set to 7.
    return Bt(counts, region, nullptr, orientation);
}

// Each block counts the product of its three counts, so 200 * 200 + 100 * 300 = 70000, which wraps
// to 70000 - 65536 = 4464.
TEST(CountCartons, AddsModulo65536) {
    const Plan plan{block(Nt(200, 200, 1), St()), block(Nt(100, 300, 1), St())};
    EXPECT_EQ(engine::countCartons(plan), 4464);
    EXPECT_EQ(engine::countCartons(Plan{}), 0);
}

// The middle block has a zero count, so its product is 0 and it is removed even though its other
// two counts are 3.
TEST(DropEmptyBlocks, KeepsTheOrderOfTheRest) {
    const Plan plan{block(Nt(1, 1, 2), St(0, 0, 0, 1, 1, 2)), block(Nt(0, 3, 3), St()),
                    block(Nt(2, 1, 1), St(5, 0, 0, 7, 1, 1))};
    EXPECT_EQ(shapesOf(engine::dropEmptyBlocks(plan)),
              (std::vector<BlockShape>{{Nt(1, 1, 2), St(0, 0, 0, 1, 1, 2)},
                                       {Nt(2, 1, 1), St(5, 0, 0, 7, 1, 1)}}));
}

// 2337 * 2388 * 12014 = 67047202584 does not fit in 32 bits; the second block has dx 0 and adds
// nothing, while the third has a zero count yet still adds its 1 * 2 * 3 = 6, so volume comes from
// the region, not the counts.
TEST(SumVolumes, CountsEmptyBlocksAndPassesThirtyTwoBits) {
    const Plan plan{block(Nt(1, 1, 1), St(0, 0, 0, 2337, 2388, 12014)),
                    block(Nt(0, 1, 1), St(0, 0, 0, 0, 10, 10)), block(Nt(0, 1, 1), St(0, 0, 0, 1, 2, 3))};
    EXPECT_EQ(engine::sumVolumes(plan), 67047202584 + 6);
}

// A plan without cartons encloses to the default St even when its empty blocks have extent; once
// any block holds cartons, empty blocks widen the box too, here out to x 300 and z 500.
TEST(EncloseBlocks, SmallestBoxOverEveryBlock) {
    const struct {
        const char* name;
        Plan plan;
        St expected;
    } cases[] = {
        {"no blocks", {}, St()},
        {"only empty blocks", {block(Nt(0, 2, 2), St(10, 10, 10, 10, 30, 30))}, St()},
        {"the first block is not the lowest",
         {block(Nt(1, 1, 1), St(100, 100, 100, 200, 200, 200)),
          block(Nt(1, 1, 1), St(0, 50, 300, 50, 150, 400))},
         St(0, 50, 100, 200, 200, 400)},
        {"empty blocks count once cartons are present",
         {block(Nt(1, 1, 1), St(0, 0, 0, 100, 100, 100)),
          block(Nt(0, 1, 5), St(300, 0, 0, 300, 100, 500))},
         St(0, 0, 0, 300, 100, 500)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(engine::encloseBlocks(c.plan), c.expected);
    }
}

// Each case pins one rounding rule: block centres halve with integer division, the weighted mean
// truncates, and a plan with no volume yields the default Pt instead of dividing by zero.
TEST(FindCentreOfGravity, VolumeWeightedAndTruncatedTowardZero) {
    const struct {
        const char* name;
        Plan plan;
        Pt expected;
    } cases[] = {
        // x = (1000 * 5 + 1100 * 15) / 2100 = 10.24; the second centre 15.5 halves to 15.
        {"two unequal blocks",
         {block(Nt(1, 1, 1), St(0, 0, 0, 10, 10, 10)), block(Nt(1, 1, 1), St(10, 0, 0, 21, 10, 10))},
         Pt(10, 5, 5)},
        // x = (1000 * -5 + 100 * 0) / 1100 = -4.5: toward zero, not down.
        {"negative mean",
         {block(Nt(1, 1, 1), St(-10, 0, 0, 0, 10, 10)), block(Nt(1, 1, 1), St(0, 0, 0, 1, 10, 10))},
         Pt(-4, 5, 5)},
        {"no volume", {block(Nt(0, 0, 0), St(5, 5, 5, 5, 5, 5))}, Pt()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(engine::findCentreOfGravity(c.plan), c.expected);
    }
}

// Two blocks join only when they touch along one axis with matching faces, share an orientation
// and have equal counts on the other two axes; the join adds their counts along that axis, so a
// with 2 along x and b with 1 give ab with 3.
TEST(MergeBlocks, JoinsNeighboursIntoOneGrid) {
    const Bt a = block(Nt(2, 1, 1), St(0, 0, 0, 200, 100, 100));
    const Bt b = block(Nt(1, 1, 1), St(200, 0, 0, 300, 100, 100));
    const Bt z0 = block(Nt(1, 1, 1), St(0, 0, 0, 100, 100, 100));
    const Bt z1 = block(Nt(1, 1, 1), St(0, 0, 100, 100, 100, 200));
    const Bt z2 = block(Nt(1, 1, 1), St(0, 0, 200, 100, 100, 300));
    const Bt apart = block(Nt(1, 1, 1), St(500, 500, 500, 600, 600, 600));
    const Bt above_ab = block(Nt(3, 1, 1), St(0, 100, 0, 300, 200, 100));
    const Bt above_b = block(Nt(1, 1, 1), St(200, 100, 0, 300, 200, 100));
    // The expected join of a and b, whichever of the two comes first in the plan.
    const BlockShape ab{Nt(3, 1, 1), St(0, 0, 0, 300, 100, 100)};
    const struct {
        const char* name;
        Plan plan;
        std::vector<BlockShape> expected;
    } cases[] = {
        {"two along x", {a, b}, {ab}},
        {"two along x, later block first", {b, a}, {ab}},
        // The first pass joins the first two only; the second joins the third.
        {"three in a row along z", {z0, z1, z2}, {{Nt(1, 1, 3), St(0, 0, 0, 100, 100, 300)}}},
        {"the pair takes the earlier place", {z0, apart, z1},
         {{Nt(1, 1, 2), St(0, 0, 0, 100, 100, 200)}, {Nt(1, 1, 1), St(500, 500, 500, 600, 600, 600)}}},
        // above_ab fits neither a nor b, only their join in the next pass.
        {"a join is tried again in the next pass", {above_ab, a, b},
         {{Nt(3, 2, 1), St(0, 0, 0, 300, 200, 100)}}},
        // b joins a first; in the same pass it is no longer free for above_b.
        {"a block joins once per pass", {a, above_b, b},
         {ab, {above_b.counts, above_b.region}}},
        {"different orientations stay apart", {a, block(b.counts, b.region, 1)},
         {{a.counts, a.region}, {b.counts, b.region}}},
        {"different counts across the joining axis stay apart",
         {a, block(Nt(1, 2, 1), b.region)},
         {{a.counts, a.region}, {Nt(1, 2, 1), b.region}}},
        {"one block", {a}, {{a.counts, a.region}}},
        {"no blocks", {}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(shapesOf(engine::mergeBlocks(c.plan)), c.expected);
    }
}

// A plan of one block of 100 cartons whose centre of gravity lies at height y.
Plan hundredCentredAt(std::int16_t x, std::int16_t y) {
    // The region runs from y - 50 to y + 50, so its centre height is y, and it holds 10 * 1 * 10 =
    // 100 cartons; x only moves the block sideways, so the two plans in a case differ in height
    // alone.
    return {block(Nt(10, 1, 10), St(x, static_cast<std::int16_t>(y - 50), 0,
                                    static_cast<std::int16_t>(x + 100),
                                    static_cast<std::int16_t>(y + 50), 100))};
}

// More cartons win first; at equal counts the lower centre of gravity wins and a tie goes to the
// second plan. fifty_low is centred at height 50, below 400, yet loses on count. Two zero-carton
// plans return the first.
TEST(ChooseBetterPlan, MoreCartonsThenLowerWeightThenTheSecond) {
    const Plan empty_first{block(Nt(0, 1, 1), St(0, 0, 0, 0, 1, 1))};
    const Plan empty_second{block(Nt(0, 1, 1), St(9, 0, 0, 9, 1, 1))};
    const Plan fifty_low{block(Nt(5, 1, 10), St(0, 0, 0, 50, 100, 100))};
    const struct {
        const char* name;
        Plan a;
        Plan b;
        bool first_wins;
    } cases[] = {
        {"equal heights: the second", hundredCentredAt(0, 400), hundredCentredAt(200, 400), false},
        {"lower first", hundredCentredAt(0, 300), hundredCentredAt(200, 400), true},
        {"lower second", hundredCentredAt(0, 400), hundredCentredAt(200, 300), false},
        {"more cartons beat a lower weight", fifty_low, hundredCentredAt(200, 400), false},
        {"both empty: the first", empty_first, empty_second, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(shapesOf(engine::chooseBetterPlan(c.a, c.b)), shapesOf(c.first_wins ? c.a : c.b));
    }
}

// The kept plan is replaced only when the candidate has strictly more cartons; the result is true
// for 50 against a target of 40 and for 40 against 40, and false when the kept 60 falls short of
// 70.
TEST(KeepBetterPlan, OnlyMoreCartonsReplace) {
    const auto plan_of = [](std::uint16_t cartons) {
        return Plan{block(Nt(cartons, 1, 1), St(0, 0, 0, static_cast<std::int16_t>(cartons), 1, 1))};
    };
    const struct {
        const char* name;
        std::uint16_t kept;
        std::uint16_t candidate;
        std::uint16_t target;
        bool replaced;
        bool reached;
    } cases[] = {
        {"an equal count keeps the old plan", 50, 50, 40, false, true},
        {"more cartons replace, target missed", 50, 60, 70, true, false},
        {"fewer cartons, target reached exactly", 50, 40, 40, false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Plan kept = plan_of(c.kept);
        // Orientation 7 marks the kept plan, so reading 0 afterwards shows the candidate overwrote
        // it rather than merely matching its count.
        kept.front().orientation = 7;
        EXPECT_EQ(engine::keepBetterPlan(&kept, plan_of(c.candidate), c.target), c.reached);
        EXPECT_EQ(engine::countCartons(kept), c.replaced ? c.candidate : c.kept);
        EXPECT_EQ(kept.front().orientation, c.replaced ? 0 : 7);
    }
}

}  // namespace

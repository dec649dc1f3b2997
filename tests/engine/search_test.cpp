/*
 * Checks the cut-plan builders and the plan search against worked cases. Each builder's plan must
 * equal the plans of the two parts its cut makes, joined first part then second. searchBestPlan at
 * depth 3 must return the one-cut plan, and at depth 4 the two-cut plan. One task made by
 * tableTask is shared across the cases, and its depth field is written just before each search, so
 * the order of those assignments matters. Part counts come from countAtLevel one level below the
 * bound, and plans are compared block by block, order included.
 */
#include "engine/search.h"

#include <gtest/gtest.h>

#include "engine/bounds.h"
#include "engine/two_block_plan.h"
#include "plan_checks.h"
#include "table_task.h"

namespace {

using engine::Nt;
using engine::Plan;
using engine::St;
using engine::T;

// The default space as an St from the origin. Its extents 2337 x 2388 x 12014 are reused by the
// search, solve and two-block tests.
const St kDefaultSpace(0, 0, 0, 2337, 2388, 12014);

TEST(BuildCutPlans, DefaultSpaceNotUpright) {
    using Builder = Plan (*)(St, T*);
    // Each case pairs a builder with the builder its two parts go through, and its counts add up
    // to the total: 96 + 246 = 342, and 316 + 27 = 343.
    struct Case {
        const char* name;
        int depth;
        Builder builder;
        Builder part_builder;
        St first_part, second_part;  // the first is the part of thickness t
        int first_count, second_count;
        int total;
    };
    const Case cases[] = {
        // Bound 342: the split test passes first at the x cut t = 685.
        {"level 3: x cut at 685, the x-high part first", 3, engine::buildOneCutPlan,
         engine::buildTwoBlockPlan, St(1652, 0, 0, 2337, 2388, 12014), St(0, 0, 0, 1652, 2388, 12014),
         96, 246, 342},
        // Bound 343: no x position passes; the first is the z cut t = 10960.
        {"level 4: z cut at 10960, the z-low part first", 4, engine::buildTwoCutPlan,
         engine::buildOneCutPlan, St(0, 0, 0, 2337, 2388, 10960), St(0, 0, 10960, 2337, 2388, 12014),
         316, 27, 343},
    };
    // One task serves both cases and the golden plan after them. Its depth is overwritten inside
    // the loop, so after the loop it is 4.
    T task = engine_test::tableTask(685, 548, 489, false);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The parts are valued a level below the bound.
        const auto count = [&](const St& part) {
            // Only the part's extents reach countAtLevel, not its position. The carton sides and
            // the upright flag are passed again here rather than read from the task.
            return engine::countAtLevel(c.depth - 1, part.dx(), part.dy(), part.dz(), 685, 548, 489,
                                        false);
        };
        EXPECT_EQ(count(c.first_part), c.first_count);
        EXPECT_EQ(count(c.second_part), c.second_count);
        // The builder runs on the whole space. The expected plan joins the first part's blocks
        // before the second's, so a swap of the parts fails even when the count is right.
        const Plan plan = c.builder(kDefaultSpace, &task);
        EXPECT_EQ(engine::countCartons(plan), c.total);
        engine_test::expectSamePlan(plan, engine::concatBlocks(c.part_builder(c.first_part, &task),
                                                               c.part_builder(c.second_part, &task)));
        // searchBestPlan takes its depth from the task, so the depth must be set before the call
        // for the search to pick this case's builder.
        task.depth = c.depth;
        engine_test::expectSamePlan(engine::searchBestPlan(kDefaultSpace, &task), plan);
    }

    // The golden plan of the deeper search in the default space.
    engine_test::expectBlocks(engine::buildTwoCutPlan(kDefaultSpace, &task), {
        {Nt(1, 4, 22), St(1652, 0, 0, 2337, 2192, 10758)},
        {Nt(3, 2, 16), St(0, 0, 0, 1644, 978, 10960)},
        {Nt(3, 2, 22), St(0, 978, 0, 1644, 2348, 10758)},
        {Nt(3, 2, 1), St(0, 0, 10960, 2055, 978, 11508)},
        {Nt(4, 2, 1), St(0, 978, 10960, 2192, 2348, 11449)},
        {Nt(1, 4, 1), St(1652, 0, 11508, 2337, 2192, 11997)},
        {Nt(3, 3, 1), St(0, 0, 11508, 1644, 2055, 11997)},
    });
}

TEST(BuildCutPlans, UprightCutsAcrossTheFloorByTheLongerSideFirst) {
    // Bounds 36, 42, 44: across x by 500 the test passes first at t = 1500 (38 + 6); the same
    // position by 150 comes later and is never tried.
    T task = engine_test::tableTask(500, 150, 300, true);
    const St space(0, 0, 0, 1850, 450, 1900);
    const St x_high(350, 0, 0, 1850, 450, 1900);
    const St x_low(0, 0, 0, 350, 450, 1900);
    // The x-high part is 1850 - 350 = 1500 wide and the x-low part 350 wide, each counted at level
    // 2, one below the one-cut level.
    EXPECT_EQ(engine::countAtLevel(2, 1500, 450, 1900, 500, 150, 300, true), 38);
    EXPECT_EQ(engine::countAtLevel(2, 350, 450, 1900, 500, 150, 300, true), 6);
    const Plan plan = engine::buildOneCutPlan(space, &task);
    EXPECT_EQ(engine::countCartons(plan), 44);
    // As in the default space, the x-high part's blocks come before the x-low part's.
    engine_test::expectSamePlan(plan, engine::concatBlocks(engine::buildTwoBlockPlan(x_high, &task),
                                                           engine::buildTwoBlockPlan(x_low, &task)));
}

TEST(BuildCutPlans, HeightCutTieGoesToTheSecondStacking) {
    // Bound 30 at the y cut t = 400: 16 cartons 400 high under 14, or 14 cartons 350 high
    // under 16. Both centres of gravity lie at y = 375, so the second stacking wins.
    T task = engine_test::tableTask(300, 350, 400, false);
    // The cut lies at y = 350. Below it are the 14 cartons of the bottom slab, and above it the 16
    // of the 400-high top slab.
    const St space(0, 0, 0, 1250, 750, 1400);
    const Plan bottom = engine::buildTwoBlockPlan(St(0, 0, 0, 1250, 350, 1400), &task);
    const Plan top = engine::buildTwoBlockPlan(St(0, 350, 0, 1250, 750, 1400), &task);
    // ASSERT stops the test if the part counts differ, since the plan comparison would then say
    // nothing about the tie.
    ASSERT_EQ(engine::countCartons(bottom), 14);
    ASSERT_EQ(engine::countCartons(top), 16);
    // The expected order is bottom then top, so the tie-break decides which stacking, and so which
    // block order, the builder returns.
    engine_test::expectSamePlan(engine::buildOneCutPlan(space, &task), engine::concatBlocks(bottom, top));
}

TEST(BuildCutPlans, LevelThreePlanThatHoldsTheDeeperBound) {
    // Bounds 69 and 70 at levels 3 and 4, but the level-3 plan already holds 70 cartons.
    T task = engine_test::tableTask(450, 150, 350, false);
    const St space(0, 0, 0, 2000, 950, 950);
    const Plan one_cut = engine::buildOneCutPlan(space, &task);
    EXPECT_EQ(engine::countCartons(one_cut), 70);
    // buildTwoCutPlan must return the level-3 plan itself when that plan already reaches the
    // level-4 bound, not another plan of 70 cartons.
    engine_test::expectSamePlan(engine::buildTwoCutPlan(space, &task), one_cut);
}

TEST(BuildCutPlans, DefaultSpaceUprightIsTheTwoBlockPlan) {
    // Bounds 272, 288, 288, 288: no cut beats two blocks.
    T task = engine_test::tableTask(685, 548, 489, true);
    const Plan two_block = engine::buildTwoBlockPlan(kDefaultSpace, &task);
    EXPECT_EQ(engine::countCartons(two_block), 288);
    // Both cut builders must return exactly the two-block plan, blocks and order included.
    engine_test::expectSamePlan(engine::buildOneCutPlan(kDefaultSpace, &task), two_block);
    engine_test::expectSamePlan(engine::buildTwoCutPlan(kDefaultSpace, &task), two_block);
}

// A carton and a space with the blocks that every builder and every search depth must return. An
// empty list means an empty plan.
struct SmallCase {
    const char* name;
    std::int16_t length, width, height;
    bool upright;
    St space;
    std::vector<engine_test::BlockRow> blocks;
};

TEST(BuildCutPlans, EmptyAndSingleGridSpaces) {
    // In the offset space the grid starts at the low corner 50, 60, 70 and ends at whole carton
    // steps. Along x, 350 holds 3, ending at 350. Along y, 220 holds 2, ending at 260. Along z,
    // 320 holds 3, ending at 370.
    const SmallCase cases[] = {
        {"not one carton fits", 200, 50, 50, false, St(0, 0, 0, 100, 100, 100), {}},
        {"not one upright carton fits", 100, 100, 300, true, St(0, 0, 0, 1000, 200, 1000), {}},
        {"one grid is as good as any cut", 100, 100, 100, false, St(0, 0, 0, 300, 300, 300),
         {{Nt(3, 3, 3), St(0, 0, 0, 300, 300, 300)}}},
        {"one grid at the low corner of an offset space", 100, 100, 100, true,
         St(50, 60, 70, 400, 280, 390), {{Nt(3, 2, 3), St(50, 60, 70, 350, 260, 370)}}},
    };
    for (const SmallCase& c : cases) {
        SCOPED_TRACE(c.name);
        T task = engine_test::tableTask(c.length, c.width, c.height, c.upright);
        engine_test::expectBlocks(engine::buildOneCutPlan(c.space, &task), c.blocks);
        engine_test::expectBlocks(engine::buildTwoCutPlan(c.space, &task), c.blocks);
        // The search runs at both depths on the same task, so the depth is set on every pass.
        for (int depth : {3, 4}) {
            task.depth = depth;
            engine_test::expectBlocks(engine::searchBestPlan(c.space, &task), c.blocks);
        }
    }
}

TEST(SearchBestPlan, NoSearchGivesNoPlan) {
    // With noSearch set the search returns an empty plan, even in the default space where the
    // builders find hundreds of cartons.
    T task = engine_test::tableTask(685, 548, 489, false, /*noSearch=*/true);
    EXPECT_TRUE(engine::searchBestPlan(kDefaultSpace, &task).empty());
}

}  // namespace

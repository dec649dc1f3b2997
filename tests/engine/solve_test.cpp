// One solve from the inputs: the refusals, the stored values and the plan of each mode, and a
// solution that keeps its pointers when it moves.
#include "engine/solve.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <utility>

#include "engine/input_limits.h"
#include "engine/quantity_plan.h"
#include "engine/search.h"
#include "design_inputs.h"
#include "plan_checks.h"
#include "table_task.h"

namespace {

using engine::LoadingSide;
using engine::Refusal;
using engine::SolveInputs;
using engine::Solution;
using engine_test::designInputs;

// Unwraps a SolveResult. A refusal fails the expectation and yields a default Solution, so the
// calling test keeps running.
Solution accepted(const SolveInputs& in) {
    engine::SolveResult result = engine::solve(in);
    EXPECT_TRUE(std::holds_alternative<Solution>(result));
    return std::holds_alternative<Solution>(result) ? std::get<Solution>(std::move(result)) : Solution{};
}

// Drops empty blocks first, then merges what remains. Raw builder plans go through this before
// they are compared with the plan solve stores.
engine::Plan cleaned(engine::Plan plan) {
    return engine::mergeBlocks(engine::dropEmptyBlocks(std::move(plan)));
}

// Each case edits fresh design inputs once and expects one refusal kind, or nullopt for an
// accepted solve.
TEST(Solve, RefusesWhatTheChecksRefuseAndAcceptsTheRest) {
    using Edit = std::function<void(SolveInputs&)>;
    struct Case {
        const char* name;
        Edit edit;
        std::optional<Refusal> refusal;
    };
    // A quiet NaN: every comparison with it is false, so a range check must reject it rather than
    // let it through.
    const double nan = std::nan("");
    const Case cases[] = {
        {"design values", [](SolveInputs&) {}, std::nullopt},
        {"space width 0", [](SolveInputs& in) { in.width = 0; }, Refusal::OutOfRange},
        {"space height negative", [](SolveInputs& in) { in.height = -5; }, Refusal::OutOfRange},
        {"space length above 32000", [](SolveInputs& in) { in.length = 32001; }, Refusal::OutOfRange},
        {"carton length not a number", [nan](SolveInputs& in) { in.cartonLength = nan; }, Refusal::OutOfRange},
        {"carton width below 1 mm", [](SolveInputs& in) { in.cartonWidth = 0.5; }, Refusal::OutOfRange},
        {"carton height 0", [](SolveInputs& in) { in.cartonHeight = 0; }, Refusal::OutOfRange},
        {"a size before the count limit", [](SolveInputs& in) { in.width = 0; in.cartonHeight = 1; }, Refusal::OutOfRange},
        {"count mode, number 0", [](SolveInputs& in) { in.wholeContainer = false; in.number = 0; }, Refusal::OutOfRange},
        {"count mode, number 65536", [](SolveInputs& in) { in.wholeContainer = false; in.number = 65536; }, Refusal::OutOfRange},
        {"count mode, number not a number", [nan](SolveInputs& in) { in.wholeContainer = false; in.number = nan; }, Refusal::OutOfRange},
        {"count mode, number 65535", [](SolveInputs& in) { in.wholeContainer = false; in.number = 65535; }, std::nullopt},
        // The number is the plan's output in whole-container mode.
        {"whole container, number 0", [](SolveInputs& in) { in.number = 0; }, std::nullopt},
        {"whole container, number not a number", [nan](SolveInputs& in) { in.number = nan; }, std::nullopt},
        // 25 x 26 x 133 = 86450 cubes of 90 mm; 23 x 23 x 120 = 63480 of 100 mm.
        {"90 mm cube", [](SolveInputs& in) { in.cartonLength = in.cartonWidth = in.cartonHeight = 90; }, Refusal::CountLimit},
        {"100 mm cube", [](SolveInputs& in) { in.cartonLength = in.cartonWidth = in.cartonHeight = 100; }, std::nullopt},
        // The sides count as the whole millimetres they hold: 99.9 is 99, whose cubes are too many.
        {"99.9 mm cube", [](SolveInputs& in) { in.cartonLength = in.cartonWidth = in.cartonHeight = 99.9; }, Refusal::CountLimit},
        {"a 1 mm side in the largest space at depth 4",
         [](SolveInputs& in) {
             // The table maxima as the space, with a 1 x 4 x 7753 carton and the deeper search.
             // The expected refusal is CountLimit, not OutOfRange, so every one of these values
             // passes the range checks.
             in.width = engine::kTableMaxWidth;
             in.height = engine::kTableMaxHeight;
             in.length = engine::kTableMaxLength;
             in.cartonLength = 1;
             in.cartonWidth = 4;
             in.cartonHeight = 7753;
             in.deeperSearch = true;
         },
         Refusal::CountLimit},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts from new design inputs, so no edit carries over to the next case.
        SolveInputs in = designInputs();
        c.edit(in);
        const engine::SolveResult result = engine::solve(in);
        // ASSERT before std::get, because get on the other alternative would throw.
        if (c.refusal) {
            ASSERT_TRUE(std::holds_alternative<Refusal>(result));
            EXPECT_EQ(std::get<Refusal>(result), *c.refusal);
        } else {
            EXPECT_TRUE(std::holds_alternative<Solution>(result));
        }
    }
}

// Runs the whole-container path at depth 3 and at depth 4. It checks the stored task, space and
// plan against a search built outside solve.
TEST(Solve, WholeContainerKeepsTheCleanedSearchOverTheTableMaxima) {
    for (bool deeper : {false, true}) {
        SCOPED_TRACE(deeper);
        SolveInputs in = designInputs();
        in.upright = true;
        in.deeperSearch = deeper;
        // A number of 7 is set only to show that this mode overwrites it with the plan's total.
        in.number = 7;
        const Solution s = accepted(in);
        ASSERT_NE(s.task, nullptr);

        EXPECT_EQ(s.task->length, 685);
        EXPECT_EQ(s.task->width, 548);
        EXPECT_EQ(s.task->height, 489);
        EXPECT_TRUE(s.task->upright);
        EXPECT_FALSE(s.task->noSearch);
        EXPECT_EQ(s.task->depth, deeper ? 4 : 3);
        EXPECT_EQ(*s.space, engine::St(0, 0, 0, 2337, 2388, 12014));

        // A new task with the same carton and depth. Its index must have the same size as solve's.
        // Its cleaned search plan must equal the stored plan, each plan referring to its own task.
        engine::T task = engine_test::tableTask(685, 548, 489, true);
        task.depth = s.task->depth;
        EXPECT_EQ(s.task->index.size(), task.index.size());
        engine_test::expectSamePlan(s.plan, cleaned(engine::searchBestPlan(*s.space, &task)),
                                    engine_test::Tasks::EachOwn);
        // The request holds the plan's total, not the number given.
        EXPECT_EQ(s.request->task, s.task.get());
        EXPECT_EQ(s.request->number, engine::countCartons(s.plan));
        EXPECT_GT(s.request->number, 7);
    }
}

// Each loading side maps to three face codes fed to buildQuantityPlan. Front gives 1, 5, 3, Down
// swaps the first two, and Right puts face 1 last.
TEST(Solve, CountModeLoadsTheNumberInTheOrderOfTheSide) {
    struct Case {
        LoadingSide side;
        engine::FaceCode d1, d2, d3;
    };
    const Case cases[] = {
        {LoadingSide::Front, 1, 5, 3},
        {LoadingSide::Down, 5, 1, 3},
        {LoadingSide::Right, 3, 5, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.side));
        const auto [d1, d2, d3] = engine::loadingOrder(c.side);
        EXPECT_EQ(d1, c.d1);
        EXPECT_EQ(d2, c.d2);
        EXPECT_EQ(d3, c.d3);

        // A fraction of a carton is no carton.
        const Solution s = accepted(designInputs(100.9, c.side));
        ASSERT_NE(s.request, nullptr);
        EXPECT_EQ(s.request->number, 100);
        EXPECT_EQ(s.request->task, s.task.get());
        EXPECT_EQ(engine::countCartons(s.plan), 100);
        // A request for 100 on the solution's own task, built with the side's face order, must
        // reproduce the stored plan after cleaning.
        engine::Kt request(s.task.get(), 100);
        engine_test::expectSamePlan(
            s.plan, cleaned(engine::buildQuantityPlan(*s.space, &request, c.d1, c.d2, c.d3)));
    }
}

// The request and every block point at the task, which the solution holds through a pointer. After
// a move, those pointers must still name the same task object.
TEST(Solve, SolutionKeepsItsPointersWhenItMoves) {
    Solution s = accepted(designInputs(100, LoadingSide::Front));
    const engine::T* task = s.task.get();
    const Solution moved = std::move(s);
    EXPECT_EQ(moved.task.get(), task);
    EXPECT_EQ(moved.request->task, task);
    // ASSERT here so that the loop below cannot pass over an empty plan without checking anything.
    ASSERT_FALSE(moved.plan.empty());
    for (const engine::Bt& block : moved.plan) {
        EXPECT_EQ(block.task, task);
    }
    EXPECT_TRUE(engine_test::planIsSound(moved.plan, *moved.space));
}

TEST(Solve, ASpaceThatHoldsNoCartonGivesAnEmptyPlan) {
    SolveInputs in = designInputs();
    // A space 100 high is within range but lower than every side of the 685 x 548 x 489 design
    // carton. Solve returns a Solution with an empty plan and a request of 0, not a refusal.
    in.height = 100;
    const Solution s = accepted(in);
    EXPECT_TRUE(s.plan.empty());
    EXPECT_EQ(s.request->number, 0);
}

}  // namespace

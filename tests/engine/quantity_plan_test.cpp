/*
 * Runs the quantity planner for one carton size in the default space, loading from the front, and
 * checks that it gives exactly the number asked for inside a front slab no thicker than needed. A
 * request equal to the slab's capacity returns that slab's search plan unchanged, and a request
 * beyond the space's capacity returns the whole-space plan.
 */
#include "engine/quantity_plan.h"

#include <gtest/gtest.h>

#include "engine/loading_order.h"
#include "engine/search.h"
#include "plan_checks.h"
#include "table_task.h"

namespace {

using engine::Plan;
using engine::St;

const St kDefaultSpace(0, 0, 0, 2337, 2388, 12014);
constexpr engine::LoadingOrder kFront = engine::loadingOrder(engine::LoadingSide::Front);

class DefaultQuantity : public ::testing::Test {
protected:
    Plan loadFromFront(std::uint16_t number) {
        engine::Kt request(&task, number);
        return engine::buildQuantityPlan(kDefaultSpace, &request, kFront.d1, kFront.d2, kFront.d3);
    }

    // Each request is given the address of this fixture member, so the task lives for the whole
    // test.
    engine::T task = engine_test::tableTask(685, 548, 489, false);
};

TEST_F(DefaultQuantity, SlabAtTheFrontJustThickEnough) {
    struct Case {
        const char* name;
        std::uint16_t number;
        St slab;
    };
    const Case cases[] = {
        // 489 is the smallest reachable length, so the first slab is cut again at the floor.
        {"one carton: floor cut to one carton width", 1, St(0, 0, 0, 2337, 548, 489)},
        {"ten cartons: floor cut to 1781", 10, St(0, 0, 0, 2337, 1781, 489)},
        {"fifty cartons: no second cut", 50, St(0, 0, 0, 2337, 2388, 1956)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Plan plan = loadFromFront(c.number);
        EXPECT_EQ(engine::countCartons(plan), c.number);
        EXPECT_TRUE(engine_test::planIsSound(plan, c.slab));
        // A quantity plan must not keep blocks that hold no cartons.
        for (const engine::Bt& block : plan) EXPECT_NE(block.count(), 0u);
    }
}

TEST_F(DefaultQuantity, NumberOfTheSlabPlanRemovesNothing) {
    // The slab of one carton holds 3 cartons; asking for 3 gives its search plan unchanged.
    const Plan slab_plan = engine::searchBestPlan(St(0, 0, 0, 2337, 548, 489), &task);
    ASSERT_EQ(engine::countCartons(slab_plan), 3);
    engine_test::expectSamePlan(loadFromFront(3), slab_plan);
}

TEST_F(DefaultQuantity, MoreThanTheSpaceHoldsGivesTheWholeSpacePlan) {
    // 60000 is far above the 342 the whole space holds, so nothing is trimmed.
    const Plan plan = loadFromFront(60000);
    EXPECT_EQ(engine::countCartons(plan), 342);
    engine_test::expectSamePlan(plan, engine::searchBestPlan(kDefaultSpace, &task));
}

}  // namespace

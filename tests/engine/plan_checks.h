// Helpers shared by the plan builder tests: expected blocks and the invariants every plan keeps.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "engine/plan.h"
#include "tests/engine/value_printers.h"

namespace engine_test {

// A block as the examples give it: its counts and its place.
struct BlockRow {
    engine::Nt counts;
    engine::St region;
};

inline void expectBlocks(const engine::Plan& plan, const std::vector<BlockRow>& rows) {
    ASSERT_EQ(plan.size(), rows.size());
    for (std::size_t i = 0; i < rows.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(plan[i].counts, rows[i].counts);
        EXPECT_EQ(plan[i].region, rows[i].region);
    }
}

// Whether the blocks of two plans point at one task, or each plan at the task of its own solve.
enum class Tasks { Same, EachOwn };

// The same blocks in the same order, field for field.
inline void expectSamePlan(const engine::Plan& actual, const engine::Plan& expected,
                           Tasks tasks = Tasks::Same) {
    ASSERT_EQ(actual.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(actual[i].counts, expected[i].counts);
        EXPECT_EQ(actual[i].region, expected[i].region);
        EXPECT_EQ(actual[i].orientation, expected[i].orientation);
        if (tasks == Tasks::Same) {
            EXPECT_EQ(actual[i].task, expected[i].task);
        }
    }
}

inline bool holdsBox(const engine::St& outer, const engine::St& inner) {
    return outer.x0 <= inner.x0 && inner.x1 <= outer.x1 && outer.y0 <= inner.y0 &&
           inner.y1 <= outer.y1 && outer.z0 <= inner.z0 && inner.z1 <= outer.z1;
}

inline bool boxesOverlap(const engine::St& a, const engine::St& b) {
    return a.x0 < b.x1 && b.x0 < a.x1 && a.y0 < b.y1 && b.y0 < a.y1 && a.z0 < b.z1 && b.z0 < a.z1;
}

// Every block inside the space and exactly its carton grid, no two blocks sharing volume.
inline ::testing::AssertionResult planIsSound(const engine::Plan& plan, const engine::St& space) {
    for (std::size_t i = 0; i < plan.size(); ++i) {
        const engine::Bt& block = plan[i];
        if (!holdsBox(space, block.region)) {
            return ::testing::AssertionFailure() << "block " << i << " leaves the space";
        }
        const engine::Pt carton =
            block.task->orient.at(static_cast<std::size_t>(block.orientation));
        if (block.region.size() != carton * block.counts) {
            return ::testing::AssertionFailure() << "block " << i << " is not its carton grid";
        }
        for (std::size_t j = 0; j < i; ++j) {
            if (boxesOverlap(plan[j].region, block.region)) {
                return ::testing::AssertionFailure()
                       << "blocks " << j << " and " << i << " overlap";
            }
        }
    }
    return ::testing::AssertionSuccess();
}

}  // namespace engine_test

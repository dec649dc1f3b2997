#include "engine/search.h"

#include <algorithm>
#include <cstdint>
#include <utility>
#include <vector>

#include "engine/split_plan.h"
#include "engine/task_counts.h"
#include "engine/two_block_plan.h"

namespace engine {
namespace {

struct CutFamily {
    FaceCode split;
    std::int32_t step;
};

// Upright cartons are cut only across the floor, by the longer and then the shorter side;
// their height is never a step. The order decides which of several cuts becomes the plan.
std::vector<CutFamily> cutFamilies(const T& task) {
    if (task.upright) {
        const std::int32_t mn = std::min(task.length, task.width);
        const std::int32_t mx = std::max(task.length, task.width);
        return {{kSplitAcrossX, mx}, {kSplitAcrossX, mn}, {kSplitAcrossZ, mx}, {kSplitAcrossZ, mn}};
    }
    const auto [mn, md, mx] = sortedSides(task);
    return {{kSplitAcrossX, mx}, {kSplitAcrossX, md}, {kSplitAcrossX, mn},
            {kSplitAcrossZ, mx}, {kSplitAcrossZ, md}, {kSplitAcrossZ, mn},
            {kSplitAcrossY, mn}, {kSplitAcrossY, mx}, {kSplitAcrossY, md}};
}

// Walks the cut positions of every family and builds a plan only where the two parts'
// counts at split_level add up to the bound exactly. Stops at the first candidate that holds
// the bound; otherwise the kept plan (earliest of the most cartons) is the result.
Plan searchCuts(const St& space, T* task, std::uint16_t bound, int split_level, PartBuilder build,
                Plan kept) {
    for (const CutFamily& family : cutFamilies(*task)) {
        const std::int32_t extent = extentAcross(space, family.split);
        // Positions are 32-bit so that stepping past the extent never wraps.
        for (std::int32_t t = family.step; t <= extent; t += family.step) {
            const std::int16_t cut = wrap16(t);
            if (!countsAddUpTo(split_level, space.slab(family.split, cut),
                               restPart(space, family.split, cut), bound, *task)) {
                continue;
            }
            if (keepBetterPlan(&kept, buildSplitPlan(space, family.split, cut, build, task),
                               bound)) {
                return kept;
            }
        }
    }
    return kept;
}

}  // namespace

Plan searchBestPlan(St space, T* task) {
    if (task->noSearch) return {};
    return task->depth >= 4 ? buildTwoCutPlan(space, task) : buildOneCutPlan(space, task);
}

Plan buildOneCutPlan(St space, T* task) {
    const auto b1 = static_cast<std::uint16_t>(countInBox(1, space, *task));
    if (b1 == 0) return {};
    const auto b2 = static_cast<std::uint16_t>(countInBox(2, space, *task));
    const auto b3 = static_cast<std::uint16_t>(countInBox(3, space, *task));
    // Checked first so that one grid wins when all three bounds agree.
    if (b3 == b1) return {makeBlock(space, task)};
    if (b3 == b2) return buildTwoBlockPlan(space, task);
    return searchCuts(space, task, b3, 2, buildTwoBlockPlan, {});
}

Plan buildTwoCutPlan(St space, T* task) {
    const auto b3 = static_cast<std::uint16_t>(countInBox(3, space, *task));
    if (b3 == 0) return {};
    const auto b4 = static_cast<std::uint16_t>(countInBox(4, space, *task));
    if (b4 == b3) return buildOneCutPlan(space, task);
    // A level-3 plan may already hold more than its bound.
    Plan kept = buildOneCutPlan(space, task);
    if (countCartons(kept) >= b4) return kept;
    return searchCuts(space, task, b4, 3, buildOneCutPlan, std::move(kept));
}

}  // namespace engine

#include "engine/two_block_plan.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <vector>

#include "engine/grid_counts.h"
#include "engine/split_plan.h"
#include "engine/task_counts.h"

namespace engine {
namespace {

// Cartons of one kind of layer: layers `side` thick across the split axis, `per_layer`
// cartons each.
struct LayerKind {
    std::int32_t side = 1;
    std::int32_t per_layer = 0;
};

// One family of two-block splits, valued exactly as the matching loop of the level-2 count:
// k layers of one kind in the layer slab, the rest slab counted as layers of the best of one
// or two other kinds.
struct SplitFamily {
    FaceCode split;
    std::int32_t extent;
    LayerKind layer;
    std::array<LayerKind, 2> rest;
    int rest_kinds;
};

std::int32_t familyValue(const SplitFamily& family, std::int32_t k) {
    const std::int32_t left = family.extent - family.layer.side * k;
    std::int32_t rest = 0;
    for (int i = 0; i < family.rest_kinds; ++i) {
        rest = std::max(rest, (left / family.rest[i].side) * family.rest[i].per_layer);
    }
    return rest + k * family.layer.per_layer;
}

// Upright: columns with the longer side t across x (or z), the rest with the shorter side s.
std::vector<SplitFamily> floorFamilies(const St& space, const T& task) {
    const std::int32_t s = std::min(task.length, task.width);
    const std::int32_t t = std::max(task.length, task.width);
    const std::int32_t dx = space.dx();
    const std::int32_t dz = space.dz();
    return {
        {kSplitAcrossX, dx, {t, dz / s}, {{{s, dz / t}}}, 1},
        {kSplitAcrossZ, dz, {t, dx / s}, {{{s, dx / t}}}, 1},
    };
}

// Not upright: per axis (x, z, y) layers of the longest side f, then of the middle side e.
std::vector<SplitFamily> spaceFamilies(const St& space, const T& task) {
    // Plain copies: Clang before 16 cannot capture structured bindings in a lambda.
    const std::array<std::int16_t, 3> sides = sortedSides(task);
    const std::int16_t d = sides[0];
    const std::int16_t e = sides[1];
    const std::int16_t f = sides[2];
    std::vector<SplitFamily> families;
    const auto add_axis = [&](FaceCode split, std::int16_t p, std::int16_t q) {
        const LayerKind ef{d, countGrid2D(p, q, e, f)};
        const LayerKind df{e, countGrid2D(p, q, d, f)};
        const std::int32_t de = countGrid2D(p, q, d, e);
        const std::int32_t extent = extentAcross(space, split);
        families.push_back({split, extent, {f, de}, {{ef, df}}, 2});
        families.push_back({split, extent, {e, df.per_layer}, {{ef}}, 1});
    };
    add_axis(kSplitAcrossX, space.dy(), space.dz());
    add_axis(kSplitAcrossZ, space.dx(), space.dy());
    add_axis(kSplitAcrossY, space.dx(), space.dz());
    return families;
}

void appendFilled(Plan& plan, const Bt& block) {
    if (static_cast<std::uint16_t>(block.count()) != 0) plan.push_back(block);
}

// The slab's best grid and its best residual block, each only when it holds a carton.
Plan fillSlab(St slab, T* task) {
    Plan plan;
    appendFilled(plan, makeBlock(slab, task));
    appendFilled(plan, chooseResidualBlock(slab, task));
    return plan;
}

}  // namespace

Plan buildTwoBlockPlan(St space, T* task) {
    const auto b1 = static_cast<std::uint16_t>(countInBox(1, space, *task));
    if (b1 == 0) return {};
    const auto b2 = static_cast<std::uint16_t>(countInBox(2, space, *task));
    if (b2 == b1) return {makeBlock(space, task)};

    // Upright counts are whole layers of one floor arrangement; the families value the floor.
    const std::int32_t target = task->upright ? b2 / (space.dy() / task->height) : b2;
    const auto families = task->upright ? floorFamilies(space, *task) : spaceFamilies(space, *task);
    // The first family and k that reach the target win; nothing after them is tried.
    for (const SplitFamily& family : families) {
        for (std::int32_t k = 1; k <= family.extent / family.layer.side; ++k) {
            if (familyValue(family, k) == target) {
                return buildSplitPlan(space, family.split, wrap16(family.layer.side * k), fillSlab,
                                      task);
            }
        }
    }
    return {};
}

}  // namespace engine

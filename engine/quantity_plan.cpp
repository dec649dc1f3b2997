#include "engine/quantity_plan.h"

#include <cstdint>
#include <utility>

#include "engine/loading_order.h"
#include "engine/search.h"

namespace engine {
namespace {

// The slab of a box at the face where loading toward d starts, just thick enough to hold
// number cartons at the task's depth, with that thickness.
struct LoadingSlab {
    St slab;
    std::int16_t thickness;
};

LoadingSlab loadingSlab(const St& box, const T& task, FaceCode d, std::uint16_t number) {
    const std::int16_t x = box.dx();
    const std::int16_t y = box.dy();
    const std::int16_t z = box.dz();
    std::int16_t t = 0;
    switch (d) {
    case 0:
    case 1: t = task.shortestZ(x, y, z, number); break;
    case 2:
    case 3: t = task.shortestX(x, y, z, number); break;
    case 4:
    case 5: t = task.shortestY(x, y, z, number); break;
    default: return {box, 0};  // no loading direction: the box stays whole
    }
    return {box.slab(d ^ 1, t), t};
}

// Removes one carton at a time, the last loaded of the block with the highest top.
Plan removeSurplus(Plan plan, std::uint16_t number, FaceCode d1, FaceCode d2, FaceCode d3) {
    const int surplus = countCartons(plan) - number;
    for (int pass = 0; pass < surplus; ++pass) {
        const auto fewer = static_cast<std::uint16_t>(countCartons(plan) - 1);
        plan = dropEmptyBlocks(limitBlocks(plan, fewer, d1, d2, d3));
    }
    return plan;
}

}  // namespace

Plan buildQuantityPlan(St space, Kt* request, FaceCode d1, FaceCode d2, FaceCode d3) {
    T* task = request->task;
    const std::uint16_t number = request->number;
    const LoadingSlab first = loadingSlab(space, *task, d1, number);
    St slab = first.slab;
    // A slab as thin as the shortest reachable length holds at most one layer across d1; the
    // second cut keeps only what the number needs of it along d2.
    if (task->positions.size() > 1 && task->positions[1] == first.thickness) {
        slab = loadingSlab(slab, *task, d2, number).slab;
    }
    Plan plan = searchBestPlan(slab, task);
    if (countCartons(plan) < number) {
        Plan whole = searchBestPlan(space, task);
        if (countCartons(whole) < number) {
            return countCartons(whole) > countCartons(plan) ? whole : plan;
        }
        plan = std::move(whole);
    }
    return removeSurplus(std::move(plan), number, d1, d2, d3);
}

}  // namespace engine

#include "engine/split_plan.h"

#include "engine/axis.h"

namespace engine {
namespace {

// The floor plan in a floor slab of the given thickness, with the plan of the whole room
// above its highest top stacked on it.
Plan stackOnFloor(const St& box, std::int16_t floor_thickness, PartBuilder build, T* task) {
    const Plan bottom = build(box.slab(4, floor_thickness), task);
    const std::int16_t floor_top = encloseBlocks(bottom).dy();
    return concatBlocks(bottom, build(box.slab(5, wrap16(box.dy() - floor_top)), task));
}

}  // namespace

std::int16_t extentAcross(const St& box, FaceCode split) {
    return box.size().*axisOfFace(split).extent;
}

St restPart(const St& box, FaceCode split, std::int16_t t) {
    return box.slab(split ^ 1, wrap16(extentAcross(box, split) - t));
}

Plan buildSplitPlan(const St& box, FaceCode split, std::int16_t t, PartBuilder build, T* task) {
    if (split == kSplitAcrossY) {
        return chooseBetterPlan(stackOnFloor(box, t, build, task),
                                stackOnFloor(box, wrap16(box.dy() - t), build, task));
    }
    return concatBlocks(build(box.slab(split, t), task), build(restPart(box, split, t), task));
}

}  // namespace engine

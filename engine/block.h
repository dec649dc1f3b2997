// A block: a grid of identical cartons in one orientation that fills its region exactly.
#pragma once

#include <cassert>
#include <cstddef>
#include <cstdint>

#include "engine/task.h"
#include "engine/value_types.h"

namespace engine {

class Bt {
public:
    Bt(Nt counts_, St region_, T* task_, int orientation_)
        : counts(counts_), region(region_), task(task_), orientation(orientation_) {}
    // The best single-orientation grid of the task's carton in region (the level-1 count),
    // placed in the anchor's corner; ties go to the lowest orientation index.
    Bt(const St& region, const Qt& anchor, T* task);

    // Carton count; callers take it as an unsigned 16-bit value.
    std::uint32_t count() const { return counts.count(); }
    std::int64_t volume() const { return region.volume(); }
    std::int16_t dx() const { return region.dx(); }
    std::int16_t dy() const { return region.dy(); }
    std::int16_t dz() const { return region.dz(); }

    // Keeps the whole layers across face's axis that hold at most number cartons, at the end
    // opposite to face (the layers loaded first). No change when number >= this block's count
    // or when face is outside 0..5.
    void trim(std::uint16_t number, FaceCode face);

    Nt counts;
    St region;
    T* task;     // not owned
    int orientation;  // index into task->orient
};

// One carton of the block as its orientation turns it: its extent along x, y and z.
inline Pt cartonExtent(const Bt& block) {
    assert(block.orientation >= 0 && static_cast<std::size_t>(block.orientation) < block.task->orient.size());
    return block.task->orient[static_cast<std::size_t>(block.orientation)];
}

// The carton count as the unsigned 16-bit value in which counts are compared and added.
inline std::uint16_t cartonsIn(const Bt& block) { return static_cast<std::uint16_t>(block.count()); }

// Makes the block layers cartons deep across the face's axis (0..5; any other code changes
// nothing), reaching from the coordinate start toward that face. The other fields stay.
void setLayersToward(Bt& block, FaceCode face, std::int16_t start, std::uint16_t layers);

// The fitting block at the region's low corner.
Bt makeBlock(St region, T* task);

// The best block in the room that region leaves beyond its makeBlock block: one of the
// z-high, x-high and y-high residual slabs (ties favour x over z, then y over both).
Bt chooseResidualBlock(St region, T* task);

}  // namespace engine

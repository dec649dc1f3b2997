#include "engine/block.h"

#include "engine/axis.h"
#include "engine/bounds.h"

namespace engine {

namespace {

// Cartons in one layer across the face's axis, as the 16-bit value block counts compare in.
std::uint16_t layerCount(Nt counts, FaceCode face) {
    const Axis& across = axisOfFace(face);
    std::uint32_t product = 1;
    for (const Axis& axis : kAxes) {
        if (axis.count != across.count) product *= counts.*axis.count;
    }
    return static_cast<std::uint16_t>(product);
}

}  // namespace

Bt::Bt(const St& space, const Qt& anchor, T* carton_task)
    : counts(), region(), task(carton_task), orientation(0) {
    const Pt extent = space.size();
    const auto best = static_cast<std::uint16_t>(countAtLevel(1, extent.x, extent.y, extent.z,
                                                              task->length, task->width,
                                                              task->height, task->upright));
    // Only the first two orientations are set for an upright carton. The level-1 count is the
    // best of these grids, so the scan stops at a match; the last candidate needs no test.
    const int last_candidate = task->upright ? 1 : 5;
    while (orientation < last_candidate &&
           static_cast<std::uint16_t>((extent / task->orient[orientation]).count()) != best) {
        ++orientation;
    }
    const Pt carton = task->orient[orientation];
    counts = extent / carton;
    region = space.placeAtCorner(anchor, carton * counts);
}

void Bt::trim(std::uint16_t number, FaceCode face) {
    if (!isFaceCode(face) || number >= cartonsIn(*this)) return;
    // A layer of 0 cartons (mod 65536) would make the whole count 0 (mod 65536), caught above.
    const auto layers = static_cast<std::uint16_t>(number / layerCount(counts, face));
    setLayersToward(*this, face, faceCoordinate(region, face ^ 1), layers);
}

void setLayersToward(Bt& block, FaceCode face, std::int16_t start, std::uint16_t layers) {
    if (!isFaceCode(face)) return;
    const Axis& axis = axisOfFace(face);
    const std::int64_t thickness =
        std::int64_t{layers} * (cartonExtent(block).*axis.extent);
    block.counts.*axis.count = layers;
    if (isHighFace(face)) {
        block.region.*axis.low = start;
        block.region.*axis.high = static_cast<std::int16_t>(start + thickness);
    } else {
        block.region.*axis.low = static_cast<std::int16_t>(start - thickness);
        block.region.*axis.high = start;
    }
}

Bt makeBlock(St region, T* task) { return Bt(region, Qt(false, false, false), task); }

Bt chooseResidualBlock(St region, T* task) {
    const Bt main_block = makeBlock(region, task);
    const Bt bz = makeBlock(region.slab(1, wrap16(region.dz() - main_block.dz())), task);
    const Bt bx = makeBlock(region.slab(3, wrap16(region.dx() - main_block.dx())), task);
    const Bt by = makeBlock(region.slab(5, wrap16(region.dy() - main_block.dy())), task);
    // Ties go to the slab considered later: x over z, then y over both.
    const Bt& best = cartonsIn(bz) > cartonsIn(bx) ? bz : bx;
    return cartonsIn(best) > cartonsIn(by) ? best : by;
}

}  // namespace engine

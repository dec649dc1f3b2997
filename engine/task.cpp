#include "engine/task.h"

#include <algorithm>

#include "engine/bounds.h"
#include "engine/reachable.h"

namespace engine {

namespace {

std::vector<std::int16_t> tableSizes(std::int16_t length, std::int16_t width, std::int16_t height,
                                     bool upright) {
    // Upright cartons meet the space's sides only with their width and length.
    return upright ? makeSizes(width, length) : makeSizes(height, width, length);
}

std::int16_t tableTop(bool upright, std::int16_t maxX, std::int16_t maxY, std::int16_t maxZ) {
    return upright ? std::max(maxX, maxZ) : std::max({maxX, maxY, maxZ});
}

std::vector<Pt> orientations(std::int16_t a, std::int16_t b, std::int16_t c, bool upright) {
    // Slots 0 and 1 stand on the length x width face; 2 to 5 lie on a side.
    std::vector<Pt> orient{Pt(a, c, b), Pt(b, c, a), Pt(a, b, c), Pt(c, b, a), Pt(b, a, c), Pt(c, a, b)};
    if (upright) {
        std::fill(orient.begin() + 2, orient.end(), Pt());
    }
    return orient;
}

}  // namespace

std::int16_t& T::along(Pt& p, Axis axis) {
    return axis == Axis::x ? p.x : axis == Axis::y ? p.y : p.z;
}

T::T(std::int16_t length_, std::int16_t width_, std::int16_t height_, bool upright_,
     std::int16_t maxX, std::int16_t maxY, std::int16_t maxZ, bool noSearch_)
    : length(length_),
      width(width_),
      height(height_),
      upright(upright_),
      volume(std::int64_t{length_} * width_ * height_),
      positions(listReachablePositions(tableSizes(length_, width_, height_, upright_),
                                       tableTop(upright_, maxX, maxY, maxZ))),
      index(buildReachableIndex(tableSizes(length_, width_, height_, upright_),
                                tableTop(upright_, maxX, maxY, maxZ))),
      orient(orientations(length_, width_, height_, upright_)),
      noSearch(noSearch_),
      depth(3) {}

int T::count(Pt box) const {
    return countAtLevel(depth, box.x, box.y, box.z, length, width, height, upright);
}

// From the shortest extent that holds the number by volume alone, step through the lengths
// that cartons fill exactly until the count reaches the number. The extent passed in holds
// it, so the scan ends there at the latest; should it ever run off the table, that extent is
// the answer.
std::int16_t T::shortestAlong(Axis axis, Pt box, std::uint16_t number) const {
    const std::int16_t extent = along(box, axis);
    // The face across the axis: the product of the two other extents.
    Pt across = box;
    along(across, axis) = 1;
    const std::int32_t face = std::int32_t{across.x} * across.y * across.z;
    if (noSearch || face <= 0 || index.size() == 0 || number > count(box)) {
        return extent;
    }
    // Within the table: an extent above the table top may put the volume bound past it.
    const std::int64_t lb = std::clamp<std::int64_t>(number * volume / face, 0,
                                                     static_cast<std::int64_t>(index.size()) - 1);
    std::size_t slot = index[static_cast<std::size_t>(lb)];
    for (; slot < positions.size(); ++slot) {
        along(box, axis) = positions[slot];
        if (count(box) >= number) {
            return positions[slot];
        }
    }
    return extent;
}

std::int16_t T::shortestZ(std::int16_t x, std::int16_t y, std::int16_t z,
                          std::uint16_t number) const {
    return shortestAlong(Axis::z, Pt(x, y, z), number);
}

std::int16_t T::shortestX(std::int16_t x, std::int16_t y, std::int16_t z,
                          std::uint16_t number) const {
    return shortestAlong(Axis::x, Pt(x, y, z), number);
}

std::int16_t T::shortestY(std::int16_t x, std::int16_t y, std::int16_t z,
                          std::uint16_t number) const {
    if (!upright) {
        return shortestAlong(Axis::y, Pt(x, y, z), number);
    }
    // Upright cartons stack in whole layers as tall as the carton.
    if (noSearch) {
        return y;
    }
    const int per_layer = count(Pt(x, height, z));
    if (per_layer <= 0) {
        return y;
    }
    const std::int32_t layers = number / per_layer + (number % per_layer != 0 ? 1 : 0);
    const std::int32_t needed = layers * height;
    return y < needed ? y : static_cast<std::int16_t>(needed);
}

}  // namespace engine

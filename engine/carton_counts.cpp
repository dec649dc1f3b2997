#include "engine/carton_counts.h"

#include <algorithm>
#include <tuple>

namespace engine {

std::array<std::int16_t, 3> sortedSides(std::int16_t a, std::int16_t b, std::int16_t c) {
    std::array<std::int16_t, 3> sides{a, b, c};
    std::sort(sides.begin(), sides.end());
    return sides;
}

CartonCounts::CartonCounts(std::int16_t a, std::int16_t b, std::int16_t c, bool upright)
    // A side below 1 mm would divide by zero or never advance a cut loop.
    : valid_(a >= 1 && b >= 1 && c >= 1),
      upright_(upright),
      height_(c),
      sides_(sortedSides(a, b, c)),
      floor_({std::min(a, b), std::max(a, b)}),
      space_(sides_),
      layer_floors_{BoxCounts<2>({sides_[0], sides_[1]}), BoxCounts<2>({sides_[0], sides_[2]}),
                    BoxCounts<2>({sides_[1], sides_[2]})} {}

// Across an extent shorter than two of the smallest side no two cartons stand on each other, so
// a box's arrangements are those of its floor. Standing on the largest side that fits, a carton
// covers the least floor, and in each of its other ways it covers a rectangle that holds this
// one; so every count of the box, level by level, is that floor's count for this carton alone,
// which costs far less than counting in space.
std::optional<CartonCounts::LayerFloor> CartonCounts::layerFloor(std::int16_t x, std::int16_t y,
                                                                 std::int16_t z) {
    const std::array<std::int16_t, 3> box{x, y, z};
    const auto [d, e, f] = sides_;
    for (std::size_t axis = 0; axis < box.size(); ++axis) {
        const std::int32_t across = box[axis];
        if (across < d || across >= 2 * std::int32_t{d}) continue;
        const std::size_t standing = f <= across ? 0 : e <= across ? 1 : 2;
        return LayerFloor{&layer_floors_[standing], {box[(axis + 1) % 3], box[(axis + 2) % 3]}};
    }
    return std::nullopt;
}

// Upright cartons stand in whole layers as tall as the carton, each the same floor.
template <typename Value>
std::int64_t CartonCounts::onItsCounts(std::int16_t x, std::int16_t y, std::int16_t z,
                                       const Value& value) {
    if (!valid_ || x < 0 || y < 0 || z < 0) return 0;
    if (upright_) return (y / height_) * value(floor_, BoxCounts<2>::Extents{x, z});
    if (const auto layer = layerFloor(x, y, z)) return value(*layer->counts, layer->floor);
    return value(space_, BoxCounts<3>::Extents{x, y, z});
}

int CartonCounts::atLevel(int level, std::int16_t x, std::int16_t y, std::int16_t z) {
    return static_cast<int>(onItsCounts(x, y, z, [level](auto& counts, const auto& box) {
        return counts.count(level, box);
    }));
}

// A bound may exceed what an int holds: that of a huge box is its volume over the carton's.
std::int64_t CartonCounts::boundAt(int level, std::int16_t x, std::int16_t y, std::int16_t z) {
    return onItsCounts(x, y, z, [level](auto& counts, const auto& box) {
        return counts.countBound(level, box);
    });
}

bool CartonCounts::holds(int level, std::int16_t x, std::int16_t y, std::int16_t z, int number) {
    if (!valid_ || x < 0 || y < 0 || z < 0 || (upright_ && y / height_ == 0)) return number <= 0;
    if (upright_) {
        // Whole layers of one floor: enough on the floor for the number spread over the layers.
        const int layers = y / height_;
        return floor_.holds(level, {x, z}, number <= 0 ? 0 : (number + layers - 1) / layers);
    }
    if (const auto layer = layerFloor(x, y, z)) {
        return layer->counts->holds(level, layer->floor, number);
    }
    return space_.holds(level, {x, y, z}, number);
}

bool CartonCounts::addsUpTo(int level, const std::array<std::int16_t, 3>& a,
                            const std::array<std::int16_t, 3>& b, int sum) {
    const auto volume = [](const std::array<std::int16_t, 3>& box) {
        return std::int64_t{box[0]} * box[1] * box[2];
    };
    const auto& [larger, smaller] = volume(a) >= volume(b) ? std::tie(a, b) : std::tie(b, a);
    if (boundAt(level, larger[0], larger[1], larger[2]) +
            boundAt(level, smaller[0], smaller[1], smaller[2]) <
        sum) {
        return false;
    }
    const int rest = sum - atLevel(level, larger[0], larger[1], larger[2]);
    return holds(level, smaller[0], smaller[1], smaller[2], rest) &&
           atLevel(level, smaller[0], smaller[1], smaller[2]) == rest;
}

}  // namespace engine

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
      floor_({std::min(a, b), std::max(a, b)}),
      space_(sortedSides(a, b, c)) {}

int CartonCounts::atLevel(int level, std::int16_t x, std::int16_t y, std::int16_t z) {
    if (!valid_ || x < 0 || y < 0 || z < 0) return 0;
    // Upright cartons stand in whole layers as tall as the carton, each the same floor.
    const std::int64_t count =
        upright_ ? (y / height_) * floor_.count(level, {x, z}) : space_.count(level, {x, y, z});
    return static_cast<int>(count);
}

bool CartonCounts::holds(int level, std::int16_t x, std::int16_t y, std::int16_t z, int number) {
    if (!valid_ || x < 0 || y < 0 || z < 0 || (upright_ && y / height_ == 0)) return number <= 0;
    if (!upright_) return space_.holds(level, {x, y, z}, number);
    // Whole layers of one floor: enough on the floor for the number spread over the layers.
    const int layers = y / height_;
    return floor_.holds(level, {x, z}, number <= 0 ? 0 : (number + layers - 1) / layers);
}

bool CartonCounts::addsUpTo(int level, const std::array<std::int16_t, 3>& a,
                            const std::array<std::int16_t, 3>& b, int sum) {
    const auto volume = [](const std::array<std::int16_t, 3>& box) {
        return std::int64_t{box[0]} * box[1] * box[2];
    };
    const auto& [larger, smaller] = volume(a) >= volume(b) ? std::tie(a, b) : std::tie(b, a);
    const int rest = sum - atLevel(level, larger[0], larger[1], larger[2]);
    return holds(level, smaller[0], smaller[1], smaller[2], rest) &&
           atLevel(level, smaller[0], smaller[1], smaller[2]) == rest;
}

}  // namespace engine

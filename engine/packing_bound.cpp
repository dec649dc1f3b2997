/*
 * Bounds how many of one carton fit any box. The constructor values each side in column 0 at its
 * length and in every later column under one shave. extend fills rows, per length, with the most
 * those values sum to end to end; of multiplies one row per box extent and keeps the smallest
 * quotient by the carton's valued volume. Rows are kept across calls, so later boxes reuse them.
 */
#include "engine/packing_bound.h"

#include <algorithm>

namespace engine {

template <std::size_t kDimensions>
PackingBound<kDimensions>::PackingBound(Extents sides) : sides_(sides) {
    for (std::size_t column = 0; column < volumes_.size(); ++column) {
        volumes_[column] = 1;
        for (std::size_t i = 0; i < kDimensions; ++i) {
            // Column c above 0 is valuing c - 1; with sides {10, 10, 5}, valuing 3 shaves both 10s
            // by 4 to 6, since value compares lengths.
            const std::int16_t side = column == 0 ? sides[i] : value(column - 1, sides[i]);
            values_[i][column] = side;
            // Once a side is 0 or below, the volume stays 0, as 0 times any side is 0.
            volumes_[column] = side > 0 ? volumes_[column] * side : 0;
        }
    }
}

template <std::size_t kDimensions>
std::int16_t PackingBound<kDimensions>::value(std::size_t valuing, std::int16_t side) const {
    const std::int16_t shaved = sides_[valuing / kShaves.size()];
    return side == shaved ? static_cast<std::int16_t>(side - kShaves[valuing % kShaves.size()])
                          : side;
}

template <std::size_t kDimensions>
void PackingBound<kDimensions>::extend(std::size_t longest) {
    const std::size_t from = filled_.size();
    if (from > longest) return;
    filled_.resize(longest + 1);
    for (std::size_t v = from; v <= longest; ++v) {
        // Starting from the shorter length's row keeps rows non-decreasing: a length fills
        // whatever a shorter one does.
        Row most = v == 0 ? Row{} : filled_[v - 1];
        for (std::size_t i = 0; i < kDimensions; ++i) {
            const auto side = static_cast<std::size_t>(sides_[i]);
            // A side fits by its real length but adds its value.
            if (v < side) continue;
            const Row& before = filled_[v - side];
            for (std::size_t column = 0; column < most.size(); ++column) {
                const auto ending = static_cast<std::int16_t>(before[column] + values_[i][column]);
                most[column] = std::max(most[column], ending);
            }
        }
        filled_[v] = most;
    }
}

template <std::size_t kDimensions>
std::int64_t PackingBound<kDimensions>::of(const Extents& box) {
    extend(static_cast<std::size_t>(*std::max_element(box.begin(), box.end())));
    std::array<const Row*, kDimensions> rows;
    for (std::size_t axis = 0; axis < kDimensions; ++axis)
        rows[axis] = &filled_[static_cast<std::size_t>(box[axis])];
    const auto boxVolume = [&](std::size_t column) {
        std::int64_t volume = 1;
        for (const Row* row : rows)
            volume *= (*row)[column];
        return volume;
    };
    // Column 0 is never zero, since every side is at least 1.
    std::int64_t bound = boxVolume(0) / volumes_[0];
    for (std::size_t column = 1; column < volumes_.size(); ++column) {
        const std::int64_t carton = volumes_[column];
        if (carton == 0) continue;
        // Neither volume exceeds its unvalued one, so the test does not overflow.
        const std::int64_t volume = boxVolume(column);
        // Holds exactly when volume / carton is at most bound, so bound only falls.
        if (volume < (bound + 1) * carton) bound = volume / carton;
    }
    return bound;
}

template class PackingBound<2>;
template class PackingBound<3>;

}  // namespace engine

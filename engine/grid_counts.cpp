/*
 * Uniform-grid counts: the 2D count tries both turns of the base on the floor, and the 3D count
 * stands the smallest side along each axis in turn.
 */
#include "engine/grid_counts.h"

#include <algorithm>

namespace engine {

int countGrid2D(std::int16_t A, std::int16_t B, std::int16_t s, std::int16_t t) {
    // Floor 10 by 7 with base 3 by 5 gives max(2*2, 3*1) = 4.
    return std::max((A / t) * (B / s), (A / s) * (B / t));
}

int countGrid3D(std::int16_t A, std::int16_t B, std::int16_t C, std::int16_t d, std::int16_t e,
                std::int16_t f) {
    return std::max({(B / d) * countGrid2D(A, C, e, f), (A / d) * countGrid2D(B, C, e, f),
                     (C / d) * countGrid2D(A, B, e, f)});
}

}  // namespace engine

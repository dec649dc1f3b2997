// The uniform-grid counts (level 1): the best grid of a carton base on a floor A (x) by B (z)
// with sides s <= t, and of a carton with sides d <= e <= f in a box A, B, C (x, y, z). Every
// side must be at least 1. Both the count functions and the fast counts of many boxes build on
// them, so they stand alone.
#pragma once

#include <cstdint>

namespace engine {

int countGrid2D(std::int16_t A, std::int16_t B, std::int16_t s, std::int16_t t);
int countGrid3D(std::int16_t A, std::int16_t B, std::int16_t C, std::int16_t d, std::int16_t e,
                std::int16_t f);

}  // namespace engine

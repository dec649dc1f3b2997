// Carton-count bounds: how many identical cartons fit in a box at four levels of
// arrangement (1 uniform grid, 2 two blocks, 3 one guillotine cut over level 2,
// 4 one cut over level 3). Every plan builder rebuilds exactly these counts.
//
// Extents and sides are whole millimetres; every side must be at least 1 (countAtLevel
// answers a smaller side with 0). Counts stay exact while the grid of the carton's smallest
// side in the box holds at most 65535 cartons, which the solve driver ensures.
// Two-dimensional counts take the floor A (x) by B (z) and the carton base s <= t.
// Three-dimensional counts take A, B, C (x, y, z) and the sides d <= e <= f.
#pragma once

#include <cstdint>

#include "engine/grid_counts.h"  // level 1: countGrid2D, countGrid3D

namespace engine {

// The count of a level for a box of Lx by Ly by Lz and a carton of length a, width b,
// height c. Upright cartons keep c vertical: layers times the floor count of the level.
// Returns 0 for a level outside 1..4.
int countAtLevel(int level, std::int16_t Lx, std::int16_t Ly, std::int16_t Lz, std::int16_t a,
                 std::int16_t b, std::int16_t c, bool upright);

int countTwoBlock2D(std::int16_t A, std::int16_t B, std::int16_t s, std::int16_t t);
int countOneCut2D(std::int16_t A, std::int16_t B, std::int16_t s, std::int16_t t);
int countTwoCut2D(std::int16_t A, std::int16_t B, std::int16_t s, std::int16_t t);

int countTwoBlock3D(std::int16_t A, std::int16_t B, std::int16_t C, std::int16_t d,
                    std::int16_t e, std::int16_t f);
int countOneCut3D(std::int16_t A, std::int16_t B, std::int16_t C, std::int16_t d, std::int16_t e,
                  std::int16_t f);
int countTwoCut3D(std::int16_t A, std::int16_t B, std::int16_t C, std::int16_t d, std::int16_t e,
                  std::int16_t f);

}  // namespace engine

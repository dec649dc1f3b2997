/*
 * Answers the header's count queries on the engine's count tables. countAtLevel hands the carton
 * to CartonCounts, which also knows about upright cartons. The fixed-level two- and
 * three-dimensional counts first reject impossible input, then build a fresh BoxCounts from the
 * carton's sides and read one level from it.
 */
#include "engine/bounds.h"

#include "engine/box_counts.h"
#include "engine/carton_counts.h"

namespace engine {
namespace {

// Boxes and sides outside the counts' contract hold nothing.
int floorCount(int level, std::int16_t A, std::int16_t B, std::int16_t s, std::int16_t t) {
    // Checked before any table is built. The tables index by each extent cast to size_t, so a
    // negative extent would index far out of range, and the quotient table divides by every side.
    if (s < 1 || t < 1 || A < 0 || B < 0) return 0;
    // The BoxCounts is a temporary, so no remembered count carries over from one call to the next.
    return static_cast<int>(BoxCounts<2>({s, t}).count(level, {A, B}));
}

int spaceCount(int level, std::int16_t A, std::int16_t B, std::int16_t C, std::int16_t d,
               std::int16_t e, std::int16_t f) {
    // The same guard in space, for the three sides and three extents.
    if (d < 1 || e < 1 || f < 1 || A < 0 || B < 0 || C < 0) return 0;
    return static_cast<int>(BoxCounts<3>({d, e, f}).count(level, {A, B, C}));
}

}  // namespace

int countAtLevel(int level, std::int16_t Lx, std::int16_t Ly, std::int16_t Lz, std::int16_t a,
                 std::int16_t b, std::int16_t c, bool upright) {
    return CartonCounts(a, b, c, upright).atLevel(level, Lx, Ly, Lz);
}

int countTwoBlock2D(std::int16_t A, std::int16_t B, std::int16_t s, std::int16_t t) {
    return floorCount(2, A, B, s, t);
}

int countOneCut2D(std::int16_t A, std::int16_t B, std::int16_t s, std::int16_t t) {
    return floorCount(3, A, B, s, t);
}

int countTwoCut2D(std::int16_t A, std::int16_t B, std::int16_t s, std::int16_t t) {
    return floorCount(4, A, B, s, t);
}

int countTwoBlock3D(std::int16_t A, std::int16_t B, std::int16_t C, std::int16_t d,
                    std::int16_t e, std::int16_t f) {
    return spaceCount(2, A, B, C, d, e, f);
}

int countOneCut3D(std::int16_t A, std::int16_t B, std::int16_t C, std::int16_t d, std::int16_t e,
                  std::int16_t f) {
    return spaceCount(3, A, B, C, d, e, f);
}

int countTwoCut3D(std::int16_t A, std::int16_t B, std::int16_t C, std::int16_t d, std::int16_t e,
                  std::int16_t f) {
    return spaceCount(4, A, B, C, d, e, f);
}

}  // namespace engine

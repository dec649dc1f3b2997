#include "engine/bounds.h"

#include <algorithm>
#include <array>
#include <initializer_list>

namespace engine {

namespace {

using Floor = std::array<std::int16_t, 2>;  // extents along x and z
using Space = std::array<std::int16_t, 3>;  // extents along x, y and z

using FloorCount = int (*)(std::int16_t, std::int16_t, std::int16_t, std::int16_t);
using SpaceCount = int (*)(std::int16_t, std::int16_t, std::int16_t, std::int16_t, std::int16_t,
                           std::int16_t);

// The best of every guillotine cut across one axis of box, each side valued by value_of.
// Cut positions are 32-bit so that stepping past an extent near 32767 ends the loop
// instead of wrapping.
template <typename Box, typename ValueOf>
int bestCutAcross(int best, const Box& box, std::size_t axis, std::initializer_list<int> steps,
                  ValueOf value_of) {
    const std::int32_t extent = box[axis];
    for (const int step : steps) {
        for (std::int32_t l = step; l <= extent; l += step) {
            Box near = box;
            Box far = box;
            near[axis] = static_cast<std::int16_t>(l);
            far[axis] = static_cast<std::int16_t>(extent - l);
            best = std::max(best, value_of(near) + value_of(far));
        }
    }
    return best;
}

// One cut across x or z of the floor, each side valued by sub; the start value is sub itself.
int oneCutFloor(std::int16_t A, std::int16_t B, std::int16_t s, std::int16_t t, FloorCount sub) {
    const int g = sub(A, B, s, t);
    if (g == 0) {
        return 0;
    }
    // No arrangement beats the area bound, so reaching it ends the search early.
    const std::int32_t area = (std::int32_t{A} * B) / (std::int32_t{s} * t);
    if (g == area) {
        return g;
    }
    const Floor floor{A, B};
    const auto value_of = [&](const Floor& part) { return sub(part[0], part[1], s, t); };
    const int best = bestCutAcross(g, floor, 0, {t, s}, value_of);
    if (best == area) {
        return best;
    }
    return bestCutAcross(best, floor, 1, {t, s}, value_of);
}

// One cut across x, y or z of the space, each side valued by sub; starts from the grid.
int oneCutSpace(std::int16_t A, std::int16_t B, std::int16_t C, std::int16_t d, std::int16_t e,
                std::int16_t f, SpaceCount sub) {
    const int g = countGrid3D(A, B, C, d, e, f);
    if (g == 0) {
        return 0;
    }
    // Both volumes in 64 bits: a real container, and even one carton, can pass 2^32 mm^3.
    const std::int64_t vol = (std::int64_t{A} * B * C) / (std::int64_t{d} * e * f);
    const Space space{A, B, C};
    const auto value_of = [&](const Space& part) { return sub(part[0], part[1], part[2], d, e, f); };
    int best = g;
    for (std::size_t axis = 0; axis < space.size(); ++axis) {
        if (best == vol) {
            return best;
        }
        best = bestCutAcross(best, space, axis, {f, e, d}, value_of);
    }
    return best;
}

// Slabs stacked along one axis of extent X whose face across it is P by Q: i layers with
// the side f (or e) along the axis, the rest of the axis filled with the next smaller side.
int bestTwoBlockAlong(std::int16_t X, std::int16_t P, std::int16_t Q, std::int16_t d,
                      std::int16_t e, std::int16_t f) {
    const int f_ef = countGrid2D(P, Q, e, f);
    const int f_df = countGrid2D(P, Q, d, f);
    const int f_de = countGrid2D(P, Q, d, e);
    int best = 0;
    for (int i = 1; i <= X / f; ++i) {
        const int r = X - f * i;
        best = std::max(best, std::max((r / d) * f_ef, (r / e) * f_df) + i * f_de);
    }
    for (int i = 1; i <= X / e; ++i) {
        best = std::max(best, ((X - e * i) / d) * f_ef + i * f_df);
    }
    return best;
}

int floorCountAtLevel(int level, std::int16_t A, std::int16_t B, std::int16_t s, std::int16_t t) {
    switch (level) {
    case 1: return countGrid2D(A, B, s, t);
    case 2: return countTwoBlock2D(A, B, s, t);
    case 3: return countOneCut2D(A, B, s, t);
    case 4: return countTwoCut2D(A, B, s, t);
    default: return 0;
    }
}

int spaceCountAtLevel(int level, std::int16_t A, std::int16_t B, std::int16_t C, std::int16_t d,
                      std::int16_t e, std::int16_t f) {
    switch (level) {
    case 1: return countGrid3D(A, B, C, d, e, f);
    case 2: return countTwoBlock3D(A, B, C, d, e, f);
    case 3: return countOneCut3D(A, B, C, d, e, f);
    case 4: return countTwoCut3D(A, B, C, d, e, f);
    default: return 0;
    }
}

}  // namespace

int countAtLevel(int level, std::int16_t Lx, std::int16_t Ly, std::int16_t Lz, std::int16_t a,
                 std::int16_t b, std::int16_t c, bool upright) {
    // A side below 1 mm would divide by zero or never advance a cut loop.
    if (a < 1 || b < 1 || c < 1) {
        return 0;
    }
    if (upright) {
        const std::int16_t s = std::min(a, b);
        const auto t = static_cast<std::int16_t>(a + b - s);
        return (Ly / c) * floorCountAtLevel(level, Lx, Lz, s, t);
    }
    const std::int16_t d = std::min({a, b, c});
    const std::int16_t f = std::max({a, b, c});
    const auto e = static_cast<std::int16_t>(a + b + c - d - f);
    return spaceCountAtLevel(level, Lx, Ly, Lz, d, e, f);
}

int countGrid2D(std::int16_t A, std::int16_t B, std::int16_t s, std::int16_t t) {
    return std::max((A / t) * (B / s), (A / s) * (B / t));
}

int countTwoBlock2D(std::int16_t A, std::int16_t B, std::int16_t s, std::int16_t t) {
    int best = std::max((A / s) * (B / t), (A / t) * (B / s));
    if (best == 0) {
        return 0;
    }
    // i strips of the side t across x (or z), the rest filled with the side s across it.
    for (int i = 1; i <= A / t; ++i) {
        best = std::max(best, ((A - t * i) / s) * (B / t) + i * (B / s));
    }
    for (int j = 1; j <= B / t; ++j) {
        best = std::max(best, ((B - t * j) / s) * (A / t) + j * (A / s));
    }
    return best;
}

int countOneCut2D(std::int16_t A, std::int16_t B, std::int16_t s, std::int16_t t) {
    return oneCutFloor(A, B, s, t, countTwoBlock2D);
}

int countTwoCut2D(std::int16_t A, std::int16_t B, std::int16_t s, std::int16_t t) {
    return oneCutFloor(A, B, s, t, countOneCut2D);
}

int countGrid3D(std::int16_t A, std::int16_t B, std::int16_t C, std::int16_t d, std::int16_t e,
                std::int16_t f) {
    return std::max({(B / d) * countGrid2D(A, C, e, f), (A / d) * countGrid2D(B, C, e, f),
                     (C / d) * countGrid2D(A, B, e, f)});
}

int countTwoBlock3D(std::int16_t A, std::int16_t B, std::int16_t C, std::int16_t d,
                    std::int16_t e, std::int16_t f) {
    const int grid = countGrid3D(A, B, C, d, e, f);
    if (grid == 0) {
        return 0;
    }
    return std::max({grid, bestTwoBlockAlong(A, B, C, d, e, f), bestTwoBlockAlong(B, A, C, d, e, f),
                     bestTwoBlockAlong(C, A, B, d, e, f)});
}

int countOneCut3D(std::int16_t A, std::int16_t B, std::int16_t C, std::int16_t d, std::int16_t e,
                  std::int16_t f) {
    return oneCutSpace(A, B, C, d, e, f, countTwoBlock3D);
}

int countTwoCut3D(std::int16_t A, std::int16_t B, std::int16_t C, std::int16_t d, std::int16_t e,
                  std::int16_t f) {
    return oneCutSpace(A, B, C, d, e, f, countOneCut3D);
}

}  // namespace engine

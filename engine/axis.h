// The fields that belong to one axis in counts, boxes and extents, so that code working along
// one axis at a time is written once for all three.
#pragma once

#include <cassert>
#include <cstdint>

#include "engine/value_types.h"

namespace engine {

struct Axis {
    std::uint16_t Nt::*count;
    std::int16_t St::*low;
    std::int16_t St::*high;
    std::int16_t Pt::*extent;
};

inline constexpr Axis kAxes[3] = {
    {&Nt::nx, &St::x0, &St::x1, &Pt::x},
    {&Nt::ny, &St::y0, &St::y1, &Pt::y},
    {&Nt::nz, &St::z0, &St::z1, &Pt::z},
};
inline constexpr const Axis& kAxisX = kAxes[0];
inline constexpr const Axis& kAxisY = kAxes[1];
inline constexpr const Axis& kAxisZ = kAxes[2];

constexpr bool isFaceCode(FaceCode face) { return face >= 0 && face <= 5; }

// Codes 0 and 1 lie across z, 2 and 3 across x, 4 and 5 across y. Needs a code 0..5.
constexpr const Axis& axisOfFace(FaceCode face) {
    assert(isFaceCode(face));
    constexpr int kAxisIndexOfFacePair[3] = {2, 0, 1};
    return kAxes[kAxisIndexOfFacePair[face / 2]];
}

// Odd codes name the high end of their axis.
constexpr bool isHighFace(FaceCode face) { return face % 2 == 1; }

// The coordinate at which a face of the box lies. Needs a code 0..5.
constexpr std::int16_t faceCoordinate(const St& box, FaceCode face) {
    const Axis& axis = axisOfFace(face);
    return box.*(isHighFace(face) ? axis.high : axis.low);
}

}  // namespace engine

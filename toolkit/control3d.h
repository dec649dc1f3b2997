// The 3D control: an object with a place, a turn, a size and a visibility.
//
// Frame: X right, Y down, Z away from the viewer. `Position` is the centre of the object in
// its parent's frame. `RotationAngle` holds degrees about the object's X, Y and Z axes with
// the right-hand formulas on these coordinates (a positive turn about Z takes -Y toward +X,
// about X takes -Y toward -Z); the turn about X is applied first, then Y, then Z.
// `Width`, `Height` and `Depth` are the extents along the object's own X, Y and Z: they size
// the object itself and never scale its children. A hidden object is not drawn, nor are its
// children.
//
// The values are plain fields; the viewport reads them whenever it draws.
#pragma once

#include "toolkit/scene_object.h"

struct TPosition3D {
    float X = 0;
    float Y = 0;
    float Z = 0;
    friend constexpr bool operator==(const TPosition3D&, const TPosition3D&) = default;
};

class TControl3D : public TFmxObject {
public:
    using TFmxObject::TFmxObject;

    TPosition3D Position;
    TPosition3D RotationAngle;
    float Width = 1;
    float Height = 1;
    float Depth = 1;
    bool Visible = true;
};

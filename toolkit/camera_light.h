// The camera and the light of a 3D form; both are placed and turned like any 3D control.
//
// A camera looks along its local +Z with its local -Y up on the screen. `AngleOfView` is the
// vertical field of view in degrees. A light is directional: it shines along its local +Z, in
// its `Color`, wherever it is placed.
#pragma once

#include "toolkit/control3d.h"
#include "toolkit/material_source.h"

class TCamera : public TControl3D {
public:
    using TControl3D::TControl3D;

    float AngleOfView = 45;
};

class TLight : public TControl3D {
public:
    using TControl3D::TControl3D;

    TAlphaColor Color = TAlphaColors::White;
};

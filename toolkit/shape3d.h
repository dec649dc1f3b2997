// Solid shapes of the 3D layer. Each is drawn centred on its `Position`, in its parent's frame,
// sized by `Width`, `Height` and `Depth` along its own X, Y and Z.
#pragma once

#include <QString>

#include "toolkit/control3d.h"
#include "toolkit/material_source.h"

// How a mesh's vertices meet its box: `Original` uses them as given, scaled only by the
// shape's Width, Height and Depth (all 1 keeps them unchanged); `Stretch` fits the vertices'
// bounding box into the shape's box.
enum class TMeshWrapMode { Original, Stretch };

class TShape3D : public TControl3D {
public:
    using TControl3D::TControl3D;

    // Drawn in a neutral grey while no material is set.
    ObjectLink<TMaterialSource> MaterialSource;
    TMeshWrapMode WrapMode = TMeshWrapMode::Stretch;
    // Draws the back faces too; otherwise triangles whose vertices run clockwise on the
    // screen are culled.
    bool TwoSide = false;
};

// A solid box.
class TCube : public TShape3D {
public:
    using TShape3D::TShape3D;
};

// A cone: axis along local Y, base at local +Y, apex at local -Y; Width and Depth are the
// base diameters along X and Z, Height the length of the axis.
class TCone : public TShape3D {
public:
    using TShape3D::TShape3D;
};

struct TFont {
    // Height of a line of text, in scene units.
    float Size = 1;
};

// A text laid out in its Width x Height box, centred and wrapped at word ends, drawn on the
// box's middle plane so that it turns with the object. It takes the colour of its material.
class TText3D : public TShape3D {
public:
    using TShape3D::TShape3D;

    QString Text;
    TFont Font;
};

// A wire box: the twelve edges of its box in `Color` (ARGB), unlit.
class TStrokeCube : public TControl3D {
public:
    using TControl3D::TControl3D;

    TAlphaColor Color = TAlphaColors::Black;
};

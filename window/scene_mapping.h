// Where plan millimetres lie in the 3D scene. Every scene object is a child of the container
// outline, whose frame has its origin at the centre of the space: plan z (length) runs along
// scene X, plan y (height) against scene Y, plan x (width) against scene Z, so that up in the
// plan is up on the screen (scene Y points down). Scene values are single-precision floats.
#pragma once

#include <QByteArray>
#include <QString>

#include "engine/axis.h"
#include "engine/value_types.h"
#include "toolkit/control3d.h"

// How one plan axis lies in the scene.
struct SceneAxis {
    const engine::Axis& plan;
    float TControl3D::*size;          // the object's extent along the scene axis
    float TPosition3D::*coordinate;   // the scene axis in a position
    bool reversed;                    // the scene axis runs against the plan axis
};

// In the plan's axis order x, y, z, as engine::kAxes.
inline constexpr SceneAxis kSceneAxes[3] = {
    {engine::kAxisX, &TControl3D::Depth, &TPosition3D::Z, true},
    {engine::kAxisY, &TControl3D::Height, &TPosition3D::Y, true},
    {engine::kAxisZ, &TControl3D::Width, &TPosition3D::X, false},
};

class SceneMapping {
public:
    SceneMapping() = default;
    // space: the extents of the space along x, y and z (W, H, L) in millimetres; scale: scene
    // units per millimetre.
    SceneMapping(engine::Pt space, float scale) : space_(space), scale_(scale) {}

    engine::Pt space() const { return space_; }
    float scale() const { return scale_; }

    // The centre of a box on one scene axis. The coordinate sums are exact integers, so a
    // centre may fall on half a millimetre; only then are they scaled and halved in floats.
    float sceneCentreX(engine::St b) const;
    float sceneCentreY(engine::St b) const;
    float sceneCentreZ(engine::St b) const;
    TPosition3D sceneCentre(const engine::St& box) const;
    // Sizes the object to the box (Width, Height, Depth along scene X, Y, Z) and centres it on it.
    void placeOnBox(TControl3D* object, const engine::St& box) const;

    // A mark's vertex p (millimetres) on the block face `face`, in scene units, pushed half a
    // millimetre out of the block along the face's axis (no push for a code outside 0..5).
    float scenePointX(engine::Pt p, engine::FaceCode face) const;
    float scenePointY(engine::Pt p, engine::FaceCode face) const;
    float scenePointZ(engine::Pt p, engine::FaceCode face) const;
    // FloatToStr of the scene point's coordinate.
    QString formatSceneX(engine::Pt p, engine::FaceCode face) const;
    QString formatSceneY(engine::Pt p, engine::FaceCode face) const;
    QString formatSceneZ(engine::Pt p, engine::FaceCode face) const;
    // "X Y Z, ": one vertex of a mesh's Points text (appendVertexText of the three).
    QString formatVertex(engine::Pt p, engine::FaceCode face) const;

    friend bool operator==(const SceneMapping&, const SceneMapping&) = default;

private:
    float centreAlong(const SceneAxis& axis, const engine::St& box) const;
    float pointAlong(const SceneAxis& axis, engine::Pt p, engine::FaceCode face) const;

    engine::Pt space_;
    float scale_ = 0;
};

// Appends "X Y Z, ", the text of one vertex of a mesh's Points text, from its coordinates'
// texts (FloatToStr's, which are ASCII).
void appendVertexText(QByteArray& text, const QByteArray& x, const QByteArray& y,
                      const QByteArray& z);

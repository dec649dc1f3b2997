/*
 * Maps plan boxes and points, given in millimetres, to positions and sizes in the outline's scene
 * frame. centreAlong does the work for every axis: it adds a box's low and high bounds, takes away
 * the space's extent as an exact integer, then scales, halves and negates on a reversed axis. The
 * per-axis centres, sceneCentre and placeOnBox all go through it. pointAlong maps a point as a box
 * of no size and may push it half a millimetre out of its face. The format functions give those
 * values as FloatToStr texts, and formatVertex joins three of them into one vertex text.
 */
#include "window/scene_mapping.h"

#include <algorithm>

#include "toolkit/number_text.h"

namespace {

// kSceneAxes is in plan order x, y, z, so scene X takes the entry of plan z at index 2 and scene Z
// the entry of plan x at index 0.
constexpr const SceneAxis& kSceneX = kSceneAxes[2];
constexpr const SceneAxis& kSceneY = kSceneAxes[1];
constexpr const SceneAxis& kSceneZ = kSceneAxes[0];

std::int16_t extentAlong(const engine::St& box, const engine::Axis& axis) {
    return engine::wrap16(box.*axis.high - box.*axis.low);
}

// A point maps as the centre of the box that is just that point.
engine::St pointBox(engine::Pt p) { return engine::St(p.x, p.y, p.z, p.x, p.y, p.z); }

}  // namespace

float SceneMapping::centreAlong(const SceneAxis& axis, const engine::St& box) const {
    // Example: space extent 1000, box 0..400 gives sum 0 + 400 - 1000 = -600 and centre -300 *
    // scale, which is 300 mm below the space's centre at 500; on a reversed axis it becomes +300 *
    // scale.
    const std::int32_t sum = std::int32_t{box.*axis.plan.low} + box.*axis.plan.high - space_.*axis.plan.extent;
    return static_cast<float>(axis.reversed ? -sum : sum) * scale_ / 2;
}

float SceneMapping::sceneCentreX(engine::St b) const { return centreAlong(kSceneX, b); }
float SceneMapping::sceneCentreY(engine::St b) const { return centreAlong(kSceneY, b); }
float SceneMapping::sceneCentreZ(engine::St b) const { return centreAlong(kSceneZ, b); }

TPosition3D SceneMapping::sceneCentre(const engine::St& box) const {
    return {sceneCentreX(box), sceneCentreY(box), sceneCentreZ(box)};
}

void SceneMapping::placeOnBox(TControl3D* object, const engine::St& box) const {
    for (const SceneAxis& axis : kSceneAxes) {
        object->*axis.size = extentAlong(box, axis.plan) * scale_;
    }
    object->Position = sceneCentre(box);
}

// The push rounds the vertex once more; out of the block is toward the face's own end of its
// axis, which on a reversed scene axis is the falling direction.
float SceneMapping::pointAlong(const SceneAxis& axis, engine::Pt p, engine::FaceCode face) const {
    const float base = centreAlong(axis, pointBox(p));
    // Axes are told apart by the address of their engine::Axis, so a face on another plan axis
    // leaves the point unpushed.
    if (!engine::isFaceCode(face) || &engine::axisOfFace(face) != &axis.plan) return base;
    const float d = 0.5f * scale_;
    // On a reversed axis a high face pushes toward smaller scene values: a point on the top face
    // (plan y high) moves to base - d, which is up on the screen.
    return engine::isHighFace(face) != axis.reversed ? base + d : base - d;
}

float SceneMapping::scenePointX(engine::Pt p, engine::FaceCode face) const { return pointAlong(kSceneX, p, face); }
float SceneMapping::scenePointY(engine::Pt p, engine::FaceCode face) const { return pointAlong(kSceneY, p, face); }
float SceneMapping::scenePointZ(engine::Pt p, engine::FaceCode face) const { return pointAlong(kSceneZ, p, face); }

QString SceneMapping::formatSceneX(engine::Pt p, engine::FaceCode face) const {
    return FloatToStr(scenePointX(p, face));
}

QString SceneMapping::formatSceneY(engine::Pt p, engine::FaceCode face) const {
    return FloatToStr(scenePointY(p, face));
}

QString SceneMapping::formatSceneZ(engine::Pt p, engine::FaceCode face) const {
    return FloatToStr(scenePointZ(p, face));
}

QString SceneMapping::formatVertex(engine::Pt p, engine::FaceCode face) const {
    QByteArray vertex;
    appendVertexText(vertex, formatSceneX(p, face).toLatin1(), formatSceneY(p, face).toLatin1(),
                     formatSceneZ(p, face).toLatin1());
    return QString::fromLatin1(vertex);
}

// One resize for the whole vertex: each append of a QByteArray goes through its general insert.
void appendVertexText(QByteArray& text, const QByteArray& x, const QByteArray& y,
                      const QByteArray& z) {
    const qsizetype at = text.size();
    // The 4 extra bytes hold the two spaces, the comma and the trailing space.
    text.resize(at + x.size() + y.size() + z.size() + 4);
    char* out = std::copy(x.begin(), x.end(), text.data() + at);
    *out++ = ' ';
    out = std::copy(y.begin(), y.end(), out);
    *out++ = ' ';
    out = std::copy(z.begin(), z.end(), out);
    *out++ = ',';
    *out = ' ';
}

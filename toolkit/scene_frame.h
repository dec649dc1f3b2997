// One frame's worth of what the viewport draws, gathered from the object tree without any
// OpenGL. Boxes, cones and wire boxes are batched by their parent, their unit shape and their
// look, and placed in their parent's frame: turning a parent changes only that frame, so the
// renderer can keep a batch's merged geometry as long as its shapes stay put in the parent.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include <QMatrix4x4>
#include <QVector3D>

#include "toolkit/camera_light.h"
#include "toolkit/mesh.h"
#include "toolkit/shape_geometry.h"

// How a surface takes the light. An unlit look is the flat colour `base`.
struct SurfaceLook {
    bool lit = false;
    QVector3D base;  // emissive plus ambient
    QVector3D diffuse;
    QVector3D specular;
    float shininess = 0;
    friend bool operator==(const SurfaceLook&, const SurfaceLook&) = default;
};

enum class UnitShape { Cube, Cone, WireCube };

struct BatchKey {
    std::uint64_t group = 0;  // id of the parent; 0 for shapes at the top of the scene
    UnitShape shape = UnitShape::Cube;
    SurfaceLook look;
    friend bool operator==(const BatchKey&, const BatchKey&) = default;
};

struct BatchKeyHash {
    std::size_t operator()(const BatchKey& key) const;
};

// Shapes drawn together: `models` place the unit shape in the parent's frame, and
// `group_frame` places the parent in the scene. The parent's frame never scales.
struct ShapeBatch {
    BatchKey key;
    QMatrix4x4 group_frame;
    std::vector<ModelMatrix> models;
};

// A mesh or a text: drawn with geometry of its own; `model` places it in the scene.
template <typename Shape>
struct SingleDraw {
    const Shape* shape;
    SurfaceLook look;
    ModelMatrix model;
};

struct SceneFrame {
    std::vector<ShapeBatch> batches;
    std::vector<SingleDraw<TMesh>> meshes;
    std::vector<SingleDraw<TText3D>> texts;

    // Scene -> OpenGL eye space (Y and Z flipped), and the camera's place in the scene.
    QMatrix4x4 view;
    QVector3D eye;
    float angle_of_view = 45;

    bool has_light = false;
    QVector3D light_direction;  // the way the light travels, in the scene frame
    QVector3D light_color;
};

// The frame of an object in its parent's frame: its position, then its turns about X, Y and
// Z in that order; its size is not part of it.
QMatrix4x4 localFrame(const TControl3D& control);

// The frame of an object in the frame of `root`, or nothing when it is not under `root`.
std::optional<QMatrix4x4> frameUnder(const TFmxObject& root, const TFmxObject& object);

// Gathers the visible objects under `root`. `camera` is used when it is under `root`;
// otherwise the design camera at the origin, looking along +Z with a 45 degree view.
SceneFrame collectScene(const TFmxObject& root, const TCamera* camera);

// One frame's worth of what the viewport draws, gathered from the object tree without any
// OpenGL: per-instance transforms and surface looks, grouped by the geometry they share.
#pragma once

#include <array>
#include <optional>
#include <vector>

#include <QMatrix4x4>
#include <QVector3D>

#include "toolkit/camera_light.h"
#include "toolkit/mesh.h"

// The per-instance record as the vertex shader reads it; plain floats, no padding.
struct InstanceRecord {
    std::array<float, 16> model{};       // column-major, local unit shape -> scene
    std::array<float, 9> normal_matrix{};  // column-major
    std::array<float, 4> ambient{};
    std::array<float, 4> diffuse{};
    std::array<float, 4> specular{};
    std::array<float, 4> emissive{};
    float shininess = 0;
    float lit = 0;  // 1: Phong shading; 0: emissive is the flat colour
};

// A mesh or a text: drawn with geometry of its own, and the record of its instance.
template <typename Shape>
struct SingleDraw {
    const Shape* shape;
    InstanceRecord instance;
};

struct SceneFrame {
    std::vector<InstanceRecord> cubes;
    std::vector<InstanceRecord> cones;
    std::vector<InstanceRecord> wires;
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

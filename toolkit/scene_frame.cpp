/*
 * Gathers everything one viewport frame draws from the object tree under a root, without touching
 * OpenGL. collectScene places the camera first, then walks the tree depth first in sibling order.
 * For each object it carries the Group of its nearest control ancestor, which holds that
 * ancestor's id and its frame in the scene. addControl sorts each visible control by type: boxes,
 * cones and wire boxes go to a Batcher with models relative to the parent's frame, meshes and
 * texts get their full scene frame, and the first light sets the scene's light.
 */
#include "toolkit/scene_frame.h"

#include <algorithm>
#include <limits>
#include <functional>
#include <unordered_map>

namespace {

// Shapes without a material: a plain grey that still shows the light.
constexpr TAlphaColor kDefaultDiffuse = 0xFF9A9A9A;
constexpr TAlphaColor kDefaultAmbient = 0xFF404040;

// Red comes from bits 16 to 23, green from 8 to 15 and blue from 0 to 7, each divided by 255; the
// top byte is dropped. 0x00FF8000 gives (1, 0.502, 0).
QVector3D rgb(TAlphaColor color) {
    auto channel = [color](int shift) { return static_cast<float>((color >> shift) & 0xFF) / 255; };
    return {channel(16), channel(8), channel(0)};
}

// constData is column-major, and the 16 values are copied in that order.
ModelMatrix modelOf(const QMatrix4x4& matrix) {
    ModelMatrix model;
    std::copy_n(matrix.constData(), 16, model.begin());
    return model;
}

// An unlit look: only base is set, while diffuse and specular stay zero.
SurfaceLook flatLook(TAlphaColor color) {
    SurfaceLook look;
    look.base = rgb(color);
    return look;
}

// A colour material is drawn flat. A light material is lit, and so is any other material,
// including a null one, since dynamic_cast of a null pointer gives null.
SurfaceLook lookOf(const TMaterialSource* material) {
    if (auto* color = dynamic_cast<const TColorMaterialSource*>(material))
        return flatLook(color->Color);
    SurfaceLook look;
    look.lit = true;
    if (auto* light = dynamic_cast<const TLightMaterialSource*>(material)) {
        // The sum is not clamped, so a channel can exceed 1.
        look.base = rgb(light->Emissive) + rgb(light->Ambient);
        look.diffuse = rgb(light->Diffuse);
        look.specular = rgb(light->Specular);
        look.shininess = static_cast<float>(light->Shininess);
    } else {
        look.base = rgb(kDefaultAmbient);
        look.diffuse = rgb(kDefaultDiffuse);
    }
    return look;
}

// Folds value into seed using shifts of the seed itself, so the same values in another order give
// another hash.
void combineHash(std::size_t& seed, std::size_t value) {
    seed ^= value + 0x9e3779b97f4a7c15ULL + (seed << 6) + (seed >> 2);
}

// The frame that a shape's placement is taken in: its parent's, or the scene's at the top.
struct Group {
    std::uint64_t id = 0;
    QMatrix4x4 frame;
};

// Holds a reference to the scene's batch list, so it must not outlive that list; batches stay in
// the order their key was first seen.
class Batcher {
public:
    explicit Batcher(std::vector<ShapeBatch>& batches) : batches_(batches) {}

    void add(const Group& group, UnitShape shape, const SurfaceLook& look,
             const QMatrix4x4& model) {
        const BatchKey key{group.id, shape, look};
        // The index stored is the list size before the append below, which is exactly where a new
        // batch lands. A key already present keeps its index and only gains a model.
        auto [found, added] = index_.try_emplace(key, batches_.size());
        if (added) batches_.push_back({key, group.frame, {}});
        batches_[found->second].models.push_back(modelOf(model));
    }

private:
    std::vector<ShapeBatch>& batches_;
    std::unordered_map<BatchKey, std::size_t, BatchKeyHash> index_;
};

// The scale comes after the frame's turns, so a point is sized along the object's own axes before
// it is turned and moved.
QMatrix4x4 sized(QMatrix4x4 frame, const TControl3D& control) {
    frame.scale(control.Width, control.Height, control.Depth);
    return frame;
}

// Stretch fits the vertices' bounding box into the unit box first; a flat axis stays flat.
QMatrix4x4 meshModel(const QMatrix4x4& frame, const TMesh& mesh) {
    QMatrix4x4 model = sized(frame, mesh);
    const std::vector<float>& points = mesh.Data.Points.values();
    // Fewer than three floats hold no whole point, so the box fit is skipped.
    if (mesh.WrapMode != TMeshWrapMode::Stretch || points.size() < 3) return model;
    QVector3D low(std::numeric_limits<float>::max(), std::numeric_limits<float>::max(),
                  std::numeric_limits<float>::max());
    QVector3D high = -low;
    // A trailing one or two floats that make no whole point are ignored.
    for (std::size_t i = 0; i + 2 < points.size(); i += 3) {
        const QVector3D p(points[i], points[i + 1], points[i + 2]);
        low =
            QVector3D(std::min(low.x(), p.x()), std::min(low.y(), p.y()), std::min(low.z(), p.z()));
        high = QVector3D(std::max(high.x(), p.x()), std::max(high.y(), p.y()),
                         std::max(high.z(), p.z()));
    }
    const QVector3D extent = high - low;
    // A flat axis has extent 0; using a factor of 1 there avoids dividing by zero and leaves the
    // axis flat.
    auto inverse = [](float e) { return e > 0 ? 1 / e : 1.0f; };
    model.scale(inverse(extent.x()), inverse(extent.y()), inverse(extent.z()));
    // Qt post-multiplies, so a point is first moved so the box centre sits at the origin, then
    // divided by the extent, then sized. For x from 2 to 6 the centre is 4 and the extent 4, so x
    // = 6 becomes 0.5 and then 0.5 times Width.
    model.translate(-(low + high) / 2);
    return model;
}

// `local` places the control in its group's frame, `frame` in the scene.
void addControl(const TControl3D& control, const Group& group, const QMatrix4x4& local,
                const QMatrix4x4& frame, SceneFrame& scene, Batcher& batcher) {
    // Batched shapes take the sized `local` matrix, because their batch already carries the
    // group's frame; meshes and texts take the full scene `frame`.
    if (auto* wire = dynamic_cast<const TStrokeCube*>(&control)) {
        batcher.add(group, UnitShape::WireCube, flatLook(wire->Color), sized(local, *wire));
    } else if (auto* mesh = dynamic_cast<const TMesh*>(&control)) {
        scene.meshes.push_back(
            {mesh, lookOf(mesh->MaterialSource), modelOf(meshModel(frame, *mesh))});
    } else if (auto* text = dynamic_cast<const TText3D*>(&control)) {
        // A text is sized on width and height only; its depth scale stays 1.
        QMatrix4x4 model = frame;
        model.scale(text->Width, text->Height, 1);
        scene.texts.push_back({text, lookOf(text->MaterialSource), modelOf(model)});
    } else if (auto* cone = dynamic_cast<const TCone*>(&control)) {
        batcher.add(group, UnitShape::Cone, lookOf(cone->MaterialSource), sized(local, *cone));
    } else if (auto* cube = dynamic_cast<const TCube*>(&control)) {
        batcher.add(group, UnitShape::Cube, lookOf(cube->MaterialSource), sized(local, *cube));
    } else if (auto* light = dynamic_cast<const TLight*>(&control); light && !scene.has_light) {
        scene.has_light = true;
        // The light travels along its own +Z axis turned into the scene; mapVector ignores the
        // translation.
        scene.light_direction = frame.mapVector(QVector3D(0, 0, 1)).normalized();
        scene.light_color = rgb(light->Color);
    }
}

void placeCamera(const TFmxObject& root, const TCamera* camera, SceneFrame& scene) {
    // With no camera, or one not under root, frame is empty and the identity stands for the design
    // camera at the origin.
    const std::optional<QMatrix4x4> frame =
        camera ? frameUnder(root, *camera) : std::optional<QMatrix4x4>();
    const QMatrix4x4 camera_frame = frame.value_or(QMatrix4x4());
    // The scene's Y points down and its Z away; OpenGL's eye space has them the other way.
    QMatrix4x4 flip;
    flip.scale(1, -1, -1);
    // A scene point is first taken into the camera's frame, and then Y and Z are flipped.
    scene.view = flip * camera_frame.inverted();
    scene.eye = camera_frame.map(QVector3D(0, 0, 0));
    if (frame) scene.angle_of_view = camera->AngleOfView;
}

}  // namespace

// Qt post-multiplies, so a point is turned about X first, then Y, then Z, and is then moved to
// Position.
QMatrix4x4 localFrame(const TControl3D& control) {
    QMatrix4x4 frame;
    frame.translate(control.Position.X, control.Position.Y, control.Position.Z);
    frame.rotate(control.RotationAngle.Z, 0, 0, 1);
    frame.rotate(control.RotationAngle.Y, 0, 1, 0);
    frame.rotate(control.RotationAngle.X, 1, 0, 0);
    return frame;
}

std::optional<QMatrix4x4> frameUnder(const TFmxObject& root, const TFmxObject& object) {
    QMatrix4x4 frame;
    // Each control met on the way up is multiplied in on the left, so the outermost frame ends up
    // leftmost. Objects that are not controls add nothing, and the root itself gives the identity.
    for (const TFmxObject* step = &object; step; step = step->Parent()) {
        if (step == &root) return frame;
        if (auto* control = dynamic_cast<const TControl3D*>(step))
            frame = localFrame(*control) * frame;
    }
    return std::nullopt;
}

// Hashes the same fields that the defaulted == compares: group, shape and every number of the
// look, in a fixed order.
std::size_t BatchKeyHash::operator()(const BatchKey& key) const {
    std::size_t seed = std::hash<std::uint64_t>()(key.group);
    combineHash(seed, static_cast<std::size_t>(key.shape));
    const SurfaceLook& look = key.look;
    for (float value : {look.base.x(), look.base.y(), look.base.z(), look.diffuse.x(),
                        look.diffuse.y(), look.diffuse.z(), look.specular.x(), look.specular.y(),
                        look.specular.z(), look.shininess, look.lit ? 1.0f : 0.0f}) {
        combineHash(seed, std::hash<float>()(value));
    }
    return seed;
}

SceneFrame collectScene(const TFmxObject& root, const TCamera* camera) {
    SceneFrame scene;
    Batcher batcher(scene.batches);
    placeCamera(root, camera, scene);
    struct Pending {
        const TFmxObject* object;
        Group group;
    };
    // Depth first with an explicit stack, so that no nesting depth can exhaust the call stack.
    std::vector<Pending> pending;
    // Children are pushed last first so that popping yields them in their own order. This keeps
    // batches, meshes, texts and the choice of light in tree order.
    auto pushChildren = [&pending](const TFmxObject& parent, const Group& group) {
        for (auto child = parent.Children().rbegin(); child != parent.Children().rend(); ++child) {
            pending.push_back({*child, group});
        }
    };
    pushChildren(root, Group());
    while (!pending.empty()) {
        // Copied before pop_back destroys the element and before pushChildren can reallocate the
        // stack.
        const Pending next = pending.back();
        pending.pop_back();
        auto* control = dynamic_cast<const TControl3D*>(next.object);
        // An object that is not a control is passed through: its children keep the same group, so
        // they batch with their nearest control ancestor's other shapes.
        if (!control) {
            pushChildren(*next.object, next.group);
            continue;
        }
        // An invisible control is dropped with its whole subtree, since its children are never
        // pushed.
        if (!control->Visible) continue;
        const QMatrix4x4 local = localFrame(*control);
        // The group's frame holds position and turns but no size, so children never inherit a
        // parent's scale.
        const Group own{control->id(), next.group.frame * local};
        // The control itself is filed under its parent's group; `own` serves only its children.
        addControl(*control, next.group, local, own.frame, scene, batcher);
        pushChildren(*control, own);
    }
    return scene;
}

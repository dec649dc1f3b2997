#include "toolkit/scene_frame.h"

#include <algorithm>
#include <limits>
#include <utility>

namespace {

// Shapes without a material: a plain grey that still shows the light.
constexpr TAlphaColor kDefaultDiffuse = 0xFF9A9A9A;
constexpr TAlphaColor kDefaultAmbient = 0xFF404040;

std::array<float, 4> rgba(TAlphaColor color) {
    auto channel = [color](int shift) { return static_cast<float>((color >> shift) & 0xFF) / 255; };
    return {channel(16), channel(8), channel(0), channel(24)};
}

QVector3D rgb(TAlphaColor color) {
    const auto c = rgba(color);
    return {c[0], c[1], c[2]};
}

InstanceRecord placed(const QMatrix4x4& model) {
    InstanceRecord record;
    std::copy_n(model.constData(), 16, record.model.begin());
    const QMatrix3x3 normal = model.normalMatrix();
    std::copy_n(normal.constData(), 9, record.normal_matrix.begin());
    return record;
}

InstanceRecord flatColored(const QMatrix4x4& model, TAlphaColor color) {
    InstanceRecord record = placed(model);
    record.emissive = rgba(color);
    return record;
}

InstanceRecord withMaterial(const QMatrix4x4& model, const TMaterialSource* material) {
    if (auto* color = dynamic_cast<const TColorMaterialSource*>(material)) {
        return flatColored(model, color->Color);
    }
    InstanceRecord record = placed(model);
    record.lit = 1;
    if (auto* light = dynamic_cast<const TLightMaterialSource*>(material)) {
        record.ambient = rgba(light->Ambient);
        record.diffuse = rgba(light->Diffuse);
        record.specular = rgba(light->Specular);
        record.emissive = rgba(light->Emissive);
        record.shininess = static_cast<float>(light->Shininess);
    } else {
        record.ambient = rgba(kDefaultAmbient);
        record.diffuse = rgba(kDefaultDiffuse);
        record.emissive = rgba(TAlphaColors::Black);
    }
    return record;
}

QMatrix4x4 sized(QMatrix4x4 frame, const TControl3D& control) {
    frame.scale(control.Width, control.Height, control.Depth);
    return frame;
}

// Stretch fits the vertices' bounding box into the unit box first; a flat axis stays flat.
QMatrix4x4 meshModel(const QMatrix4x4& frame, const TMesh& mesh) {
    QMatrix4x4 model = sized(frame, mesh);
    const std::vector<float>& points = mesh.Data.Points.values();
    if (mesh.WrapMode != TMeshWrapMode::Stretch || points.size() < 3) return model;
    QVector3D low(std::numeric_limits<float>::max(), std::numeric_limits<float>::max(),
                  std::numeric_limits<float>::max());
    QVector3D high = -low;
    for (std::size_t i = 0; i + 2 < points.size(); i += 3) {
        const QVector3D p(points[i], points[i + 1], points[i + 2]);
        low = QVector3D(std::min(low.x(), p.x()), std::min(low.y(), p.y()), std::min(low.z(), p.z()));
        high = QVector3D(std::max(high.x(), p.x()), std::max(high.y(), p.y()), std::max(high.z(), p.z()));
    }
    const QVector3D extent = high - low;
    auto inverse = [](float e) { return e > 0 ? 1 / e : 1.0f; };
    model.scale(inverse(extent.x()), inverse(extent.y()), inverse(extent.z()));
    model.translate(-(low + high) / 2);
    return model;
}

void addControl(const TControl3D& control, const QMatrix4x4& frame, SceneFrame& scene) {
    if (auto* wire = dynamic_cast<const TStrokeCube*>(&control)) {
        scene.wires.push_back(flatColored(sized(frame, *wire), wire->Color));
    } else if (auto* mesh = dynamic_cast<const TMesh*>(&control)) {
        scene.meshes.push_back({mesh, withMaterial(meshModel(frame, *mesh), mesh->MaterialSource)});
    } else if (auto* text = dynamic_cast<const TText3D*>(&control)) {
        QMatrix4x4 model = frame;
        model.scale(text->Width, text->Height, 1);
        scene.texts.push_back({text, withMaterial(model, text->MaterialSource)});
    } else if (auto* cone = dynamic_cast<const TCone*>(&control)) {
        scene.cones.push_back(withMaterial(sized(frame, *cone), cone->MaterialSource));
    } else if (auto* cube = dynamic_cast<const TCube*>(&control)) {
        scene.cubes.push_back(withMaterial(sized(frame, *cube), cube->MaterialSource));
    } else if (auto* light = dynamic_cast<const TLight*>(&control); light && !scene.has_light) {
        scene.has_light = true;
        scene.light_direction = frame.mapVector(QVector3D(0, 0, 1)).normalized();
        scene.light_color = rgb(light->Color);
    }
}

void placeCamera(const TFmxObject& root, const TCamera* camera, SceneFrame& scene) {
    const std::optional<QMatrix4x4> frame =
        camera ? frameUnder(root, *camera) : std::optional<QMatrix4x4>();
    const QMatrix4x4 camera_frame = frame.value_or(QMatrix4x4());
    // The scene's Y points down and its Z away; OpenGL's eye space has them the other way.
    QMatrix4x4 flip;
    flip.scale(1, -1, -1);
    scene.view = flip * camera_frame.inverted();
    scene.eye = camera_frame.map(QVector3D(0, 0, 0));
    if (frame) scene.angle_of_view = camera->AngleOfView;
}

}  // namespace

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
    for (const TFmxObject* step = &object; step; step = step->Parent()) {
        if (step == &root) return frame;
        if (auto* control = dynamic_cast<const TControl3D*>(step)) frame = localFrame(*control) * frame;
    }
    return std::nullopt;
}

SceneFrame collectScene(const TFmxObject& root, const TCamera* camera) {
    SceneFrame scene;
    placeCamera(root, camera, scene);
    // Depth first with an explicit stack, so that no nesting depth can exhaust the call stack.
    std::vector<std::pair<const TFmxObject*, QMatrix4x4>> pending;
    for (auto child = root.Children().rbegin(); child != root.Children().rend(); ++child) {
        pending.emplace_back(*child, QMatrix4x4());
    }
    while (!pending.empty()) {
        auto [object, frame] = pending.back();
        pending.pop_back();
        if (auto* control = dynamic_cast<const TControl3D*>(object)) {
            if (!control->Visible) continue;
            frame = frame * localFrame(*control);
            addControl(*control, frame, scene);
        }
        for (auto child = object->Children().rbegin(); child != object->Children().rend(); ++child) {
            pending.emplace_back(*child, frame);
        }
    }
    return scene;
}

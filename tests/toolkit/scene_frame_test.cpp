#include "toolkit/scene_frame.h"

#include <cmath>
#include <numbers>

#include <gtest/gtest.h>

namespace {

QVector3D translationOf(const InstanceRecord& record) {
    return {record.model[12], record.model[13], record.model[14]};
}

void expectNear(QVector3D actual, QVector3D expected) {
    EXPECT_NEAR(actual.x(), expected.x(), 1e-4f);
    EXPECT_NEAR(actual.y(), expected.y(), 1e-4f);
    EXPECT_NEAR(actual.z(), expected.z(), 1e-4f);
}

TEST(SceneFrame, TurnsFollowTheRightHandRules) {
    struct Case {
        const char* name;
        TPosition3D angles;
        QVector3D minus_y_goes_to;
    };
    const Case cases[] = {
        {"90 about Z", {0, 0, 90}, {1, 0, 0}},
        {"180 about Z", {0, 0, 180}, {0, 1, 0}},
        {"270 about Z", {0, 0, 270}, {-1, 0, 0}},
        {"90 about X", {90, 0, 0}, {0, 0, -1}},
        {"270 about X", {270, 0, 0}, {0, 0, 1}},
        {"X first, then Y: -Y goes to -Z, then to -X", {90, 90, 0}, {-1, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TControl3D control;
        control.RotationAngle = c.angles;
        expectNear(localFrame(control).mapVector({0, -1, 0}), c.minus_y_goes_to);
    }
}

TEST(SceneFrame, ChildrenAreDrawnInTheirParentsFrameWithoutItsSize) {
    TFmxObject root;
    auto* outline = new TStrokeCube(&root);
    outline->setParent(&root);
    outline->Position = {-25, 0, 0};
    outline->RotationAngle.Y = 90;
    outline->Width = 120;
    outline->Height = 24;
    auto* cube = new TCube(outline);
    cube->setParent(outline);
    cube->Position = {10, 2, 0};
    cube->Width = 3;

    const SceneFrame scene = collectScene(root, nullptr);

    ASSERT_EQ(scene.cubes.size(), 1u);
    // A quarter turn about Y takes +X to -Z; the outline's size plays no part.
    expectNear(translationOf(scene.cubes[0]), {-25, 2, -10});
    const QVector3D cube_x_axis(scene.cubes[0].model[0], scene.cubes[0].model[1],
                                scene.cubes[0].model[2]);
    expectNear(cube_x_axis, {0, 0, -3});
    ASSERT_EQ(scene.wires.size(), 1u);
    EXPECT_FLOAT_EQ(scene.wires[0].model[5], 24);
}

TEST(SceneFrame, HiddenObjectsAndTheirChildrenAreLeftOut) {
    TFmxObject root;
    auto* hidden = new TCube(&root);
    hidden->setParent(&root);
    hidden->Visible = false;
    (new TCone(&root))->setParent(hidden);
    auto* shown = new TCone(&root);
    shown->setParent(&root);
    (new TMesh(&root))->setParent(shown);

    const SceneFrame scene = collectScene(root, nullptr);

    EXPECT_TRUE(scene.cubes.empty());
    EXPECT_EQ(scene.cones.size(), 1u);
    EXPECT_EQ(scene.meshes.size(), 1u);
}

TEST(SceneFrame, TheCameraCountsOnlyWhileItIsInTheScene) {
    TFmxObject root;
    TCamera camera;
    camera.Position = {0, -50, -150};
    camera.RotationAngle.X = 339;
    camera.AngleOfView = 30;

    const SceneFrame design = collectScene(root, &camera);
    camera.setParent(&root);
    const SceneFrame attached = collectScene(root, &camera);

    expectNear(design.eye, {0, 0, 0});
    EXPECT_FLOAT_EQ(design.angle_of_view, 45);
    expectNear(attached.eye, {0, -50, -150});
    EXPECT_FLOAT_EQ(attached.angle_of_view, 30);
    // Turned 339 degrees about X, the camera looks along +Z and 21 degrees down (+Y); the
    // point 100 units along that line lies straight ahead, at eye-space (0, 0, -100).
    const double down = 21 * std::numbers::pi / 180;
    const QVector3D ahead(0, -50 + static_cast<float>(100 * std::sin(down)),
                          -150 + static_cast<float>(100 * std::cos(down)));
    expectNear(attached.view.map(ahead), {0, 0, -100});
    camera.setParent(nullptr);
}

TEST(SceneFrame, TheFirstVisibleLightShinesAlongItsLocalZ) {
    TFmxObject root;
    auto* hidden = new TLight(&root);
    hidden->setParent(&root);
    hidden->Visible = false;
    auto* light = new TLight(&root);
    light->setParent(&root);
    light->RotationAngle.X = 90;
    light->Color = 0xFF808080;

    const SceneFrame scene = collectScene(root, nullptr);

    ASSERT_TRUE(scene.has_light);
    expectNear(scene.light_direction, {0, -1, 0});
    EXPECT_NEAR(scene.light_color.x(), 128.0f / 255, 1e-6f);
}

TEST(SceneFrame, MaterialsSetTheLook) {
    TFmxObject root;
    auto* flat = new TColorMaterialSource(&root);
    flat->Color = 0xFF006600;
    auto* lit = new TLightMaterialSource(&root);
    lit->Diffuse = 0xFFBFA673;
    lit->Shininess = 7;
    auto* cone = new TCone(&root);
    cone->setParent(&root);
    cone->MaterialSource = flat;
    auto* cube = new TCube(&root);
    cube->setParent(&root);
    cube->MaterialSource = lit;

    const SceneFrame scene = collectScene(root, nullptr);

    EXPECT_EQ(scene.cones[0].lit, 0);
    EXPECT_FLOAT_EQ(scene.cones[0].emissive[1], 0x66 / 255.0f);
    EXPECT_EQ(scene.cubes[0].lit, 1);
    EXPECT_FLOAT_EQ(scene.cubes[0].diffuse[0], 0xBF / 255.0f);
    EXPECT_EQ(scene.cubes[0].shininess, 7);
}

}  // namespace

/*
 * Tests how collectScene turns a tree of scene objects into a SceneFrame: batches of unit shapes
 * keyed by shape, group and look, each holding per-object models under one group frame, plus
 * meshes, the camera's eye, view and angle, and one light. modelsOf rebuilds each placement as the
 * batch's group frame times its model, and expectNear compares vectors within 1e-4. Each test
 * builds its own TFmxObject root, places objects under it with setParent, and calls collectScene
 * once or twice, passing a camera or nullptr.
 */
#include "toolkit/scene_frame.h"

#include <cmath>
#include <numbers>

#include <gtest/gtest.h>

namespace {

// The placements of one unit shape in the scene, over all batches.
std::vector<QMatrix4x4> modelsOf(const SceneFrame& scene, UnitShape shape) {
    std::vector<QMatrix4x4> models;
    // Objects of one shape can fall into several batches when their group or look differs, so
    // every batch is scanned.
    for (const ShapeBatch& batch : scene.batches) {
        if (batch.key.shape != shape) continue;
        for (const ModelMatrix& model : batch.models) {
            // The float-pointer constructor of QMatrix4x4 reads values row by row, while a model
            // holds a matrix column by column (modelOf in the shape geometry tests fills one from
            // constData), so the transpose restores the matrix before the group frame is applied.
            models.push_back(batch.group_frame * QMatrix4x4(model.data()).transposed());
        }
    }
    return models;
}

// The 1e-4 margin absorbs the rounding of sines and cosines of whole-degree turns.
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
    // Worked check for 90 about Z: a right-hand turn maps (x, y) to (-y, x), so (0, -1) goes to
    // (1, 0). In the last case a Y turn alone would leave -Y fixed, so reaching -X shows the X
    // turn is applied first.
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
        // mapVector ignores translation, so only the turn of the local frame is tested here.
        expectNear(localFrame(control).mapVector({0, -1, 0}), c.minus_y_goes_to);
    }
}

TEST(SceneFrame, ChildrenAreDrawnInTheirParentsFrameWithoutItsSize) {
    TFmxObject root;
    // The constructor argument makes the owner and setParent places the object in the tree; the
    // two are separate, so each test sets both.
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

    const std::vector<QMatrix4x4> cubes = modelsOf(scene, UnitShape::Cube);
    ASSERT_EQ(cubes.size(), 1u);
    // A quarter turn about Y takes +X to -Z; the outline's size plays no part.
    expectNear(cubes[0].map(QVector3D(0, 0, 0)), {-25, 2, -10});
    // The cube's own width 3 scales its X axis, which the outline's turn carries to -Z; the
    // outline's width 120 scales nothing here.
    expectNear(cubes[0].mapVector(QVector3D(1, 0, 0)), {0, 0, -3});
    const std::vector<QMatrix4x4> wires = modelsOf(scene, UnitShape::WireCube);
    ASSERT_EQ(wires.size(), 1u);
    // The outline's height 24 does reach its own wire cube, and a turn about Y leaves Y unchanged.
    expectNear(wires[0].mapVector(QVector3D(0, 1, 0)), {0, 24, 0});
}

// The renderer keeps a batch's merged geometry while its models stay the same.
TEST(SceneFrame, TurningAParentChangesOnlyItsBatchesFrame) {
    TFmxObject root;
    auto* outline = new TStrokeCube(&root);
    outline->setParent(&root);
    for (int i = 0; i < 3; ++i) {
        auto* cube = new TCube(outline);
        cube->setParent(outline);
        cube->Position.X = static_cast<float>(i);
    }

    // The scene is collected before and after the turn so the two frames can be compared batch by
    // batch.
    const SceneFrame before = collectScene(root, nullptr);
    outline->RotationAngle.Y = 35;
    const SceneFrame after = collectScene(root, nullptr);

    ASSERT_EQ(after.batches.size(), 2u);
    // The outline's wire cube comes first, so the three cubes grouped under the outline are batch
    // 1.
    const ShapeBatch& cubes = after.batches[1];
    EXPECT_EQ(cubes.key.group, outline->id());
    EXPECT_EQ(cubes.models.size(), 3u);
    // The models stay relative to the outline, so the turn leaves them unchanged and shows up only
    // in the group frame.
    EXPECT_EQ(cubes.models, before.batches[1].models);
    EXPECT_NE(cubes.group_frame, before.batches[1].group_frame);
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

    EXPECT_TRUE(modelsOf(scene, UnitShape::Cube).empty());
    EXPECT_EQ(modelsOf(scene, UnitShape::Cone).size(), 1u);
    EXPECT_EQ(scene.meshes.size(), 1u);
}

TEST(SceneFrame, TheCameraCountsOnlyWhileItIsInTheScene) {
    TFmxObject root;
    TCamera camera;
    camera.Position = {0, -50, -150};
    camera.RotationAngle.X = 339;
    camera.AngleOfView = 30;

    // While the camera has no parent, the design view is used: the eye at the origin and an angle
    // of 45.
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
    // The camera lives on the stack and is destroyed before root; detaching it first stops root
    // from destroying it along with its other children.
    camera.setParent(nullptr);
}

TEST(SceneFrame, TheFirstVisibleLightShinesAlongItsLocalZ) {
    TFmxObject root;
    auto* hidden = new TLight(&root);
    hidden->setParent(&root);
    hidden->Visible = false;
    auto* light = new TLight(&root);
    light->setParent(&root);
    // A quarter turn about X takes the light's local +Z to -Y, the expected direction.
    light->RotationAngle.X = 90;
    // Every channel is 0x80, so the expected red component is 128/255.
    light->Color = 0xFF808080;

    const SceneFrame scene = collectScene(root, nullptr);

    // The hidden light comes first yet is skipped, so the shown light sets the direction.
    ASSERT_TRUE(scene.has_light);
    expectNear(scene.light_direction, {0, -1, 0});
    EXPECT_NEAR(scene.light_color.x(), 128.0f / 255, 1e-6f);
}

TEST(SceneFrame, ShapesOfOneShapeAndLookShareABatch) {
    TFmxObject root;
    auto* flat = new TColorMaterialSource(&root);
    flat->Color = 0xFF006600;
    auto* lit = new TLightMaterialSource(&root);
    lit->Diffuse = 0xFFBFA673;
    lit->Ambient = 0xFF564B34;
    lit->Emissive = 0xFF15120D;
    lit->Shininess = 7;
    // Each shape is placed under the root and given its material, so batches differ only by shape
    // and look.
    auto add = [&](TShape3D* shape, TMaterialSource* material) {
        shape->setParent(&root);
        shape->MaterialSource = material;
    };
    add(new TCube(&root), lit);
    add(new TCone(&root), flat);
    add(new TCube(&root), flat);
    add(new TCube(&root), lit);
    for (int i = 0; i < 2; ++i) {
        auto* grid = new TStrokeCube(&root);
        grid->setParent(&root);
        grid->Color = 0xFF6F6043;
    }

    const SceneFrame scene = collectScene(root, nullptr);

    // Four batches in order of first appearance: the two lit cubes share one though a flat cube
    // lies between them; the flat cube differs from them by look and from the cone by shape; the
    // two wire cubes of one colour share the last.
    ASSERT_EQ(scene.batches.size(), 4u);
    const ShapeBatch& yellow = scene.batches[0];
    EXPECT_EQ(yellow.key.shape, UnitShape::Cube);
    EXPECT_EQ(yellow.models.size(), 2u);
    const SurfaceLook& yellow_look = yellow.key.look;
    EXPECT_TRUE(yellow_look.lit);
    // A lit look's base adds emissive to ambient: red 0x15 + 0x56 = 21 + 86 = 107, that is
    // 107/255.
    EXPECT_NEAR(yellow_look.base.x(), (0x15 + 0x56) / 255.0f, 1e-6f);
    EXPECT_NEAR(yellow_look.diffuse.x(), 0xBF / 255.0f, 1e-6f);
    EXPECT_EQ(yellow_look.shininess, 7);
    const ShapeBatch& green_cone = scene.batches[1];
    EXPECT_EQ(green_cone.key.shape, UnitShape::Cone);
    EXPECT_FALSE(green_cone.key.look.lit);
    // A flat look takes its base from the colour, green 0x66 here, and is not lit.
    EXPECT_NEAR(green_cone.key.look.base.y(), 0x66 / 255.0f, 1e-6f);
    EXPECT_EQ(scene.batches[2].key.shape, UnitShape::Cube);
    EXPECT_EQ(scene.batches[3].key.shape, UnitShape::WireCube);
    EXPECT_EQ(scene.batches[3].models.size(), 2u);
}

}  // namespace

// The 3D scene of the plan and the mouse camera.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QMouseEvent>
#include <QOpenGLWidget>
#include <QStringList>
#include <QWheelEvent>
#include <string>
#include <typeinfo>

#include "tests/window/frmcb3_access.h"
#include "tests/window/scene_fixture.h"

namespace {

// Counts the grid slabs a plan's scene should hold. Each block adds one slab per carton along each
// of its three counts, so Nt(3, 1, 2) gives 3 + 1 + 2 = 6, as the yellow-cube test below lists
// them.
std::size_t gridSlabsOf(const engine::Plan& plan) {
    std::size_t slabs = 0;
    for (const engine::Bt& block : plan) {
        // The first count is widened to std::size_t so that the three counts are added in that
        // type.
        slabs += std::size_t{block.counts.nx} + block.counts.ny + block.counts.nz;
    }
    return slabs;
}

// The window's start-up space at the window's scale.
const SceneMapping kStartUpMapping(engine::Pt(2337, 2388, 12014), 0.01f);

// The fixed 11 among the outline's children are the dimension objects: 5 bars, 4 arrows and 2
// texts. They exist even when hidden and even for an empty plan. Each drawn block then adds its
// cube, its four marks and its slabs.
void expectSceneOfPlan(const TFrmCB3& w, std::size_t drawn_blocks, std::size_t grid_slabs) {
    const SceneObjects& scene = Access::sceneObjects(w);
    EXPECT_EQ(scene.blockCubes.size(), drawn_blocks);
    EXPECT_EQ(scene.gridLines.size(), grid_slabs);
    EXPECT_EQ(scene.dimBars.size(), 5u);
    EXPECT_EQ(scene.dimArrows.size(), 4u);
    EXPECT_EQ(scene.dimTexts.size(), 2u);
    for (const auto* marks : {&scene.markerMeshes1, &scene.markerMeshes2, &scene.markerMeshes3, &scene.markerMeshes4}) {
        EXPECT_EQ(marks->size(), drawn_blocks);
    }
    // The outline holds exactly the listed objects: per drawn block a cube and four meshes.
    EXPECT_EQ(w.scbContainer->Children().size(), 11 + 5 * drawn_blocks + grid_slabs);
}

TEST_F(MainWindowTest, OutlineHasTheSizeOfTheSpaceAndIsShiftedWithTheCamera) {
    // The outline's sizes are the space's millimetres times 0.01: length 12014 gives Width 120.14,
    // height 2388 gives Height 23.88, and width 2337 gives Depth 23.37.
    EXPECT_FLOAT_EQ(w.scbContainer->Width, 120.14f);
    EXPECT_FLOAT_EQ(w.scbContainer->Height, 23.88f);
    EXPECT_FLOAT_EQ(w.scbContainer->Depth, 23.37f);
    // -25.05 is the start-up camera Z of -150 times the 0.167 shift factor that the wheel tests
    // check.
    EXPECT_FLOAT_EQ(w.scbContainer->Position.X, -25.05f);
    EXPECT_FLOAT_EQ(w.scbContainer->RotationAngle.Y, 35);
    EXPECT_EQ(w.scbContainer->Color, 0xFFDC2626u);
}

TEST(SceneMapping, BoxCentresFollowTheSceneMapping) {
    struct Case {
        const char* name;
        engine::St box;
        float x, y, z;
    };
    // Box length, the third coordinate, runs along scene X from -60.07; height runs down scene Y
    // from 11.94; width runs down scene Z from 11.685. For the front block, length centre 342.5
    // gives (342.5 - 6007) × 0.01 = -56.645, height centre 978 gives (1194 - 978) × 0.01 = 2.16,
    // and width centre 1096 gives (1168.5 - 1096) × 0.01 = 0.725.
    const Case cases[] = {
        {"front block", engine::St(0, 0, 0, 2192, 1956, 685), -56.645f, 2.16f, 0.725f},
        {"origin point", engine::St(), -60.07f, 11.94f, 11.685f},
        {"far top corner point", engine::St(2337, 2388, 12014, 2337, 2388, 12014), 60.07f, -11.94f,
         -11.685f},
        {"centre on half a millimetre", engine::St(0, 0, 0, 1, 1, 1), -60.065f, 11.935f, 11.68f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_FLOAT_EQ(kStartUpMapping.sceneCentreX(c.box), c.x);
        EXPECT_FLOAT_EQ(kStartUpMapping.sceneCentreY(c.box), c.y);
        EXPECT_FLOAT_EQ(kStartUpMapping.sceneCentreZ(c.box), c.z);
    }
}

TEST_F(SceneTest, EachShownBlockIsAYellowCubeInsideItsWireSlabs) {
    ASSERT_EQ(carton(0), engine::Pt(685, 489, 548));
    // The region holds three cartons along the first coordinate (3 × 685 = 2055), one in height
    // and two along the third coordinate (2 × 548 = 1096).
    const engine::St region(0, 0, 0, 3 * 685, 489, 2 * 548);
    show({engine::Bt(engine::Nt(3, 1, 2), region, &task, 0)});

    ASSERT_EQ(objects().blockCubes.size(), 1u);
    const TCube* cube = objects().blockCubes[0];
    // The cube is 0.01 scene units, one millimetre, short of its region in every dimension. Width
    // comes from the 1096 mm along the third coordinate and Depth from the 2055 mm along the
    // first.
    EXPECT_FLOAT_EQ(cube->Width, 10.96f - 0.01f);
    EXPECT_FLOAT_EQ(cube->Height, 4.89f - 0.01f);
    EXPECT_FLOAT_EQ(cube->Depth, 20.55f - 0.01f);
    EXPECT_EQ(cube->MaterialSource.get(), &yellow);
    EXPECT_FLOAT_EQ(cube->Position.X, mapping.sceneCentreX(region));
    EXPECT_EQ(outline.Width, 12014 * 0.01f);
    EXPECT_EQ(outline.Height, 2388 * 0.01f);
    EXPECT_EQ(outline.Depth, 2337 * 0.01f);

    const auto& slabs = objects().gridLines;
    ASSERT_EQ(slabs.size(), 6u);
    struct Slab {
        float width, height, depth;
        engine::St box;
    };
    // Slabs come in count order: first the three one-carton slices along the first coordinate (685
    // mm, Depth 6.85), then the single slice of the one-high count, which is the whole region,
    // then the two slices along the third coordinate (548 mm, Width 5.48).
    const Slab expected[] = {
        {10.96f, 4.89f, 6.85f, engine::St(0, 0, 0, 685, 489, 1096)},
        {10.96f, 4.89f, 6.85f, engine::St(685, 0, 0, 1370, 489, 1096)},
        {10.96f, 4.89f, 6.85f, engine::St(1370, 0, 0, 2055, 489, 1096)},
        {10.96f, 4.89f, 20.55f, region},
        {5.48f, 4.89f, 20.55f, engine::St(0, 0, 0, 2055, 489, 548)},
        {5.48f, 4.89f, 20.55f, engine::St(0, 0, 548, 2055, 489, 1096)},
    };
    for (std::size_t i = 0; i < slabs.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_FLOAT_EQ(slabs[i]->Width, expected[i].width);
        EXPECT_FLOAT_EQ(slabs[i]->Height, expected[i].height);
        EXPECT_FLOAT_EQ(slabs[i]->Depth, expected[i].depth);
        EXPECT_EQ(slabs[i]->Position, mapping.sceneCentre(expected[i].box));
        EXPECT_EQ(slabs[i]->Color, 0xFF6F6043u);
        // Each slab has the block's cube as owner but the outline as parent, so it sits in the
        // outline beside the cube.
        EXPECT_EQ(slabs[i]->Owner(), cube);
        EXPECT_EQ(slabs[i]->Parent(), &outline);
    }
}

// The four marks of drawn block i, by id (ids are never reused, addresses may be).
std::array<std::uint64_t, 4> markIds(const SceneObjects& scene, std::size_t i) {
    // .at throws std::out_of_range when block i has no marks, and Google Test reports that as a
    // failure instead of reading past the vectors.
    return {scene.markerMeshes1.at(i)->id(), scene.markerMeshes2.at(i)->id(), scene.markerMeshes3.at(i)->id(),
            scene.markerMeshes4.at(i)->id()};
}

// Every text of the marks of drawn block i.
QStringList markTexts(const SceneObjects& scene, std::size_t i) {
    QStringList texts;
    for (const auto* marks : {&scene.markerMeshes1, &scene.markerMeshes2, &scene.markerMeshes3, &scene.markerMeshes4}) {
        // Comparing these texts with those of a fresh build shows that a kept mark carries the
        // same geometry as one built anew.
        const TMeshData& data = marks->at(i)->Data;
        texts << data.Normals.text() << data.Points.text() << data.TexCoordinates.text()
              << data.TriangleIndices.text();
    }
    return texts;
}

std::vector<std::string> kindsOfChildren(const TFmxObject& parent) {
    std::vector<std::string> kinds;
    // typeid of the dereferenced child names its dynamic type when TFmxObject is polymorphic. The
    // sequence of names stands for the draw order; the names themselves are
    // implementation-defined, so only the comparison between two lists matters.
    for (const TFmxObject* child : parent.Children()) kinds.push_back(typeid(*child).name());
    return kinds;
}

TEST_F(SceneTest, RedrawKeepsTheMarksOfUnchangedBlocksWithTheTextsOfANewBuild) {
    const engine::Bt front(engine::Nt(3, 1, 2), engine::St(0, 0, 0, 2055, 489, 1096), &task, 0);
    const engine::Bt back(engine::Nt(1, 1, 1), engine::St(0, 0, 1096, 685, 489, 1644), &task, 0);
    const engine::Bt moved_back(engine::Nt(1, 1, 1), engine::St(0, 0, 1644, 685, 489, 2192), &task, 0);
    // Both blocks use the same task. The front block stays put in the second build, while the back
    // one moves one carton further along the third coordinate.
    show({front, back});
    const auto front_marks = markIds(objects(), 0);
    const auto back_marks = markIds(objects(), 1);

    show({front, moved_back});
    // Equal ids show that the unchanged block's marks were kept, not rebuilt, while the moved
    // block gets new ones.
    EXPECT_EQ(markIds(objects(), 0), front_marks);
    EXPECT_NE(markIds(objects(), 1), back_marks);
    StandaloneScene fresh;
    // A scene built once with the same plan and mapping serves as the reference for mark texts and
    // for the outline's children.
    fresh.scene.rebuild({front, moved_back}, {mapping, {}, std::nullopt});
    for (std::size_t i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(markTexts(objects(), i), markTexts(fresh.scene.objects(), i));
    }

    // A cleared box takes the block's marks out of the outline until it is ticked again.
    show({front, moved_back}, std::nullopt, {false, true});
    EXPECT_EQ(objects().markerMeshes1.size(), 1u);
    // Unticking the front block takes out its cube, its four marks and its 3 + 1 + 2 slabs.
    EXPECT_EQ(outline.Children().size(), fresh.outline.Children().size() - 5 - gridSlabsOf({front}));
    show({front, moved_back}, std::nullopt, {true, true});
    EXPECT_EQ(markIds(objects(), 0), front_marks);
    // In the draw order of a new build: each block's marks right after its grid.
    EXPECT_EQ(kindsOfChildren(outline), kindsOfChildren(fresh.outline));

    // Another space or scale moves every mark.
    mapping = SceneMapping(engine::Pt(2337, 2388, 12000), 0.01f);
    // The mapping's length is now 12000 mm, so even the unchanged block's marks are rebuilt.
    show({front, moved_back});
    EXPECT_NE(markIds(objects(), 0), front_marks);
}

TEST_F(MainWindowTest, RedrawsReplaceTheSceneObjectsAndFollowTheBlockBoxes) {
    const engine::Plan& plan = Access::plan(w);
    ASSERT_GE(plan.size(), 2u);
    const std::size_t all_slabs = gridSlabsOf(plan);
    expectSceneOfPlan(w, plan.size(), all_slabs);
    const SceneObjects& scene = Access::sceneObjects(w);
    const TPosition3D first_cube = scene.blockCubes[0]->Position;

    const std::size_t first_slabs = gridSlabsOf({plan[0]});
    for (int round = 0; round < 3; ++round) {
        SCOPED_TRACE(round);
        // Unticking the first block removes it and its slabs, and ticking it again restores them.
        // Three rounds show the toggles neither leave objects behind nor lose any.
        w.qB0->click();
        expectSceneOfPlan(w, plan.size() - 1, all_slabs - first_slabs);
        w.qB0->click();
        expectSceneOfPlan(w, plan.size(), all_slabs);
    }
    // After the rounds, the first cube is back at its start-up position.
    EXPECT_EQ(scene.blockCubes[0]->Position, first_cube);
    // With no count set, the dimension objects exist but stay hidden.
    for (const TCube* bar : scene.dimBars) {
        EXPECT_FALSE(bar->Visible);
    }
    for (const TCone* arrow : scene.dimArrows) {
        EXPECT_FALSE(arrow->Visible);
    }
    for (const TText3D* text : scene.dimTexts) {
        EXPECT_FALSE(text->Visible);
    }

    // A solve rebuilds the scene of its own plan.
    w.nbxCartonNumber->setValue(100);
    expectSceneOfPlan(w, Access::plan(w).size(), gridSlabsOf(Access::plan(w)));
    w.nbxContainerWidth->setValue(0);
    // A zero width leaves an empty plan: no cubes, marks or slabs, only the eleven dimension
    // objects.
    expectSceneOfPlan(w, 0, 0);
}

TEST_F(MainWindowTest, PlanOfMoreThanTenBlocksListsTheFirstTenAndAlwaysDrawsTheRest) {
    engine::T* task = Access::task(w);
    engine::Plan twelve;
    for (std::int16_t i = 0; i < 12; ++i) {
        // Block i fills i × 548 to (i + 1) × 548 along the third coordinate. The largest end, 12 ×
        // 548 = 6576, fits std::int16_t.
        const auto z0 = static_cast<std::int16_t>(i * 548);
        twelve.emplace_back(engine::Nt(1, 1, 1), engine::St(0, 0, z0, 685, 489, z0 + 548), task, 0);
    }
    // The plan is set directly and drawn with no solve, so the twelve blocks stay as built here.
    Access::editPlan(w) = twelve;
    Access::showPlan(w);
    const SceneObjects& scene = Access::sceneObjects(w);
    EXPECT_EQ(scene.blockCubes.size(), 12u);
    // The list shows the first ten blocks, each with its label and ticked.
    const QCheckBox* boxes[] = {w.qB0, w.qB1, w.qB2, w.qB3, w.qB4, w.qB5, w.qB6, w.qB7, w.qB8, w.qB9};
    for (const QCheckBox* box : boxes) {
        EXPECT_FALSE(box->isHidden());
        EXPECT_TRUE(box->isChecked());
        EXPECT_EQ(box->text(), QStringLiteral("      1 = 1 x 1 x 1"));
    }

    w.qB3->click();
    EXPECT_EQ(scene.blockCubes.size(), 11u);
    for (const TCube* cube : scene.blockCubes) {
        // The blocks differ only along the third coordinate, which maps to scene X. So no cube at
        // block 3's X means block 3 alone was taken out; its centre at 1918 mm gives (1918 - 6007)
        // × 0.01 = -40.89.
        EXPECT_NE(cube->Position.X, kStartUpMapping.sceneCentreX(twelve[3].region));
    }
}

void sendMouse(QWidget* viewport, QEvent::Type type, Qt::MouseButton button, Qt::MouseButtons held,
               QPointF at) {
    // QApplication::sendEvent delivers the event synchronously, so the handler has run when the
    // call returns and the next assertion sees its effect.
    QMouseEvent event(type, at, viewport->mapToGlobal(at), button, held, Qt::NoModifier);
    QApplication::sendEvent(viewport, &event);
}

void sendWheel(QWidget* viewport, int delta) {
    const QPointF at(100, 100);
    // Only the angle delta is set, with no pixel delta; 120 is one notch of a mouse wheel.
    QWheelEvent event(at, viewport->mapToGlobal(at), QPoint(), QPoint(0, delta), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(viewport, &event);
}

TEST_F(MainWindowTest, WheelMovesTheCameraByWholeStepsAndShiftsTheOutline) {
    struct Case {
        int delta;
        float z, y;
    };
    // The cases run in order on one camera that starts at Z -150. A notch of 120 moves Z by 3,
    // -120 brings it back, 30 is short of a notch and moves nothing, and -240 is two notches back.
    const Case cases[] = {{120, -147, -49}, {-120, -150, -50}, {30, -150, -50}, {-240, -156, -53}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.delta);
        // Resetting the outline's X before each wheel event shows that the handler sets it from
        // the camera as Z × 0.167, rather than adding to it.
        w.scbContainer->Position.X = 0;
        sendWheel(w.viewport(), c.delta);
        EXPECT_FLOAT_EQ(w.Camera1->Position.Z, c.z);
        EXPECT_FLOAT_EQ(w.Camera1->Position.Y, c.y);
        EXPECT_FLOAT_EQ(w.scbContainer->Position.X, c.z * 0.167f);
    }
}

TEST_F(MainWindowTest, TouchpadStepsAddUpToWhatAMouseNotchDoes) {
    // Seven steps of 15 stay short of a notch; the eighth completes it.
    for (int step = 0; step < 7; ++step) sendWheel(w.viewport(), 15);
    EXPECT_FLOAT_EQ(w.Camera1->Position.Z, -150);
    sendWheel(w.viewport(), 15);
    EXPECT_FLOAT_EQ(w.Camera1->Position.Z, -147);
    EXPECT_FLOAT_EQ(w.Camera1->Position.Y, -49);

    // Sixteen steps back make two notches back.
    for (int step = 0; step < 16; ++step) sendWheel(w.viewport(), -15);
    // Sixteen steps of -15 make -240, so from -147 two notches of 3 give -153.
    EXPECT_FLOAT_EQ(w.Camera1->Position.Z, -153);
    EXPECT_FLOAT_EQ(w.Camera1->Position.Y, -51);
    EXPECT_FLOAT_EQ(w.scbContainer->Position.X, -153 * 0.167f);
}

TEST_F(MainWindowTest, LeftDragTurnsTheOutlineAndTheTextsTurnBack) {
    QWidget* viewport = w.viewport();
    sendMouse(viewport, QEvent::MouseButtonPress, Qt::LeftButton, Qt::LeftButton, {100, 100});
    sendMouse(viewport, QEvent::MouseMove, Qt::NoButton, Qt::LeftButton, {110, 140});
    // Moving 10 pixels right turns the outline from 35 to 32 degrees; the 40 pixels down leave
    // this angle alone.
    EXPECT_FLOAT_EQ(w.scbContainer->RotationAngle.Y, 32);
    sendMouse(viewport, QEvent::MouseMove, Qt::NoButton, Qt::LeftButton, {90, 100});
    // The next 20 pixels left turn it to 38.
    EXPECT_FLOAT_EQ(w.scbContainer->RotationAngle.Y, 38);
    sendMouse(viewport, QEvent::MouseButtonRelease, Qt::LeftButton, Qt::NoButton, {90, 100});

    // A right drag does not turn, but its press is where the next left move starts from.
    sendMouse(viewport, QEvent::MouseButtonPress, Qt::RightButton, Qt::RightButton, {200, 100});
    sendMouse(viewport, QEvent::MouseMove, Qt::NoButton, Qt::RightButton, {300, 100});
    EXPECT_FLOAT_EQ(w.scbContainer->RotationAngle.Y, 38);
    sendMouse(viewport, QEvent::MouseButtonRelease, Qt::RightButton, Qt::NoButton, {300, 100});
    sendMouse(viewport, QEvent::MouseMove, Qt::NoButton, Qt::LeftButton, {210, 100});
    // The left move to 210 is 10 pixels right of the right press at 200 and turns 38 back to 35.
    // The right move to 300 did not change where the turn is measured from.
    EXPECT_FLOAT_EQ(w.scbContainer->RotationAngle.Y, 35);
    for (const TText3D* text : Access::sceneObjects(w).dimTexts) {
        // The texts are turned by the opposite angle, so the outline's turn is undone for them.
        EXPECT_FLOAT_EQ(text->RotationAngle.Y, -35);
    }

    // A redraw keeps the angle and the camera shift.
    w.qB0->click();
    // Clicking the box redraws the scene, and the outline keeps the dragged angle and its -25.05
    // shift.
    EXPECT_FLOAT_EQ(w.scbContainer->RotationAngle.Y, 35);
    EXPECT_FLOAT_EQ(w.scbContainer->Position.X, -25.05f);
}

}  // namespace

// The dimension line of count mode: bars, arrow heads and the two lengths along the loading
// axis, and nothing of it in whole-container mode.
#include <gtest/gtest.h>

#include <QRadioButton>

#include "tests/window/frmcb3_access.h"
#include "tests/window/scene_fixture.h"

namespace {

// The default space: length 12014, width 2337, height 2388 mm.
constexpr std::int16_t kW = 2337;
constexpr std::int16_t kH = 2388;
constexpr std::int16_t kL = 12014;

// A box written as the annotation's tables write it: x, y and z spans in turn.
engine::St box(int x0, int x1, int y0, int y1, int z0, int z1) {
    // St takes the low corner before the high corner, so the per-axis spans are reordered into x0,
    // y0, z0, x1, y1, z1.
    return engine::St(engine::wrap16(x0), engine::wrap16(y0), engine::wrap16(z0), engine::wrap16(x1),
                      engine::wrap16(y1), engine::wrap16(z1));
}

// Loading faces: the front fills the length (z), the floor the height (y), the right side the
// width (x).
constexpr engine::FaceCode kFront = 1;
constexpr engine::FaceCode kDown = 5;
constexpr engine::FaceCode kRight = 3;

class AnnotationTest : public SceneTest {
protected:
    // Redraws in count mode with a plan whose cartons reach up to `load`; an empty plan for St().
    void showLoad(engine::FaceCode side, engine::St load) {
        engine::Plan plan;
        // St() stands for an empty plan, with no carton added.
        if (load != engine::St()) {
            // A single block of 1 x 1 x 1 whose extent reaches up to load.
            plan.emplace_back(engine::Nt(1, 1, 1), load, &task, 0);
        }
        show(plan, side);
    }
    const std::vector<TCube*>& bars() const { return objects().dimBars; }
    const std::vector<TCone*>& arrows() const { return objects().dimArrows; }
    const std::vector<TText3D*>& texts() const { return objects().dimTexts; }

    // Positions are compared with the mapping's scene centre of the box, not with the box's raw
    // coordinates.
    void expectCentredOn(const TControl3D& object, engine::St b) { EXPECT_EQ(object.Position, mapping.sceneCentre(b)); }
};

TEST_F(AnnotationTest, EachLoadingSideDrawsItsTableOfBoxes) {
    struct Case {
        const char* name;
        engine::FaceCode side;
        engine::St load;
        std::array<engine::St, 5> bars;
        std::array<engine::St, 4> cones;
        TPosition3D start_turn, end_turn, text_offset;
        const char* used;
        const char* remaining;
    };
    // Worked remainders: 12014 - 3425 = 8589 along the length, 2388 - 1467 = 921 along the height,
    // 2337 - 1096 = 1241 along the width.
    const int kFrontLoad = 3425;
    const int kDownLoad = 1467;
    const int kRightLoad = 1096;
    // Per side: three cross bars, 6 mm thick and 600 mm long, at the start, at the load and at the
    // far end; two 6 mm rods, the used and the remaining segment, 500 mm out from the space; and
    // four 200 mm arrow heads, 60 mm thick, one at each end of each segment.
    const Case cases[] = {
        {"front: beside the x = W side at floor level", kFront, engine::St(0, 0, 0, 685, 489, kFrontLoad),
         {box(kW, kW + 600, -3, 3, -3, 3), box(0, kW + 600, -3, 3, kFrontLoad - 3, kFrontLoad + 3),
          box(kW, kW + 600, -3, 3, kL - 3, kL + 3), box(kW + 497, kW + 503, -3, 3, 0, kFrontLoad),
          box(kW + 497, kW + 503, -3, 3, kFrontLoad, kL)},
         {box(kW + 470, kW + 530, -30, 30, 0, 200), box(kW + 470, kW + 530, -30, 30, kFrontLoad - 200, kFrontLoad),
          box(kW + 470, kW + 530, -30, 30, kFrontLoad, kFrontLoad + 200),
          box(kW + 470, kW + 530, -30, 30, kL - 200, kL)},
         {0, 0, 270}, {0, 0, 90}, {1.5f, 1, 0}, "3425", "8589"},
        {"down: beyond the z = L end on the x = 0 edge", kDown, engine::St(0, 0, 0, 685, kDownLoad, 548),
         {box(-3, 3, -3, 3, kL, kL + 600), box(-3, 3, kDownLoad - 3, kDownLoad + 3, 0, kL + 600),
          box(-3, 3, kH - 3, kH + 3, kL, kL + 600), box(-3, 3, 0, kDownLoad, kL + 497, kL + 503),
          box(-3, 3, kDownLoad, kH, kL + 497, kL + 503)},
         {box(-30, 30, 0, 200, kL + 470, kL + 530), box(-30, 30, kDownLoad - 200, kDownLoad, kL + 470, kL + 530),
          box(-30, 30, kDownLoad, kDownLoad + 200, kL + 470, kL + 530),
          box(-30, 30, kH - 200, kH, kL + 470, kL + 530)},
         {0, 0, 180}, {0, 0, 0}, {3, 0, 0}, "1467", "921"},
        {"right: beyond the z = L end at floor level", kRight, engine::St(0, 0, 0, kRightLoad, 489, 548),
         {box(-3, 3, -3, 3, kL, kL + 600), box(kRightLoad - 3, kRightLoad + 3, -3, 3, 0, kL + 600),
          box(kW - 3, kW + 3, -3, 3, kL, kL + 600), box(0, kRightLoad, -3, 3, kL + 497, kL + 503),
          box(kRightLoad, kW, -3, 3, kL + 497, kL + 503)},
         {box(0, 200, -30, 30, kL + 470, kL + 530), box(kRightLoad - 200, kRightLoad, -30, 30, kL + 470, kL + 530),
          box(kRightLoad, kRightLoad + 200, -30, 30, kL + 470, kL + 530),
          box(kW - 200, kW, -30, 30, kL + 470, kL + 530)},
         {270, 0, 0}, {90, 0, 0}, {3, 0, 0}, "1096", "1241"},
    };
    // Box centres are still compared with the unturned mapping, so the outline's turn shows only
    // in the texts' rotation, checked as (0, -35, 0).
    outline.RotationAngle.Y = 35;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        showLoad(c.side, c.load);
        for (std::size_t i = 0; i < 5; ++i) {
            SCOPED_TRACE(i);
            const TCube& bar = *bars()[i];
            expectCentredOn(bar, c.bars[i]);
            // Width follows z, height y and depth x, at 0.01 scene units per millimetre; the
            // front's used rod, z 0 to 3425, is 34.25 wide.
            EXPECT_FLOAT_EQ(bar.Width, c.bars[i].dz() * 0.01f);
            EXPECT_FLOAT_EQ(bar.Height, c.bars[i].dy() * 0.01f);
            EXPECT_FLOAT_EQ(bar.Depth, c.bars[i].dx() * 0.01f);
            // Only bar 3, the used segment, takes the used material; the three cross bars and the
            // remaining segment take the remaining one.
            EXPECT_EQ(bar.MaterialSource.get(), i == 3 ? &used : &remaining);
            EXPECT_TRUE(bar.Visible);
        }
        for (std::size_t i = 0; i < 4; ++i) {
            SCOPED_TRACE(i);
            const TCone& cone = *arrows()[i];
            expectCentredOn(cone, c.cones[i]);
            EXPECT_FLOAT_EQ(cone.Width, 0.3f);
            EXPECT_FLOAT_EQ(cone.Height, 2);
            EXPECT_FLOAT_EQ(cone.Depth, 0.3f);
            // Even heads start a segment and odd heads end it, each with the side's own turn.
            EXPECT_EQ(cone.RotationAngle, i % 2 == 0 ? c.start_turn : c.end_turn);
            // Heads 0 and 1 mark the used segment, 2 and 3 the remaining one.
            EXPECT_EQ(cone.MaterialSource.get(), i < 2 ? &used : &remaining);
            EXPECT_TRUE(cone.Visible);
        }
        const char* values[] = {c.used, c.remaining};
        for (std::size_t i = 0; i < 2; ++i) {
            SCOPED_TRACE(i);
            const TText3D& text = *texts()[i];
            // Each text is placed from the centre of its segment's rod plus the side's offset.
            const TPosition3D segment = bars()[3 + i]->Position;
            EXPECT_FLOAT_EQ(text.Position.X, segment.X + c.text_offset.X);
            EXPECT_FLOAT_EQ(text.Position.Y, segment.Y + c.text_offset.Y);
            EXPECT_FLOAT_EQ(text.Position.Z, segment.Z + c.text_offset.Z);
            EXPECT_EQ(text.Text, QString::fromLatin1(values[i]));
            EXPECT_EQ(text.Font.Size, 1);
            EXPECT_EQ(text.Width, 5);
            EXPECT_EQ(text.Height, 2);
            EXPECT_FLOAT_EQ(text.Depth, 0.01f);
            // The text turns against the outline's 35 degrees about Y.
            EXPECT_EQ(text.RotationAngle, (TPosition3D{0, -35, 0}));
            EXPECT_EQ(text.MaterialSource.get(), i == 0 ? &used : &remaining);
            EXPECT_TRUE(text.Visible);
        }
    }
}

TEST_F(AnnotationTest, FrontLoadOf3425MillimetresInSceneUnits) {
    showLoad(kFront, engine::St(0, 0, 0, 685, 489, 3425));
    // Worked: the rod's centre is x 2837, y 0, z 1712.5 mm; against the space's centre (1168.5,
    // 1194, 6007) at 0.01 per mm, scene X = (1712.5 - 6007) x 0.01 = -42.945, Y = (1194 - 0) x
    // 0.01 = 11.94, Z = (1168.5 - 2837) x 0.01 = -16.685.
    EXPECT_FLOAT_EQ(bars()[3]->Position.X, -42.945f);
    EXPECT_FLOAT_EQ(bars()[3]->Position.Y, 11.94f);
    EXPECT_FLOAT_EQ(bars()[3]->Position.Z, -16.685f);
    EXPECT_FLOAT_EQ(bars()[3]->Width, 34.25f);
    // The front's offset (1.5, 1, 0) moves the text from -42.945 to -41.445 and from 11.94 to
    // 12.94.
    EXPECT_FLOAT_EQ(texts()[0]->Position.X, -41.445f);
    EXPECT_FLOAT_EQ(texts()[0]->Position.Y, 12.94f);
    EXPECT_FLOAT_EQ(texts()[0]->Position.Z, -16.685f);
}

TEST_F(AnnotationTest, ASegmentShowsItsArrowHeadsOnlyWhenLongerThan400Millimetres) {
    struct Case {
        const char* name;
        std::int16_t k;
        bool used_heads;
        bool remaining_heads;
        const char* used;
        const char* remaining;
    };
    // The cases sit on either side of 400 for both segments: 400 hides a segment's heads, 401
    // shows them, and a zero segment hides them.
    const Case cases[] = {
        {"empty plan", 0, false, true, "0", "12014"},
        {"used 400", 400, false, true, "400", "11614"},
        {"used 401", 401, true, true, "401", "11613"},
        {"remaining 401", kL - 401, true, true, "11613", "401"},
        {"remaining 400", kL - 400, true, false, "11614", "400"},
        {"load fills the length", kL, true, false, "12014", "0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // k = 0 stands for the empty plan instead of a zero-length block.
        showLoad(kFront, c.k == 0 ? engine::St() : engine::St(0, 0, 0, 685, 489, c.k));
        EXPECT_EQ(arrows()[0]->Visible, c.used_heads);
        EXPECT_EQ(arrows()[1]->Visible, c.used_heads);
        EXPECT_EQ(arrows()[2]->Visible, c.remaining_heads);
        EXPECT_EQ(arrows()[3]->Visible, c.remaining_heads);
        EXPECT_EQ(texts()[0]->Text, QString::fromLatin1(c.used));
        EXPECT_EQ(texts()[1]->Text, QString::fromLatin1(c.remaining));
        EXPECT_FLOAT_EQ(bars()[3]->Width, c.k * 0.01f);
        // The rods split the 12014 mm length, so the widths always add to 120.14.
        EXPECT_FLOAT_EQ(bars()[4]->Width, (kL - c.k) * 0.01f);
    }
}

// The window's side of the line: its mode and loading side, and the outline's turn.
class AnnotationWindowTest : public MainWindowTest {
protected:
    // Count mode, loading from the given side.
    void loadFrom(QRadioButton* side) {
        w.nbxCartonNumber->setValue(100);
        side->setChecked(true);
        ASSERT_FALSE(Access::wholeContainer(w));
    }
    // Redraws with a plan of one block that reaches up to `load`.
    void showLoad(engine::St load) {
        // Replaces the window's whole plan with one block and rebuilds the scene from it.
        Access::editPlan(w) = {engine::Bt(engine::Nt(1, 1, 1), load, Access::task(w), 0)};
        Access::buildScene(w);
    }
    const std::vector<TCube*>& bars() const { return Access::sceneObjects(w).dimBars; }
    const std::vector<TCone*>& arrows() const { return Access::sceneObjects(w).dimArrows; }
    const std::vector<TText3D*>& texts() const { return Access::sceneObjects(w).dimTexts; }
};

TEST_F(AnnotationWindowTest, LineRunsAlongTheFirstTickedOfFrontThenDownElseTheWidth) {
    struct Case {
        const char* name;
        bool front, down, right;
        const char* used;
        engine::St used_segment;
    };
    const engine::St along_length = box(kW + 497, kW + 503, -3, 3, 0, 3425);
    const engine::St along_height = box(-3, 3, 0, 1467, kL + 497, kL + 503);
    const engine::St along_width = box(0, 1096, -3, 3, kL + 497, kL + 503);
    const Case cases[] = {
        {"front", true, false, false, "3425", along_length},
        {"front before down", true, true, false, "3425", along_length},
        {"down", false, true, false, "1467", along_height},
        {"down before right", false, true, true, "1467", along_height},
        {"right", false, false, true, "1096", along_width},
        {"none ticked", false, false, false, "1096", along_width},
    };
    // Count mode is entered first, so the cases below change only which sides are ticked.
    loadFrom(w.rbnRIGHT);
    for (QRadioButton* side : {w.rbnFRONT, w.rbnDOWN, w.rbnRIGHT}) {
        // Without auto-exclusion several sides, or none, can be ticked at once, which the priority
        // cases need.
        side->setAutoExclusive(false);
    }
    // The same space and 0.01 scale the scene uses, to compute where the used rod should sit.
    const SceneMapping mapping(engine::Pt(kW, kH, kL), 0.01f);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        w.rbnFRONT->setChecked(c.front);
        w.rbnDOWN->setChecked(c.down);
        w.rbnRIGHT->setChecked(c.right);
        // A 1096 x 1467 x 3425 block gives a different length along each axis, so the text shows
        // which axis was chosen.
        showLoad(engine::St(0, 0, 0, 1096, 1467, 3425));
        EXPECT_EQ(texts()[0]->Text, QString::fromLatin1(c.used));
        EXPECT_EQ(bars()[3]->Position, mapping.sceneCentre(c.used_segment));
    }
}

TEST_F(AnnotationWindowTest, TextsKeepFacingTheViewerWhileTheOutlineTurns) {
    loadFrom(w.rbnFRONT);
    showLoad(engine::St(0, 0, 0, 685, 489, 3425));
    // A left-button drag of 100 pixels turns the outline about Y.
    w.Form3DMouseDown(TMouseButton::mbLeft, ssLeft, 100, 100);
    w.Form3DMouseMove(ssLeft, 200, 100);
    const float turned = w.scbContainer->RotationAngle.Y;
    // The turn must differ from 35, so the texts' (0, -turned, 0) cannot match the turn of an
    // earlier drawing.
    ASSERT_NE(turned, 35);
    for (const TText3D* text : texts()) {
        EXPECT_EQ(text->RotationAngle, (TPosition3D{0, -turned, 0}));
    }
    // A rebuild keeps the dragged turn and gives the new texts the same counter-turn.
    Access::buildScene(w);
    EXPECT_EQ(w.scbContainer->RotationAngle.Y, turned);
    for (const TText3D* text : texts()) {
        EXPECT_EQ(text->RotationAngle, (TPosition3D{0, -turned, 0}));
    }
}

// Eleven objects: five bars, four arrow heads and two texts.
TEST_F(AnnotationWindowTest, WholeContainerModeHidesAllElevenObjects) {
    const auto expect_hidden = [this] {
        for (const TCube* bar : bars()) EXPECT_FALSE(bar->Visible);
        for (const TCone* arrow : arrows()) EXPECT_FALSE(arrow->Visible);
        for (const TText3D* text : texts()) EXPECT_FALSE(text->Visible);
    };
    for (QRadioButton* side : {w.rbnFRONT, w.rbnRIGHT, w.rbnDOWN}) {
        SCOPED_TRACE(side->objectName().toStdString());
        // Without a carton count, ticking any side leaves the window in whole-container mode.
        side->setChecked(true);
        ASSERT_TRUE(Access::wholeContainer(w));
        expect_hidden();
    }
    // Leaving count mode by a new size hides what count mode showed.
    loadFrom(w.rbnFRONT);
    EXPECT_TRUE(bars()[0]->Visible);
    w.nbxContainerLength->setValue(12000);
    ASSERT_TRUE(Access::wholeContainer(w));
    expect_hidden();
}

}  // namespace

// The dimension line of count mode: bars, arrow heads and the two lengths along the loading
// axis, and nothing of it in whole-container mode.
#include <gtest/gtest.h>

#include <QRadioButton>

#include "tests/window/frmcb3_access.h"

namespace {

// The default space: length 12014, width 2337, height 2388 mm.
constexpr std::int16_t kW = 2337;
constexpr std::int16_t kH = 2388;
constexpr std::int16_t kL = 12014;

// A box written as the annotation's tables write it: x, y and z spans in turn.
engine::St box(int x0, int x1, int y0, int y1, int z0, int z1) {
    return engine::St(engine::wrap16(x0), engine::wrap16(y0), engine::wrap16(z0), engine::wrap16(x1),
                      engine::wrap16(y1), engine::wrap16(z1));
}

class AnnotationTest : public MainWindowTest {
protected:
    // Count mode, loading from the given side.
    void loadFrom(QRadioButton* side) {
        w.nbxCartonNumber->setValue(100);
        side->setChecked(true);
        ASSERT_FALSE(Access::wholeContainer(w));
    }
    // Redraws with a plan whose cartons reach up to `load`; an empty plan for St().
    void showLoad(engine::St load) {
        Access::editPlan(w).clear();
        if (load != engine::St()) {
            Access::editPlan(w).emplace_back(engine::Nt(1, 1, 1), load, Access::task(w), 0);
        }
        Access::buildScene(w);
    }
    const std::vector<TCube*>& bars() const { return Access::dimBars(w); }
    const std::vector<TCone*>& arrows() const { return Access::dimArrows(w); }
    const std::vector<TText3D*>& texts() const { return Access::dimTexts(w); }

    void expectCentredOn(const TControl3D& object, engine::St b) {
        EXPECT_FLOAT_EQ(object.Position.X, Access::sceneCentreX(w, b));
        EXPECT_FLOAT_EQ(object.Position.Y, Access::sceneCentreY(w, b));
        EXPECT_FLOAT_EQ(object.Position.Z, Access::sceneCentreZ(w, b));
    }
};

TEST_F(AnnotationTest, EachLoadingSideDrawsItsTableOfBoxes) {
    struct Case {
        const char* name;
        QRadioButton* side;
        engine::St load;
        std::array<engine::St, 5> bars;
        std::array<engine::St, 4> cones;
        TPosition3D start_turn, end_turn, text_offset;
        const char* used;
        const char* remaining;
    };
    const int kFront = 3425;
    const int kDown = 1467;
    const int kRight = 1096;
    const Case cases[] = {
        {"front: beside the x = W side at floor level", w.rbnFRONT, engine::St(0, 0, 0, 685, 489, kFront),
         {box(kW, kW + 600, -3, 3, -3, 3), box(0, kW + 600, -3, 3, kFront - 3, kFront + 3),
          box(kW, kW + 600, -3, 3, kL - 3, kL + 3), box(kW + 497, kW + 503, -3, 3, 0, kFront),
          box(kW + 497, kW + 503, -3, 3, kFront, kL)},
         {box(kW + 470, kW + 530, -30, 30, 0, 200), box(kW + 470, kW + 530, -30, 30, kFront - 200, kFront),
          box(kW + 470, kW + 530, -30, 30, kFront, kFront + 200),
          box(kW + 470, kW + 530, -30, 30, kL - 200, kL)},
         {0, 0, 270}, {0, 0, 90}, {1.5f, 1, 0}, "3425", "8589"},
        {"down: beyond the z = L end on the x = 0 edge", w.rbnDOWN, engine::St(0, 0, 0, 685, kDown, 548),
         {box(-3, 3, -3, 3, kL, kL + 600), box(-3, 3, kDown - 3, kDown + 3, 0, kL + 600),
          box(-3, 3, kH - 3, kH + 3, kL, kL + 600), box(-3, 3, 0, kDown, kL + 497, kL + 503),
          box(-3, 3, kDown, kH, kL + 497, kL + 503)},
         {box(-30, 30, 0, 200, kL + 470, kL + 530), box(-30, 30, kDown - 200, kDown, kL + 470, kL + 530),
          box(-30, 30, kDown, kDown + 200, kL + 470, kL + 530),
          box(-30, 30, kH - 200, kH, kL + 470, kL + 530)},
         {0, 0, 180}, {0, 0, 0}, {3, 0, 0}, "1467", "921"},
        {"right: beyond the z = L end at floor level", w.rbnRIGHT, engine::St(0, 0, 0, kRight, 489, 548),
         {box(-3, 3, -3, 3, kL, kL + 600), box(kRight - 3, kRight + 3, -3, 3, 0, kL + 600),
          box(kW - 3, kW + 3, -3, 3, kL, kL + 600), box(0, kRight, -3, 3, kL + 497, kL + 503),
          box(kRight, kW, -3, 3, kL + 497, kL + 503)},
         {box(0, 200, -30, 30, kL + 470, kL + 530), box(kRight - 200, kRight, -30, 30, kL + 470, kL + 530),
          box(kRight, kRight + 200, -30, 30, kL + 470, kL + 530),
          box(kW - 200, kW, -30, 30, kL + 470, kL + 530)},
         {270, 0, 0}, {90, 0, 0}, {3, 0, 0}, "1096", "1241"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        loadFrom(c.side);
        showLoad(c.load);
        for (std::size_t i = 0; i < 5; ++i) {
            SCOPED_TRACE(i);
            const TCube& bar = *bars()[i];
            expectCentredOn(bar, c.bars[i]);
            EXPECT_FLOAT_EQ(bar.Width, c.bars[i].dz() * 0.01f);
            EXPECT_FLOAT_EQ(bar.Height, c.bars[i].dy() * 0.01f);
            EXPECT_FLOAT_EQ(bar.Depth, c.bars[i].dx() * 0.01f);
            EXPECT_EQ(bar.MaterialSource.get(), i == 3 ? w.ColorYellow : w.ColorBlue);
            EXPECT_TRUE(bar.Visible);
        }
        for (std::size_t i = 0; i < 4; ++i) {
            SCOPED_TRACE(i);
            const TCone& cone = *arrows()[i];
            expectCentredOn(cone, c.cones[i]);
            EXPECT_FLOAT_EQ(cone.Width, 0.3f);
            EXPECT_FLOAT_EQ(cone.Height, 2);
            EXPECT_FLOAT_EQ(cone.Depth, 0.3f);
            EXPECT_EQ(cone.RotationAngle, i % 2 == 0 ? c.start_turn : c.end_turn);
            EXPECT_EQ(cone.MaterialSource.get(), i < 2 ? w.ColorYellow : w.ColorBlue);
            EXPECT_TRUE(cone.Visible);
        }
        const char* values[] = {c.used, c.remaining};
        for (std::size_t i = 0; i < 2; ++i) {
            SCOPED_TRACE(i);
            const TText3D& text = *texts()[i];
            const TPosition3D segment = bars()[3 + i]->Position;
            EXPECT_FLOAT_EQ(text.Position.X, segment.X + c.text_offset.X);
            EXPECT_FLOAT_EQ(text.Position.Y, segment.Y + c.text_offset.Y);
            EXPECT_FLOAT_EQ(text.Position.Z, segment.Z + c.text_offset.Z);
            EXPECT_EQ(text.Text, QString::fromLatin1(values[i]));
            EXPECT_EQ(text.Font.Size, 1);
            EXPECT_EQ(text.Width, 5);
            EXPECT_EQ(text.Height, 2);
            EXPECT_FLOAT_EQ(text.Depth, 0.01f);
            EXPECT_EQ(text.RotationAngle, (TPosition3D{0, -35, 0}));
            EXPECT_EQ(text.MaterialSource.get(), i == 0 ? w.ColorYellow : w.ColorBlue);
            EXPECT_TRUE(text.Visible);
        }
    }
}

TEST_F(AnnotationTest, FrontLoadOf3425MillimetresInSceneUnits) {
    loadFrom(w.rbnFRONT);
    showLoad(engine::St(0, 0, 0, 685, 489, 3425));
    EXPECT_FLOAT_EQ(bars()[3]->Position.X, -42.945f);
    EXPECT_FLOAT_EQ(bars()[3]->Position.Y, 11.94f);
    EXPECT_FLOAT_EQ(bars()[3]->Position.Z, -16.685f);
    EXPECT_FLOAT_EQ(bars()[3]->Width, 34.25f);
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
    const Case cases[] = {
        {"empty plan", 0, false, true, "0", "12014"},
        {"used 400", 400, false, true, "400", "11614"},
        {"used 401", 401, true, true, "401", "11613"},
        {"remaining 401", kL - 401, true, true, "11613", "401"},
        {"remaining 400", kL - 400, true, false, "11614", "400"},
        {"load fills the length", kL, true, false, "12014", "0"},
    };
    loadFrom(w.rbnFRONT);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        showLoad(c.k == 0 ? engine::St() : engine::St(0, 0, 0, 685, 489, c.k));
        EXPECT_EQ(arrows()[0]->Visible, c.used_heads);
        EXPECT_EQ(arrows()[1]->Visible, c.used_heads);
        EXPECT_EQ(arrows()[2]->Visible, c.remaining_heads);
        EXPECT_EQ(arrows()[3]->Visible, c.remaining_heads);
        EXPECT_EQ(texts()[0]->Text, QString::fromLatin1(c.used));
        EXPECT_EQ(texts()[1]->Text, QString::fromLatin1(c.remaining));
        EXPECT_FLOAT_EQ(bars()[3]->Width, c.k * 0.01f);
        EXPECT_FLOAT_EQ(bars()[4]->Width, (kL - c.k) * 0.01f);
    }
}

TEST_F(AnnotationTest, WidthAxisWhenNeitherFrontNorDownIsTicked) {
    loadFrom(w.rbnRIGHT);
    for (QRadioButton* side : {w.rbnFRONT, w.rbnDOWN, w.rbnRIGHT}) {
        side->setAutoExclusive(false);
    }
    for (bool right_ticked : {true, false}) {
        SCOPED_TRACE(right_ticked);
        w.rbnRIGHT->setChecked(right_ticked);
        showLoad(engine::St(0, 0, 0, 1096, 489, 548));
        EXPECT_EQ(texts()[0]->Text, QStringLiteral("1096"));
        EXPECT_EQ(texts()[1]->Text, QStringLiteral("1241"));
        expectCentredOn(*bars()[3], box(0, 1096, -3, 3, kL + 497, kL + 503));
    }
}

TEST_F(AnnotationTest, TextsKeepFacingTheViewerWhileTheOutlineTurns) {
    loadFrom(w.rbnFRONT);
    showLoad(engine::St(0, 0, 0, 685, 489, 3425));
    w.Form3DMouseDown(TMouseButton::mbLeft, ssLeft, 100, 100);
    w.Form3DMouseMove(ssLeft, 200, 100);
    const float turned = w.scbContainer->RotationAngle.Y;
    ASSERT_NE(turned, 35);
    for (const TText3D* text : texts()) {
        EXPECT_EQ(text->RotationAngle, (TPosition3D{0, -turned, 0}));
    }
    Access::buildScene(w);
    EXPECT_EQ(w.scbContainer->RotationAngle.Y, turned);
    for (const TText3D* text : texts()) {
        EXPECT_EQ(text->RotationAngle, (TPosition3D{0, -turned, 0}));
    }
}

TEST_F(AnnotationTest, WholeContainerModeHidesAllElevenObjects) {
    const auto expect_hidden = [this] {
        for (const TCube* bar : bars()) EXPECT_FALSE(bar->Visible);
        for (const TCone* arrow : arrows()) EXPECT_FALSE(arrow->Visible);
        for (const TText3D* text : texts()) EXPECT_FALSE(text->Visible);
    };
    for (QRadioButton* side : {w.rbnFRONT, w.rbnRIGHT, w.rbnDOWN}) {
        SCOPED_TRACE(side->objectName().toStdString());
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

// What the viewport shows of the dimension line of count mode and of the orientation marks:
// each is drawn and adds visible pixels of its own colours. The pictures are saved in
// $SCREENSHOT_DIR when it is set, for a person to look at.
#include <gtest/gtest.h>

#include <QOpenGLWidget>
#include <QRadioButton>
#include <QTest>

#include "tests/window/frmcb3_access.h"
#include "tests/toolkit/gui/picture_review.h"

namespace {

// The green marks, lit: far greener than red and blue, and brighter than the annotation's
// dark green.
bool isMarkGreen(QRgb pixel) {
    return qGreen(pixel) > 0x80 && qGreen(pixel) > qRed(pixel) + 0x30 && qGreen(pixel) > qBlue(pixel) + 0x20;
}

bool isMarkWhite(QRgb pixel) { return qRed(pixel) > 0xF0 && qGreen(pixel) > 0xF0 && qBlue(pixel) > 0xF0; }

// The annotation's colours, also where they blend with the white ground: olive (ColorYellow,
// red above blue) or dark green (ColorBlue, green above both).
bool isAnnotation(QRgb pixel) {
    const bool olive = qRed(pixel) > qBlue(pixel) + 0x20 && qGreen(pixel) > qBlue(pixel) + 0x10;
    const bool green = qGreen(pixel) > qRed(pixel) + 0x20 && qGreen(pixel) > qBlue(pixel) + 0x20;
    return olive || green;
}

// Pixels that the objects add to the picture: where it changes when they are hidden, and
// the shown picture passes the test.
template <typename Object, typename PixelTest>
int pixelsAddedBy(TFrmCB3& w, std::initializer_list<const std::vector<Object*>*> objects,
                  PixelTest test) {
    const QImage shown = w.viewport()->grabFramebuffer();
    for (const auto* list : objects) {
        for (Object* object : *list) object->Visible = false;
    }
    const QImage hidden = w.viewport()->grabFramebuffer();
    for (const auto* list : objects) {
        for (Object* object : *list) object->Visible = true;
    }
    int added = 0;
    for (int y = 0; y < shown.height(); ++y) {
        for (int x = 0; x < shown.width(); ++x) {
            const QRgb pixel = shown.pixel(x, y);
            added += pixel != hidden.pixel(x, y) && test(pixel) ? 1 : 0;
        }
    }
    return added;
}

void showAndSave(TFrmCB3& w, const QString& file) {
    w.showNormal();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    saveForReview(w.grab().toImage(), file);
}

int markPixels(TFrmCB3& w, bool (*test)(QRgb)) {
    const SceneObjects& scene = Access::sceneObjects(w);
    return pixelsAddedBy(w, {&scene.markerMeshes1, &scene.markerMeshes2, &scene.markerMeshes3, &scene.markerMeshes4},
                         test);
}

TEST(MarksScreenshot, CountModeDrawsTheDimensionLineBesideTheLoad) {
    struct Case {
        const char* name;
        QRadioButton* TFrmCB3::*side;
        const char* file;
    };
    const Case cases[] = {
        {"front", &TFrmCB3::rbnFRONT, "count-front.png"},
        {"down", &TFrmCB3::rbnDOWN, "count-down.png"},
        {"right", &TFrmCB3::rbnRIGHT, "count-right.png"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TFrmCB3 w(nullptr, kEnglishPath);
        w.nbxCartonNumber->setValue(100);
        (w.*c.side)->setChecked(true);
        ASSERT_FALSE(Access::wholeContainer(w));
        showAndSave(w, QString::fromLatin1(c.file));

        const SceneObjects& scene = Access::sceneObjects(w);
        const int bars = pixelsAddedBy(w, {&scene.dimBars}, isAnnotation);
        const int arrows = pixelsAddedBy(w, {&scene.dimArrows}, isAnnotation);
        const int texts = pixelsAddedBy(w, {&scene.dimTexts}, isAnnotation);
        EXPECT_GT(bars, 100);
        EXPECT_GT(arrows, 20);
        EXPECT_GT(texts, 30);
        EXPECT_GT(markPixels(w, isMarkGreen) + markPixels(w, isMarkWhite), 500);
    }
}

TEST(MarksScreenshot, LyingCartonsCarryGreenAndWhiteMarks) {
    TFrmCB3 w(nullptr, kEnglishPath);
    const engine::Plan& plan = Access::plan(w);
    ASSERT_TRUE(std::any_of(plan.begin(), plan.end(), [](const engine::Bt& b) { return b.orientation >= 2; }));
    showAndSave(w, QStringLiteral("marks-lying.png"));
    EXPECT_GT(markPixels(w, isMarkGreen), 1000);
    EXPECT_GT(markPixels(w, isMarkWhite), 10000);
}

}  // namespace

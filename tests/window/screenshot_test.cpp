// What the viewport shows of the default plan, and how a limit notice sits on the side panel,
// in both languages. The pictures are saved in $SCREENSHOT_DIR when it is set, for a
// person to look at.
#include <gtest/gtest.h>

#include <QOpenGLWidget>
#include <QTest>

#include "tests/window/frmcb3_access.h"
#include "tests/toolkit/gui/picture_review.h"

namespace {

TEST(Screenshot, DefaultPlanShowsTheOutlineTheBlocksAndTheirGrid) {
    struct Case {
        const char* name;
        QString path;
        const char* file;
    };
    const Case cases[] = {
        {"Chinese", kChinesePath, "default-chinese.png"},
        {"English", kEnglishPath, "default-english.png"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TFrmCB3 w(nullptr, c.path);
        w.showNormal();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
        const QImage frame = w.viewport()->grabFramebuffer();
        saveForReview(w.grab().toImage(), QString::fromLatin1(c.file));

        // Outline red, lit block faces in the yellow material's hues, grid lines dark olive.
        EXPECT_GT(countPixels(frame, qRgb(0xDC, 0x26, 0x26), 40), 200);
        EXPECT_GT(countPixels(frame, qRgb(0xBF, 0xA6, 0x73), 60), 2000);
        EXPECT_GT(countPixels(frame, qRgb(0x6F, 0x60, 0x43), 24), 200);

        // A limit notice takes the block list's area, wrapped to fit.
        w.nbxContainerWidth->setValue(0);
        EXPECT_LE(w.Label1->heightForWidth(w.Label1->width()), w.Label1->height());
        saveForReview(w.Panel1->grab().toImage(), QStringLiteral("notice-") + QString::fromLatin1(c.file));
    }
}

}  // namespace

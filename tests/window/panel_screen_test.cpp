// What the side panel shows on the screen after the changes of ordinary use. The panel lies
// over the OpenGL view and the screen shows the two composed; an off-screen grab() of the
// panel never shows what the composition leaves behind, so the screen itself is read.
#include <gtest/gtest.h>

#include <QApplication>
#include <QScreen>
#include <QTest>
#include <functional>
#include <vector>

#include "tests/toolkit/gui/picture_review.h"
#include "tests/window/frmcb3_access.h"

namespace {

using Change = std::function<void(TFrmCB3&)>;

Change typeInto(TNumberBox* Ui::TFRMCB3::*box, int value) {
    return [box, value](TFrmCB3& w) { typeAndConfirm(w.*box, QString::number(value)); };
}

void showAndSettle(TFrmCB3& w) {
    w.showNormal();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    QTest::qWait(200);
}

// The panel as it is on the screen once every pending paint has reached it, with no control
// holding the focus (a blinking text cursor would differ between two looks).
QImage panelOnScreen(TFrmCB3& w) {
    if (QWidget* focused = w.focusWidget()) focused->clearFocus();
    QTest::qWait(200);
    const QPoint corner = w.Panel1->mapToGlobal(QPoint(0, 0));
    return w.screen()
        ->grabWindow(0, corner.x(), corner.y(), w.Panel1->width(), w.Panel1->height())
        .toImage()
        .convertToFormat(QImage::Format_RGB32);
}

// Each scenario runs on a window that is on the screen, one change after the other, and on a
// fresh window before it is first shown; the fresh window paints its panel whole, once.
TEST(PanelOnScreen, ChangesLeaveNoTraceOfEarlierTexts) {
    struct Scenario {
        const char* name;
        std::vector<Change> changes;
    };
    const Scenario scenarios[] = {
        {"a limit notice, then the other language",
         {typeInto(&Ui::TFRMCB3::nbxContainerWidth, 0), [](TFrmCB3& w) { w.Switch1->click(); }}},
        {"a plan that shrinks to one block",
         {typeInto(&Ui::TFRMCB3::nbxContainerLength, 17100),
          typeInto(&Ui::TFRMCB3::nbxContainerWidth, 2600),
          typeInto(&Ui::TFRMCB3::nbxContainerHeight, 3200),
          typeInto(&Ui::TFRMCB3::nbxCartonLength, 129), typeInto(&Ui::TFRMCB3::nbxCartonWidth, 129),
          typeInto(&Ui::TFRMCB3::nbxCartonHeight, 129)}},
    };
    int index = 0;
    for (const Scenario& scenario : scenarios) {
        SCOPED_TRACE(scenario.name);
        ++index;
        QImage changed;
        {
            TFrmCB3 w(nullptr, kEnglishPath);
            showAndSettle(w);
            for (const Change& change : scenario.changes) {
                change(w);
                QTest::qWait(100);
            }
            changed = panelOnScreen(w);
        }
        TFrmCB3 fresh(nullptr, kEnglishPath);
        for (const Change& change : scenario.changes) change(fresh);
        showAndSettle(fresh);
        const QImage painted_once = panelOnScreen(fresh);

        saveForReview(changed, QStringLiteral("panel-%1-changed.png").arg(index));
        saveForReview(painted_once, QStringLiteral("panel-%1-painted-once.png").arg(index));
        ASSERT_EQ(changed.size(), painted_once.size());
        EXPECT_EQ(differingPixels(changed, painted_once, 8), 0);
    }
}

}  // namespace

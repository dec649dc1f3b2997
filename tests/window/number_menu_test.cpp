// The context menu of a number box, as a right click opens it: drawn as the desktop draws
// menus, not in the box's own looks, and worded in the window's language.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <functional>

#include "tests/toolkit/gui/picture_review.h"
#include "tests/toolkit/gui/user_input.h"
#include "tests/window/frmcb3_access.h"

namespace {

// Right-clicks the box's text and runs `look` on the menu while it is open on the screen; then
// closes it.
void lookAtContextMenu(QSpinBox* box, const std::function<void(QMenu&)>& look) {
    auto* edit = box->findChild<QLineEdit*>();
    ASSERT_NE(edit, nullptr);
    bool looked = false;
    QTimer menu_watch;
    QObject::connect(&menu_watch, &QTimer::timeout, [&] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (menu == nullptr) return;
        menu_watch.stop();
        looked = true;
        if (QTest::qWaitForWindowExposed(menu)) {
            QTest::qWait(100);
            look(*menu);
        }
        menu->close();
    });
    menu_watch.start(10);
    rightClickForMenu(edit);
    EXPECT_TRUE(looked);
}

QImage onScreen(const QWidget& popup) {
    const QRect area = popup.geometry();
    return popup.screen()
        ->grabWindow(0, area.x(), area.y(), area.width(), area.height())
        .toImage()
        .convertToFormat(QImage::Format_RGB32);
}

// Each box carries its own looks; the menu on the screen matches a plain menu of the same items.
TEST(NumberBoxMenu, ShowsThePlainItemsOfAnyMenuNotTheBoxLooks) {
    TFrmCB3 w(nullptr, kEnglishPath);
    showAndActivate(w);
    const struct {
        const char* name;
        QSpinBox* box;
    } boxes[] = {
        {"space length", w.nbxContainerLength}, {"space width", w.nbxContainerWidth},
        {"space height", w.nbxContainerHeight}, {"carton length", w.nbxCartonLength},
        {"carton width", w.nbxCartonWidth},     {"carton height", w.nbxCartonHeight},
        {"number", w.nbxCartonNumber},
    };
    for (const auto& b : boxes) {
        SCOPED_TRACE(b.name);
        lookAtContextMenu(b.box, [&](QMenu& menu) {
            const QImage shown = onScreen(menu);
            QMenu plain;
            plain.addActions(menu.actions());
            plain.resize(plain.sizeHint());
            const QImage expected = plain.grab().toImage().convertToFormat(QImage::Format_RGB32);
            if (b.box == w.nbxCartonNumber) {
                saveForReview(shown, QStringLiteral("number-menu.png"));
                saveForReview(expected, QStringLiteral("number-menu-plain.png"));
            }
            ASSERT_EQ(shown.size(), expected.size());
            EXPECT_EQ(differingPixels(shown, expected, 8), 0);
        });
    }
}

// Qt's words follow the window's language switch (on: English, off: Chinese).
TEST(NumberBoxMenu, SpeaksTheWindowsLanguage) {
    TFrmCB3 w(nullptr, kChinesePath);
    showAndActivate(w);
    const struct {
        const char* name;
        bool english;
    } languages[] = {{"Chinese", false}, {"English", true}};
    for (const auto& language : languages) {
        SCOPED_TRACE(language.name);
        if (w.Switch1->isChecked() != language.english) w.Switch1->click();
        lookAtContextMenu(w.nbxContainerLength, [&](QMenu& menu) {
            saveForReview(onScreen(menu),
                          QStringLiteral("number-menu-%1.png").arg(QString::fromLatin1(language.name)));
            ASSERT_FALSE(menu.actions().isEmpty());
            // The item's shortcut follows a tab.
            const QString first_item = menu.actions().first()->text().section(u'\t', 0, 0);
            if (language.english) {
                EXPECT_EQ(first_item, QStringLiteral("&Undo"));
            } else {
                EXPECT_NE(first_item, QStringLiteral("&Undo"));
            }
        });
    }
}

}  // namespace

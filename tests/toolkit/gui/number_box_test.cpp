// The number box typed into as a person does: what a text confirmed with Enter gives, and when
// the change signal comes.
#include "toolkit/number_box.h"

#include <QApplication>
#include <QLineEdit>
#include <QSignalSpy>
#include <QVBoxLayout>
#include <QtTest/QTest>
#include <functional>
#include <gtest/gtest.h>

#include "tests/toolkit/gui/user_input.h"

namespace {

// One typing case: the range and the starting value, the keys typed into the emptied box, and the
// value and text expected once Enter confirms them.
struct Typing {
    const char* name;
    int minimum, maximum, start;
    QString keys;
    int value;
    QString shown;
};

TEST(NumberBox, TypedTextIsRoundedAndClampedAndSignalsOnlyARealChange) {
    // Four hundred nines are more digits than a double holds, yet the case expects them clamped to
    // the maximum like any other value that is too large.
    const QString four_hundred_digits = QStringLiteral("9").repeated(400);
    const Typing cases[] = {
        {"a half rounds up", 50, 20000, 685, "600.5", 601, "601"},
        {"below a half rounds down", 50, 20000, 685, "412.4", 412, "412"},
        {"a point first", 0, 100, 5, ".5", 1, "1"},
        {"a plus sign", 0, 100, 5, "+7", 7, "7"},
        {"a fifth digit above the maximum", 0, 17100, 12014, "99999", 17100, "17100"},
        {"below the minimum", 50, 20000, 685, "20", 50, "50"},
        {"a minus sign below the minimum", 0, 100, 5, "-3", 0, "0"},
        {"a negative half rounds away from zero", -10, 10, 0, "-2.5", -3, "-3"},
        {"more digits than a double holds", 0, 60000, 342, four_hundred_digits, 60000, "60000"},
        {"letters and a second point are refused", 0, 100, 5, "1x2.3.4", 12, "12"},
        {"the value held again", 50, 20000, 685, "685.2", 685, "685"},
        {"a sign alone keeps the value", 0, 100, 5, "-", 5, "5"},
        {"an empty box keeps the value", 0, 100, 5, "", 5, "5"},
    };
    for (const Typing& c : cases) {
        SCOPED_TRACE(c.name);
        TNumberBox box;
        // With keyboard tracking off, valueChanged waits for Enter, so the check before Enter can
        // require that no change signal came while typing.
        box.setKeyboardTracking(false);
        box.setRange(c.minimum, c.maximum);
        box.setValue(c.start);
        QSignalSpy changes(&box, &QSpinBox::valueChanged);
        // Selecting all and pressing Backspace empties the box, so the keys replace the starting
        // value; the empty case confirms exactly that empty text.
        box.selectAll();
        QTest::keyClick(&box, Qt::Key_Backspace);
        QTest::keyClicks(&box, c.keys);
        EXPECT_TRUE(changes.isEmpty());
        QTest::keyClick(&box, Qt::Key_Return);
        EXPECT_EQ(box.value(), c.value);
        EXPECT_EQ(box.text(), c.shown);
        // The signal is expected once only when the value moves. For example, "685.2" rounds to
        // 685, which equals the start of 685, so no signal is expected.
        EXPECT_EQ(changes.size(), c.value == c.start ? 0 : 1);
    }
}

// From 9, the first Up reaches the maximum of 10 and the second Up cannot step. Down returns to 9,
// so there are two changes in all.
TEST(NumberBox, ArrowsStepWithinTheRange) {
    TNumberBox box;
    box.setRange(0, 10);
    box.setValue(9);
    QSignalSpy changes(&box, &QSpinBox::valueChanged);
    QTest::keyClick(&box, Qt::Key_Up);
    QTest::keyClick(&box, Qt::Key_Up);
    EXPECT_EQ(box.value(), 10);
    QTest::keyClick(&box, Qt::Key_Down);
    EXPECT_EQ(box.value(), 9);
    EXPECT_EQ(changes.size(), 2);
}

// How the box gets the focus decides where the digits typed next go: over the whole number, or
// at the caret where a click put it.
TEST(NumberBox, FocusFromTabTheProgramOrTheWheelSelectsTheNumberAndAClickPlacesTheCaret) {
    QWidget window;
    auto* before = new QLineEdit(&window);
    auto* box = new TNumberBox(&window);
    box->setRange(0, 1000);
    auto* layout = new QVBoxLayout(&window);
    layout->addWidget(before);
    layout->addWidget(box);
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    auto* edit = box->findChild<QLineEdit*>();
    ASSERT_NE(edit, nullptr);
    const struct {
        const char* name;
        int start;
        std::function<void()> focusBox;
        QString shown;
    } ways[] = {
        {"Tab", 200, [&] { QTest::keyClick(before, Qt::Key_Tab); }, "5"},
        {"the program", 200, [&] { box->setFocus(); }, "5"},
        {"the wheel turned down at the minimum, where it cannot step", 0,
         [&] { turnWheelOver(box, -120); }, "5"},
        {"a click behind the last digit", 200,
         [&] { QTest::mouseClick(edit, Qt::LeftButton, {}, {edit->width() - 2, edit->height() / 2}); },
         "2005"},
    };
    // Each way starts with the focus on the line edit before the box, so the box must gain the
    // focus anew from its starting value.
    for (const auto& way : ways) {
        SCOPED_TRACE(way.name);
        before->setFocus();
        box->setValue(way.start);
        // In the wheel case the value starts at the minimum of 0, so turning down leaves it
        // unchanged and only the focus is tested.
        way.focusBox();
        ASSERT_TRUE(box->hasFocus());
        // The keys go to whichever widget holds the focus, which may be the box's inner line edit.
        // A selected "200" is replaced by "5", while a caret behind the last digit gives "2005".
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("5"));
        EXPECT_EQ(box->text(), way.shown);
    }
}

}  // namespace

// The main window driven as a user drives it: start-up, languages, the number rule, the input
// limits, the block list, the loading side and the help page.
#include <gtest/gtest.h>

#include <QApplication>
#include <QOpenGLWidget>
#include <QScreen>
#include <QDesktopServices>
#include <QLineEdit>
#include <QTest>
#include <QUrl>
#include <QWheelEvent>
#include <functional>

#include "engine/input_limits.h"
#include "engine/solve.h"
#include "tests/engine/design_inputs.h"
#include "tests/engine/plan_checks.h"
#include "tests/toolkit/gui/picture_review.h"
#include "tests/toolkit/gui/user_input.h"
#include "tests/window/frmcb3_access.h"
#include "window/block_label.h"
#include "window/language_texts.h"

namespace {

// Expected captions of one language for every control that the language switch relabels. Both
// instances below fill it by position, so a new field needs a value in each, in the same place,
// and a matching check in expectTexts.
struct LanguageTexts {
    const char* caption;
    const char* spaceGroup;
    const char* cartonGroup;
    const char* length;
    const char* width;
    const char* height;
    const char* uprightOnly;
    const char* deeperSearch;
    const char* number;
    const char* front;
    const char* down;
    const char* right;
    const char* show;
};

// The strings follow the field order of LanguageTexts, from the window caption to the text of the
// "show" label.
const LanguageTexts kEnglish{"Cubello R7", "Space (mm)", "Carton (mm)", "Length", "Width", "Height",
                             "Upright only", "Deeper search", "Number", "Front", "Down", "Right", "Show"};
// expectTexts reads these through QString::fromUtf8, so this source file has to stay UTF-8 for the
// Chinese texts to compare equal.
const LanguageTexts kChinese{"Vantor装箱 R7", "空间大小 (mm)", "纸箱尺寸 (mm)", "长", "宽", "高",
                             "只平放", "增强搜索", "装箱数", "靠前", "靠下", "靠右", "显示"};

// Each length, width and height text is checked on both label triples, the space's and the
// carton's, against the same field. The help button reads "?" in either language.
void expectTexts(const TFrmCB3& w, const LanguageTexts& t) {
    const auto u = [](const char* text) { return QString::fromUtf8(text); };
    EXPECT_EQ(w.windowTitle(), u(t.caption));
    EXPECT_EQ(w.GroupBox1->title(), u(t.spaceGroup));
    EXPECT_EQ(w.GroupBox2->title(), u(t.cartonGroup));
    EXPECT_EQ(w.Label2->text(), u(t.length));
    EXPECT_EQ(w.Label3->text(), u(t.width));
    EXPECT_EQ(w.Label4->text(), u(t.height));
    EXPECT_EQ(w.Label6->text(), u(t.length));
    EXPECT_EQ(w.Label7->text(), u(t.width));
    EXPECT_EQ(w.Label8->text(), u(t.height));
    EXPECT_EQ(w.cbxQu->text(), u(t.uprightOnly));
    EXPECT_EQ(w.cbxDepth3->text(), u(t.deeperSearch));
    EXPECT_EQ(w.Label9->text(), u(t.number));
    EXPECT_EQ(w.rbnFRONT->text(), u(t.front));
    EXPECT_EQ(w.rbnDOWN->text(), u(t.down));
    EXPECT_EQ(w.rbnRIGHT->text(), u(t.right));
    EXPECT_EQ(w.Label1->text(), u(t.show));
    EXPECT_EQ(w.cbnHelp->text(), u("?"));
}

// The blocks of the plan point at the solution's task, which lives as long as the solution.
engine::Solution solved(const engine::SolveInputs& in) {
    // std::get throws std::bad_variant_access when solve returns its other alternative, so a
    // rejected input ends the test with an exception instead of giving an empty plan.
    return std::get<engine::Solution>(engine::solve(in));
}

// Each case builds its own window because the language is settled once, from the path handed to
// the constructor; the values checked after the texts are the same in both languages.
TEST(StartUp, LanguageFollowsTheProgramPathAndTheDesignValuesAreSolved) {
    struct Case {
        const char* name;
        QString path;
        bool english;
        const LanguageTexts& texts;
    };
    const Case cases[] = {
        {"path with CUBELLO", kEnglishPath, true, kEnglish},
        {"path without the word", kChinesePath, false, kChinese},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TFrmCB3 w(nullptr, c.path);
        EXPECT_EQ(w.Switch1->isChecked(), c.english);
        expectTexts(w, c.texts);

        const engine::T* task = Access::task(w);
        EXPECT_EQ(task->length, 685);
        EXPECT_EQ(task->width, 548);
        EXPECT_EQ(task->height, 489);
        EXPECT_FALSE(task->upright);
        EXPECT_FALSE(task->noSearch);
        // The space region holds the width 2337 along x, the height 2388 along y and the length
        // 12014 along z, as the form's default box values show.
        EXPECT_EQ(*Access::space(w), engine::St(0, 0, 0, 2337, 2388, 12014));
        const engine::Solution solution = solved(engine_test::designInputs());
        const engine::Plan& expected = solution.plan;
        engine_test::expectSamePlan(Access::plan(w), expected, engine_test::Tasks::EachOwn);
        EXPECT_TRUE(Access::wholeContainer(w));
        // In whole-container mode the cap, the current number and the number box all equal the
        // carton count of the plan.
        EXPECT_EQ(Access::maxNumber(w), engine::countCartons(expected));
        EXPECT_EQ(Access::number(w), engine::countCartons(expected));
        EXPECT_EQ(w.nbxCartonNumber->value(), engine::countCartons(expected));
        // Depth 3 goes with the unticked deeper-search box; ticking it gives 4.
        EXPECT_EQ(Access::task(w)->depth, 3);
        // The loading-side buttons stay hidden while the whole container is filled; Down is
        // checked from the start, so a later click on Front or Right is a real change.
        EXPECT_TRUE(w.rbnFRONT->isHidden());
        EXPECT_TRUE(w.rbnDOWN->isHidden());
        EXPECT_TRUE(w.rbnRIGHT->isHidden());
        EXPECT_TRUE(w.rbnDOWN->isChecked());
    }
}

TEST_F(MainWindowTest, FormHoldsTheDesignLimitsAndDefaults) {
    struct Box {
        const char* name;
        const QSpinBox* box;
        int minimum, maximum;
        // The solve's own upper limit for this kind of value, which the box's maximum may not
        // pass.
        double accepted;  // the largest value that the solve accepts
    };
    // The space boxes stop at the table maxima of the solve's task, and no box goes beyond
    // what the solve accepts.
    const double size = engine::kMaxDimension;
    // Cast to double so the EXPECT_LE below compares values of one type with the size limit.
    const auto number = static_cast<double>(engine::kMaxCartonCount);
    const Box boxes[] = {
        {"space length", w.nbxContainerLength, 0, engine::kTableMaxLength, size},
        {"space width", w.nbxContainerWidth, 0, engine::kTableMaxWidth, size},
        {"space height", w.nbxContainerHeight, 0, engine::kTableMaxHeight, size},
        {"carton length", w.nbxCartonLength, 50, 20000, size},
        {"carton width", w.nbxCartonWidth, 50, 20000, size},
        {"carton height", w.nbxCartonHeight, 30, 20000, size},
        {"number", w.nbxCartonNumber, 0, 60000, number},
    };
    for (const Box& b : boxes) {
        SCOPED_TRACE(b.name);
        EXPECT_EQ(b.box->minimum(), b.minimum);
        EXPECT_EQ(b.box->maximum(), b.maximum);
        EXPECT_LE(b.box->maximum(), b.accepted);
        // With keyboard tracking off, typed digits raise valueChanged only on confirmation or
        // focus loss, which the typing tests rely on.
        EXPECT_FALSE(b.box->keyboardTracking());
    }
    EXPECT_EQ(w.nbxContainerLength->value(), 12014);
    EXPECT_EQ(w.nbxContainerWidth->value(), 2337);
    EXPECT_EQ(w.nbxContainerHeight->value(), 2388);
    EXPECT_EQ(w.nbxCartonLength->value(), 685);
    EXPECT_EQ(w.nbxCartonWidth->value(), 548);
    EXPECT_EQ(w.nbxCartonHeight->value(), 489);
    EXPECT_FALSE(w.cbxQu->isChecked());
    EXPECT_FALSE(w.cbxDepth3->isChecked());
    // The size is checked before the window is shown; the layout checks below need it exposed.
    EXPECT_EQ(w.size(), QSize(1024, 768));

    w.showNormal();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    // The side layer is a 270-pixel strip, flush with the right edge of the 3D view and as tall as
    // it; the panel sits centred in it.
    const QRect layer = w.Layer3D1->geometry();
    EXPECT_EQ(layer.width(), 270);
    EXPECT_EQ(layer.height(), w.viewport()->height());
    EXPECT_EQ(layer.right(), w.viewport()->width() - 1);
    EXPECT_EQ(w.Panel1->size(), QSize(248, 565));
    EXPECT_EQ(w.Panel1->geometry().center(), w.Layer3D1->rect().center());
    // The design values show whole at the boxes' design sizes (a line edit keeps 2 pixels
    // clear on each side of its text).
    for (const Box& b : boxes) {
        SCOPED_TRACE(b.name);
        const auto* edit = b.box->findChild<const QLineEdit*>();
        ASSERT_NE(edit, nullptr);
        // For example, a line edit with a 100-pixel contents rectangle leaves 96 pixels for the
        // text of the box.
        EXPECT_LE(edit->fontMetrics().tightBoundingRect(edit->text()).width(), edit->contentsRect().width() - 4);
    }
}

TEST_F(MainWindowTest, LanguageSwitchRelabelsAndReplacesANoticeWithoutSolving) {
    // A zero width breaks the dimension range and puts the dimension notice in place of the "show"
    // text.
    w.nbxContainerWidth->setValue(0);
    ASSERT_EQ(w.Label1->text(), formatLimitMessage(true, false));

    // The switch only relabels: the plan stays empty and the cap stays 0, so no solve ran, and the
    // notice gives way to the label's own text.
    w.Switch1->click();
    expectTexts(w, kChinese);
    EXPECT_TRUE(Access::plan(w).empty());
    EXPECT_EQ(Access::maxNumber(w), 0);

    w.Switch1->click();
    expectTexts(w, kEnglish);
}

TEST_F(MainWindowTest, NumberZeroIsRejectedAndReturnsToWholeContainerMode) {
    // setValue raises valueChanged whatever the keyboard tracking, and 0 lies below the quantity
    // range of 1 to 65535, hence the dimension-and-quantity notice.
    w.nbxCartonNumber->setValue(0);
    EXPECT_EQ(w.Label1->text(), formatLimitMessage(true, false));
    EXPECT_TRUE(Access::wholeContainer(w));
    EXPECT_EQ(Access::maxNumber(w), 0);
    EXPECT_TRUE(Access::plan(w).empty());
    // After the rejection the task, the request and the space are all gone, not kept from the
    // earlier solve.
    EXPECT_EQ(Access::task(w), nullptr);
    EXPECT_EQ(Access::request(w), nullptr);
    EXPECT_EQ(Access::space(w), nullptr);
    EXPECT_TRUE(w.rbnDOWN->isHidden());
    EXPECT_TRUE(w.qB0->isHidden());
    EXPECT_EQ(w.nbxCartonNumber->value(), 0);

    // The rejection selected whole-container mode, whose number is the plan's output: a new
    // size solves.
    w.nbxContainerLength->setValue(12000);
    EXPECT_EQ(w.Label1->text(), QStringLiteral("Show"));
    EXPECT_EQ(w.nbxCartonNumber->value(), Access::maxNumber(w));
    EXPECT_GT(Access::maxNumber(w), 0);
}

// A space that holds no carton writes 0 into the number box; the number is the plan's output in
// whole-container mode and locks no later solve.
TEST_F(MainWindowTest, SpaceThatHeldNoCartonLeavesLaterSolvesFree) {
    // Typing into a box needs a shown window so that the box can take the focus.
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    // No orientation of the 685 x 548 x 489 carton fits under 100 mm, so the plan is empty and its
    // count of 0 goes into the number box.
    typeAndConfirm(w.nbxContainerHeight, QStringLiteral("100"));
    ASSERT_TRUE(Access::plan(w).empty());
    ASSERT_EQ(w.nbxCartonNumber->value(), 0);

    // Restoring the design height gives the design plan again: the 0 written into the number box
    // did not become a count request.
    typeAndConfirm(w.nbxContainerHeight, QStringLiteral("2388"));
    EXPECT_EQ(w.Label1->text(), QStringLiteral("Show"));
    engine_test::expectSamePlan(Access::plan(w), solved(engine_test::designInputs()).plan,
                                engine_test::Tasks::EachOwn);
    EXPECT_EQ(w.nbxCartonNumber->value(), Access::maxNumber(w));
    EXPECT_FALSE(w.qB0->isHidden());

    // In count mode the number is an input again, and 0 is out of range.
    typeAndConfirm(w.nbxCartonNumber, QStringLiteral("0"));
    EXPECT_EQ(w.Label1->text(), formatLimitMessage(true, false));
}

TEST_F(MainWindowTest, NumberAboveTheWholeContainerCountIsSetBackAndSolvedInCountMode) {
    const int whole = Access::maxNumber(w);
    // More than 100 leaves room for the count of whole - 40 checked below to stay positive.
    ASSERT_GT(whole, 100);

    // For example, with a whole-container count of 300, asking for 350 sets the box back to 300
    // and solves a count request for 300.
    w.nbxCartonNumber->setValue(whole + 50);
    EXPECT_EQ(w.nbxCartonNumber->value(), whole);
    EXPECT_FALSE(Access::wholeContainer(w));
    EXPECT_EQ(Access::request(w)->number, whole);
    EXPECT_EQ(engine::countCartons(Access::plan(w)), whole);
    EXPECT_FALSE(w.rbnDOWN->isHidden());

    w.nbxCartonNumber->setValue(whole - 40);
    EXPECT_EQ(engine::countCartons(Access::plan(w)), whole - 40);
    // A count-mode solve keeps the cap of the last whole-container plan.
    EXPECT_EQ(Access::maxNumber(w), whole);
    EXPECT_EQ(w.Label1->text(), QStringLiteral("Show"));
}

TEST_F(MainWindowTest, TypedNumberCountsWhenConfirmed) {
    // Until Return is pressed the typed 120 has raised no change, so the mode is still
    // whole-container.
    typeOver(w.nbxCartonNumber, QStringLiteral("120"));
    EXPECT_TRUE(Access::wholeContainer(w));
    QTest::keyClick(w.nbxCartonNumber, Qt::Key_Return);
    EXPECT_FALSE(Access::wholeContainer(w));
    EXPECT_EQ(engine::countCartons(Access::plan(w)), 120);
}

TEST_F(MainWindowTest, TypedSizesAreRoundedAndClampedIntoTheBoxThenSolved) {
    // What the solve took from the box.
    const auto carton_length = [this] { return int{Access::task(w)->length}; };
    const auto carton_width = [this] { return int{Access::task(w)->width}; };
    const auto space_length = [this] { return int{Access::space(w)->z1}; };
    struct Case {
        const char* name;
        QSpinBox* box;
        QString keys;
        int value;
        std::function<int()> solved;
    };
    const Case cases[] = {
        {"carton length with a half", w.nbxCartonLength, "600.5", 601, carton_length},
        {"carton width below a half", w.nbxCartonWidth, "412.4", 412, carton_width},
        {"space length above its maximum", w.nbxContainerLength, "99999", 17100, space_length},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case first enters count mode, so the whole-container check after the typed change
        // shows that the size change left count mode.
        w.nbxCartonNumber->setValue(100);
        ASSERT_FALSE(Access::wholeContainer(w));
        typeAndConfirm(c.box, c.keys);
        EXPECT_EQ(c.box->value(), c.value);
        EXPECT_EQ(c.box->text(), QString::number(c.value));
        // The change solved again, from the whole space.
        EXPECT_TRUE(Access::wholeContainer(w));
        ASSERT_EQ(w.Label1->text(), QStringLiteral("Show"));
        EXPECT_EQ(c.solved(), c.value);
    }

    // 50 mm cartons would fill the space beyond the count limit: the solve refuses them.
    typeAndConfirm(w.nbxCartonLength, QStringLiteral("20"));
    EXPECT_EQ(w.nbxCartonLength->value(), 50);
    EXPECT_EQ(w.Label1->text(), formatLimitMessage(true, true));
}

TEST_F(MainWindowTest, TypedNumberCountsWhenTheBoxLosesTheFocusInAnyWay) {
    w.showNormal();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    w.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    // A second top-level window, used by the last way of leaving to take the activation away from
    // the main window.
    QWidget other_window;
    other_window.resize(100, 100);
    const struct {
        const char* name;
        std::function<void()> leave;
    } ways[] = {
        {"Tab", [&] { QTest::keyClick(w.nbxCartonNumber, Qt::Key_Tab); }},
        {"a click on the 3D view", [&] { QTest::mouseClick(w.viewport(), Qt::LeftButton, {}, {100, 100}); }},
        {"a click on the side panel's ground", [&] { QTest::mouseClick(w.Panel1, Qt::LeftButton, {}, {200, 500}); }},
        {"another window", [&] {
             other_window.show();
             other_window.activateWindow();
             ASSERT_TRUE(QTest::qWaitForWindowActive(&other_window));
         }},
    };
    // The cases type 50, 60, 70 and 80, each different from the number before, so every focus loss
    // carries a real change.
    int typed = 40;
    for (const auto& way : ways) {
        SCOPED_TRACE(way.name);
        // The main window is made active again before each case, as the last way leaves the other
        // window active.
        w.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
        typed += 10;
        typeOver(w.nbxCartonNumber, QString::number(typed));
        ASSERT_TRUE(w.nbxCartonNumber->hasFocus());
        way.leave();
        EXPECT_FALSE(w.nbxCartonNumber->hasFocus());
        EXPECT_FALSE(Access::wholeContainer(w));
        EXPECT_EQ(Access::number(w), typed);
        EXPECT_EQ(engine::countCartons(Access::plan(w)), typed);
    }
}

TEST_F(MainWindowTest, NoCapAfterARejection) {
    const int whole = Access::maxNumber(w);
    w.nbxCartonNumber->setValue(0);
    // After a rejection the cap is 0, which means no cap at all.
    ASSERT_EQ(Access::maxNumber(w), 0);

    w.nbxCartonNumber->setValue(whole + 50);
    // Without a cap the box keeps whole + 50 instead of being set back.
    EXPECT_EQ(w.nbxCartonNumber->value(), whole + 50);
    EXPECT_FALSE(Access::wholeContainer(w));
    EXPECT_EQ(Access::request(w)->number, whole + 50);
    // The engine gives the fullest plan it finds for a request beyond the space.
    EXPECT_LE(engine::countCartons(Access::plan(w)), whole + 50);
}

TEST_F(MainWindowTest, SizeOrUprightChangeReturnsToWholeContainerModeAndDepthKeepsTheMode) {
    w.nbxCartonNumber->setValue(100);
    ASSERT_FALSE(Access::wholeContainer(w));

    // Deeper search changes the search depth only and keeps the count of 100.
    w.cbxDepth3->setChecked(true);
    EXPECT_FALSE(Access::wholeContainer(w));
    EXPECT_EQ(Access::task(w)->depth, 4);
    EXPECT_EQ(engine::countCartons(Access::plan(w)), 100);

    // Upright-only changes what fits, so the window returns to whole-container mode and shows the
    // new full count.
    w.cbxQu->setChecked(true);
    EXPECT_TRUE(Access::wholeContainer(w));
    EXPECT_TRUE(Access::task(w)->upright);
    EXPECT_EQ(w.nbxCartonNumber->value(), Access::maxNumber(w));
    EXPECT_TRUE(w.rbnFRONT->isHidden());
}

TEST_F(MainWindowTest, CountLimitRefusesA90MillimetreCubeAndAcceptsA100MillimetreCube) {
    // Each side is typed and confirmed in turn; after the third a 90 mm cube would pass the count
    // limit.
    typeCarton(w, 90, 90, 90);
    EXPECT_EQ(w.Label1->text(), formatLimitMessage(true, true));
    // The notice fits the label's height at its width without being cut off.
    EXPECT_LE(w.Label1->heightForWidth(w.Label1->width()), w.Label1->height());
    EXPECT_EQ(Access::maxNumber(w), 0);
    // A refused solve leaves no block list.
    EXPECT_TRUE(w.qB0->isHidden());

    // In Chinese, a 91 mm length is refused as well, with the Chinese count notice.
    w.Switch1->click();
    w.nbxCartonLength->setValue(91);
    EXPECT_EQ(w.Label1->text(), formatLimitMessage(false, true));

    typeCarton(w, 100, 100, 100);
    // 100 mm cubes are accepted and the label shows the Chinese "show" text again.
    EXPECT_EQ(w.Label1->text(), QString::fromUtf8("显示"));
    // 23 x 23 x 120 cartons: more than the number box holds. The box stops at its maximum, and
    // that write starts no solve.
    EXPECT_EQ(Access::maxNumber(w), 63480);
    EXPECT_EQ(Access::number(w), 63480);
    EXPECT_EQ(w.nbxCartonNumber->value(), 60000);
    EXPECT_TRUE(Access::wholeContainer(w));
}

TEST_F(MainWindowTest, RejectedSpaceKeepsTheOutlineOfTheLastAcceptedSpace) {
    // A zero width removes the drawn blocks, but the container outline keeps the last accepted
    // width: 2337 mm times 0.01 gives the depth 23.37.
    w.nbxContainerWidth->setValue(0);
    EXPECT_EQ(w.Label1->text(), formatLimitMessage(true, false));
    EXPECT_TRUE(Access::sceneObjects(w).blockCubes.empty());
    EXPECT_FLOAT_EQ(w.scbContainer->Depth, 23.37f);
    EXPECT_EQ(w.nbxContainerWidth->value(), 0);
}

// Ten fixed boxes: the first plan.size() are shown and ticked, with the label of their block, and
// the rest are hidden; a plan of more than ten blocks shows all ten.
void expectBlockList(const TFrmCB3& w, const engine::Plan& plan) {
    const QCheckBox* boxes[] = {w.qB0, w.qB1, w.qB2, w.qB3, w.qB4, w.qB5, w.qB6, w.qB7, w.qB8, w.qB9};
    for (std::size_t i = 0; i < 10; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(boxes[i]->isHidden(), i >= plan.size());
        if (i < plan.size()) {
            EXPECT_TRUE(boxes[i]->isChecked());
            EXPECT_EQ(boxes[i]->text(), formatBlockLabel(plan[i]));
        }
    }
}

TEST_F(MainWindowTest, BlockListShowsOneTickedBoxPerBlockAndHidesTheRest) {
    // The design values give a plan of three blocks.
    ASSERT_EQ(Access::plan(w).size(), 3u);
    // Three blocks: boxes 0 to 2 are shown, boxes 3 to 9 hidden.
    expectBlockList(w, Access::plan(w));
    EXPECT_EQ(w.qB0->text(), formatBlockLabel(Access::plan(w)[0]));

    // No carton fits a space 100 mm high: an accepted, empty plan. Its total of 0 goes into the
    // number box.
    w.nbxContainerHeight->setValue(100);
    EXPECT_EQ(w.Label1->text(), QStringLiteral("Show"));
    ASSERT_TRUE(Access::plan(w).empty());
    expectBlockList(w, Access::plan(w));
    EXPECT_EQ(w.nbxCartonNumber->value(), 0);
}

TEST_F(MainWindowTest, LoadingSideChoosesTheSideOfTheSolve) {
    // A number under the whole count puts the window in count mode, where the loading sides take
    // part in the solve.
    w.nbxCartonNumber->setValue(100);
    struct Case {
        const char* name;
        QRadioButton* button;
        engine::LoadingSide side;
    };
    // Down comes last, after Right, so each click changes the checked side.
    const Case cases[] = {
        {"front", w.rbnFRONT, engine::LoadingSide::Front},
        {"right", w.rbnRIGHT, engine::LoadingSide::Right},
        {"down", w.rbnDOWN, engine::LoadingSide::Down},
    };
    std::vector<engine::Plan> plans;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The focus is put elsewhere first, so that finding it on the number box shows that the
        // click moved it there.
        w.nbxContainerLength->setFocus();
        c.button->click();
        EXPECT_EQ(w.focusWidget(), w.nbxCartonNumber);
        EXPECT_FALSE(Access::wholeContainer(w));
        engine_test::expectSamePlan(Access::plan(w),
                                    solved(engine_test::designInputs(100, c.side)).plan,
                                    engine_test::Tasks::EachOwn);
        plans.push_back(Access::plan(w));
    }
    // The three sides give three different plans, so the comparison above tells them apart.
    EXPECT_NE(plans[0][0].region, plans[1][0].region);
    EXPECT_NE(plans[0][0].region, plans[2][0].region);
    EXPECT_NE(plans[1][0].region, plans[2][0].region);
}

// A new side unchecks the previous one, which raises its change as well: one solve in all.
TEST_F(MainWindowTest, ANewLoadingSideSolvesOnce) {
    // Count mode with Down checked, so that clicking Front is a change.
    w.nbxCartonNumber->setValue(100);
    ASSERT_TRUE(w.rbnDOWN->isChecked());
    int solves = 0;
    // Runs after the window's own handler of each change.
    const auto countSolve = [this, &solves] {
        if (!Access::plan(w).empty()) {
            ++solves;
            Access::editPlan(w).clear();
        }
    };
    QObject::connect(w.rbnDOWN, &QRadioButton::toggled, countSolve);
    QObject::connect(w.rbnFRONT, &QRadioButton::toggled, countSolve);
    // Cleared before the click, so only solves caused by the click are counted.
    Access::editPlan(w).clear();
    // Front is toggled on and Down is toggled off: two signals, one solve expected.
    w.rbnFRONT->click();
    EXPECT_EQ(solves, 1);
}

// Receives the URLs that QDesktopServices::openUrl would open. It is called by its name, "open",
// so it has to stay a slot, and the moc output included at the end of the file has to be built.
class UrlRecorder : public QObject {
    Q_OBJECT

public:
    QList<QUrl> urls;

public slots:
    void open(const QUrl& url) { urls.append(url); }
};

TEST_F(MainWindowTest, HelpButtonOpensThePageOfTheLanguage) {
    UrlRecorder recorder;
    // Routes every https URL opened by the window to the recorder instead of a browser.
    QDesktopServices::setUrlHandler(QStringLiteral("https"), &recorder, "open");
    QTest::mouseClick(w.cbnHelp, Qt::LeftButton);
    w.Switch1->click();
    QTest::mouseClick(w.cbnHelp, Qt::LeftButton);
    // Unset before the assertions, because a failing ASSERT returns at once and would leave the
    // handler pointing at a recorder that no longer exists.
    QDesktopServices::unsetUrlHandler(QStringLiteral("https"));

    ASSERT_EQ(recorder.urls.size(), 2);
    EXPECT_EQ(recorder.urls[0].path(), QStringLiteral("/cb30be/"));
    EXPECT_EQ(recorder.urls[1].path(), QStringLiteral("/cb30bc/"));
    // Only the paths differ between the two languages; the host is the same.
    EXPECT_EQ(recorder.urls[0].host(), recorder.urls[1].host());
}

TEST_F(MainWindowTest, WheelOverTheNumberBoxGivesItTheFocus) {
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    w.activateWindow();
    w.nbxContainerLength->setFocus();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    ASSERT_FALSE(w.nbxCartonNumber->hasFocus());

    const QPointF centre = w.nbxCartonNumber->rect().center();
    // One notch: an angle delta of 120 upwards, at the centre of the box.
    QWheelEvent wheel(centre, w.nbxCartonNumber->mapToGlobal(centre), QPoint(), QPoint(0, 120),
                      Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    // sendEvent delivers at once, so the focus can be checked on the next line.
    QApplication::sendEvent(w.nbxCartonNumber, &wheel);
    EXPECT_TRUE(w.nbxCartonNumber->hasFocus());
}

// Digits that a person types go to the control with the focus.
void typeIntoFocus(const QString& keys) {
    // Keys go to whatever control actually has the focus, so the test shows where the window put
    // it.
    QWidget* focused = QApplication::focusWidget();
    ASSERT_NE(focused, nullptr);
    QTest::keyClicks(focused, keys);
    QTest::keyClick(focused, Qt::Key_Return);
}

// Where the window hands the number box the focus, the number is selected: the digits typed
// next replace it instead of joining it.
TEST_F(MainWindowTest, DigitsTypedAfterTheWindowFocusedTheNumberReplaceIt) {
    showAndActivate(w);
    // Count mode first, so that the numbers typed later are count requests.
    typeAndConfirm(w.nbxCartonNumber, QStringLiteral("200"));
    ASSERT_FALSE(Access::wholeContainer(w));
    const struct {
        const char* name;
        std::function<void()> focusNumber;
    } ways[] = {
        {"a click on a loading side", [&] { QTest::mouseClick(w.rbnFRONT, Qt::LeftButton); }},
        {"the wheel over the number box", [&] { turnWheelOver(w.nbxCartonNumber, 120); }},
    };
    // The two cases type 50 and 60.
    int typed = 40;
    for (const auto& way : ways) {
        SCOPED_TRACE(way.name);
        // A click on the 3D view takes the focus away from the number box before each way gives it
        // back.
        QTest::mouseClick(w.viewport(), Qt::LeftButton, {}, {100, 100});
        ASSERT_FALSE(w.nbxCartonNumber->hasFocus());
        way.focusNumber();
        ASSERT_TRUE(w.nbxCartonNumber->hasFocus());
        typed += 10;
        typeIntoFocus(QString::number(typed));
        EXPECT_EQ(w.nbxCartonNumber->value(), typed);
        EXPECT_EQ(Access::number(w), typed);
        EXPECT_EQ(engine::countCartons(Access::plan(w)), typed);
    }
}

// The window's first focus, at start, hands over the whole number as well.
TEST_F(MainWindowTest, DigitsTypedAsTheWindowOpensReplaceTheFocusedSize) {
    showAndActivate(w);
    // At start the focus is on the space length box, with its whole value selected.
    ASSERT_TRUE(w.nbxContainerLength->hasFocus());
    typeIntoFocus(QStringLiteral("6000"));
    EXPECT_EQ(w.nbxContainerLength->value(), 6000);
    // The space length is held in z1, so 6000 replacing 12014 reached the solve.
    EXPECT_EQ(Access::space(w)->z1, 6000);
}

// Made smaller than the side panel, the window keeps the whole panel, the language switch at
// its foot too, beside a strip of the view that still shows the plan.
TEST_F(MainWindowTest, SmallestWindowShowsTheWholePanelBesideThePlan) {
    showAndActivate(w);
    const QSize asked[] = {{800, 480}, {300, 300}};
    for (const QSize& size : asked) {
        SCOPED_TRACE(testing::Message() << size.width() << " x " << size.height());
        w.resize(size);
        // Leaves time for the resize and the repaint before the grabs.
        QTest::qWait(200);
        const QRect panel(w.Panel1->mapTo(&w, QPoint(0, 0)), w.Panel1->size());
        EXPECT_TRUE(w.rect().contains(panel));
        // The visible region equals the whole switch: no part of it is covered or cut off.
        EXPECT_EQ(w.Switch1->visibleRegion(), QRegion(w.Switch1->rect()));
        const QRect frame = w.geometry();
        saveForReview(w.screen()->grabWindow(0, frame.x(), frame.y(), frame.width(), frame.height()).toImage(),
                      QStringLiteral("smallest-%1x%2.png").arg(size.width()).arg(size.height()));
        // The view keeps beside the panel at least the panel's width, and shows the plan's
        // blocks there (the lit faces of the yellow material).
        EXPECT_GE(w.Layer3D1->x(), w.Layer3D1->width());
        const QImage view = w.viewport()->grabFramebuffer();
        const QRect strip(0, 0, w.Layer3D1->x(), view.height());
        // Pixels within 60 of the yellow material's lit colour, counted only in the strip to the
        // left of the panel.
        const int block_pixels = countPixelsWhere(
            view, strip, [](QRgb pixel) { return isNear(pixel, qRgb(0xBF, 0xA6, 0x73), 60); });
        EXPECT_GT(block_pixels, 2000);
    }
}

}  // namespace

#include "frmcb3_test.moc"

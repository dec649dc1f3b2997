// Test access to the main window's private state, and a fixture with a fresh window.
#pragma once

#include <gtest/gtest.h>

#include <QSpinBox>
#include <QString>
#include <QTest>
#include <memory>

#include "engine/plan.h"
#include "tests/engine/value_printers.h"
#include "tests/window/print_qstring.h"
#include "window/frmcb3d.h"

struct FrmCB3TestAccess {
    static const engine::Plan& plan(const TFrmCB3& w) { return w.plan; }
    static engine::Plan& editPlan(TFrmCB3& w) { return w.plan; }
    static engine::T* task(const TFrmCB3& w) { return w.task.get(); }
    static engine::Kt* request(const TFrmCB3& w) { return w.request.get(); }
    static engine::St* space(const TFrmCB3& w) { return w.space.get(); }
    static bool wholeContainer(const TFrmCB3& w) { return w.wholeContainer; }
    static std::uint16_t number(const TFrmCB3& w) { return w.number; }
    static std::uint16_t maxNumber(const TFrmCB3& w) { return w.maxNumber; }
    static const SceneObjects& sceneObjects(const TFrmCB3& w) { return w.scene->objects(); }
    static void buildScene(TFrmCB3& w) { w.buildScene(); }
    static void showPlan(TFrmCB3& w) { w.showPlan(); }
};

using Access = FrmCB3TestAccess;

// A program path that starts the window in English, and one that starts it in Chinese.
inline const QString kEnglishPath = QStringLiteral("/opt/CUBELLO/bin/loader");
inline const QString kChinesePath = QStringLiteral("/opt/vantor/bin/loader");

// A fresh main window per test, started in English unless a test makes its own.
class MainWindowTest : public testing::Test {
protected:
    std::unique_ptr<TFrmCB3> window = std::make_unique<TFrmCB3>(nullptr, kEnglishPath);
    TFrmCB3& w = *window;
};

// Shows the window and makes it the one that takes the keys.
inline void showAndActivate(TFrmCB3& w) {
    w.showNormal();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    w.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
}

// Types `keys` over the whole text of the box, without confirming them.
inline void typeOver(QSpinBox* box, const QString& keys) {
    box->setFocus();
    box->selectAll();
    QTest::keyClicks(box, keys);
}

// Types `keys` over the whole text of the box and confirms them with Enter.
inline void typeAndConfirm(QSpinBox* box, const QString& keys) {
    typeOver(box, keys);
    QTest::keyClick(box, Qt::Key_Return);
}

// The three carton sides, typed one after the other as a user does.
inline void typeCarton(TFrmCB3& w, int length, int width, int height) {
    typeAndConfirm(w.nbxCartonLength, QString::number(length));
    typeAndConfirm(w.nbxCartonWidth, QString::number(width));
    typeAndConfirm(w.nbxCartonHeight, QString::number(height));
}

/*
 * Drives a shown TForm3D with Qt mouse and wheel events and checks what reaches the form's
 * handlers: the button, the shift state, the pixel position and the wheel delta. It checks that
 * the overlay layer is a child of the viewport that stays at its right edge, and that events sent
 * to it never reach the handlers. It also checks that a camera and a material freed before the
 * form clear the references the form and a cube hold to them.
 */
#include "toolkit/form3d.h"
#include "toolkit/shape3d.h"

#include <vector>

#include <QApplication>
#include <QMouseEvent>
#include <QOpenGLWidget>
#include <QWheelEvent>
#include <QtTest/QTest>
#include <gtest/gtest.h>

namespace {

// One record per handler call. kind names the handler, and fields a handler does not receive take
// fixed values, mbLeft and 0.
struct MouseCall {
    const char* kind;
    TMouseButton button;
    TShiftState shift;
    float x;
    float y;
    int wheel_delta;
};

// Records what reaches the handlers, as a window deriving from the form would see it.
class RecordingForm : public TForm3D {
public:
    std::vector<MouseCall> calls;

protected:
    void onMouseDown(TMouseButton button, TShiftState shift, float x, float y) override {
        calls.push_back({"down", button, shift, x, y, 0});
    }
    void onMouseMove(TShiftState shift, float x, float y) override {
        calls.push_back({"move", TMouseButton::mbLeft, shift, x, y, 0});
    }
    void onMouseWheel(TShiftState shift, int wheel_delta, bool& handled) override {
        // Every wheel event must arrive with handled still false.
        EXPECT_FALSE(handled);
        calls.push_back({"wheel", TMouseButton::mbLeft, shift, 0, 0, wheel_delta});
    }
};

class FormTest : public testing::Test {
protected:
    // The form is sized, given a 270-pixel overlay, shown, and waited on until exposed, so the
    // viewport exists with its geometry before any event is sent.
    FormTest() {
        form.resize(800, 600);
        form.setOverlayWidth(270);
        form.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&form));
    }

    void send(QWidget* target, QEvent::Type type, QPointF at, Qt::MouseButton button,
              Qt::MouseButtons held, Qt::KeyboardModifiers keys = {}) {
        // The event is delivered at once through sendEvent, so the handlers have run when send
        // returns. The global position is mapped from the target.
        QMouseEvent event(type, at, target->mapToGlobal(at), button, held, keys);
        QApplication::sendEvent(target, &event);
    }

    void wheel(QWidget* target, int delta) {
        // The wheel delta is carried only as the y angle delta, at local point 10, 10, with an
        // empty pixel delta.
        QWheelEvent event(QPointF(10, 10), target->mapToGlobal(QPointF(10, 10)), QPoint(),
                          QPoint(0, delta), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(target, &event);
    }

    RecordingForm form;
};

TEST_F(FormTest, MouseEventsReachTheHandlersWithButtonsPixelsAndWheelDelta) {
    QWidget* viewport = form.viewport();
    send(viewport, QEvent::MouseButtonPress, {100, 50}, Qt::LeftButton, Qt::LeftButton);
    send(viewport, QEvent::MouseMove, {110.5, 52}, Qt::NoButton, Qt::LeftButton, Qt::ShiftModifier);
    send(viewport, QEvent::MouseButtonPress, {7, 8}, Qt::RightButton, Qt::RightButton);
    send(viewport, QEvent::MouseMove, {9, 8}, Qt::NoButton, Qt::RightButton);
    wheel(viewport, 120);
    wheel(viewport, -240);
    // A double click arrives as another down, so seven events give seven calls.
    send(viewport, QEvent::MouseButtonDblClick, {30, 40}, Qt::LeftButton, Qt::LeftButton);

    ASSERT_EQ(form.calls.size(), 7u);
    const MouseCall& down = form.calls[0];
    EXPECT_STREQ(down.kind, "down");
    EXPECT_EQ(down.button, TMouseButton::mbLeft);
    // The held left button shows in shift as ssLeft, and Shift adds ssShift while dragging.
    EXPECT_TRUE(down.shift & ssLeft);
    EXPECT_EQ(down.x, 100);
    EXPECT_EQ(down.y, 50);
    const MouseCall& drag = form.calls[1];
    EXPECT_EQ(drag.shift, ssLeft | ssShift);
    EXPECT_EQ(drag.x, 110.5f);
    EXPECT_EQ(form.calls[2].button, TMouseButton::mbRight);
    EXPECT_EQ(form.calls[3].shift, ssRight);
    EXPECT_EQ(form.calls[4].wheel_delta, 120);
    EXPECT_EQ(form.calls[5].wheel_delta, -240);
    EXPECT_STREQ(form.calls[6].kind, "down");
    EXPECT_EQ(form.calls[6].x, 30);
    EXPECT_EQ(form.calls[6].y, 40);
}

TEST_F(FormTest, TheOverlayLayerHugsTheRightEdgeAndKeepsItsMouse) {
    QWidget* overlay = form.overlayLayer();
    EXPECT_EQ(overlay->parentWidget(), form.viewport());
    // The overlay is 270 wide and flush right: x = 800 - 270 = 530, over the full height.
    EXPECT_EQ(overlay->geometry(), QRect(800 - 270, 0, 270, 600));
    form.resize(900, 500);
    // qWait(0) lets the resize be processed before the geometry is read again.
    QTest::qWait(0);
    EXPECT_EQ(overlay->geometry(), QRect(900 - 270, 0, 270, 500));

    send(overlay, QEvent::MouseButtonPress, {20, 20}, Qt::LeftButton, Qt::LeftButton);
    send(overlay, QEvent::MouseMove, {40, 20}, Qt::NoButton, Qt::LeftButton);
    wheel(overlay, 120);

    // Presses, moves and wheels sent to the overlay produce no handler call.
    EXPECT_TRUE(form.calls.empty());
}

// Freeing the objects with the form still shown, then the form itself, must leave no dangling
// camera or material behind (the sanitizer build checks the rest).
TEST_F(FormTest, ObjectsMayGoBeforeTheFormAndWithIt) {
    // The camera and the cube are created on the scene root and parented to it. The camera becomes
    // form.Camera, and the material is set as the cube's MaterialSource.
    auto* camera = new TCamera(form.sceneRoot());
    camera->setParent(form.sceneRoot());
    form.Camera = camera;
    auto* material = new TColorMaterialSource(form.sceneRoot());
    auto* cube = new TCube(form.sceneRoot());
    cube->setParent(form.sceneRoot());
    cube->MaterialSource = material;
    // The scene renders once with the camera and material in place before they are freed.
    form.viewport()->grabFramebuffer();

    camera->Free();
    material->Free();

    // Freeing them leaves form.Camera and cube->MaterialSource null, and the form can still render
    // a frame.
    EXPECT_EQ(form.Camera.get(), nullptr);
    EXPECT_EQ(cube->MaterialSource.get(), nullptr);
    EXPECT_FALSE(form.viewport()->grabFramebuffer().isNull());
}

}  // namespace

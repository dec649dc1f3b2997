// The 3D form: a window whose client area is an OpenGL viewport drawing the form's 3D objects.
//
// - `sceneRoot()` is the owner and the parent of the form's 3D components: create them with it
//   as owner (`new TCube(sceneRoot())`) and attach them with `setParent(sceneRoot())`. The
//   viewport draws every visible object under it. Destroying the form destroys them all.
// - `Camera`: the viewport looks through this camera while it is attached under `sceneRoot()`;
//   otherwise through the form's design camera (at the origin, looking along +Z, 45 degrees).
// - The light is the first visible `TLight` found under `sceneRoot()` (depth first); without
//   one, light materials show only their emissive and ambient parts.
// - `overlayLayer()` is the 2D layer for side panels: a child widget of the viewport along its
//   right edge, full height, `setOverlayWidth` pixels wide. It keeps the mouse events that
//   fall on it.
// - A click on the viewport or on the layer's ground moves the focus to the viewport, so the
//   control that had it loses it (a spin box then takes its typed text).
// - Mouse press, move and wheel on the viewport reach the `on...` handlers with pixel
//   coordinates in the viewport, the held buttons and keys, and the wheel delta (120 a notch).
//
// The viewport redraws after each handler returns and whenever an object is attached to or
// detached from the scene; after changing fields of objects anywhere else, call `Invalidate`.
#pragma once

#include <memory>

#include <QWidget>

#include "toolkit/camera_light.h"
#include "toolkit/shift_state.h"

class QOpenGLWidget;
class SceneViewport;

class TForm3D : public QWidget {
    Q_OBJECT

public:
    explicit TForm3D(QWidget* parent = nullptr);
    ~TForm3D() override;

    TFmxObject* sceneRoot() const;
    ObjectLink<TCamera> Camera;

    QOpenGLWidget* viewport() const;
    QWidget* overlayLayer() const;
    void setOverlayWidth(int width);

    // Schedules a redraw of the viewport.
    void Invalidate();

protected:
    virtual void onMouseDown(TMouseButton button, TShiftState shift, float x, float y);
    virtual void onMouseMove(TShiftState shift, float x, float y);
    // `handled` starts false; the form does nothing further with it.
    virtual void onMouseWheel(TShiftState shift, int wheel_delta, bool& handled);

    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Calls the handler an event of the viewport is for; false when it is for none.
    bool forwardMouse(QEvent* event);
    void placeOverlay();

    std::unique_ptr<TFmxObject> root_;
    SceneViewport* viewport_;
    QWidget* overlay_;
    int overlay_width_ = 0;
};

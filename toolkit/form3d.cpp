#include "toolkit/form3d.h"

#include <functional>

#include <QMouseEvent>
#include <QVBoxLayout>
#include <QWheelEvent>

#include "toolkit/scene_viewport.h"

namespace {

// The top of a form's object tree: tells the form when the tree's shape changes.
class SceneRoot : public TFmxObject {
public:
    explicit SceneRoot(std::function<void()> on_change) : on_change_(std::move(on_change)) {}

protected:
    void childrenChanged() override { on_change_(); }

private:
    std::function<void()> on_change_;
};

// The side-panel layer: keeps the mouse to itself so that clicks and drags on the panel's
// background never turn the 3D view.
class OverlayLayer : public QWidget {
public:
    using QWidget::QWidget;

protected:
    void mousePressEvent(QMouseEvent* event) override { event->accept(); }
    void mouseMoveEvent(QMouseEvent* event) override { event->accept(); }
    void mouseReleaseEvent(QMouseEvent* event) override { event->accept(); }
    void wheelEvent(QWheelEvent* event) override { event->accept(); }
};

TShiftState shiftStateOf(Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers) {
    TShiftState shift = 0;
    if (buttons & Qt::LeftButton) shift |= ssLeft;
    if (buttons & Qt::RightButton) shift |= ssRight;
    if (buttons & Qt::MiddleButton) shift |= ssMiddle;
    if (modifiers & Qt::ShiftModifier) shift |= ssShift;
    if (modifiers & Qt::AltModifier) shift |= ssAlt;
    if (modifiers & Qt::ControlModifier) shift |= ssCtrl;
    return shift;
}

TMouseButton mouseButtonOf(Qt::MouseButton button) {
    if (button == Qt::RightButton) return TMouseButton::mbRight;
    if (button == Qt::MiddleButton) return TMouseButton::mbMiddle;
    return TMouseButton::mbLeft;
}

}  // namespace

TForm3D::TForm3D(QWidget* parent)
    : QWidget(parent),
      root_(std::make_unique<SceneRoot>([this] { Invalidate(); })),
      viewport_(new SceneViewport(*root_, Camera, this)),
      overlay_(new OverlayLayer(viewport_)) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(viewport_);
    // A click on the view, or on the side panel over it, takes the focus from the control that
    // had it, so that a value typed there counts before the view or the panel reacts.
    viewport_->setFocusPolicy(Qt::ClickFocus);
    viewport_->installEventFilter(this);
    placeOverlay();
}

TForm3D::~TForm3D() {
    // The objects go before the viewport, which holds references to the tree.
    root_.reset();
}

TFmxObject* TForm3D::sceneRoot() const { return root_.get(); }

QOpenGLWidget* TForm3D::viewport() const { return viewport_; }

QWidget* TForm3D::overlayLayer() const { return overlay_; }

void TForm3D::setOverlayWidth(int width) {
    overlay_width_ = std::max(width, 0);
    placeOverlay();
}

void TForm3D::Invalidate() {
    viewport_->update();
}

void TForm3D::onMouseDown(TMouseButton, TShiftState, float, float) {}

void TForm3D::onMouseMove(TShiftState, float, float) {}

void TForm3D::onMouseWheel(TShiftState, int, bool&) {}

bool TForm3D::eventFilter(QObject* watched, QEvent* event) {
    if (watched != viewport_) return QWidget::eventFilter(watched, event);
    if (event->type() == QEvent::Resize) placeOverlay();
    if (!forwardMouse(event)) return false;
    Invalidate();
    return true;
}

bool TForm3D::forwardMouse(QEvent* event) {
    switch (event->type()) {
        // The second press of a double click is a press too: a drag may start from it.
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick: {
            auto* mouse = static_cast<QMouseEvent*>(event);
            onMouseDown(mouseButtonOf(mouse->button()),
                        shiftStateOf(mouse->buttons(), mouse->modifiers()),
                        static_cast<float>(mouse->position().x()),
                        static_cast<float>(mouse->position().y()));
            return true;
        }
        case QEvent::MouseMove: {
            auto* mouse = static_cast<QMouseEvent*>(event);
            onMouseMove(shiftStateOf(mouse->buttons(), mouse->modifiers()),
                        static_cast<float>(mouse->position().x()),
                        static_cast<float>(mouse->position().y()));
            return true;
        }
        case QEvent::Wheel: {
            auto* wheel = static_cast<QWheelEvent*>(event);
            bool handled = false;
            onMouseWheel(shiftStateOf(wheel->buttons(), wheel->modifiers()),
                         wheel->angleDelta().y(), handled);
            return true;
        }
        default:
            return false;
    }
}

void TForm3D::placeOverlay() {
    const int width = std::min(overlay_width_, viewport_->width());
    overlay_->setGeometry(viewport_->width() - width, 0, width, viewport_->height());
}

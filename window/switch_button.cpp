/*
 * Paints a checkable button as a rounded track with a white round knob inside it, placed
 * kKnobInset pixels from its right end when checked and from its left end otherwise.
 */
#include "window/switch_button.h"

#include <QPainter>

namespace {

constexpr int kKnobInset = 3;
const QColor kTrackOn(0x46, 0x82, 0xB4);
const QColor kTrackOff(0xB0, 0xB0, 0xB0);

}  // namespace

SwitchButton::SwitchButton(QWidget* parent) : QAbstractButton(parent) {
    setCheckable(true);
    setCursor(Qt::PointingHandCursor);
}

QSize SwitchButton::sizeHint() const { return {73, 27}; }

void SwitchButton::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // A half-pixel inset keeps the 1-pixel outline inside the widget.
    const QRectF track = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    const qreal radius = track.height() / 2;
    painter.setPen(QPen(palette().color(QPalette::Mid), 1));
    painter.setBrush(isChecked() ? kTrackOn : kTrackOff);
    painter.drawRoundedRect(track, radius, radius);

    // The knob is inset equally on all sides. For the hinted height of 27, the track is 26 high
    // and the knob 20 across.
    const qreal knob = track.height() - 2 * kKnobInset;
    const qreal knob_x = isChecked() ? track.right() - kKnobInset - knob : track.left() + kKnobInset;
    painter.setBrush(Qt::white);
    painter.drawEllipse(QRectF(knob_x, track.top() + kKnobInset, knob, knob));
}

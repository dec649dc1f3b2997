// Input that the tests deliver as the window system delivers a person's, where QTest has no
// call for it.
#pragma once

#include <QApplication>
#include <QSpontaneKeyEvent>
#include <QWheelEvent>
#include <QWidget>

// A turn of the wheel by `delta` (120 a notch) over the middle of `widget`: delivered to the
// innermost widget under the mouse, after the application has given the focus to the widget
// there that takes it from the wheel.
inline void turnWheelOver(QWidget* widget, int delta) {
    const QPoint centre = widget->rect().center();
    QWidget* under = widget->childAt(centre);
    if (under == nullptr) under = widget;
    const QPointF position = under->mapFrom(widget, centre);
    QWheelEvent wheel(position, under->mapToGlobal(position), QPoint(), QPoint(0, delta),
                      Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QSpontaneKeyEvent::setSpontaneous(&wheel);
    QApplication::instance()->notify(under, &wheel);
}

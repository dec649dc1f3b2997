// Input that the tests deliver as the window system delivers a person's, where QTest has no
// call for it.
#pragma once

#include <QApplication>
#include <QContextMenuEvent>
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

// The request for a context menu that a right click at the middle of `widget` makes, delivered
// to the widget as the window system delivers it. A menu opened in answer runs its own event
// loop before this returns.
inline void rightClickForMenu(QWidget* widget) {
    const QPoint centre = widget->rect().center();
    QContextMenuEvent right_click(QContextMenuEvent::Mouse, centre, widget->mapToGlobal(centre));
    QSpontaneKeyEvent::setSpontaneous(&right_click);
    QApplication::instance()->notify(widget, &right_click);
}

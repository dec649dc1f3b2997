// A checkable button drawn as a sliding switch: a rounded track with a knob at its left
// (off) or right (on) end.
#pragma once

#include <QAbstractButton>

class SwitchButton : public QAbstractButton {
    Q_OBJECT

public:
    explicit SwitchButton(QWidget* parent = nullptr);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
};

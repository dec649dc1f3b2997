// A number box: a spin box for whole numbers that takes what a person types.
//
// The text may hold digits, one decimal point and a sign ("600.5", "-3", ".5"); a confirmed
// text (Enter, or the box losing the focus) is rounded to the nearest whole number, halves
// away from zero, and clamped into the box's range. The value changes, and valueChanged is
// raised, only when the result differs from the value held. Arrows, the wheel and setValue
// work as in any spin box.
//
// The whole number is selected, so that the digits typed next replace it, when the box gets
// the focus from Tab, from the program (setFocus()) or as its window becomes active, and after
// every turn of the wheel, which gives the box the focus without a click; a click puts the
// caret where it falls.
#pragma once

#include <QSpinBox>

class TNumberBox : public QSpinBox {
    Q_OBJECT

public:
    explicit TNumberBox(QWidget* parent = nullptr);

protected:
    QValidator::State validate(QString& text, int& pos) const override;
    int valueFromText(const QString& text) const override;
    QString textFromValue(int value) const override;
    void focusInEvent(QFocusEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
};

#include "toolkit/number_box.h"

#include <algorithm>
#include <cmath>

#include <QFocusEvent>
#include <QLocale>
#include <QRegularExpression>
#include <QWheelEvent>

namespace {

// A number as a person writes it, and the texts on the way to one that may still grow into one.
bool isNumberText(const QString& text) {
    static const QRegularExpression number(
        QRegularExpression::anchoredPattern(R"(\s*[+-]?([0-9]+\.?[0-9]*|\.[0-9]+)\s*)"));
    return number.match(text).hasMatch();
}

bool isStartOfNumberText(const QString& text) {
    static const QRegularExpression start(QRegularExpression::anchoredPattern(R"(\s*[+-]?\.?\s*)"));
    return start.match(text).hasMatch();
}

// Digits beyond a double's range read as an infinity, which the clamp handles.
int roundedAndClamped(const QString& number_text, int minimum, int maximum) {
    const double rounded = std::round(QLocale::c().toDouble(number_text.trimmed()));
    return static_cast<int>(
        std::clamp(rounded, static_cast<double>(minimum), static_cast<double>(maximum)));
}

}  // namespace

TNumberBox::TNumberBox(QWidget* parent) : QSpinBox(parent) {}

QValidator::State TNumberBox::validate(QString& text, int&) const {
    if (isNumberText(text)) return QValidator::Acceptable;
    if (isStartOfNumberText(text)) return QValidator::Intermediate;
    return QValidator::Invalid;
}

// A text that is no number leaves the value as it is.
int TNumberBox::valueFromText(const QString& text) const {
    if (!isNumberText(text)) return value();
    return roundedAndClamped(text, minimum(), maximum());
}

// Plain digits, so that what the box shows reads back through validate in every locale.
QString TNumberBox::textFromValue(int value) const { return QString::number(value); }

// The spin box selects on Tab only; the program's setFocus() and the window's activation, the
// start-up's first focus among them, give no caret place of the person's to keep.
void TNumberBox::focusInEvent(QFocusEvent* event) {
    QSpinBox::focusInEvent(event);
    const Qt::FocusReason reason = event->reason();
    if (reason == Qt::OtherFocusReason || reason == Qt::ActiveWindowFocusReason) selectAll();
}

// The spin box selects after a whole step only, not after a touchpad's smaller delta or at the
// end of its range, where the wheel still gave it the focus.
void TNumberBox::wheelEvent(QWheelEvent* event) {
    QSpinBox::wheelEvent(event);
    selectAll();
}

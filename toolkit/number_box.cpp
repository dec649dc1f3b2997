#include "toolkit/number_box.h"

#include <algorithm>
#include <cmath>

#include <QLocale>
#include <QRegularExpression>

namespace {

bool matchesWhole(const QString& text, const char* pattern) {
    return QRegularExpression(QRegularExpression::anchoredPattern(QLatin1String(pattern)))
        .match(text)
        .hasMatch();
}

// A number as a person writes it; the texts on the way to one may still grow into one.
bool isNumberText(const QString& text) {
    return matchesWhole(text, R"(\s*[+-]?([0-9]+\.?[0-9]*|\.[0-9]+)\s*)");
}

bool isStartOfNumberText(const QString& text) { return matchesWhole(text, R"(\s*[+-]?\.?\s*)"); }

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

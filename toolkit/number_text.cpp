#include "toolkit/number_text.h"

#include <charconv>
#include <cmath>
#include <string>

namespace {

constexpr int kSignificantDigits = 15;
// Enough digits to write every single-precision value exactly, subnormals included.
constexpr int kExactDigits = 160;

struct DecimalDigits {
    std::string digits;  // no leading zero
    int exponent = 0;    // of the first digit
};

DecimalDigits exactDigits(double magnitude) {
    char buffer[kExactDigits + 16];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, magnitude,
                                      std::chars_format::scientific, kExactDigits);
    const std::string_view text(buffer, static_cast<std::size_t>(result.ptr - buffer));
    const std::size_t e_at = text.find('e');
    DecimalDigits decimal;
    decimal.digits.assign(1, text[0]).append(text.substr(2, e_at - 2));
    std::from_chars(text.data() + e_at + 1 + (text[e_at + 1] == '+'), text.data() + text.size(),
                    decimal.exponent);
    return decimal;
}

void roundHalfUp(DecimalDigits& decimal, std::size_t kept) {
    const bool round_up = decimal.digits.size() > kept && decimal.digits[kept] >= '5';
    decimal.digits.resize(std::min(kept, decimal.digits.size()));
    if (!round_up) return;
    for (std::size_t i = decimal.digits.size(); i-- > 0;) {
        if (decimal.digits[i] != '9') {
            ++decimal.digits[i];
            return;
        }
        decimal.digits[i] = '0';
    }
    decimal.digits.insert(decimal.digits.begin(), '1');
    decimal.digits.pop_back();
    ++decimal.exponent;
}

std::string fixedNotation(const DecimalDigits& decimal) {
    std::string digits = decimal.digits;
    while (digits.size() > 1 && digits.back() == '0') digits.pop_back();
    std::string text;
    if (decimal.exponent < 0) {
        text.append("0.").append(static_cast<std::size_t>(-decimal.exponent - 1), '0');
        return text.append(digits);
    }
    const auto integer_digits = static_cast<std::size_t>(decimal.exponent) + 1;
    if (digits.size() <= integer_digits)
        return digits.append(integer_digits - digits.size(), '0');
    text.append(digits, 0, integer_digits).append(1, '.');
    return text.append(digits, integer_digits);
}

}  // namespace

QString IntToStr(std::int64_t value) { return QString::number(value); }

QString FloatToStr(float value) {
    if (std::isnan(value)) return QStringLiteral("NAN");
    if (std::isinf(value)) return value < 0 ? QStringLiteral("-INF") : QStringLiteral("INF");
    if (value == 0) return QStringLiteral("0");
    DecimalDigits decimal = exactDigits(std::fabs(static_cast<double>(value)));
    roundHalfUp(decimal, kSignificantDigits);
    std::string text = value < 0 ? "-" : "";
    text += fixedNotation(decimal);
    return QString::fromStdString(text);
}

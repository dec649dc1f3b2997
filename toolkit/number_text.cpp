#include "toolkit/number_text.h"

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <cmath>

namespace {

constexpr int kSignificantDigits = 15;

// Room for any unsigned 64-bit number in decimal.
constexpr std::size_t kIntTextCapacity = 20;

// Significant digits of a positive value (ASCII, the first not '0') and the decimal exponent
// of the first one.
struct DecimalDigits {
    std::array<char, kSignificantDigits + 1> digits{};
    int count = 0;
    int exponent = 0;
};

// A positive finite single as mantissa * 2^exponent.
struct BinaryValue {
    std::uint64_t mantissa;
    int exponent;
};

BinaryValue binaryValue(float magnitude) {
    const auto bits = std::bit_cast<std::uint32_t>(magnitude);
    const std::uint32_t biased_exponent = bits >> 23;
    const std::uint32_t fraction = bits & 0x7fffffu;
    if (biased_exponent == 0) return {fraction, -149};
    return {fraction | 0x800000u, static_cast<int>(biased_exponent) - 150};
}

// Within these binary exponents the digits come exactly from 64-bit integers: a whole value
// below 2^64, or a fraction of at most 60 bits that stays below 2^64 when multiplied by ten.
constexpr int kLowestExactExponent = -60;
constexpr int kHighestExactExponent = 40;

bool hasExactDigits(BinaryValue value) {
    return value.exponent >= kLowestExactExponent && value.exponent <= kHighestExactExponent;
}

void appendWholeDigits(DecimalDigits& decimal, std::uint64_t whole) {
    char buffer[kIntTextCapacity];
    const char* end = std::to_chars(buffer, buffer + sizeof buffer, whole).ptr;
    const auto length = static_cast<int>(end - buffer);
    decimal.count = std::min(length, static_cast<int>(decimal.digits.size()));
    std::copy_n(buffer, decimal.count, decimal.digits.begin());
    decimal.exponent = length - 1;
}

// The first 16 significant digits of the exact value, cut without rounding: the 16th decides
// the rounding to 15. A value with fewer digits gives fewer; the missing ones are zeros.
DecimalDigits leadingExactDigits(BinaryValue value) {
    DecimalDigits decimal;
    if (value.exponent >= 0) {
        appendWholeDigits(decimal, value.mantissa << value.exponent);
        return decimal;
    }
    const int shift = -value.exponent;
    const std::uint64_t fraction_mask = (std::uint64_t{1} << shift) - 1;
    const std::uint64_t whole = value.mantissa >> shift;
    std::uint64_t fraction = value.mantissa & fraction_mask;
    decimal.exponent = -1;
    if (whole != 0) appendWholeDigits(decimal, whole);
    const auto wanted = static_cast<int>(decimal.digits.size());
    while (decimal.count < wanted && fraction != 0) {
        fraction *= 10;
        const auto digit = static_cast<char>('0' + (fraction >> shift));
        fraction &= fraction_mask;
        if (decimal.count == 0 && digit == '0') {
            --decimal.exponent;
            continue;
        }
        decimal.digits[static_cast<std::size_t>(decimal.count++)] = digit;
    }
    return decimal;
}

// Half away from zero, on the digit after the 15th.
void roundHalfUp(DecimalDigits& decimal) {
    if (decimal.count <= kSignificantDigits) return;
    const bool round_up = decimal.digits[kSignificantDigits] >= '5';
    decimal.count = kSignificantDigits;
    if (!round_up) return;
    for (int i = kSignificantDigits; i-- > 0;) {
        char& digit = decimal.digits[static_cast<std::size_t>(i)];
        if (digit != '9') {
            ++digit;
            return;
        }
        digit = '0';
    }
    decimal.digits[0] = '1';
    ++decimal.exponent;
}

// Outside the exact range (below 2^-37 or at least 2^64) no single lies half-way between two
// 15-digit decimals, since a tie has exactly 16 significant digits, the last a 5. A fraction
// m * 2^-k with odd m has k digits after the point, at least 0.69 k of them significant, and k
// is above 37 here. A whole m * 2^k with odd m and d digits would be 10^(d - 16) times an odd
// number, so k = d - 16 <= 23, yet k is above 40 here. So the correctly rounded conversion of
// the standard library, ties to even, gives the same digits as rounding half up.
DecimalDigits roundedDigits(float magnitude) {
    char buffer[32];
    const char* end = std::to_chars(buffer, buffer + sizeof buffer, static_cast<double>(magnitude),
                                    std::chars_format::scientific, kSignificantDigits - 1)
                          .ptr;
    DecimalDigits decimal;
    decimal.digits[0] = buffer[0];
    std::copy_n(buffer + 2, kSignificantDigits - 1, decimal.digits.begin() + 1);
    decimal.count = kSignificantDigits;
    const char* exponent = buffer + 2 + kSignificantDigits - 1 + 1;
    std::from_chars(exponent + (*exponent == '+'), end, decimal.exponent);
    return decimal;
}

DecimalDigits significantDigits(float magnitude) {
    const BinaryValue value = binaryValue(magnitude);
    if (!hasExactDigits(value)) return roundedDigits(magnitude);
    DecimalDigits decimal = leadingExactDigits(value);
    roundHalfUp(decimal);
    return decimal;
}

// Fixed notation without trailing zeros or a trailing point.
char* writeFixed(char* out, const DecimalDigits& decimal) {
    const char* digits = decimal.digits.data();
    int count = decimal.count;
    while (count > 1 && digits[count - 1] == '0') --count;
    if (decimal.exponent < 0) {
        *out++ = '0';
        *out++ = '.';
        out = std::fill_n(out, -decimal.exponent - 1, '0');
        return std::copy_n(digits, count, out);
    }
    const int whole_digits = decimal.exponent + 1;
    if (count <= whole_digits) {
        out = std::copy_n(digits, count, out);
        return std::fill_n(out, whole_digits - count, '0');
    }
    out = std::copy_n(digits, whole_digits, out);
    *out++ = '.';
    return std::copy_n(digits + whole_digits, count - whole_digits, out);
}

}  // namespace

QString IntToStr(std::int64_t value) { return QString::number(value); }

char* writeFloatText(char* out, float value) {
    if (std::isnan(value)) return std::copy_n("NAN", 3, out);
    if (std::signbit(value) && value != 0) *out++ = '-';
    if (std::isinf(value)) return std::copy_n("INF", 3, out);
    if (value == 0) {
        *out++ = '0';
        return out;
    }
    return writeFixed(out, significantDigits(std::fabs(value)));
}

QString FloatToStr(float value) {
    char buffer[kFloatTextCapacity];
    const char* end = writeFloatText(buffer, value);
    return QString::fromLatin1(buffer, end - buffer);
}

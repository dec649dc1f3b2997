#include "toolkit/number_text.h"

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstddef>
#include <optional>

namespace {

constexpr int kSignificantDigits = 15;

// A positive value rounded to 15 significant digits: significand * 10^(exponent - 14), the
// significand from 10^14 up to below 10^15.
struct DecimalValue {
    std::uint64_t significand;
    int exponent;  // of the first digit
};

// A positive finite single as mantissa * 2^exponent.
struct BinaryValue {
    std::uint64_t mantissa;
    int exponent;
};

constexpr int kMantissaTopBit = 23;  // of a normal single

BinaryValue binaryValue(float magnitude) {
    const auto bits = std::bit_cast<std::uint32_t>(magnitude);
    const std::uint32_t biased_exponent = bits >> kMantissaTopBit;
    const std::uint32_t fraction = bits & 0x7fffffu;
    if (biased_exponent == 0) return {fraction, -149};
    return {fraction | 0x800000u, static_cast<int>(biased_exponent) - 150};
}

// Within these binary exponents, from 2^-37 up to 2^64, the leading digits come exactly from
// 128-bit integers; every such single is normal.
constexpr int kLowestExactExponent = -60;
constexpr int kHighestExactExponent = 40;

bool hasExactDigits(BinaryValue value) {
    return value.exponent >= kLowestExactExponent && value.exponent <= kHighestExactExponent;
}

__extension__ using UInt128 = unsigned __int128;

constexpr std::array<UInt128, 29> kPowersOfTen = [] {
    std::array<UInt128, 29> powers{};
    powers[0] = 1;
    for (std::size_t i = 1; i < powers.size(); ++i) powers[i] = powers[i - 1] * 10;
    return powers;
}();

// floor(log10(2^power)), exact for |power| up to 2620.
int floorLog10OfPowerOfTwo(int power) { return (power * 78913) >> 18; }

// floor(value * 10^shift) of a value in the exact range, where it has at most 17 digits. A
// fraction has shift >= 9 and m * 10^shift stays below 2^114; a negative shift only comes with
// a whole value of at least 10^16.
std::uint64_t scaledFloor(BinaryValue value, int shift) {
    if (shift < 0) {
        const auto divisor = kPowersOfTen[static_cast<std::size_t>(-shift)];
        return (value.mantissa << value.exponent) / static_cast<std::uint64_t>(divisor);
    }
    const UInt128 scaled = value.mantissa * kPowersOfTen[static_cast<std::size_t>(shift)];
    return static_cast<std::uint64_t>(value.exponent >= 0 ? scaled << value.exponent
                                                          : scaled >> -value.exponent);
}

// The exact value's first 16 significant digits, cut, decide the rounding half up to 15.
DecimalValue exactDecimal(BinaryValue value) {
    constexpr std::uint64_t kSixteenDigitLimit = 10'000'000'000'000'000;
    constexpr std::uint64_t kFifteenDigitLimit = kSixteenDigitLimit / 10;
    // The first digit's exponent, or one below it.
    int exponent = floorLog10OfPowerOfTwo(value.exponent + kMantissaTopBit);
    std::uint64_t leading = scaledFloor(value, kSignificantDigits - exponent);
    if (leading >= kSixteenDigitLimit) {
        leading /= 10;
        ++exponent;
    }
    std::uint64_t rounded = leading / 10 + (leading % 10 >= 5 ? 1 : 0);
    if (rounded == kFifteenDigitLimit) {
        rounded /= 10;
        ++exponent;
    }
    return {rounded, exponent};
}

// Outside the exact range (below 2^-37 or at least 2^64) no single lies half-way between two
// 15-digit decimals, since a tie has exactly 16 significant digits, the last a 5. A fraction
// m * 2^-k with odd m has k digits after the point, at least 0.69 k of them significant, and k
// is above 37 here. A whole m * 2^k with odd m and d digits would be 10^(d - 16) times an odd
// number, so k = d - 16 <= 23, yet k is above 40 here. So the correctly rounded conversion of
// the standard library, ties to even, gives the same digits as rounding half up.
DecimalValue roundedDecimal(float magnitude) {
    char buffer[32];
    const char* end = std::to_chars(buffer, buffer + sizeof buffer, static_cast<double>(magnitude),
                                    std::chars_format::scientific, kSignificantDigits - 1)
                          .ptr;
    // d.dddddddddddddde-dd
    DecimalValue decimal{static_cast<std::uint64_t>(buffer[0] - '0'), 0};
    const char* digit = buffer + 2;
    for (; *digit != 'e'; ++digit) decimal.significand = 10 * decimal.significand + (*digit - '0');
    ++digit;
    std::from_chars(digit + (*digit == '+'), end, decimal.exponent);
    return decimal;
}

DecimalValue roundedValue(float magnitude) {
    const BinaryValue value = binaryValue(magnitude);
    return hasExactDigits(value) ? exactDecimal(value) : roundedDecimal(magnitude);
}

constexpr std::array<char, 200> kDigitPairs = [] {
    std::array<char, 200> pairs{};
    for (std::size_t i = 0; i < 100; ++i) {
        pairs[2 * i] = static_cast<char>('0' + i / 10);
        pairs[2 * i + 1] = static_cast<char>('0' + i % 10);
    }
    return pairs;
}();

// Writes `pairs` pairs of the lowest decimal digits of value so that they end at `end`.
void writeDigitPairs(char* end, std::uint32_t value, int pairs) {
    for (int i = 0; i < pairs; ++i) {
        end -= 2;
        std::copy_n(&kDigitPairs[2 * (value % 100)], 2, end);
        value /= 100;
    }
}

// The 15 digits of a significand, with room behind them so that every copy of them can move
// 16 characters at once.
using SignificandText = std::array<char, 32>;
constexpr std::size_t kDigitCopy = 16;

// The two halves are converted side by side: 7 digits and 8.
SignificandText significandText(std::uint64_t significand) {
    SignificandText text{};
    const auto high = static_cast<std::uint32_t>(significand / 100'000'000);
    const auto low = static_cast<std::uint32_t>(significand % 100'000'000);
    text[0] = static_cast<char>('0' + high / 1'000'000);
    writeDigitPairs(text.data() + 7, high % 1'000'000, 3);
    writeDigitPairs(text.data() + kSignificantDigits, low, 4);
    return text;
}

// Fixed notation without trailing zeros or a trailing point. The digits are copied 16 at a
// time, so the text may be followed by spare characters, all within kFloatTextCapacity.
char* writeFixed(char* out, DecimalValue decimal) {
    const SignificandText digits = significandText(decimal.significand);
    int count = kSignificantDigits;
    while (digits[static_cast<std::size_t>(count - 1)] == '0') --count;
    if (decimal.exponent < 0) {
        *out++ = '0';
        *out++ = '.';
        out = std::fill_n(out, -decimal.exponent - 1, '0');
        std::copy_n(digits.data(), kDigitCopy, out);
        return out + count;
    }
    const int whole_digits = decimal.exponent + 1;
    std::copy_n(digits.data(), kDigitCopy, out);
    if (count <= whole_digits) return std::fill_n(out + count, whole_digits - count, '0');
    out[whole_digits] = '.';
    std::copy_n(digits.data() + whole_digits, kDigitCopy, out + whole_digits + 1);
    return out + count + 1;
}

// 10^0 to 10^22, all exact doubles.
constexpr std::array<double, 23> kExactPowersOfTen = [] {
    std::array<double, 23> powers{};
    powers[0] = 1;
    for (std::size_t i = 1; i < powers.size(); ++i) powers[i] = powers[i - 1] * 10;
    return powers;
}();

// A plain decimal: an optional '-', digits, and a point with digits after it if any; no
// exponent follows.
struct PlainDecimal {
    bool negative = false;
    std::uint64_t digits = 0;  // all of them, the point left out; wraps when there are many
    int digitCount = 0;
    int fractionDigits = 0;
    const char* end = nullptr;
};

std::optional<PlainDecimal> readPlainDecimal(const char* first, const char* last) {
    PlainDecimal decimal;
    const char* at = first;
    decimal.negative = at != last && *at == '-';
    at += decimal.negative ? 1 : 0;
    const auto read_digits = [&] {
        const char* start = at;
        for (; at != last && *at >= '0' && *at <= '9'; ++at) {
            decimal.digits = 10 * decimal.digits + static_cast<std::uint64_t>(*at - '0');
        }
        decimal.digitCount += static_cast<int>(at - start);
        return static_cast<int>(at - start);
    };
    if (read_digits() == 0) return std::nullopt;
    if (at != last && *at == '.') {
        ++at;
        decimal.fractionDigits = read_digits();
        if (decimal.fractionDigits == 0) return std::nullopt;
    }
    if (at != last && (*at == 'e' || *at == 'E')) return std::nullopt;
    decimal.end = at;
    return decimal;
}

// Whether a double lies exactly half-way between two neighbouring normal singles: its 29
// mantissa bits below a single's are 1 followed by zeros.
bool isSingleTie(double value) {
    constexpr std::uint64_t kLowBits = (std::uint64_t{1} << 29) - 1;
    return (std::bit_cast<std::uint64_t>(value) & kLowBits) == std::uint64_t{1} << 28;
}

// Digits up to 2^53 and a power of ten up to 10^22 are exact doubles, so their quotient is the
// correctly rounded double; rounding that to a single is correct too unless the double lies
// exactly half-way between two singles. Nothing for the decimals that this cannot settle.
std::optional<float> singleOf(const PlainDecimal& decimal) {
    constexpr std::uint64_t kExactDigitsLimit = std::uint64_t{1} << 53;
    if (decimal.digitCount > 19 || decimal.digits > kExactDigitsLimit ||
        decimal.fractionDigits >= static_cast<int>(kExactPowersOfTen.size())) {
        return std::nullopt;
    }
    const auto power = static_cast<std::size_t>(decimal.fractionDigits);
    const double magnitude = static_cast<double>(decimal.digits) / kExactPowersOfTen[power];
    if (isSingleTie(magnitude)) return std::nullopt;
    return static_cast<float>(decimal.negative ? -magnitude : magnitude);
}

}  // namespace

std::from_chars_result readFloatText(const char* first, const char* last, float& value) {
    const std::optional<PlainDecimal> decimal = readPlainDecimal(first, last);
    if (const std::optional<float> exact = decimal ? singleOf(*decimal) : std::nullopt) {
        value = *exact;
        return {decimal->end, std::errc()};
    }
    return std::from_chars(first, last, value, std::chars_format::general);
}

QString IntToStr(std::int64_t value) { return QString::number(value); }

char* writeFloatText(char* out, float value) {
    if (std::isnan(value)) return std::copy_n("NAN", 3, out);
    if (std::signbit(value) && value != 0) *out++ = '-';
    if (std::isinf(value)) return std::copy_n("INF", 3, out);
    if (value == 0) {
        *out++ = '0';
        return out;
    }
    return writeFixed(out, roundedValue(std::fabs(value)));
}

QString FloatToStr(float value) {
    char buffer[kFloatTextCapacity];
    const char* end = writeFloatText(buffer, value);
    return QString::fromLatin1(buffer, end - buffer);
}

#include "toolkit/number_text.h"

#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include <QLocale>
#include <gtest/gtest.h>

namespace {

// All significant digits of a nonzero finite value's exact decimal expansion (160 are enough
// for every single) and the exponent of the first.
struct ExactDigits {
    std::string digits;
    int exponent;
};

ExactDigits exactDigits(float value) {
    char buffer[200];
    const double magnitude = std::fabs(static_cast<double>(value));
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, magnitude,
                                      std::chars_format::scientific, 160);
    const std::string text(buffer, result.ptr);
    const std::size_t e_at = text.find('e');
    return {text.substr(0, 1) + text.substr(2, e_at - 2), std::stoi(text.substr(e_at + 1))};
}

// FloatToStr as defined: the exact digits rounded half up at the 16th, then written in fixed
// notation. Slow, and plainly right.
std::string exactFloatText(float value) {
    if (std::isnan(value)) return "NAN";
    if (std::isinf(value)) return value < 0 ? "-INF" : "INF";
    if (value == 0) return "0";
    auto [digits, exponent] = exactDigits(value);
    const bool round_up = digits[15] >= '5';
    digits.resize(15);
    if (round_up) {
        std::size_t i = digits.size();
        while (i > 0 && digits[i - 1] == '9') digits[--i] = '0';
        if (i == 0) {
            digits.insert(digits.begin(), '1');
            digits.pop_back();
            ++exponent;
        } else {
            ++digits[i - 1];
        }
    }
    while (digits.size() > 1 && digits.back() == '0') digits.pop_back();
    std::string text = value < 0 ? "-" : "";
    if (exponent < 0) {
        text.append("0.").append(static_cast<std::size_t>(-exponent - 1), '0').append(digits);
        return text;
    }
    const auto whole = static_cast<std::size_t>(exponent) + 1;
    if (digits.size() <= whole) return text.append(digits).append(whole - digits.size(), '0');
    return text.append(digits, 0, whole).append(".").append(digits, whole);
}

// Compares FloatToStr with the exact definition over `values`; reports the first differences.
void expectExactTexts(const std::vector<float>& values) {
    int differences = 0;
    for (float value : values) {
        const std::string expected = exactFloatText(value);
        const std::string text = FloatToStr(value).toStdString();
        if (text == expected) continue;
        if (++differences <= 5) {
            ADD_FAILURE() << "bits 0x" << std::hex << std::bit_cast<std::uint32_t>(value) << ": "
                          << text << " instead of " << expected;
        }
    }
    EXPECT_EQ(differences, 0) << "of " << values.size() << " values";
}

float fromBits(std::uint32_t bits) { return std::bit_cast<float>(bits); }

TEST(NumberText, FloatToStr) {
    struct Case {
        const char* name;
        float value;
        const char* text;
    };
    const Case cases[] = {
        // Scene coordinates as the marker meshes compute them: millimetres times 0.01f, halved.
        {"a coordinate rounds to 15 digits", 2386 * 0.01f / 2, "11.9299993515015"},
        {"negative, trailing zero dropped after rounding", -11038 * 0.01f / 2, "-55.189998626709"},
        {"the literal of the same value", -55.19f, "-55.189998626709"},
        {"zero", 0.0f, "0"},
        {"negative zero", -0.0f, "0"},
        {"whole number drops the point", 120.0f, "120"},
        {"half is exact", -0.5f, "-0.5"},
        {"below one keeps a leading zero", 0.01f, "0.00999999977648258"},
        {"small magnitude in fixed notation", 0.005f, "0.00499999988824129"},
        {"rounding carries into a new digit", 9.99999999999999999f, "10"},
        {"a tie at the 16th digit rounds away from zero", 100.0001220703125f, "100.000122070313"},
        {"literal 11.93 is a different single", 11.93f, "11.9300003051758"},
        {"large whole number", 16777216.0f, "16777216"},
        {"infinity", std::numeric_limits<float>::infinity(), "INF"},
        {"negative infinity", -std::numeric_limits<float>::infinity(), "-INF"},
        {"not a number", std::numeric_limits<float>::quiet_NaN(), "NAN"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(FloatToStr(c.value).toStdString(), c.text);
    }
}

// The coordinates of orientation marks: whole millimetres up to twice the largest space, times
// 0.01f and halved, bare or pushed half a millimetre either way.
TEST(NumberText, FloatToStrOfEveryMarkCoordinateIsExact) {
    const float scale = 0.01f;
    const float push = 0.5f * scale;
    std::vector<float> values;
    for (int millimetres = -34200; millimetres <= 34200; ++millimetres) {
        const float base = static_cast<float>(millimetres) * scale / 2;
        values.insert(values.end(), {base, base + push, base - push});
    }
    expectExactTexts(values);
}

// Every 4099th bit pattern covers every binade, subnormals and the largest values included,
// and random patterns add neighbours that no stride reaches.
TEST(NumberText, FloatToStrOfSpreadBitPatternsIsExact) {
    std::vector<float> values;
    for (std::uint64_t bits = 0; bits <= 0xffffffffu; bits += 4099) {
        values.push_back(fromBits(static_cast<std::uint32_t>(bits)));
    }
    std::mt19937 random(12);
    for (int i = 0; i < 200000; ++i) {
        values.push_back(fromBits(static_cast<std::uint32_t>(random())));
    }
    // The edges of the subnormals, of the largest values, of one, and of 2^-37 and 2^64, where
    // the digits change from the standard library's conversion to integer arithmetic.
    for (std::uint32_t bits : {0x00000001u, 0x007fffffu, 0x00800000u, 0x7f7fffffu, 0x3f7fffffu,
                               0x3f800000u, 0x2cffffffu, 0x2d000000u, 0x5f7fffffu, 0x5f800000u}) {
        values.insert(values.end(), {fromBits(bits), -fromBits(bits)});
    }
    expectExactTexts(values);
}

// A single whose exact value has 16 significant digits ends in 5 and lies half-way between two
// 15-digit decimals: m / 2^k with m odd and 16 - k whole digits, which needs k from 12 to 22.
TEST(NumberText, FloatToStrRoundsExactTiesAwayFromZero) {
    std::vector<float> values;
    for (int k = 12; k <= 22; ++k) {
        const double low = std::ldexp(std::pow(10.0, 15 - k), k);
        const double high = std::min(std::ldexp(std::pow(10.0, 16 - k), k), std::ldexp(1.0, 24));
        for (int step = 0; step <= 1000; ++step) {
            auto m = static_cast<std::uint32_t>(std::ceil(low + (high - 1 - low) * step / 1000));
            m |= 1u;
            if (m >= high) continue;
            const float tie = std::ldexp(static_cast<float>(m), -k);
            const std::string digits = exactDigits(tie).digits;
            ASSERT_EQ(digits.substr(15), std::string("5").append(digits.size() - 16, '0'))
                << "not a tie: " << m << " / 2^" << k;
            values.insert(values.end(), {tie, -tie});
        }
    }
    expectExactTexts(values);
}

// The same end, error and value as std::from_chars: on plain decimals, on the edges of what
// counts as one (no digit before or after the point, an exponent, a plus sign), on singles'
// ties, on more digits than 64 bits hold, and on FloatToStr's own texts. 0.5000000298023224
// lies just above the tie 0.5 + 2^-25 but its nearest double is the tie itself, so rounding
// through the double would give 0.5.
TEST(NumberText, ReadFloatTextReadsAsFromChars) {
    std::vector<std::string> texts = {
        "0", "-0", "0.0", "1", "-1", "0.5", "-55.189998626709", "1.", ".5", "-.5", "-", "", "+1",
        "1e5", "1.5E-3", "1.5e", "1.5.3", "1x", "007", "inf", "-nan", "16777217", "33554434",
        "0.5000000298023224", "-0.5000000298023224",
        "0.100000001490116119384765625", "9007199254740993", "18446744073709551617",
        "0.0000000000000000000001", "0.00000000000000000000001", "1e39", "1e-50"};
    for (std::uint64_t bits = 0; bits <= 0xffffffffu; bits += 65537) {
        texts.push_back(FloatToStr(fromBits(static_cast<std::uint32_t>(bits))).toStdString());
    }
    std::mt19937 random(7);
    for (int i = 0; i < 100000; ++i) {
        std::string text = random() % 2 ? "-" : "";
        const int digits = 1 + static_cast<int>(random() % 20);
        const int point = static_cast<int>(random() % (digits + 1));
        for (int d = 0; d < digits; ++d) {
            if (d == point && d > 0) text += '.';
            text += static_cast<char>('0' + random() % 10);
        }
        texts.push_back(text);
    }
    for (const std::string& text : texts) {
        SCOPED_TRACE(text);
        const char* end = text.data() + text.size();
        float read = 0;
        float expected = 0;
        const auto result = readFloatText(text.data(), end, read);
        const auto expected_result =
            std::from_chars(text.data(), end, expected, std::chars_format::general);
        ASSERT_EQ(result.ptr, expected_result.ptr);
        ASSERT_EQ(result.ec, expected_result.ec);
        if (result.ec == std::errc()) {
            ASSERT_EQ(std::bit_cast<std::uint32_t>(read), std::bit_cast<std::uint32_t>(expected));
        }
    }
}

TEST(NumberText, FloatToStrIgnoresTheLocale) {
    const QLocale previous;
    QLocale::setDefault(QLocale(QLocale::German));
    const QString text = FloatToStr(2.5f);
    QLocale::setDefault(previous);
    EXPECT_EQ(text.toStdString(), "2.5");
}

// The longest texts fit the room that writeFloatText asks for.
TEST(NumberText, WriteFloatTextWritesTheLongestTexts) {
    using Limits = std::numeric_limits<float>;
    for (float value : {-Limits::denorm_min(), -Limits::min(), -Limits::max(), -0.001f}) {
        char buffer[kFloatTextCapacity];
        char* end = writeFloatText(buffer, value);
        EXPECT_EQ(std::string(buffer, end), exactFloatText(value));
    }
}

TEST(NumberText, IntToStr) {
    struct Case {
        const char* name;
        std::int64_t value;
        const char* text;
    };
    const Case cases[] = {
        {"zero", 0, "0"},
        {"positive", 3425, "3425"},
        {"negative", -8589, "-8589"},
        {"largest index of a big mesh", 65663, "65663"},
        {"32-bit extremes", std::numeric_limits<std::int32_t>::min(), "-2147483648"},
        {"64-bit maximum", std::numeric_limits<std::int64_t>::max(), "9223372036854775807"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(IntToStr(c.value).toStdString(), c.text);
    }
}

}  // namespace

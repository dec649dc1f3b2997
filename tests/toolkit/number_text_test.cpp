#include "toolkit/number_text.h"

#include <cstdint>
#include <limits>

#include <QLocale>
#include <gtest/gtest.h>

namespace {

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

TEST(NumberText, FloatToStrIgnoresTheLocale) {
    const QLocale previous;
    QLocale::setDefault(QLocale(QLocale::German));
    const QString text = FloatToStr(2.5f);
    QLocale::setDefault(previous);
    EXPECT_EQ(text.toStdString(), "2.5");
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

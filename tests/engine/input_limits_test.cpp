// The limits that every solve checks before the engine runs.
#include "engine/input_limits.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using engine::estimateCartonCount;
using engine::isValidCartonNumber;
using engine::isValidDimension;
using engine::pickSmallest;

// Zero and negatives fail while 0.5 passes, so the lower limit is strict and fractions count;
// 32000 is the largest accepted value, and NaN must fail too.
TEST(InputLimits, DimensionsAreAcceptedFromAboveZeroUpTo32000) {
    EXPECT_FALSE(isValidDimension(0));
    EXPECT_FALSE(isValidDimension(-1));
    EXPECT_TRUE(isValidDimension(0.5));
    EXPECT_TRUE(isValidDimension(32000));
    EXPECT_FALSE(isValidDimension(32000.5));
    EXPECT_FALSE(isValidDimension(std::nan("")));
}

// The limits are 1 and 65535, the largest std::uint16_t; NaN fails as well.
TEST(InputLimits, CartonNumbersAreAcceptedFrom1To65535) {
    EXPECT_FALSE(isValidCartonNumber(0));
    EXPECT_TRUE(isValidCartonNumber(1));
    EXPECT_TRUE(isValidCartonNumber(65535));
    EXPECT_FALSE(isValidCartonNumber(65536));
    EXPECT_FALSE(isValidCartonNumber(std::nan("")));
}

TEST(InputLimits, PickSmallestTakesTheSmallestOfThree) {
    EXPECT_EQ(pickSmallest(685, 548, 489), 489);
    EXPECT_EQ(pickSmallest(30, 548, 489), 30);
    EXPECT_EQ(pickSmallest(685, 50, 489), 50);
}

// Each quotient is floored before the product: 2337 / 90 gives 25, 2388 / 90 gives 26 and 12014 /
// 90 gives 133. A side of 1 in a 32000 cube gives 32000³, beyond any 32-bit integer, and a side of
// 3000 gives 2337 / 3000 = 0, so the product is 0.
TEST(InputLimits, CountEstimateTruncatesEachQuotientAndMultipliesIn64Bits) {
    struct Case {
        const char* name;
        double w, h, l, m;
        std::int64_t estimate;
    };
    const Case cases[] = {
        {"90 mm cube in the design space", 2337, 2388, 12014, 90, 25 * 26 * 133},
        {"100 mm cube in the design space", 2337, 2388, 12014, 100, 23 * 23 * 120},
        {"product beyond 32 bits", 32000, 32000, 32000, 1, std::int64_t{32000} * 32000 * 32000},
        {"side larger than the space", 2337, 2388, 12014, 3000, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(estimateCartonCount(c.w, c.h, c.l, c.m), c.estimate);
    }
}

}  // namespace

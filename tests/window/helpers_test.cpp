// The window's free helpers: texts, block labels, the start-up language and the gathering of
// wheel deltas.
#include <gtest/gtest.h>

#include "window/block_label.h"
#include "window/language.h"
#include "window/language_texts.h"
#include "window/wheel_notches.h"

namespace {

// The first argument picks English, the second the kind: false for the dimension-and-quantity
// range, true for the count limit.
TEST(LanguageTexts, LimitNoticesAreTheFixedTextsOfEachLanguageAndKind) {
    EXPECT_EQ(formatLimitMessage(true, false),
              QString::fromUtf8("R7 limit: dimensions 1..32000 mm; quantity 1..65535. Exact desktop "
                                "uses short coordinates/counts."));
    EXPECT_EQ(formatLimitMessage(true, true),
              QString::fromUtf8("R7 limit: this space/carton can exceed count 65535; use MCP/API for "
                                "labelled fallback."));
    EXPECT_EQ(formatLimitMessage(false, false), QString::fromUtf8("R7 限制: 尺寸 1..32000 mm; 数量 1..65535"));
    EXPECT_EQ(formatLimitMessage(false, true),
              QString::fromUtf8("R7 限制: 该空间/纸箱可超过 65535; MCP/API 会标明 fallback"));
}

TEST(BlockLabel, CountComesFirstPaddedThenCountsAlongLengthWidthHeight) {
    struct Case {
        const char* name;
        engine::Nt counts;
        const char* label;
    };
    // The label is the count, then the counts of the third, first and second fields of Nt: {2, 1,
    // 6} gives "12 = 6 x 2 x 1". The count is right-aligned with two spaces per missing digit up
    // to four digits: 1 digit has 6 spaces, 2 have 4, 3 have 2.
    const Case cases[] = {
        {"three in a row along the length", {1, 1, 3}, "      3 = 3 x 1 x 1"},
        {"nine in one layer across", {3, 3, 1}, "      9 = 1 x 3 x 3"},
        {"two digits", {2, 1, 6}, "    12 = 6 x 2 x 1"},
        {"three digits", {4, 5, 12}, "  240 = 12 x 4 x 5"},
        {"four digits, no padding", {10, 10, 12}, "1200 = 12 x 10 x 10"},
        {"empty block", {0, 5, 5}, "      0 = 5 x 0 x 5"},
        {"count wraps to 16 bits", {256, 256, 1}, "      0 = 1 x 256 x 256"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Only the counts matter to the label; the region, task and orientation are empty.
        const engine::Bt block(c.counts, engine::St(), nullptr, 0);
        EXPECT_EQ(formatBlockLabel(block), QString::fromUtf8(c.label));
    }
}

TEST(Language, EnglishWhenTheProgramPathContainsCubelloInAnyCase) {
    struct Case {
        const char* path;
        bool english;
    };
    // The marker word may come in any letter case and anywhere in the path, but it must be
    // unbroken: split by a slash it does not count. An empty path gives Chinese.
    const Case cases[] = {
        {"/opt/CUBELLO/bin/loader", true},
        {"/home/ann/bin/cubello", true},
        {"/opt/tools/MyCuBeLLoPack/run", true},
        {"/opt/vantor/bin/loader", false},
        {"/opt/cubel/lo", false},
        {"", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        EXPECT_EQ(isEnglishUi(QString::fromUtf8(c.path)), c.english);
    }
}

TEST(WheelNotches, SmallDeltasGatherIntoWholeNotchesAndTurningBackDropsTheRest) {
    struct Case {
        const char* name;
        int pending, delta;
        std::int64_t whole;
        int rest;
    };
    // A delta joins the pending rest only when both point the same way; otherwise the rest is
    // dropped first. The sum is made in 64 bits: 119 + 2147483647 = 2147483766, whose whole
    // notches come to 2147483760, leaving 6. Downwards, -119 - 2147483648 = -2147483767 gives
    // -2147483760 and -7, as the division cuts toward zero.
    const Case cases[] = {
        {"a mouse notch", 0, 120, 120, 0},
        {"a notch back", 0, -120, -120, 0},
        {"two notches at once", 0, -240, -240, 0},
        {"short of a notch", 0, 30, 0, 30},
        {"the step that completes a notch", 105, 15, 120, 0},
        {"a notch and a rest", 100, 50, 120, 30},
        {"backward short of a notch", -90, -20, 0, -110},
        {"turning back drops the rest", 90, -20, 0, -20},
        {"turning forward drops the rest", -90, 120, 120, 0},
        {"no vertical turn keeps the rest", 60, 0, 0, 60},
        {"the largest delta", 119, std::numeric_limits<int>::max(), 2147483760, 6},
        {"the smallest delta", -119, std::numeric_limits<int>::min(), -2147483760, -7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const WheelNotches notches = gatherWheelDelta(c.pending, c.delta);
        EXPECT_EQ(notches.whole, c.whole);
        EXPECT_EQ(notches.pending, c.rest);
    }
}

}  // namespace

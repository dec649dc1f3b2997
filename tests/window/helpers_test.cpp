// The window's free helpers: texts, block labels and the start-up language.
#include <gtest/gtest.h>

#include "window/block_label.h"
#include "window/language.h"
#include "window/language_texts.h"

namespace {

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
        const engine::Bt block(c.counts, engine::St(), nullptr, 0);
        EXPECT_EQ(formatBlockLabel(block), QString::fromUtf8(c.label));
    }
}

TEST(Language, EnglishWhenTheProgramPathContainsCubelloInAnyCase) {
    struct Case {
        const char* path;
        bool english;
    };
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

}  // namespace

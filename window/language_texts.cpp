/*
 * Holds the window's fixed texts in English and Chinese as two static tables, and the notice shown
 * in place of a plan when an input is refused.
 */
#include "window/language_texts.h"

using namespace Qt::StringLiterals;

const UiTexts& uiTexts(bool english) {
    // Both tables are built on the first call, and the returned reference stays valid until the
    // program ends.
    static const UiTexts kEnglish{
        u"Cubello R7"_s, u"Space (mm)"_s, u"Carton (mm)"_s, u"Length"_s, u"Width"_s,
        u"Height"_s, u"Upright only"_s, u"Deeper search"_s, u"Number"_s, u"Front"_s,
        u"Down"_s, u"Right"_s, u"Show"_s,
    };
    static const UiTexts kChinese{
        u"Vantor装箱 R7"_s, u"空间大小 (mm)"_s, u"纸箱尺寸 (mm)"_s, u"长"_s, u"宽"_s,
        u"高"_s, u"只平放"_s, u"增强搜索"_s, u"装箱数"_s, u"靠前"_s,
        u"靠下"_s, u"靠右"_s, u"显示"_s,
    };
    // The initialisers follow the order of the UiTexts fields, caption first.
    return english ? kEnglish : kChinese;
}

QString formatLimitMessage(bool english, bool countLimit) {
    if (english) {
        return countLimit
            ? u"R7 limit: this space/carton can exceed count 65535; use MCP/API for labelled fallback."_s
            : u"R7 limit: dimensions 1..32000 mm; quantity 1..65535. Exact desktop uses short coordinates/counts."_s;
    }
    return countLimit ? u"R7 限制: 该空间/纸箱可超过 65535; MCP/API 会标明 fallback"_s
                      : u"R7 限制: 尺寸 1..32000 mm; 数量 1..65535"_s;
}

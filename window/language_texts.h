// The fixed user-visible texts of the main window in its two languages.
#pragma once

#include <QString>

// The texts that applyLanguage writes, one field per target.
struct UiTexts {
    QString caption;
    QString spaceGroup;
    QString cartonGroup;
    QString length;
    QString width;
    QString height;
    QString uprightOnly;
    QString deeperSearch;
    QString number;
    QString front;
    QString down;
    QString right;
    QString blockListCaption;
};

// English when english is true, else Chinese.
const UiTexts& uiTexts(bool english);

// The notice shown in place of a plan: the range notice (a size or the number out of range)
// or, when countLimit is true, the notice of a space that may hold too many cartons.
QString formatLimitMessage(bool english, bool countLimit);

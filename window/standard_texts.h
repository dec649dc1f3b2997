// Qt's own texts, those of the standard context menus and dialogs, in the window's language:
// Qt's Chinese translation while the window speaks Chinese, Qt's English otherwise.
#pragma once

#include <QTranslator>

class StandardTexts {
public:
    StandardTexts();

    // Installs the Chinese translation into the application, or takes it out for English.
    void follow(bool english);

private:
    // Takes itself out of the application when it goes.
    QTranslator chinese_;
};

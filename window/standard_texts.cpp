#include "window/standard_texts.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <tuple>

using namespace Qt::StringLiterals;

// Without Qt's translations on the machine the translator stays empty, and Qt's texts English.
StandardTexts::StandardTexts() {
    std::ignore = chinese_.load(QLocale(QLocale::Chinese, QLocale::China), u"qtbase"_s, u"_"_s,
                                QLibraryInfo::path(QLibraryInfo::TranslationsPath));
}

void StandardTexts::follow(bool english) {
    QCoreApplication::removeTranslator(&chinese_);
    if (!english) QCoreApplication::installTranslator(&chinese_);
}

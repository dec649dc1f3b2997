/*
 * Picks the start-up language from the program's own path and gives the help page address of each
 * language.
 */
#include "window/language.h"

#include <QCoreApplication>
#include <QLocale>

using namespace Qt::StringLiterals;

namespace {

const QString kHelpHost = u"https://cubello.example.org"_s;

}  // namespace

bool isEnglishUi() { return isEnglishUi(QCoreApplication::applicationFilePath()); }

bool isEnglishUi(const QString& programPath) {
    // Only the path is lowered; the searched text is already lower case.
    return QLocale::system().toLower(programPath).contains(u"cubello"_s);
}

QUrl helpPageUrl(bool english) {
    return QUrl(kHelpHost + (english ? u"/cb30be/"_s : u"/cb30bc/"_s));
}

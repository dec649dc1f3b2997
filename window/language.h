// The start-up language and the help page of each language.
#pragma once

#include <QString>
#include <QUrl>

// True when the user interface starts in English: the program's own path, lower-cased with
// the system locale, contains "cubello" anywhere (folder or file name).
bool isEnglishUi();
bool isEnglishUi(const QString& programPath);

// The address of the help page of the language.
QUrl helpPageUrl(bool english);

// The listener's language: the radio's texts and Qt's own (dialog buttons and the like) in
// the language of a locale, and numbers and dates as that locale writes them.
#pragma once

#include <QLocale>
#include <QString>

class QCoreApplication;

// Installs on the application the radio's translation for `locale` and, with it, Qt's own,
// and makes `locale` the default one (frequencies read "104,65 MHz" in German). English is
// the language of the code: it takes only its plural forms ("1 service", "2 services").
// Returns whether the radio has a translation for one of the locale's languages (English
// counts).
bool installTranslations(QCoreApplication& application, const QLocale& locale = QLocale::system());

// The name of an RDS programme type ("Pop Music", as the decoder names it) in the
// listener's language.
QString programmeTypeText(const QString& englishName);

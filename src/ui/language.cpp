#include "ui/language.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

// The .qm files live in a static library: a call pulls them into the program.
static void addTranslationResource()
{
    Q_INIT_RESOURCE(velmora_translations);
}

namespace {

bool install(QCoreApplication& application, const QLocale& locale, const QString& name, const QString& folder)
{
    auto* translator = new QTranslator(&application);
    if (!translator->load(locale, name, QStringLiteral("_"), folder)) {
        delete translator;
        return false;
    }
    application.installTranslator(translator);
    return true;
}

} // namespace

bool installTranslations(QCoreApplication& application, const QLocale& locale)
{
    addTranslationResource();
    QLocale::setDefault(locale);
    const QString folder = QStringLiteral(":/translations");
    const QString name = QStringLiteral("velmora-radio");
    // Installed first, asked last: the English plural forms stand behind every language.
    install(application, QLocale(QLocale::English), name, folder);
    // The locale's languages in the listener's order (LANGUAGE, LC_ALL, LANG): the first one
    // the radio has.
    if (!install(application, locale, name, folder))
        return false;
    // Qt's own texts only beside the radio's, so that a dialog never mixes two languages.
    install(application, locale, QStringLiteral("qtbase"), QLibraryInfo::location(QLibraryInfo::TranslationsPath));
    return true;
}

QString programmeTypeText(const QString& englishName)
{
    // The decoder's names are marked for lupdate under this context (src/decoders/programmetypes.cpp).
    if (englishName.isEmpty())
        return QString();
    return QCoreApplication::translate("ProgrammeType", englishName.toUtf8().constData());
}

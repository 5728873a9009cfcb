// The translations: every .ts file of translations/ complete and true to its source texts,
// every entry in the .qm file that the program loads from its resources, Qt's own texts
// beside them, and the window's menus with a mnemonic letter apart wherever the English
// menus have one apart. One row per language.
#include "ui/uitestsupport.h"

#include "stations/stationvalues.h"
#include "ui/language.h"

#include <QCoreApplication>
#include <QFile>
#include <QMenu>
#include <QMenuBar>
#include <QRegularExpression>
#include <QSet>
#include <QTest>
#include <QTextDocument>
#include <QTranslator>
#include <QXmlStreamReader>

namespace {

// One <message> of a .ts file.
struct Entry {
    QString context;
    QString source;
    QString comment;
    QString type;                 // "unfinished", "obsolete", "vanished" or empty
    bool numerus = false;
    QStringList forms;            // the translation, or its plural forms
    bool hasTranslation = false;
    qint64 line = 0;
};

QVector<Entry> readCatalogue(const QString& path, QString* language, QString* error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = file.errorString();
        return {};
    }
    QVector<Entry> entries;
    QXmlStreamReader xml(&file);
    QString context;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == QLatin1String("TS")) {
            *language = xml.attributes().value(QLatin1String("language")).toString();
        } else if (xml.name() == QLatin1String("name")) {
            context = xml.readElementText();
        } else if (xml.name() == QLatin1String("message")) {
            Entry entry;
            entry.context = context;
            entry.line = xml.lineNumber();
            entry.numerus = xml.attributes().value(QLatin1String("numerus")) == QLatin1String("yes");
            while (xml.readNextStartElement()) {
                if (xml.name() == QLatin1String("source")) {
                    entry.source = xml.readElementText();
                } else if (xml.name() == QLatin1String("comment")) {
                    entry.comment = xml.readElementText();
                } else if (xml.name() == QLatin1String("translation")) {
                    entry.hasTranslation = true;
                    entry.type = xml.attributes().value(QLatin1String("type")).toString();
                    if (!entry.numerus) {
                        entry.forms.append(xml.readElementText());
                        continue;
                    }
                    while (xml.readNextStartElement())
                        entry.forms.append(xml.readElementText());
                } else {
                    xml.skipCurrentElement();
                }
            }
            entries.append(entry);
        }
    }
    if (xml.hasError())
        *error = QStringLiteral("line %1: %2").arg(xml.lineNumber()).arg(xml.errorString());
    return entries;
}

// %1 to %9, %n and their localised forms %L1 and %Ln, each once.
QSet<QString> placeholders(const QString& text)
{
    static const QRegularExpression marker(QStringLiteral("%L?[1-9n]"));
    QSet<QString> found;
    for (auto match = marker.globalMatch(text); match.hasNext();)
        found.insert(match.next().captured());
    return found;
}

// The mnemonic letter of a text ("&File": "f"), empty without one; "&&" is a plain "&".
QString mnemonic(QString text)
{
    text.remove(QStringLiteral("&&"));
    const int at = text.indexOf(QLatin1Char('&'));
    return at >= 0 && at + 1 < text.size() && !text.at(at + 1).isSpace() ? text.mid(at + 1, 1).toLower()
                                                                         : QString();
}

QString describe(const Entry& entry)
{
    return entry.context + QStringLiteral(" \"") + entry.source + QStringLiteral("\" (line ")
        + QString::number(entry.line) + QLatin1Char(')');
}

QString catalogPath(const QString& language)
{
    return QStringLiteral(VELMORA_SOURCE_DIR "/translations/velmora-radio_%1.ts").arg(language);
}

// The mnemonic letters of every menu of a window: its menu bar and each menu, in the order
// they were made, with the letter of each entry (empty for none or a separator).
QVector<QStringList> menuMnemonics(QMainWindow& window)
{
    QVector<QStringList> menus;
    QStringList bar;
    for (QAction* action : window.menuBar()->actions())
        bar.append(mnemonic(action->text()));
    menus.append(bar);
    for (QMenu* menu : window.findChildren<QMenu*>()) {
        QStringList letters;
        for (QAction* action : menu->actions())
            letters.append(action->isSeparator() ? QString() : mnemonic(action->text()));
        menus.append(letters);
    }
    return menus;
}

QStringList menuTexts(QMainWindow& window, int menu)
{
    const QList<QAction*> actions = menu == 0 ? window.menuBar()->actions()
                                              : window.findChildren<QMenu*>().at(menu - 1)->actions();
    QStringList texts;
    for (QAction* action : actions)
        texts.append(action->text());
    return texts;
}

} // namespace

class TestTranslations : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();

    void catalogueIsComplete_data();
    void catalogueIsComplete();
    void programLoadsEveryEntry_data();
    void programLoadsEveryEntry();
    void menusKeepMnemonicsApart_data();
    void menusKeepMnemonicsApart();
    void frequenciesFollowTheLocale_data();
    void frequenciesFollowTheLocale();

private:
    static void languages(bool withEnglish);
};

// Each row starts as the program does in the C locale: no translation installed.
void TestTranslations::cleanup()
{
    qDeleteAll(QCoreApplication::instance()->findChildren<QTranslator*>());
    QLocale::setDefault(QLocale::c());
}

// The languages and the number of plural forms each has (what Qt's lrelease expects).
// English has only the plural forms of the texts with a count.
void TestTranslations::languages(bool withEnglish)
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<int>("pluralForms");
    if (withEnglish)
        QTest::newRow("en") << "en" << 2;
    QTest::newRow("de") << "de" << 2;
    QTest::newRow("fr") << "fr" << 2;
    QTest::newRow("nl") << "nl" << 2;
    QTest::newRow("it") << "it" << 2;
    QTest::newRow("pl") << "pl" << 3;
}

void TestTranslations::catalogueIsComplete_data()
{
    languages(true);
}

// Every entry finished and still in the code, every placeholder of the source kept, a
// mnemonic where the source has one and nowhere else.
void TestTranslations::catalogueIsComplete()
{
    QFETCH(QString, language);
    QFETCH(int, pluralForms);
    QString fileLanguage;
    QString error;
    const QVector<Entry> entries = readCatalogue(catalogPath(language), &fileLanguage, &error);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    QVERIFY(!entries.isEmpty());
    QCOMPARE(fileLanguage.section(QLatin1Char('_'), 0, 0), language);

    QStringList faults;
    for (const Entry& entry : entries) {
        const QString where = describe(entry);
        if (!entry.type.isEmpty())
            faults.append(QStringLiteral("%1 is %2").arg(where, entry.type));
        if (!entry.hasTranslation || entry.forms.isEmpty() || entry.forms.contains(QString()))
            faults.append(QStringLiteral("%1 has no translation").arg(where));
        if (language == QLatin1String("en") && !entry.numerus)
            faults.append(QStringLiteral("%1: English takes only plural forms").arg(where));
        if (entry.numerus && entry.forms.size() != pluralForms)
            faults.append(QStringLiteral("%1 has %2 plural forms, not %3").arg(where, QString::number(entry.forms.size()), QString::number(pluralForms)));
        const bool richText = Qt::mightBeRichText(entry.source);
        for (const QString& form : entry.forms) {
            if (placeholders(form) != placeholders(entry.source))
                faults.append(QStringLiteral("%1: the placeholders of \"%2\" differ").arg(where, form));
            if (!richText && mnemonic(form).isEmpty() != mnemonic(entry.source).isEmpty())
                faults.append(QStringLiteral("%1: \"%2\" %3 a mnemonic")
                                  .arg(where, form, mnemonic(form).isEmpty() ? QStringLiteral("lacks") : QStringLiteral("adds")));
        }
    }
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
}

void TestTranslations::programLoadsEveryEntry_data()
{
    languages(true);
}

// The program's start-up installs the language from its resources: every entry of the .ts
// file comes out of QCoreApplication::translate (each plural form for a count that takes
// it), and Qt's own texts come in the same language.
void TestTranslations::programLoadsEveryEntry()
{
    QFETCH(QString, language);
    QFETCH(int, pluralForms);
    QVERIFY(installTranslations(*QCoreApplication::instance(), QLocale(language)));
    QCOMPARE(QLocale().language(), QLocale(language).language());

    QString fileLanguage;
    QString error;
    const QVector<Entry> entries = readCatalogue(catalogPath(language), &fileLanguage, &error);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    // A count for each plural form: 1, 2 and 5 ("1 tytuł", "2 tytuły", "5 tytułów").
    const int counts[] = {1, 2, 5};
    QStringList faults;
    for (const Entry& entry : entries) {
        const QByteArray context = entry.context.toUtf8();
        const QByteArray source = entry.source.toUtf8();
        const QByteArray comment = entry.comment.toUtf8();
        for (int form = 0; form < (entry.numerus ? pluralForms : 1); ++form) {
            const int n = entry.numerus ? counts[form] : -1;
            const QString shown = QCoreApplication::translate(context, source, comment.isEmpty() ? nullptr : comment.constData(), n);
            const QString expected = entry.forms.value(form).replace(QStringLiteral("%n"), QString::number(n));
            if (shown != expected)
                faults.append(QStringLiteral("%1 shows \"%2\", not \"%3\"").arg(describe(entry), shown, expected));
        }
    }
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
    if (language != QLatin1String("en"))
        QVERIFY2(QCoreApplication::translate("QPlatformTheme", "Cancel") != QLatin1String("Cancel"),
                 "Qt's own translation (qttranslations5-l10n) is not installed");
}

void TestTranslations::menusKeepMnemonicsApart_data()
{
    languages(false);
}

// Where two entries of one menu (or the menu bar) have different letters in English, they
// have different letters in the language too, so that each letter still chooses one entry.
void TestTranslations::menusKeepMnemonicsApart()
{
    QFETCH(QString, language);
    QVector<QStringList> english;
    {
        WindowRig rig;
        english = menuMnemonics(rig.window);
    }
    QVERIFY(installTranslations(*QCoreApplication::instance(), QLocale(language)));
    WindowRig rig;
    const QVector<QStringList> translated = menuMnemonics(rig.window);
    QCOMPARE(translated.size(), english.size());

    QStringList faults;
    for (int menu = 0; menu < english.size(); ++menu) {
        const QStringList& before = english.at(menu);
        const QStringList& after = translated.at(menu);
        QCOMPARE(after.size(), before.size());
        const QStringList texts = menuTexts(rig.window, menu);
        for (int i = 0; i < after.size(); ++i) {
            for (int j = i + 1; j < after.size(); ++j) {
                if (!after.at(i).isEmpty() && after.at(i) == after.at(j) && before.at(i) != before.at(j))
                    faults.append(QStringLiteral("\"%1\" and \"%2\" share \"%3\"").arg(texts.at(i), texts.at(j), after.at(i)));
            }
        }
    }
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
}

void TestTranslations::frequenciesFollowTheLocale_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("fm");
    QTest::addColumn<QString>("ensemble");
    QTest::newRow("en") << "en" << "104.65 MHz" << "178.352 MHz";
    QTest::newRow("de") << "de" << "104,65 MHz" << "178,352 MHz";
    QTest::newRow("fr") << "fr" << "104,65 MHz" << "178,352 MHz";
    QTest::newRow("nl") << "nl" << "104,65 MHz" << "178,352 MHz";
    QTest::newRow("it") << "it" << "104,65 MHz" << "178,352 MHz";
    QTest::newRow("pl") << "pl" << "104,65 MHz" << "178,352 MHz";
}

// The language installed at start makes its locale the default one: frequencies take its
// decimal sign wherever the radio shows them.
void TestTranslations::frequenciesFollowTheLocale()
{
    QFETCH(QString, language);
    QFETCH(QString, fm);
    QFETCH(QString, ensemble);
    QCOMPARE(fmFrequencyText(104650), QStringLiteral("104.65 MHz"));
    QVERIFY(installTranslations(*QCoreApplication::instance(), QLocale(language)));
    QCOMPARE(fmFrequencyText(104650), fm);
    QCOMPARE(fmFrequencyText(178352), ensemble);
}

QTEST_MAIN(TestTranslations)
#include "tst_translations.moc"

// The title history: which items go in (tagged at once, plain texts once they stood), the
// repeat rules (an item that goes on, an item played again within half an hour), the cap, the file written atomically and read back, the CSV export, and the
// table model over it.
#include "history/titlehistory.h"
#include "history/titlehistorymodel.h"

#include <QAbstractItemModelTester>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

// What the station plays at `atMs` after the start.
struct Observation {
    // atMs is an offset from Start in milliseconds. observe adds it to Start.
    qint64 atMs = 0;
    QString station = QStringLiteral("Radio Mille");
    QString band = QStringLiteral("DAB");
    QString artist;
    // artist and title are the item's tags. plain is the text on air that goes with them.
    QString title;
    QString plain;
};
using Observations = QVector<Observation>;
// This registers Observation with the meta-type system, so that Observations can serve as a QTest
// data column.
Q_DECLARE_METATYPE(Observation)

namespace {

Observation plain(qint64 atMs, const QString& text, const QString& station = QStringLiteral("Radio Mille"))
{
    Observation o;
    o.atMs = atMs;
    o.plain = text;
    o.station = station;
    return o;
}

Observation tagged(qint64 atMs, const QString& artist, const QString& title,
                   const QString& station = QStringLiteral("Radio Mille"))
{
    // The plain text of a tagged item is built differently from its entry text. The expected
    // entries read "artist – title", which shows that the tags, not this plain text, make the
    // entry.
    Observation o = plain(atMs, QStringLiteral("Jetzt: ") + artist + QStringLiteral(" mit ") + title, station);
    o.artist = artist;
    o.title = title;
    return o;
}

// Start carries a +02:00 offset. fileRoundTrip checks that this offset (7200 s) survives the file,
// and the CSV rows show it.
const QDateTime Start = QDateTime::fromString(QStringLiteral("2024-06-01T12:30:00+02:00"), Qt::ISODate);

void observe(TitleHistory& history, const Observation& o)
{
    ItemTags tags;
    tags.artist = o.artist;
    tags.title = o.title;
    // running is set as soon as either tag is present. A title without an artist, as in the "tags
    // completed" row, therefore counts as a tagged item.
    tags.running = !o.artist.isEmpty() || !o.title.isEmpty();
    history.observe(Start.addMSecs(o.atMs), o.station, o.band, tags, o.plain);
}

// The entries' texts, newest first, with "×n" after an item played n times.
QStringList texts(const TitleHistory& history)
{
    QStringList result;
    for (const HistoryEntry& entry : history.entries())
        result.append(entry.plays > 1 ? QStringLiteral("%1 ×%2").arg(entry.text).arg(entry.plays) : entry.text);
    return result;
}

constexpr qint64 Minute = 60 * 1000;

} // namespace

class TitleHistoryTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void whatGoesIn_data();
    void whatGoesIn();
    void entryFields();
    void newestThousandKept();
    void playedAgainIsOneEntry();
    void fileIsReplacedAtomically();
    void fileRoundTrip();
    void unreadableFiles();
    void defaultFileInAppData();
    void csvExport();
    void csvFormulaGuard_data();
    void csvFormulaGuard();
    void plainTextDue();

private:
    // This is held by pointer so that init can replace it: each test function gets a new, empty
    // folder, and the previous one is removed.
    std::unique_ptr<QTemporaryDir> directory;
    QString historyPath() const { return directory->filePath(QStringLiteral("history.json")); }
};

// QtTest calls init before every test function, so no test sees another's history file.
void TitleHistoryTest::init()
{
    directory = std::make_unique<QTemporaryDir>();
    QVERIFY(directory->isValid());
}

void TitleHistoryTest::whatGoesIn_data()
{
    QTest::addColumn<Observations>("observations");
    QTest::addColumn<QStringList>("expected");  // newest first

    const QString queen = QStringLiteral("Queen \u2013 Bohemian Rhapsody");
    const QString abba = QStringLiteral("ABBA \u2013 Waterloo");

    // The label is seen again 5000 ms after it first came. That has stood long enough, and the
    // label goes in once.
    QTest::newRow("a label that stands five seconds") << Observations{plain(0, "Hallo"), plain(5000, "Hallo")}
                                                      << QStringList{"Hallo"};
    // "Hallo" is replaced after 4000 ms, and "Welt" is seen again only 4000 ms after its start.
    // Neither has stood long enough, so the list is empty.
    QTest::newRow("a label that changes sooner is not taken")
        << Observations{plain(0, "Hallo"), plain(4000, "Welt"), plain(8000, "Welt")} << QStringList{};
    // "Welt" came at 4000 and is still there at 9000, 5000 ms later, so it goes in.
    QTest::newRow("the next label once it stood")
        << Observations{plain(0, "Hallo"), plain(4000, "Welt"), plain(9000, "Welt")} << QStringList{"Welt"};
    // Spaces are collapsed and trimmed before texts are compared. All three count as one text that
    // came at 0, so it has stood by 5000.
    QTest::newRow("white space makes no new text")
        << Observations{plain(0, "Hallo  Welt"), plain(3000, " Hallo Welt "), plain(5000, "Hallo Welt")}
        << QStringList{"Hallo Welt"};
    QTest::newRow("tagged items at once") << Observations{tagged(0, "Queen", "Bohemian Rhapsody")} << QStringList{queen};
    QTest::newRow("one after the other")
        << Observations{tagged(0, "Queen", "Bohemian Rhapsody"), tagged(1000, "ABBA", "Waterloo")}
        << QStringList{abba, queen};
    // The same tagged item seen again a minute later is the item going on. It makes no second
    // entry and no count.
    QTest::newRow("an item that goes on is one entry")
        << Observations{tagged(0, "Queen", "Bohemian Rhapsody"), tagged(60000, "Queen", "Bohemian Rhapsody")}
        << QStringList{queen};
    // An empty text between two sightings does not end the item, so its return is neither a new
    // entry nor a second play.
    QTest::newRow("a repeat of the item that just played")
        << Observations{tagged(0, "Queen", "Bohemian Rhapsody"), plain(1000, ""), tagged(2000, "Queen", "Bohemian Rhapsody")}
        << QStringList{queen};
    // "B" stands only 1000 ms and never goes in. "A" afterwards is the same item going on, not a
    // second play.
    QTest::newRow("label A, short B, A again")
        << Observations{plain(0, "A"), plain(5000, "A"), plain(6000, "B"), plain(7000, "A"), plain(12000, "A")}
        << QStringList{"A"};
    // The second play comes exactly 30 minutes after the first and is still counted. The entry
    // moves to the front with ×2.
    QTest::newRow("an item played again after another, within 30 minutes: counted")
        << Observations{tagged(0, "Queen", "Bohemian Rhapsody"), tagged(1000, "ABBA", "Waterloo"),
                        tagged(30 * Minute, "Queen", "Bohemian Rhapsody")}
        << QStringList{queen + " ×2", abba};
    // At 31 minutes the window has passed, so the item gets a new entry and the old one stays
    // below.
    QTest::newRow("an item played again after 30 minutes: an entry of its own")
        << Observations{tagged(0, "Queen", "Bohemian Rhapsody"), tagged(1000, "ABBA", "Waterloo"),
                        tagged(31 * Minute, "Queen", "Bohemian Rhapsody")}
        << QStringList{queen, abba, queen};
    // The window is measured from the previous play. The third play at 54 minutes is 29 minutes
    // after the one at 25, so it counts even though it is 54 minutes after the first.
    QTest::newRow("within 30 minutes of the play before")
        << Observations{tagged(0, "Queen", "Bohemian Rhapsody"), tagged(20 * Minute, "ABBA", "Waterloo"),
                        tagged(25 * Minute, "Queen", "Bohemian Rhapsody"), tagged(45 * Minute, "ABBA", "Waterloo"),
                        tagged(54 * Minute, "Queen", "Bohemian Rhapsody")}
        << QStringList{queen + " ×3", abba + " ×2"};
    // Each label goes in once it has stood 5000 ms. "A" stands at 5000, 21000 and 37000 and "B" at
    // 13000 and 29000, giving ×3 and ×2.
    QTest::newRow("two labels alternating")
        << Observations{plain(0, "A"), plain(5000, "A"), plain(8000, "B"), plain(13000, "B"), plain(16000, "A"),
                        plain(21000, "A"), plain(24000, "B"), plain(29000, "B"), plain(32000, "A"), plain(37000, "A")}
        << QStringList{"A ×3", "B ×2"};
    // The station is part of what makes an item the same, so the same tags on another station make
    // an entry of their own.
    QTest::newRow("the same item on another station")
        << Observations{tagged(0, "Queen", "Bohemian Rhapsody"), tagged(1000, "Queen", "Bohemian Rhapsody", "Quellstadt 1")}
        << QStringList{queen, queen};
    // An item on another station does not interrupt this station's item. The third observation is
    // therefore the first item going on, not a second play.
    QTest::newRow("another station's item between is no play of this one")
        << Observations{tagged(0, "Queen", "Bohemian Rhapsody"), tagged(1000, "ABBA", "Waterloo", "Quellstadt 1"),
                        tagged(2000, "Queen", "Bohemian Rhapsody")}
        << QStringList{abba, queen};
    // A title without an artist, followed by the same title with an artist, completes the one
    // entry instead of adding another.
    QTest::newRow("tags completed one after the other")
        << Observations{tagged(0, "", "Bohemian Rhapsody"), tagged(500, "Queen", "Bohemian Rhapsody")}
        << QStringList{queen};
    // A different title starts a new entry. The first entry keeps only its title as text.
    QTest::newRow("another title does not complete the entry")
        << Observations{tagged(0, "", "Bohemian Rhapsody"), tagged(500, "ABBA", "Waterloo")}
        << QStringList{abba, "Bohemian Rhapsody"};
    // The untagged text goes in after it stood 1000 to 7000 ms, between the two tagged entries.
    QTest::newRow("untagged between tagged")
        << Observations{tagged(0, "Queen", "Bohemian Rhapsody"), plain(1000, "Nachrichten"), plain(7000, "Nachrichten"),
                        tagged(8000, "ABBA", "Waterloo")}
        << QStringList{abba, "Nachrichten", queen};
    // Empty or blank texts never start an item and never wait to go in.
    QTest::newRow("empty texts are no items") << Observations{plain(0, ""), plain(10000, " ")} << QStringList{};
}

void TitleHistoryTest::whatGoesIn()
{
    QFETCH(Observations, observations);
    QFETCH(QStringList, expected);
    // An empty path keeps the history in memory only, so nothing is read or written.
    TitleHistory history{QString()};  // in memory: these rows are about what goes in
    for (const Observation& o : observations)
        observe(history, o);
    QCOMPARE(texts(history), expected);
}

// An entry keeps the time its item was first seen, the station and the band; tagged items
// keep artist and title apart.
void TitleHistoryTest::entryFields()
{
    TitleHistory history{QString()};
    // This plain FM text is seen at 2000 and again at 9000, which is long enough to go in.
    Observation fm = plain(2000, QStringLiteral("Nu: Gr\u00fcn - Sommarregn"), QStringLiteral("KV\u00c4LL FM"));
    fm.band = QStringLiteral("FM");
    observe(history, fm);
    fm.atMs = 9000;
    observe(history, fm);
    observe(history, tagged(10000, "Queen", "Bohemian Rhapsody"));

    QCOMPARE(history.entries().size(), 2);
    // Entries are newest first, so the FM text that came earlier is at index 1.
    const HistoryEntry& first = history.entries().at(1);
    // The entry's time is when the text first came (2000 ms), not when it went in (9000 ms).
    QCOMPARE(first.time, Start.addSecs(2));
    QCOMPARE(first.station, QStringLiteral("KV\u00c4LL FM"));
    QCOMPARE(first.band, QStringLiteral("FM"));
    QCOMPARE(first.text, QStringLiteral("Nu: Gr\u00fcn - Sommarregn"));
    // A plain text gets no artist, even though it contains " - ".
    QCOMPARE(first.artist, QString());
    const HistoryEntry& newest = history.entries().at(0);
    QCOMPARE(newest.artist, QStringLiteral("Queen"));
    QCOMPARE(newest.title, QStringLiteral("Bohemian Rhapsody"));
    QCOMPARE(newest.band, QStringLiteral("DAB"));
}

// A file with `count` entries, newest first: "Artist n – Title n" with n counting down,
// one a minute.
void writeHistoryFile(const QString& path, int count)
{
    QJsonArray entries;
    for (int n = count - 1; n >= 0; --n) {
        const QString artist = QStringLiteral("Artist %1").arg(n);
        const QString title = QStringLiteral("Title %1").arg(n);
        // Entry n is dated (n − count) minutes from Start, so the newest is a minute before Start.
        // With count 3, "Artist 2" is one minute before and "Artist 0" three minutes before.
        entries.append(QJsonObject{{"time", Start.addSecs(60 * (n - count)).toString(Qt::ISODate)},
                                   {"station", "Radio Mille"}, {"band", "DAB"}, {"artist", artist},
                                   {"title", title}, {"text", artist + QStringLiteral(" \u2013 ") + title}});
    }
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // No entry is written with a "plays" key. playedAgainIsOneEntry relies on this to stand for a
    // file written before counts were kept.
    file.write(QJsonDocument(QJsonObject{{"entries", entries}}).toJson());
}

void TitleHistoryTest::newestThousandKept()
{
    // A file of more than a thousand gives the newest thousand.
    writeHistoryFile(historyPath(), 1003);
    // The model and its tester exist before load, so the tester also checks the signals that load
    // sends.
    TitleHistory history(historyPath());
    TitleHistoryModel model(&history);
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    QVERIFY(history.load());
    // Only the first MaximumEntries of the file are kept. Artists 1002 down to 3 remain, and 2, 1
    // and 0 are dropped.
    QCOMPARE(history.entries().size(), TitleHistory::MaximumEntries);
    QCOMPARE(history.entries().first().artist, QStringLiteral("Artist 1002"));
    QCOMPARE(history.entries().last().artist, QStringLiteral("Artist 3"));

    // New items push the oldest out.
    for (int i = 0; i < 5; ++i)
        observe(history, tagged(i * 1000, QStringLiteral("New %1").arg(i), QStringLiteral("Song %1").arg(i)));
    QCOMPARE(history.entries().size(), TitleHistory::MaximumEntries);
    QCOMPARE(history.entries().first().artist, QStringLiteral("New 4"));
    // The five new items sit ahead of the old newest, which is now at index 5.
    QCOMPARE(history.entries().at(5).artist, QStringLiteral("Artist 1002"));
    // Five more of the oldest are pushed out (Artists 3 to 7), so Artist 8 is last.
    QCOMPARE(history.entries().last().artist, QStringLiteral("Artist 8"));
    QCOMPARE(model.rowCount(), 1000);
    QCOMPARE(model.columnCount(), 5);
    QCOMPARE(model.index(0, TitleHistoryModel::TitleColumn).data().toString(), QStringLiteral("New 4 \u2013 Song 4"));
    // The time column shows the minute only. The item seen 4000 ms after Start still shows Start's
    // minute.
    QCOMPARE(model.index(0, TitleHistoryModel::TimeColumn).data().toString(), QStringLiteral("2024-06-01 12:30"));
    QCOMPARE(model.index(999, TitleHistoryModel::TitleColumn).data().toString(),
             QStringLiteral("Artist 8 \u2013 Title 8"));
    QCOMPARE(model.index(999, TitleHistoryModel::StationColumn).data().toString(), QStringLiteral("Radio Mille"));
    QCOMPARE(model.index(999, TitleHistoryModel::BandColumn).data().toString(), QStringLiteral("DAB"));
    QCOMPARE(model.headerData(TitleHistoryModel::TitleColumn, Qt::Horizontal).toString(), QStringLiteral("Title"));

    // The file holds the same thousand, and a history loaded from it too.
    TitleHistory loaded(historyPath());
    TitleHistoryModel loadedModel(&loaded);
    QAbstractItemModelTester loadedTester(&loadedModel, QAbstractItemModelTester::FailureReportingMode::QtTest);
    // observe wrote the file after every change, so a new history loaded from it matches the one
    // in memory.
    QVERIFY(loaded.load());
    QCOMPARE(loaded.entries(), history.entries());
    QCOMPARE(loadedModel.rowCount(), 1000);

    // A tag completing the newest entry changes that row.
    observe(history, tagged(2000000, "", "Only a title"));
    // The spy starts after the title-only entry was added. It counts only the completion, which
    // changes the row in place without adding one.
    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
    observe(history, tagged(2000500, "Someone", "Only a title"));
    QCOMPARE(changed.count(), 1);
    QCOMPARE(model.rowCount(), 1000);
    QCOMPARE(model.index(0, TitleHistoryModel::TitleColumn).data().toString(),
             QStringLiteral("Someone \u2013 Only a title"));
}

// An item played again: its entry takes the new time and comes first, in the table too (the
// row moves), with its count; the file keeps the count in a key of its own, and a file
// written before counts were kept reads as single plays.
void TitleHistoryTest::playedAgainIsOneEntry()
{
    writeHistoryFile(historyPath(), 3);  // Artist 2 (a minute ago), Artist 1, Artist 0
    TitleHistory history(historyPath());
    TitleHistoryModel model(&history);
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    QVERIFY(history.load());
    // Entries without a "plays" key read as single plays.
    for (const HistoryEntry& entry : history.entries())
        QCOMPARE(entry.plays, 1);

    // The old entry is dated three minutes before Start and the new play is at five minutes, eight
    // minutes apart, so it counts. The row moves once instead of being removed and inserted.
    QSignalSpy moved(&model, &QAbstractItemModel::rowsMoved);
    observe(history, tagged(5 * Minute, "Artist 0", "Title 0"));
    QCOMPARE(moved.count(), 1);
    QCOMPARE(texts(history), (QStringList{"Artist 0 \u2013 Title 0 ×2", "Artist 2 \u2013 Title 2",
                                          "Artist 1 \u2013 Title 1"}));
    // The replayed entry takes the time of the new play.
    QCOMPARE(history.entries().first().time, Start.addMSecs(5 * Minute));
    QCOMPARE(model.rowCount(), 3);
    QCOMPARE(model.index(0, TitleHistoryModel::TimeColumn).data().toString(), QStringLiteral("2024-06-01 12:35"));
    QCOMPARE(model.index(0, TitleHistoryModel::PlaysColumn).data().toInt(), 2);
    QCOMPARE(model.index(1, TitleHistoryModel::PlaysColumn).data().toInt(), 1);
    QCOMPARE(model.headerData(TitleHistoryModel::PlaysColumn, Qt::Horizontal).toString(), QStringLiteral("Plays"));

    TitleHistory loaded(historyPath());
    QVERIFY(loaded.load());
    QCOMPARE(loaded.entries(), history.entries());
    QFile file(historyPath());
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QJsonArray entries = QJsonDocument::fromJson(file.readAll()).object().value("entries").toArray();
    QCOMPARE(entries.size(), 3);
    // The count is written only when it is above 1. The entry below, with one play, has no "plays"
    // key.
    QCOMPARE(entries.at(0).toObject().value("plays").toInt(), 2);
    QCOMPARE(entries.at(0).toObject().value("text").toString(), QStringLiteral("Artist 0 \u2013 Title 0"));
    QVERIFY(!entries.at(1).toObject().contains("plays"));
}

// The file is replaced, never rewritten in place: a reader holding the old file still reads
// it whole, and no temporary file stays behind.
void TitleHistoryTest::fileIsReplacedAtomically()
{
    // The file is written on the first observe, without any call to save.
    TitleHistory history(historyPath());
    observe(history, tagged(0, "Queen", "Bohemian Rhapsody"));
    QFile old(historyPath());
    QVERIFY(old.open(QIODevice::ReadOnly));
    const QByteArray before = old.readAll();
    QVERIFY(before.contains("Bohemian Rhapsody"));

    observe(history, tagged(1000, "ABBA", "Waterloo"));
    QVERIFY(old.seek(0));
    // The handle opened before the second write still reads the earlier bytes. That holds only if
    // the new content went into another file put in its place.
    QCOMPARE(old.readAll(), before);
    QFile current(historyPath());
    QVERIFY(current.open(QIODevice::ReadOnly));
    const QByteArray after = current.readAll();
    QVERIFY(after.contains("Waterloo"));
    QVERIFY(after.contains("Bohemian Rhapsody"));
    // QDir::Hidden is included so that a leftover dot-file would also show here.
    QCOMPARE(QDir(directory->path()).entryList(QDir::Files | QDir::Hidden), QStringList{"history.json"});
}

void TitleHistoryTest::fileRoundTrip()
{
    // The folders above the file do not exist yet. load still succeeds with an empty history, and
    // the later write creates them.
    const QString path = directory->filePath(QStringLiteral("sub/dir/history.json"));
    TitleHistory history(path);
    QVERIFY(history.load());  // no file yet: an empty history
    QVERIFY(history.entries().isEmpty());
    // The comma and quotes in this text must come back unchanged from the file.
    Observation fm = plain(0, QStringLiteral("Nu: Gr\u00fcn, \"Sommarregn\""), QStringLiteral("KV\u00c4LL FM"));
    fm.band = QStringLiteral("FM");
    observe(history, fm);
    fm.atMs = 6000;
    observe(history, fm);
    observe(history, tagged(7000, QStringLiteral("Bj\u00f6rk"), QStringLiteral("J\u00f3ga")));
    QVERIFY(QFile::exists(path));

    TitleHistory loaded(path);
    QVERIFY(loaded.load());
    QCOMPARE(loaded.entries(), history.entries());
    // The entry's time keeps its +02:00 offset through the file.
    QCOMPARE(loaded.entries().at(1).time.offsetFromUtc(), 7200);
}

void TitleHistoryTest::unreadableFiles()
{
    // Not a history: loading fails and leaves the history empty, and the file is moved
    // aside whole, so that the next save cannot overwrite what it held.
    const QVector<QByteArray> contents {QByteArray("{\"entries\": [{\"time\": \"2024"), QByteArray("[1, 2]"),
                                        QByteArray("\x00\x01\x02", 3)};
    // The three contents are cut-off JSON, an array instead of an object, and raw bytes. Each must
    // be refused.
    for (const QByteArray& content : contents) {
        QFile file(historyPath());
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(content);
        file.close();
        TitleHistory history(historyPath());
        QVERIFY(!history.load());
        QVERIFY(history.entries().isEmpty());
        // After a refused load, movedAsidePath names where the file went, and the original path is
        // left free.
        QVERIFY(!history.movedAsidePath().isEmpty());
        QVERIFY(!QFile::exists(historyPath()));
        observe(history, tagged(0, "Queen", "Bohemian Rhapsody"));
        // This save writes a fresh history.json. The next pass writes over it, and its refused
        // file then takes the next free name.
        QVERIFY(history.save());
    }
    // Each unreadable file kept under its own name, next to the new history.
    const QStringList aside {historyPath() + ".unreadable", historyPath() + ".unreadable-2",
                             historyPath() + ".unreadable-3"};
    for (int i = 0; i < contents.size(); ++i) {
        QFile kept(aside.at(i));
        QVERIFY2(kept.open(QIODevice::ReadOnly), qPrintable(aside.at(i)));
        QCOMPARE(kept.readAll(), contents.at(i));
    }
    // The history last saved holds one entry and loads without being moved aside.
    TitleHistory readable(historyPath());
    QVERIFY(readable.load());
    QVERIFY(readable.movedAsidePath().isEmpty());
    QCOMPARE(readable.entries().size(), 1);

    // A place where no file can be written: saving and exporting fail, the history stays.
    QFile blocker(directory->filePath(QStringLiteral("blocker")));
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    // A regular file stands where a folder is needed, so neither the history nor the CSV can be
    // created below it.
    TitleHistory history(directory->filePath(QStringLiteral("blocker/history.json")));
    observe(history, tagged(0, "Queen", "Bohemian Rhapsody"));
    // The entry is kept in memory even though saving failed.
    QCOMPARE(history.entries().size(), 1);
    QVERIFY(!history.save());
    QVERIFY(!history.exportCsv(directory->filePath(QStringLiteral("blocker/history.csv"))));
}

void TitleHistoryTest::defaultFileInAppData()
{
    // Test mode sends standard paths to a test location, so no real application data is touched.
    QStandardPaths::setTestModeEnabled(true);
    const QString appData = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    QVERIFY(!appData.isEmpty());
    QCOMPARE(TitleHistory::defaultFilePath(), appData + QStringLiteral("/history.json"));
    // Test mode is switched off before the rest of the test.
    QStandardPaths::setTestModeEnabled(false);

    // Without a file the history is kept in memory: nothing is written anywhere.
    TitleHistory history{QString()};
    QVERIFY(history.load());
    observe(history, tagged(0, "Queen", "Bohemian Rhapsody"));
    QCOMPARE(history.entries().size(), 1);
    // Without a path, save reports failure.
    QVERIFY(!history.save());
    // The in-memory history did not write into the working folder either.
    QVERIFY(!QFile::exists(QStringLiteral("history.json")));
}

void TitleHistoryTest::csvExport()
{
    TitleHistory history{QString()};
    observe(history, tagged(0, "Queen", "Bohemian Rhapsody"));
    // The comma in this artist name forces the field into quotes in the export.
    observe(history, tagged(500, "Earth, Wind & Fire", "September"));
    // Both played again: a line each, with its count.
    observe(history, tagged(700, "Queen", "Bohemian Rhapsody"));
    observe(history, tagged(1000, "Earth, Wind & Fire", "September"));
    observe(history, tagged(2000, "Mari\u00e9", "Say \"Hi\""));
    // A newline in a field is kept inside quotes, not turned into a new record.
    observe(history, tagged(2500, "Line\nBreak", "X"));
    // The station keeps its leading space and is quoted for its comma. The text's double space is
    // collapsed in the Item column.
    Observation spaced = plain(3000, "Heute  Abend", QStringLiteral(" Radio, Mille"));
    observe(history, spaced);
    spaced.atMs = 9000;
    observe(history, spaced);

    // Lines are newest first and end in CRLF, with quotes doubled. Times are written to the
    // second: the first item, replayed at 700 ms, shows Start's second, and the second item,
    // replayed at 1000 ms, shows one second later.
    const QString expected = QStringLiteral(
        "Time,Station,Band,Artist,Title,Item,Plays\r\n"
        "2024-06-01T12:30:03+02:00,\" Radio, Mille\",DAB,,,Heute Abend,1\r\n"
        "2024-06-01T12:30:02+02:00,Radio Mille,DAB,\"Line\nBreak\",X,\"Line\nBreak \u2013 X\",1\r\n"
        "2024-06-01T12:30:02+02:00,Radio Mille,DAB,Mari\u00e9,\"Say \"\"Hi\"\"\",\"Mari\u00e9 \u2013 Say \"\"Hi\"\"\",1\r\n"
        "2024-06-01T12:30:01+02:00,Radio Mille,DAB,\"Earth, Wind & Fire\",September,\"Earth, Wind & Fire \u2013 September\",2\r\n"
        "2024-06-01T12:30:00+02:00,Radio Mille,DAB,Queen,Bohemian Rhapsody,Queen \u2013 Bohemian Rhapsody,2\r\n");
    QCOMPARE(history.toCsv(), expected);

    const QString csvPath = directory->filePath(QStringLiteral("export.csv"));
    // The export file holds the same text as toCsv, encoded as UTF-8.
    QVERIFY(history.exportCsv(csvPath));
    QFile file(csvPath);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(QString::fromUtf8(file.readAll()), expected);
}

// Station names and texts come from the air: a cell that a spreadsheet would run as a
// formula starts with an apostrophe; one that merely contains such a sign stays as it is.
void TitleHistoryTest::csvFormulaGuard_data()
{
    QTest::addColumn<QString>("station");
    QTest::addColumn<QString>("artist");
    QTest::addColumn<QString>("csvLine");

    // A cell starting with =, +, -, @, tab or CR gets a leading apostrophe. The Item column is
    // built from the artist, so it is guarded too.
    QTest::newRow("equals") << "Radio Mille" << "=1+2" << "Radio Mille,DAB,'=1+2,T,'=1+2 \u2013 T";
    QTest::newRow("plus") << "+49 Radio" << "A" << "'+49 Radio,DAB,A,T,A \u2013 T";
    QTest::newRow("minus") << "Radio Mille" << "-2+3" << "Radio Mille,DAB,'-2+3,T,'-2+3 \u2013 T";
    QTest::newRow("at") << "@SUM(A1)" << "A" << "'@SUM(A1),DAB,A,T,A \u2013 T";
    QTest::newRow("tab") << "\tRadio" << "A" << "'\tRadio,DAB,A,T,A \u2013 T";
    // A carriage return also needs quoting, so the apostrophe ends up inside the quotes.
    QTest::newRow("carriage return, quoted too") << "\rRadio" << "A" << "\"'\rRadio\",DAB,A,T,A \u2013 T";
    // The apostrophe is added before quoting, and the quotes inside are doubled.
    QTest::newRow("quoted and guarded") << "=HYPERLINK(\"x\",\"y\")" << "A"
                                        << "\"'=HYPERLINK(\"\"x\"\",\"\"y\"\")\",DAB,A,T,A \u2013 T";
    // Only the first character counts: a sign further in leaves the cell as it is.
    QTest::newRow("inside is harmless") << "Radio = Mille" << "AC-DC" << "Radio = Mille,DAB,AC-DC,T,AC-DC \u2013 T";
}

void TitleHistoryTest::csvFormulaGuard()
{
    QFETCH(QString, station);
    QFETCH(QString, artist);
    QFETCH(QString, csvLine);
    TitleHistory history{QString()};
    observe(history, tagged(0, artist, QStringLiteral("T"), station));
    // csvLine covers the cells from Station to Item. The time and the play count of 1 surround it.
    QCOMPARE(history.toCsv(), QStringLiteral("Time,Station,Band,Artist,Title,Item,Plays\r\n2024-06-01T12:30:00+02:00,")
                                  + csvLine + QStringLiteral(",1\r\n"));
}

// When the plain text on air is due to go in: the settle time after it first came, and
// no time while nothing waits.
void TitleHistoryTest::plainTextDue()
{
    TitleHistory history{QString()};
    // While no plain text waits, plainTextDue is an invalid QDateTime.
    QVERIFY(!history.plainTextDue().isValid());
    observe(history, plain(1000, "Hallo"));
    QCOMPARE(history.plainTextDue(), Start.addMSecs(1000 + TitleHistory::DefaultSettleMs));
    // The same text seen again does not restart the settle time.
    observe(history, plain(3000, "Hallo"));
    QCOMPARE(history.plainTextDue(), Start.addMSecs(1000 + TitleHistory::DefaultSettleMs));
    // A new text restarts the wait from its own arrival.
    observe(history, plain(4000, "Welt"));
    QCOMPARE(history.plainTextDue(), Start.addMSecs(4000 + TitleHistory::DefaultSettleMs));
    // Seen again exactly at its due time, the text is taken and nothing waits.
    observe(history, plain(4000 + TitleHistory::DefaultSettleMs, "Welt"));
    QVERIFY(!history.plainTextDue().isValid());  // taken
    // A tagged item goes in at once, leaving no plain text waiting.
    observe(history, tagged(20000, "Queen", "Bohemian Rhapsody"));
    QVERIFY(!history.plainTextDue().isValid());
    // An empty text starts no wait.
    observe(history, plain(21000, ""));
    QVERIFY(!history.plainTextDue().isValid());
}

QTEST_GUILESS_MAIN(TitleHistoryTest)
#include "tst_titlehistory.moc"

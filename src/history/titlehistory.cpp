/*
 * Keeps the items heard, newest first, as a JSON file rewritten whole after each change and
 * exportable as CSV. observe() is told what plays; it tracks the item on air, takes a tagged item
 * at once and a plain text after it has stood settleMs, then completes the newest entry, ignores
 * the station's latest item seen again, counts a repeat within RepeatWindowMs, or inserts a new
 * entry. Signals bracket every change to the list, so a model over it can follow. load() replaces
 * the list and forgets the item on air.
 */
#include "history/titlehistory.h"

#include "common/moveaside.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>
#include <QStandardPaths>

namespace {

const QString KeyEntries = QStringLiteral("entries");
const QString KeyTime = QStringLiteral("time");
const QString KeyStation = QStringLiteral("station");
const QString KeyBand = QStringLiteral("band");
const QString KeyArtist = QStringLiteral("artist");
const QString KeyTitle = QStringLiteral("title");
const QString KeyText = QStringLiteral("text");
// Written only for an entry played more than once: a file without it has single plays.
const QString KeyPlays = QStringLiteral("plays");

QJsonObject toJson(const HistoryEntry& entry)
{
    // Milliseconds and the recorder's UTC offset go into the text, so a reload gets the same
    // moment.
    QJsonObject object{{KeyTime, entry.time.toString(Qt::ISODateWithMs)}, {KeyStation, entry.station},
                       {KeyBand, entry.band}, {KeyArtist, entry.artist},
                       {KeyTitle, entry.title}, {KeyText, entry.text}};
    if (entry.plays > 1)
        object.insert(KeyPlays, entry.plays);
    return object;
}

HistoryEntry fromJson(const QJsonObject& object)
{
    HistoryEntry entry;
    // A missing or unparsable time gives an invalid date, which load() skips.
    entry.time = QDateTime::fromString(object.value(KeyTime).toString(), Qt::ISODate);
    entry.station = object.value(KeyStation).toString();
    entry.band = object.value(KeyBand).toString();
    entry.artist = object.value(KeyArtist).toString();
    entry.title = object.value(KeyTitle).toString();
    entry.text = object.value(KeyText).toString();
    // A missing count reads as 1; zero or negative counts are raised to 1.
    entry.plays = qMax(1, object.value(KeyPlays).toInt(1));
    return entry;
}

// A field quoted when it holds a separator, a quote, a line break or edge spaces; one that
// starts like a formula is guarded with an apostrophe, so a spreadsheet shows it as text.
QString csvField(QString field)
{
    static const QString formulaStarts = QStringLiteral("=+-@\t\r");
    // The apostrophe goes on before the quoting test, so "=a,b" becomes 'and then the quoted field
    // '=a,b.
    if (!field.isEmpty() && formulaStarts.contains(field.at(0)))
        field.prepend(QLatin1Char('\''));
    const bool quote = field.contains(QLatin1Char(',')) || field.contains(QLatin1Char('"'))
        || field.contains(QLatin1Char('\n')) || field.contains(QLatin1Char('\r'))
        || field.startsWith(QLatin1Char(' ')) || field.endsWith(QLatin1Char(' '));
    if (!quote)
        return field;
    QString escaped = field;
    // Quotes inside are doubled: say "hi" becomes say ""hi"" inside enclosing quotes.
    escaped.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + escaped + QLatin1Char('"');
}

bool writeAtomically(const QString& path, const QByteArray& bytes)
{
    // Creates missing folders first; QSaveFile replaces the target only on commit, so a failed
    // write leaves the old file whole.
    QDir().mkpath(QFileInfo(path).absolutePath());
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    // A short write is cancelled so the target is never replaced with part of the bytes.
    if (file.write(bytes) != bytes.size()) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

} // namespace

TitleHistory::TitleHistory(const QString& filePath, QObject* parent) : QObject(parent), path(filePath) {}

QString TitleHistory::defaultFilePath()
{
    const QString directory = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    // Empty when no writable location exists; save() then writes nothing.
    return directory.isEmpty() ? QString() : directory + QStringLiteral("/history.json");
}

void TitleHistory::observe(const QDateTime& now, const QString& station, const QString& band,
                           const ItemTags& tags, const QString& plainText)
{
    HistoryEntry candidate;
    candidate.station = station;
    candidate.band = band;
    // Tags count only while an item runs and has one; otherwise the plain text, whitespace runs
    // collapsed, stands for the item.
    const bool tagged = tags.running && tags.hasItem();
    if (tagged) {
        candidate.artist = tags.artist;
        candidate.title = tags.title;
        candidate.text = tags.itemText();
    } else {
        candidate.text = plainText.simplified();
    }
    // Nothing on air: forgets the item, so the same text returning later settles anew.
    if (candidate.text.isEmpty()) {
        onAir = HistoryEntry();
        onAirTaken = false;
        return;
    }

    // The same item keeps its first-seen time; a change of station, band, text or tagged state
    // restarts it.
    const bool sameOnAir = candidate.station == onAir.station && candidate.band == onAir.band
        && candidate.text == onAir.text && tagged == onAirTagged;
    if (!sameOnAir) {
        candidate.time = now;
        onAir = candidate;
        onAirTagged = tagged;
        onAirTaken = false;
    }
    // Each on-air item is taken once. A tagged one is taken at once; a plain text waits: first
    // seen at 12:00:00 with a settleMs of 10000, it is taken at 12:00:10 or later.
    if (onAirTaken || (!tagged && onAir.time.msecsTo(now) < settleMs))
        return;
    onAirTaken = true;

    if (tagged && refinesNewest(onAir)) {
        // The station tagged the rest of the item just taken: complete that entry.
        list.first().artist = onAir.artist;
        list.first().title = onAir.title;
        list.first().text = onAir.text;
        emit newestChanged();
        save();
        return;
    }
    // The station's latest item seen again is that item going on (after a short other text,
    // a tune away and back, a tuner plugged in again): not added again.
    const int latest = newestOfStation(onAir, false);
    // Only the station's newest entry is compared, not older ones.
    if (latest >= 0 && list.at(latest).text == onAir.text)
        return;
    // Played again soon after: the entry counts it, so that a station that repeats two songs
    // does not fill the history.
    const int earlier = newestOfStation(onAir, true);
    // Measured from when the item was first seen: the same text taken at 12:00 and seen again at
    // 12:20 is counted if RepeatWindowMs covers those 20 minutes, otherwise it becomes a new
    // entry.
    if (earlier >= 0 && list.at(earlier).time.msecsTo(onAir.time) <= RepeatWindowMs)
        playedAgain(earlier, onAir.time);
    else
        insertNewest(onAir);
    // The file is rewritten after each change; the result of save() is not used here.
    save();
}

QDateTime TitleHistory::plainTextDue() const
{
    // No due time for a text already taken, a tagged item (taken at once) or nothing on air.
    if (onAirTaken || onAirTagged || onAir.text.isEmpty())
        return QDateTime();
    return onAir.time.addMSecs(settleMs);
}

// Tags may arrive one after another: title, then artist and title of the same item.
bool TitleHistory::refinesNewest(const HistoryEntry& entry) const
{
    if (list.isEmpty())
        return false;
    const HistoryEntry& newest = list.first();
    if (newest.station != entry.station || newest.band != entry.band)
        return false;
    // Only a newest entry with exactly one of artist and title can be completed.
    if (newest.artist.isEmpty() == newest.title.isEmpty())
        return false;  // not tagged, or tagged whole
    // Example: a newest entry with title "X" and no artist is completed by tags with title "X";
    // one with only artist "A" by tags with artist "A".
    return newest.artist.isEmpty() ? newest.title == entry.title : newest.artist == entry.artist;
}

int TitleHistory::newestOfStation(const HistoryEntry& entry, bool sameText) const
{
    // The list is newest first, so the first match is the station's newest entry.
    for (int row = 0; row < list.size(); ++row) {
        const HistoryEntry& candidate = list.at(row);
        if (candidate.station == entry.station && candidate.band == entry.band
            && (!sameText || candidate.text == entry.text))
            return row;
    }
    return -1;
}

void TitleHistory::playedAgain(int row, const QDateTime& time)
{
    // Row 0 is already newest and is not moved, so no move signals are emitted for it.
    if (row > 0) {
        emit aboutToMoveToNewest(row);
        list.move(row, 0);
        emit movedToNewest();
    }
    HistoryEntry& entry = list.first();
    entry.time = time;
    ++entry.plays;
    emit newestChanged();
}

void TitleHistory::insertNewest(const HistoryEntry& entry)
{
    emit aboutToInsertNewest();
    list.prepend(entry);
    emit newestInserted();
    // Keeps at most MaximumEntries, dropping rows MaximumEntries to the end, the oldest.
    if (list.size() > MaximumEntries) {
        emit aboutToRemoveOldest(MaximumEntries, list.size() - 1);
        list.resize(MaximumEntries);
        emit oldestRemoved();
    }
}

bool TitleHistory::load()
{
    QVector<HistoryEntry> loaded;
    bool ok = true;
    // Cleared first, so it names only a file moved aside by this load.
    movedAside.clear();
    QFile file(path);
    // No path or no file: ok stays true and the list becomes empty.
    if (!path.isEmpty() && file.exists()) {
        QJsonParseError error{};
        const QJsonDocument document =
            file.open(QIODevice::ReadOnly) ? QJsonDocument::fromJson(file.readAll(), &error) : QJsonDocument();
        ok = document.isObject() && document.object().value(KeyEntries).isArray();
        if (ok) {
            const QJsonArray array = document.object().value(KeyEntries).toArray();
            for (const QJsonValue& value : array) {
                const HistoryEntry entry = fromJson(value.toObject());
                // Entries without a valid time or a text are skipped without failing the load.
                if (entry.time.isValid() && !entry.text.isEmpty())
                    loaded.append(entry);
                // Stops once MaximumEntries are kept; later entries in the file are ignored.
                if (loaded.size() == MaximumEntries)
                    break;
            }
        }
        if (!ok) {
            // Closed first so the file is not held open while moved aside.
            file.close();
            movedAside = moveAsideUnreadable(path);
        }
    }
    // The reset signals bracket the swap even after a failed load, so views drop the old rows.
    emit aboutToReset();
    list = loaded;
    onAir = HistoryEntry();
    onAirTaken = false;
    emit resetDone();
    return ok;
}

bool TitleHistory::save() const
{
    // No path: nothing is written and false is returned.
    if (path.isEmpty())
        return false;
    QJsonArray array;
    for (const HistoryEntry& entry : list)
        array.append(toJson(entry));
    return writeAtomically(path, QJsonDocument(QJsonObject{{KeyEntries, array}}).toJson());
}

QString TitleHistory::toCsv() const
{
    // CRLF line ends after a header row; times lose their milliseconds here, unlike in the JSON
    // file.
    QString csv = QStringLiteral("Time,Station,Band,Artist,Title,Item,Plays\r\n");
    for (const HistoryEntry& entry : list) {
        const QStringList fields = {entry.time.toString(Qt::ISODate), entry.station, entry.band,
                                    entry.artist, entry.title, entry.text, QString::number(entry.plays)};
        QStringList quoted;
        for (const QString& field : fields)
            quoted.append(csvField(field));
        csv += quoted.join(QLatin1Char(',')) + QStringLiteral("\r\n");
    }
    return csv;
}

bool TitleHistory::exportCsv(const QString& csvPath) const
{
    // Written as UTF-8 through the same replace-on-commit path as the history file.
    return writeAtomically(csvPath, toCsv().toUtf8());
}

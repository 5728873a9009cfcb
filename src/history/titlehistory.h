// The titles that played: every new item of the station being played (artist and title
// where the station tags them, otherwise its label or radio text once it has stood a few
// seconds), newest first, kept in a file of the user's and exported as CSV. An item the
// station plays again within half an hour of its last time is one entry that counts its
// plays, not a new one each time.
#pragma once

#include "decoders/itemtags.h"

#include <QDateTime>
#include <QObject>
#include <QString>
#include <QVector>

class QIODevice;

struct HistoryEntry {
    QDateTime time;
    QString station;
    QString band;     // "DAB" or "FM"
    QString artist;   // when tagged
    QString title;    // when tagged
    QString text;     // what played: "artist – title", or the label or radio text
    // How often the station played it, each time within RepeatWindowMs of the time before;
    // `time` is the latest.
    int plays = 1;

    bool operator==(const HistoryEntry& other) const
    {
        return time == other.time && time.offsetFromUtc() == other.time.offsetFromUtc()
            && station == other.station && band == other.band && artist == other.artist
            && title == other.title && text == other.text && plays == other.plays;
    }
};

class TitleHistory : public QObject
{
    Q_OBJECT

public:
    static constexpr int MaximumEntries = 1000;
    static constexpr qint64 DefaultSettleMs = 5000;
    // An item of the same station again within this time of its entry counts as played again.
    static constexpr qint64 RepeatWindowMs = 30 * 60 * 1000;

    // The history kept in `filePath`; nothing is read until load(). An empty path keeps it
    // in memory only.
    explicit TitleHistory(const QString& filePath = defaultFilePath(), QObject* parent = nullptr);
    // "history.json" in the application's data directory; empty when there is none.
    static QString defaultFilePath();

    // What the station plays at `now`: its tags and its plain text (the dynamic label or
    // the complete radio text). Called whenever either changes, and now and then besides, so
    // that a plain text that stands long enough is taken. Saves the file after a change.
    void observe(const QDateTime& now, const QString& station, const QString& band, const ItemTags& tags,
                 const QString& plainText);
    // How long a plain text must stand unchanged before it counts as an item.
    void setSettleTime(qint64 milliseconds) { settleMs = milliseconds; }
    qint64 settleTime() const { return settleMs; }
    // When the plain text on air will have stood long enough to be taken (observe() it again
    // then); invalid while no plain text waits.
    QDateTime plainTextDue() const;

    const QVector<HistoryEntry>& entries() const { return list; }  // newest first
    QString filePath() const { return path; }

    // Reads the file; a missing file is an empty history. False (and an empty history) when
    // the file cannot be read or is not a history: such a file is moved aside first (see
    // movedAsidePath()), so the next save does not overwrite what it held.
    bool load();
    // Where the last load() put a file it could not read; empty when it moved none.
    QString movedAsidePath() const { return movedAside; }
    // Writes the whole file anew, atomically: the old file stays whole until the new one is.
    bool save() const;

    // Every entry, newest first, as CSV with a header line (the plays last). A cell that a spreadsheet would
    // read as a formula (=, +, -, @, tab, carriage return first) starts with an apostrophe:
    // station names and texts come from the air.
    QString toCsv() const;
    bool exportCsv(const QString& csvPath) const;

signals:
    void aboutToInsertNewest();
    void newestInserted();
    void newestChanged();
    // The entry at `row` was played again: it becomes the newest (then newestChanged()).
    void aboutToMoveToNewest(int row);
    void movedToNewest();
    void aboutToRemoveOldest(int first, int last);
    void oldestRemoved();
    void aboutToReset();
    void resetDone();

private:
    void insertNewest(const HistoryEntry& entry);
    void playedAgain(int row, const QDateTime& time);
    bool refinesNewest(const HistoryEntry& entry) const;
    // The newest entry of the station of `entry` (with that text, when `sameText`); -1: none.
    int newestOfStation(const HistoryEntry& entry, bool sameText) const;

    QString path;
    QString movedAside;
    QVector<HistoryEntry> list;
    qint64 settleMs = DefaultSettleMs;

    // The item on air and since when; whether it went into the history.
    HistoryEntry onAir;
    bool onAirTagged = false;
    bool onAirTaken = false;
};

// Feeds the title history with what the radio plays. The window tells it what plays
// whenever that changes, and when nothing plays; a plain text that has stood unchanged for
// the settle time goes in even when nothing else happens, through a single-shot timer armed
// for exactly that moment (no polling: an idle radio is not woken).
#pragma once

#include "common/wallclock.h"
#include "decoders/itemtags.h"

#include <QObject>
#include <QString>

#include <memory>

class TitleHistory;

class HistoryRecorder : public QObject
{
    Q_OBJECT

public:
    // The history is not owned and must outlive the recorder; nor is the clock, which tells
    // the time of each observation and runs the settle timer.
    explicit HistoryRecorder(TitleHistory* history, const WallClock* clock = WallClock::system(),
                             QObject* parent = nullptr);

    // What plays now: the station as shown, "DAB" or "FM", its tags and its plain text
    // (the dynamic label or the complete radio text). Cheap when nothing changed.
    void playing(const QString& station, const QString& band, const ItemTags& tags, const QString& plainText);
    // Nothing plays (no tuner, no station, a scan): a text seen before does not keep settling.
    void notPlaying();

    // Whether a plain text waits to be taken, and the timer that takes it (tests look at it).
    const WallClock::Timer& settleTimer() const { return *timer; }

private:
    void observeAndArm();

    TitleHistory* history;
    const WallClock* clock;
    std::unique_ptr<WallClock::Timer> timer;
    bool isPlaying = false;
    QString station;
    QString band;
    ItemTags tags;
    QString plainText;
};

// The alarm: at a time of day, once or every day, the radio tunes the station chosen and
// unmutes. It is kept in the settings with the time it is due next, so that it survives a
// restart. A due time found more than two minutes past (the computer slept, the program was
// not running, the clock jumped) is not played late: the alarm was missed, which the status
// bar says; a daily alarm moves on to its next day, a once-alarm goes off.
#pragma once

#include "stations/stationvalues.h"

#include <QDateTime>
#include <QObject>
#include <QString>
#include <QTime>
#include <QTimer>

class RadioSession;
class WallClock;

struct AlarmSetting {
    bool on = false;
    StationKey station;
    QTime time;          // hours and minutes
    bool daily = false;  // else once

    bool operator==(const AlarmSetting& other) const
    {
        return on == other.on && station == other.station && time == other.time && daily == other.daily;
    }
    bool operator!=(const AlarmSetting& other) const { return !(*this == other); }
};

class AlarmClock : public QObject
{
    Q_OBJECT

public:
    // How late a check may find the due time and still play the alarm.
    static constexpr qint64 LateLimitMs = 2 * 60 * 1000;

    // The alarm of `session`, its parent, as the settings keep it. The first check comes from
    // the event loop, after a test had the chance to set its clock.
    explicit AlarmClock(RadioSession* session);

    // The clock the alarm goes by: the system's unless a test puts another in its place.
    void setClock(const WallClock* clock);

    const AlarmSetting& setting() const { return alarm; }
    // Sets the alarm and keeps it; it is due at its next time from now.
    void set(const AlarmSetting& setting);
    // When the alarm plays next; invalid while it is off.
    QDateTime nextDue() const { return due; }
    // The time on the alarm's clock.
    QDateTime now() const;

    // The first time of day `time` after `now`: today or tomorrow.
    static QDateTime nextOccurrence(const QTime& time, const QDateTime& now);
    // "06:30" in the listener's way of writing times.
    static QString timeText(const QTime& time);

public slots:
    // Reads the clock: plays the alarm when it is due, or finds it missed. The alarm's own
    // wake-up calls it at most once a minute; a test calls it after moving its clock.
    void check();

signals:
    void changed();
    // What the status bar says: the alarm played, or was missed.
    void notice(const QString& text, int timeoutMs);

private:
    void ring();
    void load();
    void save() const;
    void schedule(const QDateTime& now);

    RadioSession* session;
    const WallClock* clock;
    QTimer wake;
    AlarmSetting alarm;
    QDateTime due;
};

// The sleep timer: after the minutes the listener chose it mutes the tuner, and quits the
// program when the listener asked for that too. Choosing Off or another duration replaces
// the timer that runs. It wakes only when the minutes left change (once a minute), so that
// what shows them is told without a timer of its own.
#pragma once

#include <QDateTime>
#include <QObject>
#include <QString>
#include <QTimer>
#include <QVector>

class RadioSession;
class WallClock;

class SleepTimer : public QObject
{
    Q_OBJECT

public:
    // A timer that mutes `session`, its parent.
    explicit SleepTimer(RadioSession* session);

    // The durations offered, in minutes.
    static QVector<int> durations();

    // The clock the timer runs by: the system's unless a test puts another in its place.
    void setClock(const WallClock* clock);

    // Runs the timer for `minutes` from now, in place of one that runs; 0 or less stops it.
    void start(int minutes);
    void stop();
    bool isRunning() const { return chosenMinutes > 0; }
    // The duration chosen; 0 while the timer is off.
    int minutesChosen() const { return chosenMinutes; }
    // The whole minutes left, counted up (29 min 10 s are 30); 0 while off.
    int minutesLeft() const;
    // "Sleep in 29 min" while the timer runs; empty while off.
    QString text() const;

    // Whether the program quits when the timer ends (kept in the settings).
    bool quitsAtEnd() const { return quitAtEnd; }
    void setQuitAtEnd(bool quit);

public slots:
    // Reads the clock: ends the timer when its time has come, else tells the minutes left.
    // The timer's own wake-up calls it; a test calls it after moving its clock.
    void check();

signals:
    // Started, stopped, ended, or one minute less left.
    void changed();
    // The time ran out: the tuner was muted; when asked, the program quits right after.
    void ended();
    void quitAtEndChanged(bool quit);

private:
    qint64 msecsLeft(const QDateTime& now) const;
    void schedule(const QDateTime& now);
    void finish();

    RadioSession* session;
    const WallClock* clock;
    QTimer wake;
    int chosenMinutes = 0;
    QDateTime end;
    bool quitAtEnd = false;
};

/*
 * Counts down to an end time on a replaceable clock, waking through a single-shot timer that
 * schedule() aims at the next change of whole minutes. check() rereads the clock, then either
 * reschedules or calls finish(), which clears the state, mutes the session and may quit the
 * application.
 */
#include "app/sleeptimer.h"

#include "app/radiosession.h"
#include "common/wallclock.h"
#include "common/logging.h"
#include "stations/stationsettings.h"

#include <QCoreApplication>
#include <QDebug>
#include <QSettings>

namespace {

constexpr qint64 MinuteMs = 60 * 1000;
const QString QuitAtEndKey = QStringLiteral("sleep/quit");

} // namespace

SleepTimer::SleepTimer(RadioSession* session) : QObject(session), session(session), clock(WallClock::system())
{
    wake.setSingleShot(true);
    connect(&wake, &QTimer::timeout, this, &SleepTimer::check);
    // The quit choice is read once here and written only by setQuitAtEnd(), under the same key in
    // the station settings file.
    quitAtEnd = QSettings(StationSettings::path(), QSettings::IniFormat).value(QuitAtEndKey, false).toBool();
}

QVector<int> SleepTimer::durations()
{
    return {15, 30, 60, 90};
}

void SleepTimer::setClock(const WallClock* newClock)
{
    clock = newClock;
    // A new clock may already be past the end or near another minute change, so the timer is
    // checked at once.
    if (isRunning())
        check();
}

void SleepTimer::start(int minutes)
{
    if (minutes <= 0) {
        stop();
        return;
    }
    qCDebug(lcApp) << "sleep timer:" << minutes << "min";
    chosenMinutes = minutes;
    const QDateTime now = clock->now();
    end = now.addMSecs(minutes * MinuteMs);
    schedule(now);
    emit changed();
}

void SleepTimer::stop()
{
    if (!isRunning())
        return;
    qCDebug(lcApp) << "sleep timer off";
    chosenMinutes = 0;
    end = QDateTime();
    wake.stop();
    emit changed();
}

qint64 SleepTimer::msecsLeft(const QDateTime& now) const
{
    // Clamped at 0, so an end already passed never gives a negative remainder.
    return isRunning() ? qMax<qint64>(0, now.msecsTo(end)) : 0;
}

int SleepTimer::minutesLeft() const
{
    const qint64 left = msecsLeft(clock->now());
    // Rounds up: 1 750 000 ms left gives (1 750 000 + 59 999) / 60 000 = 30.
    return int((left + MinuteMs - 1) / MinuteMs);
}

QString SleepTimer::text() const
{
    if (!isRunning())
        return QString();
    // Never "Sleep in 0 min": the last minute counts as one until the end.
    return tr("Sleep in %1 min").arg(qMax(1, minutesLeft()));
}

void SleepTimer::setQuitAtEnd(bool quit)
{
    if (quit == quitAtEnd)
        return;
    quitAtEnd = quit;
    QSettings(StationSettings::path(), QSettings::IniFormat).setValue(QuitAtEndKey, quit);
    emit quitAtEndChanged(quit);
}

void SleepTimer::check()
{
    if (!isRunning())
        return;
    const QDateTime now = clock->now();
    // A clock set back does not make the timer run longer than the listener chose.
    if (now.msecsTo(end) > chosenMinutes * MinuteMs)
        end = now.addMSecs(chosenMinutes * MinuteMs);
    if (now >= end) {
        finish();
        return;
    }
    schedule(now);
    emit changed();
}

// The next wake-up is when the minutes left change, or the end; a wake-up that comes early
// (timers may) only sets the next one.
void SleepTimer::schedule(const QDateTime& now)
{
    const qint64 left = msecsLeft(now);
    // The distance down to the next whole minute: 90 000 ms left gives 90 000 − 89 999 / 60 000 ×
    // 60 000 = 30 000; 60 000 left gives a full 60 000; 0 left gives 0.
    const qint64 toNextMinute = left - (left - 1) / MinuteMs * MinuteMs;
    // The bound keeps the int cast in range; 0 fires at once, and check() then finishes.
    wake.start(int(qBound<qint64>(0, toNextMinute, MinuteMs)));
}

void SleepTimer::finish()
{
    qCDebug(lcApp) << "sleep timer ended; quit:" << quitAtEnd;
    chosenMinutes = 0;
    end = QDateTime();
    wake.stop();
    session->setMuted(true);
    // Both signals come after the state is cleared, so their slots see isRunning() false.
    emit changed();
    emit ended();
    if (quitAtEnd)
        QCoreApplication::quit();
}

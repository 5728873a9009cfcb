/*
 * The alarm lives in `alarm` and `due`. It is read from the settings on construction and written
 * back after each change that set or check makes. A single-shot timer calls check, and schedule
 * re-arms it for the due time but never more than a minute ahead. check either waits, rings
 * through the session or reports a miss. After a ring or a miss, a daily alarm moves to its next
 * time and a once-alarm turns off. Every time is read from the replaceable clock.
 */
#include "app/alarmclock.h"

#include "app/radiosession.h"
#include "common/wallclock.h"
#include "common/logging.h"
#include "stations/stationsettings.h"

#include <QDebug>
#include <QLocale>
#include <QSettings>

namespace {

// A check at least once a minute: a computer that slept, or a clock that was set, is noticed
// within a minute, whatever the timers made of it.
constexpr qint64 CheckEveryMs = 60 * 1000;

const QString OnKey = QStringLiteral("alarm/on");
const QString StationKeyName = QStringLiteral("alarm/station");
const QString TimeKey = QStringLiteral("alarm/time");
const QString DailyKey = QStringLiteral("alarm/daily");
const QString DueKey = QStringLiteral("alarm/due");  // milliseconds since 1970 (UTC)

} // namespace

AlarmClock::AlarmClock(RadioSession* session) : QObject(session), session(session), clock(WallClock::system())
{
    wake.setSingleShot(true);
    connect(&wake, &QTimer::timeout, this, &AlarmClock::check);
    load();
    if (alarm.on)
        wake.start(0);
}

void AlarmClock::setClock(const WallClock* newClock)
{
    clock = newClock;
    if (alarm.on)
        schedule(clock->now());
}

void AlarmClock::set(const AlarmSetting& setting)
{
    alarm = setting;
    // Seconds and milliseconds are dropped, so the alarm rings on the minute: 06:30:45 is kept as
    // 06:30.
    alarm.time = QTime(setting.time.hour(), setting.time.minute());
    const QDateTime now = clock->now();
    if (alarm.on && alarm.time.isValid() && alarm.station.isValid()) {
        due = nextOccurrence(alarm.time, now);
        qCDebug(lcApp) << "alarm set for" << due << alarm.station.toText() << (alarm.daily ? "daily" : "once");
    } else {
        // An alarm without a valid time or station is kept as off, whatever `on` said.
        alarm.on = false;
        due = QDateTime();
    }
    save();
    schedule(now);
    emit changed();
}

QDateTime AlarmClock::now() const
{
    return clock->now();
}

QDateTime AlarmClock::nextOccurrence(const QTime& time, const QDateTime& now)
{
    const QTime minute(time.hour(), time.minute());
    auto at = [&minute](QDateTime day) {
        day.setTime(minute);
        // A time the clock skips (the change to summer time) rings at the end of the gap.
        if (!day.isValid()) {
            // The time is set an hour earlier, and one real hour is added, landing after the
            // skipped span.
            day.setTime(minute.addSecs(-3600));
            day = day.addSecs(3600);
        }
        return day;
    };
    const QDateTime today = at(now);
    // A time equal to now counts as past. With now at 06:30:00.000, an alarm at 06:30 is due
    // tomorrow.
    return today > now ? today : at(now.addDays(1));
}

QString AlarmClock::timeText(const QTime& time)
{
    return QLocale().toString(time, QLocale::ShortFormat);
}

void AlarmClock::check()
{
    if (!alarm.on || !due.isValid())
        return;
    const QDateTime now = clock->now();
    const qint64 late = due.msecsTo(now);
    // Not due yet, for example after the clock was set back: only the timer is re-armed.
    if (late < 0) {
        schedule(now);
        return;
    }
    // Due 07:00 and checked at 07:01:30 is 90 s late, which rings. Checked at 07:03, it is 180 s
    // late and is a miss.
    if (late <= LateLimitMs) {
        ring();
    } else {
        qCDebug(lcApp) << "alarm missed by" << late / 1000 << "s";
        emit notice(alarm.daily ? tr("The alarm at %1 was missed; it rings again tomorrow").arg(timeText(alarm.time))
                                : tr("The alarm at %1 was missed").arg(timeText(alarm.time)),
                    0);
    }
    if (alarm.daily) {
        // Counted from now, not from the old due time, so an alarm missed for days moves straight
        // to its next time ahead.
        due = nextOccurrence(alarm.time, now);
    } else {
        alarm.on = false;
        due = QDateTime();
    }
    // Saved, so that a restart does not find the old due time again.
    save();
    schedule(now);
    emit changed();
}

void AlarmClock::ring()
{
    qCDebug(lcApp) << "alarm:" << alarm.station.toText();
    const bool tuned = session->tune(alarm.station);
    // Unmuted even when tuning failed.
    session->setMuted(false);
    if (!tuned) {
        emit notice(tr("Alarm at %1: its station is no longer in the list").arg(timeText(alarm.time)), 0);
        return;
    }
    QString name = session->stationName();
    // An FM station without a name is shown by its frequency; a DAB service keeps the name it has.
    if (name.isEmpty() && alarm.station.fm)
        name = fmFrequencyText(alarm.station.frequency);
    emit notice(tr("Alarm at %1: %2").arg(timeText(alarm.time), name), 0);
}

void AlarmClock::schedule(const QDateTime& now)
{
    if (!alarm.on || !due.isValid()) {
        wake.stop();
        return;
    }
    // Due in 45 minutes, the timer fires in 60 s; a due time already past gives 0 ms. The bound
    // also keeps the value within an int.
    wake.start(int(qBound<qint64>(0, now.msecsTo(due), CheckEveryMs)));
}

void AlarmClock::load()
{
    const QSettings settings(StationSettings::path(), QSettings::IniFormat);
    alarm.on = settings.value(OnKey, false).toBool();
    alarm.station = StationKey::fromText(settings.value(StationKeyName).toString());
    alarm.time = QTime::fromString(settings.value(TimeKey).toString(), QStringLiteral("HH:mm"));
    alarm.daily = settings.value(DailyKey, false).toBool();
    bool known = false;
    // `known` is false when the key is absent or not a number; then the due time is worked out
    // from now.
    const qint64 dueMs = settings.value(DueKey).toLongLong(&known);
    if (!alarm.time.isValid() || !alarm.station.isValid())
        alarm.on = false;
    if (alarm.on)
        due = known ? QDateTime::fromMSecsSinceEpoch(dueMs) : nextOccurrence(alarm.time, clock->now());
}

void AlarmClock::save() const
{
    QSettings settings(StationSettings::path(), QSettings::IniFormat);
    settings.setValue(OnKey, alarm.on);
    settings.setValue(StationKeyName, alarm.station.toText());
    settings.setValue(TimeKey, alarm.time.toString(QStringLiteral("HH:mm")));
    settings.setValue(DailyKey, alarm.daily);
    // Removed while off, so that a later load does not read a stale due time.
    if (due.isValid())
        settings.setValue(DueKey, due.toMSecsSinceEpoch());
    else
        settings.remove(DueKey);
}

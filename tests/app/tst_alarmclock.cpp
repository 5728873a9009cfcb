// The alarm on a session of the scripted tuner and a clock the test moves: due, it tunes its
// station and unmutes; not yet, nothing; found more than two minutes late (the computer
// slept, the radio was not running), it is not played late: a daily alarm moves on to the
// next day, a once-alarm goes off. It is kept across runs of the radio.
#include "support/manualwallclock.h"
#include "support/sessionrig.h"

#include "app/alarmclock.h"

#include <QSignalSpy>
#include <QtTest>

namespace {

constexpr qint64 Minute = 60 * 1000;
const QDate Today(2031, 3, 4);

struct AlarmRig {
    SessionRig radio;
    ManualWallClock clock;
    AlarmClock* alarm;

    explicit AlarmRig(const QTime& now, std::shared_ptr<PrivateHome> home = nullptr)
        : radio(SessionRig::Plugged | SessionRig::WithStations, home), clock(QDateTime(Today, now)),
          alarm(radio.radio().alarmClock())
    {
        alarm->setClock(&clock);
    }
    void set(const QTime& time, bool daily, const StationKey& station = SessionRig::fm(SessionRig::Lumen))
    {
        AlarmSetting setting;
        setting.on = true;
        setting.station = station;
        setting.time = time;
        setting.daily = daily;
        alarm->set(setting);
    }
    // The clock moves on, and the alarm's wake-up comes.
    void pass(qint64 ms)
    {
        clock.advance(ms);
        alarm->check();
    }
};

} // namespace

class AlarmClockTest : public QObject
{
    Q_OBJECT

private slots:
    void atTheTime_data();
    void atTheTime();
    void stationNoLongerListed();
    void keptAcrossRuns_data();
    void keptAcrossRuns();
    void offPlaysNothing();
};

void AlarmClockTest::atTheTime_data()
{
    QTest::addColumn<QTime>("now");      // when the alarm is set, today
    QTest::addColumn<bool>("daily");
    QTest::addColumn<qint64>("later");   // when the check comes
    QTest::addColumn<bool>("plays");
    QTest::addColumn<bool>("told");      // the status bar says it played or was missed
    QTest::addColumn<QDateTime>("next"); // when it is due after the check; invalid: off

    const QTime at(6, 30);
    const QDateTime today(Today, at);
    const QDateTime tomorrow(Today.addDays(1), at);
    QTest::newRow("once, due now") << QTime(6, 0) << false << 30 * Minute << true << true << QDateTime();
    QTest::newRow("once, found a minute late") << QTime(6, 0) << false << 31 * Minute << true << true << QDateTime();
    QTest::newRow("once, not yet") << QTime(6, 0) << false << 29 * Minute << false << false << today;
    QTest::newRow("once, the computer slept through it")
        << QTime(6, 0) << false << 3 * 60 * Minute << false << true << QDateTime();
    QTest::newRow("once, three minutes late is missed")
        << QTime(6, 0) << false << 33 * Minute << false << true << QDateTime();
    QTest::newRow("daily, due now") << QTime(6, 0) << true << 30 * Minute << true << true << tomorrow;
    QTest::newRow("daily, not yet") << QTime(6, 0) << true << 29 * Minute << false << false << today;
    QTest::newRow("daily, the computer slept through it")
        << QTime(6, 0) << true << 3 * 60 * Minute << false << true << tomorrow;
    QTest::newRow("daily, slept for days")
        << QTime(6, 0) << true << (3 * 24 + 2) * 60 * Minute << false << true << QDateTime(Today.addDays(4), at);
    QTest::newRow("set after its time: rings tomorrow")
        << QTime(7, 0) << false << 23 * 60 * Minute + 30 * Minute << true << true << QDateTime();
    QTest::newRow("set after its time: not today") << QTime(7, 0) << true << 60 * Minute << false << false << tomorrow;
}

void AlarmClockTest::atTheTime()
{
    QFETCH(QTime, now);
    QFETCH(bool, daily);
    QFETCH(qint64, later);
    QFETCH(bool, plays);
    QFETCH(bool, told);
    QFETCH(QDateTime, next);

    AlarmRig rig(now);
    rig.radio.radio().setMuted(true);
    rig.set(QTime(6, 30), daily);
    QSignalSpy notices(&rig.radio.radio(), &RadioSession::notice);

    rig.pass(later);
    QCOMPARE(rig.radio.radio().chosenKey(), plays ? SessionRig::fm(SessionRig::Lumen) : StationKey());
    QCOMPARE(rig.radio.radio().isMuted(), !plays);
    QCOMPARE(rig.alarm->nextDue(), next);
    QCOMPARE(rig.alarm->setting().on, next.isValid());
    // The listener reads what happened: the alarm and its station, or that it was missed.
    QCOMPARE(notices.count(), told ? 1 : 0);
    if (told)
        QCOMPARE(notices.first().first().toString().contains(QLatin1String("Lumen")), plays);
    // The tuner plays it.
    if (plays) {
        rig.radio.run(2500);
        QCOMPARE(rig.radio.tuner.worker.status().tuned, TunedStation::fm(SessionRig::Lumen));
        QVERIFY(!rig.radio.tuner.worker.status().muted);
    }

    // Once played or missed, a check soon after changes nothing more.
    if (told) {
        rig.pass(Minute);
        QCOMPARE(rig.alarm->nextDue(), next);
        QCOMPARE(notices.count(), 1);
    }
}

// A station deleted since the alarm was set: the alarm still unmutes what was chosen, and says
// that its station is gone.
void AlarmClockTest::stationNoLongerListed()
{
    AlarmRig rig(QTime(6, 0));
    rig.radio.playFm(SessionRig::Jazz);
    rig.radio.radio().setMuted(true);
    rig.set(QTime(6, 30), false, StationKey::fmStation(101300));
    QSignalSpy notices(&rig.radio.radio(), &RadioSession::notice);
    rig.pass(30 * Minute);
    QCOMPARE(rig.radio.radio().chosenKey(), SessionRig::fm(SessionRig::Jazz));
    QVERIFY(!rig.radio.radio().isMuted());
    QCOMPARE(notices.count(), 1);
}

void AlarmClockTest::keptAcrossRuns_data()
{
    QTest::addColumn<QTime>("restart");  // the next run starts at this time
    QTest::addColumn<bool>("plays");

    QTest::newRow("running again before the time") << QTime(6, 20) << true;
    QTest::newRow("started within two minutes of it") << QTime(6, 31) << true;
    QTest::newRow("not running at the time") << QTime(9, 0) << false;
}

void AlarmClockTest::keptAcrossRuns()
{
    QFETCH(QTime, restart);
    QFETCH(bool, plays);

    auto home = std::make_shared<PrivateHome>();
    AlarmSetting set;
    {
        AlarmRig first(QTime(6, 0), home);
        first.set(QTime(6, 30), true, SessionRig::dab(SessionRig::Halcyon));
        set = first.alarm->setting();
    }
    AlarmRig next(restart, home);
    QCOMPARE(next.alarm->setting(), set);
    next.radio.radio().setMuted(true);
    // The first check comes from the event loop; from then on, the clock moves.
    next.alarm->check();
    next.pass(qMax<qint64>(0, QTime(restart).msecsTo(QTime(6, 30))));
    QCOMPARE(next.radio.radio().chosenKey(), plays ? SessionRig::dab(SessionRig::Halcyon) : StationKey());
    QCOMPARE(next.radio.radio().isMuted(), !plays);
    QCOMPARE(next.alarm->nextDue(), QDateTime(Today.addDays(1), QTime(6, 30)));
}

void AlarmClockTest::offPlaysNothing()
{
    auto home = std::make_shared<PrivateHome>();
    AlarmSetting off;
    {
        AlarmRig rig(QTime(6, 0), home);
        rig.radio.radio().setMuted(true);
        rig.set(QTime(6, 30), true);
        off = rig.alarm->setting();
        off.on = false;
        rig.alarm->set(off);
        QVERIFY(!rig.alarm->nextDue().isValid());
        rig.pass(30 * Minute);
        QCOMPARE(rig.radio.radio().chosenKey(), StationKey());
        QVERIFY(rig.radio.radio().isMuted());
    }
    // Off is kept too, with the rest of the setting.
    AlarmRig next(QTime(6, 0), home);
    QCOMPARE(next.alarm->setting(), off);
}

QTEST_MAIN(AlarmClockTest)
#include "tst_alarmclock.moc"

// The sleep timer on a session of the scripted tuner and a clock the test moves: the time
// left as the status bar says it, the end that mutes (and quits when asked), and a choice of
// Off or another duration that replaces the timer running.
#include "support/manualwallclock.h"
#include "support/quitwatch.h"
#include "support/sessionrig.h"

#include "app/sleeptimer.h"

#include <QCoreApplication>
#include <QSignalSpy>
#include <QtTest>

namespace {

constexpr qint64 Minute = 60 * 1000;

struct SleepRig {
    SessionRig radio;
    ManualWallClock clock;
    SleepTimer* timer;

    explicit SleepRig(std::shared_ptr<PrivateHome> home = nullptr)
        : radio(SessionRig::Plugged | SessionRig::WithStations, home), timer(radio.radio().sleepTimer())
    {
        timer->setClock(&clock);
    }
    // The clock moves on, and the timer's wake-up comes.
    void pass(qint64 ms)
    {
        clock.advance(ms);
        timer->check();
    }
};

} // namespace

class SleepTimerTest : public QObject
{
    Q_OBJECT

private slots:
    void timeLeft_data();
    void timeLeft();
    void endMutes_data();
    void endMutes();
    void endQuitsWhenAsked_data();
    void endQuitsWhenAsked();
    void aLaterChoiceReplaces_data();
    void aLaterChoiceReplaces();
};

void SleepTimerTest::timeLeft_data()
{
    QTest::addColumn<int>("minutes");
    QTest::addColumn<qint64>("elapsed");
    QTest::addColumn<QString>("text");

    QTest::newRow("30, just chosen") << 30 << qint64(0) << "Sleep in 30 min";
    QTest::newRow("30, a second later") << 30 << qint64(1000) << "Sleep in 30 min";
    QTest::newRow("30, a minute later") << 30 << Minute << "Sleep in 29 min";
    QTest::newRow("30, the last second") << 30 << 30 * Minute - 1000 << "Sleep in 1 min";
    QTest::newRow("15, half way") << 15 << qint64(7.5 * Minute) << "Sleep in 8 min";
    QTest::newRow("60, ten minutes on") << 60 << 10 * Minute << "Sleep in 50 min";
    QTest::newRow("90, just chosen") << 90 << qint64(0) << "Sleep in 90 min";
}

void SleepTimerTest::timeLeft()
{
    QFETCH(int, minutes);
    QFETCH(qint64, elapsed);
    QFETCH(QString, text);

    SleepRig rig;
    QVERIFY(!rig.timer->isRunning());
    QCOMPARE(rig.timer->text(), QString());
    QSignalSpy changed(rig.timer, &SleepTimer::changed);
    rig.timer->start(minutes);
    rig.pass(elapsed);
    QCOMPARE(rig.timer->text(), text);
    QCOMPARE(rig.timer->minutesChosen(), minutes);
    QVERIFY(rig.timer->isRunning());
    QVERIFY(!rig.radio.radio().isMuted());
    QVERIFY(changed.count() >= 1);
}

void SleepTimerTest::endMutes_data()
{
    QTest::addColumn<int>("minutes");
    for (int minutes : SleepTimer::durations())
        QTest::addRow("%d min", minutes) << minutes;
}

void SleepTimerTest::endMutes()
{
    QFETCH(int, minutes);

    SleepRig rig;
    rig.radio.playFm(SessionRig::Lumen);
    QSignalSpy ended(rig.timer, &SleepTimer::ended);
    rig.timer->start(minutes);
    rig.pass(minutes * Minute - 1);
    QVERIFY(!rig.radio.radio().isMuted());
    QCOMPARE(ended.count(), 0);

    rig.pass(1);
    QCOMPARE(ended.count(), 1);
    QVERIFY(rig.radio.radio().isMuted());
    QVERIFY(!rig.timer->isRunning());
    QCOMPARE(rig.timer->text(), QString());
    // The tuner was told, not only the session's value.
    rig.radio.run(100);
    QVERIFY(rig.radio.tuner.worker.status().muted);

    // It ends once: more time muting nothing more.
    rig.pass(minutes * Minute);
    QCOMPARE(ended.count(), 1);
}

void SleepTimerTest::endQuitsWhenAsked_data()
{
    QTest::addColumn<bool>("quit");
    QTest::addColumn<qint64>("slept");  // how far past the end the clock is found

    QTest::newRow("mute only") << false << qint64(0);
    QTest::newRow("quit at the end") << true << qint64(0);
    QTest::newRow("quit, the computer slept past the end") << true << 3 * 60 * Minute;
}

void SleepTimerTest::endQuitsWhenAsked()
{
    QFETCH(bool, quit);
    QFETCH(qint64, slept);

    auto home = std::make_shared<PrivateHome>();
    {
        SleepRig rig(home);
        rig.timer->setQuitAtEnd(quit);
        rig.timer->start(15);
        const int code = runAndSeeQuit([&rig, slept] { rig.pass(15 * Minute + slept); });
        QCOMPARE(code, quit ? 0 : NotQuit);
        QVERIFY(rig.radio.radio().isMuted());
    }
    // The choice is kept for the next run.
    SleepRig next(home);
    QCOMPARE(next.timer->quitsAtEnd(), quit);
}

void SleepTimerTest::aLaterChoiceReplaces_data()
{
    QTest::addColumn<int>("second");   // chosen ten minutes into a 30-minute timer; 0: Off
    QTest::addColumn<qint64>("endsAfter");  // after the second choice; -1: never

    QTest::newRow("Off cancels") << 0 << qint64(-1);
    QTest::newRow("15 ends before the 30 would") << 15 << 15 * Minute;
    QTest::newRow("90 outlasts the 30") << 90 << 90 * Minute;
    QTest::newRow("30 again starts over") << 30 << 30 * Minute;
}

void SleepTimerTest::aLaterChoiceReplaces()
{
    QFETCH(int, second);
    QFETCH(qint64, endsAfter);

    SleepRig rig;
    rig.timer->start(30);
    rig.pass(10 * Minute);
    rig.timer->start(second);
    QCOMPARE(rig.timer->isRunning(), second > 0);
    QCOMPARE(rig.timer->minutesChosen(), second);

    if (endsAfter < 0) {
        rig.pass(3 * 60 * Minute);
        QVERIFY(!rig.radio.radio().isMuted());
        QCOMPARE(rig.timer->text(), QString());
        return;
    }
    // The first timer's end passes by when the second one is longer.
    rig.pass(endsAfter - 1);
    QVERIFY(!rig.radio.radio().isMuted());
    QCOMPARE(rig.timer->text(), QStringLiteral("Sleep in 1 min"));
    rig.pass(1);
    QVERIFY(rig.radio.radio().isMuted());
}

QTEST_MAIN(SleepTimerTest)
#include "tst_sleeptimer.moc"

// The sleep timer and the alarm from the window: Radio > Sleep timer starts, replaces and
// stops the timer and follows it, the status bar shows the time left; Radio > Alarm clock… sets
// the alarm from the stations of the list, and the status bar says when it played.
#include "uitestsupport.h"

#include "app/alarmclock.h"
#include "app/sleeptimer.h"
#include "support/manualwallclock.h"
#include "ui/alarmdialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QMenu>
#include <QRadioButton>
#include <QStatusBar>
#include <QTimeEdit>

namespace {

constexpr qint64 Minute = 60 * 1000;

struct TimerRig {
    WindowRig ui;
    ManualWallClock clock{QDateTime(QDate(2031, 3, 4), QTime(22, 15))};

    explicit TimerRig(int start = SessionRig::Plugged | SessionRig::WithStations) : ui(start)
    {
        ui.radio.radio().sleepTimer()->setClock(&clock);
        ui.radio.radio().alarmClock()->setClock(&clock);
    }
    QLabel* sleepLeft() { return ui.label("sleepTimerStatus"); }
    QString statusMessage() { return ui.widget<QStatusBar>("statusBar")->currentMessage(); }
    void pass(qint64 ms)
    {
        clock.advance(ms);
        ui.radio.radio().sleepTimer()->check();
        ui.radio.radio().alarmClock()->check();
    }
    // Radio > Alarm clock…: the dialog it opens.
    AlarmDialog* openAlarm()
    {
        // A dialog closed before is gone first.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        ui.action("actionAlarm")->trigger();
        return ui.window.findChild<AlarmDialog*>();
    }
};

} // namespace

class TestTimers : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();
    void sleepTimerFromTheMenu();
    void alarmFromTheDialog();
    void alarmWithoutStations();
    void alarmTimeTyped_data();
    void alarmTimeTyped();
};

void TestTimers::cleanup()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QLocale::setDefault(QLocale::c());
}

void TestTimers::sleepTimerFromTheMenu()
{
    TimerRig rig;
    rig.ui.window.show();
    rig.ui.playDab();
    QAction* menu = rig.ui.action("actionSleepTimer");
    QVERIFY(menu && menu->menu());
    QVERIFY(rig.ui.action("actionSleepOff")->isChecked());
    QVERIFY(!rig.sleepLeft()->isVisible());

    rig.ui.action("actionSleep30")->trigger();
    QVERIFY(rig.ui.action("actionSleep30")->isChecked());
    QVERIFY(rig.sleepLeft()->isVisible());
    QCOMPARE(rig.sleepLeft()->text(), QStringLiteral("Sleep in 30 min"));
    rig.pass(Minute);
    QCOMPARE(rig.sleepLeft()->text(), QStringLiteral("Sleep in 29 min"));
    QVERIFY(menu->text().contains(QLatin1String("29")));

    // Another duration replaces it; Off stops it.
    rig.ui.action("actionSleep15")->trigger();
    QCOMPARE(rig.sleepLeft()->text(), QStringLiteral("Sleep in 15 min"));
    rig.ui.action("actionSleepOff")->trigger();
    QVERIFY(!rig.sleepLeft()->isVisible());
    rig.pass(60 * Minute);
    QVERIFY(!rig.ui.action("actionSpeaker")->isChecked());

    // At the end the speaker shows muted, and the menu Off again.
    rig.ui.action("actionSleepQuit")->trigger();
    QVERIFY(rig.ui.radio.radio().sleepTimer()->quitsAtEnd());
    rig.ui.action("actionSleepQuit")->trigger();
    rig.ui.action("actionSleep15")->trigger();
    rig.pass(15 * Minute);
    QVERIFY(rig.ui.action("actionSpeaker")->isChecked());
    QVERIFY(rig.ui.action("actionSleepOff")->isChecked());
    QVERIFY(!rig.sleepLeft()->isVisible());
}

void TestTimers::alarmFromTheDialog()
{
    TimerRig rig;
    rig.ui.window.show();
    rig.ui.radio.radio().setMuted(true);
    AlarmDialog* dialog = rig.openAlarm();
    QVERIFY(dialog);
    QVERIFY(dialog->isVisible());
    auto* station = dialog->findChild<QComboBox*>("alarmStation");
    // Every station of the list, each once.
    QCOMPARE(station->count(), 5);
    const int lumen = station->findData(SessionRig::fm(SessionRig::Lumen).toText());
    QVERIFY(lumen >= 0);
    QVERIFY(station->itemText(lumen).contains(QLatin1String("Lumen")));
    QVERIFY(!dialog->findChild<QCheckBox*>("alarmOn")->isChecked());

    station->setCurrentIndex(lumen);
    dialog->findChild<QTimeEdit*>("alarmTime")->setTime(QTime(6, 30));
    dialog->findChild<QRadioButton*>("alarmOnce")->setChecked(true);
    // Choosing a time means the alarm is wanted.
    QVERIFY(dialog->findChild<QCheckBox*>("alarmOn")->isChecked());
    dialog->accept();

    const AlarmSetting set = rig.ui.radio.radio().alarmClock()->setting();
    QVERIFY(set.on);
    QCOMPARE(set.station, SessionRig::fm(SessionRig::Lumen));
    QCOMPARE(set.time, QTime(6, 30));
    QVERIFY(!set.daily);
    QVERIFY(rig.statusMessage().contains(QLatin1String("tomorrow")));

    // At the time, Lumen plays and the status bar says why.
    rig.pass(8 * 60 * Minute + 15 * Minute);
    QCOMPARE(rig.ui.radio.radio().chosenKey(), SessionRig::fm(SessionRig::Lumen));
    QVERIFY(!rig.ui.action("actionSpeaker")->isChecked());
    QVERIFY2(rig.statusMessage().contains(QLatin1String("Lumen")), qPrintable(rig.statusMessage()));

    // The dialog opens again on the alarm as it is now: off, once played.
    dialog = rig.openAlarm();
    QVERIFY(!dialog->findChild<QCheckBox*>("alarmOn")->isChecked());
    QCOMPARE(dialog->findChild<QComboBox*>("alarmStation")->currentIndex(), lumen);
    QCOMPARE(dialog->findChild<QTimeEdit*>("alarmTime")->time(), QTime(6, 30));
    dialog->reject();
}

void TestTimers::alarmWithoutStations()
{
    TimerRig rig(SessionRig::Plugged);
    AlarmDialog* dialog = rig.openAlarm();
    QCOMPARE(dialog->findChild<QComboBox*>("alarmStation")->count(), 0);
    QVERIFY(!dialog->findChild<QCheckBox*>("alarmOn")->isEnabled());
    dialog->findChild<QTimeEdit*>("alarmTime")->setTime(QTime(6, 30));
    dialog->accept();
    QVERIFY(!rig.ui.radio.radio().alarmClock()->setting().on);
}

void TestTimers::alarmTimeTyped_data()
{
    QTest::addColumn<QString>("locale");  // how the listener writes times
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QTime>("time");

    const struct {
        const char* locale;
        const char* typed;
        QTime time;
    } rows[] = {
        { "en_US", "9:30 PM", QTime(21, 30) },
        { "en_US", "9:30 AM", QTime(9, 30) },
        { "en_US", "12:15 AM", QTime(0, 15) },
        { "en_US", "12:15 PM", QTime(12, 15) },
        { "en_US", "11:05 pm", QTime(23, 5) },
        { "en_US", "6:45 am", QTime(6, 45) },
        { "en_US", "10:00 PM", QTime(22, 0) },
        { "de_DE", "21:30", QTime(21, 30) },
        { "de_DE", "06:15", QTime(6, 15) },
        { "de_DE", "6:15", QTime(6, 15) },
        { "de_DE", "0:05", QTime(0, 5) },
        { "pl_PL", "23:59", QTime(23, 59) },
    };
    for (const auto& row : rows)
        QTest::addRow("%s %s", row.locale, row.typed) << row.locale << row.typed << row.time;
}

// A time typed into the alarm's field over what it shows, then Enter, sets the alarm to it.
void TestTimers::alarmTimeTyped()
{
    QFETCH(QString, locale);
    QFETCH(QString, typed);
    QFETCH(QTime, time);
    QLocale::setDefault(QLocale(locale));

    TimerRig rig;
    rig.ui.window.show();
    AlarmDialog* dialog = rig.openAlarm();
    QVERIFY(QTest::qWaitForWindowExposed(dialog));
    auto* field = dialog->findChild<QTimeEdit*>("alarmTime");
    field->setFocus();
    QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(field, typed);
    QTest::keyClick(field, Qt::Key_Return);

    QVERIFY(!dialog->isVisible());
    const AlarmSetting set = rig.ui.radio.radio().alarmClock()->setting();
    QVERIFY(set.on);
    QCOMPARE(set.time, time);
}

QTEST_MAIN(TestTimers)
#include "tst_timers.moc"

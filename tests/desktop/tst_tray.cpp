// The radio in the system tray, without a real tray: the tray's menu does what it says
// through the session and follows it, its tooltip tells the station, what plays and the
// sleep timer; and the choice to keep playing in the tray decides whether closing the
// window quits; a tray that appears after the radio started is used.
#include "../ui/uitestsupport.h"

#include "app/sleeptimer.h"
#include "desktop/keepplayingintray.h"
#include "desktop/trayicon.h"
#include "desktop/traymenu.h"
#include "support/quitwatch.h"

#include <QMenu>
#include <QSignalSpy>
#include <QTest>

namespace {

// Bundles a window rig with a tray menu built on its session and window; ui is declared before
// tray so it is constructed first, and the pointers tray takes into it are already valid.
struct TrayRig {
    WindowRig ui;
    TrayMenu tray;

    // A tuner is plugged in and the station list is filled by default; the no-tuner tooltip row
    // passes WithStations alone.
    explicit TrayRig(int start = SessionRig::Plugged | SessionRig::WithStations)
        : ui(start), tray(ui.radio.session.get(), &ui.window)
    {
    }
    RadioSession& radio() { return ui.radio.radio(); }
    // Looks the menu's action up by object name; findChild gives null when no action has that
    // name, and the tests use the result without checking.
    QAction* item(const char* name) { return tray.menu()->findChild<QAction*>(QLatin1String(name)); }
    void showWindow()
    {
        ui.window.show();
        // A failing QVERIFY returns from this helper only, so the calling test goes on after a
        // window that was never exposed.
        QVERIFY(QTest::qWaitForWindowExposed(&ui.window));
    }
};

// One value per tooltip row; DabLabel, Muted and SleepTimer share the DAB set-up in toolTip's
// default branch.
enum class Playing { Nothing, NoTuner, DabLabel, FmTagged, Muted, SleepTimer };

} // namespace

// Lets the enum go into a QVariant, which addColumn and QFETCH need.
Q_DECLARE_METATYPE(Playing)

class TestTray : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();
    void toolTip_data();
    void toolTip();
    void muteFollowsTheSession();
    void stepsThroughTheStations_data();
    void stepsThroughTheStations();
    void showsAndHidesTheWindow();
    void quits();
    void closingTheWindow_data();
    void closingTheWindow();
    void wentToTheTrayIsToldOnce();
    void trayThatAppearsLaterIsUsed();
};

void TestTray::cleanup()
{
    // Runs the deleteLater() deletions queued during the test now, before the next test function
    // starts, instead of whenever an event loop next runs.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void TestTray::toolTip_data()
{
    QTest::addColumn<Playing>("playing");
    // The first line holds the program's name and is only checked to be non-empty; absent lists
    // texts that must appear nowhere in the tooltip.
    QTest::addColumn<QStringList>("lines");   // after the program's name
    QTest::addColumn<QStringList>("absent");

    QTest::newRow("nothing chosen") << Playing::Nothing << QStringList{"Not playing"} << QStringList{"Muted"};
    QTest::newRow("no tuner") << Playing::NoTuner << QStringList{"No tuner"} << QStringList{};
    QTest::newRow("DAB: station and label") << Playing::DabLabel
                                            << QStringList{"Kiosk 24", "Morning show with Lena"}
                                            << QStringList{"Not playing", "Muted", "Sleep"};
    // The artist and title take the radio text's place, so the radio text set alongside them must
    // not be shown.
    QTest::newRow("FM: artist – title in place of the radio text")
        << Playing::FmTagged << QStringList{"Lumen", QString::fromUtf8("Élodie Marchand – Sommerwind")}
        << QStringList{"You hear Lumen"};
    QTest::newRow("muted") << Playing::Muted << QStringList{"Kiosk 24", "Morning show with Lena", "Muted"}
                           << QStringList{};
    QTest::newRow("sleep timer") << Playing::SleepTimer
                                 << QStringList{"Kiosk 24", "Morning show with Lena", "Sleep in 30 min"}
                                 << QStringList{"Muted"};
}

void TestTray::toolTip()
{
    QFETCH(Playing, playing);
    QFETCH(QStringList, lines);
    QFETCH(QStringList, absent);

    TrayRig rig(playing == Playing::NoTuner ? SessionRig::WithStations : SessionRig::Plugged | SessionRig::WithStations);
    // Made before anything is played so that every toolTipChanged from the set-up is recorded.
    QSignalSpy told(&rig.tray, &TrayMenu::toolTipChanged);
    switch (playing) {
    case Playing::Nothing:
    case Playing::NoTuner:
        break;
    case Playing::FmTagged:
        rig.ui.playFm(SessionRig::Lumen);
        rig.ui.publish([](NowPlaying& decoded) {
            decoded.completeRadioText = QStringLiteral("You hear Lumen");
            decoded.item.artist = QString::fromUtf8("Élodie Marchand");
            decoded.item.title = QStringLiteral("Sommerwind");
        });
        break;
    // DabLabel, Muted and SleepTimer all tune DAB and show a label; a 30 minute sleep timer gives
    // the line "Sleep in 30 min".
    default:
        rig.ui.playDab();
        rig.ui.showLabel(QStringLiteral("Morning show with Lena"));
        if (playing == Playing::Muted)
            rig.radio().setMuted(true);
        if (playing == Playing::SleepTimer)
            rig.radio().sleepTimer()->start(30);
        break;
    }
    // Splitting on line breaks, then mid(1) drops the name line: "Velmora\nKiosk 24\nMorning show
    // with Lena" leaves {"Kiosk 24", "Morning show with Lena"}.
    const QStringList shown = rig.tray.toolTip().split(QLatin1Char('\n'));
    QCOMPARE(shown.mid(1), lines);
    QVERIFY(!shown.first().isEmpty());
    for (const QString& part : absent)
        QVERIFY2(!rig.tray.toolTip().contains(part), qPrintable(rig.tray.toolTip()));
    // Nothing is played in these two rows, so the spy may have no emission at all and last() would
    // have nothing to read.
    if (playing != Playing::Nothing && playing != Playing::NoTuner)
        QCOMPARE(told.last().first().toString(), rig.tray.toolTip());
}

void TestTray::muteFollowsTheSession()
{
    TrayRig rig;
    rig.ui.playDab();
    QAction* mute = rig.item("trayMute");
    QVERIFY(mute->isCheckable());
    QVERIFY(!mute->isChecked());

    // Triggering a checkable action flips its checked state and mutes through the session.
    mute->trigger();
    QVERIFY(rig.radio().isMuted());
    QVERIFY(mute->isChecked());
    // The window's speaker says the same.
    QVERIFY(rig.ui.action("actionSpeaker")->isChecked());

    // Unmuted elsewhere (the speaker button, the media keys): the tray's Mute follows.
    rig.radio().setMuted(false);
    // A session that is unmuted directly unchecks the tray's Mute with no tray action involved.
    QVERIFY(!mute->isChecked());
    rig.ui.action("actionSpeaker")->trigger();
    QVERIFY(mute->isChecked());
    mute->trigger();
    QVERIFY(!rig.radio().isMuted());
}

void TestTray::stepsThroughTheStations_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<int>("step");

    QTest::newRow("next") << "trayNext" << 1;
    QTest::newRow("previous") << "trayPrevious" << -1;
}

void TestTray::stepsThroughTheStations()
{
    QFETCH(QString, action);
    QFETCH(int, step);

    TrayRig rig;
    rig.ui.playFm(SessionRig::Jazz);
    // The order Next and Previous step through, taken from the same station list the session uses.
    const QVector<StationKey> order = rig.ui.radio.stations().tuningOrder();
    const int at = order.indexOf(SessionRig::fm(SessionRig::Jazz));
    QVERIFY(at >= 0);
    QAction* item = rig.item(action.toLatin1().constData());
    QVERIFY(item->isEnabled());
    item->trigger();
    // Adding the size keeps the left operand non-negative, since % keeps a negative sign: at 0
    // with step -1 and 5 stations, (0 - 1 + 5) % 5 = 4, the last station.
    QCOMPARE(rig.radio().chosenKey(), order[(at + step + order.size()) % order.size()]);
}

void TestTray::showsAndHidesTheWindow()
{
    TrayRig rig;
    QAction* toggle = rig.item("trayShowWindow");
    // The label follows the window's visibility: before show() the window is hidden.
    QCOMPARE(toggle->text(), QStringLiteral("&Show window"));
    rig.showWindow();
    QCOMPARE(toggle->text(), QStringLiteral("&Hide window"));

    toggle->trigger();
    QVERIFY(!rig.ui.window.isVisible());
    QCOMPARE(toggle->text(), QStringLiteral("&Show window"));
    toggle->trigger();
    QVERIFY(rig.ui.window.isVisible());
    QCOMPARE(toggle->text(), QStringLiteral("&Hide window"));

    // A minimized window is brought back, not hidden.
    rig.ui.window.showMinimized();
    // A minimized window counts as not shown, so the next trigger restores it.
    QCOMPARE(toggle->text(), QStringLiteral("&Show window"));
    toggle->trigger();
    QVERIFY(rig.ui.window.isVisible());
    QVERIFY(!rig.ui.window.isMinimized());
}

void TestTray::quits()
{
    TrayRig rig;
    rig.showWindow();
    // runAndSeeQuit reports 0 when the application quit; closingTheWindow compares with NotQuit
    // for the case where it did not.
    QCOMPARE(runAndSeeQuit([&rig] { rig.item("trayQuit")->trigger(); }), 0);
}

void TestTray::closingTheWindow_data()
{
    QTest::addColumn<bool>("trayAvailable");
    QTest::addColumn<bool>("chosen");   // the listener ticks the choice
    QTest::addColumn<bool>("playsOn");

    // The third row ticks the choice with no tray present and still expects it off.
    QTest::newRow("off: closing quits") << true << false << false;
    QTest::newRow("on: the radio plays on in the tray") << true << true << true;
    QTest::newRow("no tray: the choice is disabled, closing quits") << false << true << false;
}

void TestTray::closingTheWindow()
{
    QFETCH(bool, trayAvailable);
    QFETCH(bool, chosen);
    QFETCH(bool, playsOn);

    TrayRig rig;
    KeepPlayingInTray keep(&rig.ui.window, trayAvailable);
    QAction* choice = keep.action();
    QVERIFY(choice->isCheckable());
    QVERIFY(!choice->isChecked());
    QCOMPARE(choice->isEnabled(), trayAvailable);
    if (chosen)
        choice->trigger();
    QCOMPARE(keep.isOn(), playsOn);

    rig.ui.playFm(SessionRig::Lumen);
    rig.showWindow();
    // The channel list is opened before closing so that the window's reappearance can be checked
    // for it at the end.
    rig.ui.action("actionChannelList")->trigger();
    // When the radio plays on, closing hides the window but the application must not quit.
    QCOMPARE(runAndSeeQuit([&rig] { rig.ui.window.close(); }), playsOn ? NotQuit : 0);
    QVERIFY(!rig.ui.window.isVisible());
    if (!playsOn)
        return;

    // The radio plays on: it is not muted, and the tray's menu still steps and brings the
    // window back as it was.
    QVERIFY(!rig.radio().isMuted());
    // The tray's Next still tunes while the window is hidden.
    rig.item("trayNext")->trigger();
    QVERIFY(rig.radio().chosenKey() != SessionRig::fm(SessionRig::Lumen));
    rig.item("trayShowWindow")->trigger();
    QVERIFY(rig.ui.window.isVisible());
    QVERIFY(rig.ui.channelList()->isVisible());
}

void TestTray::wentToTheTrayIsToldOnce()
{
    // One home is shared by two runs, so the settings the first run writes are read by the second;
    // the inner scope ends the first run before the second starts.
    auto home = std::make_shared<PrivateHome>();
    {
        SessionRig radio(SessionRig::Plugged | SessionRig::WithStations, home);
        orbino window(radio.session.get());
        KeepPlayingInTray keep(&window, true);
        keep.action()->trigger();
        QSignalSpy explained(&keep, &KeepPlayingInTray::explain);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // close() returns false because the window only hides; explain fires with a non-empty
        // message as its second argument.
        QVERIFY(!window.close());
        QCOMPARE(explained.count(), 1);
        QVERIFY(!explained.first().at(1).toString().isEmpty());
        window.show();
        // A second close in the same run gives no second explanation.
        QVERIFY(!window.close());
        QCOMPARE(explained.count(), 1);
    }
    // The next run remembers the choice, and that it was told.
    SessionRig radio(SessionRig::Plugged | SessionRig::WithStations, home);
    orbino window(radio.session.get());
    KeepPlayingInTray keep(&window, true);
    // Checked with no trigger: the choice was read back from the shared home.
    QVERIFY(keep.action()->isChecked());
    QSignalSpy explained(&keep, &KeepPlayingInTray::explain);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QVERIFY(!window.close());
    QVERIFY(window.isHidden());
    // The first run was already told, so this close hides the window without explaining again.
    QCOMPARE(explained.count(), 0);
}

// The radio starts on a desktop without a tray; a panel with one starts later.
void TestTray::trayThatAppearsLaterIsUsed()
{
    WindowRig ui;
    bool trayUp = false;
    // trayUp is captured by reference, so the tray sees the value flip to true later.
    TrayIcon tray(ui.radio.session.get(), &ui.window, nullptr, [&trayUp] { return trayUp; });
    QVERIFY(!tray.isInTray());
    QVERIFY(!tray.keepPlayingAction()->isEnabled());

    trayUp = true;
    // Polled, since the tray only notices the new panel when it next looks, within ten times its
    // first wait.
    QTRY_VERIFY_WITH_TIMEOUT(tray.isInTray(), 10 * TrayIcon::FirstLookMs);
    QVERIFY(tray.keepPlayingAction()->isEnabled());
    // The choice also gets its status tip once the tray is found.
    QCOMPARE(tray.keepPlayingAction()->statusTip(),
             QStringLiteral("Closing the window leaves the radio playing; its icon in the tray brings the window back"));
}

QTEST_MAIN(TestTray)
#include "tst_tray.moc"

// The window's one idea of what plays: event sequences as the worker and the channel list
// deliver them, and what each page and the status bar may show afterwards.
#include "ui/nowplayingstate.h"

#include <QStringList>
#include <QtTest>

using Activity = NowPlayingState::Activity;
using Band = NowPlayingState::Band;
// Registers the enum with Qt's meta-type system, which QTest::addColumn and QFETCH need in order
// to store and fetch Activity values for each row; Band on the next line needs the same.
Q_DECLARE_METATYPE(Activity)
Q_DECLARE_METATYPE(Band)

namespace {

// Plays a script of events, one word each: "service-", "service+", "tuner+", "tuner-",
// "dab", "fm", "scan", "scanned", "lock", "nolock", "fmstat". Returns the words whose
// event asked for the station to be tuned again.
QStringList play(NowPlayingState& state, const QString& script)
{
    // Collects, in script order, each word whose call returned true; a word that appears twice and
    // retunes both times is listed twice.
    QStringList retuned;
    // Qt::SkipEmptyParts lets an empty script, as in the "start, no tuner" row, play no event at
    // all, and it lets stray double spaces pass.
    for (const QString& event : script.split(' ', Qt::SkipEmptyParts)) {
        // Reset for each word, so only the events that report a retune (service+, tuner+, scanned)
        // can add their word; the void calls leave it false.
        bool retune = false;
        if (event == "service-")
            state.serviceLost();
        else if (event == "service+")
            retune = state.serviceFound();
        else if (event == "tuner+")
            retune = state.tunerFound(QStringLiteral("Velmora Tuner"));
        else if (event == "tuner-")
            state.tunerLost();
        else if (event == "dab")
            state.stationChosen(Band::Dab, QStringLiteral("Radio Eins"));
        else if (event == "fm")
            state.stationChosen(Band::Fm, QStringLiteral("104650"));
        else if (event == "scan")
            state.scanStarted();
        else if (event == "scanned")
            retune = state.scanEnded();
        else if (event == "lock")
            state.dabStatus(true);
        else if (event == "nolock")
            state.dabStatus(false);
        else if (event == "fmstat")
            state.fmStatus();
        else
            qFatal("unknown event %s", qPrintable(event));
        if (retune)
            retuned << event;
    }
    return retuned;
}

} // namespace

class TestNowPlaying : public QObject
{
    Q_OBJECT

private slots:
    void sequences_data();
    void sequences();
    void noSignalAfterSeveralUnlockedStatuses();
};

// Each row gives a script and what the state must report after it; sequences() checks the
// activity, the tuner text and both pages.
void TestNowPlaying::sequences_data()
{
    QTest::addColumn<QString>("script");
    QTest::addColumn<Activity>("activity");
    QTest::addColumn<Band>("livePage");       // Band::None: neither page is live
    QTest::addColumn<QString>("otherMessage"); // what a page that is not live says
    // The words expected back from play(): for "tuner+ dab lock tuner- tuner+" only the second
    // "tuner+" is expected, because the first one found the tuner before any station was chosen.
    QTest::addColumn<QStringList>("retuned");
    QTest::addColumn<QString>("status");

    // This is the name play() passes to tunerFound, so rows that have a tuner expect it as the
    // status text, and a scan appends ": scanning" to it.
    const QString tuner = QStringLiteral("Velmora Tuner");
    QTest::newRow("start, no tuner") << "" << Activity::NoTuner << Band::None << "No tuner"
                                     << QStringList() << "No device connected";
    QTest::newRow("tuner, nothing chosen") << "tuner+" << Activity::Idle << Band::None
                                           << "Not playing" << QStringList() << tuner;
    QTest::newRow("DAB chosen: tuning") << "tuner+ dab" << Activity::Tuning << Band::Dab
                                        << "Not playing" << QStringList() << tuner;
    QTest::newRow("DAB locked") << "tuner+ dab lock" << Activity::Playing << Band::Dab
                                << "Not playing" << QStringList() << tuner;
    QTest::newRow("DAB lock lost") << "tuner+ dab lock nolock" << Activity::NoSignal << Band::Dab
                                   << "Not playing" << QStringList() << tuner;
    QTest::newRow("FM playing") << "tuner+ fm fmstat" << Activity::Playing << Band::Fm
                                << "Not playing" << QStringList() << tuner;
    // Choosing FM after DAB has locked makes FM the live page and starts over in Tuning.
    QTest::newRow("DAB then FM: DAB page not live")
        << "tuner+ dab lock fm" << Activity::Tuning << Band::Fm << "Not playing" << QStringList()
        << tuner;
    QTest::newRow("unplugged while DAB plays")
        << "tuner+ dab lock tuner-" << Activity::NoTuner << Band::None << "No tuner"
        << QStringList() << "No device connected";
    QTest::newRow("statuses after unplug change nothing")
        << "tuner+ dab lock tuner- lock fmstat" << Activity::NoTuner << Band::None << "No tuner"
        << QStringList() << "No device connected";
    QTest::newRow("replugged: tuned again")
        << "tuner+ dab lock tuner- tuner+" << Activity::Tuning << Band::Dab << "Not playing"
        << QStringList { "tuner+" } << tuner;
    QTest::newRow("second tuner takes over")
        << "tuner+ fm fmstat tuner- tuner+ fmstat" << Activity::Playing << Band::Fm
        << "Not playing" << QStringList { "tuner+" } << tuner;
    // A retune needs a chosen station: when the tuner is found again with none chosen, tunerFound
    // returns false and the list stays empty.
    QTest::newRow("tuner found again without a station: nothing to tune")
        << "tuner+ tuner- tuner+" << Activity::Idle << Band::None << "Not playing"
        << QStringList() << tuner;
    QTest::newRow("scan during DAB") << "tuner+ dab lock scan" << Activity::Scanning << Band::None
                                     << "Scanning…" << QStringList() << tuner + ": scanning";
    QTest::newRow("statuses during a scan change nothing")
        << "tuner+ fm fmstat scan fmstat lock" << Activity::Scanning << Band::None << "Scanning…"
        << QStringList() << tuner + ": scanning";
    QTest::newRow("scan ends: back to the station")
        << "tuner+ dab lock scan scanned" << Activity::Tuning << Band::Dab << "Not playing"
        << QStringList { "scanned" } << tuner;
    QTest::newRow("scan without a station: nothing to tune")
        << "tuner+ scan scanned" << Activity::Idle << Band::None << "Not playing" << QStringList()
        << tuner;
    // "scanned" after the tuner is gone asks for no retune and stays in NoTuner, even though an FM
    // station was chosen before the scan.
    QTest::newRow("tuner gone during the scan")
        << "tuner+ fm scan tuner- scanned" << Activity::NoTuner << Band::None << "No tuner"
        << QStringList() << "No device connected";
    QTest::newRow("no driver service") << "service-" << Activity::NoService << Band::None
                                       << "No tuner service" << QStringList()
                                       << "Tuner service not running: start it with ./run.sh";
    QTest::newRow("service gone, tuner not shown")
        << "tuner+ dab lock service-" << Activity::NoService << Band::None << "No tuner service"
        << QStringList() << "Tuner service not running: start it with ./run.sh";
    QTest::newRow("service back with the tuner: tuned again")
        << "tuner+ dab lock service- service+" << Activity::Tuning << Band::Dab << "Not playing"
        << QStringList { "service+" } << tuner;
    // Here service+ comes before any tuner or station, so it retunes nothing, unlike the row
    // above, where the service came back while a station was playing.
    QTest::newRow("service found at start: nothing to tune")
        << "service+ tuner+" << Activity::Idle << Band::None << "Not playing" << QStringList()
        << tuner;
}

// Each row is played on a fresh state; then the activity, the status bar text and both pages are
// checked.
void TestNowPlaying::sequences()
{
    QFETCH(QString, script);
    QFETCH(Activity, activity);
    QFETCH(Band, livePage);
    QFETCH(QString, otherMessage);
    QFETCH(QStringList, retuned);
    QFETCH(QString, status);

    NowPlayingState state;
    // Puts the state in its no-tuner start, so an empty script leaves it showing exactly that.
    state.tunerLost();  // the window starts without a tuner
    QCOMPARE(play(state, script), retuned);
    QCOMPARE(state.activity(), activity);
    QCOMPARE(state.tunerText(), status);
    // The page named by livePage must be live and show no message; every other page, and both
    // pages when livePage is Band::None, must show otherMessage.
    for (Band page : { Band::Dab, Band::Fm }) {
        QCOMPARE(state.pageIsLive(page), page == livePage);
        QCOMPARE(state.pageMessage(page), page == livePage ? QString() : otherMessage);
    }
}

// With N as UnlockedStatusesUntilNoSignal, unlocked statuses 1 to N-1 keep the state in Tuning and
// the Nth one gives NoSignal; for N = 3, two stay Tuning and the third switches.
void TestNowPlaying::noSignalAfterSeveralUnlockedStatuses()
{
    NowPlayingState state;
    play(state, "tuner+ dab");
    for (int i = 1; i < NowPlayingState::UnlockedStatusesUntilNoSignal; ++i) {
        state.dabStatus(false);
        QCOMPARE(state.activity(), Activity::Tuning);
    }
    state.dabStatus(false);
    QCOMPARE(state.activity(), Activity::NoSignal);
    // A single locked status goes from NoSignal straight to Playing, with no count to wait out.
    state.dabStatus(true);
    QCOMPARE(state.activity(), Activity::Playing);
    // A new choice starts counting again.
    play(state, "dab nolock");
    // "dab" chooses the station again and starts the count at zero, so a single "nolock" stays in
    // Tuning.
    QCOMPARE(state.activity(), Activity::Tuning);
}

// Builds a QCoreApplication only; the tests drive the state object and show no window.
QTEST_GUILESS_MAIN(TestNowPlaying)
#include "tst_nowplayingstate.moc"

// What the pages and the status bar say, derived from the tuner's status and the station the
// listener chose: one table of situations.
#include "app/playback.h"

#include <QtTest>

namespace {

// The service is marked known, so reachability is taken as reported. A scan is shown by setting
// its band to FM.
TunerStatus tunerWith(bool service, bool device, bool scanning = false)
{
    TunerStatus status;
    status.serviceKnown = true;
    status.serviceReachable = service;
    status.devicePresent = device;
    status.deviceName = device ? QStringLiteral("Velmora DR-1") : QString();
    if (scanning)
        status.scan.band = Band::Fm;
    return status;
}

// A tuner with service and device present that is tuned to `station` with the given reception.
TunerStatus tunedTo(const TunedStation& station, Reception reception)
{
    TunerStatus status = tunerWith(true, true);
    status.tuned = station;
    status.reception = reception;
    return status;
}

const TunedStation Dab = TunedStation::dab(178352, 0xD301, true, 0x4001);
const TunedStation Fm = TunedStation::fm(104650);

} // namespace

// Declared as metatypes so QTest columns and QFETCH can carry these types.
Q_DECLARE_METATYPE(Activity)
Q_DECLARE_METATYPE(TunedStation)

class PlaybackTest : public QObject
{
    Q_OBJECT

private slots:
    void situations_data()
    {
        QTest::addColumn<TunerStatus>("tuner");
        QTest::addColumn<TunedStation>("chosen");
        QTest::addColumn<Activity>("activity");
        QTest::addColumn<QString>("dabPage");   // the page's message; empty: live
        QTest::addColumn<QString>("fmPage");
        QTest::addColumn<QString>("tunerText");

        TunerStatus unknown;  // before the worker said anything: no tuner yet, service assumed
        // A default TunerStatus, with nothing reported yet, reads as no tuner on both pages.
        QTest::newRow("before the first word") << unknown << TunedStation() << Activity::NoTuner
                                               << "No tuner" << "No tuner" << "No device connected";
        // An unreachable service outranks the device being present, and the tuner text tells how
        // to start the service.
        QTest::newRow("service gone") << tunerWith(false, true) << Dab << Activity::NoService << "No tuner service"
                                      << "No tuner service" << "Tuner service not running: start it with ./run.sh";
        QTest::newRow("no tuner") << tunerWith(true, false) << Dab << Activity::NoTuner << "No tuner" << "No tuner"
                                  << "No device connected";
        // A scan replaces any station on both pages, whichever band was chosen.
        QTest::newRow("scanning") << tunerWith(true, true, true) << Fm << Activity::Scanning << "Scanning…"
                                  << "Scanning…" << "Velmora DR-1: scanning";
        QTest::newRow("nothing chosen") << tunerWith(true, true) << TunedStation() << Activity::Idle << "Not playing"
                                        << "Not playing" << "Velmora DR-1";
        // A DAB station is chosen while the tuner still plays FM: the activity is Tuning, the DAB
        // page is already live, and the FM page shows "Not playing".
        QTest::newRow("tuner still on another station")
            << tunedTo(Fm, Reception::Receiving) << Dab << Activity::Tuning << "" << "Not playing" << "Velmora DR-1";
        QTest::newRow("tuning DAB") << tunedTo(Dab, Reception::Tuning) << Dab << Activity::Tuning << ""
                                    << "Not playing" << "Velmora DR-1";
        QTest::newRow("DAB locked") << tunedTo(Dab, Reception::Receiving) << Dab << Activity::Playing << ""
                                    << "Not playing" << "Velmora DR-1";
        // Without a signal the chosen band's page stays live; the missing signal shows only in the
        // activity.
        QTest::newRow("DAB without signal") << tunedTo(Dab, Reception::NoSignal) << Dab << Activity::NoSignal
                                            << "" << "Not playing" << "Velmora DR-1";
        QTest::newRow("FM received") << tunedTo(Fm, Reception::Receiving) << Fm << Activity::Playing
                                     << "Not playing" << "" << "Velmora DR-1";
        // A scan sets aside a chosen DAB station too: both pages show Scanning.
        QTest::newRow("set aside by a scan") << tunerWith(true, true, true) << Dab << Activity::Scanning
                                             << "Scanning…" << "Scanning…" << "Velmora DR-1: scanning";
    }

    void situations()
    {
        QFETCH(TunerStatus, tuner);
        QFETCH(TunedStation, chosen);
        QFETCH(Activity, activity);
        QFETCH(QString, dabPage);
        QFETCH(QString, fmPage);
        QFETCH(QString, tunerText);

        // Activity and page messages depend on the tuner and the chosen station; the tuner text
        // depends on the tuner alone.
        QCOMPARE(Playback::activity(tuner, chosen), activity);
        QCOMPARE(Playback::pageMessage(tuner, chosen, Band::Dab), dabPage);
        QCOMPARE(Playback::pageMessage(tuner, chosen, Band::Fm), fmPage);
        // A page is live exactly when its message is empty, for both bands in every row.
        QCOMPARE(Playback::pageIsLive(tuner, chosen, Band::Dab), dabPage.isEmpty());
        QCOMPARE(Playback::pageIsLive(tuner, chosen, Band::Fm), fmPage.isEmpty());
        QCOMPARE(Playback::tunerText(tuner), tunerText);
    }
};

QTEST_GUILESS_MAIN(PlaybackTest)
#include "tst_playback.moc"

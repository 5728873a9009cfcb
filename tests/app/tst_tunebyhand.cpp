// Tuning by hand: an FM frequency typed or stepped to, kept in the list once the listener
// wants it, a seek to the next station (the list's first, else the tuner's), and one DAB
// channel listed into the station list.
#include "support/fmair.h"
#include "support/rdsgroups.h"
#include "support/sessionrig.h"

#include <QSignalSpy>
#include <QtTest>

#include <algorithm>
#include <cstring>
#include <iterator>
#include <memory>

namespace {

// The list's FM stations (SessionRig) are on the air, and so is a station it does not know.
constexpr quint32 Unlisted = 106000;
const Air ListOnAir{{SessionRig::Lumen, 50, 30}, {SessionRig::Quiet, 45, 25}, {SessionRig::Jazz, 40, 20},
                    {Unlisted, 35, 18}};

// Channel 5C as the tuner receives it when it carries Brightwater: locked, its services
// listed one per request, its label. The list of SessionRig holds the first two services.
constexpr quint32 DataOnly = 0xE1C2A3B4;
void putEnsembleOnAir(WorkerRig& tuner)
{
    tuner.setDabStatus(true, 85);
    struct Aired {
        const char* label;
        quint32 serviceId;
        quint16 componentId;
    };
    static const Aired services[] = {{"Kiosk 24", SessionRig::Kiosk, 0x4001},
                                     {"Halcyon Hits", SessionRig::Halcyon, 0x4002},
                                     {"Data Only", DataOnly, 0}};
    tuner.library.on(quandrel::RequestDabService, [](QByteArray& record) {
        dab_service service;
        std::memcpy(&service, record.constData(), sizeof service);
        if (service.index >= std::size(services))
            return -1;
        const Aired& aired = services[service.index];
        std::memset(service.label, 0, sizeof service.label);
        std::strncpy(service.label, aired.label, 16);
        service.serviceId = aired.serviceId;
        service.componentIds[0] = aired.componentId;
        service.componentCount = aired.componentId ? 1 : 0;
        std::memcpy(record.data(), &service, sizeof service);
        return 0;
    });
    tuner.library.on(quandrel::RequestEnsembleInfo, [](QByteArray& record) {
        std::memcpy(record.data() + 3, "Brightwater Mux", 15);
        return 0;
    });
}

// Whether the worker published a seek while it ran.
bool seekRan(const WorkerRig& tuner)
{
    return std::any_of(tuner.told.cbegin(), tuner.told.cend(),
                       [](const WorkerRig::Told& told) { return told.status.scan.kind == ScanKind::Seek; });
}

// The services of the list's ensemble on 5C, by service id.
QVector<quint32> listedServices(RadioViewModel& stations)
{
    QVector<quint32> ids;
    const int ensemble = stations.stations()->ensembleIndex(SessionRig::Ensemble);
    if (ensemble >= 0)
        for (const DabService& service : stations.stations()->ensembles().at(ensemble).services)
            ids.append(service.serviceId);
    return ids;
}

const TunedStation Kiosk = TunedStation::dab(SessionRig::Ensemble, SessionRig::Kiosk, true, 0x4001);
const TunedStation Halcyon = TunedStation::dab(SessionRig::Ensemble, SessionRig::Halcyon, true, 0x4002);

// A second ensemble after the list's first: 12B with two services to listen to and a data
// service between them.
constexpr quint32 Harbour = 225648;  // 12B
constexpr quint32 Nordlicht = 0xD401;
constexpr quint32 Tide = 0xD403;
void addHarbour(RadioViewModel& stations)
{
    DabEnsemble harbour;
    harbour.frequency = Harbour;
    harbour.label = QStringLiteral("Harbour Mux");
    DabService data = SessionRig::service(1, 0xD402, "Harbour Data", 0);
    data.componentCount = 0;
    harbour.services = {SessionRig::service(0, Nordlicht, "Nordlicht", 0x4101), data,
                        SessionRig::service(2, Tide, "Tide FM", 0x4103)};
    stations.setDABData({harbour});
}

} // namespace

Q_DECLARE_METATYPE(TunedStation)
Q_DECLARE_METATYPE(Air)

class TuneByHandTest : public QObject
{
    Q_OBJECT

private slots:
    void tuneFrequency_data();
    void tuneFrequency();
    void keepingAFrequency_data();
    void keepingAFrequency();
    void stepFrequency_data();
    void stepFrequency();
    void seek_data();
    void seek();
    void stepAndSeekOnDab_data();
    void stepAndSeekOnDab();
    void seekEnds_data();
    void seekEnds();
    void seekSaysHowItEnded_data();
    void seekSaysHowItEnded();
    void scanDabChannel_data();
    void scanDabChannel();
};

void TuneByHandTest::tuneFrequency_data()
{
    QTest::addColumn<quint32>("kHz");
    QTest::addColumn<bool>("taken");
    QTest::addColumn<bool>("listed");

    QTest::newRow("a frequency the list lacks") << 91000u << true << false;
    QTest::newRow("a station of the list") << SessionRig::Jazz << true << true;
    QTest::newRow("bottom of the band") << FmBandStart << true << false;
    QTest::newRow("top of the band") << FmBandEnd << true << false;
    QTest::newRow("below the band") << FmBandStart - 50 << false << false;
    QTest::newRow("above the band") << FmBandEnd + 50 << false << false;
}

// Any FM frequency of the band can be tuned, listed or not; one outside it changes nothing.
void TuneByHandTest::tuneFrequency()
{
    QFETCH(quint32, kHz);
    QFETCH(bool, taken);
    QFETCH(bool, listed);

    SessionRig rig;
    rig.radio().tune(SessionRig::dab());
    rig.run(2000);
    QSignalSpy chosen(rig.session.get(), &RadioSession::stationChosen);
    const int listSize = rig.stations().stations()->stations().size();
    rig.tuner.forget();

    rig.radio().tuneFrequency(kHz);
    rig.run(2000);
    const TunedStation expected = taken ? TunedStation::fm(kHz) : Kiosk;
    QCOMPARE(rig.radio().chosenStation(), expected);
    QCOMPARE(rig.tuner.status().tuned, expected);
    QCOMPARE(chosen.count(), taken ? 1 : 0);
    QCOMPARE(rig.radio().chosenIsListed(), !taken || listed);
    // Tuning keeps nothing in the list.
    QCOMPARE(rig.stations().stations()->stations().size(), listSize);
    if (taken)
        QCOMPARE(rig.tuner.fmTunes(), QVector<quint32>{kHz});
}

void TuneByHandTest::keepingAFrequency_data()
{
    QTest::addColumn<bool>("addFirst");

    QTest::newRow("added, then starred") << true;
    QTest::newRow("starred at once") << false;
}

// A frequency tuned by hand goes into the list when the listener adds or stars it, with the
// name the station sends, and the next run of the radio finds it there.
void TuneByHandTest::keepingAFrequency()
{
    QFETCH(bool, addFirst);
    constexpr quint32 Orbit = 91000;
    const StationKey key = StationKey::fmStation(Orbit);

    std::shared_ptr<PrivateHome> home;
    {
        SessionRig rig;
        home = rig.home;
        rig.radio().tuneFrequency(Orbit);
        rig.run(500);
        // The name twice, as stations send it over and over.
        const QVector<QByteArray> name{rds::ps(0, "OR"), rds::ps(1, "BI"), rds::ps(2, "T "), rds::ps(3, "FM")};
        QVERIFY(rig.tuner.playRdsGroups(name + name));
        QCOMPARE(rig.radio().nowPlaying().programmeServiceName, QStringLiteral("ORBIT FM"));
        QVERIFY(!rig.radio().chosenIsListed());
        QVERIFY(!rig.stations().indexOf(key).isValid());

        if (addFirst) {
            rig.radio().addChosenToList();
            QVERIFY(rig.radio().chosenIsListed());
            QVERIFY(!rig.stations().isFavourite(key));
            rig.radio().addChosenToList();  // once is enough
        }
        rig.radio().toggleFavourite();
        QVERIFY(rig.radio().chosenIsListed());
        QVERIFY(rig.stations().indexOf(key).isValid());
        QVERIFY(rig.stations().isFavourite(key));
        QCOMPARE(std::count_if(rig.stations().stations()->stations().cbegin(),
                               rig.stations().stations()->stations().cend(),
                               [](const FmStation& station) { return station.frequency == Orbit; }),
                 1);
        QCOMPARE(rig.stations().stations()->station(key)->name, QStringLiteral("ORBIT FM"));
    }

    SessionRig nextRun(SessionRig::Plugged, home);
    QVERIFY(nextRun.stations().indexOf(key).isValid());
    QVERIFY(nextRun.stations().isFavourite(key));
    QCOMPARE(nextRun.stations().stations()->station(key)->name, QStringLiteral("ORBIT FM"));
}

void TuneByHandTest::stepFrequency_data()
{
    QTest::addColumn<TunedStation>("from");
    QTest::addColumn<int>("direction");
    QTest::addColumn<quint32>("to");  // 0: nothing is tuned

    QTest::newRow("up") << TunedStation::fm(98000) << 1 << 98100u;
    QTest::newRow("down") << TunedStation::fm(98000) << -1 << 97900u;
    QTest::newRow("up between the tenths") << TunedStation::fm(98050) << 1 << 98150u;
    QTest::newRow("down to the bottom of the band") << TunedStation::fm(87550) << -1 << 87500u;
    QTest::newRow("up to the top of the band") << TunedStation::fm(107950) << 1 << 108000u;
    QTest::newRow("down at the bottom: stays") << TunedStation::fm(87500) << -1 << 0u;
    QTest::newRow("up at the top: stays") << TunedStation::fm(108000) << 1 << 0u;
}

// A step is 100 kHz from the FM station chosen and never leaves the band.
void TuneByHandTest::stepFrequency()
{
    QFETCH(TunedStation, from);
    QFETCH(int, direction);
    QFETCH(quint32, to);

    SessionRig rig;
    rig.radio().tuneFrequency(from.frequency);
    rig.run(2000);
    QCOMPARE(rig.radio().chosenStation(), from);
    rig.tuner.forget();

    rig.radio().stepFrequency(direction);
    rig.run(2000);
    QCOMPARE(rig.radio().chosenStation(), to ? TunedStation::fm(to) : from);
    QCOMPARE(rig.tuner.status().tuned, to ? TunedStation::fm(to) : from);
    QCOMPARE(rig.tuner.fmTunes(), to ? QVector<quint32>{to} : QVector<quint32>{});
}

void TuneByHandTest::seek_data()
{
    QTest::addColumn<TunedStation>("from");
    QTest::addColumn<int>("direction");
    QTest::addColumn<quint32>("to");
    QTest::addColumn<bool>("byTheTuner");  // false: the list knew the station

    const TunedStation between = TunedStation::fm(98000);  // between Lumen and Quiet
    QTest::newRow("up to the next station of the list") << between << 1 << SessionRig::Quiet << false;
    QTest::newRow("down to the next station of the list") << between << -1 << SessionRig::Lumen << false;
    QTest::newRow("up from a station of the list") << TunedStation::fm(SessionRig::Quiet) << 1 << SessionRig::Jazz
                                                   << false;
    QTest::newRow("down from a station of the list") << TunedStation::fm(SessionRig::Jazz) << -1
                                                     << SessionRig::Quiet << false;
    QTest::newRow("up past the list's last: the tuner seeks") << TunedStation::fm(SessionRig::Jazz) << 1
                                                               << Unlisted << true;
    QTest::newRow("down past the list's first: the tuner seeks, around the band")
        << TunedStation::fm(SessionRig::Lumen) << -1 << Unlisted << true;
}

// A seek goes to the nearest station the list knows in that direction; past the list's
// stations the tuner seeks, and the station it ends on is the listener's.
void TuneByHandTest::seek()
{
    QFETCH(TunedStation, from);
    QFETCH(int, direction);
    QFETCH(quint32, to);
    QFETCH(bool, byTheTuner);

    SessionRig rig;
    FmAir band{rig.tuner.library, rig.tuner.clock};
    band.air = ListOnAir;
    rig.radio().tuneFrequency(from.frequency);
    rig.run(2000);
    rig.tuner.told.clear();
    QSignalSpy scanChanged(rig.session.get(), &RadioSession::scanChanged);

    rig.radio().seek(direction);
    QCOMPARE(rig.radio().isSeeking(), byTheTuner);
    QCOMPARE(rig.radio().canScan(), !byTheTuner);
    rig.run(60000);
    QVERIFY(!rig.radio().isSeeking());
    QVERIFY(rig.radio().canScan());
    QCOMPARE(seekRan(rig.tuner), byTheTuner);
    QCOMPARE(scanChanged.count(), byTheTuner ? 2 : 0);
    QCOMPARE(rig.radio().chosenStation(), TunedStation::fm(to));
    QCOMPARE(rig.tuner.status().tuned, TunedStation::fm(to));
    QCOMPARE(rig.radio().chosenIsListed(), to != Unlisted);
    // Once found, the station plays as any other: its signal is read.
    QCOMPARE(rig.radio().activity(), Activity::Playing);
}

void TuneByHandTest::stepAndSeekOnDab_data()
{
    QTest::addColumn<quint32>("from");
    QTest::addColumn<bool>("seek");  // else a step
    QTest::addColumn<int>("direction");
    QTest::addColumn<quint32>("to");

    // The list: 5C with Kiosk 24 and Halcyon Hits, then 12B with Nordlicht, a data service
    // and Tide FM.
    QTest::newRow("step up: the ensemble's next service") << SessionRig::Kiosk << false << 1 << SessionRig::Halcyon;
    QTest::newRow("step up: on into the next ensemble") << SessionRig::Halcyon << false << 1 << Nordlicht;
    QTest::newRow("step down: back into the previous ensemble") << Nordlicht << false << -1 << SessionRig::Halcyon;
    QTest::newRow("seek up: past the data service") << Nordlicht << true << 1 << Tide;
    QTest::newRow("seek down: past the data service") << Tide << true << -1 << Nordlicht;
    QTest::newRow("seek up from the last: around to the first") << Tide << true << 1 << SessionRig::Kiosk;
    QTest::newRow("seek down from the first: around to the last") << SessionRig::Kiosk << true << -1 << Tide;
    QTest::newRow("step down from the first: around to the last") << SessionRig::Kiosk << false << -1 << Tide;
}

// While a DAB service plays, step and seek go from service to service of the list, as a car
// radio's seek does: the tuner never leaves DAB for an FM frequency, and never seeks.
void TuneByHandTest::stepAndSeekOnDab()
{
    QFETCH(quint32, from);
    QFETCH(bool, seek);
    QFETCH(int, direction);
    QFETCH(quint32, to);

    SessionRig rig;
    addHarbour(rig.stations());
    FmAir band{rig.tuner.library, rig.tuner.clock};
    band.air = ListOnAir;
    const auto keyOf = [](quint32 serviceId) {
        return StationKey::dab(serviceId == Nordlicht || serviceId == Tide ? Harbour : SessionRig::Ensemble, serviceId);
    };
    rig.tuner.setDabStatus(true, 87);
    QVERIFY(rig.radio().tune(keyOf(from)));
    rig.run(2500);
    rig.tuner.told.clear();
    rig.tuner.forget();

    if (seek)
        rig.radio().seek(direction);
    else
        rig.radio().stepFrequency(direction);
    QVERIFY(!rig.radio().isSeeking());
    rig.run(3000);
    const StationKey key = keyOf(to);
    QCOMPARE(rig.radio().chosenKey(), key);
    QCOMPARE(rig.tuner.status().tuned, rig.radio().chosenStation());
    QCOMPARE(rig.tuner.fmTunes(), QVector<quint32>{});
    QVERIFY(!seekRan(rig.tuner));
    QCOMPARE(rig.radio().activity(), Activity::Playing);
    QCOMPARE(rig.radio().stationName(), rig.stations().indexOf(key).data().toString());
}

void TuneByHandTest::seekEnds_data()
{
    QTest::addColumn<QString>("how");
    QTest::addColumn<TunedStation>("plays");  // invalid: where the seek was

    QTest::newRow("stopped") << "stop" << TunedStation();
    QTest::newRow("a station of the list tuned") << "tune" << TunedStation::fm(SessionRig::Quiet);
    QTest::newRow("a DAB station tuned") << "dab" << Kiosk;
    QTest::newRow("a frequency tuned") << "frequency" << TunedStation::fm(91000);
    QTest::newRow("a step") << "step" << TunedStation();
}

// A seek over an empty band, ended on its way by the listener: the station asked for plays
// (after a stop, the one the seek had reached), and the seek is over.
void TuneByHandTest::seekEnds()
{
    QFETCH(QString, how);
    QFETCH(TunedStation, plays);

    SessionRig rig;
    FmAir band{rig.tuner.library, rig.tuner.clock};
    rig.radio().tuneFrequency(SessionRig::Jazz);
    rig.run(2000);
    rig.radio().seek(1);
    rig.run(300);
    QVERIFY(rig.radio().isSeeking());
    const quint32 reached = rig.tuner.status().tuned.frequency;
    QVERIFY(reached > SessionRig::Jazz);
    QVERIFY(rig.tuner.status().scan.isRunning());

    if (how == QLatin1String("stop")) {
        rig.radio().stopSeek();
        plays = TunedStation::fm(reached);
    } else if (how == QLatin1String("tune")) {
        QVERIFY(rig.radio().tune(SessionRig::fm(SessionRig::Quiet)));
    } else if (how == QLatin1String("dab")) {
        rig.tuner.setDabStatus(true, 80);
        QVERIFY(rig.radio().tune(SessionRig::dab()));
    } else if (how == QLatin1String("frequency")) {
        rig.radio().tuneFrequency(plays.frequency);
    } else {
        rig.radio().stepFrequency(1);
        plays = TunedStation::fm(SessionRig::Jazz + 100);
    }
    // A tune ends the seek at once; a stop once the tuner has stopped.
    QCOMPARE(rig.radio().isSeeking(), how == QLatin1String("stop"));
    rig.run(3000);
    QVERIFY(!rig.radio().isSeeking());
    QVERIFY(rig.radio().canScan());
    QVERIFY(!rig.tuner.status().scan.isRunning());
    QCOMPARE(rig.tuner.status().tuned, plays);
    QCOMPARE(rig.radio().chosenStation(), plays);
}

void TuneByHandTest::seekSaysHowItEnded_data()
{
    QTest::addColumn<bool>("stopped");
    QTest::addColumn<QString>("said");

    QTest::newRow("stopped by the listener") << true << "Seek stopped";
    QTest::newRow("around an empty band") << false << "No station found";
}

// A seek that ends without a station says whether the listener stopped it or the band is empty.
void TuneByHandTest::seekSaysHowItEnded()
{
    QFETCH(bool, stopped);
    QFETCH(QString, said);

    SessionRig rig;
    FmAir band{rig.tuner.library, rig.tuner.clock};
    rig.radio().tuneFrequency(SessionRig::Jazz);
    rig.run(2000);
    QSignalSpy notices(&rig.radio(), &RadioSession::notice);
    rig.radio().seek(1);
    rig.run(300);
    QVERIFY(rig.radio().isSeeking());
    if (stopped)
        rig.radio().stopSeek();
    rig.run(60000);
    QVERIFY(!rig.radio().isSeeking());
    QCOMPARE(notices.count(), 1);
    QCOMPARE(notices.first().first().toString(), said);
}

void TuneByHandTest::scanDabChannel_data()
{
    QTest::addColumn<bool>("listHasEnsemble");
    QTest::addColumn<TunedStation>("before");
    QTest::addColumn<quint32>("channel");
    QTest::addColumn<bool>("carried");
    QTest::addColumn<QVector<quint32>>("services");  // of 5C in the list afterwards
    QTest::addColumn<TunedStation>("after");

    const QVector<quint32> all{SessionRig::Kiosk, SessionRig::Halcyon, DataOnly};
    const QVector<quint32> known{SessionRig::Kiosk, SessionRig::Halcyon};
    const TunedStation quiet = TunedStation::fm(SessionRig::Quiet);
    QTest::newRow("a new ensemble: its first service plays") << false << quiet << SessionRig::Ensemble << true << all
                                                             << Kiosk;
    QTest::newRow("the service the list lacks") << true << quiet << SessionRig::Ensemble << true << all << Kiosk;
    QTest::newRow("a service of it plays: it plays on") << true << Halcyon << SessionRig::Ensemble << true << all
                                                        << Halcyon;
    QTest::newRow("nothing received: the station before plays") << false << quiet << SessionRig::Ensemble << false
                                                                << QVector<quint32>{} << quiet;
    QTest::newRow("not a channel") << true << quiet << SessionRig::Ensemble + 8 << true << known << quiet;
}

// One channel's ensemble goes into the station list as a scan of it would put it there, and
// its first service plays (the one of it that played plays on); what it carries is told for
// a while. Nothing received, the station that played before plays again.
void TuneByHandTest::scanDabChannel()
{
    QFETCH(bool, listHasEnsemble);
    QFETCH(TunedStation, before);
    QFETCH(quint32, channel);
    QFETCH(bool, carried);
    QFETCH(QVector<quint32>, services);
    QFETCH(TunedStation, after);

    SessionRig rig(SessionRig::Plugged);
    if (listHasEnsemble)
        rig.addStations();
    FmAir band{rig.tuner.library, rig.tuner.clock};
    band.air = ListOnAir;
    if (before.band == Band::Dab) {
        rig.playDab(before.serviceId);
    } else {
        rig.radio().tuneFrequency(before.frequency);
        rig.run(2000);
    }
    if (carried)
        putEnsembleOnAir(rig.tuner);
    else
        rig.tuner.setDabStatus(false, 0);
    QSignalSpy scanChanged(rig.session.get(), &RadioSession::scanChanged);
    QSignalSpy notices(rig.session.get(), &RadioSession::notice);
    rig.tuner.forget();

    rig.radio().scanDabChannel(channel);
    const bool asked = dabChannelAt(channel) >= 0;
    QCOMPARE(rig.radio().channelListed(), asked ? channel : 0u);
    QCOMPARE(rig.radio().canScan(), !asked);
    // Nothing received: two switches of node (1.5 s each) and the channel's 3 s, so the
    // station before is tuned again 6 s later.
    rig.run(6500);
    QCOMPARE(rig.radio().channelListed(), 0u);
    QVERIFY(rig.radio().canScan());
    QCOMPARE(scanChanged.count(), asked ? 2 : 0);
    QCOMPARE(listedServices(rig.stations()), services);
    if (!services.isEmpty())
        QCOMPARE(rig.stations().stations()->ensembles().at(rig.stations().stations()->ensembleIndex(SessionRig::Ensemble)).label,
                 QStringLiteral("Brightwater Mux"));
    QCOMPARE(rig.radio().chosenStation(), after);
    QCOMPARE(rig.tuner.status().tuned, after);
    if (after.band == Band::Dab)
        QCOMPARE(rig.radio().activity(), Activity::Playing);
    // What the channel carries is told once, and goes from the status bar after a while.
    QCOMPARE(notices.count(), asked ? 1 : 0);
    if (asked)
        QVERIFY2(notices.first().at(1).toInt() > 0, qPrintable(notices.first().at(0).toString()));
}

QTEST_MAIN(TuneByHandTest)
#include "tst_tunebyhand.moc"

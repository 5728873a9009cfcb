// The session's tuning policy against a worker on the scripted tuner: what is tuned when the
// listener chooses, steps, scans, loses and gets back the tuner or its service; the name an FM
// station is known by; what goes to the desktop's media controls and to the title history.
#include "support/fmair.h"
#include "support/manualwallclock.h"
#include "support/rdsgroups.h"
#include "support/sessionrig.h"

#include "history/titlehistory.h"
#include "stations/stationsettings.h"

#include <QSignalSpy>
#include <QtTest>

#include <memory>

namespace {

// The stations the tuner was told to play, in order, from its tune requests.
QVector<TunedStation> tunedStations(const WorkerRig& tuner)
{
    QVector<TunedStation> tuned;
    for (const RecordedRequest& request : tuner.library.requests) {
        if (request.request == quandrel::RequestDabTune) {
            quandrel::dab_tune tune;
            std::memcpy(&tune, request.sent.constData(), sizeof tune);
            tuned.append(TunedStation::dab(tune.frequency, tune.serviceId, tune.componentIdValid, tune.componentId));
        } else if (request.request == quandrel::RequestSetFrequency) {
            v4l2_frequency frequency;
            std::memcpy(&frequency, request.sent.constData(), sizeof frequency);
            tuned.append(TunedStation::fm(frequency.frequency / 16));
        }
    }
    return tuned;
}

const TunedStation Kiosk = TunedStation::dab(SessionRig::Ensemble, SessionRig::Kiosk, true, 0x4001);
const TunedStation Halcyon = TunedStation::dab(SessionRig::Ensemble, SessionRig::Halcyon, true, 0x4002);
const TunedStation Jazz = TunedStation::fm(SessionRig::Jazz);

// A name the station sends, and its name in the list, as RDS groups 0A: its segments in
// the order of `segments`.
QVector<QByteArray> nameSegments(const QByteArray& eight, std::initializer_list<int> segments)
{
    QVector<QByteArray> groups;
    for (int segment : segments)
        groups.append(rds::ps(segment, eight.mid(2 * segment, 2)));
    return groups;
}

// The name sent twice, as stations send it over and over: the radio shows the first name
// after a tune once it came again, so that a name changing meanwhile cannot mix with it.
QVector<QByteArray> programmeName(const QByteArray& eight)
{
    return nameSegments(eight, {0, 1, 2, 3, 0, 1, 2, 3});
}

// The ways DAB is asked of a tuner: by the listener through the session, or by a command that
// reaches the worker all the same.
enum class DabAsk { ChosenFromList, ResumedAtStart, BandScan, ChannelListing, TuneToTheWorker, ScanToTheWorker };

} // namespace

Q_DECLARE_METATYPE(TunedStation)
Q_DECLARE_METATYPE(StationKey)
Q_DECLARE_METATYPE(DabAsk)

class SessionTest : public QObject
{
    Q_OBJECT

private slots:
    void tuningAStationOfTheList();
    void unknownStationIsNotTuned();
    void stepping_data();
    void stepping();
    void stationOfTheLastRunPlaysWhenTheTunerComes();
    void fmOnlyTunerIsNotAskedForDab_data();
    void fmOnlyTunerIsNotAskedForDab();
    void chosenStationPlaysAgain_data();
    void chosenStationPlaysAgain();
    void valuesOfThePreviousStationAreDropped();
    void fmStationNames_data();
    void fmStationNames();
    void renameWhilePlayingShowsAtOnce();
    void fmNameIsLearnedOnceItStands();
    void programmeNameShowsOnlyWhole_data();
    void programmeNameShowsOnlyWhole();
    void muteIsTheListenersChoice();
    void scanAddsWhatItFound();
    void mediaControls();
    void historyOnlyWhilePlaying();
};

void SessionTest::tuningAStationOfTheList()
{
    SessionRig rig;
    QSignalSpy chosen(rig.session.get(), &RadioSession::stationChosen);
    rig.tuner.forget();

    QVERIFY(rig.radio().tune(SessionRig::dab()));
    QCOMPARE(chosen.count(), 1);
    QCOMPARE(chosen.first().first().value<Band>(), Band::Dab);
    QCOMPARE(rig.radio().activity(), Activity::Tuning);
    rig.tuner.setDabStatus(true, 90);
    rig.run(2000);
    QCOMPARE(tunedStations(rig.tuner), QVector<TunedStation>{Kiosk});
    QCOMPARE(rig.radio().activity(), Activity::Playing);
    QCOMPARE(rig.radio().stationName(), QStringLiteral("Kiosk 24"));
    QCOMPARE(StationSettings::lastStation(), SessionRig::dab());

    QVERIFY(rig.radio().tune(SessionRig::fm()));
    rig.run(2000);
    QCOMPARE(tunedStations(rig.tuner), (QVector<TunedStation>{Kiosk, Jazz}));
    QCOMPARE(rig.radio().activity(), Activity::Playing);
}

void SessionTest::unknownStationIsNotTuned()
{
    SessionRig rig;
    rig.tuner.forget();
    QVERIFY(!rig.radio().tune(StationKey::fmStation(91000)));
    QVERIFY(!rig.radio().tune(StationKey::dab(SessionRig::Ensemble, 0xBEEF)));
    rig.run(500);
    QVERIFY(tunedStations(rig.tuner).isEmpty());
    QVERIFY(!rig.radio().chosenStation().isValid());
}

// Next and previous step through the favourites (or every station when there are none), and
// never tune the station that plays already: that would only interrupt it.
void SessionTest::stepping_data()
{
    QTest::addColumn<QVector<StationKey>>("favourites");
    QTest::addColumn<StationKey>("playing");
    QTest::addColumn<QVector<TunedStation>>("nextThenPrevious");
    QTest::addColumn<bool>("canStep");

    QTest::newRow("no favourites: every station") << QVector<StationKey>{} << SessionRig::dab()
                                                  << QVector<TunedStation>{Halcyon, Kiosk} << true;
    QTest::newRow("two favourites") << QVector<StationKey>{SessionRig::fm(), SessionRig::dab()} << SessionRig::fm()
                                    << QVector<TunedStation>{Kiosk, Jazz} << true;
    QTest::newRow("the one favourite plays") << QVector<StationKey>{SessionRig::fm()} << SessionRig::fm()
                                             << QVector<TunedStation>{} << false;
    QTest::newRow("one favourite, another plays") << QVector<StationKey>{SessionRig::fm()} << SessionRig::dab()
                                                  << QVector<TunedStation>{Jazz} << true;
}

void SessionTest::stepping()
{
    QFETCH(QVector<StationKey>, favourites);
    QFETCH(StationKey, playing);
    QFETCH(QVector<TunedStation>, nextThenPrevious);
    QFETCH(bool, canStep);

    SessionRig rig;
    for (const StationKey& key : favourites)
        rig.stations().setFavourite(key, true);
    // Each tune is given the time of a switch of band (1.5 s): one chosen during a switch
    // would be where that switch ends instead.
    rig.radio().tune(playing);
    rig.run(2000);
    QCOMPARE(rig.radio().canStep(), canStep);
    QCOMPARE(rig.radio().media().canGoNext, canStep);

    rig.tuner.forget();
    rig.radio().tuneNext();
    rig.run(2000);
    rig.radio().tunePrevious();
    rig.run(2000);
    QCOMPARE(tunedStations(rig.tuner), nextThenPrevious);
}

// The station that played when the radio was closed plays as soon as a tuner is there; until
// then the session says what it waits for.
void SessionTest::stationOfTheLastRunPlaysWhenTheTunerComes()
{
    std::shared_ptr<PrivateHome> home;
    {
        SessionRig lastRun;
        home = lastRun.home;
        lastRun.playFm(SessionRig::Lumen);
    }
    SessionRig rig(SessionRig::Start(0), home);
    QCOMPARE(rig.radio().waitingNotice(), QStringLiteral("Waiting for the tuner to play 88.8 MHz – Lumen"));
    QSignalSpy waiting(rig.session.get(), &RadioSession::waitingChanged);
    rig.run(2000);
    QVERIFY(tunedStations(rig.tuner).isEmpty());

    rig.plug();
    rig.run(500);
    QCOMPARE(tunedStations(rig.tuner), QVector<TunedStation>{TunedStation::fm(SessionRig::Lumen)});
    QCOMPARE(waiting.count(), 1);
    QVERIFY(rig.radio().waitingNotice().isEmpty());
}

// A tuner with an FM node only (a Linux radio device) is never asked for DAB: no node opened
// in vain, no DAB request, no scan that never ends. The DAB page says why nothing plays, and
// FM plays on as before.
void SessionTest::fmOnlyTunerIsNotAskedForDab_data()
{
    QTest::addColumn<DabAsk>("ask");
    QTest::newRow("a DAB station chosen from the list") << DabAsk::ChosenFromList;
    QTest::newRow("the DAB station of the last run") << DabAsk::ResumedAtStart;
    QTest::newRow("a DAB band scan") << DabAsk::BandScan;
    QTest::newRow("a DAB channel listed") << DabAsk::ChannelListing;
    QTest::newRow("a DAB tune that reaches the worker") << DabAsk::TuneToTheWorker;
    QTest::newRow("a DAB scan that reaches the worker") << DabAsk::ScanToTheWorker;
}

void SessionTest::fmOnlyTunerIsNotAskedForDab()
{
    QFETCH(DabAsk, ask);
    std::shared_ptr<PrivateHome> home;
    if (ask == DabAsk::ResumedAtStart) {
        SessionRig lastRun;
        home = lastRun.home;
        lastRun.playDab();
    }
    SessionRig rig(SessionRig::Plugged | SessionRig::FmOnly | (home ? 0 : SessionRig::WithStations), home);
    QVERIFY(!rig.radio().receives(Band::Dab));
    QVERIFY(rig.radio().receives(Band::Fm));
    if (ask != DabAsk::ResumedAtStart)
        rig.playFm();
    QSignalSpy results(&rig.tuner.worker, &Worker::scanResults);
    rig.tuner.forget();
    rig.tuner.library.openedPaths.clear();

    switch (ask) {
    case DabAsk::ChosenFromList:
        QVERIFY(rig.radio().tune(SessionRig::dab()));
        break;
    case DabAsk::ResumedAtStart:
        break;
    case DabAsk::BandScan:
        rig.radio().startScan(Band::Dab);
        break;
    case DabAsk::ChannelListing:
        rig.radio().scanDabChannel(SessionRig::Ensemble);
        break;
    case DabAsk::TuneToTheWorker:
        rig.tuner.worker.tune(Kiosk);
        break;
    case DabAsk::ScanToTheWorker:
        rig.tuner.worker.startScan(Band::Dab);
        break;
    }
    rig.run(3000);

    for (const QString& path : qAsConst(rig.tuner.library.openedPaths))
        QCOMPARE(path, WorkerRig::fmNodeOf());
    QVERIFY(rig.requests(quandrel::RequestDabTune).isEmpty());
    QVERIFY(rig.requests(quandrel::RequestDabScanStart).isEmpty());
    QCOMPARE(rig.radio().scanBand(), Band::None);
    // A scan asked of the worker ends at once, with nothing found.
    QCOMPARE(results.count(), ask == DabAsk::ScanToTheWorker ? 1 : 0);
    if (ask == DabAsk::ChosenFromList || ask == DabAsk::ResumedAtStart) {
        QCOMPARE(rig.radio().chosenStation(), Kiosk);
        QCOMPARE(rig.radio().activity(), Activity::OtherBand);
    }
    QVERIFY(!rig.radio().pageIsLive(Band::Dab));
    QCOMPARE(rig.radio().pageMessage(Band::Dab), QStringLiteral("This tuner receives FM only"));

    rig.tuner.forget();
    rig.playFm(SessionRig::Lumen);
    QCOMPARE(tunedStations(rig.tuner), QVector<TunedStation>{TunedStation::fm(SessionRig::Lumen)});
    QCOMPARE(rig.radio().activity(), Activity::Playing);
    QVERIFY(rig.radio().pageIsLive(Band::Fm));
}

// What took the chosen station away (a scan, the tuner, its service) gives it back.
void SessionTest::chosenStationPlaysAgain_data()
{
    QTest::addColumn<int>("interruption");
    QTest::newRow("a scan") << 0;
    QTest::newRow("the tuner unplugged") << 1;
    QTest::newRow("the driver service gone") << 2;
}

void SessionTest::chosenStationPlaysAgain()
{
    QFETCH(int, interruption);
    SessionRig rig;
    rig.playDab(SessionRig::Halcyon);
    rig.tuner.forget();

    switch (interruption) {
    case 0:
        rig.radio().startScan(Band::Fm);
        rig.run(200);
        QCOMPARE(rig.radio().activity(), Activity::Scanning);
        rig.radio().stopScan();
        break;
    case 1:
        rig.unplug();
        QCOMPARE(rig.radio().activity(), Activity::NoTuner);
        rig.plug();
        break;
    case 2:
        rig.tuner.library.serviceReachable = false;
        rig.tuner.library.dropConnections();
        rig.run(1500);
        QCOMPARE(rig.radio().activity(), Activity::NoService);
        rig.tuner.library.serviceReachable = true;
        break;
    }
    rig.run(3000);
    QCOMPARE(tunedStations(rig.tuner), QVector<TunedStation>{Halcyon});
    QCOMPARE(rig.radio().activity(), Activity::Playing);
}

// Values the worker still sent for the station before are not the new one's.
void SessionTest::valuesOfThePreviousStationAreDropped()
{
    SessionRig rig;
    rig.tuner.sendRdsGroups(programmeName("LUMEN   "));
    rig.playFm(SessionRig::Lumen);
    QCOMPARE(rig.radio().nowPlaying().programmeServiceName.trimmed(), QStringLiteral("LUMEN"));

    rig.radio().tune(SessionRig::dab());
    QVERIFY(rig.radio().nowPlaying().programmeServiceName.isEmpty());
    // The worker publishes the old station's values once more before it takes the command.
    NowPlaying old;
    old.programmeServiceName = QStringLiteral("LUMEN");
    emit rig.tuner.worker.nowPlayingChanged(old);
    QVERIFY(rig.radio().nowPlaying().programmeServiceName.isEmpty());
    rig.run(500);
    QVERIFY(rig.radio().nowPlaying().programmeServiceName.isEmpty());
}

// An FM station goes by the listener's name wherever the radio names it; without one, by the
// name it sends, then by the one the list learned, then by its frequency.
void SessionTest::fmStationNames_data()
{
    QTest::addColumn<QString>("listenersName");
    QTest::addColumn<QByteArray>("sent");
    QTest::addColumn<QString>("page");
    QTest::addColumn<QString>("mediaControls");
    QTest::addColumn<QString>("history");

    QTest::newRow("renamed, sending") << "My Jazz" << QByteArray("JAZZ FM ") << "My Jazz" << "My Jazz" << "My Jazz";
    QTest::newRow("renamed, silent") << "My Jazz" << QByteArray() << "My Jazz" << "My Jazz" << "My Jazz";
    QTest::newRow("sending") << "" << QByteArray("JAZZ FM ") << "JAZZ FM" << "JAZZ FM" << "JAZZ FM";
    QTest::newRow("silent, unnamed") << "" << QByteArray() << "" << "104.65 MHz" << "104.65 MHz";
}

void SessionTest::fmStationNames()
{
    QFETCH(QString, listenersName);
    QFETCH(QByteArray, sent);
    QFETCH(QString, page);
    QFETCH(QString, mediaControls);
    QFETCH(QString, history);

    SessionRig rig;
    rig.radio().history()->setSettleTime(0);
    rig.stations().setData(rig.stations().indexOf(SessionRig::fm()), listenersName);
    if (!sent.isEmpty())
        rig.tuner.sendRdsGroups(programmeName(sent) + rds::textGroupsA("Smooth sounds all night\r"));
    else
        rig.tuner.sendRdsGroups(rds::textGroupsA("Smooth sounds all night\r"));
    rig.playFm(SessionRig::Jazz);
    rig.run(3000);

    QCOMPARE(rig.radio().stationName(), page);
    QCOMPARE(rig.radio().media().station, mediaControls);
    QTRY_VERIFY(!rig.radio().history()->entries().isEmpty());
    QCOMPARE(rig.radio().history()->entries().first().station, history);
}

void SessionTest::renameWhilePlayingShowsAtOnce()
{
    SessionRig rig;
    rig.tuner.sendRdsGroups(programmeName("JAZZ FM "));
    rig.playFm(SessionRig::Jazz);
    QCOMPARE(rig.radio().stationName(), QStringLiteral("JAZZ FM"));
    QSignalSpy changed(rig.session.get(), &RadioSession::nowPlayingChanged);

    rig.stations().setData(rig.stations().indexOf(SessionRig::fm()), QStringLiteral("Evening Jazz"));
    QVERIFY(!changed.isEmpty());
    QCOMPARE(rig.radio().stationName(), QStringLiteral("Evening Jazz"));
    QCOMPARE(rig.radio().media().station, QStringLiteral("Evening Jazz"));
}

// A name that keeps changing names a programme, not the station: it is learned once it has
// stood for three seconds.
void SessionTest::fmNameIsLearnedOnceItStands()
{
    constexpr qint64 NameStandsMs = 3000;
    ManualWallClock clock;
    SessionRig rig(SessionRig::Plugged | SessionRig::WithStations, nullptr, &clock);
    rig.tuner.sendRdsGroups(programmeName("NEWS AT "));
    rig.playFm(SessionRig::Quiet);
    clock.advance(1500);
    rig.tuner.sendRdsGroups(programmeName("SKYLINE "));
    rig.run(1000);
    const QModelIndex row = rig.stations().indexOf(SessionRig::fm(SessionRig::Quiet));
    // The first name would have stood long enough by now, had it not changed.
    clock.advance(NameStandsMs - 1);
    QVERIFY(row.data(RadioViewModel::NameRole).toString().isEmpty());
    clock.advance(1);
    QCOMPARE(row.data(RadioViewModel::NameRole).toString(), QStringLiteral("SKYLINE"));
}

void SessionTest::programmeNameShowsOnlyWhole_data()
{
    QTest::addColumn<QString>("how");  // tune, seek, retune (to another station after the first half)
    QTest::addColumn<QVector<QByteArray>>("groups");
    QTest::addColumn<QStringList>("shown");

    const QByteArray verkehr("VERKEHR ");
    const QByteArray lumen("LUMEN FM");
    QTest::newRow("tuned, in order") << "tune" << programmeName(verkehr) << QStringList{"VERKEHR"};
    QTest::newRow("tuned, out of order") << "tune" << nameSegments(verkehr, {3, 1, 0, 2, 3, 1, 0, 2})
                                         << QStringList{"VERKEHR"};
    QTest::newRow("tuned, a segment repeated and one missing") << "tune" << nameSegments(verkehr, {0, 1, 0, 1, 2, 0})
                                                                << QStringList{};
    QTest::newRow("tuned, then the name changes")
        << "tune" << programmeName(verkehr) + nameSegments(lumen, {0, 1, 2, 3}) << QStringList{"VERKEHR", "LUMEN FM"};
    QTest::newRow("a seek lands on the station") << "seek" << programmeName(verkehr) << QStringList{"VERKEHR"};
    QTest::newRow("a tune resets mid-name")
        << "retune" << nameSegments(verkehr, {0, 1, 2, 3, 0, 1}) + nameSegments(lumen, {2, 3}) + programmeName(lumen)
        << QStringList{"LUMEN FM"};
}

// The page names an FM station by the name it sends only once that name is whole: never "VE",
// "VERK", ... as the segments come, nor the start of a new name with the end of the old one
// or of the station tuned before; after a tune and a seek alike.
void SessionTest::programmeNameShowsOnlyWhole()
{
    QFETCH(QString, how);
    QFETCH(QVector<QByteArray>, groups);
    QFETCH(QStringList, shown);

    SessionRig rig;
    FmAir band{rig.tuner.library, rig.tuner.clock};
    constexpr quint32 Unlisted = 106000;  // stations that send no name of the list's
    band.air = {{SessionRig::Quiet, 45, 25}, {SessionRig::Jazz, 40, 20}, {Unlisted, 35, 18}};
    QStringList seen;
    connect(rig.session.get(), &RadioSession::nowPlayingChanged, rig.session.get(), [&] {
        const QString name = rig.radio().stationName();
        if (!name.isEmpty() && (seen.isEmpty() || seen.last() != name))
            seen << name;
    });
    if (how == QLatin1String("seek")) {
        rig.radio().tune(SessionRig::fm(SessionRig::Jazz));
        rig.run(2500);
        rig.tuner.sendRdsGroups(groups);
        rig.radio().seek(1);
        rig.run(10000);
        QCOMPARE(rig.radio().chosenStation(), TunedStation::fm(Unlisted));
    } else if (how == QLatin1String("retune")) {
        rig.radio().tune(SessionRig::fm(SessionRig::Jazz));
        rig.run(2500);
        QVERIFY(rig.tuner.playRdsGroups(groups.mid(0, 6)));
        rig.tuner.sendRdsGroups(groups.mid(6));
        rig.radio().tune(SessionRig::fm(SessionRig::Quiet));
    } else {
        rig.tuner.sendRdsGroups(groups);
        rig.radio().tune(SessionRig::fm(SessionRig::Quiet));
    }
    QVERIFY(rig.tuner.runUntil([&rig] { return rig.tuner.rdsGroupsLeft() == 0; }));
    rig.run(500);
    QCOMPARE(seen, shown);
}

// The session shows the listener's mute choice; muting and unmuting reach the tuner.
void SessionTest::muteIsTheListenersChoice()
{
    SessionRig rig;
    rig.playFm();
    QSignalSpy muted(rig.session.get(), &RadioSession::mutedChanged);
    rig.tuner.forget();

    rig.radio().setMuted(true);
    rig.run(100);
    QCOMPARE(muted.count(), 1);
    QVERIFY(rig.radio().isMuted());
    QVERIFY(rig.tuner.status().muted);
    QCOMPARE(rig.radio().media().state, MediaInfo::State::Paused);

    // A station of the other band, and a scan, keep the choice.
    rig.radio().tune(SessionRig::dab());
    rig.run(2000);
    rig.radio().startScan(Band::Dab);
    rig.run(500);
    rig.radio().stopScan();
    rig.run(2000);
    QCOMPARE(muted.count(), 1);
    QVERIFY(rig.tuner.status().muted);

    rig.radio().setMuted(false);
    rig.run(100);
    QCOMPARE(muted.count(), 2);
    QVERIFY(!rig.tuner.status().muted);
}

void SessionTest::scanAddsWhatItFound()
{
    SessionRig rig(SessionRig::Plugged);
    QSignalSpy scanChanged(rig.session.get(), &RadioSession::scanChanged);
    rig.tuner.library.on(quandrel::RequestFmScanStatus, [step = 0](QByteArray& record) mutable {
        quandrel::fm_scan_status status{};
        const quint32 found[] = {88800, 104650};
        if (step < 2) {
            status.status = quandrel::ScanLocked;
            status.frequency = found[step];
        } else {
            status.status = quandrel::ScanFinished;
            status.frequency = 108000;
        }
        ++step;
        std::memcpy(record.data(), &status, sizeof status);
        return 0;
    });

    rig.radio().startScan(Band::Fm);
    QCOMPARE(rig.radio().scanBand(), Band::Fm);
    rig.run(3000);
    QCOMPARE(rig.radio().scanBand(), Band::None);
    QCOMPARE(scanChanged.count(), 2);
    QVERIFY(rig.stations().indexOf(StationKey::fmStation(88800)).isValid());
    QVERIFY(rig.stations().indexOf(StationKey::fmStation(104650)).isValid());
}

namespace {

QByteArray pictureFile(const MediaInfo& media)
{
    QFile file(media.picture);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

void SessionTest::mediaControls()
{
    SessionRig rig;
    QCOMPARE(rig.radio().media().state, MediaInfo::State::Stopped);

    rig.dabData.addLabel(QStringLiteral("Morning show"));
    rig.dabData.addPicture(7, QStringLiteral("slides/morning.png"), QByteArray("picture bytes"));
    rig.playDab(SessionRig::Kiosk);
    rig.run(2000);
    MediaInfo media = rig.radio().media();
    QCOMPARE(media.station, QStringLiteral("Kiosk 24"));
    QCOMPARE(media.title, QStringLiteral("Morning show"));
    QVERIFY(media.artist.isEmpty());
    QVERIFY(media.picture.endsWith(QStringLiteral("/morning.png")));
    QCOMPARE(pictureFile(media), QByteArray("picture bytes"));
    QCOMPARE(media.state, MediaInfo::State::Playing);

    // The same name with another picture: the desktop is told, and the file holds the new
    // picture whole.
    QSignalSpy mediaChanged(rig.session.get(), &RadioSession::mediaChanged);
    rig.dabData.addPicture(8, QStringLiteral("slides/morning.png"), QByteArray("other bytes, more of them"));
    rig.run(2000);
    QVERIFY(!mediaChanged.isEmpty());
    const MediaInfo again = rig.radio().media();
    QCOMPARE(again.picture, media.picture);
    QVERIFY(again.pictureNumber > media.pictureNumber);
    QCOMPARE(pictureFile(again), QByteArray("other bytes, more of them"));
    QCOMPARE(pictureFile(again), rig.radio().nowPlaying().slide);

    rig.unplug();
    QCOMPARE(rig.radio().media().state, MediaInfo::State::Stopped);
    QVERIFY(rig.radio().media().station.isEmpty());
}

// Only what plays goes into the history (muted still counts); a DAB service under its name.
void SessionTest::historyOnlyWhilePlaying()
{
    SessionRig rig;
    rig.radio().history()->setSettleTime(0);
    rig.tuner.setDabStatus(false, 0);
    rig.radio().tune(SessionRig::dab());
    rig.run(5000);
    QCOMPARE(rig.radio().activity(), Activity::NoSignal);

    rig.radio().setMuted(true);
    rig.tuner.setDabStatus(true, 80);
    rig.dabData.addLabel(QStringLiteral("Traffic at nine"));
    rig.run(2000);
    QTRY_VERIFY(!rig.radio().history()->entries().isEmpty());
    const HistoryEntry entry = rig.radio().history()->entries().first();
    QCOMPARE(entry.station, QStringLiteral("Kiosk 24"));
    QCOMPARE(entry.band, QStringLiteral("DAB"));
    QCOMPARE(entry.text, QStringLiteral("Traffic at nine"));
}

QTEST_MAIN(SessionTest)
#include "tst_session.moc"

// Finding stations one at a time: a seek up or down the FM band on the tuner's signal
// statistics, the listing of one DAB channel, and the names an FM band scan hears while it
// rests on the stations it finds.
#include "scan/scanfixture.h"
#include "support/fmair.h"
#include "support/rdsgroups.h"
#include "support/workerrig.h"

#include <QSignalSpy>
#include <QtTest>

#include <algorithm>
#include <cstring>
#include <deque>
#include <map>
#include <memory>

namespace {

// A worker playing an FM station, on the band above; what its seeks found.
struct SeekRig {
    WorkerRig rig;
    FmAir band{rig.library, rig.clock};
    QSignalSpy results{&rig.worker, &Worker::scanResults};

    SeekRig(const Air& air, quint32 playing)
    {
        band.air = air;
        rig.startInFm(int(playing));
    }

    // Seeks and runs passes until the seek has ended.
    bool seek(quint32 from, int direction)
    {
        rig.worker.seek(from, direction);
        return rig.runUntil([this] { return !results.isEmpty(); }, 5000);
    }

    ScanResults last() const { return results.isEmpty() ? ScanResults() : results.constLast().at(0).value<ScanResults>(); }
};

QVector<quint32> frequenciesOf(const ScanResults& results)
{
    QVector<quint32> frequencies;
    for (const fmfrequency& station : results.stations)
        frequencies.append(station.frequency);
    return frequencies;
}

// How far `kHz` lies from `start` going `direction` through the band, around its end.
qint64 distanceAlongBand(quint32 start, quint32 kHz, int direction)
{
    const qint64 around = qint64(FmBandEnd - FmBandStart) + FmRaster;
    const qint64 offset = (qint64(kHz) - qint64(start)) * direction;
    return ((offset % around) + around) % around;
}

// Strong and weak receptions, around the thresholds of a seek.
constexpr qint8 Rssi = Worker::SeekRssiThreshold;
constexpr qint8 Snr = Worker::SeekSnrThreshold;

// The DAB channels as the tuner receives them: each ensemble on its channel locks
// `lockAfterMs` after the tune (-1: never), then lists its services and label.
class DabChannelAir
{
public:
    QVector<AiredEnsemble> ensembles;
    qint64 lockAfterMs = 0;
    quint32 tuned = 0;
    qint64 tunedAt = -1;

    DabChannelAir(FakeDeviceLibrary& library, const ManualClock& clock)
    {
        library.on(quandrel::RequestDabTune, [this, &clock](QByteArray& record) {
            quandrel::dab_tune tune;
            std::memcpy(&tune, record.constData(), sizeof tune);
            tuned = tune.frequency;
            tunedAt = clock.now;
            return 0;
        });
        library.on(quandrel::RequestDabStatus, [this, &clock](QByteArray& record) {
            quandrel::dab_status status{};
            status.lock = locked(clock.now) ? 1 : 0;
            std::memcpy(record.data(), &status, sizeof status);
            return 0;
        });
        library.on(quandrel::RequestDabService, [this, &clock](QByteArray& record) {
            const AiredEnsemble* ensemble = locked(clock.now) ? onChannel() : nullptr;
            dab_service service;
            std::memcpy(&service, record.constData(), sizeof service);
            if (!ensemble || service.index >= ensemble->services.size())
                return -1;
            const AiredService& aired = ensemble->services.at(service.index);
            std::memset(service.label, 0, sizeof service.label);
            std::memcpy(service.label, aired.label.constData(), size_t(qMin(aired.label.size(), 16)));
            service.serviceId = aired.serviceId;
            std::memset(service.componentIds, 0, sizeof service.componentIds);
            for (int i = 0; i < aired.components.size(); ++i)
                service.componentIds[i] = aired.components.at(i);
            service.componentCount = qint8(aired.components.size());
            std::memcpy(record.data(), &service, sizeof service);
            return 0;
        });
        library.on(quandrel::RequestEnsembleInfo, [this, &clock](QByteArray& record) {
            const AiredEnsemble* ensemble = locked(clock.now) ? onChannel() : nullptr;
            if (!ensemble)
                return -1;
            std::memcpy(record.data() + 3, ensemble->label.constData(), size_t(qMin(ensemble->label.size(), 16)));
            return 0;
        });
    }

private:
    const AiredEnsemble* onChannel() const
    {
        for (const AiredEnsemble& ensemble : ensembles)
            if (dab_frequency_list[ensemble.channel].frequency == tuned)
                return &ensemble;
        return nullptr;
    }
    bool locked(qint64 now) const
    {
        return onChannel() && lockAfterMs >= 0 && tunedAt >= 0 && now - tunedAt >= lockAfterMs;
    }
};

// Channel 5C carries an ensemble of three services; 5D beside it carries nothing.
const AiredEnsemble Brightwater{2, "Brightwater Mux",
                                {{"Kiosk 24", 0xD301, {0x4001}}, {"Halcyon Hits", 0xD302, {0x4002, 0x4003}},
                                 {"Data Only", 0xE1C2A3B4, {}}}};
constexpr quint32 Channel5C = 178352;
constexpr quint32 Channel5D = 180064;

// The programme name a station sends, as the four RDS groups 0A that carry it.
Groups programmeName(const QByteArray& eight)
{
    return {rds::ps(0, eight.mid(0, 2)), rds::ps(1, eight.mid(2, 2)), rds::ps(2, eight.mid(4, 2)),
            rds::ps(3, eight.mid(6, 2))};
}

} // namespace

Q_DECLARE_METATYPE(Air)
Q_DECLARE_METATYPE(Groups)

class WorkerSeekTest : public QObject
{
    Q_OBJECT

private slots:
    void seekStopsAtTheFirstStation_data();
    void seekStopsAtTheFirstStation();
    void listenerMutesDuringASeek();
    void seekEndsWhenInterrupted_data();
    void seekEndsWhenInterrupted();
    void dabChannelListing_data();
    void dabChannelListing();
    void fmScanNamesTheStationsItRestsOn_data();
    void fmScanNamesTheStationsItRestsOn();
};

void WorkerSeekTest::seekStopsAtTheFirstStation_data()
{
    QTest::addColumn<Air>("air");
    QTest::addColumn<quint32>("from");
    QTest::addColumn<int>("direction");
    QTest::addColumn<quint32>("found");  // 0: none

    const int up = 1, down = -1;
    QTest::newRow("up: just at both thresholds") << Air{{98300, Rssi, Snr}} << 98000u << up << 98300u;
    QTest::newRow("down: just at both thresholds") << Air{{97700, Rssi, Snr}} << 98000u << down << 97700u;
    QTest::newRow("up: the nearer of two") << Air{{99000, 50, 30}, {98500, 40, 20}} << 98000u << up << 98500u;
    QTest::newRow("down: the nearer of two") << Air{{96000, 50, 30}, {97000, 40, 20}, {99000, 60, 30}} << 98000u
                                            << down << 97000u;
    QTest::newRow("RSSI one short is passed") << Air{{98300, Rssi - 1, 30}, {98800, 40, 20}} << 98000u << up << 98800u;
    QTest::newRow("SNR one short is passed") << Air{{97700, 60, Snr - 1}, {97200, 40, 20}} << 98000u << down
                                            << 97200u;
    // A tuner that measures no SNR (a Linux radio device): the RSSI alone decides.
    const qint8 noSnr = quandrel::FmSnrNotMeasured;
    QTest::newRow("no SNR measured: the RSSI at its threshold") << Air{{98300, Rssi, noSnr}} << 98000u << up << 98300u;
    QTest::newRow("no SNR measured: RSSI one short is passed") << Air{{98300, Rssi - 1, noSnr}, {98800, 40, noSnr}}
                                                               << 98000u << up << 98800u;
    QTest::newRow("the station playing is left") << Air{{98000, 60, 30}, {99000, 40, 20}} << 98000u << up << 99000u;
    QTest::newRow("up around 108 to the bottom edge") << Air{{87500, 40, 20}} << 107800u << up << 87500u;
    QTest::newRow("up around 108") << Air{{88000, 40, 20}, {107000, 40, 20}} << 107800u << up << 88000u;
    QTest::newRow("down around 87.5 to the top edge") << Air{{108000, 40, 20}} << 87700u << down << 108000u;
    QTest::newRow("down around 87.5") << Air{{107600, 40, 20}, {88000, 40, 20}} << 87700u << down << 107600u;
    QTest::newRow("up: nothing in the band") << Air{{101000, Rssi - 1, 30}, {93000, 60, Snr - 1}} << 98000u << up
                                            << 0u;
    QTest::newRow("down: nothing in the band") << Air{} << 98000u << down << 0u;
}

// The tuner steps from the frequency playing, muted, and stops on the first frequency whose
// RSSI and SNR both reach the thresholds (the RSSI alone where the tuner measures no SNR); with
// none in the whole band it ends where it began.
void WorkerSeekTest::seekStopsAtTheFirstStation()
{
    QFETCH(Air, air);
    QFETCH(quint32, from);
    QFETCH(int, direction);
    QFETCH(quint32, found);

    SeekRig f(air, from);
    QVERIFY(f.seek(from, direction));
    QCOMPARE(f.results.count(), 1);
    const ScanResults results = f.last();
    QCOMPARE(results.kind, ScanKind::Seek);
    QCOMPARE(results.band, Band::Fm);
    QCOMPARE(frequenciesOf(results), found ? QVector<quint32>{found} : QVector<quint32>{});

    const quint32 end = found ? found : from;
    const TunerStatus status = f.rig.status();
    QCOMPARE(status.tuned, TunedStation::fm(end));
    QCOMPARE(status.mode, Band::Fm);
    QVERIFY(!status.scan.isRunning());

    // On its way it went one way through the band, around its end, and never beyond it.
    QVector<quint32> steps = f.rig.fmTunes();
    QVERIFY(!steps.isEmpty());
    QCOMPARE(steps.constLast(), end);
    if (!found) {
        steps.removeLast();  // back to where it began
        QVERIFY(steps.contains(FmBandStart));
        QVERIFY(steps.contains(FmBandEnd));
    }
    for (int i = 0; i < steps.size(); ++i) {
        QVERIFY2(steps.at(i) >= FmBandStart && steps.at(i) <= FmBandEnd, qPrintable(QString::number(steps.at(i))));
        QVERIFY(distanceAlongBand(from, steps.at(i), direction) > 0);
        if (i > 0)
            QVERIFY(distanceAlongBand(from, steps.at(i), direction) > distanceAlongBand(from, steps.at(i - 1), direction));
    }
    // The steps are not heard; where it ended plays as the listener wants (not muted).
    const QVector<qint32> mutes = f.rig.muteControls();
    QVERIFY(!mutes.isEmpty());
    QCOMPARE(mutes.constFirst(), 1);
    QCOMPARE(mutes.constLast(), 0);
    // While it ran, the listener saw a seek of the FM band.
    QVERIFY(std::any_of(f.rig.told.cbegin(), f.rig.told.cend(), [](const WorkerRig::Told& told) {
        return told.status.scan.band == Band::Fm && told.status.scan.kind == ScanKind::Seek;
    }));
}

// The listener mutes while the seek runs: the station found stays muted, and the command
// that woke the loop does not make the seek read a frequency before the tuner settled there.
void WorkerSeekTest::listenerMutesDuringASeek()
{
    SeekRig f(Air{{98000, 60, 30}, {99000, 40, 20}}, 98000);
    f.rig.worker.seek(98000, 1);
    f.rig.worker.setMuted(true);
    QVERIFY(f.rig.runUntil([&] { return !f.results.isEmpty(); }, 5000));
    QCOMPARE(frequenciesOf(f.last()), QVector<quint32>{99000});
    QCOMPARE(f.rig.status().tuned, TunedStation::fm(99000));
    QCOMPARE(f.rig.muteControls().constLast(), 1);
    QVERIFY(f.rig.status().muted);
}

void WorkerSeekTest::seekEndsWhenInterrupted_data()
{
    QTest::addColumn<bool>("tune");
    QTest::addColumn<quint32>("end");  // 0: where the seek was

    QTest::newRow("stop: stays where it was") << false << 0u;
    QTest::newRow("tune: the station tuned plays") << true << 91000u;
}

// A seek over an empty band, interrupted on its way: it ends at the next pass, having found
// nothing, and the tuner plays unmuted.
void WorkerSeekTest::seekEndsWhenInterrupted()
{
    QFETCH(bool, tune);
    QFETCH(quint32, end);

    SeekRig f(Air{}, 98000);
    f.rig.worker.seek(98000, 1);
    QVERIFY(f.rig.runUntil([&] { return f.rig.fmTunes().size() >= 5; }));
    QVERIFY(f.results.isEmpty());
    QVERIFY(f.rig.status().scan.isRunning());
    const quint32 reached = f.rig.status().tuned.frequency;
    QVERIFY(reached > 98000);

    if (tune)
        f.rig.worker.setFmFrequency(int(end));
    else
        f.rig.worker.stopScan();
    f.rig.passes(1);

    QCOMPARE(f.results.count(), 1);
    QCOMPARE(f.last().kind, ScanKind::Seek);
    QCOMPARE(f.last().band, Band::Fm);
    QVERIFY(f.last().stations.isEmpty());
    QVERIFY(!f.rig.status().scan.isRunning());
    QCOMPARE(f.rig.status().tuned, TunedStation::fm(end ? end : reached));
    QCOMPARE(f.rig.muteControls().constLast(), 0);

    // It stays ended.
    f.rig.runFor(2000);
    QCOMPARE(f.results.count(), 1);
    QCOMPARE(f.rig.status().tuned, TunedStation::fm(end ? end : reached));
}

void WorkerSeekTest::dabChannelListing_data()
{
    QTest::addColumn<quint32>("channel");
    QTest::addColumn<int>("lockAfterMs");  // -1: never
    QTest::addColumn<bool>("listed");

    QTest::newRow("locks at once") << Channel5C << 0 << true;
    QTest::newRow("locks after two seconds") << Channel5C << 2000 << true;
    QTest::newRow("locks too late") << Channel5C << 3500 << false;
    QTest::newRow("no lock") << Channel5C << -1 << false;
    QTest::newRow("nothing on the channel") << Channel5D << 0 << false;
}

// One channel tuned by hand: what it carries is listed as a band scan lists it; a channel
// without a lock within three seconds counts as empty.
void WorkerSeekTest::dabChannelListing()
{
    QFETCH(quint32, channel);
    QFETCH(int, lockAfterMs);
    QFETCH(bool, listed);

    WorkerRig rig;
    DabChannelAir air(rig.library, rig.clock);
    air.ensembles = {Brightwater};
    air.lockAfterMs = lockAfterMs;
    QSignalSpy results(&rig.worker, &Worker::scanResults);
    QSignalSpy finished(&rig.worker, &Worker::scanFinished);
    rig.startInFm();

    rig.worker.scanDabChannel(channel);
    QVERIFY(rig.runUntil([&] { return !results.isEmpty(); }));
    QCOMPARE(results.count(), 1);
    QCOMPARE(finished.count(), 1);
    QCOMPARE(air.tuned, channel);
    const qint64 took = rig.clock.now - air.tunedAt;
    const ScanResults found = results.first().at(0).value<ScanResults>();
    QCOMPARE(found.kind, ScanKind::Channel);
    QCOMPARE(found.band, Band::Dab);
    QVERIFY(found.stations.isEmpty());
    QVERIFY(!rig.status().scan.isRunning());
    QVERIFY(std::any_of(rig.told.cbegin(), rig.told.cend(), [channel](const WorkerRig::Told& told) {
        return told.status.scan.kind == ScanKind::Channel && told.status.scan.band == Band::Dab
            && told.status.scan.channelIndex == dabChannelAt(channel) && told.status.scan.frequency == channel;
    }));

    if (!listed) {
        QVERIFY(found.ensembles.isEmpty());
        QVERIFY2(took >= 3000 && took < 4000, qPrintable(QString::number(took)));
        return;
    }
    QVERIFY2(took >= lockAfterMs && took < 3000, qPrintable(QString::number(took)));
    QCOMPARE(found.ensembles.size(), 1);
    const dabtransponder& ensemble = found.ensembles.first();
    QCOMPARE(ensemble.frequency, channel);
    QCOMPARE(ensemble.label, QString::fromUtf8(Brightwater.label));
    QCOMPARE(ensemble.services.size(), Brightwater.services.size());
    for (int i = 0; i < Brightwater.services.size(); ++i) {
        const AiredService& aired = Brightwater.services.at(i);
        QCOMPARE(QByteArray(ensemble.services.at(i).label), aired.label);
        QCOMPARE(ensemble.services.at(i).serviceId, aired.serviceId);
        QCOMPARE(int(ensemble.services.at(i).componentCount), aired.components.size());
        if (!aired.components.isEmpty())
            QCOMPARE(ensemble.services.at(i).componentIds[0], aired.components.first());
    }
}

void WorkerSeekTest::fmScanNamesTheStationsItRestsOn_data()
{
    QTest::addColumn<int>("restPolls");  // status polls the search stays on each station
    QTest::addColumn<Groups>("firstSends");
    QTest::addColumn<Groups>("secondSends");
    QTest::addColumn<QStringList>("names");

    const Groups lumen = programmeName("LUMEN FM");
    const Groups kiss = programmeName("KISS    ");
    QTest::newRow("both named") << 6 << lumen << kiss << QStringList{"LUMEN FM", "KISS"};
    QTest::newRow("no RDS") << 6 << Groups{} << Groups{} << QStringList{"", ""};
    QTest::newRow("only the second sends RDS") << 6 << Groups{} << kiss << QStringList{"", "KISS"};
    // Heard on top of the first station's name, the second one's first segment would make a
    // whole name of the two.
    QTest::newRow("half a name is none") << 6 << lumen << kiss.mid(0, 1) << QStringList{"LUMEN FM", ""};
    QTest::newRow("moved on before the name was whole") << 2 << lumen << kiss << QStringList{"", ""};
}

// The tuner's search rests a moment on each station it finds; the RDS groups the station
// sends meanwhile give the station found its name, which is the station's own.
void WorkerSeekTest::fmScanNamesTheStationsItRestsOn()
{
    QFETCH(int, restPolls);
    QFETCH(Groups, firstSends);
    QFETCH(Groups, secondSends);
    QFETCH(QStringList, names);

    constexpr quint32 First = 88100, Second = 101300;
    QVector<FmScanStep> steps{{87500, quandrel::ScanBusy}};
    for (const quint32 station : {First, Second}) {
        steps.append({station, quandrel::ScanLocked});
        for (int i = 1; i < restPolls; ++i)
            steps.append({station, quandrel::ScanBusy});
        steps.append({station + 1000, quandrel::ScanBusy});
    }
    steps.append({FmBandEnd, quandrel::ScanFinished});
    FmScanFixture f(steps);

    // Each station hands out its groups one per read while the search is on it.
    auto sent = std::make_shared<std::map<quint32, std::deque<QByteArray>>>();
    (*sent)[First].assign(firstSends.cbegin(), firstSends.cend());
    (*sent)[Second].assign(secondSends.cbegin(), secondSends.cend());
    const FakeFmTuner& tuner = f.tuner;
    f.library.on(quandrel::RequestRdsGroup, [&tuner, sent](QByteArray& record) {
        if (tuner.answered == 0)
            return 0;
        std::deque<QByteArray>& queue = (*sent)[tuner.steps.at(qMin(tuner.answered, tuner.steps.size()) - 1).frequency];
        if (queue.empty())
            return 0;
        record[0] = 1;
        std::memcpy(record.data() + 6, queue.front().constData(), 8);
        queue.pop_front();
        return 0;
    });

    QVERIFY(f.scan());
    const ScanResults results = f.lastResults();
    QCOMPARE(results.kind, ScanKind::Band);
    QCOMPARE(frequenciesOf(results), (QVector<quint32>{First, Second}));
    QStringList heard;
    for (const fmfrequency& station : results.stations)
        heard.append(station.name);
    QCOMPARE(heard, names);
}

QTEST_GUILESS_MAIN(WorkerSeekTest)
#include "tst_worker_seek.moc"

// What the scan tests share: a worker with its tuner on the scripted device double and the
// manual clock, small band models that answer the scan requests the way a tuner does, and
// scans of either band run from a band model or a script of status answers through the loop,
// seen through what the worker publishes.
#pragma once

#include "support/workerrig.h"

#include <QFile>
#include <QSignalSpy>
#include <QStringList>
#include <QVector>

#include <cstring>
#include <functional>
#include <memory>

// --- DAB --------------------------------------------------------------------------------

// A service as a tuner finds it on the air.
struct AiredService {
    QByteArray label;
    quint32 serviceId;
    QVector<quint16> components;
};

// An ensemble on the air: its channel, label and services.
struct AiredEnsemble {
    int channel;  // index into dab_frequency_list
    QByteArray label;
    QVector<AiredService> services;
};

// One answer of the tuner to a scan status poll (request 113).
struct DabScanStep {
    quint32 frequency;
    quint8 channelIndex;
    quint8 status;
};

// A tuner stepping through Band III: on every channel one busy poll, then on a channel
// that carries an ensemble two locked polls (the tuner repeats a lock), then 'finished'
// on the last channel.
inline QVector<DabScanStep> bandScanSteps(const QVector<AiredEnsemble>& ensembles)
{
    QVector<DabScanStep> steps;
    for (int channel = 0; channel < DabChannelCount; ++channel) {
        const quint32 frequency = dab_frequency_list[channel].frequency;
        steps.append({frequency, quint8(channel), quandrel::ScanBusy});
        for (const AiredEnsemble& ensemble : ensembles) {
            if (ensemble.channel == channel) {
                steps.append({frequency, quint8(channel), quandrel::ScanLocked});
                steps.append({frequency, quint8(channel), quandrel::ScanLocked});
            }
        }
    }
    steps.append({dab_frequency_list[DabChannelCount - 1].frequency, DabChannelCount - 1,
                  quandrel::ScanFinished});
    return steps;
}

// Answers requests 112, 113, 111 and 128 from a list of ensembles and a script of
// scan status answers (the last answer repeats once the script is used up).
class FakeDabTuner
{
public:
    QVector<AiredEnsemble> ensembles;
    QVector<DabScanStep> steps;
    int polls = 0;                           // status polls since the scan started
    int answered = 0;                        // of which answered
    std::function<void(int poll)> onPoll;    // runs before poll n (1-based) is answered
    std::function<bool()> failing;           // true: requests fail, records untouched
    std::function<void()> onServiceRequest;  // runs on every service request

    explicit FakeDabTuner(FakeDeviceLibrary& library)
    {
        library.on(quandrel::RequestDabScanStart, [this](QByteArray&) {
            polls = answered = 0;
            tunedFrequency = 0;
            return isFailing() ? -1 : 0;
        });
        library.on(quandrel::RequestDabScanStatus, [this](QByteArray& record) {
            ++polls;
            if (onPoll)
                onPoll(polls);
            if (isFailing())
                return -1;
            const DabScanStep& step = steps.at(qMin(++answered, steps.size()) - 1);
            quandrel::dab_scan_status status;
            std::memcpy(&status, record.constData(), sizeof status);
            status.frequency = step.frequency;
            status.channelIndex = step.channelIndex;
            status.status = step.status;
            std::memcpy(record.data(), &status, sizeof status);
            if (step.status == quandrel::ScanLocked)
                tunedFrequency = step.frequency;
            return 0;
        });
        library.on(quandrel::RequestDabService, [this](QByteArray& record) {
            if (onServiceRequest)
                onServiceRequest();
            const AiredEnsemble* ensemble = tuned();
            const int index = quint8(record.at(0));
            if (isFailing() || !ensemble || index >= ensemble->services.size())
                return -1;
            const AiredService& wanted = ensemble->services.at(index);
            dab_service service;
            std::memcpy(&service, record.constData(), sizeof service);
            std::memset(service.label, 0, sizeof service.label);
            std::memcpy(service.label, wanted.label.constData(), size_t(qMin(wanted.label.size(), 16)));
            service.serviceId = wanted.serviceId;
            std::memset(service.componentIds, 0, sizeof service.componentIds);
            for (int i = 0; i < wanted.components.size() && i < 10; ++i)
                service.componentIds[i] = wanted.components.at(i);
            service.componentCount = qint8(wanted.components.size());
            std::memcpy(record.data(), &service, sizeof service);
            return 0;
        });
        library.on(quandrel::RequestEnsembleInfo, [this](QByteArray& record) {
            const AiredEnsemble* ensemble = tuned();
            if (isFailing() || !ensemble)
                return -1;
            std::memcpy(record.data() + 3, ensemble->label.constData(),
                        size_t(qMin(ensemble->label.size(), 16)));
            return 0;
        });
    }

    const AiredEnsemble* tuned() const
    {
        for (const AiredEnsemble& ensemble : ensembles)
            if (dab_frequency_list[ensemble.channel].frequency == tunedFrequency)
                return &ensemble;
        return nullptr;
    }

private:
    bool isFailing() const { return failing && failing(); }
    quint32 tunedFrequency = 0;
};

// --- FM -----------------------------------------------------------------------------------

// One answer of the tuner to an FM scan status poll (request 123).
struct FmScanStep {
    quint32 frequency;
    quint8 status;
};

// Answers requests 122 and 123 from a script (the last answer repeats).
class FakeFmTuner
{
public:
    QVector<FmScanStep> steps;
    int polls = 0;     // status polls since the scan started
    int answered = 0;  // of which answered
    std::function<void(int poll)> onPoll;
    std::function<bool()> failing;

    explicit FakeFmTuner(FakeDeviceLibrary& library)
    {
        library.on(quandrel::RequestFmScanStart, [this](QByteArray&) {
            polls = answered = 0;
            return 0;
        });
        library.on(quandrel::RequestFmScanStatus, [this](QByteArray& record) {
            ++polls;
            if (onPoll)
                onPoll(polls);
            if (failing && failing())
                return -1;
            const FmScanStep& step = steps.at(qMin(++answered, steps.size()) - 1);
            quandrel::fm_scan_status status;
            std::memcpy(&status, record.constData(), sizeof status);
            status.frequency = step.frequency;
            status.status = step.status;
            std::memcpy(record.data(), &status, sizeof status);
            return 0;
        });
    }
};

// A worker whose tuner is plugged in and idle, driven by the manual clock; what each scan
// found arrives with scanResults.
// Names the path that stops DAB scans at 6A for the workers made while it lives (the variable
// is read when a worker is made), and leaves the variable as it found it.
class TestMarkerVariable
{
    static constexpr const char* Name = "VELMORA_TEST_MARKER";

public:
    // An empty path: the variable unset.
    explicit TestMarkerVariable(const QString& path)
        : hadValue(qEnvironmentVariableIsSet(Name)),
          previous(qgetenv(Name))
    {
        if (path.isEmpty())
            qunsetenv(Name);
        else
            qputenv(Name, QFile::encodeName(path));
    }
    ~TestMarkerVariable()
    {
        if (hadValue)
            qputenv(Name, previous);
        else
            qunsetenv(Name);
    }
    TestMarkerVariable(const TestMarkerVariable&) = delete;
    TestMarkerVariable& operator=(const TestMarkerVariable&) = delete;

private:
    bool hadValue;
    QByteArray previous;
};

struct ScanFixture {
    // Never stops at 6A because of the machine the tests run on, unless given a marker.
    TestMarkerVariable markerVariable;
    WorkerRig rig;
    Worker& worker;
    FakeDeviceLibrary& library;
    ManualClock& clock;
    QSignalSpy results{&rig.worker, &Worker::scanResults};

    explicit ScanFixture(const QString& marker = QString())
        : markerVariable(marker), worker(rig.worker), library(rig.library), clock(rig.clock)
    {
        rig.startWithTuner();
        rig.forget();
    }

    // Queues a scan of the band and runs passes until it has ended; false if it did not
    // within `maxPasses`.
    bool scan(Band band, int maxPasses = 100000)
    {
        const int before = results.count();
        worker.startScan(band);
        return rig.runUntil([&] { return results.count() > before; }, maxPasses);
    }

    // Runs passes until `done` holds while the scan still runs; false when the scan ended first.
    template <typename Condition>
    bool runWhileScanning(Condition done, int maxPasses = 10000)
    {
        rig.runUntil([&] { return done() || !rig.status().scan.isRunning(); }, maxPasses);
        return done() && rig.status().scan.isRunning();
    }

    ScanResults lastResults() const
    {
        return results.isEmpty() ? ScanResults() : results.constLast().at(0).value<ScanResults>();
    }

    // The DAB channels (indexes into dab_frequency_list) the scan's progress told, in order.
    QVector<int> channelsShown() const
    {
        QVector<int> shown;
        for (const WorkerRig::Told& told : rig.told)
            if (told.status.scan.band == Band::Dab && told.status.scan.channelIndex >= 0
                && (shown.isEmpty() || shown.constLast() != told.status.scan.channelIndex))
                shown.append(told.status.scan.channelIndex);
        return shown;
    }
};

// A DAB band scan over the given ensembles: the tuner answers a whole pass of the band.
struct DabScanFixture : ScanFixture {
    FakeDabTuner tuner{library};
    QSignalSpy finished{&worker, &Worker::scanFinished};

    explicit DabScanFixture(const QVector<AiredEnsemble>& ensembles = {},
                            const QString& marker = QString())
        : ScanFixture(marker)
    {
        tuner.ensembles = ensembles;
        tuner.steps = bandScanSteps(ensembles);
    }
    bool scan(int maxPasses = 100000) { return ScanFixture::scan(Band::Dab, maxPasses); }
    // The listener presses Stop while status poll n (1-based) is on its way.
    void stopAtPoll(int n)
    {
        tuner.onPoll = [this, n](int poll) {
            if (poll == n)
                worker.stopScan();
        };
    }
};

// An FM band scan over a script of status answers.
struct FmScanFixture : ScanFixture {
    FakeFmTuner tuner{library};
    QSignalSpy finished{&worker, &Worker::scanFmFinished};

    explicit FmScanFixture(const QVector<FmScanStep>& steps) { tuner.steps = steps; }
    bool scan(int maxPasses = 100000) { return ScanFixture::scan(Band::Fm, maxPasses); }
    void stopAtPoll(int n)
    {
        tuner.onPoll = [this, n](int poll) {
            if (poll == n)
                worker.stopScan();
        };
    }
};

// The tuner stops answering status polls from poll fromPoll on, for forMs of the clock's
// time or, with -1, for good (unplugged, or the driver service went away).
class TunerOutage
{
public:
    qint64 since = -1;    // the clock's time when it began; -1: not yet
    int failedPolls = 0;  // polls that failed

    template <typename Tuner>
    TunerOutage(Tuner& tuner, const ManualClock& clock, int fromPoll, int forMs)
    {
        tuner.onPoll = [this, &clock, fromPoll](int poll) {
            if (poll == fromPoll)
                since = clock.now;
        };
        tuner.failing = [this, &clock, forMs] {
            const bool failing = since >= 0 && (forMs < 0 || clock.now - since < forMs);
            failedPolls += failing;
            return failing;
        };
    }
    TunerOutage(const TunerOutage&) = delete;
    TunerOutage& operator=(const TunerOutage&) = delete;
};

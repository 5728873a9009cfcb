// A worker on the scripted device library and the manual clock, run pass by pass in the
// test's own thread. What it does is seen through its public seams: the requests the library
// double recorded, the pauses and waits of the clock, and the values the worker publishes
// (each statusChanged and nowPlayingChanged is kept here with the clock's time).
#pragma once

#include "device/capturingdevicelibrary.h"
#include "support/fakedevicelibrary.h"
#include "support/manualclock.h"
#include "worker/worker.h"

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QVector>

#include <cstring>
#include <deque>
#include <memory>

struct WorkerRig {
    FakeDeviceLibrary library;
    ManualClock clock;
    // As in the program, the worker's calls go through the capturing library, which only
    // passes them on until a test starts a capture (timed by the manual clock).
    CapturingDeviceLibrary capture{library, [this] { return clock.now; }};
    WorkerRig() : worker(&capture, &clock)
    {
        QObject::connect(&worker, &Worker::statusChanged,
                         [this](const TunerStatus& status) { told.append({clock.now, status}); });
        QObject::connect(&worker, &Worker::nowPlayingChanged,
                         [this](const NowPlaying& nowPlaying) { toldNowPlaying.append(nowPlaying); });
    }
    Worker worker;

    // Every status the worker told, with the time it was told at.
    struct Told {
        qint64 at;
        TunerStatus status;
    };
    QVector<Told> told;
    QVector<NowPlaying> toldNowPlaying;

    static constexpr const char* FmNode = "/dev/velmora-radio0";
    static constexpr const char* DabNode = "/dev/velmora-dab0";
    static constexpr const char* TunerId = "velmora-0001";

    // The node paths of a tuner added with addTuner().
    static QString fmNodeOf(const QString& id = QLatin1String(TunerId)) { return QLatin1String(FmNode) + id; }
    static QString dabNodeOf(const QString& id = QLatin1String(TunerId)) { return QLatin1String(DabNode) + id; }

    void addTuner(const QString& id = QLatin1String(TunerId),
                  const QString& name = QStringLiteral("Velmora Tuner"))
    {
        library.enumeration.append(FakeDeviceLibrary::makeDevice(id, name, fmNodeOf(id), dabNodeOf(id)));
    }

    // A tuner with an FM node only (as the driver service presents a Linux radio device).
    void addFmOnlyTuner(const QString& id = QLatin1String(TunerId),
                        const QString& name = QStringLiteral("Test Stick FM"))
    {
        library.enumeration.append(FakeDeviceLibrary::makeDevice(id, name, fmNodeOf(id), QString()));
    }

    // The tuner is plugged in: listed, and announced on the notification connection.
    bool plugIn(const QString& id, const QString& name)
    {
        addTuner(id, name);
        return library.sendHotplug(quandrel::HotplugAttached, id);
    }

    // The tuner is unplugged: no longer listed, and its detach announced.
    bool unplug(const QString& id = QLatin1String(TunerId))
    {
        for (int i = library.enumeration.size() - 1; i >= 0; --i)
            if (QString::fromUtf8(library.enumeration[i].deviceId) == id)
                library.enumeration.remove(i);
        return library.sendHotplug(quandrel::HotplugDetached, id);
    }

    void passes(int count)
    {
        for (int i = 0; i < count; ++i)
            worker.runPass();
    }

    // Runs passes until `ms` have gone by on the clock (each pass waits until its next poll is
    // due); returns the number of passes. Stops after `maxPasses`, e.g. when no pass waits.
    int runFor(qint64 ms, int maxPasses = 100000)
    {
        const qint64 end = clock.now + ms;
        int count = 0;
        while (clock.now < end && count < maxPasses) {
            worker.runPass();
            ++count;
        }
        return count;
    }

    // Runs passes until `done` holds, at most `maxPasses`; returns whether it held.
    template <typename Condition>
    bool runUntil(Condition done, int maxPasses = 100000)
    {
        for (int count = 0; count < maxPasses; ++count) {
            if (done())
                return true;
            worker.runPass();
        }
        return done();
    }

    // Runs passes until the worker has made one more request of this number.
    bool runUntilRequest(unsigned long request, int maxPasses = 10000)
    {
        const int before = library.requestsOf(request).size();
        return runUntil([&] { return library.requestsOf(request).size() > before; }, maxPasses);
    }

    TunerStatus status() const { return worker.status(); }

    // Queues the tune and runs passes until it has gone out to the tuner, after the switch of
    // node its band may need first (then with or without a node); false when it did not.
    bool tuneNow(const TunedStation& station)
    {
        worker.tune(station);
        return runUntilRequest(station.band == Band::Dab ? quandrel::RequestDabTune : quandrel::RequestSetFrequency, 100);
    }

    // Queues the band scan and runs passes until the tuner was asked to start it, or until it
    // ended without a node; false when neither happened.
    bool scanNow(Band band)
    {
        const unsigned long start = band == Band::Dab ? quandrel::RequestDabScanStart : quandrel::RequestFmScanStart;
        const int before = library.requestsOf(start).size();
        worker.startScan(band);
        worker.runPass();
        return runUntil([&] { return library.requestsOf(start).size() > before || !status().scan.isRunning(); }, 100);
    }

    // Starts the loop with one tuner and runs the pass that makes it current.
    void startWithTuner()
    {
        addTuner();
        worker.startLoop();
        worker.runPass();
    }

    // A tuner in FM mode, tuned to `frequency`; the record of requests and pauses is cleared.
    void startInFm(int frequency = 88800)
    {
        startWithTuner();
        worker.setFmFrequency(frequency);
        runUntilRequest(quandrel::RequestSetFrequency);  // the node is switched to first
        forget();
    }

    void startInDab()
    {
        startWithTuner();
        worker.tuneDabChannel(178352, 0x4001, true, 0xD301, true);
        runUntilRequest(quandrel::RequestDabTune);  // the node is switched to first
        forget();
    }

    void forget()
    {
        library.requests.clear();
        clock.sleeps.clear();
        clock.waits.clear();
    }

    // Answers every RDS request with `blocks` (8 bytes), or with no group when empty.
    void setRdsGroup(const QByteArray& blocks)
    {
        library.on(quandrel::RequestRdsGroup, [blocks](QByteArray& record) {
            if (blocks.isEmpty())
                return 0;
            record[0] = 1;
            std::memcpy(record.data() + 6, blocks.constData(), 8);
            return 0;
        });
    }

    // The station sends these groups: each RDS read hands out the next one, and once they are
    // all out the tuner keeps the last. rdsGroupsLeft() tells how many the worker has not read.
    void sendRdsGroups(const QVector<QByteArray>& groups)
    {
        rdsQueue = std::make_shared<std::deque<QByteArray>>(groups.begin(), groups.end());
        auto queue = rdsQueue;
        auto last = std::make_shared<QByteArray>();
        library.on(quandrel::RequestRdsGroup, [queue, last](QByteArray& record) {
            if (!queue->empty()) {
                *last = queue->front();
                queue->pop_front();
            }
            if (last->isEmpty())
                return 0;
            record[0] = 1;
            std::memcpy(record.data() + 6, last->constData(), 8);
            return 0;
        });
    }
    int rdsGroupsLeft() const { return rdsQueue ? int(rdsQueue->size()) : 0; }

    // Sends the groups and runs passes until the worker has read every one of them.
    bool playRdsGroups(const QVector<QByteArray>& groups)
    {
        sendRdsGroups(groups);
        return runUntil([this] { return rdsGroupsLeft() == 0; });
    }

    // Answers the DAB status request with this lock and quality.
    void setDabStatus(bool locked, quint8 quality)
    {
        library.on(quandrel::RequestDabStatus, [locked, quality](QByteArray& record) {
            quandrel::dab_status status{};
            status.lock = locked ? 1 : 0;
            status.ficQuality = quality;
            std::memcpy(record.data(), &status, sizeof status);
            return 0;
        });
    }

    // Answers the DAB time request with this date and time.
    void setDabTime(int year, int month, int day, int hour, int minute)
    {
        library.on(quandrel::RequestDabTime, [=](QByteArray& record) {
            quandrel::dab_time time{};
            time.year = quint16(year);
            time.month = quint8(month);
            time.day = quint8(day);
            time.hour = quint8(hour);
            time.minute = quint8(minute);
            std::memcpy(record.data(), &time, sizeof time);
            return 0;
        });
    }

    // The tuner has these dynamic labels waiting (text segments, Latin-1 text), handed out one
    // per query and fetch of the DAB data request.
    void queueDabLabels(const QVector<QByteArray>& texts)
    {
        auto labels = std::make_shared<std::deque<QByteArray>>();
        for (const QByteArray& text : texts)
            labels->push_back(QByteArray(1, '\0') + text);  // prefix: a text segment, toggle 0
        library.on(quandrel::RequestDabData, [labels](QByteArray& record) {
            auto* head = reinterpret_cast<quandrel::dab_data_request*>(record.data());
            if (head->mode == quandrel::DabDataQuery) {
                head->length = labels->empty() ? 0 : quint16(labels->front().size());
                return 0;
            }
            if (labels->empty())
                return -1;
            const QByteArray payload = labels->front();
            labels->pop_front();
            std::memcpy(record.data() + sizeof(quandrel::dab_data_request), payload.constData(),
                        size_t(payload.size()));
            head->type = quandrel::DabDataLabel;
            head->length = quint16(payload.size());
            head->more = labels->empty() ? 0 : 1;
            return 0;
        });
    }

    // Answers the FM statistics request with these values.
    void setFmStatistics(qint8 rssi, qint8 snr, quint8 third = 0)
    {
        library.on(quandrel::RequestFmStatistics, [rssi, snr, third](QByteArray& record) {
            quandrel::fm_statistics statistics{};
            statistics.rssi = rssi;
            statistics.snr = snr;
            statistics.third = third;
            std::memcpy(record.data(), &statistics, sizeof statistics);
            return 0;
        });
    }

    QVector<unsigned long> requestNumbers() const
    {
        QVector<unsigned long> numbers;
        for (const RecordedRequest& r : library.requests)
            numbers.append(r.request);
        return numbers;
    }

    // The value of each audio mute control sent to the tuner, in order.
    QVector<qint32> muteControls() const
    {
        QVector<qint32> values;
        for (const RecordedRequest& r : library.requestsOf(quandrel::RequestSetControl)) {
            const auto* control = reinterpret_cast<const v4l2_control*>(r.sent.constData());
            if (control->id == V4L2_CID_AUDIO_MUTE)
                values.append(control->value);
        }
        return values;
    }

    // The FM frequencies (kHz) the tuner was told to tune, in order.
    QVector<quint32> fmTunes() const
    {
        QVector<quint32> values;
        for (const RecordedRequest& r : library.requestsOf(quandrel::RequestSetFrequency))
            values.append(reinterpret_cast<const v4l2_frequency*>(r.sent.constData())->frequency / 16);
        return values;
    }

    // The handle of the node the last tune request went to; -1 without one.
    int tunedNode() const
    {
        for (int i = library.requests.size() - 1; i >= 0; --i) {
            const RecordedRequest& r = library.requests.at(i);
            if (r.request == quandrel::RequestDabTune || r.request == quandrel::RequestSetFrequency)
                return r.handle;
        }
        return -1;
    }

private:
    std::shared_ptr<std::deque<QByteArray>> rdsQueue;
};

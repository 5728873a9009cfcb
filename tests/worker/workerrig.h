// A worker on the scripted device library and the manual clock, run pass by pass in the
// test's own thread, with read access to its private state.
#pragma once

#include "support/fakedevicelibrary.h"
#include "support/manualclock.h"
#include "worker/worker.h"

#include <QStringList>

#include <cstring>

class WorkerTestAccess
{
public:
    static int radioMode(const Worker& w) { return w.radioMode; }
    static int radioFD(const Worker& w) { return w.radioFD; }
    static bool deviceActive(const Worker& w) { return w.deviceActive; }
    static int notificationFD(const Worker& w) { return w.notificationFD; }
    static int queuedCommands(Worker& w) { return w.commandQueue.size(); }
    static void setDabLock(Worker& w, quint8 lock) { w.dabLock = lock; }
    static void setDynamicLabel(Worker& w, const QString& text) { w.nowPlaying.dynamicLabel = text; }
    static void queueRaw(Worker& w, int type)
    {
        auto* command = new workercmd;
        command->type = type;
        w.queueCommand(command);
    }
    static QString currentDeviceId(const Worker& w)
    {
        return w.currentDevice ? w.currentDevice->deviceId : QString();
    }
    static QStringList deviceIds(const Worker& w)
    {
        QStringList ids;
        for (const deviceManager* d : w.devices)
            ids << d->deviceId;
        return ids;
    }
    static const deviceManager* device(const Worker& w, int index) { return w.devices.value(index); }
    static QString receivedRadioText(const Worker& w) { return w.rdsDecoder.radioText(); }
    static void addScanResults(Worker& w)
    {
        auto* ensemble = new dabtransponder;
        ensemble->frequency = 178352;
        ensemble->services.append(new dab_service{});
        ensemble->services.append(new dab_service{});
        w.dabResults.append(ensemble);
        w.fmResults.append(new fmfrequency{88800, QString()});
    }
};

struct WorkerRig {
    FakeDeviceLibrary library;
    ManualClock clock;
    Worker worker{&library, &clock};

    static constexpr const char* FmNode = "/dev/velmora-radio0";
    static constexpr const char* DabNode = "/dev/velmora-dab0";

    void addTuner(const QString& id = QStringLiteral("velmora-0001"),
                  const QString& name = QStringLiteral("Velmora Tuner"))
    {
        library.enumeration.append(FakeDeviceLibrary::makeDevice(
            id, name, QString::fromLatin1(FmNode) + id, QString::fromLatin1(DabNode) + id));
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
        worker.runPass();
        forget();
    }

    void startInDab()
    {
        startWithTuner();
        worker.tuneDabChannel(178352, 0x4001, true, 0xD301, true);
        worker.runPass();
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

    QVector<unsigned long> requestNumbers() const
    {
        QVector<unsigned long> numbers;
        for (const RecordedRequest& r : library.requests)
            numbers.append(r.request);
        return numbers;
    }
};

// What the driver service says about tuners: enumeration records (raw bytes, terminators
// or not) and hot-plug messages of any size, mixed with passes of the worker loop and the
// commands that open a tuner's nodes and scan with them. Afterwards what the worker publishes
// must make sense: a current tuner is one that was listed, without one no node is open and
// nothing is tuned or scanned, at most one node is open and only while a mode is, and every
// scan that started also ended with its results.
#include "support/fuzzinput.h"
#include "support/workerrig.h"

#include <QSet>

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

enum Operation : uint8_t {
    AddRecord,       // the next chunk's bytes over a zeroed enumeration record
    RemoveRecord,    // index byte
    SendMessage,     // the next chunk as it is, on the notification connection
    SendHotplug,     // event byte, then a chunk as the id field
    RunPass,
    QueueCommand,    // command byte
    OperationCount
};

struct Observed {
    QSet<QString> namesListed;  // the name of every record with a node that was ever listed
    int scansStarted = 0;
    int scanEnds = 0;           // scanFinished and scanFmFinished
    int scanResults = 0;
};

void check(const WorkerRig& rig, const Observed& observed)
{
    const TunerStatus status = rig.worker.status();
    if (status.devicePresent && !observed.namesListed.contains(status.deviceName))
        std::abort();
    if (!status.devicePresent
        && (!status.deviceName.isEmpty() || status.mode != Band::None || status.tuned.isValid()
            || status.scan.isRunning()))
        std::abort();
    if (rig.library.openHandleCount() > 1)
        std::abort();
    if ((status.mode != Band::None) != (rig.library.openHandleCount() == 1))
        std::abort();
    if (observed.scanResults != observed.scanEnds)
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    std::freopen("/dev/null", "w", stdout);  // the FM scan's "SCAN SETUP"
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzzsupport::FuzzInput input(data, size);
    WorkerRig rig;
    Observed observed;
    QObject::connect(&rig.worker, &Worker::scanResults, [&observed] { ++observed.scanResults; });
    QObject::connect(&rig.worker, &Worker::scanFinished, [&observed] { ++observed.scanEnds; });
    QObject::connect(&rig.worker, &Worker::scanFmFinished, [&observed] { ++observed.scanEnds; });
    rig.worker.startLoop();
    while (!input.empty()) {
        switch (input.byte() % OperationCount) {
        case AddRecord: {
            quandrel::device_enum_record record;
            std::memset(&record, 0, sizeof record);
            const std::vector<uint8_t> bytes = input.chunk();
            fuzzsupport::copyField(&record, sizeof record, bytes);
            rig.library.enumeration.append(record);
            if (record.capabilities & (quandrel::CapabilityFmNode | quandrel::CapabilityDabNode))
                observed.namesListed.insert(
                    QString::fromUtf8(record.deviceName, int(qstrnlen(record.deviceName, sizeof record.deviceName))));
            break;
        }
        case RemoveRecord: {
            const int index = input.byte();
            if (index < rig.library.enumeration.size())
                rig.library.enumeration.remove(index);
            break;
        }
        case SendMessage: {
            const std::vector<uint8_t> bytes = input.chunk();
            rig.library.sendRaw(QByteArray(reinterpret_cast<const char*>(bytes.data()), int(bytes.size())));
            break;
        }
        case SendHotplug: {
            quandrel::hotplug_message message;
            std::memset(&message, 0, sizeof message);
            message.event = input.byte();
            const std::vector<uint8_t> id = input.chunk();
            fuzzsupport::copyField(message.deviceId, sizeof message.deviceId, id);
            rig.library.sendRaw(QByteArray(reinterpret_cast<const char*>(&message), sizeof message));
            break;
        }
        case RunPass:
            rig.worker.runPass();
            check(rig, observed);
            break;
        case QueueCommand:
            switch (input.byte() % 7) {
            case 0: rig.worker.tune(TunedStation::dab(178352, 0xD301, true, 0x4001)); break;
            case 1: rig.worker.tune(TunedStation::fm(88800)); break;
            case 2: rig.worker.setMuted(true); break;
            case 3: rig.worker.requestDABTime(); break;
            case 4: rig.worker.startScan(Band::Dab); ++observed.scansStarted; break;
            case 5: rig.worker.startScan(Band::Fm); ++observed.scansStarted; break;
            default: rig.worker.stopScan(); break;
            }
            break;
        }
    }
    rig.worker.runPass();
    check(rig, observed);
    // A scan that could not start (no tuner, no node) ends at once; the others end with a
    // stop, a tune or the tuner's going. None may end twice, nor one never started.
    if (observed.scanEnds > observed.scansStarted)
        std::abort();
    return 0;
}

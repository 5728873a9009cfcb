// What the driver service says about tuners: enumeration records (raw bytes, terminators
// or not) and hot-plug messages of any size, mixed with passes of the worker loop and the
// commands that open a tuner's nodes. Afterwards the worker's device list must make sense:
// no id twice, and the current device one of the listed.
#include "support/fuzzinput.h"
#include "worker/workerrig.h"

#include <algorithm>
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

void checkDevices(const Worker& worker)
{
    QStringList ids = WorkerTestAccess::deviceIds(worker);
    if (ids.removeDuplicates() != 0)
        std::abort();
    const QString current = WorkerTestAccess::currentDeviceId(worker);
    if (!current.isNull() && !ids.contains(current))
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzzsupport::FuzzInput input(data, size);
    WorkerRig rig;
    rig.worker.startLoop();
    while (!input.empty()) {
        switch (input.byte() % OperationCount) {
        case AddRecord: {
            quandrel::device_enum_record record;
            std::memset(&record, 0, sizeof record);
            const std::vector<uint8_t> bytes = input.chunk();
            fuzzsupport::copyField(&record, sizeof record, bytes);
            rig.library.enumeration.append(record);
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
            checkDevices(rig.worker);
            break;
        case QueueCommand:
            switch (input.byte() % 4) {
            case 0: rig.worker.tuneDabChannel(178352, 0x4001, true, 0xD301, true); break;
            case 1: rig.worker.setFmFrequency(88800); break;
            case 2: rig.worker.enableAudio(true); break;
            default: rig.worker.requestDABTime(); break;
            }
            break;
        }
    }
    rig.worker.runPass();
    checkDevices(rig.worker);
    return 0;
}

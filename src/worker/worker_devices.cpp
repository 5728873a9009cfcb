// The tuners that the driver service reports: discovery, removal on unplug, and the choice
// of the current one.
#include "common/logging.h"
#include "worker/worker.h"

#include <QDebug>
#include <QStringList>

#include <algorithm>
#include <cstdlib>

namespace {

// A zero-terminated string field of the enumeration record; it never runs past its field.
template <size_t N>
QString fieldText(const char (&field)[N])
{
    return QString::fromUtf8(field, int(qstrnlen(field, N)));
}

} // namespace

int Worker::enumerateDevices(const std::function<void(const quandrel::device_enum_record&)>& visit)
{
    const int connection = library->connect(0);
    noteServiceReachable(connection >= 0);
    if (connection < 0)
        return connection;

    int group = 0;
    for (;;) {
        int index = 0;
        while (void* entry = library->deviceEnum(connection, &group, index)) {
            ++index;
            visit(*static_cast<const quandrel::device_enum_record*>(entry));
            std::free(entry);
        }
        if (index == 0)
            break;
        ++group;
    }

    library->close(connection);
    return 0;
}

int Worker::checkDevices()
{
    QStringList present;
    return checkDevices(present);
}

int Worker::checkDevices(QStringList& present)
{
    return enumerateDevices([this, &present](const quandrel::device_enum_record& record) {
        const QString id = fieldText(record.deviceId);
        present.append(id);
        const quint32 capabilities = record.capabilities;
        const bool known = std::any_of(devices.cbegin(), devices.cend(),
                                       [&id](const deviceManager& d) { return d.deviceId == id; });
        if (known || !(capabilities & (quandrel::CapabilityFmNode | quandrel::CapabilityDabNode)))
            return;
        deviceManager device;
        if (capabilities & quandrel::CapabilityFmNode)
            device.radioNode = fieldText(record.radioNode);
        if (capabilities & quandrel::CapabilityDabNode)
            device.dabNode = fieldText(record.dabNode);
        device.deviceName = fieldText(record.deviceName);
        device.deviceId = id;
        qCDebug(lcWorker) << "added new device " << device.deviceName;
        devices.append(device);
    });
}

// Hot-plug messages sent while nobody listened are lost: a tuner may have been unplugged, and
// a driver service that restarted no longer knows the node the worker holds open. Without
// this the radio would keep a vanished tuner, or stay silent on a dead node until the next
// change of band.
void Worker::resyncDevices()
{
    QStringList present;
    if (enumerateDevices([&present](const quandrel::device_enum_record& record) {
            present.append(fieldText(record.deviceId));
        }) < 0)
        return;  // not reachable after all: the next pass tries again

    QStringList vanished;
    for (const deviceManager& device : qAsConst(devices))
        if (!present.contains(device.deviceId))
            vanished.append(device.deviceId);
    for (const QString& id : qAsConst(vanished))
        removeDevice(id);

    closeNodeIfDead();
    checkDevices();
}

bool Worker::currentTunerListed()
{
    if (currentDevice < 0)
        return false;
    const QString wanted = devices.at(currentDevice).deviceId;
    bool listed = false;
    const int result = enumerateDevices([&](const quandrel::device_enum_record& record) {
        listed = listed || fieldText(record.deviceId) == wanted;
    });
    return result == 0 && listed;
}

// A node opened before the tuner was unplugged and plugged in again no longer answers: it is
// closed, and the next tune or scan opens it anew.
void Worker::closeNodeIfDead()
{
    if (radioFD < 0)
        return;
    quandrel::audio_switch probe{};
    if (library->ioctl(radioFD, quandrel::RequestAudioSwitchRead, &probe) != 0) {
        qCDebug(lcWorker) << "tuner node no longer answers, reopening it with the next command";
        library->close(radioFD);
        radioFD = -1;
        radioMode = 0;
        current.mode = Band::None;
    }
}

void Worker::removeDevice(const QString& id)
{
    for (int i = 0; i < devices.size(); ++i) {
        if (devices.at(i).deviceId != id)
            continue;
        if (i == currentDevice)
            currentDevice = -1;
        else if (i < currentDevice)
            --currentDevice;
        devices.removeAt(i);
        break;
    }
    if (currentDevice >= 0 || !deviceActive)
        return;

    // The current tuner is gone: its node, its scan, the station it played and the picture
    // it was sending go with it.
    if (scan.band != Band::None)
        endScan(scan.band, scan.kind);
    modeSwitch = ModeSwitch();  // nothing is opened for a tuner that is gone
    if (radioFD >= 0) {
        library->close(radioFD);
        radioFD = -1;
    }
    radioMode = 0;
    deviceActive = false;
    reset_msc();
    current.devicePresent = false;
    current.deviceName.clear();
    current.fmOnly = false;
    current.mode = Band::None;
    current.tuned = TunedStation();
    current.reception = Reception::None;
    current.locked = false;
    emit deviceConnected(QStringLiteral("No device connected"));
}

void Worker::connectDevice()
{
    if (devices.isEmpty())
        return;
    deviceActive = true;
    currentDevice = 0;
    current.devicePresent = true;
    current.deviceName = devices.first().deviceName;
    current.fmOnly = devices.first().dabNode.isEmpty();
    emit deviceConnected(current.deviceName);
}

void Worker::noteServiceReachable(bool reachable)
{
    current.serviceKnown = true;
    current.serviceReachable = reachable;
}

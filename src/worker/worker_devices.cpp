// The tuners that the driver service reports: discovery, removal on unplug, and the choice
// of the current one.
#include "worker/worker.h"

#include <QDebug>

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

int Worker::checkDevices()
{
    const int connection = library->connect(0);
    if (connection < 0)
        return connection;

    int group = 0;
    for (;;) {
        int index = 0;
        while (void* entry = library->deviceEnum(connection, &group, index)) {
            ++index;
            const auto* record = static_cast<const quandrel::device_enum_record*>(entry);
            const QString id = fieldText(record->deviceId);
            const quint32 capabilities = record->capabilities;
            const bool known = std::any_of(devices.cbegin(), devices.cend(),
                                           [&id](const deviceManager* d) { return d->deviceId == id; });
            if (!known && (capabilities & (quandrel::CapabilityFmNode | quandrel::CapabilityDabNode))) {
                auto* device = new deviceManager;
                if (capabilities & quandrel::CapabilityFmNode)
                    device->radioNode = fieldText(record->radioNode);
                if (capabilities & quandrel::CapabilityDabNode)
                    device->dabNode = fieldText(record->dabNode);
                device->deviceName = fieldText(record->deviceName);
                device->deviceId = id;
                qDebug() << "added new device " << device->deviceName;
                devices.append(device);
            }
            std::free(entry);
        }
        if (index == 0)
            break;
        ++group;
    }

    library->close(connection);
    return 0;
}

void Worker::removeDevice(char* id)
{
    if (devices.isEmpty())
        return;

    const QString wanted = QString::fromUtf8(id);
    for (int i = 0; i < devices.size(); ++i) {
        deviceManager* device = devices.at(i);
        if (device->deviceId != wanted)
            continue;
        if (device == currentDevice)
            currentDevice = nullptr;
        devices.removeAt(i);
        delete device;
        break;
    }

    if (!currentDevice) {
        if (radioFD >= 0) {
            library->close(radioFD);
            radioFD = -1;
        }
        radioMode = RadioModeNone;
        deviceActive = false;
        emit deviceConnected(QStringLiteral("No device connected"));
    }
}

void Worker::connectDevice()
{
    if (devices.isEmpty())
        return;
    deviceActive = true;
    currentDevice = devices.first();
    setRadioMode(radioMode);  // the mode stays as it is; this opens nothing
    emit deviceConnected(currentDevice->deviceName);
}

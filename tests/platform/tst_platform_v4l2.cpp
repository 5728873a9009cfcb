// The driver service with a Linux radio device (quandreld --v4l2) against the fake device
// bin/fakeradio, driven through the device library: the tuner it presents, tuning, mute and
// volume, statistics, RDS groups from the device's blocks, and unplugging; the device's sound
// copied from ALSA PCMs defined for the test, and the sound card found beside the radio in sysfs.
#include "fakeradioprocess.h"
#include "librarycalls.h"
#include "soundcard.h"
#include "support/driverservice.h"
#include "support/rdscaptures.h"

#include <QtTest>

#include <cstring>
#include <fcntl.h>
#include <memory>
#include <poll.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

constexpr uint32_t KufxKhz = 98500;
// The longest shipped capture: its programme name and radio text, 21 groups.
constexpr uint32_t GiocondaKhz = 89300;
constexpr const char* GiocondaCapture = "radio-gioconda.txt";
constexpr const char* KufxCapture = "kufx-98-5.txt";

struct Enumerated {
    quint32 capabilities = 0;
    QString id;
    QString name;
    QString fmNode;
    QString dabNode;
};

// The tuners net_device_enum lists, read by the byte offsets the program relies on.
QList<Enumerated> enumerated()
{
    QList<Enumerated> devices;
    const int connection = net_connect(0);
    if (connection < 0)
        return devices;
    int group = 0;
    for (int index = 0;; ++index) {
        void* record = net_device_enum(connection, &group, index);
        if (!record)
            break;
        const auto* bytes = static_cast<const char*>(record);
        Enumerated device;
        std::memcpy(&device.capabilities, bytes + 7, sizeof(device.capabilities));
        device.id = QString::fromUtf8(bytes + 22);
        device.name = QString::fromUtf8(bytes + 122);
        device.fmNode = QString::fromUtf8(bytes + 272);
        device.dabNode = QString::fromUtf8(bytes + 1072);
        devices << device;
        free(record);
    }
    net_close(connection);
    return devices;
}

// Asks the fake device itself, beside the service: the frequency in its own unit and a control.
struct DeviceState {
    bool answered = false;
    uint32_t frequency = 0;
    int mute = -1;
    int volume = -1;
};
DeviceState askDevice(const QString& path)
{
    DeviceState state;
    const int fd = ::open(path.toLocal8Bit().constData(), O_RDWR | O_CLOEXEC);
    if (fd < 0)
        return state;
    v4l2_frequency frequency {};
    v4l2_control mute { V4L2_CID_AUDIO_MUTE, 0 };
    v4l2_control volume { V4L2_CID_AUDIO_VOLUME, 0 };
    state.answered = ::ioctl(fd, VIDIOC_G_FREQUENCY, &frequency) == 0 && ::ioctl(fd, VIDIOC_G_CTRL, &mute) == 0
        && ::ioctl(fd, VIDIOC_G_CTRL, &volume) == 0;
    state.frequency = frequency.frequency;
    state.mute = mute.value;
    state.volume = volume.value;
    ::close(fd);
    return state;
}

int tune(int handle, uint32_t kilohertz)
{
    v4l2_frequency frequency {};
    frequency.type = V4L2_TUNER_RADIO;
    frequency.frequency = kilohertz * 16;
    return call(handle, quandrel::RequestSetFrequency, frequency);
}

// Runs `tunerctl list` against the service: a line per tuner.
QString tunerList(const DriverService& service)
{
    QProcess tunerctl;
    tunerctl.start(QStringLiteral(VELMORA_BIN_DIR "/tunerctl"), { "--socket", service.socketPath(), "list" });
    if (!tunerctl.waitForFinished(10000))
        return {};
    return QString::fromUtf8(tunerctl.readAllStandardOutput());
}

// Whether process `pid` holds a descriptor of `path` open.
bool holdsOpen(qint64 pid, const QString& path)
{
    const QString wanted = QFileInfo(path).canonicalFilePath();
    const QDir descriptors(QStringLiteral("/proc/%1/fd").arg(pid));
    for (const QFileInfo& descriptor : descriptors.entryInfoList(QDir::Files | QDir::System)) {
        if (!wanted.isEmpty() && descriptor.symLinkTarget() == wanted)
            return true;
    }
    return false;
}

// ALSA PCMs for the test, in a configuration of their own that the service reads instead of
// the machine's (ALSA_CONFIG_PATH): "stick", a capture that plays `in.raw` (over the null
// device, which has no clock), and "speakers", an output that records to `out.raw`.
class TestPcms
{
public:
    TestPcms()
    {
        QFile config(directory.filePath("asound.conf"));
        const QByteArray text = "pcm.stick {\n type file\n slave.pcm { type null }\n file \"/dev/null\"\n"
                                " infile \"" + inPath().toUtf8() + "\"\n format \"raw\"\n}\n"
                                "pcm.speakers {\n type file\n slave.pcm { type null }\n"
                                " file \"" + outPath().toUtf8() + "\"\n format \"raw\"\n}\n";
        QFile input(inPath());
        // Two seconds of 48 kHz stereo, each frame different from its neighbours.
        QByteArray samples;
        for (quint32 frame = 0; frame < 96000; ++frame) {
            const quint32 word = frame * 2654435761u;
            samples.append(reinterpret_cast<const char*>(&word), 4);
        }
        valid = directory.isValid() && config.open(QIODevice::WriteOnly) && config.write(text) == text.size()
            && input.open(QIODevice::WriteOnly) && input.write(samples) == samples.size();
        config.close();
        hadVariable = qEnvironmentVariableIsSet("ALSA_CONFIG_PATH");
        previousVariable = qgetenv("ALSA_CONFIG_PATH");
        qputenv("ALSA_CONFIG_PATH", config.fileName().toLocal8Bit());
    }
    ~TestPcms()
    {
        if (hadVariable)
            qputenv("ALSA_CONFIG_PATH", previousVariable);
        else
            qunsetenv("ALSA_CONFIG_PATH");
    }
    TestPcms(const TestPcms&) = delete;
    TestPcms& operator=(const TestPcms&) = delete;

    bool isValid() const { return valid; }
    QString inPath() const { return directory.filePath("in.raw"); }
    QString outPath() const { return directory.filePath("out.raw"); }
    QByteArray played() const
    {
        QFile output(outPath());
        return output.open(QIODevice::ReadOnly) ? output.readAll() : QByteArray();
    }
    QByteArray captured() const
    {
        QFile input(inPath());
        return input.open(QIODevice::ReadOnly) ? input.readAll() : QByteArray();
    }

private:
    QTemporaryDir directory;
    bool valid = false;
    bool hadVariable = false;
    QByteArray previousVariable;
};

int setMute(int handle, bool mute)
{
    v4l2_control control { V4L2_CID_AUDIO_MUTE, mute ? 1 : 0 };
    return call(handle, quandrel::RequestSetControl, control);
}

// Makes a directory and its parents under `root`.
bool makePath(const QString& root, const QString& path)
{
    return QDir(root).mkpath(path);
}

} // namespace

class PlatformV4l2Test : public QObject
{
    Q_OBJECT

private slots:
    // The service goes before the device it serves.
    void cleanup()
    {
        service.reset();
        radio.reset();
    }

    void presentsTheDeviceAsAnFmOnlyTunerAndMutesIt();
    void tunesInTheDevicesUnit_data();
    void tunesInTheDevicesUnit();
    void passesMuteAndVolume();
    void statisticsFromTheTuner_data();
    void statisticsFromTheTuner();
    void rdsGroupsOfTheCaptureReachTheClient_data();
    void rdsGroupsOfTheCaptureReachTheClient();
    void unpluggedAndFoundAgain();
    void scansTheBand_data();
    void scansTheBand();
    void followsRadioDevicesComingAndGoing();
    void aDeviceGivenByHandIsAwaited();
    void findsTheSoundCardBesideTheRadio_data();
    void findsTheSoundCardBesideTheRadio();
    void copiesTheSoundWhileUnmuted();
    void aFailingSoundDeviceIsSaidOnceAndTuningGoesOn_data();
    void aFailingSoundDeviceIsSaidOnceAndTuningGoesOn();

private:
    // Starts the fake with `options` and the service on it (or with `serviceArguments`), with
    // `extraArguments` after; false (the test skipped or failed) when either cannot run.
    bool start(const QStringList& options, const QStringList& serviceArguments = {},
               const QStringList& extraArguments = {});

    std::unique_ptr<FakeRadioProcess> radio;
    std::unique_ptr<DriverService> service;
};

bool PlatformV4l2Test::start(const QStringList& options, const QStringList& serviceArguments,
                             const QStringList& extraArguments)
{
    const QString reason = FakeRadioProcess::skipReason();
    if (!reason.isEmpty()) {
        QTest::qSkip(qPrintable(reason), __FILE__, __LINE__);
        return false;
    }
    radio = std::make_unique<FakeRadioProcess>(options);
    if (!radio->isReady()) {
        QTest::qFail("the fake radio device did not start", __FILE__, __LINE__);
        return false;
    }
    service = std::make_unique<DriverService>((serviceArguments.isEmpty() ? QStringList { "--v4l2", radio->path() }
                                                                          : serviceArguments)
                                              + extraArguments);
    if (!service->isRunning()) {
        QTest::qFail("quandreld --v4l2 did not start", __FILE__, __LINE__);
        return false;
    }
    return true;
}

void PlatformV4l2Test::presentsTheDeviceAsAnFmOnlyTunerAndMutesIt()
{
    if (!start({ "--card", "Test Stick FM", "--bus-info", "usb-0000:00:1d.0-1.2" }))
        return;
    const QList<Enumerated> devices = enumerated();
    QCOMPARE(devices.size(), 1);
    QCOMPARE(devices[0].capabilities, quandrel::CapabilityFmNode);
    QCOMPARE(devices[0].name, QStringLiteral("Test Stick FM"));
    QCOMPARE(devices[0].id, QStringLiteral("usb-0000:00:1d.0-1.2"));
    QCOMPARE(devices[0].fmNode, radio->path());
    QCOMPARE(devices[0].dabNode, QString());
    // The stick starts playing at full volume; the service silenced it.
    QCOMPARE(askDevice(radio->path()).mute, 1);

    OpenNode node(radio->path().toLocal8Bit().constData());
    QVERIFY(node.isOpen());
    // It has no DAB node: a DAB request is refused.
    quandrel::dab_status status {};
    QCOMPARE(call(node.handle, quandrel::RequestDabStatus, status), -1);
}

void PlatformV4l2Test::tunesInTheDevicesUnit_data()
{
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<uint32_t>("kilohertz");
    QTest::addColumn<uint32_t>("deviceValue");
    QTest::newRow("62.5 Hz") << QStringList {} << 98500u << 98500u * 16;
    QTest::newRow("62.5 kHz (no V4L2_TUNER_CAP_LOW)") << QStringList { "--no-cap-low" } << 98500u << 1576u;
    QTest::newRow("62.5 kHz, rounded") << QStringList { "--no-cap-low" } << 104650u << 1674u;
}

void PlatformV4l2Test::tunesInTheDevicesUnit()
{
    QFETCH(QStringList, options);
    QFETCH(uint32_t, kilohertz);
    QFETCH(uint32_t, deviceValue);
    if (!start(options))
        return;
    OpenNode node(radio->path().toLocal8Bit().constData());
    QVERIFY(node.isOpen());
    QCOMPARE(tune(node.handle, kilohertz), 0);
    const DeviceState state = askDevice(radio->path());
    QVERIFY(state.answered);
    QCOMPARE(state.frequency, deviceValue);
}

void PlatformV4l2Test::passesMuteAndVolume()
{
    if (!start({}))
        return;
    OpenNode node(radio->path().toLocal8Bit().constData());
    QVERIFY(node.isOpen());
    v4l2_control unmute { V4L2_CID_AUDIO_MUTE, 0 };
    v4l2_control volume { V4L2_CID_AUDIO_VOLUME, 7 };
    QCOMPARE(call(node.handle, quandrel::RequestSetControl, unmute), 0);
    QCOMPARE(call(node.handle, quandrel::RequestSetControl, volume), 0);
    DeviceState state = askDevice(radio->path());
    QCOMPARE(state.mute, 0);
    QCOMPARE(state.volume, 7);
    v4l2_control mute { V4L2_CID_AUDIO_MUTE, 1 };
    QCOMPARE(call(node.handle, quandrel::RequestSetControl, mute), 0);
    QCOMPARE(askDevice(radio->path()).mute, 1);
    // A value the device refuses is refused to the program.
    v4l2_control tooLoud { V4L2_CID_AUDIO_VOLUME, 99 };
    QCOMPARE(call(node.handle, quandrel::RequestSetControl, tooLoud), -1);
    QCOMPARE(askDevice(radio->path()).volume, 7);
}

void PlatformV4l2Test::statisticsFromTheTuner_data()
{
    QTest::addColumn<uint32_t>("kilohertz");
    QTest::addColumn<int>("rssi");
    QTest::addColumn<int>("stereo");
    // The fake reports a station at 40 dBµV in stereo, elsewhere 6 dBµV of noise in mono, as
    // an Si470x scales them (873.8 a dBµV).
    QTest::newRow("on a station") << KufxKhz << 40 << 1;
    QTest::newRow("between stations") << 100000u << 6 << 0;
}

void PlatformV4l2Test::statisticsFromTheTuner()
{
    QFETCH(uint32_t, kilohertz);
    QFETCH(int, rssi);
    QFETCH(int, stereo);
    if (!start({ "--station", QString::number(KufxKhz) + "=" + KufxCapture }))
        return;
    OpenNode node(radio->path().toLocal8Bit().constData());
    QVERIFY(node.isOpen());
    QCOMPARE(tune(node.handle, kilohertz), 0);
    quandrel::fm_statistics statistics {};
    QCOMPARE(call(node.handle, quandrel::RequestFmStatistics, statistics), 0);
    QCOMPARE(int(statistics.rssi), rssi);
    // The device measures no SNR: the record says so with a value no real SNR has.
    QCOMPARE(statistics.snr, quandrel::FmSnrNotMeasured);
    QCOMPARE(int(statistics.stereo), stereo);
}

void PlatformV4l2Test::rdsGroupsOfTheCaptureReachTheClient_data()
{
    QTest::addColumn<QStringList>("damage");
    QTest::addColumn<bool>("inOrder");
    QTest::newRow("clean") << QStringList {} << true;
    // Flagged blocks carry garbage: a group taking one would not be one of the capture's.
    QTest::newRow("10 % errors, 10 % corrected") << QStringList { "--errors", "10", "--corrected", "10" } << false;
}

void PlatformV4l2Test::rdsGroupsOfTheCaptureReachTheClient()
{
    QFETCH(QStringList, damage);
    QFETCH(bool, inOrder);
    const Groups capture = rds::capturedGroups(GiocondaCapture);
    QVERIFY(capture.size() > 16);
    if (!start(QStringList { "--station", QString::number(GiocondaKhz) + "=" + GiocondaCapture, "--block-ms", "5" } + damage))
        return;
    OpenNode node(radio->path().toLocal8Bit().constData());
    QVERIFY(node.isOpen());
    QCOMPARE(tune(node.handle, GiocondaKhz), 0);

    QList<QByteArray> received;
    const bool enough = waitUntil([&] {
        quandrel::rds_record record {};
        if (call(node.handle, quandrel::RequestRdsGroup, record) == 0 && record.valid)
            received << QByteArray(reinterpret_cast<const char*>(record.blocks), 8);
        return received.size() >= 40;
    }, 20000);
    QVERIFY2(enough, qPrintable(QString("%1 groups").arg(received.size())));
    for (const QByteArray& group : received)
        QVERIFY2(capture.contains(group), group.toHex().constData());
    if (inOrder) {
        // Nothing lost, nothing put together across groups: a run of the capture as sent.
        bool run = false;
        for (int start = 0; start < capture.size() && !run; ++start) {
            run = true;
            for (int index = 0; index < received.size() && run; ++index)
                run = capture[(start + index) % capture.size()] == received[index];
        }
        QVERIFY(run);
    }
}

void PlatformV4l2Test::unpluggedAndFoundAgain()
{
    if (!start({ "--station", QString::number(KufxKhz) + "=" + KufxCapture, "--bus-info", "usb-test-7" }))
        return;
    const int notifications = net_connect(0);
    QVERIFY(notifications >= 0);
    const char subscribe = char(quandrel::SubscribeHotplugByte);
    QCOMPARE(send(notifications, &subscribe, 1, MSG_NOSIGNAL), ssize_t(1));
    OpenNode node(radio->path().toLocal8Bit().constData());
    QVERIFY(node.isOpen());
    QCOMPARE(tune(node.handle, KufxKhz), 0);

    QVERIFY(radio->command("unplug", "unplugged"));
    QByteArray message = receiveMessage(notifications, 5000);
    QCOMPARE(message.size(), quandrel::HotplugMessageSize);
    QCOMPARE(int(quint8(message[1])), int(quandrel::HotplugDetached));
    QCOMPARE(QString::fromUtf8(message.constData() + 6), QStringLiteral("usb-test-7"));
    QVERIFY(enumerated().isEmpty());
    QCOMPARE(tune(node.handle, KufxKhz), -1);

    // Plugged in again (playing, unmuted), it is found and silenced.
    QVERIFY(radio->command("plug", "plugged"));
    message = receiveMessage(notifications, 5000);
    QCOMPARE(message.size(), quandrel::HotplugMessageSize);
    QCOMPARE(int(quint8(message[1])), int(quandrel::HotplugAttached));
    QCOMPARE(enumerated().size(), 1);
    QCOMPARE(askDevice(radio->path()).mute, 1);
    // The node opened before stays dead; a new one tunes.
    QCOMPARE(tune(node.handle, KufxKhz), -1);
    OpenNode again(radio->path().toLocal8Bit().constData());
    QVERIFY(again.isOpen());
    QCOMPARE(tune(again.handle, KufxKhz), 0);
    QCOMPARE(askDevice(radio->path()).frequency, KufxKhz * 16);
    net_close(notifications);
}

void PlatformV4l2Test::scansTheBand_data()
{
    QTest::addColumn<QStringList>("options");
    QTest::newRow("hardware seek") << QStringList {};
    // The frequency is read back after each seek: the band's edge is no station.
    QTest::newRow("seek says success at the band's edge") << QStringList { "--seek-edge-success" };
    QTest::newRow("hardware seek in 62.5 kHz") << QStringList { "--no-cap-low" };
    QTest::newRow("no seek: a 50 kHz sweep") << QStringList { "--no-seek" };
}

void PlatformV4l2Test::scansTheBand()
{
    QFETCH(QStringList, options);
    const QList<uint32_t> stations { 87500, 89300, 98500, 104600 };
    QStringList stationOptions;
    for (const uint32_t kilohertz : stations)
        stationOptions << "--station" << QString::number(kilohertz);
    if (!start(stationOptions + options))
        return;
    OpenNode node(radio->path().toLocal8Bit().constData());
    QVERIFY(node.isOpen());
    quandrel::fm_scan_start scanStart {};
    QCOMPARE(call(node.handle, quandrel::RequestFmScanStart, scanStart), 0);

    QList<uint32_t> found;
    bool finished = false;
    QVERIFY(waitUntil([&] {
        quandrel::fm_scan_status status {};
        if (call(node.handle, quandrel::RequestFmScanStatus, status) != 0)
            return true;
        if (status.status == quandrel::ScanLocked)
            found << status.frequency;
        finished = status.status == quandrel::ScanFinished;
        return finished;
    }, 20000));
    QVERIFY(finished);
    QCOMPARE(found, stations);
    // The service has the device again: statistics come from it.
    QCOMPARE(tune(node.handle, 98500), 0);
    quandrel::fm_statistics statistics {};
    QCOMPARE(call(node.handle, quandrel::RequestFmStatistics, statistics), 0);
    QCOMPARE(int(statistics.rssi), 40);
}

void PlatformV4l2Test::followsRadioDevicesComingAndGoing()
{
    const QString reason = FakeRadioProcess::skipReason();
    if (!reason.isEmpty())
        QSKIP(qPrintable(reason));
    // A directory standing in for /dev: radio0 is the fake device (a link to it, which the test
    // removes and makes again as udev does the node), radio1 a file that is no radio.
    QTemporaryDir dev;
    QVERIFY(dev.isValid());
    QVERIFY(QFile(dev.filePath("radio1")).open(QIODevice::WriteOnly));
    const QString node = dev.filePath("radio0");
    radio = std::make_unique<FakeRadioProcess>(QStringList { "--bus-info", "usb-auto-3" });
    QVERIFY(radio->isReady());
    QVERIFY(QFile::link(radio->path(), node));
    service = std::make_unique<DriverService>(QStringList { "--v4l2", "auto=" + dev.path() });
    QVERIFY(service->isRunning());
    const int notifications = net_connect(0);
    QVERIFY(notifications >= 0);
    const char subscribe = char(quandrel::SubscribeHotplugByte);
    QCOMPARE(send(notifications, &subscribe, 1, MSG_NOSIGNAL), ssize_t(1));
    QList<Enumerated> devices = enumerated();
    QCOMPARE(devices.size(), 1);
    QCOMPARE(devices[0].id, QStringLiteral("usb-auto-3"));
    QCOMPARE(devices[0].fmNode, node);

    QVERIFY(QFile::remove(node));
    QByteArray message = receiveMessage(notifications, 5000);
    QCOMPARE(message.size(), quandrel::HotplugMessageSize);
    QCOMPARE(int(quint8(message[1])), int(quandrel::HotplugDetached));
    QVERIFY(enumerated().isEmpty());

    QVERIFY(QFile::link(radio->path(), node));
    message = receiveMessage(notifications, 5000);
    QCOMPARE(message.size(), quandrel::HotplugMessageSize);
    QCOMPARE(int(quint8(message[1])), int(quandrel::HotplugAttached));
    QCOMPARE(QString::fromUtf8(message.constData() + 6), QStringLiteral("usb-auto-3"));
    devices = enumerated();
    QCOMPARE(devices.size(), 1);
    QCOMPARE(devices[0].fmNode, node);
    net_close(notifications);
}

void PlatformV4l2Test::aDeviceGivenByHandIsAwaited()
{
    const QString reason = FakeRadioProcess::skipReason();
    if (!reason.isEmpty())
        QSKIP(qPrintable(reason));
    // The path given is not there yet: the service starts without the tuner and looks for it.
    QTemporaryDir dev;
    QVERIFY(dev.isValid());
    const QString node = dev.filePath("radio0");
    service = std::make_unique<DriverService>(QStringList { "--v4l2", node });
    QVERIFY(service->isRunning());
    const int notifications = net_connect(0);
    QVERIFY(notifications >= 0);
    const char subscribe = char(quandrel::SubscribeHotplugByte);
    QCOMPARE(send(notifications, &subscribe, 1, MSG_NOSIGNAL), ssize_t(1));
    QVERIFY(enumerated().isEmpty());

    radio = std::make_unique<FakeRadioProcess>(QStringList { "--bus-info", "usb-late-1" });
    QVERIFY(radio->isReady());
    QVERIFY(QFile::link(radio->path(), node));
    const QByteArray message = receiveMessage(notifications, 5000);
    QCOMPARE(message.size(), quandrel::HotplugMessageSize);
    QCOMPARE(int(quint8(message[1])), int(quandrel::HotplugAttached));
    QCOMPARE(QString::fromUtf8(message.constData() + 6), QStringLiteral("usb-late-1"));
    const QList<Enumerated> devices = enumerated();
    QCOMPARE(devices.size(), 1);
    QCOMPARE(devices[0].fmNode, node);
    QCOMPARE(askDevice(node).mute, 1);
    net_close(notifications);
}

void PlatformV4l2Test::findsTheSoundCardBesideTheRadio_data()
{
    // A USB device "1-1" in sysfs: the radio's interface 1-1:1.2 with video4linux/radio0 (its
    // `device` the interface), the directories listed made beside it.
    QTest::addColumn<QStringList>("directories");
    QTest::addColumn<int>("card");
    QTest::newRow("the stick's audio interface") << QStringList { "1-1/1-1:1.0/sound/card2", "1-1/1-1:1.1" } << 2;
    QTest::newRow("two cards: the lowest") << QStringList { "1-1/1-1:1.1/sound/card7", "1-1/1-1:1.0/sound/card4" } << 4;
    QTest::newRow("on the USB device itself") << QStringList { "1-1/sound/card1" } << 1;
    QTest::newRow("none") << QStringList { "1-1/1-1:1.0" } << -1;
    // Only the stick's interfaces (1-1:1.N) are its own: a device below it (1-1.3, as below a
    // hub) is another's; controls and other entries of sound/ are no cards.
    QTest::newRow("another device's card") << QStringList { "1-1/1-1.3/sound/card5", "1-1/1-1:1.0/sound/controlC5" }
                                           << -1;
}

void PlatformV4l2Test::findsTheSoundCardBesideTheRadio()
{
    QFETCH(QStringList, directories);
    QFETCH(int, card);
    QTemporaryDir sysfs;
    QVERIFY(sysfs.isValid());
    const QString radio = "1-1/1-1:1.2/video4linux/radio0";
    QVERIFY(makePath(sysfs.path(), radio));
    QVERIFY(QFile::link(sysfs.filePath("1-1/1-1:1.2"), sysfs.filePath(radio + "/device")));
    for (const QString& directory : directories)
        QVERIFY(makePath(sysfs.path(), directory));
    const std::optional<int> found = soundCardBeside(sysfs.filePath(radio).toStdString());
    QCOMPARE(found.value_or(-1), card);
    // The fake device is a file, no character device: it has no card.
    QVERIFY(!soundCardOfRadio(sysfs.filePath(radio + "/device").toStdString()).has_value());
}

void PlatformV4l2Test::copiesTheSoundWhileUnmuted()
{
#if !VELMORA_SERVICE_HAS_ALSA
    QSKIP("the driver service was built without ALSA (libasound2-dev): it copies no sound");
#endif
    TestPcms pcms;
    QVERIFY(pcms.isValid());
    if (!start({ "--station", QString::number(KufxKhz) + "=" + KufxCapture }, {},
               { "--audio-in", "stick", "--audio-out", "speakers" }))
        return;
    const qint64 pid = service->processId();
    OpenNode node(radio->path().toLocal8Bit().constData());
    QVERIFY(node.isOpen());
    QCOMPARE(tune(node.handle, KufxKhz), 0);
    // Opened muted: nothing is copied.
    QVERIFY(!holdsOpen(pid, pcms.inPath()));
    QVERIFY2(tunerList(*service).contains("sound stick -> speakers stopped"), qPrintable(tunerList(*service)));

    // Unmuted, what the stick's card delivers reaches the output as it was read.
    QCOMPARE(setMute(node.handle, false), 0);
    const QByteArray captured = pcms.captured();
    constexpr int Enough = 48000;  // a quarter of a second
    QTRY_VERIFY_WITH_TIMEOUT(pcms.played().size() >= Enough, 10000);
    QCOMPARE(pcms.played().left(Enough), captured.left(Enough));
    QVERIFY(holdsOpen(pid, pcms.inPath()));
    QVERIFY(tunerList(*service).contains("sound stick -> speakers playing"));

    // Muted, both sound devices are closed at once, and the output grows no more.
    QCOMPARE(setMute(node.handle, true), 0);
    QVERIFY(!holdsOpen(pid, pcms.inPath()));
    QVERIFY(!holdsOpen(pid, pcms.outPath()));
    const int playedWhenMuted = pcms.played().size();
    QCOMPARE(tune(node.handle, KufxKhz), 0);
    QVERIFY(tunerList(*service).contains("sound stick -> speakers stopped"));
    QCOMPARE(pcms.played().size(), playedWhenMuted);

    // Unmuted again, the sound flows again (the test's output starts a new file).
    QCOMPARE(setMute(node.handle, false), 0);
    QVERIFY(holdsOpen(pid, pcms.inPath()));
    QTRY_VERIFY_WITH_TIMEOUT(pcms.played().size() >= Enough, 10000);
    QCOMPARE(pcms.played().left(Enough), captured.left(Enough));
    // Unplugged, the tuner's sound stops too.
    QVERIFY(radio->command("unplug", "unplugged"));
    QTRY_VERIFY_WITH_TIMEOUT(!holdsOpen(pid, pcms.inPath()), 5000);
}

void PlatformV4l2Test::aFailingSoundDeviceIsSaidOnceAndTuningGoesOn_data()
{
    QTest::addColumn<QStringList>("audio");
    QTest::addColumn<QString>("failing");
    QTest::newRow("the capture") << QStringList { "--audio-in", "nosuchstick", "--audio-out", "speakers" }
                                 << "nosuchstick";
    QTest::newRow("the output") << QStringList { "--audio-in", "stick", "--audio-out", "nosuchspeakers" }
                                << "nosuchspeakers";
}

void PlatformV4l2Test::aFailingSoundDeviceIsSaidOnceAndTuningGoesOn()
{
    QFETCH(QStringList, audio);
    QFETCH(QString, failing);
#if !VELMORA_SERVICE_HAS_ALSA
    QSKIP("the driver service was built without ALSA (libasound2-dev): it copies no sound");
#endif
    TestPcms pcms;
    QVERIFY(pcms.isValid());
    if (!start({ "--station", QString::number(KufxKhz) + "=" + KufxCapture, "--bus-info", "usb-quiet-1" }, {}, audio))
        return;
    OpenNode node(radio->path().toLocal8Bit().constData());
    QVERIFY(node.isOpen());
    const QString said = "no sound: cannot open " + failing;
    // Each unmute tries again; the failure is said the first time only.
    for (int attempt = 0; attempt < 3; ++attempt) {
        QCOMPARE(setMute(node.handle, false), 0);
        QCOMPARE(askDevice(radio->path()).mute, 0);
        QCOMPARE(tune(node.handle, attempt == 1 ? 104600 : KufxKhz), 0);
        quandrel::fm_statistics statistics {};
        QCOMPARE(call(node.handle, quandrel::RequestFmStatistics, statistics), 0);
        QVERIFY(tunerList(*service).contains("failed: cannot open " + failing));
        QCOMPARE(setMute(node.handle, true), 0);
    }
    QCOMPARE(askDevice(radio->path()).frequency, KufxKhz * 16);
    QVERIFY(!holdsOpen(service->processId(), pcms.inPath()));
    // Unplugged by tunerctl, the service says so after everything said before.
    QVERIFY(service->control({ "detach", "usb-quiet-1" }));
    QTRY_VERIFY(service->output().contains("usb-quiet-1 detached"));
    QCOMPARE(service->output().count(said), 1);
}

QTEST_GUILESS_MAIN(PlatformV4l2Test)
#include "tst_platform_v4l2.moc"

// The radio's session, with its worker thread on the linked device library, against the
// driver service serving a Linux radio device (quandreld --v4l2) on the fake device
// (bin/fakeradio): an FM-only tuner, whose stations an FM scan finds, whose RDS from the shipped
// off-air captures reaches the session, which mutes the device, and which plays its station
// again once it was unplugged and plugged in. Where the machine has no /dev/fuse the test skips
// and says why.
#include "platform/fakeradioprocess.h"
#include "support/driverservice.h"
#include "support/sessionrig.h"

#include "app/radiosession.h"
#include "stations/radioviewmodel.h"
#include "stations/stationlist.h"

#include <QtTest>

#include <algorithm>
#include <fcntl.h>
#include <linux/videodev2.h>
#include <memory>
#include <sys/ioctl.h>
#include <unistd.h>

namespace {

constexpr int TunerTimeoutMs = 10000;
constexpr int ScanTimeoutMs = 60000;
constexpr int RdsTimeoutMs = 30000;

// The stations of the fake device: Radio Gioconda's capture carries a radio text and an
// artist and title (RadioText Plus), KUFX's the clock time.
constexpr quint32 GiocondaKhz = 89300;
constexpr quint32 KufxKhz = 98500;

// The fake device's own mute control and frequency (in 62.5 Hz), asked beside the service;
// -1 when it does not answer.
struct DeviceState {
    int mute = -1;
    qint64 frequency = -1;
};
DeviceState askDevice(const QString& path)
{
    DeviceState state;
    const int fd = ::open(path.toLocal8Bit().constData(), O_RDWR | O_CLOEXEC);
    if (fd < 0)
        return state;
    v4l2_control mute{V4L2_CID_AUDIO_MUTE, 0};
    v4l2_frequency frequency{};
    if (::ioctl(fd, VIDIOC_G_CTRL, &mute) == 0)
        state.mute = mute.value;
    if (::ioctl(fd, VIDIOC_G_FREQUENCY, &frequency) == 0)
        state.frequency = frequency.frequency;
    ::close(fd);
    return state;
}

QVector<quint32> frequenciesOf(const QVector<FmStation>& stations)
{
    QVector<quint32> frequencies;
    for (const FmStation& station : stations)
        frequencies.append(station.frequency);
    return frequencies;
}

} // namespace

class SessionV4l2Test : public QObject
{
    Q_OBJECT

private slots:
    void scanTuneRdsMuteAndReplug();
};

void SessionV4l2Test::scanTuneRdsMuteAndReplug()
{
    const QString reason = FakeRadioProcess::skipReason();
    if (!reason.isEmpty())
        QSKIP(qPrintable(reason));
    FakeRadioProcess radio({"--station", QStringLiteral("%1=radio-gioconda.txt").arg(GiocondaKhz), "--station",
                            QStringLiteral("%1=kufx-98-5.txt").arg(KufxKhz), "--card", "Test Stick FM", "--block-ms",
                            "5"});
    QVERIFY(radio.isReady());
    DriverService service(QStringList{"--v4l2", radio.path()});
    QVERIFY2(service.isRunning(), qPrintable(service.output()));
    PrivateHome home;
    auto session = std::make_unique<RadioSession>();

    // The device is an FM-only tuner.
    QTRY_VERIFY_WITH_TIMEOUT(session->tuner().devicePresent, TunerTimeoutMs);
    QCOMPARE(session->tuner().deviceName, QStringLiteral("Test Stick FM"));
    QVERIFY(session->tuner().fmOnly);
    QVERIFY(!session->receives(Band::Dab));
    QCOMPARE(session->pageMessage(Band::Dab), QStringLiteral("This tuner receives FM only"));

    // An FM scan finds the device's two stations.
    session->startScan(Band::Fm);
    QCOMPARE(session->scanBand(), Band::Fm);
    QTRY_COMPARE_WITH_TIMEOUT(session->scanBand(), Band::None, ScanTimeoutMs);
    QVector<quint32> found = frequenciesOf(session->stations()->stations()->stations());
    std::sort(found.begin(), found.end());
    QCOMPARE(found, (QVector<quint32>{GiocondaKhz, KufxKhz}));

    // Tuned, the station's real RDS arrives: its PI, radio text, artist and title. The
    // device measures no SNR.
    QVERIFY(session->tune(StationKey::fmStation(GiocondaKhz)));
    QTRY_COMPARE_WITH_TIMEOUT(session->activity(), Activity::Playing, TunerTimeoutMs);
    QCOMPARE(askDevice(radio.path()).frequency, qint64(GiocondaKhz) * 16);
    QVERIFY(!session->tuner().snrMeasured());
    QTRY_COMPARE_WITH_TIMEOUT(session->nowPlaying().completeRadioText, QStringLiteral("FIORELLA MANNOIA - GLI AMANTI"),
                              RdsTimeoutMs);
    QCOMPARE(session->nowPlaying().programmeIdentification, quint16(0x53C5));
    QTRY_COMPARE_WITH_TIMEOUT(session->nowPlaying().item.artist, QStringLiteral("FIORELLA MANNOIA"), RdsTimeoutMs);
    QTRY_COMPARE_WITH_TIMEOUT(session->nowPlaying().item.title, QStringLiteral("GLI AMANTI"), RdsTimeoutMs);

    // Mute and unmute reach the device.
    QCOMPARE(askDevice(radio.path()).mute, 0);
    session->setMuted(true);
    QTRY_COMPARE_WITH_TIMEOUT(askDevice(radio.path()).mute, 1, TunerTimeoutMs);
    session->setMuted(false);
    QTRY_COMPARE_WITH_TIMEOUT(askDevice(radio.path()).mute, 0, TunerTimeoutMs);

    // Unplugged, the tuner goes; plugged in again, it plays the station again.
    QVERIFY(radio.command("unplug", "unplugged"));
    QTRY_VERIFY_WITH_TIMEOUT(!session->tuner().devicePresent, TunerTimeoutMs);
    QCOMPARE(session->activity(), Activity::NoTuner);
    QVERIFY(radio.command("plug", "plugged"));
    QTRY_VERIFY_WITH_TIMEOUT(session->tuner().devicePresent, TunerTimeoutMs);
    QTRY_COMPARE_WITH_TIMEOUT(session->activity(), Activity::Playing, TunerTimeoutMs);
    QCOMPARE(session->chosenStation(), TunedStation::fm(GiocondaKhz));
    QCOMPARE(askDevice(radio.path()).frequency, qint64(GiocondaKhz) * 16);
    QCOMPARE(askDevice(radio.path()).mute, 0);
    QTRY_COMPARE_WITH_TIMEOUT(session->nowPlaying().completeRadioText, QStringLiteral("FIORELLA MANNOIA - GLI AMANTI"),
                              RdsTimeoutMs);

    // The session goes before the service and the device it uses.
    session.reset();
}

QTEST_MAIN(SessionV4l2Test)
#include "tst_session_v4l2.moc"

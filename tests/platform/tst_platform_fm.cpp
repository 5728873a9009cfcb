// The FM side of the simulated tuner through the device library: tuning with the V4L2
// frequency request, statistics, RDS groups (decoded here independently), the band
// search, and the audio switch and mute.
#include "librarycalls.h"
#include "support/driverservice.h"

#include <QtTest>

#include <memory>

namespace {

constexpr uint32_t Station8880 = 88800;   // RDS: PI 0xD318, PTY 10, "VELMORA", one radio text
constexpr uint32_t Station10430 = 104300; // no RDS

void tune(int handle, uint32_t kilohertz)
{
    v4l2_frequency frequency {};
    frequency.tuner = 0;
    frequency.type = V4L2_TUNER_RADIO;
    // The request carries kilohertz times 16, which is units of 62.5 Hz, so 88 800 kHz goes out as
    // 1 420 800.
    frequency.frequency = kilohertz * 16;
    // When this fails, QCOMPARE returns from this helper only, so the calling test goes on after a
    // failed tune.
    QCOMPARE(call(handle, quandrel::RequestSetFrequency, frequency), 0);
}

// Just enough of an RDS decoder: the PS name from groups 0A/0B and the radio text from
// group 2A, with the blocks as the record carries them (high byte first).
class RdsDecoder
{
public:
    // Decoding state builds up across calls: pi and pty are overwritten by every group, while the
    // PS and radio text fill in segment by segment until the bitmasks show them complete.
    void add(const quandrel::rds_record& record)
    {
        const auto block = [&record](int number) {
            // Each block is two bytes of the record, high byte first, so block(1) is made from
            // bytes 2 and 3.
            return quint16(record.blocks[2 * number] << 8 | record.blocks[2 * number + 1]);
        };
        pi = block(0);
        const quint16 b = block(1);
        // PTY is bits 5 to 9 of block B, so a PTY of 10 arrives as 0x0140 in those bits.
        pty = (b >> 5) & 0x1F;
        // The group type is the top four bits, and bit 11 is the version, so both 0A and 0B pass
        // the type 0 test below.
        const int type = b >> 12;
        const bool versionB = b & 0x0800;
        if (type == 0) {
            // The two address bits pick a pair of PS characters: segment 2 fills ps[4] and ps[5].
            const int segment = b & 0x03;
            ps[2 * segment] = char(block(3) >> 8);
            ps[2 * segment + 1] = char(block(3) & 0xFF);
            psSegments |= 1 << segment;
        } else if (type == 2 && !versionB) {
            // Four address bits give 16 segments of 4 characters, which is the 64-character
            // buffer.
            const int segment = b & 0x0F;
            const bool flag = b & 0x10;
            // A toggled A/B flag means a new text is on air, so the old characters and segment
            // marks are dropped.
            if (flag != textFlag) {
                textFlag = flag;
                text.fill('\0');
                textSegments = 0;
            }
            const quint16 c = block(2);
            const quint16 d = block(3);
            const char characters[4] = { char(c >> 8), char(c & 0xFF), char(d >> 8), char(d & 0xFF) };
            for (int index = 0; index < 4; ++index)
                text[4 * segment + index] = characters[index];
            textSegments |= 1 << segment;
        }
    }

    // This holds once all four two-character PS segments have arrived at least once.
    bool nameComplete() const { return psSegments == 0x0F; }
    QString name() const { return QString::fromLatin1(ps, 8); }

    // The radio text once every segment up to its end (0x0D or 64 characters) is in.
    QString radioText() const
    {
        const int end = text.indexOf('\r');
        const int length = end < 0 ? 64 : end;
        // This rounds the length up to whole segments, plus one more when 0x0D starts a segment.
        // With the end at 19, (19+3)/4 gives 5 segments, and 0x0D falls in segment 4. With the end
        // at 20, the result is 5+1=6, so the segment holding 0x0D is also required.
        const int segmentsNeeded = (length + 3) / 4 + (end >= 0 && end % 4 == 0 ? 1 : 0);
        // Without 0x0D the length is 64, which needs 16 segments, the most the buffer holds.
        for (int segment = 0; segment < qMin(segmentsNeeded, 16); ++segment) {
            if (!(textSegments & (1 << segment)))
                return {};
        }
        return QString::fromLatin1(text.left(length)).trimmed();
    }

    quint16 pi = 0;
    // The value is -1 until the first group is added.
    int pty = -1;

private:
    char ps[8] = {};
    int psSegments = 0;
    QByteArray text = QByteArray(64, '\0');
    bool textFlag = false;
    int textSegments = 0;
};

} // namespace

class PlatformFmTest : public QObject
{
    Q_OBJECT

private slots:
    // Every test function gets a freshly started service, so tuner state such as the audio switch
    // does not carry over between tests.
    void init()
    {
        service = std::make_unique<DriverService>(DriverService::scenario("test-basic.json"));
        QVERIFY(service->isRunning());
    }
    void cleanup() { service.reset(); }

    void rdsGivesBackNameAndText();
    void noRdsWithoutAnRdsStation_data();
    void noRdsWithoutAnRdsStation();
    void statisticsFollowTheStation();
    void bandSearchReportsEachStationOnce_data();
    void bandSearchReportsEachStationOnce();
    void audioSwitchAndMute();

private:
    std::unique_ptr<DriverService> service;
};

void PlatformFmTest::rdsGivesBackNameAndText()
{
    OpenNode node("/dev/velmora/radio0");
    QVERIFY(node.isOpen());
    tune(node.handle, Station8880);
    RdsDecoder decoder;
    QByteArray lastBlocks;
    // Polling returns whatever group is current, often the same one again, so only changed block
    // bytes are fed to the decoder. The wait gives up after 20 s.
    const bool decoded = waitUntil([&] {
        quandrel::rds_record record {};
        if (call(node.handle, quandrel::RequestRdsGroup, record) != 0 || !record.valid)
            return false;
        const QByteArray blocks(reinterpret_cast<const char*>(record.blocks), 8);
        if (blocks != lastBlocks)
            decoder.add(record);
        lastBlocks = blocks;
        return decoder.nameComplete() && !decoder.radioText().isEmpty();
    }, 20000);
    QVERIFY(decoded);
    QCOMPARE(decoder.pi, quint16(0xD318));
    QCOMPARE(decoder.pty, 10);
    // name() does not trim, so the trailing padding space of the eight-character PS stays.
    QCOMPARE(decoder.name(), QString("VELMORA "));
    QCOMPARE(decoder.radioText(), QString("Velmora test text 1"));
}

void PlatformFmTest::noRdsWithoutAnRdsStation_data()
{
    QTest::addColumn<uint>("frequency");
    QTest::newRow("station without RDS") << uint(Station10430);
    // This frequency is empty in the scenario, as the statistics test also expects.
    QTest::newRow("empty frequency") << 99000u;
}

void PlatformFmTest::noRdsWithoutAnRdsStation()
{
    QFETCH(uint, frequency);
    OpenNode node("/dev/velmora/radio0");
    QVERIFY(node.isOpen());
    tune(node.handle, frequency);
    for (int poll = 0; poll < 5; ++poll) {
        quandrel::rds_record record {};
        // Presetting a nonzero marker proves the call writes valid = 0, rather than leaving a
        // zero-initialised field untouched.
        record.valid = 0xEE;
        QCOMPARE(call(node.handle, quandrel::RequestRdsGroup, record), 0);
        QCOMPARE(int(record.valid), 0);
        // Five polls 40 ms apart span about 200 ms, long enough for a group to appear if one were
        // sent.
        QThread::msleep(40);
    }
}

void PlatformFmTest::statisticsFollowTheStation()
{
    OpenNode node("/dev/velmora/radio0");
    QVERIFY(node.isOpen());
    quandrel::fm_statistics statistics {};
    tune(node.handle, Station8880);  // RSSI 45, SNR 30 in the scenario
    QCOMPARE(call(node.handle, quandrel::RequestFmStatistics, statistics), 0);
    // RSSI may differ by 1 and SNR by 2 from the scenario's values.
    QVERIFY2(statistics.rssi >= 44 && statistics.rssi <= 46, QByteArray::number(statistics.rssi));
    QVERIFY2(statistics.snr >= 28 && statistics.snr <= 32, QByteArray::number(statistics.snr));

    tune(node.handle, 99000);
    statistics = {};
    QCOMPARE(call(node.handle, quandrel::RequestFmStatistics, statistics), 0);
    QVERIFY2(statistics.rssi < 20, QByteArray::number(statistics.rssi));
    QVERIFY2(statistics.snr < 5, QByteArray::number(statistics.snr));
}

void PlatformFmTest::bandSearchReportsEachStationOnce_data()
{
    QTest::addColumn<int>("pollPauseMs");
    QTest::newRow("polled as the program does") << 40;
    // The whole band (206 steps of 1 ms) passes before the first poll.
    QTest::newRow("first poll after the band") << 600;
}

void PlatformFmTest::bandSearchReportsEachStationOnce()
{
    QFETCH(int, pollPauseMs);
    OpenNode node("/dev/velmora/radio0");
    QVERIFY(node.isOpen());
    quandrel::fm_scan_start start {};
    QCOMPARE(call(node.handle, quandrel::RequestFmScanStart, start), 0);

    QList<uint> locked;
    uint lastBusy = 0;
    quandrel::fm_scan_status status {};
    // The loop ends on ScanFinished. The 10 000-poll bound only caps a scan that never finishes.
    for (int poll = 0; poll < 10000; ++poll) {
        QThread::msleep(poll == 0 ? pollPauseMs : 40);
        QCOMPARE(call(node.handle, quandrel::RequestFmScanStatus, status), 0);
        if (status.status == quandrel::ScanFinished)
            break;
        if (status.status == quandrel::ScanLocked) {
            // Each ScanLocked read is recorded, so a station reported on two polls would show up
            // twice and fail the comparison below.
            locked << status.frequency;
        } else {
            QCOMPARE(int(status.status), int(quandrel::ScanBusy));
            // Busy frequencies never go back, stay within 87.5 to 108 MHz, and sit on the 100 kHz
            // grid: 87 500 to 108 000 is 206 frequencies.
            QVERIFY(status.frequency >= lastBusy && status.frequency >= 87500 && status.frequency <= 108000);
            QCOMPARE(status.frequency % 100, 0u);
            lastBusy = status.frequency;
        }
    }
    QCOMPARE(int(status.status), int(quandrel::ScanFinished));
    QCOMPARE(status.frequency, 108000u);
    QCOMPARE(locked, (QList<uint> { Station8880, Station10430 }));
    // A further read after the end must still report ScanFinished.
    QCOMPARE(call(node.handle, quandrel::RequestFmScanStatus, status), 0);
    QCOMPARE(int(status.status), int(quandrel::ScanFinished));
}

void PlatformFmTest::audioSwitchAndMute()
{
    OpenNode node("/dev/velmora/radio0");
    QVERIFY(node.isOpen());
    quandrel::audio_switch audio {};
    QCOMPARE(call(node.handle, quandrel::RequestAudioSwitchRead, audio), 0);
    QCOMPARE(int(audio.outputOn), 0);  // a fresh tuner has its output off

    audio = { 1, 0 };
    QCOMPARE(call(node.handle, quandrel::RequestAudioSwitchOn, audio), 0);
    audio = {};
    QCOMPARE(call(node.handle, quandrel::RequestAudioSwitchRead, audio), 0);
    QCOMPARE(int(audio.outputOn), 1);

    // Muting and unmuting through the V4L2 control must both succeed without turning off the
    // output switch read below.
    v4l2_control mute { V4L2_CID_AUDIO_MUTE, 1 };
    QCOMPARE(call(node.handle, quandrel::RequestSetControl, mute), 0);
    mute.value = 0;
    QCOMPARE(call(node.handle, quandrel::RequestSetControl, mute), 0);

    // The output stays on for the tuner, whichever node reads it.
    OpenNode dab("/dev/velmora/dab0");
    QVERIFY(dab.isOpen());
    audio = {};
    QCOMPARE(call(dab.handle, quandrel::RequestAudioSwitchRead, audio), 0);
    QCOMPARE(int(audio.outputOn), 1);
}

// Runs the tests with a non-GUI application object.
QTEST_GUILESS_MAIN(PlatformFmTest)
#include "tst_platform_fm.moc"

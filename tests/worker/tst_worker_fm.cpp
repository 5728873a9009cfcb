// FM tuning, statistics and RDS: the programme service name and the radio text decoded
// with the RDS basic character set.
#include "rdsfixture.h"
#include "workerrig.h"

#include "worker/rdscharset.h"

#include <QSignalSpy>
#include <QtTest>

namespace {

// One RDS group: type, version B, the low five bits of block B, blocks C and D as bytes.
QByteArray group(int type, bool versionB, int lowBits, const QByteArray& c, const QByteArray& d)
{
    QByteArray blocks = QByteArray::fromHex("9e04");
    blocks.append(char((type << 4) | (versionB ? 0x08 : 0) | 0x01));  // PTY 10
    blocks.append(char(0x40 | lowBits));
    blocks.append(versionB ? QByteArray::fromHex("9e04") : c);
    blocks.append(d);
    Q_ASSERT(blocks.size() == 8);
    return blocks;
}

QByteArray ps(int segment, const QByteArray& two, bool versionB = false)
{
    return group(0, versionB, 0x08 | segment, QByteArray::fromHex("e10b"), two);
}

QByteArray textA(int segment, const QByteArray& four, bool flagB = false)
{
    return group(2, false, (flagB ? 0x10 : 0) | segment, four.left(2), four.mid(2, 2));
}

QByteArray textB(int segment, const QByteArray& two, bool flagB = false)
{
    return group(2, true, (flagB ? 0x10 : 0) | segment, QByteArray(), two);
}

QString publishedName(Worker& worker)
{
    QString name, text;
    worker.getRDS(name, text);
    return name;
}

QString publishedText(Worker& worker)
{
    QString name, text;
    worker.getRDS(name, text);
    return text;
}

void feed(Worker& worker, const QVector<QByteArray>& groups)
{
    for (const QByteArray& blocks : groups)
        worker.handleRdsGroup(reinterpret_cast<const quint8*>(blocks.constData()));
}

} // namespace

using Groups = QVector<QByteArray>;

class WorkerFmTest : public QObject
{
    Q_OBJECT

private slots:
    void tuneSendsSixteenthsOfKhz();
    void tuneClearsRds();
    void failedStatisticsKeepValues();
    void charsetTable_data();
    void charsetTable();
    void programmeServiceName_data();
    void programmeServiceName();
    void radioText_data();
    void radioText();
    void repeatedGroupIsHandledOnce();
    void stationFixture();
};

void WorkerFmTest::tuneSendsSixteenthsOfKhz()
{
    WorkerRig rig;
    rig.startWithTuner();
    rig.worker.setFmFrequency(88800);
    rig.worker.runPass();
    const QVector<RecordedRequest> tunes = rig.library.requestsOf(quandrel::RequestSetFrequency);
    QCOMPARE(tunes.size(), 1);
    const auto* tuning = reinterpret_cast<const v4l2_frequency*>(tunes.first().sent.constData());
    QCOMPARE(tuning->frequency, quint32(1420800));
    QCOMPARE(tuning->tuner, quint32(0));
    QCOMPARE(tuning->type, quint32(V4L2_TUNER_RADIO));
    for (quint32 reserved : tuning->reserved)
        QCOMPARE(reserved, quint32(0));
    QCOMPARE(tunes.first().handle, WorkerTestAccess::radioFD(rig.worker));
}

void WorkerFmTest::tuneClearsRds()
{
    WorkerRig rig;
    rig.startInFm();
    feed(rig.worker, {ps(0, "AB"), textA(0, "Text")});
    QCOMPARE(publishedName(rig.worker), QStringLiteral("AB"));

    rig.setRdsGroup(QByteArray());  // the new station sends nothing yet
    rig.worker.setFmFrequency(99900);
    rig.worker.runPass();
    QCOMPARE(publishedName(rig.worker), QString());
    QCOMPARE(publishedText(rig.worker), QString());
    QCOMPARE(WorkerTestAccess::receivedRadioText(rig.worker), QString());
    QCOMPARE(rig.worker.getCompleteRadioText(), QString());
}

void WorkerFmTest::failedStatisticsKeepValues()
{
    WorkerRig rig;
    rig.startWithTuner();
    rig.worker.setRadioMode(RadioModeFm);
    int result = 0;
    rig.library.on(quandrel::RequestFmStatistics, [&result](QByteArray& record) {
        record[0] = char(result == 0 ? -62 : 5);
        record[1] = char(result == 0 ? -3 : 5);
        record[3] = char(200);
        return result;
    });
    rig.worker.readFmStatistics();
    result = -1;
    rig.worker.readFmStatistics();

    int rssi = 0, snr = 0, third = 0;
    rig.worker.getFMStat(rssi, snr, third);
    QCOMPARE(rssi, -62);
    QCOMPARE(snr, -3);
    QCOMPARE(third, 200);
}

void WorkerFmTest::charsetTable_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("text");
    QTest::newRow("space") << 0x20 << " ";
    QTest::newRow("A") << 0x41 << "A";
    QTest::newRow("currency sign, not dollar") << 0x24 << QStringLiteral("\u00a4");
    QTest::newRow("horizontal bar") << 0x5E << QStringLiteral("\u2015");
    QTest::newRow("double vertical line") << 0x60 << QStringLiteral("\u2016");
    QTest::newRow("macron") << 0x7E << QStringLiteral("\u00af");
    QTest::newRow("0x7F has none") << 0x7F << "";
    QTest::newRow("a acute") << 0x80 << QStringLiteral("\u00e1");
    QTest::newRow("beta") << 0x8D << QStringLiteral("\u03b2");
    QTest::newRow("a umlaut") << 0x91 << QStringLiteral("\u00e4");
    QTest::newRow("u umlaut") << 0x99 << QStringLiteral("\u00fc");
    QTest::newRow("euro") << 0xA9 << QStringLiteral("\u20ac");
    QTest::newRow("dollar") << 0xAB << "$";
    QTest::newRow("eth") << 0xCE << QStringLiteral("\u00d0");
    QTest::newRow("T stroke") << 0xEE << QStringLiteral("\u0166");
    QTest::newRow("t stroke") << 0xFE << QStringLiteral("\u0167");
    QTest::newRow("0xFF has none") << 0xFF << "";
    QTest::newRow("0x19 is u umlaut") << 0x19 << QStringLiteral("\u00fc");
    QTest::newRow("end of text left out") << 0x0D << "";
    QTest::newRow("line feed left out") << 0x0A << "";
    QTest::newRow("soft hyphen left out") << 0x1F << "";
    QTest::newRow("zero left out") << 0x00 << "";
}

void WorkerFmTest::charsetTable()
{
    QFETCH(int, code);
    QFETCH(QString, text);
    const char byte = char(code);
    QCOMPARE(rdsToUnicode(&byte, 1), text);

    // Every code from 0x20 to 0xFE has a character except 0x7F; no control code has one.
    int characters = 0;
    for (int c = 0; c < 256; ++c)
        characters += isRdsCharacter(quint8(c)) ? 1 : 0;
    QCOMPARE(characters, 222);
}

void WorkerFmTest::programmeServiceName_data()
{
    QTest::addColumn<Groups>("groups");
    QTest::addColumn<QString>("name");

    QTest::newRow("first segment") << Groups{ps(0, "KV")} << "KV";
    QTest::newRow("later segment alone") << Groups{ps(1, "LL")} << "";
    QTest::newRow("all four in any order")
        << Groups{ps(2, "L "), ps(0, "KV"), ps(3, "FM"), ps(1, "\xd1L")} << QStringLiteral("KV\u00c4LL FM");
    QTest::newRow("missing segment ends the name") << Groups{ps(0, "KV"), ps(2, "L ")} << "KV";
    QTest::newRow("version B") << Groups{ps(0, "P4", true), ps(1, " G", true)} << "P4 G";
    QTest::newRow("letter above 0x7F first") << Groups{ps(0, "\xd7r"), ps(1, "e ")} << QStringLiteral("\u00d6re ");
    QTest::newRow("control code first") << Groups{ps(0, "\x0d" "A"), ps(1, "BC")} << "";
    QTest::newRow("control code second") << Groups{ps(0, "A\x01"), ps(1, "BC")} << "";
    QTest::newRow("0x19 is not a table character") << Groups{ps(0, "\x19" "A")} << "";
    QTest::newRow("code without character") << Groups{ps(0, "\xff" "A")} << "";
    QTest::newRow("control codes later are left out")
        << Groups{ps(0, "AB"), ps(1, "\x0a" "C"), ps(2, "DE"), ps(3, "FG")} << "ABCDEFG";
    QTest::newRow("published name kept when the first segment turns bad")
        << Groups{ps(0, "AB"), ps(1, "CD"), ps(0, "\x01\x02")} << "ABCD";
    QTest::newRow("later segments follow the published name")
        << Groups{ps(0, "AB"), ps(1, "CD"), ps(0, "XY")} << "XYCD";
}

void WorkerFmTest::programmeServiceName()
{
    QFETCH(Groups, groups);
    QFETCH(QString, name);
    WorkerRig rig;
    feed(rig.worker, groups);
    QCOMPARE(publishedName(rig.worker), name);
}

void WorkerFmTest::radioText_data()
{
    QTest::addColumn<Groups>("groups");
    QTest::addColumn<QString>("text");

    QTest::newRow("buffer order") << Groups{textA(1, "EFGH"), textA(0, "ABCD")} << "ABCDEFGH";
    QTest::newRow("gaps close up") << Groups{textA(0, "ABCD"), textA(15, "WXYZ")} << "ABCDWXYZ";
    QTest::newRow("segment sent again") << Groups{textA(0, "ABCD"), textA(0, "abcd")} << "abcd";
    QTest::newRow("flag change clears")
        << Groups{textA(0, "ABCD"), textA(1, "EFGH"), textA(0, "WXYZ", true)} << "WXYZ";
    QTest::newRow("same flag keeps") << Groups{textA(0, "ABCD", true), textA(1, "EFGH", true)} << "ABCDEFGH";
    QTest::newRow("0x19 becomes u umlaut") << Groups{textA(0, "Gr\x19n")} << QStringLiteral("Gr\u00fcn");
    QTest::newRow("codes above 0x7F")
        << Groups{textA(0, "Kv\x91l"), textA(1, "l \xa9\x8d")} << QStringLiteral("Kv\u00e4ll \u20ac\u03b2");
    QTest::newRow("RDS differs from ASCII") << Groups{textA(0, "$^`~")}
                                            << QStringLiteral("\u00a4\u2015\u2016\u00af");
    QTest::newRow("control codes left out") << Groups{textA(0, "A\x0a" "B\x0d")} << "AB";
    QTest::newRow("version B: two characters from block D")
        << Groups{textB(1, "CD"), textB(0, "AB"), textB(15, "YZ")} << "ABCDYZ";
    QTest::newRow("version B ignores block C") << Groups{textB(0, "Hi")} << "Hi";
    QTest::newRow("version B flag change clears")
        << Groups{textB(0, "AB"), textB(1, "CD"), textB(0, "XY", true)} << "XY";
    QTest::newRow("other group types change nothing")
        << Groups{textA(0, "ABCD"), group(4, false, 1, QByteArray::fromHex("d85c"), QByteArray::fromHex("a784")),
                  group(1, false, 0, QByteArray::fromHex("20e4"), QByteArray(2, '\0'))}
        << "ABCD";
}

void WorkerFmTest::radioText()
{
    QFETCH(Groups, groups);
    QFETCH(QString, text);
    WorkerRig rig;
    feed(rig.worker, groups);
    QCOMPARE(publishedText(rig.worker), text);
    QCOMPARE(publishedName(rig.worker), QString());
}

// The tuner hands out its latest group until a new one arrives: a group read again is not
// stored again, and a new group is published and signalled.
void WorkerFmTest::repeatedGroupIsHandledOnce()
{
    WorkerRig rig;
    rig.startInFm();
    QSignalSpy updated(&rig.worker, &Worker::fmsignalstatsUpdated);
    rig.setRdsGroup(textA(0, "ABCD"));
    rig.worker.runPass();
    QCOMPARE(publishedText(rig.worker), QStringLiteral("ABCD"));
    QCOMPARE(updated.count(), 1);

    // The same group again after the text flag went to B through another group: storing it
    // again would put ABCD back.
    feed(rig.worker, {textA(1, "EFGH", true)});
    rig.worker.runPass();
    QCOMPARE(publishedText(rig.worker), QStringLiteral("EFGH"));
    QCOMPARE(updated.count(), 1);
}

void WorkerFmTest::stationFixture()
{
    WorkerRig rig;
    rig.startInFm();
    QVector<QByteArray> groups;
    int next = 0;
    rig.library.on(quandrel::RequestRdsGroup, [&](QByteArray& record) {
        if (next >= groups.size())
            return 0;
        record[0] = 1;
        const QByteArray blocks = groups.at(next++);
        std::memcpy(record.data() + 6, blocks.constData(), 8);
        return 0;
    });
    auto play = [&](const QVector<const char*>& hexGroups) {
        groups.clear();
        next = 0;
        for (const char* hex : hexGroups)
            groups.append(QByteArray::fromHex(hex));
        for (int pass = 0; pass < 10 * groups.size() && next < groups.size(); ++pass)
            rig.worker.runPass();
    };

    play(kvallfm::FirstText.mid(0, 1));
    QCOMPARE(publishedName(rig.worker), QStringLiteral("KV"));
    play(kvallfm::FirstText.mid(1));
    QCOMPARE(publishedName(rig.worker), QStringLiteral("KV\u00c4LL FM"));
    QCOMPARE(publishedText(rig.worker), QStringLiteral("Vega Kv\u00e4ll: Nattsv\u00e4rmare med \u00c5sa \u00d6berg!"));

    play(kvallfm::SecondText);
    QCOMPARE(publishedName(rig.worker), QStringLiteral("KV\u00c4LL FM"));
    QCOMPARE(publishedText(rig.worker), QStringLiteral("Nu: Gr\u00fcn - Sommarregn"));
}

QTEST_GUILESS_MAIN(WorkerFmTest)
#include "tst_worker_fm.moc"

// FM tuning, statistics and RDS: the programme service name and the radio text decoded
// with the RDS basic character set, from the groups the tuner hands out.
#include "support/workerrig.h"

#include "support/rdsfixture.h"
#include "support/rdsgroups.h"
#include "support/rdstextcases.h"
#include "decoders/rdscharset.h"

#include <QSignalSpy>
#include <QtTest>

namespace {

// Splits the one getRDS call, which fills the name and the text together, so that a test can
// compare only the programme service name.
QString publishedName(const Worker& worker)
{
    QString name, text;
    worker.getRDS(name, text);
    return name;
}

// The same call as publishedName, keeping only the radio text.
QString publishedText(const Worker& worker)
{
    QString name, text;
    worker.getRDS(name, text);
    return text;
}

} // namespace

using namespace rds;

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
    void groupReadAgainTellsNothingNew();
    void stationFixture();
};

// The worker asks for 88800 kHz, and the tuner is sent the frequency in units of 1/16 kHz: 88800 ×
// 16 = 1420800.
void WorkerFmTest::tuneSendsSixteenthsOfKhz()
{
    WorkerRig rig;
    rig.startWithTuner();
    rig.worker.setFmFrequency(88800);
    QVERIFY(rig.runUntilRequest(quandrel::RequestSetFrequency, 100));
    const QVector<RecordedRequest> tunes = rig.library.requestsOf(quandrel::RequestSetFrequency);
    QCOMPARE(tunes.size(), 1);
    // The recorded request bytes are read back as the V4L2 frequency structure. Its reserved words
    // must all be zero, as V4L2 expects of callers.
    const auto* tuning = reinterpret_cast<const v4l2_frequency*>(tunes.first().sent.constData());
    QCOMPARE(tuning->frequency, quint32(1420800));
    QCOMPARE(tuning->tuner, quint32(0));
    QCOMPARE(tuning->type, quint32(V4L2_TUNER_RADIO));
    for (quint32 reserved : tuning->reserved)
        QCOMPARE(reserved, quint32(0));
    QCOMPARE(tunes.first().result, 0);  // on the open node
    QCOMPARE(rig.status().mode, Band::Fm);
    QCOMPARE(rig.status().tuned, TunedStation::fm(88800));
    // No statistics have been read since the tune yet, so the reception is still in the tuning
    // state.
    QCOMPARE(rig.status().reception, Reception::Tuning);
}

void WorkerFmTest::tuneClearsRds()
{
    WorkerRig rig;
    rig.startInFm();
    // The 0x0D in the second radio-text segment ends the text. That is why the complete radio text
    // is "Text" and not padded to its full length.
    QVERIFY(rig.playRdsGroups({ps(0, "AB"), textA(0, "Text"), textA(1, "\x0d   ")}));
    QCOMPARE(publishedName(rig.worker), QStringLiteral("AB"));
    QCOMPARE(rig.worker.nowPlaying().completeRadioText, QStringLiteral("Text"));

    rig.setRdsGroup(QByteArray());  // the new station sends nothing yet
    rig.worker.setFmFrequency(99900);
    QVERIFY(rig.runUntilRequest(quandrel::RequestSetFrequency, 100));
    QCOMPARE(publishedName(rig.worker), QString());
    QCOMPARE(publishedText(rig.worker), QString());
    QCOMPARE(rig.worker.nowPlaying().completeRadioText, QString());
    QVERIFY(!rig.worker.nowPlaying().hasProgrammeIdentification);
    // The window is told of the empty station with the tune.
    QCOMPARE(rig.toldNowPlaying.constLast().programmeServiceName, QString());
}

// The first statistics read succeeds with -62, -3 and 200. The second returns -1 with other
// values, which the worker must ignore, keeping the earlier ones.
void WorkerFmTest::failedStatisticsKeepValues()
{
    WorkerRig rig;
    rig.startInFm();
    int result = 0;
    rig.library.on(quandrel::RequestFmStatistics, [&result](QByteArray& record) {
        // Byte 0 holds -62 as a signed char. Reading back -62 shows the worker takes the RSSI byte
        // as signed.
        record[0] = char(result == 0 ? -62 : 5);
        record[1] = char(result == 0 ? -3 : 5);
        record[3] = char(200);
        return result;
    });
    QVERIFY(rig.runUntilRequest(quandrel::RequestFmStatistics));
    // The handler captures result by reference, so only the next statistics read sees the failure.
    result = -1;
    QVERIFY(rig.runUntilRequest(quandrel::RequestFmStatistics));

    int rssi = 0, snr = 0, third = 0;
    rig.worker.getFMStat(rssi, snr, third);
    QCOMPARE(rssi, -62);
    QCOMPARE(snr, -3);
    QCOMPARE(third, 200);
    QCOMPARE(rig.status().rssi, qint8(-62));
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
    // A single code is decoded on its own. An empty expected string means that code yields no
    // character at all.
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
    addProgrammeServiceNameCases();
}

void WorkerFmTest::programmeServiceName()
{
    // The groups and the expected name come from the shared case table. Each row starts a fresh
    // rig, so no RDS state carries over between rows.
    QFETCH(Groups, groups);
    QFETCH(QString, name);
    WorkerRig rig;
    rig.startInFm();
    QVERIFY(rig.playRdsGroups(groups));
    QCOMPARE(publishedName(rig.worker), name);
    QCOMPARE(rig.worker.nowPlaying().programmeServiceName, name);
}

void WorkerFmTest::radioText_data()
{
    addRadioTextCases();
}

void WorkerFmTest::radioText()
{
    QFETCH(Groups, groups);
    QFETCH(QString, text);
    WorkerRig rig;
    rig.startInFm();
    QVERIFY(rig.playRdsGroups(groups));
    QCOMPARE(publishedText(rig.worker), text);
    // The radio-text cases publish no name. A text group must never fill in the programme service
    // name.
    QCOMPARE(publishedName(rig.worker), QString());
}

// The tuner hands out its latest group until a new one arrives: read again, it tells the
// window nothing new.
void WorkerFmTest::groupReadAgainTellsNothingNew()
{
    WorkerRig rig;
    rig.startInFm();
    // The spy is connected before the group is set, so it counts only what this one repeated group
    // causes.
    QSignalSpy told(&rig.worker, &Worker::nowPlayingChanged);
    rig.setRdsGroup(ps(0, "AB"));
    rig.runFor(2000);
    // Over 2000 ms the same group is read well over ten times. Even so, only the first read
    // changes what is published, so only one notice goes out.
    QVERIFY(rig.library.requestsOf(quandrel::RequestRdsGroup).size() > 10);
    QCOMPARE(told.count(), 1);
    QCOMPARE(told.at(0).at(0).value<NowPlaying>().programmeServiceName, QStringLiteral("AB"));
}

// A station as the tuner hands it out, each group often read twice.
void WorkerFmTest::stationFixture()
{
    WorkerRig rig;
    rig.startInFm();

    // Only the first group of the fixture is played. Its two characters form the first segment of
    // the name, which is published as it stands.
    QVERIFY(rig.playRdsGroups(rds::groups(kvallfm::FirstText.mid(0, 1))));
    QCOMPARE(publishedName(rig.worker), QStringLiteral("KV"));
    QVERIFY(rig.playRdsGroups(rds::groups(kvallfm::FirstText.mid(1))));
    QCOMPARE(publishedName(rig.worker), kvallfm::Name);
    QCOMPARE(publishedText(rig.worker), kvallfm::FirstTextDecoded);

    QVERIFY(rig.playRdsGroups(rds::groups(kvallfm::SecondText)));
    QCOMPARE(publishedName(rig.worker), kvallfm::Name);
    QCOMPARE(publishedText(rig.worker), kvallfm::SecondTextDecoded);
    // The complete radio text equals the decoded second text, so an end of that text was seen.
    QCOMPARE(rig.worker.nowPlaying().completeRadioText, kvallfm::SecondTextDecoded);
}

// Runs the tests with a core application and no GUI.
QTEST_GUILESS_MAIN(WorkerFmTest)
#include "tst_worker_fm.moc"

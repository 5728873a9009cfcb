// FM tuning, statistics and RDS: the programme service name and the radio text decoded
// with the RDS basic character set.
#include "workerrig.h"

#include "support/rdsfixture.h"
#include "support/rdsgroups.h"
#include "support/rdstextcases.h"
#include "decoders/rdscharset.h"

#include <QSignalSpy>
#include <QtTest>

namespace {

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
    addProgrammeServiceNameCases();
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
    addRadioTextCases();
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
        groups = rds::groups(hexGroups);
        next = 0;
        for (int pass = 0; pass < 10 * groups.size() && next < groups.size(); ++pass)
            rig.worker.runPass();
    };

    play(kvallfm::FirstText.mid(0, 1));
    QCOMPARE(publishedName(rig.worker), QStringLiteral("KV"));
    play(kvallfm::FirstText.mid(1));
    QCOMPARE(publishedName(rig.worker), kvallfm::Name);
    QCOMPARE(publishedText(rig.worker), kvallfm::FirstTextDecoded);

    play(kvallfm::SecondText);
    QCOMPARE(publishedName(rig.worker), kvallfm::Name);
    QCOMPARE(publishedText(rig.worker), kvallfm::SecondTextDecoded);
}

QTEST_GUILESS_MAIN(WorkerFmTest)
#include "tst_worker_fm.moc"

// RDS group logs as the driver service imports them: time stamps or none, errored blocks,
// comments, and the lines it refuses with their number; and playing a log over and over.
#include "rdslog.h"

#include <QtTest>

namespace {

constexpr int64_t GroupMicros = broadcast::RdsGroupMicroseconds;

// "0:D318 1:2410@87579": each group's block A in hex (its first block) and its time.
QString summary(const broadcast::RdsLog& log)
{
    QStringList parts;
    // Block A is printed as four upper-case hex digits, zero-padded, so the lower-case "d31a" of a
    // log compares as D31A; the group's time follows the "@".
    for (const broadcast::RdsLogGroup& group : log.groups)
        parts << QStringLiteral("%1@%2").arg(group.group.blocks[0], 4, 16, QChar('0')).toUpper().arg(group.atMicroseconds);
    return parts.join(' ');
}

} // namespace

class RdsLogTest : public QObject
{
    Q_OBJECT

private slots:
    void readsLogs_data();
    void readsLogs();
    void refusesBadLines_data();
    void refusesBadLines();
    void playsOverAndOver();
};

void RdsLogTest::readsLogs_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QString>("groups");   // block A @ microseconds
    QTest::addColumn<qint64>("length");    // of one pass

    // Without stamps the nth kept line lands at n * GroupMicros, and the pass lasts one step past
    // the last group, here 3 * GroupMicros.
    QTest::newRow("no stamps: a group each 87.6 ms")
        << QByteArray("D318 3558 0000 4BD7\nD319 2410 4641 4E43\nd31a 2411 5920 2d20\n")
        << QString("D318@0 D319@%1 D31A@%2").arg(GroupMicros).arg(2 * GroupMicros) << qint64(3 * GroupMicros);
    // Stamps count from the first one: 12:00:01.250 is 250000 µs after 12:00:01.000, and the pass
    // again ends one step after the last group.
    QTest::newRow("time of day, milliseconds")
        << QByteArray("12:00:01.000 D318 3558 0000 4BD7\n12:00:01.250 D319 2410 4641 4E43\n")
        << "D318@0 D319@250000" << qint64(250000 + GroupMicros);
    // An earlier time of day is taken as the next day: 23:59:59.900 to 00:00:00.100 gives 200000
    // µs rather than a refusal.
    QTest::newRow("time of day across midnight")
        << QByteArray("23:59:59.900 D318 3558 0000 4BD7\n00:00:00.100 D319 2410 4641 4E43\n")
        << "D318@0 D319@200000" << qint64(200000 + GroupMicros);
    QTest::newRow("seconds as a number")
        << QByteArray("10.5 D318 3558 0000 4BD7\n11 D319 2410 4641 4E43\n12.25 D31A 2411 5920 2D20\n")
        << "D318@0 D319@500000 D31A@1750000" << qint64(1750000 + GroupMicros);
    // "----" marks an errored block; the group is left out but its slot still counts, so D31A
    // stays at 2 * GroupMicros and the pass keeps three steps.
    QTest::newRow("an errored block drops its group, not its time")
        << QByteArray("D318 3558 0000 4BD7\nD319 ---- 4641 4E43\nD31A 2411 5920 2D20\n")
        << QString("D318@0 D31A@%1").arg(2 * GroupMicros) << qint64(3 * GroupMicros);
    QTest::newRow("comments, empty lines, Windows line ends")
        << QByteArray("# Station, 2021-07-18: what it shows\r\n\r\n  D318 3558 0000 4BD7\r\n# more\r\nD319 2410 4641 4E43\r\n")
        << QString("D318@0 D319@%1").arg(GroupMicros) << qint64(2 * GroupMicros);
}

void RdsLogTest::readsLogs()
{
    QFETCH(QByteArray, text);
    QFETCH(QString, groups);
    QFETCH(qint64, length);
    broadcast::RdsLog log;
    std::string error;
    QVERIFY2(broadcast::readRdsLog(text.toStdString(), log, error), error.c_str());
    QCOMPARE(summary(log), groups);
    QCOMPARE(log.lengthMicroseconds, length);
    // Every row starts with the same block B, so this checks that the blocks after A are kept as
    // well.
    QCOMPARE(log.groups.front().group.blocks[1], uint16_t(0x3558));
}

void RdsLogTest::refusesBadLines_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QString>("message");

    QTest::newRow("three blocks") << QByteArray("# x\nD318 3558 0000 4BD7\nD318 3558 0000\n")
                                  << "rds log line 3: expected four blocks";
    QTest::newRow("a block of three digits") << QByteArray("D318 358 0000 4BD7\n") << "rds log line 1: \"358\" is not a block";
    QTest::newRow("not hex") << QByteArray("\nD318 3558 00G0 4BD7\n") << "rds log line 2: \"00G0\" is not a block";
    QTest::newRow("no time stamp") << QByteArray("at D318 3558 0000 4BD7\n") << "rds log line 1: \"at\" is no time stamp";
    QTest::newRow("minute 61") << QByteArray("12:61:00.000 D318 3558 0000 4BD7\n") << "rds log line 1: \"12:61:00.000\" is no time stamp";
    // Only the start of each message is fixed, so a refusal may go on after "before".
    QTest::newRow("time going backwards")
        << QByteArray("5.0 D318 3558 0000 4BD7\n4.0 D318 3558 0000 4BD7\n") << "rds log line 2: the time stamp 4.0 is before";
    // A text with no usable group fails even though no line is refused; the next row gets there
    // through a dropped group.
    QTest::newRow("nothing but comments") << QByteArray("# nothing\n") << "rds log: no group";
    QTest::newRow("every group errored") << QByteArray("D318 ---- 0000 4BD7\n") << "rds log: no group";
}

void RdsLogTest::refusesBadLines()
{
    QFETCH(QByteArray, text);
    QFETCH(QString, message);
    broadcast::RdsLog log;
    std::string error;
    QVERIFY(!broadcast::readRdsLog(text.toStdString(), log, error));
    QVERIFY2(QString::fromStdString(error).startsWith(message), error.c_str());
    // A refused log must leave no groups behind, not even those read before the bad line.
    QVERIFY(log.groups.empty());
}

// The group on air is the last one come; the pass starts over after the last group's time,
// and before the first group of a later pass the last one of the pass before stays on air.
void RdsLogTest::playsOverAndOver()
{
    broadcast::RdsLog log;
    std::string error;
    // The errored first line still sets the time origin: D319 sits at 100000 µs and D31A at 300000
    // µs, so a pass lasts 300000 + GroupMicros.
    QVERIFY(broadcast::readRdsLog("1.0 D318 ---- 0000 4BD7\n1.1 D319 3558 0000 4BD7\n1.3 D31A 3558 0000 4BD7\n", log, error));
    const int64_t length = 300000 + GroupMicros;
    QCOMPARE(log.lengthMicroseconds, length);
    const auto blockA = [&log](int64_t micros) {
        const broadcast::RdsGroup* group = log.groupAt(micros);
        return group ? int(group->blocks[0]) : 0;
    };
    QCOMPARE(blockA(0), 0);  // the first group was errored: nothing yet
    QCOMPARE(blockA(100000), 0xD319);
    QCOMPARE(blockA(299999), 0xD319);
    QCOMPARE(blockA(300000), 0xD31A);
    // At exactly one pass length a new pass starts, but its first kept group is not due until
    // 100000 µs in, so the last group of the pass before stays on air.
    QCOMPARE(blockA(length), 0xD31A);
    QCOMPARE(blockA(length + 100000), 0xD319);
    // 5 * length + 300000 is 300000 µs into the sixth pass, where D31A comes.
    QCOMPARE(blockA(5 * length + 300000), 0xD31A);
}

QTEST_GUILESS_MAIN(RdsLogTest)
#include "tst_rdslog.moc"

// One copy per user: the first claim holds, a later one asks the first to come forward and
// gives way; a lock left by a copy that is gone does not keep the radio from starting.
#include "ui/singleinstance.h"

#include <QFile>
#include <QLockFile>
#include <QSignalSpy>
#include <QSysInfo>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

class TestSingleInstance : public QObject
{
    Q_OBJECT

private slots:
    void secondCopyGivesWayAndRaisesTheFirst();
    void lockOfAGoneCopyIsTakenOver();
    void otherDirectoriesDoNotMeet();
};

void TestSingleInstance::secondCopyGivesWayAndRaisesTheFirst()
{
    QTemporaryDir runtime;
    auto first = std::make_unique<SingleInstance>(runtime.path());
    QSignalSpy raised(first.get(), &SingleInstance::activationRequested);
    QVERIFY(first->claim());

    SingleInstance second(runtime.path());
    QVERIFY(!second.claim());
    QVERIFY(raised.wait(5000));
    QCOMPARE(raised.count(), 1);

    // When the first copy has ended, the next start runs.
    first.reset();
    SingleInstance third(runtime.path());
    QVERIFY(third.claim());
}

void TestSingleInstance::lockOfAGoneCopyIsTakenOver()
{
    QTemporaryDir runtime;
    // The lock of a copy that crashed: a process id that runs no program, and its socket.
    QFile stale(runtime.filePath("velmora-radio.lock"));
    QVERIFY(stale.open(QIODevice::WriteOnly));
    stale.write(QByteArray::number(4194303) + "\nvelmora-radio\n"
                + QSysInfo::machineHostName().toUtf8() + "\n");
    stale.close();
    QFile leftSocket(runtime.filePath("velmora-radio.socket"));
    QVERIFY(leftSocket.open(QIODevice::WriteOnly));
    leftSocket.close();

    SingleInstance instance(runtime.path());
    QSignalSpy raised(&instance, &SingleInstance::activationRequested);
    QVERIFY(instance.claim());
    // It listens where the gone copy's socket was.
    SingleInstance later(runtime.path());
    QVERIFY(!later.claim());
    QVERIFY(raised.wait(5000));
}

void TestSingleInstance::otherDirectoriesDoNotMeet()
{
    QTemporaryDir mine, theirs;
    SingleInstance a(mine.path());
    SingleInstance b(theirs.path());
    QVERIFY(a.claim());
    QVERIFY(b.claim());
}

QTEST_GUILESS_MAIN(TestSingleInstance)
#include "tst_singleinstance.moc"

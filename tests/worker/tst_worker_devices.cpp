// Finding tuners: the enumeration record, known and unknown devices, removal and the
// choice of the current tuner.
#include "workerrig.h"

#include <QSignalSpy>
#include <QtTest>

namespace {

// "id|name|fm node|dab node" for each listed device.
QStringList describe(const Worker& worker)
{
    QStringList lines;
    for (int i = 0; const deviceManager* d = WorkerTestAccess::device(worker, i); ++i)
        lines << QStringList({d->deviceId, d->deviceName, d->radioNode, d->dabNode}).join('|');
    return lines;
}

quandrel::device_enum_record record(const QString& id, quint32 capabilities,
                                    const QString& name = QStringLiteral("Tuner"))
{
    return FakeDeviceLibrary::makeDevice(id, name, "/dev/radio-x", "/dev/dab-x", capabilities);
}

// An enumeration record described as "id/capabilities in hex/name".
QString entry(const char* id, quint32 capabilities, const char* name = "Tuner")
{
    return QStringLiteral("%1/%2/%3").arg(QString::fromUtf8(id)).arg(capabilities, 0, 16).arg(QString::fromUtf8(name));
}

} // namespace

class WorkerDevicesTest : public QObject
{
    Q_OBJECT

private slots:
    void enumeration_data();
    void enumeration();
    void fieldsEndWithinTheirSpace();
    void knownDevicesAreNotAddedAgain();
    void unreachableServiceKeepsList();
    void firstDeviceBecomesCurrent();
    void removeDevice_data();
    void removeDevice();
};

void WorkerDevicesTest::enumeration_data()
{
    QTest::addColumn<QStringList>("records");
    QTest::addColumn<QStringList>("devices");

    const quint32 fm = quandrel::CapabilityFmNode;
    const quint32 dab = quandrel::CapabilityDabNode;
    QTest::newRow("FM and DAB") << QStringList{entry("a", fm | dab, "Velmora Ünö")}
                                << QStringList{"a|Velmora Ünö|/dev/radio-x|/dev/dab-x"};
    QTest::newRow("DAB only") << QStringList{entry("a", dab)} << QStringList{"a|Tuner||/dev/dab-x"};
    QTest::newRow("FM only") << QStringList{entry("a", fm)} << QStringList{"a|Tuner|/dev/radio-x|"};
    QTest::newRow("no capability bit") << QStringList{entry("a", 0)} << QStringList{};
    QTest::newRow("other bits only") << QStringList{entry("a", 0x80 | 0x2000000 | 0x20)} << QStringList{};
    QTest::newRow("same id twice") << QStringList{entry("a", fm, "First"), entry("a", dab, "Second")}
                                   << QStringList{"a|First|/dev/radio-x|"};
    QTest::newRow("ids differ in case")
        << QStringList{entry("a", fm), entry("A", fm)}
        << QStringList{"a|Tuner|/dev/radio-x|", "A|Tuner|/dev/radio-x|"};
    QTest::newRow("skipped record, then a tuner")
        << QStringList{entry("x", 0), entry("b", dab)} << QStringList{"b|Tuner||/dev/dab-x"};
}

void WorkerDevicesTest::enumeration()
{
    QFETCH(QStringList, records);
    QFETCH(QStringList, devices);
    WorkerRig rig;
    for (const QString& description : records) {
        const QStringList fields = description.split('/');
        rig.library.enumeration.append(record(fields[0], fields[1].toUInt(nullptr, 16), fields[2]));
    }
    QCOMPARE(rig.worker.checkDevices(), 0);
    QCOMPARE(describe(rig.worker), devices);
    // The enumeration connection is closed again.
    QCOMPARE(rig.library.closedHandles.size(), 1);
}

// A name that fills its field without a terminator stops at the field's end instead of
// running on into the node paths.
void WorkerDevicesTest::fieldsEndWithinTheirSpace()
{
    WorkerRig rig;
    quandrel::device_enum_record full = record("a", quandrel::CapabilityFmNode);
    std::memset(full.deviceName, 'N', sizeof full.deviceName);
    rig.library.enumeration.append(full);
    rig.worker.checkDevices();
    QCOMPARE(WorkerTestAccess::device(rig.worker, 0)->deviceName, QString(150, 'N'));
    QCOMPARE(WorkerTestAccess::device(rig.worker, 0)->radioNode, QStringLiteral("/dev/radio-x"));
}

void WorkerDevicesTest::knownDevicesAreNotAddedAgain()
{
    WorkerRig rig;
    rig.addTuner(QStringLiteral("a"), QStringLiteral("A"));
    rig.worker.checkDevices();
    rig.addTuner(QStringLiteral("b"), QStringLiteral("B"));
    rig.worker.checkDevices();
    rig.worker.checkDevices();
    QCOMPARE(WorkerTestAccess::deviceIds(rig.worker), QStringList({"a", "b"}));
}

void WorkerDevicesTest::unreachableServiceKeepsList()
{
    WorkerRig rig;
    rig.addTuner(QStringLiteral("a"));
    rig.worker.checkDevices();
    rig.library.serviceReachable = false;
    rig.library.enumeration.clear();
    QVERIFY(rig.worker.checkDevices() < 0);
    QCOMPARE(WorkerTestAccess::deviceIds(rig.worker), QStringList{"a"});
}

void WorkerDevicesTest::firstDeviceBecomesCurrent()
{
    WorkerRig rig;
    QSignalSpy connected(&rig.worker, &Worker::deviceConnected);
    rig.worker.connectDevice();  // nothing listed yet
    QCOMPARE(connected.count(), 0);
    QVERIFY(!WorkerTestAccess::deviceActive(rig.worker));

    rig.addTuner(QStringLiteral("a"), QStringLiteral("First"));
    rig.addTuner(QStringLiteral("b"), QStringLiteral("Second"));
    rig.worker.checkDevices();
    QTest::ignoreMessage(QtDebugMsg, "requested mode is already correct");
    rig.worker.connectDevice();
    QCOMPARE(connected.count(), 1);
    QCOMPARE(connected.at(0).at(0).toString(), QStringLiteral("First"));
    QCOMPARE(WorkerTestAccess::currentDeviceId(rig.worker), QStringLiteral("a"));
    QVERIFY(WorkerTestAccess::deviceActive(rig.worker));
    QVERIFY(rig.library.openedPaths.isEmpty());  // no mode, no node
}

void WorkerDevicesTest::removeDevice_data()
{
    QTest::addColumn<QStringList>("listed");
    QTest::addColumn<QByteArray>("removed");
    QTest::addColumn<QStringList>("remaining");
    QTest::addColumn<bool>("noDeviceSignal");

    QTest::newRow("current device") << QStringList{"a", "b"} << QByteArray("a") << QStringList{"b"} << true;
    QTest::newRow("other device") << QStringList{"a", "b"} << QByteArray("b") << QStringList{"a"} << false;
    QTest::newRow("unknown device") << QStringList{"a"} << QByteArray("z") << QStringList{"a"} << false;
    QTest::newRow("case differs") << QStringList{"a"} << QByteArray("A") << QStringList{"a"} << false;
    QTest::newRow("empty list") << QStringList{} << QByteArray("a") << QStringList{} << false;
}

void WorkerDevicesTest::removeDevice()
{
    QFETCH(QStringList, listed);
    QFETCH(QByteArray, removed);
    QFETCH(QStringList, remaining);
    QFETCH(bool, noDeviceSignal);

    WorkerRig rig;
    for (const QString& id : listed)
        rig.addTuner(id, id.toUpper());
    rig.worker.checkDevices();
    rig.worker.connectDevice();
    if (!listed.isEmpty())
        QCOMPARE(rig.worker.setRadioMode(RadioModeDab), 0);
    QSignalSpy connected(&rig.worker, &Worker::deviceConnected);

    rig.worker.removeDevice(removed.data());
    QCOMPARE(WorkerTestAccess::deviceIds(rig.worker), remaining);
    QCOMPARE(connected.count(), noDeviceSignal ? 1 : 0);
    if (noDeviceSignal) {
        QCOMPARE(connected.at(0).at(0).toString(), QStringLiteral("No device connected"));
        QVERIFY(!WorkerTestAccess::deviceActive(rig.worker));
        QCOMPARE(WorkerTestAccess::radioMode(rig.worker), int(RadioModeNone));
        QCOMPARE(WorkerTestAccess::radioFD(rig.worker), -1);
        QCOMPARE(rig.library.openHandleCount(), 0);
    } else if (!listed.isEmpty()) {
        QCOMPARE(WorkerTestAccess::radioMode(rig.worker), int(RadioModeDab));
        QCOMPARE(rig.library.openHandleCount(), 1);
    }
}

QTEST_GUILESS_MAIN(WorkerDevicesTest)
#include "tst_worker_devices.moc"

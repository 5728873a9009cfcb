// Finding tuners: the enumeration record, known and unknown devices, removal and the
// choice of the current tuner, as the published status and the nodes opened show them.
#include "support/workerrig.h"

#include <QSignalSpy>
#include <QtTest>

namespace {

// Every record made here names the same two node paths, so the tests tell tuners apart by name and
// by which node a tune opens, not by the path itself.
quandrel::device_enum_record record(const QString& id, quint32 capabilities,
                                    const QString& name = QStringLiteral("Tuner"))
{
    return FakeDeviceLibrary::makeDevice(id, name, "/dev/radio-x", "/dev/dab-x", capabilities);
}

// An enumeration record described as "id/capabilities in hex/name".
QString entry(const char* id, quint32 capabilities, const char* name)
{
    // The capabilities go in as hex without prefix, and enumeration splits the text on '/', so
    // neither an id nor a name given here may contain '/'.
    return QStringLiteral("%1/%2/%3").arg(QString::fromUtf8(id)).arg(capabilities, 0, 16).arg(QString::fromUtf8(name));
}

QString fieldText(const char* field, int size)
{
    // qstrnlen stops at size when no terminator comes first, so a field that fills its whole space
    // is read only up to its end.
    return QString::fromUtf8(field, int(qstrnlen(field, size)));
}

// The tuners the worker knows, in the order they become current, as "name|fm node|dab node":
// the nodes are those a tune in each band opens. Each tuner in turn is then unplugged.
QStringList tunersInTurn(WorkerRig& rig)
{
    QStringList lines;
    // guard caps the loop at 10 tuners in case an unplug leaves a tuner present.
    for (int guard = 0; guard < 10 && rig.status().devicePresent; ++guard) {
        const QString name = rig.status().deviceName;
        // openedPaths is cleared before each tune, so value(0) is the node that tune opened, or an
        // empty string when it opened none, as for the FM node of a DAB-only tuner.
        rig.library.openedPaths.clear();
        rig.tuneNow(TunedStation::fm(88800));
        const QString fmNode = rig.library.openedPaths.value(0);
        rig.library.openedPaths.clear();
        rig.tuneNow(TunedStation::dab(178352, 0xD301));
        const QString dabNode = rig.library.openedPaths.value(0);
        lines << QStringList({name, fmNode, dabNode}).join('|');

        QString id;
        // id.isNull() holds only until the first match, so when two records share the name the
        // earlier one's id is unplugged.
        for (const quandrel::device_enum_record& listed : qAsConst(rig.library.enumeration))
            if (id.isNull() && fieldText(listed.deviceName, sizeof listed.deviceName) == name)
                id = fieldText(listed.deviceId, sizeof listed.deviceId);
        // When no record names the current tuner, or the unplug fails, the loop stops with the
        // lines gathered so far.
        if (id.isNull() || !rig.unplug(id))
            break;
        // The pass lets the worker handle the removal before the next status is read.
        rig.worker.runPass();
    }
    return lines;
}

} // namespace

// Each slot starts its own WorkerRig and fills the fake enumeration before or after startLoop,
// depending on whether it tests the first listing or a later hotplug.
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
    QTest::addColumn<QStringList>("tuners");

    const quint32 fm = quandrel::CapabilityFmNode;
    const quint32 dab = quandrel::CapabilityDabNode;
    // Each row lists the enumeration records as entry() text and the lines tunersInTurn must
    // return; a record with neither node capability bit gives no tuner.
    QTest::newRow("FM and DAB") << QStringList{entry("a", fm | dab, "Velmora Ünö")}
                                << QStringList{"Velmora Ünö|/dev/radio-x|/dev/dab-x"};
    QTest::newRow("DAB only") << QStringList{entry("a", dab, "A")} << QStringList{"A||/dev/dab-x"};
    QTest::newRow("FM only") << QStringList{entry("a", fm, "A")} << QStringList{"A|/dev/radio-x|"};
    QTest::newRow("no capability bit") << QStringList{entry("a", 0, "A")} << QStringList{};
    QTest::newRow("other bits only") << QStringList{entry("a", 0x80 | 0x2000000 | 0x20, "A")} << QStringList{};
    // A second record with an id already listed is ignored even with other capabilities and name,
    // while ids that differ only in case make two tuners.
    QTest::newRow("same id twice") << QStringList{entry("a", fm, "First"), entry("a", dab, "Second")}
                                   << QStringList{"First|/dev/radio-x|"};
    QTest::newRow("ids differ in case")
        << QStringList{entry("a", fm, "Lower"), entry("A", fm, "Upper")}
        << QStringList{"Lower|/dev/radio-x|", "Upper|/dev/radio-x|"};
    QTest::newRow("skipped record, then a tuner")
        << QStringList{entry("x", 0, "X"), entry("b", dab, "B")} << QStringList{"B||/dev/dab-x"};
}

void WorkerDevicesTest::enumeration()
{
    QFETCH(QStringList, records);
    QFETCH(QStringList, tuners);
    WorkerRig rig;
    for (const QString& description : records) {
        const QStringList fields = description.split('/');
        rig.library.enumeration.append(record(fields[0], fields[1].toUInt(nullptr, 16), fields[2]));
    }
    rig.worker.startLoop();
    // The enumeration connection is closed again: only the notification connection stays.
    QCOMPARE(rig.library.closedHandles.size(), 1);
    rig.worker.runPass();
    QCOMPARE(tunersInTurn(rig), tuners);
}

// A name that fills its field without a terminator stops at the field's end instead of
// running on into the node paths.
void WorkerDevicesTest::fieldsEndWithinTheirSpace()
{
    WorkerRig rig;
    quandrel::device_enum_record full = record("a", quandrel::CapabilityFmNode);
    // memset fills the whole name field with no terminator; the worker must take 150 characters
    // and still open the FM node path unchanged.
    std::memset(full.deviceName, 'N', sizeof full.deviceName);
    rig.library.enumeration.append(full);
    rig.worker.startLoop();
    rig.worker.runPass();
    QCOMPARE(rig.status().deviceName, QString(150, 'N'));
    QVERIFY(rig.tuneNow(TunedStation::fm(88800)));
    QCOMPARE(rig.library.openedPaths, QVector<QString>{"/dev/radio-x"});
}

void WorkerDevicesTest::knownDevicesAreNotAddedAgain()
{
    WorkerRig rig;
    rig.addTuner(QStringLiteral("a"), QStringLiteral("A"));
    rig.worker.startLoop();
    rig.worker.runPass();
    QVERIFY(rig.plugIn(QStringLiteral("b"), QStringLiteral("B")));
    rig.worker.runPass();
    // Attached messages for ids already known, b and then a, must not add them again: the list
    // stays two tuners in the order first seen.
    QVERIFY(rig.library.sendHotplug(quandrel::HotplugAttached, QStringLiteral("b")));
    QVERIFY(rig.library.sendHotplug(quandrel::HotplugAttached, QStringLiteral("a")));
    rig.worker.runPass();
    QCOMPARE(tunersInTurn(rig), (QStringList{"A|/dev/velmora-radio0a|/dev/velmora-dab0a",
                                             "B|/dev/velmora-radio0b|/dev/velmora-dab0b"}));
}

void WorkerDevicesTest::unreachableServiceKeepsList()
{
    WorkerRig rig;
    rig.startWithTuner();
    // With the service unreachable and the enumeration emptied, a hotplug message must not empty
    // the known tuner list.
    rig.library.serviceReachable = false;
    rig.library.enumeration.clear();
    // A message comes, but the tuners cannot be listed: the known one stays.
    QVERIFY(rig.library.sendHotplug(quandrel::HotplugAttached, QStringLiteral("velmora-0002")));
    rig.worker.runPass();
    QVERIFY(!rig.status().serviceReachable);
    QVERIFY(rig.status().devicePresent);
    QCOMPARE(rig.status().deviceName, QStringLiteral("Velmora Tuner"));
}

void WorkerDevicesTest::firstDeviceBecomesCurrent()
{
    WorkerRig rig;
    QSignalSpy connected(&rig.worker, &Worker::deviceConnected);
    rig.worker.startLoop();
    rig.worker.runPass();  // nothing listed yet
    QCOMPARE(connected.count(), 0);
    QVERIFY(!rig.status().devicePresent);
    QVERIFY(rig.status().serviceReachable);

    // Two tuners are listed but only one message is sent; the pass announces a single device, the
    // first listed.
    rig.addTuner(QStringLiteral("a"), QStringLiteral("First"));
    rig.addTuner(QStringLiteral("b"), QStringLiteral("Second"));
    QVERIFY(rig.library.sendHotplug(quandrel::HotplugAttached, QStringLiteral("a")));
    rig.worker.runPass();
    QCOMPARE(connected.count(), 1);
    QCOMPARE(connected.at(0).at(0).toString(), QStringLiteral("First"));
    QVERIFY(rig.status().devicePresent);
    QCOMPARE(rig.status().deviceName, QStringLiteral("First"));
    // Becoming current selects no band, so no node is opened until a tune.
    QCOMPARE(rig.status().mode, Band::None);
    QVERIFY(rig.library.openedPaths.isEmpty());  // no mode, no node
    QVERIFY(!rig.told.isEmpty());
    QCOMPARE(rig.told.constLast().status.deviceName, QStringLiteral("First"));
}

void WorkerDevicesTest::removeDevice_data()
{
    // announced holds the arguments of deviceConnected in order: removing the current tuner
    // announces "No device connected" and then the next tuner.
    QTest::addColumn<QStringList>("listed");
    QTest::addColumn<QString>("removed");
    QTest::addColumn<QString>("current");  // after the pass
    QTest::addColumn<QStringList>("announced");

    QTest::newRow("current device") << QStringList{"a", "b"} << "a" << "B"
                                    << QStringList{"No device connected", "B"};
    QTest::newRow("other device") << QStringList{"a", "b"} << "b" << "A" << QStringList{};
    QTest::newRow("unknown device") << QStringList{"a"} << "z" << "A" << QStringList{};
    // Ids are compared case-sensitively, so "A" removes nothing.
    QTest::newRow("case differs") << QStringList{"a"} << "A" << "A" << QStringList{};
    QTest::newRow("only device") << QStringList{"a"} << "a" << "" << QStringList{"No device connected"};
    QTest::newRow("empty list") << QStringList{} << "a" << "" << QStringList{};
}

void WorkerDevicesTest::removeDevice()
{
    QFETCH(QStringList, listed);
    QFETCH(QString, removed);
    QFETCH(QString, current);
    QFETCH(QStringList, announced);

    WorkerRig rig;
    for (const QString& id : listed)
        rig.addTuner(id, id.toUpper());
    rig.worker.startLoop();
    rig.worker.runPass();
    // A DAB tune opens one node, and the checks at the end show whether it stays open after the
    // removal.
    if (!listed.isEmpty()) {
        QVERIFY(rig.tuneNow(TunedStation::dab(178352, 0xD301)));
        QCOMPARE(rig.status().mode, Band::Dab);
    }
    // The spy is made after setup, so it records only the announcements caused by the removal.
    QSignalSpy connected(&rig.worker, &Worker::deviceConnected);

    // The unplug must succeed even for an id the worker never listed, as in "unknown device".
    QVERIFY(rig.unplug(removed));
    rig.worker.runPass();
    QStringList told;
    for (const QList<QVariant>& emission : connected)
        told << emission.at(0).toString();
    QCOMPARE(told, announced);
    QCOMPARE(rig.status().deviceName, current);
    QCOMPARE(rig.status().devicePresent, !current.isEmpty());
    // The node stays open only while its tuner stays current.
    const bool kept = !listed.isEmpty() && announced.isEmpty();
    QCOMPARE(rig.status().mode, kept ? Band::Dab : Band::None);
    QCOMPARE(rig.library.openHandleCount(), kept ? 1 : 0);
    QCOMPARE(rig.status().tuned.isValid(), kept);
}

QTEST_GUILESS_MAIN(WorkerDevicesTest)
#include "tst_worker_devices.moc"

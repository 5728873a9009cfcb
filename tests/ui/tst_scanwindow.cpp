// The channel list dialog: its form, what a double-click (or Tune) on each kind of row
// sends to the window and queues for the worker, Scan, the scan results arriving, and the
// page and close buttons.
#include "uitestsupport.h"

#include "stations/radioviewmodel.h"
#include "support/fakedevicelibrary.h"
#include "support/manualclock.h"
#include "ui/scanwindow.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>
#include <QTreeView>
#include <QVBoxLayout>

#include <memory>

Q_DECLARE_METATYPE(QVector<int>)

namespace {

// The records a DAB and an FM scan would have made. They outlive every dialog.
struct Records {
    dabtransponder ensemble;
    fmfrequency first { 104650, QString() };
    fmfrequency second { 88800, QString() };

    Records()
    {
        ensemble.frequency = 178352;
        ensemble.label = QStringLiteral("Alpha Mux");
        ensemble.services = {
            makeService("Radio Eins", 0xD201, { 0x21, 0x22, 0x23 }),
            makeService("", 0xD202, {}),
            makeService("Klänge", 0xE1C23456, { 0x4001 }),
        };
    }
    ~Records() { qDeleteAll(ensemble.services); }
};

Records& records()
{
    static Records instance;
    return instance;
}

// Each dialog starts from an empty station list file.
struct EmptyStationList {
    EmptyStationList() { QFile::remove(QDir::home().filePath(".radio_stations.json")); }
};

// A shown dialog on a worker whose loop does not run, with the records above listed.
struct DialogRig {
    EmptyStationList emptyList;
    FakeDeviceLibrary library;
    ManualClock clock;
    Worker worker { &library, &clock };
    scanwindow dialog;
    QTreeView* view;
    RadioViewModel* model;
    QSignalSpy fmChosen { &dialog, &scanwindow::tuneFMStation };
    QSignalSpy dabChosen { &dialog, &scanwindow::tuneDABStation };

    explicit DialogRig(bool listed = true)
    {
        dialog.setWorker(&worker);
        view = dialog.findChild<QTreeView*>("radioTreeView");
        model = qobject_cast<RadioViewModel*>(view->model());
        if (listed) {
            model->setDABData({ &records().ensemble });
            model->setFMData({ &records().first, &records().second });
        }
        dialog.show();
        view->expandAll();
    }

    QModelIndex indexAt(const QVector<int>& path)
    {
        QModelIndex index;
        for (int row : path)
            index = model->index(row, 0, index);
        return index;
    }
    QPushButton* button(const char* name) { return dialog.findChild<QPushButton*>(name); }
    void click(const char* name) { QTest::mouseClick(button(name), Qt::LeftButton); }
    QString scanText() { return dialog.findChild<QLabel*>("scanFreqLabel")->text(); }
};

} // namespace

class TestScanWindow : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void form_data();
    void form();
    void chooseRow_data();
    void chooseRow();
    void tuneWithoutSelectionDoesNothing();
    void deleteAndRenameChangeNothing();
    void scanChoosesBand_data();
    void scanChoosesBand();
    void scanResultsArrive();
    void pageAndCloseButtons();

private:
    QTemporaryDir home;
};

void TestScanWindow::initTestCase()
{
    QVERIFY(home.isValid());
    qputenv("HOME", home.path().toLocal8Bit());
}

void TestScanWindow::form_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("position");  // place in the column of buttons

    QTest::newRow("Tune") << "tuneButton" << "Tune" << 0;
    QTest::newRow("Scan") << "scanButton" << "Scan" << 2;
    QTest::newRow("Delete") << "deleteButton" << "Delete" << 3;
    QTest::newRow("Rename") << "renameButton" << "Rename" << 4;
    QTest::newRow("Close") << "closeButton" << "Close" << 5;
    QTest::newRow("Left") << "pushButton" << "Left" << 6;
    QTest::newRow("Right") << "pushButton_2" << "Right" << 7;
}

void TestScanWindow::form()
{
    QFETCH(QString, name);
    QFETCH(QString, text);
    QFETCH(int, position);

    DialogRig rig(false);
    QCOMPARE(rig.dialog.windowTitle(), QString("Radio Channels"));
    QCOMPARE(rig.dialog.size(), QSize(484, 321));
    auto* button = rig.dialog.findChild<QPushButton*>(name);
    QVERIFY(button);
    QCOMPARE(button->text(), text);
    QVERIFY(button->isEnabled());
    auto* column = rig.dialog.findChild<QVBoxLayout*>("verticalLayout");
    QCOMPARE(column->itemAt(position)->widget(), button);

    QVERIFY(rig.dialog.findChild<QRadioButton*>("dabMode")->isChecked());
    QVERIFY(!rig.dialog.findChild<QRadioButton*>("fmMode")->isChecked());
    QCOMPARE(rig.dialog.findChild<QProgressBar*>("progressBar")->value(), 24);
    QCOMPARE(rig.scanText(), QString());
    QCOMPARE(rig.model->headerData(0, Qt::Horizontal).toString(), QString("Station"));
}

void TestScanWindow::chooseRow_data()
{
    QTest::addColumn<bool>("useTuneButton");
    QTest::addColumn<QVector<int>>("path");
    QTest::addColumn<QString>("fmPayload");   // empty: no tuneFMStation
    QTest::addColumn<QString>("dabPayload");  // empty: no tuneDABStation
    QTest::addColumn<int>("commandType");     // 0: nothing queued
    QTest::addColumn<int>("frequency");
    QTest::addColumn<bool>("componentIdValid");
    QTest::addColumn<int>("componentId");
    QTest::addColumn<int>("serviceId");

    for (bool tune : { false, true }) {
        const QByteArray how = tune ? "Tune: " : "double-click: ";
        auto row = [&](const char* name) -> QTestData& {
            return QTest::newRow((how + name).constData()) << tune;
        };
        row("FM station") << QVector<int> { 1, 0 } << "104650" << "" << int(CommandFmTune)
                          << 104650 << false << 0 << 0;
        row("second FM station") << QVector<int> { 1, 1 } << "88800" << "" << int(CommandFmTune)
                                 << 88800 << false << 0 << 0;
        row("service with three components")
            << QVector<int> { 0, 0, 0 } << "" << "Radio Eins" << int(CommandDabTune) << 178352
            << true << 0x21 << 0xD201;
        row("service without components or name")
            << QVector<int> { 0, 0, 1 } << "" << "DAB Data" << int(CommandDabTune) << 178352
            << false << 0 << 0xD202;
        row("service with a long id") << QVector<int> { 0, 0, 2 } << "" << "Klänge"
                                      << int(CommandDabTune) << 178352 << true << 0x4001
                                      << int(0xE1C23456);
        row("DAB heading") << QVector<int> { 0 } << "" << "" << 0 << 0 << false << 0 << 0;
        row("FM heading") << QVector<int> { 1 } << "" << "" << 0 << 0 << false << 0 << 0;
        row("ensemble") << QVector<int> { 0, 0 } << "" << "" << 0 << 0 << false << 0 << 0;
    }
}

void TestScanWindow::chooseRow()
{
    QFETCH(bool, useTuneButton);
    QFETCH(QVector<int>, path);
    QFETCH(QString, fmPayload);
    QFETCH(QString, dabPayload);
    QFETCH(int, commandType);
    QFETCH(int, frequency);
    QFETCH(bool, componentIdValid);
    QFETCH(int, componentId);
    QFETCH(int, serviceId);

    DialogRig rig;
    WorkerTestAccess::takeQueued(rig.worker);
    const QModelIndex index = rig.indexAt(path);
    QVERIFY(index.isValid());
    const QRect cell = rig.view->visualRect(index);
    QVERIFY(!cell.isEmpty());
    if (useTuneButton) {
        QTest::mouseClick(rig.view->viewport(), Qt::LeftButton, {}, cell.center());
        rig.click("tuneButton");
    } else {
        doubleClick(rig.view->viewport(), cell.center());
    }

    QCOMPARE(rig.fmChosen.count(), fmPayload.isEmpty() ? 0 : 1);
    if (!fmPayload.isEmpty())
        QCOMPARE(rig.fmChosen.first().first().toString(), fmPayload);
    QCOMPARE(rig.dabChosen.count(), dabPayload.isEmpty() ? 0 : 1);
    if (!dabPayload.isEmpty())
        QCOMPARE(rig.dabChosen.first().first().toString(), dabPayload);

    const QVector<workercmd> queued = WorkerTestAccess::takeQueued(rig.worker);
    if (commandType == 0) {
        QVERIFY(queued.isEmpty());
        return;
    }
    QCOMPARE(queued.size(), 1);
    const workercmd& command = queued.first();
    QCOMPARE(command.type, commandType);
    QCOMPARE(command.frequency, frequency);
    if (commandType == CommandDabTune) {
        QCOMPARE(command.serviceIdValid, true);
        QCOMPARE(command.serviceId, serviceId);
        QCOMPARE(command.componentIdValid, componentIdValid);
        QCOMPARE(command.componentId, componentId);
    }
}

void TestScanWindow::tuneWithoutSelectionDoesNothing()
{
    DialogRig rig;
    WorkerTestAccess::takeQueued(rig.worker);
    rig.click("tuneButton");
    QCOMPARE(rig.fmChosen.count() + rig.dabChosen.count(), 0);
    QVERIFY(WorkerTestAccess::takeQueued(rig.worker).isEmpty());
}

void TestScanWindow::deleteAndRenameChangeNothing()
{
    DialogRig rig;
    const QModelIndex service = rig.indexAt({ 0, 0, 0 });
    QTest::mouseClick(rig.view->viewport(), Qt::LeftButton, {}, rig.view->visualRect(service).center());
    rig.click("deleteButton");
    rig.click("renameButton");
    QCOMPARE(rig.model->rowCount(rig.indexAt({ 0, 0 })), 3);
    QCOMPARE(rig.indexAt({ 0, 0, 0 }).data().toString(), QString("Radio Eins"));
    QCOMPARE(rig.fmChosen.count() + rig.dabChosen.count(), 0);
    QVERIFY(WorkerTestAccess::takeQueued(rig.worker).isEmpty());
}

void TestScanWindow::scanChoosesBand_data()
{
    QTest::addColumn<bool>("fm");
    QTest::addColumn<int>("commandType");
    QTest::newRow("DAB selected") << false << int(CommandDabScan);
    QTest::newRow("FM selected") << true << int(CommandFmScan);
}

void TestScanWindow::scanChoosesBand()
{
    QFETCH(bool, fm);
    QFETCH(int, commandType);

    DialogRig rig(false);
    if (fm)
        QTest::mouseClick(rig.dialog.findChild<QRadioButton*>("fmMode"), Qt::LeftButton);
    rig.click("scanButton");
    QCOMPARE(rig.scanText(), QString("Scanning.."));
    // The button stays usable: a second click queues a second scan.
    QVERIFY(rig.button("scanButton")->isEnabled());
    rig.click("scanButton");
    const QVector<workercmd> queued = WorkerTestAccess::takeQueued(rig.worker);
    QCOMPARE(queued.size(), 2);
    QCOMPARE(queued[0].type, commandType);
    QCOMPARE(queued[1].type, commandType);
}

void TestScanWindow::scanResultsArrive()
{
    DialogRig rig(false);
    QCOMPARE(rig.model->rowCount(), 0);

    // The worker owns what its scans found.
    auto* ensemble = new dabtransponder;
    ensemble->frequency = 222064;
    ensemble->label = QStringLiteral("Bravo Regional");
    ensemble->services = { makeService("Welle Zwei", 0xD310, { 7 }) };
    WorkerTestAccess::addScanResult(rig.worker, ensemble);
    WorkerTestAccess::addScanResult(rig.worker, new fmfrequency { 99100, QString() });

    rig.click("scanButton");
    emit rig.worker.scanFinished();
    QCOMPARE(rig.scanText(), QString());
    QCOMPARE(rig.model->rowCount(), 1);
    QCOMPARE(rig.indexAt({ 0, 0 }).data().toString(), QString("Bravo Regional"));
    QCOMPARE(rig.indexAt({ 0, 0, 0 }).data().toString(), QString("Welle Zwei"));

    QTest::mouseClick(rig.dialog.findChild<QRadioButton*>("fmMode"), Qt::LeftButton);
    rig.click("scanButton");
    QCOMPARE(rig.scanText(), QString("Scanning.."));
    emit rig.worker.scanFmFinished();
    QCOMPARE(rig.scanText(), QString());
    QCOMPARE(rig.model->rowCount(), 2);
    QCOMPARE(rig.indexAt({ 1, 0 }).data().toString(), QString("99100"));
}

void TestScanWindow::pageAndCloseButtons()
{
    DialogRig rig;
    QSignalSpy left(&rig.dialog, &scanwindow::moveLeft);
    QSignalSpy right(&rig.dialog, &scanwindow::moveRight);
    QSignalSpy hidden(&rig.dialog, &scanwindow::hideWindow);

    rig.click("pushButton");
    rig.click("pushButton_2");
    rig.click("pushButton_2");
    QCOMPARE(left.count(), 1);
    QCOMPARE(right.count(), 2);
    QVERIFY(rig.dialog.isVisible());

    rig.click("closeButton");
    QCOMPARE(hidden.count(), 1);
    QVERIFY(!rig.dialog.isVisible());
    QVERIFY(WorkerTestAccess::takeQueued(rig.worker).isEmpty());
}

QTEST_MAIN(TestScanWindow)
#include "tst_scanwindow.moc"

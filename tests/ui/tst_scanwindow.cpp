// The channel list dialog: its form and tab order, what a double-click (or Tune, or Enter)
// on each kind of row sends to the window and queues for the worker, Delete, Ctrl+Z,
// Rename (F2), Favourite, Scan and Stop with their progress, no tuner, the last station
// played again when a tuner comes, stepping through the stations, and the page and close
// buttons.
#include "uitestsupport.h"

#include "stations/radioviewmodel.h"
#include "support/fakedevicelibrary.h"
#include "support/manualclock.h"
#include "stations/stationsettings.h"
#include "ui/scanwindow.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QFile>
#include <QLabel>
#include <QProgressBar>
#include <QStatusBar>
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

const QString TunerName = QStringLiteral("Velmora DAB+ FM");

// A dialog starts from an empty station list file and no settings, unless it is to find
// what the one before left.
struct EmptyStationList {
    explicit EmptyStationList(bool fresh)
    {
        if (!fresh)
            return;
        QFile::remove(QDir::home().filePath(".radio_stations.json"));
        QFile::remove(StationSettings::path());
    }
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

    explicit DialogRig(bool listed = true, bool tuner = true, bool fresh = true)
        : emptyList(fresh)
    {
        dialog.setWorker(&worker);
        if (tuner)
            emit worker.deviceConnected(TunerName);
        view = dialog.findChild<QTreeView*>("radioTreeView");
        model = qobject_cast<RadioViewModel*>(view->model());
        if (listed) {
            model->setDABData({ &records().ensemble });
            model->setFMData({ &records().first, &records().second });
        }
        dialog.show();
        // Keyboard shortcuts and editors need the dialog to be the active window.
        QApplication::setActiveWindow(&dialog);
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
    void select(const QVector<int>& path)
    {
        const QModelIndex index = indexAt(path);
        view->scrollTo(index);
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(index).center());
    }
    QProgressBar* progress() { return dialog.findChild<QProgressBar*>("progressBar"); }
    void click(const char* name) { QTest::mouseClick(button(name), Qt::LeftButton); }
    QString scanText() { return dialog.findChild<QLabel*>("scanFreqLabel")->text(); }
};

// The station list as a fresh model loads it from the file.
struct TestedModelOnFile {
    RadioViewModel model;
    TestedModelOnFile() { model.loadJSONFromFile(); }
    QString rows(const QModelIndex& parent = QModelIndex()) const
    {
        QStringList texts;
        for (int row = 0; row < model.rowCount(parent); ++row) {
            const QModelIndex index = model.index(row, 0, parent);
            QString text = index.data().toString();
            if (model.rowCount(index) > 0)
                text += "[" + rows(index) + "]";
            texts << text;
        }
        return texts.join(",");
    }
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
    void tabOrderFollowsLayout();
    void tuneWithoutSelectionDoesNothing();
    void enterTunes();
    void deleteAndUndoWithKeys_data();
    void deleteAndUndoWithKeys();
    void renameInPlace();
    void favouriteButton();
    void scanShowsProgressAndStops_data();
    void scanShowsProgressAndStops();
    void scanWithoutTuner();
    void scanResultsArrive();
    void tunerComingBackPlaysLastStation();
    void stepsThroughStations();
    void treeStateSurvivesRestart();
    void mainWindowStationActions();
    void rdsNameLearnedOnceItStands();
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
    QTest::newRow("Favourite") << "favouriteButton" << "Favourite" << 5;
    QTest::newRow("Close") << "closeButton" << "Close" << 6;
    QTest::newRow("DAB page") << "pushButton" << "DAB page" << 7;
    QTest::newRow("FM page") << "pushButton_2" << "FM page" << 8;
}

void TestScanWindow::form()
{
    QFETCH(QString, name);
    QFETCH(QString, text);
    QFETCH(int, position);

    DialogRig rig(false);
    QCOMPARE(rig.dialog.windowTitle(), QString("Radio Channels"));
    // The form asks for 484 x 321; the column of buttons may need a little more height.
    QCOMPARE(rig.dialog.width(), 484);
    QVERIFY(rig.dialog.height() >= 321 && rig.dialog.height() < 360);
    auto* button = rig.dialog.findChild<QPushButton*>(name);
    QVERIFY(button);
    QCOMPARE(button->text(), text);
    // What needs a station row waits for one.
    const QStringList needRow{"tuneButton", "deleteButton", "renameButton", "favouriteButton"};
    QCOMPARE(button->isEnabled(), !needRow.contains(name));
    QVERIFY(!button->autoDefault());
    auto* column = rig.dialog.findChild<QVBoxLayout*>("verticalLayout");
    QCOMPARE(column->itemAt(position)->widget(), button);

    QVERIFY(rig.dialog.findChild<QRadioButton*>("dabMode")->isChecked());
    QVERIFY(!rig.dialog.findChild<QRadioButton*>("fmMode")->isChecked());
    QVERIFY(rig.progress()->isHidden());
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
    QSignalSpy named(&rig.dialog, &scanwindow::fmStationNamed);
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
    QCOMPARE(named.count(), rig.fmChosen.count());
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

// Tab goes down the tree and the column of buttons in the order they stand.
void TestScanWindow::tabOrderFollowsLayout()
{
    DialogRig rig;
    QWidget* widget = rig.view;
    QStringList order;
    for (int i = 0; i < 11; ++i) {
        order << widget->objectName();
        widget = widget->nextInFocusChain();
        while (widget->focusPolicy() == Qt::NoFocus || widget->objectName().isEmpty()
               || widget->objectName().startsWith("qt_"))
            widget = widget->nextInFocusChain();
    }
    QCOMPARE(order, QStringList({ "radioTreeView", "tuneButton", "dabMode", "fmMode", "scanButton",
                                  "deleteButton", "renameButton", "favouriteButton", "closeButton",
                                  "pushButton", "pushButton_2" }));
}

void TestScanWindow::tuneWithoutSelectionDoesNothing()
{
    DialogRig rig;
    WorkerTestAccess::takeQueued(rig.worker);
    rig.click("tuneButton");
    QCOMPARE(rig.fmChosen.count() + rig.dabChosen.count(), 0);
    QVERIFY(WorkerTestAccess::takeQueued(rig.worker).isEmpty());
}

void TestScanWindow::enterTunes()
{
    DialogRig rig;
    WorkerTestAccess::takeQueued(rig.worker);
    rig.select({ 0, 0, 2 });
    QTest::keyClick(rig.view, Qt::Key_Return);
    rig.select({ 1, 1 });
    QTest::keyClick(rig.view, Qt::Key_Enter, Qt::KeypadModifier);
    QCOMPARE(rig.dabChosen.count(), 1);
    QCOMPARE(rig.dabChosen.first().first().toString(), QString("Klänge"));
    QCOMPARE(rig.fmChosen.count(), 1);
    QCOMPARE(rig.fmChosen.first().first().toString(), QString("88800"));
    const QVector<workercmd> queued = WorkerTestAccess::takeQueued(rig.worker);
    QCOMPARE(queued.size(), 2);
    QCOMPARE(queued[0].type, int(CommandDabTune));
    QCOMPARE(queued[1].type, int(CommandFmTune));
    QVERIFY(rig.dialog.isVisible());   // Enter is the tree's, not the dialog's
}

void TestScanWindow::deleteAndUndoWithKeys_data()
{
    QTest::addColumn<bool>("useKey");
    QTest::newRow("Delete key, Ctrl+Z") << true;
    QTest::newRow("Delete button, Ctrl+Z") << false;
}

void TestScanWindow::deleteAndUndoWithKeys()
{
    QFETCH(bool, useKey);
    DialogRig rig;
    const QByteArray listed = QFile(QDir::home().filePath(".radio_stations.json")).exists()
        ? QByteArray("yes") : QByteArray();
    QVERIFY(!listed.isEmpty());
    auto remove = [&](const QVector<int>& path) {
        rig.select(path);
        if (useKey)
            QTest::keyClick(rig.view, Qt::Key_Delete);
        else
            rig.click("deleteButton");
    };
    remove({ 0, 0, 1 });   // "DAB Data"
    QCOMPARE(rig.model->rowCount(rig.indexAt({ 0, 0 })), 2);
    remove({ 1, 0 });      // 104.65 MHz
    QCOMPARE(rig.model->rowCount(rig.indexAt({ 1 })), 1);
    remove({ 0 });         // a heading stays
    QCOMPARE(rig.model->rowCount(), 2);

    TestedModelOnFile saved;
    QCOMPARE(saved.rows(), QString("DAB[Alpha Mux[Radio Eins,Klänge]],FM[88.8 MHz]"));

    QTest::keyClick(&rig.dialog, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(rig.indexAt({ 1, 0 }).data().toString(), QString("104.65 MHz"));
    QTest::keyClick(&rig.dialog, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(rig.indexAt({ 0, 0, 1 }).data().toString(), QString("DAB Data"));
    QCOMPARE(TestedModelOnFile().rows(),
             QString("DAB[Alpha Mux[Radio Eins,DAB Data,Klänge]],FM[104.65 MHz,88.8 MHz]"));
    QVERIFY(WorkerTestAccess::takeQueued(rig.worker).size() == 0);
}

void TestScanWindow::renameInPlace()
{
    DialogRig rig;
    // F2 edits; a double-click would tune instead.
    rig.select({ 0, 0, 0 });
    QTest::keyClick(rig.view, Qt::Key_F2);
    auto* editor = rig.view->findChild<QLineEdit*>();
    QVERIFY(editor);
    QCOMPARE(editor->text(), QString("Radio Eins"));
    editor->selectAll();
    QTest::keyClicks(editor, "Meine Eins");
    QTest::keyClick(editor, Qt::Key_Return);
    QTRY_COMPARE(rig.indexAt({ 0, 0, 0 }).data().toString(), QString("Meine Eins"));

    // The window shows the new name when it is tuned.
    doubleClick(rig.view->viewport(), rig.view->visualRect(rig.indexAt({ 0, 0, 0 })).center());
    QCOMPARE(rig.dabChosen.last().first().toString(), QString("Meine Eins"));

    // Rename on an FM station: the name stands beside the frequency, and tuning still
    // sends the frequency.
    rig.select({ 1, 1 });
    rig.click("renameButton");
    editor = rig.view->findChild<QLineEdit*>();
    QVERIFY(editor && editor->isVisible());
    QTest::keyClicks(editor, "Kiss");
    QTest::keyClick(editor, Qt::Key_Return);
    QTRY_COMPARE(rig.indexAt({ 1, 1 }).data().toString(), QString("88.8 MHz \u2013 Kiss"));
    doubleClick(rig.view->viewport(), rig.view->visualRect(rig.indexAt({ 1, 1 })).center());
    QCOMPARE(rig.fmChosen.last().first().toString(), QString("88800"));
}

void TestScanWindow::favouriteButton()
{
    DialogRig rig;
    rig.select({ 1, 1 });
    QVERIFY(!rig.button("favouriteButton")->isChecked());
    rig.click("favouriteButton");
    QCOMPARE(rig.indexAt({ 0 }).data().toString(), QString("Favourites"));
    QCOMPARE(rig.indexAt({ 0, 0 }).data().toString(), QString("88.8 MHz"));
    // Ctrl+D stars the selected service too, listed after the first.
    rig.view->expandAll();
    rig.select({ 1, 0, 0 });
    QTest::keyClick(rig.view, Qt::Key_D, Qt::ControlModifier);
    QCOMPARE(rig.indexAt({ 0, 1 }).data().toString(), QString("Radio Eins"));
    QVERIFY(rig.button("favouriteButton")->isChecked());

    // Tuning from the favourites tunes the station.
    WorkerTestAccess::takeQueued(rig.worker);
    rig.view->expandAll();
    doubleClick(rig.view->viewport(), rig.view->visualRect(rig.indexAt({ 0, 0 })).center());
    QCOMPARE(rig.fmChosen.last().first().toString(), QString("88800"));
    QCOMPARE(WorkerTestAccess::takeQueued(rig.worker).value(0).frequency, 88800);

    rig.select({ 0, 1 });
    rig.click("favouriteButton");
    rig.select({ 0, 0 });
    rig.click("favouriteButton");
    QCOMPARE(rig.indexAt({ 0 }).data().toString(), QString("DAB"));
}

void TestScanWindow::scanShowsProgressAndStops_data()
{
    QTest::addColumn<bool>("fm");
    QTest::addColumn<int>("commandType");
    QTest::newRow("DAB selected") << false << int(CommandDabScan);
    QTest::newRow("FM selected") << true << int(CommandFmScan);
}

void TestScanWindow::scanShowsProgressAndStops()
{
    QFETCH(bool, fm);
    QFETCH(int, commandType);

    DialogRig rig(false);
    if (fm)
        QTest::mouseClick(rig.dialog.findChild<QRadioButton*>("fmMode"), Qt::LeftButton);
    rig.click("scanButton");
    QCOMPARE(rig.scanText(), QString("Scanning.."));
    QCOMPARE(rig.button("scanButton")->text(), QString("Stop"));
    QVERIFY(rig.progress()->isVisible());
    QCOMPARE(rig.progress()->value(), rig.progress()->minimum());

    if (fm) {
        emit rig.worker.scanningFmFrequency(97750);
        QCOMPARE(rig.scanText(), QString("97.75 MHz"));
        QCOMPARE(rig.progress()->value(), 97750 - 87500);
        QCOMPARE(rig.progress()->maximum(), 108000 - 87500);
    } else {
        emit rig.worker.scanningDabChannel(4);
        QCOMPARE(rig.scanText(), QString("6A (5 of 38)"));
        QCOMPARE(rig.progress()->value(), 5);
        emit rig.worker.scanningDabChannel(37);
        QCOMPARE(rig.scanText(), QString("13F (38 of 38)"));
        QCOMPARE(rig.progress()->value(), rig.progress()->maximum());
    }

    // Stop asks the worker to end the scan; the button waits for the scan's end.
    QVERIFY(!WorkerTestAccess::stopScanRequested(rig.worker));
    rig.click("scanButton");
    QVERIFY(WorkerTestAccess::stopScanRequested(rig.worker));
    QVERIFY(!rig.button("scanButton")->isEnabled());
    QCOMPARE(rig.scanText(), QString("Stopping.."));
    const QVector<workercmd> queued = WorkerTestAccess::takeQueued(rig.worker);
    QCOMPARE(queued.size(), 1);
    QCOMPARE(queued[0].type, commandType);

    WorkerTestAccess::addScanResult(rig.worker, new fmfrequency { 99100, QString() });
    if (fm)
        emit rig.worker.scanFmFinished();
    else
        emit rig.worker.scanFinished();
    QCOMPARE(rig.button("scanButton")->text(), QString("Scan"));
    QVERIFY(rig.button("scanButton")->isEnabled());
    QVERIFY(rig.progress()->isHidden());
    QCOMPARE(rig.scanText(), QString());
    // A stop that came too late is not kept for the next scan.
    rig.click("scanButton");
    QVERIFY(!WorkerTestAccess::stopScanRequested(rig.worker));
}

void TestScanWindow::scanWithoutTuner()
{
    DialogRig rig(true, false);
    QVERIFY(!rig.button("scanButton")->isEnabled());
    QCOMPARE(rig.scanText(), QString("No tuner connected"));
    rig.click("scanButton");
    QVERIFY(WorkerTestAccess::takeQueued(rig.worker).isEmpty());

    emit rig.worker.deviceConnected(TunerName);
    QVERIFY(rig.button("scanButton")->isEnabled());
    QCOMPARE(rig.scanText(), QString());

    // The service gone without a detach: the tuner is still listed, but nothing can scan.
    emit rig.worker.serviceReachable(false);
    QVERIFY(!rig.button("scanButton")->isEnabled());
    QCOMPARE(rig.scanText(), QString("Tuner service not running"));
    rig.click("scanButton");
    QVERIFY(WorkerTestAccess::takeQueued(rig.worker).isEmpty());
    emit rig.worker.serviceReachable(true);
    QVERIFY(rig.button("scanButton")->isEnabled());
    QCOMPARE(rig.scanText(), QString());

    rig.click("scanButton");
    QCOMPARE(rig.button("scanButton")->text(), QString("Stop"));
    // A service lost mid-scan leaves Stop until the worker reports the scan's end.
    emit rig.worker.serviceReachable(false);
    QCOMPARE(rig.button("scanButton")->text(), QString("Stop"));
    emit rig.worker.serviceReachable(true);

    // Unplugged mid-scan: nothing left to stop.
    emit rig.worker.deviceConnected(QStringLiteral("No device connected"));
    QCOMPARE(rig.button("scanButton")->text(), QString("Scan"));
    QVERIFY(!rig.button("scanButton")->isEnabled());
    QVERIFY(rig.progress()->isHidden());
    QCOMPARE(rig.scanText(), QString("No tuner connected"));
}

// The station played last plays again when the first tuner of the run comes; after that,
// the window tunes again what it played when a tuner comes back.
void TestScanWindow::tunerComingBackPlaysLastStation()
{
    {
        DialogRig first;
        first.select({ 0, 0, 2 });
        first.click("tuneButton");
    }
    DialogRig rig(false, false, false);
    QCOMPARE(rig.dialog.currentStation(), StationKey::dab(178352, 0xE1C23456));
    WorkerTestAccess::takeQueued(rig.worker);
    QSignalSpy notices(&rig.dialog, &scanwindow::waitingForTuner);
    rig.dialog.setWorker(&rig.worker);
    QCOMPARE(notices.count(), 1);
    QCOMPARE(notices.first().first().toString(), QString("Waiting for the tuner to play Klänge"));

    emit rig.worker.deviceConnected(TunerName);
    emit rig.worker.deviceConnected(TunerName);   // a second report changes nothing
    const QVector<workercmd> queued = WorkerTestAccess::takeQueued(rig.worker);
    QCOMPARE(queued.size(), 1);
    QCOMPARE(queued[0].type, int(CommandDabTune));
    QCOMPARE(queued[0].serviceId, int(0xE1C23456));
    QCOMPARE(rig.dabChosen.last().first().toString(), QString("Klänge"));

    emit rig.worker.deviceConnected(QStringLiteral("No device connected"));
    emit rig.worker.deviceConnected(TunerName);
    QVERIFY(WorkerTestAccess::takeQueued(rig.worker).isEmpty());
    QCOMPARE(rig.dabChosen.count(), 1);
}

void TestScanWindow::stepsThroughStations()
{
    DialogRig rig;
    WorkerTestAccess::takeQueued(rig.worker);
    auto tunedTo = [&] {
        const QVector<workercmd> queued = WorkerTestAccess::takeQueued(rig.worker);
        return queued.isEmpty() ? -1 : queued.last().type == CommandFmTune ? queued.last().frequency
                                                                          : queued.last().serviceId;
    };
    // Without favourites: every station, round and round.
    rig.dialog.tuneNext();
    QCOMPARE(tunedTo(), 0xD201);
    rig.dialog.tunePrevious();
    QCOMPARE(tunedTo(), 88800);
    rig.dialog.tunePrevious();
    QCOMPARE(tunedTo(), 104650);

    // With favourites: only those. The playing station is starred from the window.
    rig.dialog.toggleFavourite();
    rig.dialog.tuneStation(StationKey::dab(178352, 0xD202));
    rig.dialog.toggleFavourite();
    tunedTo();
    rig.dialog.tuneNext();
    QCOMPARE(tunedTo(), 104650);
    rig.dialog.tuneNext();
    QCOMPARE(tunedTo(), 0xD202);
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
    QCOMPARE(rig.indexAt({ 1, 0 }).data().toString(), QString("99.1 MHz"));
}

// Which branches were open and where the selection was come back with the next dialog.
void TestScanWindow::treeStateSurvivesRestart()
{
    {
        DialogRig first;
        first.view->collapseAll();
        first.view->expand(first.indexAt({ 0 }));
        first.view->expand(first.indexAt({ 0, 0 }));
        first.select({ 0, 0, 1 });
    }
    scanwindow again;
    auto* view = again.findChild<QTreeView*>("radioTreeView");
    RadioViewModel* model = again.stationModel();
    QVERIFY(view->isExpanded(model->index(0, 0)));
    QVERIFY(view->isExpanded(model->index(0, 0, model->index(0, 0))));
    QVERIFY(!view->isExpanded(model->index(1, 0)));
    QCOMPARE(view->currentIndex(), model->indexOf(StationKey::dab(178352, 0xD202)));
}

// In the main window: Ctrl+Right and Ctrl+Left step through the stations, Ctrl+D stars
// the one playing, the FM page shows the list's name while the station sends none, and
// the channel list's messages reach the status bar.
void TestScanWindow::mainWindowStationActions()
{
    EmptyStationList emptyList(true);
    FakeDeviceLibrary library;
    ManualClock clock;
    Worker worker { &library, &clock };
    orbino window { &worker };
    window.show();
    QApplication::setActiveWindow(&window);
    scanwindow* list = OrbinoTestAccess::channelList(window);
    RadioViewModel* model = list->stationModel();
    model->setFMData({ &records().first, &records().second });
    QVERIFY(model->setData(model->indexOf(StationKey::fmStation(88800)), "Kiss"));
    emit worker.deviceConnected(TunerName);
    WorkerTestAccess::takeQueued(worker);

    QTest::keyClick(&window, Qt::Key_Right, Qt::ControlModifier);
    QCOMPARE(WorkerTestAccess::takeQueued(worker).value(0).frequency, 104650);
    QTest::keyClick(&window, Qt::Key_Right, Qt::ControlModifier);
    QCOMPARE(WorkerTestAccess::takeQueued(worker).value(0).frequency, 88800);
    auto* programme = window.findChild<QLabel*>("programLabel");
    QCOMPARE(programme->text(), QString("Kiss"));
    WorkerTestAccess::setFm(worker, 30, 20, QString(), QString());
    emit worker.fmsignalstatsUpdated();
    QCOMPARE(programme->text(), QString("Kiss"));
    WorkerTestAccess::setFm(worker, 30, 20, QStringLiteral("KISS FM"), QString());
    emit worker.fmsignalstatsUpdated();
    QCOMPARE(programme->text(), QString("KISS FM"));

    QTest::keyClick(&window, Qt::Key_D, Qt::ControlModifier);
    QVERIFY(model->isFavourite(StationKey::fmStation(88800)));
    QTest::keyClick(&window, Qt::Key_Left, Qt::ControlModifier);
    QCOMPARE(WorkerTestAccess::takeQueued(worker).value(0).frequency, 88800);   // the only favourite

    emit list->notice(QStringLiteral("The station list could not be saved"));
    QCOMPARE(window.statusBar()->currentMessage(), QString("The station list could not be saved"));
}

// The name an FM station sends goes into the list once it has stood for three seconds; a
// name replaced before that (a programme's, not the station's) is not taken.
void TestScanWindow::rdsNameLearnedOnceItStands()
{
    DialogRig rig;
    QVERIFY(rig.dialog.tuneStation(StationKey::fmStation(88800)));
    const QModelIndex row = rig.model->indexOf(StationKey::fmStation(88800));
    const QString unnamed = row.data().toString();
    auto hear = [&](const QString& name) {
        WorkerTestAccess::setFm(rig.worker, 30, 20, name, QString());
        emit rig.worker.nowPlayingChanged();
    };

    QElapsedTimer sinceFirst;
    sinceFirst.start();
    hear(QStringLiteral("NEWS 24 "));
    QTest::qWait(1500);
    hear(QStringLiteral("KISS FM "));
    hear(QStringLiteral("KISS FM "));   // the same name again restarts nothing
    QTest::qWait(int(3300 - sinceFirst.elapsed()));
    QCOMPARE(row.data().toString(), unnamed);
    QTRY_COMPARE_WITH_TIMEOUT(row.data().toString(), QString("88.8 MHz \u2013 KISS FM"), 2500);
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

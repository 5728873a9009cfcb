// The channel list dialog: its form and tab order, what a double-click (or Tune, or Enter)
// on each kind of row asks the session to tune, Delete, Ctrl+Z, Rename (F2), Favourite,
// Scan and Stop with their progress, no tuner, the page and close buttons, and the station
// actions of the main window.
#include "uitestsupport.h"

#include "stations/radioviewmodel.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QKeySequence>
#include <QLabel>
#include <QLibraryInfo>
#include <QLocale>
#include <QLineEdit>
#include <QMenu>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QSortFilterProxyModel>
#include <QSignalSpy>
#include <QStatusBar>
#include <QTest>
#include <QTranslator>
#include <QTreeView>
#include <QVBoxLayout>

#include <cstring>
#include <memory>

Q_DECLARE_METATYPE(QVector<int>)
Q_DECLARE_METATYPE(TunedStation)

namespace {

// The stations a DAB and an FM scan would have found: an ensemble with a service of three
// components, one without components or name, one with a long id; two FM stations.
void listStations(RadioViewModel& model)
{
    DabEnsemble ensemble;
    ensemble.frequency = 178352;
    ensemble.label = QStringLiteral("Alpha Mux");
    DabService withThree = SessionRig::service(0, 0xD201, "Radio Eins", 0x21);
    withThree.componentIds = {0x21, 0x22, 0x23};
    withThree.componentCount = 3;
    DabService bare = SessionRig::service(1, 0xD202, "", 0);
    bare.componentCount = 0;
    ensemble.services = {withThree, bare, SessionRig::service(2, 0xE1C23456, "Klänge", 0x4001)};
    model.setDABData({ensemble});
    model.setFMData({SessionRig::fmStation(104650), SessionRig::fmStation(88800)});
}

// A shown dialog of a session, with the stations above listed.
struct DialogRig {
    SessionRig radio;
    scanwindow dialog;
    QTreeView* view;
    RadioViewModel* model;

    explicit DialogRig(int start = SessionRig::Plugged, bool listed = true)
        : radio(start), dialog(radio.session.get())
    {
        view = dialog.findChild<QTreeView*>("radioTreeView");
        model = radio.session->stations();
        if (listed)
            listStations(*model);
        dialog.show();
        // Keyboard shortcuts and editors need the dialog to be the active window.
        QApplication::setActiveWindow(&dialog);
        view->expandAll();
    }

    // The list as the dialog shows it: filtered and sorted in front of the station model.
    QAbstractItemModel* shown() { return view->model(); }
    QModelIndex indexAt(const QVector<int>& path)
    {
        QModelIndex index;
        for (int row : path)
            index = shown()->index(row, 0, index);
        return index;
    }
    // The rows shown, as "heading[ensemble[service,…]],…".
    QString shownRows(const QModelIndex& parent = QModelIndex())
    {
        QStringList texts;
        for (int row = 0; row < shown()->rowCount(parent); ++row) {
            const QModelIndex index = shown()->index(row, 0, parent);
            QString text = index.data().toString();
            if (shown()->rowCount(index) > 0)
                text += "[" + shownRows(index) + "]";
            texts << text;
        }
        return texts.join(",");
    }
    QLineEdit* findEdit() { return dialog.findChild<QLineEdit*>("filterEdit"); }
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
    TunedStation chosen() { return radio.session->chosenStation(); }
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

// The tuner's DAB scan passes channel 5A to 13F, a step each poll, and finds nothing; or it
// stays busy on 5A to 6A for good.
void scriptDabScan(WorkerRig& tuner, bool endless = false)
{
    tuner.library.on(quandrel::RequestDabScanStatus, [channel = 0, endless](QByteArray& record) mutable {
        quandrel::dab_scan_status status{};
        status.channelIndex = quint8(qMin(channel, endless ? 4 : DabChannelCount - 1));
        status.status = channel >= DabChannelCount && !endless ? quandrel::ScanFinished : quandrel::ScanBusy;
        ++channel;
        std::memcpy(record.data(), &status, sizeof status);
        return 0;
    });
}

// The tuner's FM scan passes the band in 250 kHz steps and finds nothing.
void scriptFmScan(WorkerRig& tuner)
{
    tuner.library.on(quandrel::RequestFmScanStatus, [frequency = FmBandStart](QByteArray& record) mutable {
        quandrel::fm_scan_status status{};
        status.frequency = frequency;
        status.status = frequency >= FmBandEnd ? quandrel::ScanFinished : quandrel::ScanBusy;
        frequency += 250;
        std::memcpy(record.data(), &status, sizeof status);
        return 0;
    });
}

} // namespace

class TestScanWindow : public QObject
{
    Q_OBJECT

private slots:
    void form_data();
    void form();
    void chooseRow_data();
    void chooseRow();
    void tabOrderFollowsLayout();
    void tuneWithoutSelectionDoesNothing();
    void enterTunes();
    void deleteAndUndoWithKeys_data();
    void deleteAndUndoWithKeys();
    void deleteSaysHowToBringItBack_data();
    void deleteSaysHowToBringItBack();
    void renameInPlace();
    void enterConfirmingARenameTunesNothing();
    void favouriteButton();
    void scanShowsProgressAndStops_data();
    void scanShowsProgressAndStops();
    void scanWithoutTuner();
    void scanResultsArrive();
    void treeStateSurvivesRestart();
    void findByTyping_data();
    void findByTyping();
    void editsOnFoundRows();
    void rowFoundStaysWhenTheSearchEnds_data();
    void rowFoundStaysWhenTheSearchEnds();
    void searchHintInThePlatformsKeyNames();
    void sortingKept();
    void mainWindowStationActions();
    void pageAndCloseButtons();
};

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

    DialogRig rig(SessionRig::Plugged);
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
    QTest::addColumn<TunedStation>("tuned");  // invalid: nothing tuned

    for (bool tune : { false, true }) {
        const QByteArray how = tune ? "Tune: " : "double-click: ";
        auto row = [&](const char* name) -> QTestData& {
            return QTest::newRow((how + name).constData()) << tune;
        };
        row("FM station") << QVector<int> { 1, 0 } << TunedStation::fm(104650);
        row("second FM station") << QVector<int> { 1, 1 } << TunedStation::fm(88800);
        row("service with three components") << QVector<int> { 0, 0, 0 }
                                             << TunedStation::dab(178352, 0xD201, true, 0x21);
        row("service without components or name") << QVector<int> { 0, 0, 1 }
                                                  << TunedStation::dab(178352, 0xD202, false, 0);
        row("service with a long id") << QVector<int> { 0, 0, 2 }
                                      << TunedStation::dab(178352, 0xE1C23456, true, 0x4001);
        row("DAB heading") << QVector<int> { 0 } << TunedStation();
        row("FM heading") << QVector<int> { 1 } << TunedStation();
        row("ensemble") << QVector<int> { 0, 0 } << TunedStation();
    }
}

void TestScanWindow::chooseRow()
{
    QFETCH(bool, useTuneButton);
    QFETCH(QVector<int>, path);
    QFETCH(TunedStation, tuned);

    DialogRig rig;
    QSignalSpy chosen(rig.radio.session.get(), &RadioSession::stationChosen);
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
    QCOMPARE(chosen.count(), tuned.isValid() ? 1 : 0);
    QCOMPARE(rig.chosen(), tuned);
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
    rig.click("tuneButton");
    QVERIFY(!rig.chosen().isValid());
}

void TestScanWindow::enterTunes()
{
    DialogRig rig;
    rig.select({ 0, 0, 2 });
    QTest::keyClick(rig.view, Qt::Key_Return);
    QCOMPARE(rig.chosen(), TunedStation::dab(178352, 0xE1C23456, true, 0x4001));
    rig.select({ 1, 1 });
    QTest::keyClick(rig.view, Qt::Key_Enter, Qt::KeypadModifier);
    QCOMPARE(rig.chosen(), TunedStation::fm(88800));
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
    QVERIFY(QFile(QDir::home().filePath(".radio_stations.json")).exists());
    auto remove = [&](const QVector<int>& path) {
        rig.select(path);
        if (useKey)
            QTest::keyClick(rig.view, Qt::Key_Delete);
        else
            rig.click("deleteButton");
    };
    remove({ 0, 0, 1 });   // "DAB Data"
    QCOMPARE(rig.shown()->rowCount(rig.indexAt({ 0, 0 })), 2);
    remove({ 1, 0 });      // 104.65 MHz
    QCOMPARE(rig.shown()->rowCount(rig.indexAt({ 1 })), 1);
    remove({ 0 });         // a heading stays
    QCOMPARE(rig.shown()->rowCount(), 2);

    TestedModelOnFile saved;
    QCOMPARE(saved.rows(), QString("DAB[Alpha Mux (5C, 178.352 MHz)[Radio Eins,Klänge]],FM[88.8 MHz]"));

    QTest::keyClick(&rig.dialog, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(rig.indexAt({ 1, 0 }).data().toString(), QString("104.65 MHz"));
    QTest::keyClick(&rig.dialog, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(rig.indexAt({ 0, 0, 1 }).data().toString(), QString("DAB Data"));
    QCOMPARE(TestedModelOnFile().rows(),
             QString("DAB[Alpha Mux (5C, 178.352 MHz)[Radio Eins,DAB Data,Klänge]],FM[104.65 MHz,88.8 MHz]"));
    QVERIFY(!rig.chosen().isValid());
}

void TestScanWindow::deleteSaysHowToBringItBack_data()
{
    QTest::addColumn<bool>("useKey");
    QTest::newRow("Delete key") << true;
    QTest::newRow("Delete button") << false;
}

// Delete says in the status bar what went and which key brings it back; that undo is in the
// list's context menu and the window's Edit menu, enabled only while there is something to undo.
void TestScanWindow::deleteSaysHowToBringItBack()
{
    QFETCH(bool, useKey);
    WindowRig rig(SessionRig::Plugged);
    listStations(*rig.radio.session->stations());
    rig.window.show();
    QApplication::setActiveWindow(&rig.window);
    rig.action("actionChannelList")->trigger();
    auto* view = rig.channelList()->findChild<QTreeView*>("radioTreeView");
    view->expandAll();

    auto* edit = rig.widget<QMenu>("menuEdit");
    QVERIFY(edit);
    QList<QAction*> undos;
    for (QAction* action : edit->actions())
        if (action->shortcut() == QKeySequence(QKeySequence::Undo))
            undos << action;
    QCOMPARE(undos.size(), 1);
    QAction* undo = undos.first();
    // One action in both menus, so Ctrl+Z belongs to one action.
    QCOMPARE(view->contextMenuPolicy(), Qt::ActionsContextMenu);
    QVERIFY(view->actions().contains(undo));
    QVERIFY(!undo->isEnabled());

    const QModelIndex row = view->model()->match(view->model()->index(0, 0), Qt::DisplayRole,
                                                 QStringLiteral("Klänge"), 1, Qt::MatchRecursive).value(0);
    QVERIFY(row.isValid());
    view->setCurrentIndex(row);
    view->setFocus();
    if (useKey)
        QTest::keyClick(view, Qt::Key_Delete);
    else
        QTest::mouseClick(rig.channelList()->findChild<QPushButton*>("deleteButton"), Qt::LeftButton);
    QVERIFY(!rig.radio.stations().indexOf(StationKey::dab(178352, 0xE1C23456)).isValid());
    const QString keys = QKeySequence(QKeySequence::Undo).toString(QKeySequence::NativeText);
    QCOMPARE(rig.window.statusBar()->currentMessage(),
             QString::fromUtf8("Deleted “Klänge” — %1 brings it back").arg(keys));
    QVERIFY(undo->isEnabled());
    QVERIFY2(undo->text().contains(QStringLiteral("Klänge")), qPrintable(undo->text()));

    undo->trigger();
    QVERIFY(rig.radio.stations().indexOf(StationKey::dab(178352, 0xE1C23456)).isValid());
    QVERIFY(!undo->isEnabled());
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
    QCOMPARE(rig.radio.session->stationName(), QString("Meine Eins"));

    // Rename on an FM station: the name stands beside the frequency.
    rig.select({ 1, 1 });
    rig.click("renameButton");
    editor = rig.view->findChild<QLineEdit*>();
    QVERIFY(editor && editor->isVisible());
    QTest::keyClicks(editor, "Kiss");
    QTest::keyClick(editor, Qt::Key_Return);
    QTRY_COMPARE(rig.indexAt({ 1, 1 }).data().toString(), QString("88.8 MHz \u2013 Kiss"));
    doubleClick(rig.view->viewport(), rig.view->visualRect(rig.indexAt({ 1, 1 })).center());
    QCOMPARE(rig.chosen(), TunedStation::fm(88800));
}

// Enter that confirms a new name is the editor's: it used to tune the selected row too,
// switching the radio to the station being renamed (or tuning the playing one again).
void TestScanWindow::enterConfirmingARenameTunesNothing()
{
    DialogRig rig;
    rig.select({ 1, 0 });
    QTest::keyClick(rig.view, Qt::Key_Return);
    QCOMPARE(rig.chosen(), TunedStation::fm(104650));
    QSignalSpy chosen(rig.radio.session.get(), &RadioSession::stationChosen);

    for (const QVector<int>& path : { QVector<int>{ 0, 0, 2 }, QVector<int>{ 1, 0 } }) {
        rig.select(path);
        QTest::keyClick(rig.view, Qt::Key_F2);
        auto* editor = rig.view->findChild<QLineEdit*>();
        QVERIFY(editor);
        editor->selectAll();
        QTest::keyClicks(editor, "Renamed");
        QTest::keyClick(editor, Qt::Key_Return);
        QTRY_VERIFY(rig.indexAt(path).data().toString().contains("Renamed"));
    }
    QCOMPARE(chosen.count(), 0);
    QCOMPARE(rig.chosen(), TunedStation::fm(104650));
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
    rig.view->expandAll();
    doubleClick(rig.view->viewport(), rig.view->visualRect(rig.indexAt({ 0, 0 })).center());
    QCOMPARE(rig.chosen(), TunedStation::fm(88800));

    rig.select({ 0, 1 });
    rig.click("favouriteButton");
    rig.select({ 0, 0 });
    rig.click("favouriteButton");
    QCOMPARE(rig.indexAt({ 0 }).data().toString(), QString("DAB"));
}

void TestScanWindow::scanShowsProgressAndStops_data()
{
    QTest::addColumn<bool>("fm");
    QTest::newRow("DAB selected") << false;
    QTest::newRow("FM selected") << true;
}

void TestScanWindow::scanShowsProgressAndStops()
{
    QFETCH(bool, fm);

    DialogRig rig(SessionRig::Plugged, false);
    scriptDabScan(rig.radio.tuner);
    scriptFmScan(rig.radio.tuner);
    if (fm)
        QTest::mouseClick(rig.dialog.findChild<QRadioButton*>("fmMode"), Qt::LeftButton);
    rig.click("scanButton");
    QCOMPARE(rig.scanText(), QString("Scanning.."));
    QCOMPARE(rig.button("scanButton")->text(), QString("Stop"));
    QVERIFY(rig.progress()->isVisible());
    QCOMPARE(rig.progress()->value(), rig.progress()->minimum());
    QVERIFY(!rig.dialog.findChild<QRadioButton*>("dabMode")->isEnabled());

    // The switch of node, then five polls.
    rig.radio.tuner.runUntil([&] { return rig.radio.tuner.requestNumbers().count(
                                          fm ? quandrel::RequestFmScanStatus : quandrel::RequestDabScanStatus) >= 5; });
    if (fm) {
        QCOMPARE(rig.scanText(), QString("88.5 MHz"));
        QCOMPARE(rig.progress()->value(), 88500 - 87500);
        QCOMPARE(rig.progress()->maximum(), 108000 - 87500);
    } else {
        QCOMPARE(rig.scanText(), QString("6A (5 of 38)"));
        QCOMPARE(rig.progress()->value(), 5);
        QCOMPARE(rig.progress()->maximum(), 38);
    }

    // Stop asks the session to end the scan; the button waits for the scan's end.
    rig.click("scanButton");
    QVERIFY(!rig.button("scanButton")->isEnabled());
    QCOMPARE(rig.scanText(), QString("Stopping.."));
    rig.radio.run(100);
    QCOMPARE(rig.button("scanButton")->text(), QString("Scan"));
    QVERIFY(rig.button("scanButton")->isEnabled());
    QVERIFY(rig.progress()->isHidden());
    QCOMPARE(rig.scanText(), QString());
    QVERIFY(rig.dialog.findChild<QRadioButton*>("dabMode")->isEnabled());
    // The stop is not kept for the next scan: this one runs.
    scriptDabScan(rig.radio.tuner, true);
    rig.click("scanButton");
    rig.radio.run(2000);
    QCOMPARE(rig.button("scanButton")->text(), QString("Stop"));
}

void TestScanWindow::scanWithoutTuner()
{
    DialogRig rig(0);
    QVERIFY(!rig.button("scanButton")->isEnabled());
    QCOMPARE(rig.scanText(), QString("No tuner connected"));
    rig.click("scanButton");
    QCOMPARE(rig.radio.session->scanBand(), Band::None);

    rig.radio.plug();
    QVERIFY(rig.button("scanButton")->isEnabled());
    QCOMPARE(rig.scanText(), QString());

    // The service gone without a detach: the tuner is still listed, but nothing can scan.
    rig.radio.tuner.library.serviceReachable = false;
    rig.radio.tuner.library.dropConnections();
    rig.radio.run(1500);
    QVERIFY(!rig.button("scanButton")->isEnabled());
    QCOMPARE(rig.scanText(), QString("Tuner service not running"));
    rig.click("scanButton");
    QCOMPARE(rig.radio.session->scanBand(), Band::None);
    rig.radio.tuner.library.serviceReachable = true;
    rig.radio.run(1500);
    QVERIFY(rig.button("scanButton")->isEnabled());
    QCOMPARE(rig.scanText(), QString());

    // Unplugged mid-scan: the scan ends, nothing is left to stop.
    scriptDabScan(rig.radio.tuner, true);
    rig.click("scanButton");
    rig.radio.run(1700);
    QCOMPARE(rig.button("scanButton")->text(), QString("Stop"));
    rig.radio.unplug();
    QCOMPARE(rig.button("scanButton")->text(), QString("Scan"));
    QVERIFY(!rig.button("scanButton")->isEnabled());
    QVERIFY(rig.progress()->isHidden());
    QCOMPARE(rig.scanText(), QString("No tuner connected"));
}

void TestScanWindow::scanResultsArrive()
{
    DialogRig rig(SessionRig::Plugged, false);
    QCOMPARE(rig.shown()->rowCount(), 0);
    // One ensemble on 11D with one service, one FM station on 99.1 MHz.
    rig.radio.tuner.library.on(quandrel::RequestDabScanStatus, [step = 0](QByteArray& record) mutable {
        quandrel::dab_scan_status status{};
        status.channelIndex = 27;
        status.frequency = 222064;
        status.status = step++ == 0 ? quandrel::ScanLocked : quandrel::ScanFinished;
        std::memcpy(record.data(), &status, sizeof status);
        return 0;
    });
    rig.radio.tuner.library.on(quandrel::RequestDabService, [](QByteArray& record) {
        auto* service = reinterpret_cast<quandrel::dab_service*>(record.data());
        if (service->index > 0)
            return -1;
        std::strcpy(service->label, "Welle Zwei");
        service->serviceId = 0xD310;
        service->componentIds[0] = 7;
        service->componentCount = 1;
        return 0;
    });
    rig.radio.tuner.library.on(quandrel::RequestEnsembleInfo, [](QByteArray& record) {
        std::strcpy(reinterpret_cast<quandrel::ensemble_info*>(record.data())->label, "Bravo Regional");
        return 0;
    });
    rig.radio.tuner.library.on(quandrel::RequestFmScanStatus, [step = 0](QByteArray& record) mutable {
        quandrel::fm_scan_status status{};
        status.frequency = 99100;
        status.status = step++ == 0 ? quandrel::ScanLocked : quandrel::ScanFinished;
        std::memcpy(record.data(), &status, sizeof status);
        return 0;
    });

    rig.click("scanButton");
    rig.radio.run(3000);
    QCOMPARE(rig.scanText(), QString());
    QCOMPARE(rig.shown()->rowCount(), 1);
    QCOMPARE(rig.indexAt({ 0, 0 }).data().toString(), QString("Bravo Regional (11D, 222.064 MHz)"));
    QCOMPARE(rig.indexAt({ 0, 0, 0 }).data().toString(), QString("Welle Zwei"));

    QTest::mouseClick(rig.dialog.findChild<QRadioButton*>("fmMode"), Qt::LeftButton);
    rig.click("scanButton");
    QCOMPARE(rig.scanText(), QString("Scanning.."));
    rig.radio.run(3000);
    QCOMPARE(rig.scanText(), QString());
    QCOMPARE(rig.shown()->rowCount(), 2);
    QCOMPARE(rig.indexAt({ 1, 0 }).data().toString(), QString("99.1 MHz"));
}

// Which branches were open and where the selection was come back with the next dialog.
void TestScanWindow::treeStateSurvivesRestart()
{
    std::shared_ptr<PrivateHome> home;
    {
        DialogRig first;
        home = first.radio.home;
        first.view->collapseAll();
        first.view->expand(first.indexAt({ 0 }));
        first.view->expand(first.indexAt({ 0, 0 }));
        first.select({ 0, 0, 1 });
    }
    SessionRig radio(SessionRig::Plugged, home);
    scanwindow again(radio.session.get());
    auto* view = again.findChild<QTreeView*>("radioTreeView");
    auto* shown = qobject_cast<QSortFilterProxyModel*>(view->model());
    QVERIFY(shown);
    QVERIFY(view->isExpanded(shown->index(0, 0)));
    QVERIFY(view->isExpanded(shown->index(0, 0, shown->index(0, 0))));
    QVERIFY(!view->isExpanded(shown->index(1, 0)));
    QCOMPARE(shown->mapToSource(view->currentIndex()),
             radio.session->stations()->indexOf(StationKey::dab(178352, 0xD202)));
}

void TestScanWindow::findByTyping_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("rows");

    const QString all = "DAB[Alpha Mux (5C, 178.352 MHz)[Radio Eins,DAB Data,Klänge]],FM[104.65 MHz,88.8 MHz]";
    QTest::newRow("a service's name, any case") << "kl" << "DAB[Alpha Mux (5C, 178.352 MHz)[Klänge]]";
    QTest::newRow("the ensemble: all its services") << "alpha"
                                                    << "DAB[Alpha Mux (5C, 178.352 MHz)[Radio Eins,DAB Data,Klänge]]";
    QTest::newRow("the channel") << "5c" << "DAB[Alpha Mux (5C, 178.352 MHz)[Radio Eins,DAB Data,Klänge]]";
    QTest::newRow("a frequency") << "88.8" << "FM[88.8 MHz]";
    QTest::newRow("nothing matches") << "zzz" << "";
    QTest::newRow("cleared") << "" << all;
}

// Typing in the list (or Ctrl+F) finds; the rows that match stay, headings without one go.
void TestScanWindow::findByTyping()
{
    QFETCH(QString, typed);
    QFETCH(QString, rows);

    DialogRig rig;
    rig.view->setFocus();
    if (typed.isEmpty()) {
        QTest::keyClicks(rig.view, "zzz");
        QCOMPARE(rig.shownRows(), QString());
        QTest::keyClick(rig.findEdit(), Qt::Key_Escape);   // Escape clears the search first
        QVERIFY(rig.dialog.isVisible());
    } else if (typed.at(0).isDigit()) {
        QTest::keyClick(&rig.dialog, Qt::Key_F, Qt::ControlModifier);
        QVERIFY(rig.findEdit()->hasFocus());
        QTest::keyClicks(rig.findEdit(), typed);
    } else {
        QTest::keyClicks(rig.view, typed);
    }
    QCOMPARE(rig.findEdit()->text(), typed);
    QCOMPARE(rig.shownRows(), rows);
}

// Tune, rename, favourite and delete act on the found row, not on the row at its place in
// the whole list.
void TestScanWindow::editsOnFoundRows()
{
    DialogRig rig;
    QTest::keyClicks(rig.view, "88.8");
    rig.select({ 0, 0 });   // FM[88.8 MHz], the second FM station of the list
    rig.click("tuneButton");
    QCOMPARE(rig.chosen(), TunedStation::fm(88800));

    rig.click("favouriteButton");
    QVERIFY(rig.model->isFavourite(StationKey::fmStation(88800)));
    QVERIFY(!rig.model->isFavourite(StationKey::fmStation(104650)));

    // Escape in the list clears the search, and the list stays open.
    rig.view->setFocus();
    QTest::keyClick(rig.view, Qt::Key_Escape);
    QVERIFY(rig.dialog.isVisible());
    QCOMPARE(rig.findEdit()->text(), QString());
    QTest::keyClicks(rig.view, "kl");
    rig.select({ 0, 0, 0 });
    QTest::keyClick(rig.view, Qt::Key_F2);
    auto* editor = rig.view->findChild<QLineEdit*>();
    QVERIFY(editor);
    editor->selectAll();
    QTest::keyClicks(editor, "Klang");
    QTest::keyClick(editor, Qt::Key_Return);
    QTRY_COMPARE(rig.model->indexOf(StationKey::dab(178352, 0xE1C23456)).data().toString(), QString("Klang"));
    QCOMPARE(rig.model->indexOf(StationKey::dab(178352, 0xD201)).data().toString(), QString("Radio Eins"));

    rig.findEdit()->setText("Radio");
    rig.select({ 0, 0, 0 });
    QTest::keyClick(rig.view, Qt::Key_Delete);
    QVERIFY(!rig.model->indexOf(StationKey::dab(178352, 0xD201)).isValid());
    QVERIFY(rig.model->indexOf(StationKey::dab(178352, 0xE1C23456)).isValid());
}

void TestScanWindow::rowFoundStaysWhenTheSearchEnds_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("byEscape");  // else the field's text is deleted
    QTest::addColumn<QString>("row");
    QTest::addColumn<TunedStation>("tuned");

    const TunedStation klaenge = TunedStation::dab(178352, 0xE1C23456, true, 0x4001);
    QTest::newRow("a service, Escape") << "kl" << true << "Klänge" << klaenge;
    QTest::newRow("an FM station, Escape") << "88.8" << true << "88.8 MHz" << TunedStation::fm(88800);
    QTest::newRow("a service, text deleted") << "kl" << false << "Klänge" << klaenge;
}

// The row a search found stays chosen, in its opened branch, when the search ends: Enter
// then tunes what was found, not the row chosen before the search.
void TestScanWindow::rowFoundStaysWhenTheSearchEnds()
{
    QFETCH(QString, typed);
    QFETCH(bool, byEscape);
    QFETCH(QString, row);
    QFETCH(TunedStation, tuned);

    DialogRig rig;
    rig.view->collapseAll();
    rig.view->expand(rig.indexAt({ 1 }));
    rig.select({ 1, 0 });  // 104.65 MHz
    rig.view->setFocus();
    QTest::keyClicks(rig.view, typed);
    QCOMPARE(rig.findEdit()->text(), typed);
    if (byEscape) {
        QTest::keyClick(rig.findEdit(), Qt::Key_Escape);
    } else {
        for (int i = 0; i < typed.size(); ++i)
            QTest::keyClick(rig.findEdit(), Qt::Key_Backspace);
    }
    QCOMPARE(rig.findEdit()->text(), QString());
    const QModelIndexList selected = rig.view->selectionModel()->selectedRows();
    QCOMPARE(selected.size(), 1);
    QCOMPARE(selected.first().data().toString(), row);
    QVERIFY(rig.view->isExpanded(selected.first().parent()));
    QTest::keyClick(rig.findEdit(), Qt::Key_Return);
    QCOMPARE(rig.chosen(), tuned);
}

// The search field's hint names Ctrl+F as the platform and the language write it ("Strg+F"
// in German), as the menus do.
void TestScanWindow::searchHintInThePlatformsKeyNames()
{
    QTranslator qtGerman;
    if (!qtGerman.load(QLocale(QLocale::German), QStringLiteral("qtbase"), QStringLiteral("_"),
                       QLibraryInfo::location(QLibraryInfo::TranslationsPath)))
        QSKIP("Qt's own German translation (qttranslations5-l10n) is not installed");
    QCoreApplication::installTranslator(&qtGerman);
    auto restore = qScopeGuard([&qtGerman] { QCoreApplication::removeTranslator(&qtGerman); });
    const QString findKey = QKeySequence(QKeySequence::Find).toString(QKeySequence::NativeText);
    QCOMPARE(findKey, QStringLiteral("Strg+F"));

    DialogRig rig;
    QCOMPARE(rig.findEdit()->placeholderText(), QStringLiteral("Find a station (Strg+F)"));
}

// The order chosen stays for the next dialog.
void TestScanWindow::sortingKept()
{
    std::shared_ptr<PrivateHome> home;
    {
        DialogRig first;
        home = first.radio.home;
        auto* sort = first.dialog.findChild<QComboBox*>("sortBox");
        QCOMPARE(sort->currentText(), QString("As scanned"));
        sort->setCurrentIndex(sort->findText("By frequency"));
        QCOMPARE(first.shownRows(),
                 QString("DAB[Alpha Mux (5C, 178.352 MHz)[Radio Eins,DAB Data,Klänge]],FM[88.8 MHz,104.65 MHz]"));
    }
    SessionRig radio(SessionRig::Plugged, home);
    scanwindow again(radio.session.get());
    QCOMPARE(again.findChild<QComboBox*>("sortBox")->currentText(), QString("By frequency"));
    const QAbstractItemModel* shown = again.findChild<QTreeView*>("radioTreeView")->model();
    const QModelIndex fm = shown->index(1, 0);
    QCOMPARE(shown->index(0, 0, fm).data().toString(), QString("88.8 MHz"));
}

// In the main window: Ctrl+Right and Ctrl+Left step through the stations, Ctrl+D stars
// the one playing, the FM page shows the list's name while the station sends none, and
// the station list's messages reach the status bar.
void TestScanWindow::mainWindowStationActions()
{
    WindowRig rig(SessionRig::Plugged);
    RadioViewModel* model = rig.radio.session->stations();
    model->setFMData({SessionRig::fmStation(104650), SessionRig::fmStation(88800)});
    QVERIFY(model->setData(model->indexOf(StationKey::fmStation(88800)), "Kiss"));
    rig.window.show();
    QApplication::setActiveWindow(&rig.window);

    QTest::keyClick(&rig.window, Qt::Key_Right, Qt::ControlModifier);
    QCOMPARE(rig.radio.session->chosenStation(), TunedStation::fm(104650));
    QTest::keyClick(&rig.window, Qt::Key_Right, Qt::ControlModifier);
    QCOMPARE(rig.radio.session->chosenStation(), TunedStation::fm(88800));
    rig.radio.tuner.setFmStatistics(30, 20);
    rig.radio.run(2500);
    QCOMPARE(rig.text("programLabel"), QString("Kiss"));

    QTest::keyClick(&rig.window, Qt::Key_D, Qt::ControlModifier);
    QVERIFY(model->isFavourite(StationKey::fmStation(88800)));
    QTest::keyClick(&rig.window, Qt::Key_Left, Qt::ControlModifier);
    QCOMPARE(rig.radio.session->chosenStation(), TunedStation::fm(88800));   // the only favourite

    emit model->stations()->notice(QStringLiteral("The station list could not be saved"));
    QCOMPARE(rig.window.statusBar()->currentMessage(), QString("The station list could not be saved"));
}

void TestScanWindow::pageAndCloseButtons()
{
    DialogRig rig;
    QSignalSpy left(&rig.dialog, &scanwindow::moveLeft);
    QSignalSpy right(&rig.dialog, &scanwindow::moveRight);

    rig.click("pushButton");
    rig.click("pushButton_2");
    rig.click("pushButton_2");
    QCOMPARE(left.count(), 1);
    QCOMPARE(right.count(), 2);
    QVERIFY(rig.dialog.isVisible());

    rig.click("closeButton");
    QVERIFY(!rig.dialog.isVisible());
    QVERIFY(!rig.chosen().isValid());
}

QTEST_MAIN(TestScanWindow)
#include "tst_scanwindow.moc"

// The title history as the session feeds it while a station plays (tagged items at once, a
// plain text once it has stood, no repeats, a count for an item played again, nothing while
// nothing plays), and the History window with its copy and CSV export; Escape and Ctrl+W
// close it, the Signal and the Station information window.
#include "uitestsupport.h"

#include "support/manualwallclock.h"

#include "history/historyrecorder.h"
#include "history/titlehistory.h"
#include "history/titlehistorymodel.h"
#include "ui/historywindow.h"
#include "ui/language.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QFileDialog>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>
#include <QStandardPaths>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

namespace {

// Shorter than the radio's, so that a test on the system's clock would wait little; those
// that wait for it advance a manual clock instead.
constexpr qint64 SettleMs = 300;

struct HistoryRig : WindowRig {
    // The session's timers run on `clock`: the system's, or one the test advances.
    explicit HistoryRig(const WallClock* clock = WallClock::system())
        : WindowRig(SessionRig::Plugged | SessionRig::WithStations, nullptr, clock)
    {
        history()->setSettleTime(SettleMs);
    }

    TitleHistory* history() { return radio.session->history(); }
    const WallClock::Timer& settleTimer() { return radio.session->findChild<HistoryRecorder*>()->settleTimer(); }

    // The worker decoded something new about the station being played.
    void decode(const NowPlaying& decoded)
    {
        publish([&decoded](NowPlaying& shown) { shown = decoded; });
    }
    QStringList texts()
    {
        QStringList result;
        for (const HistoryEntry& entry : history()->entries())
            result << entry.text;
        return result;
    }
};

NowPlaying sending(const QString& plainText, const QString& artist = QString(), const QString& title = QString())
{
    NowPlaying decoded;
    decoded.dynamicLabel = plainText;
    decoded.completeRadioText = plainText;
    decoded.radioText = plainText;
    decoded.programmeServiceName = QStringLiteral("NORDWELL");
    decoded.item.artist = artist;
    decoded.item.title = title;
    decoded.item.running = !artist.isEmpty() || !title.isEmpty();
    return decoded;
}

} // namespace

class TestHistory : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void sessionFeedsTheHistory_data();
    void sessionFeedsTheHistory();
    void nothingIsTakenWhileNothingPlays();
    void ctrlHOpensTheHistory();
    void playedAgainCountsInItsRow();
    void escapeAndCtrlWClose_data();
    void escapeAndCtrlWClose();

    void emptyHistorySaysSo();
    void copySelectedLines();
    void exportAsksForAFile();
    void failedExportIsShown();
};

// The window speaks English as the program does in an English locale: with the plural forms
// of its texts ("1 title", "3 titles").
void TestHistory::initTestCase()
{
    QVERIFY(installTranslations(*QCoreApplication::instance(), QLocale(QLocale::English)));
}

void TestHistory::sessionFeedsTheHistory_data()
{
    QTest::addColumn<bool>("fm");
    QTest::addColumn<QString>("station");
    QTest::newRow("DAB") << false << QStringLiteral("Kiosk 24");
    QTest::newRow("FM: the list's name, not the one sent") << true << QStringLiteral("Lumen");
}

void TestHistory::sessionFeedsTheHistory()
{
    QFETCH(bool, fm);
    QFETCH(QString, station);
    const QString band = fm ? QStringLiteral("FM") : QStringLiteral("DAB");
    const QString item = QStringLiteral("Kerstin Ahl – Nordlicht");

    ManualWallClock clock;
    auto rig = std::make_unique<HistoryRig>(&clock);
    if (fm)
        rig->playFm(SessionRig::Lumen);
    else
        rig->playDab();

    // A tagged item goes in at once, with the station shown and the band.
    rig->decode(sending(QStringLiteral("Now: Kerstin Ahl with Nordlicht"), "Kerstin Ahl", "Nordlicht"));
    QCOMPARE(rig->texts(), QStringList{item});
    const HistoryEntry first = rig->history()->entries().first();
    QCOMPARE(first.station, station);
    QCOMPARE(first.band, band);
    QCOMPARE(first.artist, QStringLiteral("Kerstin Ahl"));
    QCOMPARE(first.time, clock.now());
    QVERIFY(first.time.timeSpec() != Qt::LocalTime);  // the file says which time it was (an offset or Z)
    QVERIFY(!rig->settleTimer().isActive());

    // The same item told again, with other values beside it, is no new entry.
    NowPlaying again = sending(QStringLiteral("Now: Kerstin Ahl with Nordlicht"), "Kerstin Ahl", "Nordlicht");
    again.clockTime = QDateTime::currentDateTime();
    rig->decode(again);
    QCOMPARE(rig->texts(), QStringList{item});

    // A plain text waits for its settle time; one that gives way before is never taken.
    rig->decode(sending(QStringLiteral("Stay tuned")));
    QCOMPARE(rig->texts(), QStringList{item});
    QVERIFY(rig->settleTimer().isActive());
    QVERIFY(rig->settleTimer().remainingTime() <= SettleMs);
    rig->decode(sending(QStringLiteral("Traffic: A7 closed near Kassel")));

    // A plain text that stands goes in when it is due, not before, with nothing else
    // happening; the timer then rests.
    clock.advance(SettleMs - 1);
    QCOMPARE(rig->texts(), QStringList{item});
    clock.advance(1);
    QCOMPARE(rig->texts(), (QStringList{"Traffic: A7 closed near Kassel", item}));
    QVERIFY(!rig->settleTimer().isActive());
    QCOMPARE(rig->history()->entries().first().band, band);

    // Muted is still playing.
    rig->radio.session->setMuted(true);
    rig->decode(sending(QStringLiteral("News at noon")));
    clock.advance(SettleMs);
    QCOMPARE(rig->texts().size(), 3);

    // Saved as it goes: the next start finds it.
    const QVector<HistoryEntry> shown = rig->history()->entries();
    const std::shared_ptr<PrivateHome> home = rig->radio.home;
    rig.reset();
    TitleHistory saved(TitleHistory::defaultFilePath());
    QVERIFY(saved.load());
    QCOMPARE(saved.entries(), shown);
    SessionRig restarted(SessionRig::Plugged, home);
    QCOMPARE(restarted.session->history()->entries(), shown);
}

void TestHistory::nothingIsTakenWhileNothingPlays()
{
    ManualWallClock clock;
    HistoryRig rig(&clock);
    rig.playDab(SessionRig::Halcyon);

    // A scan takes the tuner: the text that was settling is dropped.
    rig.decode(sending(QStringLiteral("The Halcyon breakfast")));
    QVERIFY(rig.settleTimer().isActive());
    rig.radio.session->startScan(Band::Fm);
    rig.radio.run(100);
    QVERIFY(!rig.settleTimer().isActive());
    clock.advance(SettleMs * 2);
    QCOMPARE(rig.texts(), QStringList{});

    // Back to playing after the scan: what plays goes in again.
    rig.radio.session->stopScan();
    rig.radio.run(3000);
    rig.decode(sending(QStringLiteral("The Halcyon breakfast"), "Vega", "Blue"));
    QCOMPARE(rig.texts(), QStringList{"Vega – Blue"});

    // No tuner: nothing goes in.
    rig.radio.unplug();
    rig.decode(sending(QString(), "Vega", "Red"));
    QCOMPARE(rig.texts(), QStringList{"Vega – Blue"});

    // A new station: the values decoded for the one before are not its own.
    rig.radio.plug();
    rig.radio.session->tune(SessionRig::dab(SessionRig::Kiosk));
    QCOMPARE(rig.texts(), QStringList{"Vega – Blue"});
    QVERIFY(!rig.settleTimer().isActive());
}

void TestHistory::ctrlHOpensTheHistory()
{
    HistoryRig rig;
    rig.window.show();
    QVERIFY(QTest::qWaitForWindowActive(&rig.window));
    QTest::keyClick(&rig.window, Qt::Key_H, Qt::ControlModifier);

    auto* history = rig.window.findChild<HistoryWindow*>();
    QVERIFY(history);
    QVERIFY(history->isVisible());
    QVERIFY(history->isWindow());
    QCOMPARE(history->parentWidget(), &rig.window);
    QCOMPARE(history->windowModality(), Qt::NonModal);
    QVERIFY(!history->testAttribute(Qt::WA_QuitOnClose));

    // Closed and opened again: the same window, where it was.
    history->move(history->pos() + QPoint(40, 30));
    const QRect where = history->geometry();
    history->close();
    rig.window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&rig.window));
    QTest::keyClick(&rig.window, Qt::Key_H, Qt::ControlModifier);
    QCOMPARE(rig.window.findChildren<HistoryWindow*>().size(), 1);
    QVERIFY(history->isVisible());
    QCOMPARE(history->geometry(), where);
}

// Two songs the station plays by turns: two rows, each with its count, in the window and after
// the radio is started again.
void TestHistory::playedAgainCountsInItsRow()
{
    auto rig = std::make_unique<HistoryRig>();
    rig->playDab();
    for (int turn = 0; turn < 3; ++turn) {
        rig->decode(sending(QString(), "Vega", "Blue"));
        rig->decode(sending(QString(), "Kerstin Ahl", "Nordlicht"));
    }
    rig->decode(sending(QString(), "Vega", "Blue"));
    rig->action("actionHistory")->trigger();
    auto* view = rig->window.findChild<HistoryWindow*>()->findChild<QTableView*>("historyView");
    QVERIFY(view->isVisible());
    QCOMPARE(view->model()->rowCount(), 2);
    auto cell = [view](int row, int column) { return view->model()->index(row, column).data().toString(); };
    QCOMPARE((QStringList{cell(0, TitleHistoryModel::TitleColumn), cell(0, TitleHistoryModel::PlaysColumn),
                          cell(1, TitleHistoryModel::TitleColumn), cell(1, TitleHistoryModel::PlaysColumn)}),
             (QStringList{"Vega – Blue", "4", "Kerstin Ahl – Nordlicht", "3"}));
    QCOMPARE(view->model()->headerData(TitleHistoryModel::PlaysColumn, Qt::Horizontal).toString(),
             QStringLiteral("Plays"));
    QVERIFY(!view->isColumnHidden(TitleHistoryModel::PlaysColumn));

    const std::shared_ptr<PrivateHome> home = rig->radio.home;
    const QVector<HistoryEntry> shown = rig->history()->entries();
    rig.reset();
    SessionRig restarted(SessionRig::Plugged, home);
    QCOMPARE(restarted.session->history()->entries(), shown);
    QCOMPARE(restarted.session->history()->entries().first().plays, 4);
}

void TestHistory::escapeAndCtrlWClose_data()
{
    QTest::addColumn<QString>("action");  // the main window's action that opens the window
    QTest::addColumn<QString>("window");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    const int ctrl = Qt::ControlModifier;
    QTest::newRow("History, Escape") << "actionHistory" << "HistoryWindow" << int(Qt::Key_Escape) << 0;
    QTest::newRow("History, Ctrl+W") << "actionHistory" << "HistoryWindow" << int(Qt::Key_W) << ctrl;
    QTest::newRow("Station information, Escape") << "actionStationInfo" << "stationInfoWindow" << int(Qt::Key_Escape) << 0;
    QTest::newRow("Station information, Ctrl+W") << "actionStationInfo" << "stationInfoWindow" << int(Qt::Key_W) << ctrl;
    QTest::newRow("Signal, Escape") << "actionSignalGraph" << "signalWindow" << int(Qt::Key_Escape) << 0;
    QTest::newRow("Signal, Ctrl+W") << "actionSignalGraph" << "signalWindow" << int(Qt::Key_W) << ctrl;
}

// The windows beside the main window close as a dialog does; the main window stays.
void TestHistory::escapeAndCtrlWClose()
{
    QFETCH(QString, action);
    QFETCH(QString, window);
    QFETCH(int, key);
    QFETCH(int, modifiers);

    HistoryRig rig;
    rig.playDab();
    rig.window.show();
    QVERIFY(QTest::qWaitForWindowActive(&rig.window));
    rig.action(qPrintable(action))->trigger();
    auto* opened = rig.window.findChild<QWidget*>(window);
    QVERIFY(opened && opened->isWindow());
    // The window opens active: the keys go to it.
    QTRY_COMPARE(QApplication::activeWindow(), opened);

    QWidget* focus = opened->focusWidget() ? opened->focusWidget() : opened;
    QTest::keyClick(focus, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    QVERIFY(!opened->isVisible());
    QVERIFY(rig.window.isVisible());
}

namespace {

// A history in memory with three entries, newest first: Café Süd, then Nordwelle, then Halcyon Hits.
void fill(TitleHistory& history)
{
    const QDateTime start = QDateTime::fromString(QStringLiteral("2026-12-17T08:15:00+01:00"), Qt::ISODate);
    auto tagged = [&](int minute, const QString& station, const QString& band, const QString& artist,
                      const QString& title) {
        ItemTags tags;
        tags.artist = artist;
        tags.title = title;
        tags.running = true;
        history.observe(start.addSecs(60 * minute), station, band, tags, QString());
    };
    tagged(0, QStringLiteral("Halcyon Hits"), QStringLiteral("DAB"), QStringLiteral("Vega"), QStringLiteral("Blue"));
    tagged(4, QStringLiteral("Nordwelle"), QStringLiteral("FM"), QStringLiteral("=HYPERLINK(\"x\")"),
           QStringLiteral("Nordlicht"));
    tagged(9, QStringLiteral("Café Süd"), QStringLiteral("DAB"), QStringLiteral("Kerstin Ahl"), QStringLiteral("Sommar"));
}

QString readAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

} // namespace

void TestHistory::emptyHistorySaysSo()
{
    TitleHistory history{QString()};
    HistoryWindow window(&history);
    auto* contents = window.findChild<QStackedWidget*>("contents");
    QCOMPARE(contents->currentWidget(), window.findChild<QLabel*>("emptyLabel"));
    QVERIFY(!window.findChild<QPushButton*>("exportButton")->isEnabled());
    QVERIFY(!window.findChild<QPushButton*>("copyButton")->isEnabled());

    fill(history);
    QCOMPARE(contents->currentWidget(), window.findChild<QTableView*>("historyView"));
    QVERIFY(window.findChild<QPushButton*>("exportButton")->isEnabled());
}

void TestHistory::copySelectedLines()
{
    TitleHistory history{QString()};
    fill(history);
    HistoryWindow window(&history);
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    auto* view = window.findChild<QTableView*>("historyView");
    QCOMPARE(view->model()->index(0, 1).data().toString(), QStringLiteral("Café Süd"));  // newest first

    // Whole rows, more than one; lines in the order shown.
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(view->model()->index(2, 1)).center());
    QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::ControlModifier,
                      view->visualRect(view->model()->index(0, 3)).center());
    QCOMPARE(view->selectionModel()->selectedRows().size(), 2);
    QVERIFY(window.findChild<QPushButton*>("copyButton")->isEnabled());

    const QString expected = QStringLiteral("2026-12-17 08:24\tCafé Süd\tDAB\tKerstin Ahl – Sommar\t1\n"
                                            "2026-12-17 08:15\tHalcyon Hits\tDAB\tVega – Blue\t1\n");
    QApplication::clipboard()->clear();
    QTest::keyClick(view, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QApplication::clipboard()->text(), expected);

    QApplication::clipboard()->clear();
    QTest::mouseClick(window.findChild<QPushButton*>("copyButton"), Qt::LeftButton);
    QCOMPARE(QApplication::clipboard()->text(), expected);
}

void TestHistory::exportAsksForAFile()
{
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    QVERIFY(QDir().mkpath(documents));
    TitleHistory history{QString()};
    fill(history);
    HistoryWindow window(&history);
    window.show();

    const QString path = folder.filePath(QStringLiteral("played.csv"));
    QString offered;
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        QVERIFY(dialog);
        offered = dialog->selectedFiles().value(0);
        dialog->selectFile(path);
        static_cast<QDialog*>(dialog)->accept();  // as the Save button does
    });
    QTest::mouseClick(window.findChild<QPushButton*>("exportButton"), Qt::LeftButton);

    QCOMPARE(offered, documents + QStringLiteral("/velmora-history.csv"));
    const QString csv = readAll(path);
    QCOMPARE(csv, history.toCsv());
    // A cell from the air that a spreadsheet would run as a formula is guarded.
    QVERIFY(csv.contains(QStringLiteral(",FM,\"'=HYPERLINK(\"\"x\"\")\",Nordlicht,")));
    QCOMPARE(window.findChild<QLabel*>("messageLabel")->text(),
             QStringLiteral("Exported 3 titles to %1.").arg(QDir::toNativeSeparators(path)));
}

void TestHistory::failedExportIsShown()
{
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    TitleHistory history{QString()};
    fill(history);
    HistoryWindow window(&history);
    // A file where the folder would have to be.
    QFile blocker(folder.filePath(QStringLiteral("blocker")));
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    const QString path = folder.filePath(QStringLiteral("blocker/played.csv"));

    QVERIFY(!window.exportTo(path));
    QCOMPARE(window.findChild<QLabel*>("messageLabel")->text(),
             QStringLiteral("Could not write %1.").arg(QDir::toNativeSeparators(path)));
    QVERIFY(!QFile::exists(path));
}

QTEST_MAIN(TestHistory)
#include "tst_history.moc"

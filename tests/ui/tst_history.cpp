// The title history in the window: what the window feeds it while a station plays (tagged
// items at once, a plain text once it has stood, no repeats, nothing while nothing plays),
// and the History window with its copy and CSV export.
#include "uitestsupport.h"

#include "history/historyrecorder.h"
#include "history/titlehistory.h"
#include "support/fakedevicelibrary.h"
#include "support/manualclock.h"
#include "ui/historywindow.h"
#include "ui/scanwindow.h"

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

// Short, so that the tests wait little; the window's timer does the waiting.
constexpr qint64 SettleMs = 300;
constexpr int WaitMs = 5000;

// A window on a worker whose loop does not run; the test plays the worker's part.
struct WindowRig {
    FakeDeviceLibrary library;
    ManualClock clock;
    Worker worker { &library, &clock };
    orbino window { &worker };

    WindowRig() { history()->setSettleTime(SettleMs); }

    TitleHistory* history() { return window.findChild<TitleHistory*>(); }
    const QTimer& settleTimer() { return window.findChild<HistoryRecorder*>()->settleTimer(); }
    scanwindow* channelList() { return OrbinoTestAccess::channelList(window); }

    void playDab(const QString& name)
    {
        emit worker.deviceConnected(QStringLiteral("Velmora Tuner"));
        emit channelList()->tuneDABStation(name);
        WorkerTestAccess::setDabStatus(worker, 1, 87);
        emit worker.signalstatsUpdated();
    }
    void playFm(const QString& frequency, const QString& name)
    {
        emit worker.deviceConnected(QStringLiteral("Velmora Tuner"));
        emit channelList()->tuneFMStation(frequency);
        emit channelList()->fmStationNamed(name);
        emit worker.fmsignalstatsUpdated();
    }
    // The worker decoded something new about the station being played.
    void decode(const NowPlaying& decoded)
    {
        WorkerTestAccess::setNowPlaying(worker, decoded);
        emit worker.nowPlayingChanged();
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
    void init();

    void windowFeedsTheHistory_data();
    void windowFeedsTheHistory();
    void nothingIsTakenWhileNothingPlays();
    void ctrlHOpensTheHistory();

    void emptyHistorySaysSo();
    void copySelectedLines();
    void exportAsksForAFile();
    void failedExportIsShown();

private:
    QTemporaryDir home;
};

void TestHistory::initTestCase()
{
    QVERIFY(home.isValid());
    qputenv("HOME", home.path().toLocal8Bit());
    qputenv("QUANDREL_SOCKET", home.filePath("no-service.sock").toLocal8Bit());
    QStandardPaths::setTestModeEnabled(true);
}

void TestHistory::init()
{
    // Each test starts without a history file.
    QFile::remove(TitleHistory::defaultFilePath());
}

void TestHistory::windowFeedsTheHistory_data()
{
    QTest::addColumn<bool>("fm");
    QTest::addColumn<QString>("station");
    QTest::newRow("DAB") << false << QStringLiteral("Café Süd");
    QTest::newRow("FM") << true << QStringLiteral("Nordwelle");
}

void TestHistory::windowFeedsTheHistory()
{
    QFETCH(bool, fm);
    QFETCH(QString, station);
    const QString band = fm ? QStringLiteral("FM") : QStringLiteral("DAB");
    const QString item = QStringLiteral("Kerstin Ahl – Nordlicht");

    auto rig = std::make_unique<WindowRig>();
    if (fm)
        rig->playFm(QStringLiteral("88800"), station);
    else
        rig->playDab(station);

    // A tagged item goes in at once, with the station shown and the band.
    rig->decode(sending(QStringLiteral("Now: Kerstin Ahl with Nordlicht"), "Kerstin Ahl", "Nordlicht"));
    QCOMPARE(rig->texts(), QStringList{item});
    const HistoryEntry first = rig->history()->entries().first();
    QCOMPARE(first.station, station);
    QCOMPARE(first.band, band);
    QCOMPARE(first.artist, QStringLiteral("Kerstin Ahl"));
    QVERIFY(qAbs(first.time.secsTo(QDateTime::currentDateTime())) < 60);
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

    // A plain text that stands goes in when it is due, with nothing else happening; the
    // timer then rests.
    QTRY_COMPARE_WITH_TIMEOUT(rig->texts(), (QStringList{"Traffic: A7 closed near Kassel", item}), WaitMs);
    QVERIFY(!rig->settleTimer().isActive());
    QCOMPARE(rig->history()->entries().first().band, band);

    // Muted is still playing.
    rig->window.tunerMuted(true);
    rig->decode(sending(QStringLiteral("News at noon")));
    QTRY_COMPARE_WITH_TIMEOUT(rig->texts().size(), 3, WaitMs);

    // Saved as it goes: the next start finds it.
    const QVector<HistoryEntry> shown = rig->history()->entries();
    rig.reset();
    TitleHistory saved(TitleHistory::defaultFilePath());
    QVERIFY(saved.load());
    QCOMPARE(saved.entries(), shown);
    WindowRig restarted;
    QCOMPARE(restarted.history()->entries(), shown);
}

void TestHistory::nothingIsTakenWhileNothingPlays()
{
    WindowRig rig;
    rig.playDab(QStringLiteral("Halcyon Hits"));

    // A scan takes the tuner: the text that was settling is dropped.
    rig.decode(sending(QStringLiteral("The Halcyon breakfast")));
    QVERIFY(rig.settleTimer().isActive());
    emit rig.worker.scanStarted();
    QVERIFY(!rig.settleTimer().isActive());
    rig.decode(sending(QStringLiteral("The Halcyon breakfast"), "Vega", "Blue"));
    QTest::qWait(int(SettleMs * 2));
    QCOMPARE(rig.texts(), QStringList{});

    // Back to playing after the scan: what plays goes in again.
    emit rig.worker.scanFinished();
    WorkerTestAccess::setDabStatus(rig.worker, 1, 87);
    emit rig.worker.signalstatsUpdated();
    QCOMPARE(rig.texts(), QStringList{"Vega – Blue"});

    // No tuner: nothing goes in.
    emit rig.worker.deviceConnected(QStringLiteral("No device connected"));
    rig.decode(sending(QString(), "Vega", "Red"));
    QCOMPARE(rig.texts(), QStringList{"Vega – Blue"});

    // A new station: the values decoded for the one before are not its own.
    rig.playDab(QStringLiteral("Café Süd"));
    QCOMPARE(rig.texts(), QStringList{"Vega – Blue"});
    QVERIFY(!rig.settleTimer().isActive());
}

void TestHistory::ctrlHOpensTheHistory()
{
    WindowRig rig;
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

    const QString expected = QStringLiteral("2026-12-17 08:24\tCafé Süd\tDAB\tKerstin Ahl – Sommar\n"
                                            "2026-12-17 08:15\tHalcyon Hits\tDAB\tVega – Blue\n");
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

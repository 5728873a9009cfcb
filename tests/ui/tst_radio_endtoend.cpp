// The whole radio as a user meets it: the program's session with its worker thread, and the
// window on it, against the virtual driver service with the default scenario. A DAB scan fills the channel list, a
// double-click on a service slides to the DAB page, and the service's name, signal,
// dynamic label and slideshow picture arrive.
#include "uitestsupport.h"

#include "support/driverservice.h"
#include "app/radiosession.h"
#include "ui/scanwindow.h"

#include <QAction>
#include <QGraphicsPixmapItem>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>
#include <QStatusBar>
#include <QTest>
#include <QTreeView>

namespace {

constexpr int DeviceTimeoutMs = 30000;
constexpr int ScanTimeoutMs = 240000;
constexpr int NowPlayingTimeoutMs = 90000;

bool showsPicture(QGraphicsView* view)
{
    QGraphicsScene* scene = view->scene();
    if (!scene || scene->items().size() != 1)
        return false;
    auto* item = qgraphicsitem_cast<QGraphicsPixmapItem*>(scene->items().first());
    return item && !item->pixmap().isNull();
}

} // namespace

class TestRadioEndToEnd : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void dabScanTuneAndNowPlaying();

private:
    QTemporaryDir home;
};

void TestRadioEndToEnd::initTestCase()
{
    QVERIFY(home.isValid());
    qputenv("HOME", home.path().toLocal8Bit());
}

void TestRadioEndToEnd::dabScanTuneAndNowPlaying()
{
    DriverService service(DriverService::scenario("default.json"));
    QVERIFY2(service.isRunning(), qPrintable(service.output()));

    RadioSession session;
    orbino window(&session);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const QString noDevice = QStringLiteral("No device connected");
    auto* tuner = window.findChild<QLabel*>("tunerStatus");
    QTRY_VERIFY_WITH_TIMEOUT(!tuner->text().isEmpty() && tuner->text() != noDevice,
                             DeviceTimeoutMs);

    window.findChild<QAction*>("actionChannelList")->trigger();
    scanwindow* list = window.channelList();
    QVERIFY(list->isVisible());
    auto* view = list->findChild<QTreeView*>("radioTreeView");
    auto* scanText = list->findChild<QLabel*>("scanFreqLabel");
    QAbstractItemModel* model = view->model();

    QTest::mouseClick(list->findChild<QPushButton*>("scanButton"), Qt::LeftButton);
    QCOMPARE(scanText->text(), QString("Scanning.."));
    QTRY_VERIFY_WITH_TIMEOUT(scanText->text().isEmpty(), ScanTimeoutMs);
    QVERIFY(model->rowCount() > 0);
    const QModelIndex dabHeading = model->index(0, 0);
    QCOMPARE(dabHeading.data().toString(), QString("DAB"));
    const QModelIndex ensemble = model->index(0, 0, dabHeading);
    QVERIFY(model->rowCount(ensemble) > 0);
    const QModelIndex station = model->index(0, 0, ensemble);
    const QString name = station.data().toString();
    QVERIFY(!name.isEmpty());

    view->expandAll();
    doubleClick(view->viewport(), view->visualRect(station).center());
    QCOMPARE(window.findChild<QLabel*>("stationLabel")->text(), name);
    auto* pages = window.findChild<QStackedWidget*>("stackedWidget");
    QTRY_COMPARE_WITH_TIMEOUT(pages->currentIndex(), 0, 5000);

    // The signal bar: locked, with a green part.
    QLabel* signal = window.findChild<QLabel*>("dabsignal");
    QTRY_VERIFY_WITH_TIMEOUT(!signal->pixmap(Qt::ReturnByValue).isNull()
                                 && signal->pixmap(Qt::ReturnByValue).toImage().pixel(0, 1)
                                     == qRgb(100, 255, 100),
                             NowPlayingTimeoutMs);

    // The dynamic label, rendered into the label.
    QTRY_VERIFY_WITH_TIMEOUT(!window.dynamicLabelText()->text().isEmpty(), NowPlayingTimeoutMs);
    QVERIFY(!window.findChild<QLabel*>("dls")->pixmap(Qt::ReturnByValue).isNull());

    // A slideshow picture.
    auto* slides = window.findChild<QGraphicsView*>("dabView");
    QTRY_VERIFY_WITH_TIMEOUT(showsPicture(slides), NowPlayingTimeoutMs);
}

QTEST_MAIN(TestRadioEndToEnd)
#include "tst_radio_endtoend.moc"

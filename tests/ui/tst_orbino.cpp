// The main window: its form, the now-playing display, the page changes, the toolbar and
// menu actions, the about box and the orderly stop of its worker. The window runs on a
// worker that is not started (tests set the worker's published values as its loop would
// and emit its signals); one test runs the program's own worker thread.
#include "uitestsupport.h"

#include "support/fakedevicelibrary.h"
#include "support/manualclock.h"
#include "ui/about.h"
#include "ui/scanwindow.h"

#include <QAction>
#include <QApplication>
#include <QBuffer>
#include <QFile>
#include <QGraphicsPixmapItem>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QImageReader>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QStatusBar>
#include <QTest>
#include <QTextEdit>
#include <QThread>
#include <QTimer>
#include <QToolBar>

#include <memory>

namespace {

constexpr int WaitMs = 5000;
constexpr int PauseSteps = 50;

const QString LongLabel = QStringLiteral(
    "Morning show with Lena Kowalczyk: news, weather and traffic for the whole region, "
    "then the top twenty of the week");

// A window on a worker whose loop does not run.
struct WindowRig {
    FakeDeviceLibrary library;
    ManualClock clock;
    Worker worker { &library, &clock };
    orbino window { &worker };

    template <typename T> T* widget(const char* name) { return window.findChild<T*>(name); }
    QLabel* label(const char* name) { return widget<QLabel>(name); }
    QAction* action(const char* name) { return widget<QAction>(name); }
    QStackedWidget* pages() { return widget<QStackedWidget>("stackedWidget"); }
    scanwindow* channelList() { return OrbinoTestAccess::channelList(window); }
    SlidingStackedWidget* slider() { return OrbinoTestAccess::slider(window); }

    void showLabel(const QString& text)
    {
        WorkerTestAccess::setDynamicLabel(worker, text);
        emit worker.dlsUpdated();
    }
    void scroll(int steps = 1)
    {
        for (int i = 0; i < steps; ++i)
            QMetaObject::invokeMethod(&window, "scrollDLS");
    }
    // The part of the rendered label that the label shows now.
    QImage shownLabel() { return label("dls")->pixmap(Qt::ReturnByValue).toImage(); }
    QImage frameAt(int position)
    {
        QLabel* dls = label("dls");
        return OrbinoTestAccess::dlsPixmap(window)
            .copy(position, 0, dls->width(), dls->height())
            .toImage();
    }
    QGraphicsScene* slideScene() { return widget<QGraphicsView>("dabView")->scene(); }
    QPixmap shownSlide()
    {
        QGraphicsScene* scene = slideScene();
        if (!scene || scene->items().size() != 1)
            return QPixmap();
        auto* item = qgraphicsitem_cast<QGraphicsPixmapItem*>(scene->items().first());
        return item ? item->pixmap() : QPixmap();
    }
};

// Runs the application's event loop until something quits it; a loop that nothing ends
// is left with exit code 1 instead of hanging the test.
int runEventLoop()
{
    QTimer stuck;
    stuck.setSingleShot(true);
    QObject::connect(&stuck, &QTimer::timeout, [] { QCoreApplication::exit(1); });
    stuck.start(20000);
    return QCoreApplication::exec();
}

int countPixels(const QImage& image, int row, QRgb colour)
{
    int count = 0;
    for (int x = 0; x < image.width(); ++x)
        count += image.pixel(x, row) == colour;
    return count;
}

// A real PNG of the given size that compresses to almost nothing (one bit per pixel).
QByteArray monochromePng(int width, int height)
{
    QImage image(width, height, QImage::Format_Mono);
    image.fill(0);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

QByteArray encoded(const QImage& image, const char* format)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return bytes;
}

QImage colourSlide(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(QColor(30, 90, 160));
    return image;
}

} // namespace

class TestOrbino : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();

    void formLayout_data();
    void formLayout();
    void windowFrame();
    void startQueuesOneMute();

    void signalBar_data();
    void signalBar();
    void labelScrollsForwardPausesAndBack();
    void newLabelWhileScrollingBack();
    void fittingLabelStopsScroll_data();
    void fittingLabelStopsScroll();
    void dateAndTime();
    void fmValues();
    void deviceText();

    void slideshowPicture_data();
    void slideshowPicture();
    void previousPictureIsReleased();
    void noFinishedPictureKeepsScene();

    void frequencyText_data();
    void frequencyText();
    void stationChoiceSlidesOnlyOnModeChange();
    void stationChangeClearsAndStopsLabel_data();
    void stationChangeClearsAndStopsLabel();

    void channelListAction();
    void speakerAction();
    void aboutBoxes();
    void quitEndsEventLoop();
    void closingWindowQuitsWithChannelListOpen();
    void windowStopsItsWorker();

private:
    QTemporaryDir home;
    QTemporaryDir files;
};

void TestOrbino::initTestCase()
{
    // The channel list loads and saves the station list file in the home directory.
    QVERIFY(home.isValid());
    qputenv("HOME", home.path().toLocal8Bit());
    // Any device library the default window opens reaches no driver service.
    qputenv("QUANDREL_SOCKET", home.filePath("no-service.sock").toLocal8Bit());
}

void TestOrbino::cleanup()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void TestOrbino::formLayout_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("parentName");
    QTest::addColumn<QRect>("geometry");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("pointSize");  // 0: the window's font

    auto row = [](const char* name, const char* parent, QRect geometry, const char* text,
                  int pointSize) {
        QTest::newRow(name) << name << parent << geometry << QString::fromUtf8(text) << pointSize;
    };
    row("stackedWidget", "centralWidget", QRect(0, 0, 741, 261), "", 0);
    row("dabView", "dabStack", QRect(10, 10, 320, 240), "", 0);
    row("label_3", "dabStack", QRect(350, 20, 121, 17), "Current Station:", 0);
    row("stationLabel", "dabStack", QRect(350, 40, 341, 51), "", 28);
    row("label", "dabStack", QRect(350, 100, 141, 21), "Currently playing:", 0);
    row("dls", "dabStack", QRect(350, 120, 391, 51), "", 28);
    row("dabsignal", "dabStack", QRect(350, 210, 151, 21), "SIGNAL: 100%", 0);
    row("label_5", "dabStack", QRect(520, 210, 41, 21), "Date:", 0);
    row("dabdtime", "dabStack", QRect(560, 210, 171, 21), "", 0);
    row("frequencyLabel", "fmStack", QRect(50, 40, 291, 61), "88.8 MHz", 47);
    row("label_2", "fmStack", QRect(50, 110, 51, 21), "RDS:", 0);
    row("rdsLabel", "fmStack", QRect(50, 140, 681, 31), "", 17);
    row("label_6", "fmStack", QRect(50, 220, 41, 17), "RSSI:", 0);
    row("label_7", "fmStack", QRect(360, 30, 67, 17), "Program:", 0);
    row("programLabel", "fmStack", QRect(350, 50, 331, 41), "", 27);
    row("rssiLabel", "fmStack", QRect(100, 220, 67, 17), "", 0);
    row("label_10", "fmStack", QRect(240, 220, 41, 17), "SNR:", 0);
    row("snrLabel", "fmStack", QRect(290, 220, 181, 17), "", 0);
}

void TestOrbino::formLayout()
{
    QFETCH(QString, name);
    QFETCH(QString, parentName);
    QFETCH(QRect, geometry);
    QFETCH(QString, text);
    QFETCH(int, pointSize);

    WindowRig rig;
    auto* widget = rig.window.findChild<QWidget*>(name);
    QVERIFY(widget);
    QCOMPARE(widget->parentWidget()->objectName(), parentName);
    QCOMPARE(widget->geometry(), geometry);
    if (auto* label = qobject_cast<QLabel*>(widget))
        QCOMPARE(label->text(), text);
    if (pointSize > 0) {
        QCOMPARE(widget->font().pointSize(), pointSize);
        QVERIFY(!widget->font().bold());
    }
}

void TestOrbino::windowFrame()
{
    WindowRig rig;
    QCOMPARE(rig.window.windowTitle(), QString("Velmora Digital Radio"));
    QCOMPARE(rig.window.minimumSize(), QSize(753, 346));
    QCOMPARE(rig.window.maximumSize(), QSize(753, 346));
    QCOMPARE(rig.window.statusBar()->currentMessage(), QString("No device connected"));
    // The window opens on the FM page; page 0 is the DAB page.
    QCOMPARE(rig.pages()->currentIndex(), 1);
    QCOMPARE(rig.pages()->widget(0)->objectName(), QString("dabStack"));
    QCOMPARE(rig.label("dabsignal")->alignment(), Qt::AlignCenter);

    auto* toolBar = rig.widget<QToolBar>("mainToolBar");
    QCOMPARE(toolBar->actions(),
             (QList<QAction*> { rig.action("actionChannelList"), rig.action("actionSpeaker") }));
    for (QAction* action : toolBar->actions()) {
        QVERIFY(action->isCheckable());
        QVERIFY(!action->isChecked());
        QVERIFY(action->icon().availableSizes().contains(QSize(376, 353)));
    }

    QStringList menus;
    for (QAction* entry : rig.window.menuBar()->actions())
        menus << entry->text();
    QCOMPARE(menus, (QStringList { "File", "About" }));
    QCOMPARE(rig.widget<QMenu>("menuFile")->actions(), QList<QAction*> { rig.action("actionQuit") });
    QCOMPARE(rig.widget<QMenu>("menuAbout")->actions(),
             QList<QAction*> { rig.action("actionVersion") });
    QCOMPARE(rig.action("actionQuit")->text(), QString("Quit"));
    QCOMPARE(rig.action("actionVersion")->text(), QString("Version"));
}

void TestOrbino::startQueuesOneMute()
{
    WindowRig rig;
    const QVector<workercmd> queued = WorkerTestAccess::takeQueued(rig.worker);
    QCOMPARE(queued.size(), 1);
    QCOMPARE(queued[0].type, int(CommandMute));
    QCOMPARE(queued[0].mute, true);
}

void TestOrbino::signalBar_data()
{
    QTest::addColumn<int>("lock");
    QTest::addColumn<int>("quality");
    QTest::addColumn<int>("greenPixels");  // -1: the whole bar is light red

    QTest::newRow("quality 0") << 1 << 0 << 0;
    QTest::newRow("quality 50") << 1 << 50 << 75;
    QTest::newRow("quality 87") << 1 << 87 << 131;
    QTest::newRow("quality 100") << 1 << 100 << 151;
    QTest::newRow("quality above 100") << 1 << 180 << 151;
    QTest::newRow("quality 255") << 1 << 255 << 151;
    QTest::newRow("no lock") << 0 << 50 << -1;
}

void TestOrbino::signalBar()
{
    QFETCH(int, lock);
    QFETCH(int, quality);
    QFETCH(int, greenPixels);

    WindowRig rig;
    WorkerTestAccess::setDabStatus(rig.worker, quint8(lock), quint8(quality));
    emit rig.worker.signalstatsUpdated();

    const QImage bar = rig.label("dabsignal")->pixmap(Qt::ReturnByValue).toImage();
    QCOMPARE(bar.size(), QSize(151, 21));
    const QRgb green = qRgb(100, 255, 100), white = qRgb(255, 255, 255);
    const QRgb lightRed = qRgb(255, 150, 150);
    // Rows above and below the caption show the bar alone.
    for (int row : { 0, 1, bar.height() - 1 }) {
        if (greenPixels < 0) {
            QCOMPARE(countPixels(bar, row, lightRed), bar.width());
        } else {
            QCOMPARE(countPixels(bar, row, green), greenPixels);
            QCOMPARE(countPixels(bar, row, white), bar.width() - greenPixels);
            if (greenPixels > 0)
                QCOMPARE(bar.pixel(0, row), green);
        }
    }
    // The caption is drawn across the middle.
    int dark = 0;
    for (int x = 0; x < bar.width(); ++x)
        dark += qGray(bar.pixel(x, bar.height() / 2)) < 100;
    QVERIFY(dark > 0);
}

void TestOrbino::labelScrollsForwardPausesAndBack()
{
    WindowRig rig;
    rig.showLabel(LongLabel);
    const int width = rig.label("dls")->width();
    const int end = OrbinoTestAccess::dlsPixmap(rig.window).width() - width;
    QVERIFY2(end > 100, "the text must be much wider than the label");
    QVERIFY(OrbinoTestAccess::dlsScrolling(rig.window));
    QCOMPARE(rig.shownLabel(), rig.frameAt(0));
    QVERIFY(rig.frameAt(0) != rig.frameAt(1));

    // Still for 50 steps.
    rig.scroll(PauseSteps);
    QCOMPARE(OrbinoTestAccess::dlsPosition(rig.window), 0);
    // Each step shows the frame at the old position, then moves on by one pixel.
    rig.scroll();
    QCOMPARE(rig.shownLabel(), rig.frameAt(0));
    QCOMPARE(OrbinoTestAccess::dlsPosition(rig.window), 1);
    rig.scroll();
    QCOMPARE(rig.shownLabel(), rig.frameAt(1));
    rig.scroll(end - 2);
    QCOMPARE(OrbinoTestAccess::dlsPosition(rig.window), end);
    QCOMPARE(OrbinoTestAccess::dlsDirection(rig.window), 0);

    // The end comes into view: shown once, then a pause, then back.
    rig.scroll();
    QCOMPARE(rig.shownLabel(), rig.frameAt(end));
    QCOMPARE(OrbinoTestAccess::dlsDirection(rig.window), 1);
    QCOMPARE(OrbinoTestAccess::dlsPause(rig.window), PauseSteps);
    rig.scroll(PauseSteps);
    QCOMPARE(rig.shownLabel(), rig.frameAt(end));
    rig.scroll();
    QCOMPARE(rig.shownLabel(), rig.frameAt(end - 1));
    rig.scroll(end - 2);
    QCOMPARE(OrbinoTestAccess::dlsPosition(rig.window), 0);
    QCOMPARE(rig.shownLabel(), rig.frameAt(1));

    // Back at the start: the start frame, a pause, and forward again.
    rig.scroll();
    QCOMPARE(rig.shownLabel(), rig.frameAt(0));
    QCOMPARE(OrbinoTestAccess::dlsDirection(rig.window), 0);
    QCOMPARE(OrbinoTestAccess::dlsPause(rig.window), PauseSteps);
    rig.scroll(PauseSteps + 1);
    QCOMPARE(rig.shownLabel(), rig.frameAt(1));
    QCOMPARE(OrbinoTestAccess::dlsPosition(rig.window), 2);
    QVERIFY(OrbinoTestAccess::dlsScrolling(rig.window));
}

void TestOrbino::newLabelWhileScrollingBack()
{
    WindowRig rig;
    rig.showLabel(LongLabel);
    for (int i = 0; i < 5000 && OrbinoTestAccess::dlsDirection(rig.window) == 0; ++i)
        rig.scroll();
    QCOMPARE(OrbinoTestAccess::dlsDirection(rig.window), 1);
    rig.scroll(PauseSteps + 10);

    rig.showLabel(LongLabel + QStringLiteral(" and more"));
    QCOMPARE(rig.shownLabel(), rig.frameAt(0));
    QCOMPARE(OrbinoTestAccess::dlsPosition(rig.window), 0);
    QCOMPARE(OrbinoTestAccess::dlsPause(rig.window), PauseSteps);
    // The direction is kept: the first movement step shows the start again and pauses.
    QCOMPARE(OrbinoTestAccess::dlsDirection(rig.window), 1);
    rig.scroll(PauseSteps + 1);
    QCOMPARE(rig.shownLabel(), rig.frameAt(0));
    QCOMPARE(OrbinoTestAccess::dlsDirection(rig.window), 0);
    QCOMPARE(OrbinoTestAccess::dlsPause(rig.window), PauseSteps);
    QCOMPARE(OrbinoTestAccess::dlsPosition(rig.window), 1);
    rig.scroll(PauseSteps + 1);
    QCOMPARE(rig.shownLabel(), rig.frameAt(1));
}

void TestOrbino::fittingLabelStopsScroll_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("short text") << QStringLiteral("Jazz");
    QTest::newRow("empty text") << QString();
}

void TestOrbino::fittingLabelStopsScroll()
{
    QFETCH(QString, text);

    WindowRig rig;
    rig.showLabel(LongLabel);
    rig.scroll(PauseSteps + 20);
    QVERIFY(OrbinoTestAccess::dlsScrolling(rig.window));

    rig.showLabel(text);
    QVERIFY(!OrbinoTestAccess::dlsScrolling(rig.window));
    QLabel* dls = rig.label("dls");
    QCOMPARE(OrbinoTestAccess::dlsPixmap(rig.window).width(), dls->width());
    const QImage shown = rig.shownLabel();
    QCOMPARE(shown, rig.frameAt(0));
    // The label's background everywhere but where the text is.
    const QRgb background = dls->palette().color(QPalette::Window).rgb();
    QCOMPARE(shown.pixel(shown.width() - 1, 0), background);
    int textPixels = 0;
    for (int y = 0; y < shown.height(); ++y)
        for (int x = 0; x < shown.width(); ++x)
            textPixels += shown.pixel(x, y) != background;
    QCOMPARE(textPixels > 0, !text.isEmpty());
}

void TestOrbino::dateAndTime()
{
    WindowRig rig;
    QLabel* date = rig.label("dabdtime");
    WorkerTestAccess::takeQueued(rig.worker);

    // Nothing read yet (year 0): the label keeps its text.
    rig.window.updateTime();
    QCOMPARE(date->text(), QString());
    const QVector<workercmd> asked = WorkerTestAccess::takeQueued(rig.worker);
    QCOMPARE(asked.size(), 1);
    QCOMPARE(asked[0].type, int(CommandDabTime));

    WorkerTestAccess::setDabTime(rig.worker, 2019, 5, 7, 14, 3);
    rig.window.updateTime();
    QCOMPARE(date->text(), QString("2019-05-07 14:03"));

    // Same minute, other hour: at most one change per minute.
    WorkerTestAccess::setDabTime(rig.worker, 2019, 5, 7, 15, 3);
    rig.window.updateTime();
    QCOMPARE(date->text(), QString("2019-05-07 14:03"));

    WorkerTestAccess::setDabTime(rig.worker, 2020, 12, 31, 23, 59);
    rig.window.updateTime();
    QCOMPARE(date->text(), QString("2020-12-31 23:59"));

    // A time without a year is not shown.
    WorkerTestAccess::setDabTime(rig.worker, 0, 1, 1, 0, 0);
    rig.window.updateTime();
    QCOMPARE(date->text(), QString("2020-12-31 23:59"));
}

void TestOrbino::fmValues()
{
    WindowRig rig;
    WorkerTestAccess::setFm(rig.worker, -40, 25, QStringLiteral("Grün FM"),
                            QStringLiteral("Vega Kväll – jazz until midnight"));
    emit rig.worker.fmsignalstatsUpdated();
    QCOMPARE(rig.label("programLabel")->text(), QStringLiteral("Grün FM"));
    QCOMPARE(rig.label("rdsLabel")->text(), QStringLiteral("Vega Kväll – jazz until midnight"));
    QCOMPARE(rig.label("rssiLabel")->text(), QString("-40"));
    QCOMPARE(rig.label("snrLabel")->text(), QString("25"));
}

void TestOrbino::deviceText()
{
    WindowRig rig;
    emit rig.worker.deviceConnected(QStringLiteral("Velmora DAB Stick"));
    QCOMPARE(rig.window.statusBar()->currentMessage(), QString("Velmora DAB Stick"));
    emit rig.worker.deviceConnected(QStringLiteral("No device connected"));
    QCOMPARE(rig.window.statusBar()->currentMessage(), QString("No device connected"));
}

void TestOrbino::slideshowPicture_data()
{
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QByteArray>("content");  // empty: no such file
    QTest::addColumn<QSize>("shownSize");     // invalid: nothing shown

    QTest::newRow("jpeg slide") << "slide1.jpg" << encoded(colourSlide(320, 240), "JPEG")
                                << QSize(320, 240);
    QTest::newRow("larger than the view, not scaled")
        << "big.png" << encoded(colourSlide(640, 480), "PNG") << QSize(640, 480);
    QTest::newRow("png named .jpg") << "slide2.jpg" << encoded(colourSlide(200, 100), "PNG")
                                    << QSize(200, 100);
    QTest::newRow("declares 20 megapixels") << "huge.png" << monochromePng(5000, 4000) << QSize();
    QTest::newRow("not a picture") << "notes.jpg" << QByteArray("not a picture at all") << QSize();
    QTest::newRow("missing file") << "missing.jpg" << QByteArray() << QSize();
}

void TestOrbino::slideshowPicture()
{
    QFETCH(QString, fileName);
    QFETCH(QByteArray, content);
    QFETCH(QSize, shownSize);

    const QString path = files.filePath(fileName);
    QFile::remove(path);
    if (!content.isEmpty()) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(content);
    }
    if (fileName == "huge.png")  // the file is a sound picture; only its size is refused
        QCOMPARE(QImageReader(path).size(), QSize(5000, 4000));

    WindowRig rig;
    WorkerTestAccess::setFinishedPath(rig.worker, path);
    emit rig.worker.finished();

    QVERIFY(rig.slideScene());
    QCOMPARE(rig.slideScene()->items().size(), 1);
    const QPixmap shown = rig.shownSlide();
    QCOMPARE(shown.size(), shownSize.isValid() ? shownSize : QSize(0, 0));
    if (shownSize.isValid())
        QCOMPARE(shown.toImage().pixelColor(5, 5), QColor(30, 90, 160));
}

void TestOrbino::previousPictureIsReleased()
{
    const QString first = files.filePath("first.png");
    const QString second = files.filePath("second.png");
    QVERIFY(colourSlide(320, 240).save(first));
    QVERIFY(colourSlide(160, 120).save(second));

    WindowRig rig;
    WorkerTestAccess::setFinishedPath(rig.worker, first);
    emit rig.worker.finished();
    QPointer<QGraphicsScene> firstScene = rig.slideScene();
    QVERIFY(firstScene);

    WorkerTestAccess::setFinishedPath(rig.worker, second);
    emit rig.worker.finished();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(firstScene.isNull());
    QCOMPARE(rig.shownSlide().size(), QSize(160, 120));
}

void TestOrbino::noFinishedPictureKeepsScene()
{
    const QString path = files.filePath("kept.png");
    QVERIFY(colourSlide(320, 240).save(path));

    WindowRig rig;
    WorkerTestAccess::setFinishedPath(rig.worker, path);
    emit rig.worker.finished();
    QGraphicsScene* shown = rig.slideScene();

    WorkerTestAccess::setFinishedPath(rig.worker, QString());
    emit rig.worker.finished();
    QCOMPARE(rig.slideScene(), shown);
    QCOMPARE(rig.shownSlide().size(), QSize(320, 240));
}

void TestOrbino::frequencyText_data()
{
    QTest::addColumn<QString>("station");
    QTest::addColumn<QString>("shown");
    QTest::newRow("104650 rounds up") << "104650" << "104.7";
    QTest::newRow("88800") << "88800" << "88.8";
    QTest::newRow("87500") << "87500" << "87.5";
    QTest::newRow("108000") << "108000" << "108.0";
    QTest::newRow("not a number") << "FM" << "0.0";
}

void TestOrbino::frequencyText()
{
    QFETCH(QString, station);
    QFETCH(QString, shown);

    WindowRig rig;
    emit rig.channelList()->tuneFMStation(station);
    QCOMPARE(rig.label("frequencyLabel")->text(), shown);
}

void TestOrbino::stationChoiceSlidesOnlyOnModeChange()
{
    WindowRig rig;
    rig.slider()->setSpeed(30);
    QSignalSpy slides(rig.slider(), &SlidingStackedWidget::animationFinished);
    QStackedWidget* pages = rig.pages();
    scanwindow* list = rig.channelList();
    auto* left = list->findChild<QPushButton*>("pushButton");
    auto* right = list->findChild<QPushButton*>("pushButton_2");

    // The first FM station: the FM page is already current, nothing to slide.
    emit list->tuneFMStation("104650");
    QCOMPARE(OrbinoTestAccess::tunedMode(rig.window), 2);
    QVERIFY(pages->widget(0)->isHidden());

    // The first DAB service slides to the DAB page.
    emit list->tuneDABStation("Radio Eins");
    QVERIFY(slides.wait(WaitMs));
    QCOMPARE(pages->currentIndex(), 0);
    QCOMPARE(rig.label("stationLabel")->text(), QString("Radio Eins"));

    // Right moves to the FM page without changing the mode ...
    QTest::mouseClick(right, Qt::LeftButton);
    QVERIFY(slides.wait(WaitMs));
    QCOMPARE(pages->currentIndex(), 1);
    // ... so another DAB service does not bring the DAB page back.
    emit list->tuneDABStation("Welle Zwei");
    QCOMPARE(rig.label("stationLabel")->text(), QString("Welle Zwei"));
    QVERIFY(pages->widget(0)->isHidden());
    QCOMPARE(pages->currentIndex(), 1);

    // An FM station after a DAB one slides to the FM page.
    QTest::mouseClick(left, Qt::LeftButton);
    QVERIFY(slides.wait(WaitMs));
    QCOMPARE(pages->currentIndex(), 0);
    emit list->tuneFMStation("88800");
    QVERIFY(slides.wait(WaitMs));
    QCOMPARE(pages->currentIndex(), 1);
    QCOMPARE(rig.label("frequencyLabel")->text(), QString("88.8"));

    // Two FM stations in a row slide only once.
    QTest::mouseClick(left, Qt::LeftButton);
    QVERIFY(slides.wait(WaitMs));
    emit list->tuneFMStation("104650");
    QVERIFY(pages->widget(1)->isHidden());
    QCOMPARE(pages->currentIndex(), 0);
    QCOMPARE(slides.count(), 5);
}

void TestOrbino::stationChangeClearsAndStopsLabel_data()
{
    QTest::addColumn<bool>("fm");
    QTest::newRow("FM station") << true;
    QTest::newRow("DAB service") << false;
}

void TestOrbino::stationChangeClearsAndStopsLabel()
{
    QFETCH(bool, fm);

    WindowRig rig;
    WorkerTestAccess::setFm(rig.worker, -50, 12, "Klassik", "Bach: Cello Suite No. 1");
    emit rig.worker.fmsignalstatsUpdated();
    rig.showLabel(LongLabel);
    QVERIFY(OrbinoTestAccess::dlsScrolling(rig.window));

    if (fm)
        emit rig.channelList()->tuneFMStation("99100");
    else
        emit rig.channelList()->tuneDABStation("Radio Eins");

    QLabel* dls = rig.label("dls");
    QVERIFY(dls->text().isEmpty());
    QVERIFY(dls->pixmap(Qt::ReturnByValue).isNull());
    QVERIFY(!OrbinoTestAccess::dlsScrolling(rig.window));
    if (fm) {
        QVERIFY(rig.label("rdsLabel")->text().isEmpty());
        QVERIFY(rig.label("programLabel")->text().isEmpty());
    }
}

void TestOrbino::channelListAction()
{
    WindowRig rig;
    QAction* action = rig.action("actionChannelList");
    scanwindow* list = rig.channelList();
    QSignalSpy hidden(list, &scanwindow::hideWindow);

    action->trigger();
    QVERIFY(action->isChecked());
    QVERIFY(list->isVisible());
    QCOMPARE(list->windowTitle(), QString("Radio Channels"));
    action->trigger();
    QVERIFY(!action->isChecked());
    QVERIFY(!list->isVisible());

    // The dialog's own Close hides it and unchecks the action.
    action->trigger();
    QTest::mouseClick(list->findChild<QPushButton*>("closeButton"), Qt::LeftButton);
    QCOMPARE(hidden.count(), 1);
    QVERIFY(!list->isVisible());
    QVERIFY(!action->isChecked());
    action->trigger();
    QVERIFY(list->isVisible());

    // Escape hides it without telling the window: the action stays checked.
    QTest::keyClick(list, Qt::Key_Escape);
    QVERIFY(!list->isVisible());
    QVERIFY(action->isChecked());
    QCOMPARE(hidden.count(), 1);
    action->trigger();
    QVERIFY(!list->isVisible());
    action->trigger();
    QVERIFY(list->isVisible());
}

void TestOrbino::speakerAction()
{
    WindowRig rig;
    QAction* speaker = rig.action("actionSpeaker");
    WorkerTestAccess::takeQueued(rig.worker);

    speaker->trigger();
    speaker->trigger();
    const QVector<workercmd> queued = WorkerTestAccess::takeQueued(rig.worker);
    QCOMPARE(queued.size(), 2);
    // Checked means muted.
    QCOMPARE(queued[0].type, int(CommandMute));
    QCOMPARE(queued[0].mute, true);
    QCOMPARE(queued[1].type, int(CommandMute));
    QCOMPARE(queued[1].mute, false);
    QVERIFY(!speaker->isChecked());
}

void TestOrbino::aboutBoxes()
{
    auto openBoxes = [] {
        QList<about*> boxes;
        for (QWidget* widget : QApplication::topLevelWidgets())
            if (auto* box = qobject_cast<about*>(widget))
                boxes << box;
        return boxes;
    };

    QPointer<about> remaining;
    {
        WindowRig rig;
        QAction* version = rig.action("actionVersion");
        version->trigger();
        version->trigger();
        QList<about*> boxes = openBoxes();
        QCOMPARE(boxes.size(), 2);
        for (about* box : boxes) {
            QVERIFY(box->isVisible());
            QVERIFY(!box->isModal());
            QVERIFY(!box->parentWidget());
            QCOMPARE(box->windowTitle(), QString("About"));
            QCOMPARE(box->size(), QSize(400, 300));
            QCOMPARE(box->findChild<QLabel*>("label")->text(), QString("Velmora DAB/DAB+/FM v0.1"));
            auto* text = box->findChild<QTextEdit*>("textEdit");
            QVERIFY(text->isReadOnly());
            QVERIFY(text->toPlainText().contains("Velmora"));
        }

        // Close releases the box it belongs to and leaves the other one open.
        QPointer<about> closed = boxes[0];
        remaining = boxes[1];
        QTest::mouseClick(closed->findChild<QPushButton*>("closeAbout"), Qt::LeftButton);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(closed.isNull());
        QVERIFY(remaining && remaining->isVisible());
    }
    // An about box still open goes with the window.
    QVERIFY(remaining.isNull());
}

void TestOrbino::quitEndsEventLoop()
{
    WindowRig rig;
    rig.window.show();
    QTimer::singleShot(0, rig.action("actionQuit"), &QAction::trigger);
    QCOMPARE(runEventLoop(), 0);
}

void TestOrbino::closingWindowQuitsWithChannelListOpen()
{
    WindowRig rig;
    rig.window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&rig.window));
    rig.action("actionChannelList")->trigger();
    QVERIFY(rig.channelList()->isVisible());

    QTimer::singleShot(0, &rig.window, &QWidget::close);
    // The open channel list does not keep the program running.
    QCOMPARE(runEventLoop(), 0);
}

void TestOrbino::windowStopsItsWorker()
{
    // The program's own window: its worker runs in a thread of its own (here without a
    // reachable driver service, so its loop waits for a tuner).
    auto window = std::make_unique<orbino>();
    window->show();
    QPointer<Worker> worker = OrbinoTestAccess::worker(*window);
    QPointer<QThread> thread = worker->thread();
    QVERIFY(thread != QThread::currentThread());
    QTRY_VERIFY_WITH_TIMEOUT(thread->isRunning(), WaitMs);

    window.reset();
    // Joined and released when the window went.
    QVERIFY(worker.isNull());
    QVERIFY(thread.isNull());
}

QTEST_MAIN(TestOrbino)
#include "tst_orbino.moc"

#include "ui/orbino.h"

#include "ui_orbino.h"

#include "common/logging.h"
#include "ui/about.h"
#include "ui/scanwindow.h"
#include "ui/slidingstackedwidget.h"
#include "worker/syncannotations.h"
#include "worker/worker.h"

#include <QColor>
#include <QCoreApplication>
#include <QDebug>
#include <QFont>
#include <QFontMetrics>
#include <QGraphicsScene>
#include <QImageReader>
#include <QPainter>
#include <QThread>

namespace {

// Slideshow pictures are a few hundred thousand pixels; a file that declares more than
// this is not decoded, so a small compressed file cannot make us allocate gigabytes.
constexpr qint64 MaxSlidePixels = 16 * 1000 * 1000;
// How long the window waits for the worker to leave a device request when it closes.
constexpr unsigned long WorkerStopWaitMs = 5000;
// Dynamic label: one scroll step every 40 ms, 50 steps (2 s) of pause at either end.
constexpr int DlsStepMs = 40;
constexpr int DlsPauseSteps = 50;

QFont dlsFont()
{
    return QFont(QStringLiteral("Ubuntu"), 28);
}

} // namespace

orbino::orbino(QWidget* parent) : orbino(nullptr, true, parent) {}

orbino::orbino(Worker* readyWorker, QWidget* parent) : orbino(readyWorker, false, parent) {}

orbino::orbino(Worker* readyWorker, bool runWorkerThread, QWidget* parent)
    : QMainWindow(parent), ui(new Ui::orbino)
{
    ui->setupUi(this);
    dlsDirection = 0;

    if (runWorkerThread)
        workerThread = new QThread;
    worker = readyWorker ? readyWorker : new Worker;
    scanWindow = new scanwindow;
    // Closing the main window ends the program even while the channel list is open.
    scanWindow->setAttribute(Qt::WA_QuitOnClose, false);

    ui->statusBar->showMessage(tr("No device connected"), 0);
    scanWindow->setWorker(worker);

    dabYear = 0;
    tunedMode = 0;
    dabMonth = 0;
    dabDay = 0;
    dabHour = 0;
    dabMinute = 0;

    // Moved before connecting, so every worker signal reaches the window through its queue.
    if (workerThread)
        worker->moveToThread(workerThread);

    connect(worker, SIGNAL(finished()), this, SLOT(update()));
    if (workerThread)
        connect(workerThread, SIGNAL(started()), worker, SLOT(process()));
    connect(worker, SIGNAL(dlsUpdated()), this, SLOT(updateDLS()));
    connect(worker, SIGNAL(signalstatsUpdated()), this, SLOT(updateSignalstatistics()));
    connect(worker, SIGNAL(fmsignalstatsUpdated()), this, SLOT(fmsignalstatsUpdated()));
    connect(worker, SIGNAL(deviceConnected(QString)), this, SLOT(deviceConnected(QString)));
    connect(&dlsTimer, SIGNAL(timeout()), this, SLOT(scrollDLS()));
    connect(&timeTimer, SIGNAL(timeout()), this, SLOT(updateTime()));
    connect(scanWindow, SIGNAL(tuneFMStation(QString)), this, SLOT(setFMStation(QString)));
    connect(scanWindow, SIGNAL(tuneDABStation(QString)), this, SLOT(setDABStation(QString)));
    connect(scanWindow, SIGNAL(hideWindow()), this, SLOT(uncheckChannelList()));
    connect(scanWindow, SIGNAL(moveLeft()), this, SLOT(moveLeft()));
    connect(scanWindow, SIGNAL(moveRight()), this, SLOT(moveRight()));

    timeTimer.start(10000);
    if (workerThread)
        workerThread->start(QThread::InheritPriority);
    // Queued after the thread has started: the first command in the worker's queue.
    worker->enableAudio(true);

    slidingWidget = new SlidingStackedWidget(ui->stackedWidget);
    slidingWidget->setSpeed(600);
}

orbino::~orbino()
{
    const bool workerStopped = stopWorker();
    for (const QPointer<about>& box : qAsConst(aboutBoxes))
        delete box.data();
    // The channel list points at the worker's scan records: it goes first.
    delete scanWindow;
    if (workerStopped) {
        delete worker;
        delete workerThread;
    }
    delete ui;
    delete slideScene;
}

// Ends the worker loop and joins its thread, so that the program never ends while the
// worker is inside a device request or emitting to a window that is gone. Returns true
// when the window's own worker has stopped and may be freed. A worker that does not stop
// in time is left running and is not freed; the end of the process takes it.
bool orbino::stopWorker()
{
    if (!workerThread)
        return false;
    worker->requestStop();
    workerThread->quit();
    if (workerThread->wait(WorkerStopWaitMs)) {
        announceJoined(worker);
        return true;
    }
    qCDebug(lcUi) << "worker did not stop in time";
    return false;
}

void orbino::update()
{
    qCDebug(lcUi) << "update request" << worker->getFinishedContentName();
    const QString path = worker->getFinishedContentName();
    if (path.isEmpty())
        return;
    qCDebug(lcUi) << "loading picture: " << path;

    auto* scene = new QGraphicsScene;
    scene->addPixmap(loadSlide(path));
    ui->dabView->setScene(scene);
    ui->dabView->show();
    // The view does not own its scenes: the one it showed before goes now.
    delete slideScene;
    slideScene = scene;
}

QPixmap orbino::loadSlide(const QString& path)
{
    QImageReader reader(path);
    reader.setDecideFormatFromContent(true);
    const QSize size = reader.size();
    if (!size.isValid()) {
        qCDebug(lcUi) << "picture unreadable: " << path;
        return QPixmap();
    }
    if (qint64(size.width()) * size.height() > MaxSlidePixels) {
        qCDebug(lcUi) << "picture too large: " << size.width() << size.height();
        return QPixmap();
    }
    return QPixmap::fromImage(reader.read());
}

void orbino::updateDLS()
{
    dlsText = worker->getDLS();
    const int width = ui->dls->width();
    const int height = ui->dls->height();
    const QFont font = dlsFont();
    const int textWidth = QFontMetrics(font).horizontalAdvance(dlsText);
    qCDebug(lcUi) << "textwidth" << textWidth;

    QPixmap rendered(qMax(textWidth, width), height);
    rendered.fill(ui->dls->palette().color(QPalette::Window));
    qCDebug(lcUi) << "textwidth" << textWidth;
    {
        QPainter painter(&rendered);
        painter.setFont(font);
        painter.drawText(0, height - 5, dlsText);
    }

    if (dlsTimer.isActive()) {
        qCDebug(lcUi) << "stopping dls timer";
        dlsTimer.stop();
    }
    dlsPixmap = rendered;
    ui->dls->setPixmap(dlsPixmap.copy(0, 0, width, height));

    if (textWidth > width) {
        dlsPause = DlsPauseSteps;
        dlsPosition = 0;
        dlsTimer.start(DlsStepMs);
        qCDebug(lcUi) << "starting dls timer";
    }
}

void orbino::scrollDLS()
{
    if (dlsPause > 0) {
        --dlsPause;
        return;
    }
    const int width = ui->dls->width();
    const int height = ui->dls->height();
    const int position = dlsPosition;

    if (width + position == dlsPixmap.width()) {
        // The end of the text is in view: wait, then go back.
        dlsDirection = 1;
        dlsPause = DlsPauseSteps;
    }

    if (dlsDirection == 0) {
        ui->dls->setPixmap(dlsPixmap.copy(position, 0, width, height));
        dlsPosition = position + 1;
    } else if (position != 0) {
        ui->dls->setPixmap(dlsPixmap.copy(position, 0, width, height));
        dlsPosition = position - 1;
    } else {
        // Back at the start: wait, then go forward again.
        dlsDirection = 0;
        dlsPause = DlsPauseSteps;
        ui->dls->setPixmap(dlsPixmap.copy(0, 0, width, height));
        dlsPosition = 1;
    }
}

void orbino::updateSignalstatistics()
{
    const int width = ui->dabsignal->width();
    const int height = ui->dabsignal->height();
    QPixmap bar(width, height);
    bar.fill(Qt::white);
    {
        QPainter painter(&bar);
        const QRect whole(0, 0, width, height);
        if (worker->getLock()) {
            const int quality = worker->getFicQuality();
            painter.fillRect(QRect(0, 0, quality * width / 100, height),
                             QBrush(QColor(100, 255, 100, 255)));
            painter.setFont(QFont(QStringLiteral("Arial")));
            painter.drawText(whole, Qt::AlignCenter, QString::asprintf("Signal: %d%%", quality));
        } else {
            painter.fillRect(whole, QBrush(QColor(255, 150, 150, 255)));
            painter.setFont(QFont(QStringLiteral("Arial")));
            painter.drawText(whole, Qt::AlignCenter, tr("No Signal"));
        }
    }
    ui->dabsignal->setPixmap(bar);
}

void orbino::fmsignalstatsUpdated()
{
    int rssi = 0;
    int snr = 0;
    int third = 0;
    QString name;
    QString text;
    worker->getFMStat(rssi, snr, third);
    worker->getRDS(name, text);
    ui->rdsLabel->setText(text);
    ui->programLabel->setText(name);
    ui->rssiLabel->setText(QString::asprintf("%d", rssi));
    ui->snrLabel->setText(QString::asprintf("%d", snr));
}

void orbino::updateTime()
{
    qCDebug(lcUi) << "update time request";
    const int result = worker->getDabDetails(dabYear, dabMonth, dabDay, dabHour, dabMinute);
    // What is shown is always the answer to the previous request.
    worker->requestDABTime();
    if (result == 0 && dabYear > 0)
        ui->dabdtime->setText(QString::asprintf("%d-%02d-%02d %02d:%02d", dabYear, int(dabMonth),
                                                int(dabDay), int(dabHour), int(dabMinute)));
}

void orbino::setFMStation(QString station)
{
    if (tunedMode != 2) {
        slidingWidget->slideInIdx(1, SlidingStackedWidget::Automatic);
        tunedMode = 2;
    }
    const float megahertz = station.toFloat() / 1000.0f;
    ui->frequencyLabel->setText(QString::asprintf("%.1f", double(megahertz)));
    ui->rdsLabel->setText(QString());
    ui->programLabel->setText(QString());
    // clear(), not setText(""): the label shows a pixmap, and an unchanged (empty) text
    // would leave that pixmap in place.
    ui->dls->clear();
    // The old dynamic label must not keep scrolling behind the new station.
    dlsTimer.stop();
}

void orbino::setDABStation(QString station)
{
    if (tunedMode != 1) {
        slidingWidget->slideInIdx(0, SlidingStackedWidget::Automatic);
        tunedMode = 1;
    }
    ui->stationLabel->setText(station);
    ui->dls->clear();
    // Without this the next scroll step would bring the previous service's text back
    // until the worker announces the new (empty) label.
    dlsTimer.stop();
}

void orbino::deviceConnected(QString device)
{
    ui->statusBar->showMessage(device, 0);
}

void orbino::uncheckChannelList()
{
    ui->actionChannelList->setChecked(false);
}

void orbino::moveLeft()
{
    qCDebug(lcUi) << "slide in idx 0";
    slidingWidget->slideInIdx(0, SlidingStackedWidget::Automatic);
}

void orbino::moveRight()
{
    qCDebug(lcUi) << "slide in idx 1";
    slidingWidget->slideInIdx(1, SlidingStackedWidget::Automatic);
}

void orbino::on_actionChannelList_triggered(bool checked)
{
    if (checked)
        scanWindow->show();
    else
        scanWindow->hide();
}

void orbino::on_actionQuit_triggered()
{
    QCoreApplication::quit();
}

void orbino::on_actionSpeaker_triggered(bool checked)
{
    // Checked means muted: enableAudio(true) mutes.
    worker->enableAudio(checked);
}

void orbino::on_actionVersion_triggered()
{
    qCDebug(lcUi) << "about triggered";
    auto* box = new about;
    // Released when it is closed; it does not keep the program running on its own.
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setAttribute(Qt::WA_QuitOnClose, false);
    aboutBoxes.removeAll(QPointer<about>());
    aboutBoxes.append(box);
    box->show();
}

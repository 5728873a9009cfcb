#include "ui/orbino.h"

#include "ui_orbino.h"

#include "common/logging.h"
#include "desktop/mprisservice.h"
#include "history/historyrecorder.h"
#include "history/titlehistory.h"
#include "ui/about.h"
#include "ui/actionicons.h"
#include "ui/historywindow.h"
#include "ui/scanwindow.h"
#include "ui/scrollingtext.h"
#include "ui/slidingstackedwidget.h"
#include "worker/syncannotations.h"
#include "worker/worker.h"

#include <QAction>
#include <QColor>
#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QFont>
#include <QFontMetrics>
#include <QGraphicsScene>
#include <QImageReader>
#include <QKeySequence>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QScreen>
#include <QStatusBar>
#include <QThread>

namespace {

// Slideshow pictures are a few hundred thousand pixels; a file that declares more than
// this is not decoded, so a small compressed file cannot make us allocate gigabytes.
constexpr qint64 MaxSlidePixels = 16 * 1000 * 1000;
// How long the window waits for the worker to leave a device request when it closes.
constexpr unsigned long WorkerStopWaitMs = 5000;
// The worker's text for a detach that left no tuner.
const QString NoDeviceText = QStringLiteral("No device connected");

using Band = NowPlayingState::Band;

// The frequency is shown large; a message in its place ("Not playing") smaller, and either
// only as large as fits the label whole.
constexpr int FrequencyPointSize = 40;
constexpr int MessagePointSize = 24;
constexpr int SmallestPointSize = 10;

// Clears a label only when it shows something: an empty label is not repainted.
void clearLabel(QLabel* label)
{
    if (!label->text().isEmpty() || !label->pixmap(Qt::ReturnByValue).isNull())
        label->clear();
}

void setFrequencyText(QLabel* label, const QString& text, int pointSize)
{
    // Fitting measures the text at each size: done again only when the text, the size asked
    // for or the label's width changed, not for every statistics update of the page.
    const QString fittedFor = QStringLiteral("%1|%2|%3").arg(pointSize).arg(label->width()).arg(text);
    if (label->property("fittedFor").toString() == fittedFor)
        return;
    label->setProperty("fittedFor", fittedFor);
    QFont font = label->font();
    font.setPointSize(pointSize);
    while (font.pointSize() > SmallestPointSize
           && QFontMetrics(font).horizontalAdvance(text) > label->width())
        font.setPointSize(font.pointSize() - 2);
    if (font != label->font())
        label->setFont(font);
    label->setText(text);
}

} // namespace

orbino::orbino(QWidget* parent) : orbino(nullptr, true, parent) {}

orbino::orbino(Worker* readyWorker, QWidget* parent) : orbino(readyWorker, false, parent) {}

orbino::orbino(Worker* readyWorker, bool runWorkerThread, QWidget* parent)
    : QMainWindow(parent), ui(new Ui::orbino)
{
    ui->setupUi(this);
    labelText = new ScrollingText(ui->dls, this);
    radioText = new ScrollingText(ui->rdsLabel, this);

    if (runWorkerThread)
        workerThread = new QThread;
    worker = readyWorker ? readyWorker : new Worker;
    scanWindow = new scanwindow;
    // A window of its own that stays above this one (the window system keeps a window above
    // the one it belongs to); the window deletes it itself, before the worker.
    scanWindow->setParent(this, scanWindow->windowFlags());
    // Closing the main window ends the program even while the channel list is open.
    scanWindow->setAttribute(Qt::WA_QuitOnClose, false);
    scanWindow->installEventFilter(this);

    // The tuner's state lives in a field of its own: menu status tips and passing messages
    // never wipe it.
    tunerStatus = new QLabel(this);
    tunerStatus->setObjectName(QStringLiteral("tunerStatus"));
    tunerStatus->setAccessibleName(tr("Tuner"));
    ui->statusBar->addPermanentWidget(tunerStatus);
    addStationActions();
    scanWindow->setWorker(worker);

    ui->actionSpeaker->setIcon(ActionIcons::speaker());
    ui->actionChannelList->setIcon(ActionIcons::channelList());
    setWindowIcon(ActionIcons::application());
    ui->actionVersion->setShortcuts({ QKeySequence(Qt::Key_F1), QKeySequence(Qt::CTRL | Qt::Key_I) });
    ui->actionVersion->setToolTip(tr("About Velmora (F1)"));
    // The values can be reached with Tab, so that a screen reader reads them one by one.
    const QList<QWidget*> values { ui->stationLabel, ui->dls, ui->dabsignal, ui->dabdtime,
                                   ui->frequencyLabel, ui->programLabel, ui->rdsLabel,
                                   ui->rssiLabel, ui->snrLabel, ui->dabItemLabel,
                                   ui->programmeTypeLabel, ui->fmItemLabel, ui->rdsTimeLabel };
    for (QWidget* value : values)
        value->setFocusPolicy(Qt::TabFocus);

    titleHistory = new TitleHistory(TitleHistory::defaultFilePath(), this);
    titleHistory->load();
    if (!titleHistory->movedAsidePath().isEmpty())
        ui->statusBar->showMessage(tr("The title history could not be read; it was kept as %1")
                                       .arg(QDir::toNativeSeparators(titleHistory->movedAsidePath())), 0);
    historyRecorder = new HistoryRecorder(titleHistory, this);

    mediaControls = new MprisService(this);
    // Pausing and playing from the desktop mute and unmute as the speaker button does.
    connect(mediaControls, &MprisService::pauseRequested, this, [this] {
        if (!ui->actionSpeaker->isChecked())
            ui->actionSpeaker->trigger();
    });
    connect(mediaControls, &MprisService::playRequested, this, [this] {
        if (ui->actionSpeaker->isChecked())
            ui->actionSpeaker->trigger();
    });
    connect(mediaControls, &MprisService::nextRequested, this, [this] {
        if (nextStationAction)
            nextStationAction->trigger();
    });
    connect(mediaControls, &MprisService::previousRequested, this, [this] {
        if (previousStationAction)
            previousStationAction->trigger();
    });
    connect(mediaControls, &MprisService::raiseRequested, this, [this] {
        showNormal();
        raise();
        activateWindow();
    });
    connect(mediaControls, &MprisService::quitRequested, ui->actionQuit, &QAction::trigger);

    dabYear = 0;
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
    connect(worker, SIGNAL(nowPlayingChanged()), this, SLOT(updateNowPlaying()));
    connect(worker, SIGNAL(signalstatsUpdated()), this, SLOT(updateSignalstatistics()));
    connect(worker, SIGNAL(fmsignalstatsUpdated()), this, SLOT(fmsignalstatsUpdated()));
    connect(worker, SIGNAL(deviceConnected(QString)), this, SLOT(deviceConnected(QString)));
    connect(worker, SIGNAL(serviceReachable(bool)), this, SLOT(serviceReachable(bool)));
    connect(worker, SIGNAL(tunerMuted(bool)), this, SLOT(tunerMuted(bool)));
    connect(worker, SIGNAL(scanStarted()), this, SLOT(scanStarted()));
    connect(worker, SIGNAL(scanFinished()), this, SLOT(scanEnded()));
    connect(worker, SIGNAL(scanFmFinished()), this, SLOT(scanEnded()));
    connect(&timeTimer, SIGNAL(timeout()), this, SLOT(updateTime()));
    connect(scanWindow, SIGNAL(tuneFMStation(QString)), this, SLOT(setFMStation(QString)));
    connect(scanWindow, SIGNAL(tuneDABStation(QString)), this, SLOT(setDABStation(QString)));
    connect(scanWindow, SIGNAL(hideWindow()), this, SLOT(uncheckChannelList()));
    connect(scanWindow, SIGNAL(moveLeft()), this, SLOT(moveLeft()));
    connect(scanWindow, SIGNAL(moveRight()), this, SLOT(moveRight()));

    timeTimer.start(10000);
    if (workerThread)
        workerThread->start(QThread::InheritPriority);
    // The listener's mute choice starts as the speaker button shows it: not muted. The
    // worker applies it to every station it tunes.
    worker->enableAudio(ui->actionSpeaker->isChecked());

    slidingWidget = new SlidingStackedWidget(ui->stackedWidget);
    slidingWidget->setSpeed(600);
    // A text on a page that cannot be seen does not scroll.
    auto followPage = [this](int page) {
        labelText->setShown(page == 0);
        radioText->setShown(page == 1);
    };
    connect(ui->stackedWidget, &QStackedWidget::currentChanged, this, followPage);
    followPage(ui->stackedWidget->currentIndex());
    nowPlaying.tunerLost();
    showNowPlaying();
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
    if (!nowPlaying.pageIsLive(Band::Dab))
        return;  // a picture of a service that no longer plays
    qCDebug(lcUi) << "loading picture: " << path;

    auto* scene = new QGraphicsScene;
    scene->addPixmap(loadSlide(path));
    ui->dabView->setScene(scene);
    ui->dabView->show();
    // The view does not own its scenes: the one it showed before goes now.
    delete slideScene;
    slideScene = scene;
    slidePath = path;
    showOnDesktop();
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
    if (!nowPlaying.pageIsLive(Band::Dab)) {
        stopLabel();
        return;
    }
    labelText->setText(worker->getDLS());
    describeValues();
    showOnDesktop();
}

namespace {

// Sets a label only when its text changes: an unchanged label is not repainted.
void setLabelText(QLabel* label, const QString& text)
{
    if (label->text() != text)
        label->setText(text);
}

} // namespace

void orbino::updateNowPlaying()
{
    decoded = worker->getNowPlaying();
    if (nowPlaying.pageIsLive(Band::Dab))
        setLabelText(ui->dabItemLabel, decoded.item.itemText());
    if (nowPlaying.pageIsLive(Band::Fm)) {
        // Type 0 says only that the station names no type.
        setLabelText(ui->programmeTypeLabel, decoded.programmeType > 0 ? decoded.programmeTypeName : QString());
        setLabelText(ui->rdsTimeLabel, decoded.clockTime.isValid()
                                           ? decoded.clockTime.toString(QStringLiteral("yyyy-MM-dd HH:mm"))
                                           : QString());
        setLabelText(ui->fmItemLabel, decoded.item.itemText());
    }
    taggedArtist = decoded.item.artist;
    taggedTitle = decoded.item.title;
    describeValues();
    showOnDesktop();
    recordHistory();
}

void orbino::updateSignalstatistics()
{
    nowPlaying.dabStatus(worker->getLock() != 0);
    showNowPlaying();
}

void orbino::drawSignalBar()
{
    const int width = ui->dabsignal->width();
    const int height = ui->dabsignal->height();
    const QRect whole(0, 0, width, height);
    QString caption;
    QColor fill = Qt::white;
    int filled = 0;
    switch (nowPlaying.activity()) {
    case NowPlayingState::Activity::Playing: {
        const int quality = worker->getFicQuality();
        caption = QString::asprintf("Signal: %d%%", quality);
        fill = QColor(100, 255, 100, 255);
        filled = qMin(quality, 100) * width / 100;
        break;
    }
    case NowPlayingState::Activity::NoSignal:
        caption = tr("No Signal");
        fill = QColor(255, 150, 150, 255);
        filled = width;
        break;
    default:
        caption = tr("Tuning…");
        break;
    }
    // A status that changes nothing on the bar repaints nothing.
    const qreal ratio = ui->dabsignal->devicePixelRatioF();
    const QPixmap shown = ui->dabsignal->pixmap(Qt::ReturnByValue);
    if (caption == signalCaption && !shown.isNull() && shown.devicePixelRatio() == ratio)
        return;
    signalCaption = caption;

    // Drawn at the screen's pixel ratio: sharp on a 2x screen. The bar keeps its own
    // colours (dark text on white, green or red) on light and dark themes alike.
    QPixmap bar(QSize(width, height) * ratio);
    bar.setDevicePixelRatio(ratio);
    bar.fill(Qt::white);
    {
        QPainter painter(&bar);
        painter.fillRect(QRect(0, 0, filled, height), fill);
        painter.setPen(Qt::black);
        painter.setFont(QFont(QStringLiteral("Arial")));
        painter.drawText(whole, Qt::AlignCenter, caption);
    }
    ui->dabsignal->setPixmap(bar);
}

void orbino::fmsignalstatsUpdated()
{
    nowPlaying.fmStatus();
    if (!nowPlaying.pageIsLive(Band::Fm)) {
        showNowPlaying();
        return;
    }
    int rssi = 0;
    int snr = 0;
    int third = 0;
    QString name;
    QString text;
    worker->getFMStat(rssi, snr, third);
    worker->getRDS(name, text);
    radioText->setText(worker->getCompleteRadioText());
    // A station that sends no name of its own shows the one from the channel list.
    ui->programLabel->setText(name.isEmpty() ? fmStationName : name);
    ui->rssiLabel->setText(tr("%1 dBµV").arg(rssi));
    ui->snrLabel->setText(tr("%1 dB").arg(snr));
    showNowPlaying();
}

void orbino::updateTime()
{
    qCDebug(lcUi) << "update time request";
    const int result = worker->getDabDetails(dabYear, dabMonth, dabDay, dabHour, dabMinute);
    // What is shown is always the answer to the previous request.
    worker->requestDABTime();
    if (!nowPlaying.pageIsLive(Band::Dab))
        clearLabel(ui->dabdtime);
    else if (result == 0 && dabYear > 0)
        ui->dabdtime->setText(QString::asprintf("%d-%02d-%02d %02d:%02d", dabYear, int(dabMonth),
                                                int(dabDay), int(dabHour), int(dabMinute)));
    describeValues();
}

// The channel list's station actions in the Radio menu, its messages in the status bar,
// and the name it has for the FM station chosen.
void orbino::addStationActions()
{
    connect(scanWindow, &scanwindow::notice, this,
            [this](const QString& text) { ui->statusBar->showMessage(text, 0); });
    connect(scanWindow, &scanwindow::waitingForTuner, this, [this](const QString& text) {
        waitingNotice = text;
        ui->statusBar->showMessage(text, 0);
    });
    connect(scanWindow, &scanwindow::fmStationNamed, this, [this](const QString& name) {
        fmStationName = name;
        ui->programLabel->setText(name);
    });

    ui->menuRadio->addSeparator();
    // Named, so that the desktop's media controls find the next and previous station actions.
    auto add = [&](const char* name, const QString& text, const QKeySequence& keys,
                   void (scanwindow::*slot)()) {
        QAction* action = ui->menuRadio->addAction(text, scanWindow, slot);
        action->setObjectName(QLatin1String(name));
        action->setShortcut(keys);
        return action;
    };
    nextStationAction = add("actionNextStation", tr("&Next station"), QKeySequence(Qt::CTRL | Qt::Key_Right),
                            &scanwindow::tuneNext);
    previousStationAction = add("actionPreviousStation", tr("&Previous station"),
                                QKeySequence(Qt::CTRL | Qt::Key_Left), &scanwindow::tunePrevious);
    add("actionFavourite", tr("&Favourite"), QKeySequence(Qt::CTRL | Qt::Key_D),
        &scanwindow::toggleFavourite);
}

void orbino::setFMStation(QString station)
{
    if (ui->stackedWidget->currentIndex() != 1)
        slidingWidget->slideInIdx(1, SlidingStackedWidget::Automatic);
    nowPlaying.stationChosen(Band::Fm, station);
    decoded = NowPlaying();  // the previous station's, until the worker tells the new one's
    clearFmValues();
    showNowPlaying();
}

void orbino::setDABStation(QString station)
{
    if (ui->stackedWidget->currentIndex() != 0)
        slidingWidget->slideInIdx(0, SlidingStackedWidget::Automatic);
    nowPlaying.stationChosen(Band::Dab, station);
    decoded = NowPlaying();
    // Nothing of the previous service stays: its label, picture, signal and time.
    clearDabValues();
    showNowPlaying();
}

void orbino::deviceConnected(QString device)
{
    if (device == NoDeviceText) {
        nowPlaying.tunerLost();
        showNowPlaying();
        return;
    }
    // The wait is over: its message goes, unless another one stands in its place.
    if (!waitingNotice.isEmpty() && ui->statusBar->currentMessage() == waitingNotice)
        ui->statusBar->clearMessage();
    waitingNotice.clear();
    resumeIf(nowPlaying.tunerFound(device));
}

void orbino::serviceReachable(bool reachable)
{
    if (!reachable) {
        nowPlaying.serviceLost();
        showNowPlaying();
        return;
    }
    const bool wasLost = !nowPlaying.serviceReachable();
    resumeIf(nowPlaying.serviceFound());
    if (wasLost)
        ui->statusBar->showMessage(tr("Tuner service found"), 5000);
}

void orbino::tunerMuted(bool muted)
{
    ui->actionSpeaker->setChecked(muted);
    showOnDesktop();
}

void orbino::scanStarted()
{
    nowPlaying.scanStarted();
    showNowPlaying();
}

void orbino::scanEnded()
{
    resumeIf(nowPlaying.scanEnded());
}

void orbino::resumeIf(bool retune)
{
    if (retune) {
        if (nowPlaying.band() == Band::Dab)
            clearDabValues();
        else
            clearFmValues();
        worker->resumeLastTune();
    }
    showNowPlaying();
}

void orbino::showNowPlaying()
{
    showDabPage();
    showFmPage();
    tunerStatus->setText(nowPlaying.tunerText());
    describeValues();
    showOnDesktop();
    recordHistory();
}

void orbino::recordHistory()
{
    // Muted is still playing; tuning, no signal, no tuner and a scan are not.
    if (nowPlaying.activity() != NowPlayingState::Activity::Playing) {
        historyRecorder->notPlaying();
        return;
    }
    if (nowPlaying.band() == Band::Dab) {
        historyRecorder->playing(nowPlaying.station(), QStringLiteral("DAB"), decoded.item, decoded.dynamicLabel);
        return;
    }
    // The station by the name the listener knows it by (the list's), which stays while the
    // programme name it sends may change; by frequency when it has no name yet.
    QString station = fmStationName.trimmed();
    if (station.isEmpty())
        station = decoded.programmeServiceName.trimmed();
    if (station.isEmpty())
        station = ui->frequencyLabel->text();
    historyRecorder->playing(station, QStringLiteral("FM"), decoded.item, decoded.completeRadioText);
}

void orbino::showOnDesktop()
{
    const Band band = nowPlaying.band();
    const bool live = band != Band::None && nowPlaying.pageIsLive(band);
    QString station;
    QString text;
    if (live && band == Band::Dab) {
        station = nowPlaying.station();
        text = labelText->text();
    } else if (live) {
        // An FM station by its programme name once the tuner has it, by frequency before.
        const QString name = ui->programLabel->text().trimmed();
        station = name.isEmpty() ? ui->frequencyLabel->text() : name;
        text = radioText->text();
    }
    mediaControls->setStation(station);
    // Artist and title where the station tags them, else the label or radio text as the title.
    if (live && !taggedTitle.isEmpty())
        mediaControls->setTrack(taggedArtist, taggedTitle);
    else
        mediaControls->setTrack(QString(), text);
    mediaControls->setPicture(live && band == Band::Dab ? slidePath : QString());
    using Playback = MprisService::Playback;
    mediaControls->setPlayback(!live ? Playback::Stopped
                                     : ui->actionSpeaker->isChecked() ? Playback::Paused
                                                                      : Playback::Playing);
    mediaControls->setCanGoNext(nextStationAction && nextStationAction->isEnabled());
    mediaControls->setCanGoPrevious(previousStationAction && previousStationAction->isEnabled());
}

namespace {

// A screen reader reads the name, then the description: what the widget is and its value.
void describe(QWidget* widget, const QString& what, const QString& value)
{
    const QString shown = value.isEmpty() ? QCoreApplication::translate("orbino", "none") : value;
    const QString name = what + QStringLiteral(": ") + shown;
    if (widget->accessibleName() != name)
        widget->setAccessibleName(name);
    if (widget->accessibleDescription() != shown)
        widget->setAccessibleDescription(shown);
}

} // namespace

void orbino::describeValues()
{
    const bool dabLive = nowPlaying.pageIsLive(Band::Dab);
    describe(ui->stationLabel, tr("Station"), ui->stationLabel->text());
    describe(ui->dls, tr("Now playing text"), labelText->text());
    describe(ui->dabsignal, tr("Signal"), dabLive ? signalCaption : QString());
    describe(ui->dabdtime, tr("Date and time"), ui->dabdtime->text());
    describe(ui->frequencyLabel, tr("Frequency"), ui->frequencyLabel->text());
    describe(ui->programLabel, tr("Programme name"), ui->programLabel->text());
    describe(ui->rdsLabel, tr("Radio text"), radioText->text());
    describe(ui->rssiLabel, tr("RSSI"), ui->rssiLabel->text());
    describe(ui->snrLabel, tr("SNR"), ui->snrLabel->text());
    describe(ui->dabItemLabel, tr("Artist and title"), ui->dabItemLabel->text());
    describe(ui->programmeTypeLabel, tr("Programme type"), ui->programmeTypeLabel->text());
    describe(ui->fmItemLabel, tr("Artist and title"), ui->fmItemLabel->text());
    describe(ui->rdsTimeLabel, tr("Station time"), ui->rdsTimeLabel->text());
    describe(tunerStatus, tr("Tuner"), tunerStatus->text());
}

void orbino::showDabPage()
{
    if (!nowPlaying.pageIsLive(Band::Dab)) {
        ui->stationLabel->setText(nowPlaying.pageMessage(Band::Dab));
        clearDabValues();
        return;
    }
    ui->stationLabel->setText(nowPlaying.station());
    drawSignalBar();
}

void orbino::showFmPage()
{
    if (!nowPlaying.pageIsLive(Band::Fm)) {
        setFrequencyText(ui->frequencyLabel, nowPlaying.pageMessage(Band::Fm), MessagePointSize);
        clearFmValues();
        return;
    }
    const float megahertz = nowPlaying.station().toFloat() / 1000.0f;
    setFrequencyText(ui->frequencyLabel,
                     tr("%1 MHz").arg(QString::asprintf("%.1f", double(megahertz))), FrequencyPointSize);
}

void orbino::clearDabValues()
{
    stopLabel();
    clearLabel(ui->dabsignal);
    signalCaption.clear();
    clearLabel(ui->dabdtime);
    clearLabel(ui->dabItemLabel);
    if (slideScene) {
        ui->dabView->setScene(nullptr);
        delete slideScene;
        slideScene = nullptr;
    }
    slidePath.clear();
}

void orbino::clearFmValues()
{
    radioText->clear();
    clearLabel(ui->programLabel);
    clearLabel(ui->rssiLabel);
    clearLabel(ui->snrLabel);
    clearLabel(ui->programmeTypeLabel);
    clearLabel(ui->fmItemLabel);
    clearLabel(ui->rdsTimeLabel);
}

void orbino::stopLabel()
{
    labelText->clear();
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
    if (checked) {
        if (!channelListPlaced)
            placeChannelList();
        scanWindow->show();
        scanWindow->raise();
        scanWindow->activateWindow();
    } else {
        scanWindow->hide();
    }
}

void orbino::placeChannelList()
{
    channelListPlaced = true;
    constexpr int Gap = 12;
    const QRect frame = frameGeometry();
    // Before its first show the list has no frame yet: take this window's frame as its own.
    const QSize size = scanWindow->size() + (frame.size() - geometry().size());
    QScreen* shownOn = screen();
    const QRect room = shownOn ? shownOn->availableGeometry() : QRect();
    QPoint place(frame.right() + 1 + Gap, frame.top());
    if (room.isValid() && place.x() + size.width() > room.right() + 1) {
        // No room on the right: on the left, or else as far right as the screen allows.
        const int left = frame.left() - Gap - size.width();
        place.setX(left >= room.left() ? left : qMax(room.left(), room.right() + 1 - size.width()));
    }
    if (room.isValid())
        place.setY(qBound(room.top(), place.y(), qMax(room.top(), room.bottom() + 1 - size.height())));
    scanWindow->move(place);
}

bool orbino::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == scanWindow) {
        if (event->type() == QEvent::Show)
            ui->actionChannelList->setChecked(true);
        else if (event->type() == QEvent::Hide)
            ui->actionChannelList->setChecked(false);
    }
    return QMainWindow::eventFilter(watched, event);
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

void orbino::on_actionDabPage_triggered()
{
    moveLeft();
}

void orbino::on_actionFmPage_triggered()
{
    moveRight();
}

void orbino::on_actionHistory_triggered()
{
    if (!historyWindow) {
        historyWindow = new HistoryWindow(titleHistory, this);
        // Like the channel list: an open history does not keep the program running.
        historyWindow->setAttribute(Qt::WA_QuitOnClose, false);
    }
    historyWindow->show();
    historyWindow->raise();
    historyWindow->activateWindow();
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

#include "ui/orbino.h"

#include "ui_orbino.h"

#include "app/radiosession.h"
#include "common/logging.h"
#include "history/titlehistory.h"
#include "ui/about.h"
#include "ui/actionicons.h"
#include "ui/historywindow.h"
#include "ui/scanwindow.h"
#include "ui/scrollingtext.h"
#include "ui/slidingstackedwidget.h"

#include <QAction>
#include <QColor>
#include <QCoreApplication>
#include <QDebug>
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

namespace {

// Slideshow pictures are a few hundred thousand pixels; a file that declares more than
// this is not decoded, so a small compressed file cannot make us allocate gigabytes.
constexpr qint64 MaxSlidePixels = 16 * 1000 * 1000;

// The frequency is shown large; a message in its place ("Not playing") smaller, and either
// only as large as fits the label whole.
constexpr int FrequencyPointSize = 40;
constexpr int MessagePointSize = 24;
constexpr int SmallestPointSize = 10;

// Sets a label only when its text changes: an unchanged label is not repainted.
void setLabelText(QLabel* label, const QString& text)
{
    if (label->text() != text)
        label->setText(text);
}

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

QPixmap loadSlide(const QString& path)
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

QString dabTimeText(const DabTime& time)
{
    return QString::asprintf("%d-%02d-%02d %02d:%02d", time.year, int(time.month), int(time.day),
                             int(time.hour), int(time.minute));
}

} // namespace

orbino::orbino(RadioSession* session, QWidget* parent)
    : QMainWindow(parent), ui(new Ui::orbino), session(session)
{
    ui->setupUi(this);
    labelText = new ScrollingText(ui->dls, this);
    radioText = new ScrollingText(ui->rdsLabel, this);

    scanWindow = new scanwindow(session);
    // A window of its own that stays above this one (the window system keeps a window above
    // the one it belongs to); deleted with this window.
    scanWindow->setParent(this, scanWindow->windowFlags());
    // Closing the main window ends the program even while the channel list is open.
    scanWindow->setAttribute(Qt::WA_QuitOnClose, false);
    scanWindow->installEventFilter(this);
    connect(scanWindow, &scanwindow::moveLeft, this, &orbino::moveLeft);
    connect(scanWindow, &scanwindow::moveRight, this, &orbino::moveRight);

    // The tuner's state lives in a field of its own: menu status tips and passing messages
    // never wipe it.
    tunerStatus = new QLabel(this);
    tunerStatus->setObjectName(QStringLiteral("tunerStatus"));
    tunerStatus->setAccessibleName(tr("Tuner"));
    ui->statusBar->addPermanentWidget(tunerStatus);
    addStationActions();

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

    slidingWidget = new SlidingStackedWidget(ui->stackedWidget);
    slidingWidget->setSpeed(600);
    // A text on a page that cannot be seen does not scroll.
    auto followPage = [this](int page) {
        labelText->setShown(page == 0);
        radioText->setShown(page == 1);
    };
    connect(ui->stackedWidget, &QStackedWidget::currentChanged, this, followPage);
    followPage(ui->stackedWidget->currentIndex());

    connect(session, &RadioSession::tunerChanged, this, &orbino::showTuner);
    connect(session, &RadioSession::nowPlayingChanged, this, &orbino::showNowPlaying);
    connect(session, &RadioSession::stationChosen, this, &orbino::showStationChosen);
    connect(session, &RadioSession::mutedChanged, ui->actionSpeaker, &QAction::setChecked);
    connect(session, &RadioSession::notice, ui->statusBar, &QStatusBar::showMessage);
    connect(session, &RadioSession::waitingChanged, this, &orbino::showWaiting);

    ui->actionSpeaker->setChecked(session->isMuted());
    for (const QString& text : session->startNotices())
        ui->statusBar->showMessage(text, 0);
    showWaiting(session->waitingNotice());
    showTuner();
    showNowPlaying();
}

orbino::~orbino()
{
    for (const QPointer<about>& box : qAsConst(aboutBoxes))
        delete box.data();
    delete ui;
    delete slideScene;
}

// The station actions of the Radio menu; the list and the desktop's media controls ask the
// session for the same.
void orbino::addStationActions()
{
    ui->menuRadio->addSeparator();
    auto add = [&](const char* name, const QString& text, const QKeySequence& keys, void (RadioSession::*ask)()) {
        QAction* action = ui->menuRadio->addAction(text, session, ask);
        action->setObjectName(QLatin1String(name));
        action->setShortcut(keys);
        return action;
    };
    add("actionNextStation", tr("&Next station"), QKeySequence(Qt::CTRL | Qt::Key_Right), &RadioSession::tuneNext);
    add("actionPreviousStation", tr("&Previous station"), QKeySequence(Qt::CTRL | Qt::Key_Left),
        &RadioSession::tunePrevious);
    add("actionFavourite", tr("&Favourite"), QKeySequence(Qt::CTRL | Qt::Key_D), &RadioSession::toggleFavourite);
}

// ---- showing

void orbino::showTuner()
{
    showDabPage();
    showFmPage();
    setLabelText(tunerStatus, session->tunerText());
    describeValues();
}

void orbino::showWaiting(const QString& text)
{
    // The wait is over: its message goes, unless another one stands in its place.
    if (!waitingShown.isEmpty() && ui->statusBar->currentMessage() == waitingShown)
        ui->statusBar->clearMessage();
    waitingShown = text;
    if (!text.isEmpty())
        ui->statusBar->showMessage(text, 0);
}

void orbino::showNowPlaying()
{
    const NowPlaying& decoded = session->nowPlaying();
    if (session->pageIsLive(Band::Dab)) {
        setLabelText(ui->stationLabel, session->stationName());
        labelText->setText(decoded.dynamicLabel);
        setLabelText(ui->dabItemLabel, decoded.item.itemText());
        showPicture();
    }
    if (session->pageIsLive(Band::Fm)) {
        radioText->setText(decoded.completeRadioText);
        setLabelText(ui->programLabel, session->stationName());
        // Type 0 says only that the station names no type.
        setLabelText(ui->programmeTypeLabel, decoded.programmeType > 0 ? decoded.programmeTypeName : QString());
        setLabelText(ui->rdsTimeLabel, decoded.clockTime.isValid()
                                           ? decoded.clockTime.toString(QStringLiteral("yyyy-MM-dd HH:mm"))
                                           : QString());
        setLabelText(ui->fmItemLabel, decoded.item.itemText());
    }
    describeValues();
}

void orbino::showStationChosen(Band band)
{
    const int page = band == Band::Dab ? 0 : 1;
    if (ui->stackedWidget->currentIndex() != page)
        slidingWidget->slideInIdx(page, SlidingStackedWidget::Automatic);
    // Nothing of the previous station stays: its texts, picture, signal and time.
    if (band == Band::Dab)
        clearDabValues();
    else
        clearFmValues();
    showTuner();
    showNowPlaying();
}

void orbino::showDabPage()
{
    if (!session->pageIsLive(Band::Dab)) {
        setLabelText(ui->stationLabel, session->pageMessage(Band::Dab));
        clearDabValues();
        return;
    }
    setLabelText(ui->stationLabel, session->stationName());
    drawSignalBar();
    const DabTime time = session->tuner().time;
    if (session->tuner().tuned == session->chosenStation() && time.isValid())
        setLabelText(ui->dabdtime, dabTimeText(time));
    else
        clearLabel(ui->dabdtime);
}

void orbino::showFmPage()
{
    if (!session->pageIsLive(Band::Fm)) {
        setFrequencyText(ui->frequencyLabel, session->pageMessage(Band::Fm), MessagePointSize);
        clearFmValues();
        return;
    }
    setFrequencyText(ui->frequencyLabel, fmFrequencyText(session->chosenStation().frequency), FrequencyPointSize);
    const TunerStatus& tuner = session->tuner();
    if (session->activity() == Activity::Playing) {
        setLabelText(ui->rssiLabel, tr("%1 dBµV").arg(tuner.rssi));
        setLabelText(ui->snrLabel, tr("%1 dB").arg(tuner.snr));
    } else {
        clearLabel(ui->rssiLabel);
        clearLabel(ui->snrLabel);
    }
}

void orbino::showPicture()
{
    const QString path = session->nowPlaying().slidePath;
    if (path == slidePath)
        return;
    slidePath = path;
    if (path.isEmpty()) {
        ui->dabView->setScene(nullptr);
        delete slideScene;
        slideScene = nullptr;
        return;
    }
    qCDebug(lcUi) << "loading picture: " << path;
    auto* scene = new QGraphicsScene;
    scene->addPixmap(loadSlide(path));
    ui->dabView->setScene(scene);
    ui->dabView->show();
    // The view does not own its scenes: the one it showed before goes now.
    delete slideScene;
    slideScene = scene;
}

void orbino::drawSignalBar()
{
    const int width = ui->dabsignal->width();
    const int height = ui->dabsignal->height();
    const QRect whole(0, 0, width, height);
    QString caption;
    QColor fill = Qt::white;
    int filled = 0;
    switch (session->activity()) {
    case Activity::Playing: {
        const int quality = session->tuner().ficQuality;
        caption = QString::asprintf("Signal: %d%%", quality);
        fill = QColor(100, 255, 100, 255);
        filled = qMin(quality, 100) * width / 100;
        break;
    }
    case Activity::NoSignal:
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

void orbino::clearDabValues()
{
    labelText->clear();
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
    const bool dabLive = session->pageIsLive(Band::Dab);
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

// ---- asking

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
    // Checked means muted.
    session->setMuted(checked);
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
        historyWindow = new HistoryWindow(session->history(), this);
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

#include "ui/orbino.h"

#include "ui_orbino.h"

#include "app/radiosession.h"
#include "common/logging.h"
#include "history/titlehistory.h"
#include "stations/radioviewmodel.h"
#include "stations/stationsettings.h"
#include "ui/about.h"
#include "ui/actionicons.h"
#include "ui/channellistplacement.h"
#include "ui/elidinglabel.h"
#include "ui/historywindow.h"
#include "ui/language.h"
#include "ui/scanwindow.h"
#include "ui/scrollingtext.h"
#include "ui/signalwindow.h"
#include "ui/slidingstackedwidget.h"
#include "ui/picturesaving.h"
#include "ui/programmetypemenu.h"
#include "ui/stationinfo.h"
#include "ui/timeractions.h"
#include "ui/tunefrequencydialog.h"

#include <QAction>
#include <QApplication>
#include <QBuffer>
#include <QColor>
#include <QDateTime>
#include <QDir>
#include <QDockWidget>
#include <QFileDialog>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QFocusFrame>
#include <QInputDialog>
#include <QSettings>
#include <QToolButton>
#include <QCoreApplication>
#include <QDebug>
#include <QFont>
#include <QFontMetrics>
#include <QGraphicsScene>
#include <QImageReader>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QLocale>
#include <QScreen>
#include <QStandardPaths>
#include <QStatusBar>
#include <QMenuBar>
#include <QApplication>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QTimer>

#include <cmath>

namespace {

// Slideshow pictures are a few hundred thousand pixels; a file that declares more than
// this is not decoded, so a small compressed file cannot make us allocate gigabytes.
constexpr qint64 MaxSlidePixels = 16 * 1000 * 1000;

// The frequency is shown large; a message in its place ("Not playing") smaller, and either
// only as large as fits the label whole.
constexpr int FrequencyPointSize = 40;
constexpr int MessagePointSize = 24;
constexpr int SmallestPointSize = 10;
// The DAB station's name is as large as the form makes it; a message in its place only as
// large as fits it whole ("This tuner receives FM only").
constexpr int StationPointSize = 28;
// How long "… added to the channel list" stays in the status bar.
constexpr int AddedNoticeMs = 10000;

// Sets a label only when its text changes: an unchanged label is not repainted. A label
// that elides keeps the whole text.
void setLabelText(QLabel* label, const QString& text)
{
    if (auto* eliding = qobject_cast<ElidingLabel*>(label))
        eliding->setFullText(text);
    else if (label->text() != text)
        label->setText(text);
}

// The whole text of a label, also where it shows only its start.
QString wholeText(const QLabel* label)
{
    if (auto* eliding = qobject_cast<const ElidingLabel*>(label))
        return eliding->fullText();
    return label->text();
}

// Clears a label only when it shows something: an empty label is not repainted.
void clearLabel(QLabel* label)
{
    if (auto* eliding = qobject_cast<ElidingLabel*>(label))
        eliding->setFullText(QString());
    else if (!label->text().isEmpty() || !label->pixmap(Qt::ReturnByValue).isNull())
        label->clear();
}

// Gives `label` the font of `pointSize`, or a smaller one in which `text` fits its width.
void fitFont(QLabel* label, const QString& text, int pointSize)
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
}

void setFrequencyText(QLabel* label, const QString& text, int pointSize)
{
    fitFont(label, text, pointSize);
    if (label->text() != text)
        label->setText(text);
}

// The picture from the bytes the station sent (`path` names them in the log).
QPixmap loadSlide(const QByteArray& bytes, const QString& path)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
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

// The width a one-line field needs to show `text` whole: the room the style's frame takes,
// the field's text margins and the two pixels a line edit leaves on either side of its text,
// around the text's width rounded up (the field elides a text wider by a fraction of a pixel).
int fieldWidthFor(const QLineEdit* field, const QString& text)
{
    QStyleOptionFrame option;
    option.initFrom(field);
    option.rect = QRect(0, 0, 1000, field->sizeHint().height());
    option.lineWidth = field->hasFrame() ? field->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, field) : 0;
    const QRect contents = field->style()->subElementRect(QStyle::SE_LineEditContents, &option, field);
    const QMargins margins = field->textMargins();
    constexpr int lineEditMargin = 2;
    const int around = option.rect.width() - contents.width() + margins.left() + margins.right() + 2 * lineEditMargin;
    return int(std::ceil(QFontMetricsF(field->font()).horizontalAdvance(text))) + around;
}

QString dabTimeText(const DabTime& time)
{
    return QString::asprintf("%d-%02d-%02d %02d:%02d", time.year, int(time.month), int(time.day),
                             int(time.hour), int(time.minute));
}

// What an action does, in its status tip and, with its key, in its tool tip.
void describeAction(QAction* action, const QString& what)
{
    const QKeySequence keys = action->shortcut();
    action->setToolTip(keys.isEmpty() ? what : QStringLiteral("%1 (%2)").arg(what, keys.toString(QKeySequence::NativeText)));
    action->setStatusTip(what);
}

// Whether `object` is `owner` or one of its children, at any depth.
bool belongsTo(const QObject* object, const QObject* owner)
{
    for (; object; object = object->parent()) {
        if (object == owner)
            return true;
    }
    return false;
}

} // namespace

orbino::orbino(RadioSession* session, QWidget* parent)
    : QMainWindow(parent), ui(new Ui::orbino), session(session)
{
    ui->setupUi(this);
    programTitle = windowTitle();
    // Beside the signal figures: "Nothing received" where the frequency has nothing on it.
    receptionLabel = new QLabel(ui->fmStack);
    receptionLabel->setObjectName(QStringLiteral("receptionLabel"));
    ui->fmValuesLayout->insertWidget(ui->fmValuesLayout->indexOf(ui->snrLabel) + 1, receptionLabel);
    labelText = new ScrollingText(ui->dls, this);
    radioText = new ScrollingText(ui->rdsLabel, this);

    // The channel list is a panel of the window: it never covers the now-playing page.
    channelDock = new QDockWidget(this);
    channelDock->setObjectName(QStringLiteral("channelListPanel"));
    scanWindow = new scanwindow(session, channelDock);
    scanWindow->setWindowFlags(Qt::Widget);
    channelDock->setWindowTitle(scanWindow->windowTitle());
    channelDock->setWidget(scanWindow);
    // Squeezed beside a small window, the list's search field still shows its hint whole.
    if (auto* search = scanWindow->findChild<QLineEdit*>(QStringLiteral("filterEdit")))
        search->setMinimumWidth(fieldWidthFor(search, search->placeholderText()));
    addDockWidget(Qt::RightDockWidgetArea, channelDock);
    channelDock->hide();
    connect(channelDock, &QDockWidget::visibilityChanged, this, [this](bool visible) {
        // A panel tabbed behind another reports itself hidden; the action follows what is shown.
        ui->actionChannelList->setChecked(visible || !channelDock->isHidden());
    });
    connect(scanWindow, &scanwindow::hideWindow, channelDock, &QWidget::hide);
    channelDock->installEventFilter(this);
    connect(scanWindow, &scanwindow::moveLeft, this, &orbino::moveLeft);
    connect(scanWindow, &scanwindow::moveRight, this, &orbino::moveRight);
    connect(scanWindow, &scanwindow::notice, ui->statusBar, &QStatusBar::showMessage);

    // The tuner's state lives in a field of its own: menu status tips and passing messages
    // never wipe it.
    tunerStatus = new QLabel(this);
    tunerStatus->setObjectName(QStringLiteral("tunerStatus"));
    tunerStatus->setAccessibleName(tr("Tuner"));
    ui->statusBar->addPermanentWidget(tunerStatus);
    // While a capture runs the status bar says so for as long as it runs.
    captureStatus = new QLabel(this);
    captureStatus->setObjectName(QStringLiteral("captureStatus"));
    captureStatus->hide();
    ui->statusBar->insertPermanentWidget(0, captureStatus);
    addRadioActions();
    addEditMenu();
    // The sleep timer, the alarm and saving the slideshow picture, in files of their own.
    new TimerActions(session, ui->menuRadio, ui->statusBar, this);
    new PictureSaving(session, ui->dabView, ui->menuFile, this);

    ui->actionSpeaker->setIcon(ActionIcons::speaker());
    ui->actionChannelList->setIcon(ActionIcons::channelList());
    setWindowIcon(ActionIcons::application());
    ui->actionVersion->setShortcuts({ QKeySequence(Qt::Key_F1), QKeySequence(Qt::CTRL | Qt::Key_I) });
    ui->actionVersion->setToolTip(tr("About Velmora (F1)"));
    // M mutes from the page; Ctrl+M also where a text field or the list takes the letters.
    const QKeySequence mute(Qt::CTRL | Qt::Key_M);
    ui->actionSpeaker->setShortcuts({ mute, QKeySequence(Qt::Key_M) });
    ui->actionSpeaker->setToolTip(tr("Mute (M or %1)").arg(mute.toString(QKeySequence::NativeText)));
    // The values can be reached with Tab, so that a screen reader reads them one by one.
    const QList<QWidget*> values { ui->stationLabel, ui->dls, ui->dabsignal, ui->dabdtime,
                                   ui->frequencyLabel, ui->programLabel, ui->rdsLabel,
                                   ui->rssiLabel, ui->snrLabel, ui->dabItemLabel,
                                   ui->programmeTypeLabel, ui->fmItemLabel, ui->rdsTimeLabel };
    for (QWidget* value : values)
        value->setFocusPolicy(Qt::TabFocus);
    // A click on the page takes the keyboard from the channel list: Ctrl+D and M are the
    // page's again.
    ui->centralWidget->setFocusPolicy(Qt::ClickFocus);
    // A label draws nothing when it has the focus: a frame around whatever on the pages has
    // it shows where Tab went.
    focusFrame = new QFocusFrame(this);
    focusFrame->setObjectName(QStringLiteral("pageFocusFrame"));
    focusFrame->hide();  // until it frames something
    QPalette framePalette = focusFrame->palette();
    framePalette.setColor(QPalette::WindowText, framePalette.color(QPalette::Highlight));
    focusFrame->setPalette(framePalette);
    connect(qApp, &QApplication::focusChanged, this, &orbino::frameTheFocus);
    // Qt moves the focus "by Tab" also when a window opens or a page with the focus slides
    // away: only a Tab the listener pressed frames the widget it goes to.
    qApp->installEventFilter(this);
    sizeTheValues();
    // The frequency and the DAB page's message are fitted to their label's width: fitted again
    // when the window resizes.
    ui->frequencyLabel->installEventFilter(this);
    ui->stationLabel->installEventFilter(this);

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
    connect(session, &RadioSession::programmeTypeTableChanged, this, &orbino::showNowPlaying);
    connect(session, &RadioSession::stationChosen, this, &orbino::showStationChosen);
    connect(session, &RadioSession::mutedChanged, ui->actionSpeaker, &QAction::setChecked);
    connect(session, &RadioSession::notice, ui->statusBar, &QStatusBar::showMessage);
    connect(session, &RadioSession::waitingChanged, this, &orbino::showWaiting);
    connect(session, &RadioSession::captureChanged, this, &orbino::showCapture);

    connect(session, &RadioSession::scanChanged, this, &orbino::showActions);
    connect(session, &RadioSession::stationChosen, this, &orbino::showActions);
    connect(session->stations(), &QAbstractItemModel::rowsInserted, this, &orbino::showActions);
    connect(session->stations(), &QAbstractItemModel::rowsRemoved, this, &orbino::showActions);

    // A floating list is a window of its own, and Qt looks for a window's keys only in the
    // active window: the window's keys are the floating list's too.
    for (QAction* action : findChildren<QAction*>()) {
        if (!action->shortcuts().isEmpty() && !belongsTo(action, scanWindow))
            channelDock->addAction(action);
    }

    ui->actionSpeaker->setChecked(session->isMuted());
    restoreLayout();
    showWaiting(session->waitingNotice());
    // After the wait's message, so that what went wrong at the start is read first.
    for (const QString& text : session->startNotices())
        ui->statusBar->showMessage(text, 0);
    showTuner();
    showNowPlaying();
    showActions();
    showCapture();
}

orbino::~orbino()
{
    // The widgets going with the window move the focus: nothing is framed any more.
    disconnect(qApp, &QApplication::focusChanged, this, &orbino::frameTheFocus);
    qApp->removeEventFilter(this);
    saveLayout();
    for (const QPointer<about>& box : qAsConst(aboutBoxes))
        delete box.data();
    delete ui;
    delete slideScene;
}

QAction* orbino::addRadioAction(const char* name, const QString& text, const QKeySequence& keys,
                                const QString& toolTip)
{
    auto* action = new QAction(text, this);
    action->setObjectName(QLatin1String(name));
    action->setShortcut(keys);
    describeAction(action, toolTip);
    return action;
}

// The actions of the Radio menu beyond those of the form: the station windows, tuning by
// hand, and stepping through the stations. The list and the media controls ask the session
// for the same.
void orbino::addRadioActions()
{
    QMenu* menu = ui->menuRadio;
    QAction* beforeMute = ui->actionSpeaker;
    QAction* signal = addRadioAction("actionSignalGraph", tr("&Signal…"), QKeySequence(Qt::CTRL | Qt::Key_G),
                                     tr("The signal of the station playing over the last five minutes"));
    connect(signal, &QAction::triggered, this, &orbino::showSignalWindow);
    QAction* info = addRadioAction("actionStationInfo", tr("Station &information…"),
                                   QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_I),
                                   tr("What the station playing says about itself"));
    connect(info, &QAction::triggered, this, &orbino::showStationInfo);
    menu->insertActions(beforeMute, {signal, info});
    menu->insertMenu(beforeMute, new ProgrammeTypeMenu(session, menu));

    QAction* byFrequency = addRadioAction("actionTuneFrequency", tr("&Tune to frequency…"),
                                          QKeySequence(Qt::CTRL | Qt::Key_T), tr("Tune an FM frequency"));
    connect(byFrequency, &QAction::triggered, this, &orbino::tuneFrequencyByHand);
    QAction* byChannel = addRadioAction("actionTuneDabChannel", tr("Tune a DAB &channel…"),
                                        QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_T),
                                        tr("List what one DAB channel carries"));
    connect(byChannel, &QAction::triggered, this, &orbino::tuneDabChannelByHand);
    tuneDabChannelAction = byChannel;
    QAction* stepDown = addRadioAction("actionStepDown", tr("Step &down 100 kHz"), QKeySequence(Qt::ALT | Qt::Key_Left),
                                       tr("Tune 100 kHz lower"));
    stepDown->setIcon(ActionIcons::stepDown());
    connect(stepDown, &QAction::triggered, session, [this] { session->stepFrequency(-1); });
    QAction* stepUp = addRadioAction("actionStepUp", tr("Step &up 100 kHz"), QKeySequence(Qt::ALT | Qt::Key_Right),
                                     tr("Tune 100 kHz higher"));
    stepUp->setIcon(ActionIcons::stepUp());
    connect(stepUp, &QAction::triggered, session, [this] { session->stepFrequency(1); });
    QAction* seekDown = addRadioAction("actionSeekDown", tr("S&eek down"), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Left),
                                       tr("The next FM station down the band (Escape stops)"));
    seekDown->setIcon(ActionIcons::seekDown());
    connect(seekDown, &QAction::triggered, session, [this] { session->seek(-1); });
    QAction* seekUp = addRadioAction("actionSeekUp", tr("See&k up"), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Right),
                                     tr("The next FM station up the band (Escape stops)"));
    seekUp->setIcon(ActionIcons::seekUp());
    connect(seekUp, &QAction::triggered, session, [this] { session->seek(1); });
    addToListAction = addRadioAction("actionAddToList", tr("&Add to list"), QKeySequence(),
                                     tr("Keep the frequency playing in the channel list"));
    connect(addToListAction, &QAction::triggered, this, &orbino::addChosenToList);
    // Escape stops a seek; only while one runs, so that Escape is the channel list's otherwise.
    stopSeekAction = addRadioAction("actionStopSeek", tr("Stop seeking"), QKeySequence(Qt::Key_Escape),
                                    tr("Stop the seek where it is"));
    connect(stopSeekAction, &QAction::triggered, session, &RadioSession::stopSeek);
    addAction(stopSeekAction);

    QAction* pages = ui->actionDabPage;
    menu->insertSeparator(pages);
    menu->insertActions(pages, {byFrequency, byChannel, stepDown, stepUp, seekDown, seekUp, addToListAction});
    menu->insertSeparator(pages);
    tuningActions = { { stepDown, stepDown->statusTip(), false }, { stepUp, stepUp->statusTip(), true },
                      { seekDown, seekDown->statusTip(), false }, { seekUp, seekUp->statusTip(), true } };
    ui->seekDownButton->setDefaultAction(seekDown);
    ui->stepDownButton->setDefaultAction(stepDown);
    ui->stepUpButton->setDefaultAction(stepUp);
    ui->seekUpButton->setDefaultAction(seekUp);

    menu->addSeparator();
    auto add = [&](const char* name, const QString& text, const QKeySequence& keys, void (RadioSession::*ask)()) {
        QAction* action = menu->addAction(text, session, ask);
        action->setObjectName(QLatin1String(name));
        action->setShortcut(keys);
        return action;
    };
    add("actionNextStation", tr("&Next station"), QKeySequence(Qt::CTRL | Qt::Key_Right), &RadioSession::tuneNext);
    add("actionPreviousStation", tr("&Previous station"), QKeySequence(Qt::CTRL | Qt::Key_Left),
        &RadioSession::tunePrevious);
    // One Ctrl+D for the window and the list docked in it: what it stars follows the focus.
    QAction* favourite = menu->addAction(tr("&Favourite"), this, &orbino::toggleFavourite);
    favourite->setObjectName(QStringLiteral("actionFavourite"));
    favourite->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_D));

    menu->addSeparator();
    recordCaptureAction = addRadioAction("actionRecordCapture", tr("Start &recording the tuner's data…"),
                                         QKeySequence(),
                                         tr("Record what the tuner delivers into a file, for a bug report"));
    connect(recordCaptureAction, &QAction::triggered, this, &orbino::recordCapture);
    menu->addAction(recordCaptureAction);
}

// The Edit menu: Undo brings back what was deleted from the channel list. It is the list's
// own action, with the list's key.
void orbino::addEditMenu()
{
    auto* edit = new QMenu(tr("&Edit"), this);
    edit->setObjectName(QStringLiteral("menuEdit"));
    edit->addAction(scanWindow->undoAction());
    ui->menuBar->insertMenu(ui->menuRadio->menuAction(), edit);
}

// What each value needs to show whole: the label three lines, the radio text two.
void orbino::sizeTheValues()
{
    ui->dls->setMinimumHeight(QFontMetrics(ui->dls->font()).lineSpacing() * 3 + 4);
    // The dates and times show whole, never cut: room for the widest one.
    for (QLabel* time : {ui->dabdtime, ui->rdsTimeLabel})
        time->setMinimumWidth(time->fontMetrics().horizontalAdvance(QStringLiteral("0000-00-00 00:00")) + 2);
    ui->rdsLabel->setMinimumHeight(QFontMetrics(ui->rdsLabel->font()).lineSpacing() * 2 + 4);
    ui->dls->setMinimumWidth(QFontMetrics(ui->dls->font()).averageCharWidth() * 16);
    ui->rdsLabel->setMinimumWidth(QFontMetrics(ui->rdsLabel->font()).averageCharWidth() * 16);
    const QFontMetrics frequency(ui->frequencyLabel->font());
    ui->frequencyLabel->setMinimumHeight(frequency.height());
    ui->frequencyLabel->setMinimumWidth(QFontMetrics(QFont(ui->frequencyLabel->font().family(), 24))
                                            .horizontalAdvance(QStringLiteral("108.95 MHz")));
    // The traffic indicator in the theme's highlight colours, so that it is seen at once.
    ui->trafficLabel->setAutoFillBackground(true);
    ui->trafficLabel->setBackgroundRole(QPalette::Highlight);
    ui->trafficLabel->setForegroundRole(QPalette::HighlightedText);
    ui->trafficLabel->setContentsMargins(6, 0, 6, 0);
    ui->trafficLabel->setAccessibleName(tr("Traffic announcement"));
    ui->trafficLabel->hide();
    for (QToolButton* button : {ui->seekDownButton, ui->stepDownButton, ui->stepUpButton, ui->seekUpButton})
        button->setAutoRaise(true);
}

// ---- showing

void orbino::showTuner()
{
    showDabChoices();
    showDabPage();
    showFmPage();
    setLabelText(tunerStatus, session->tunerText());
    showTitle();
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
        setLabelText(ui->programmeTypeLabel, programmeTypeText(session->programmeTypeName()));
        setLabelText(ui->rdsTimeLabel, decoded.clockTime.isValid()
                                           ? decoded.clockTime.toString(QStringLiteral("yyyy-MM-dd HH:mm"))
                                           : QString());
        setLabelText(ui->fmItemLabel, decoded.item.itemText());
    }
    showTraffic();
    showTitle();
    describeValues();
}

// The station playing names the window, so that the task bar and the window switcher tell it.
void orbino::showTitle()
{
    const TunedStation& chosen = session->chosenStation();
    QString name;
    if (chosen.isValid() && session->pageIsLive(chosen.band)) {
        name = session->stationName();
        if (name.isEmpty() && chosen.band == Band::Fm)
            name = fmFrequencyText(chosen.frequency);
    }
    const QString title = name.isEmpty() ? programTitle : QStringLiteral("%1 – %2").arg(name, programTitle);
    if (windowTitle() != title)
        setWindowTitle(title);
}

// Keeps the frequency playing in the list, says so and shows its row there.
void orbino::addChosenToList()
{
    session->addChosenToList();
    if (!session->chosenIsListed())
        return;
    const StationKey key = session->chosenKey();
    const QString name = session->stations()->indexOf(key).data().toString();
    ui->statusBar->showMessage(tr("“%1” added to the channel list").arg(name), AddedNoticeMs);
    scanWindow->showStation(key);
}

// The keyboard left the pages: nothing there is framed.
void orbino::frameTheFocus(QWidget*, QWidget* now)
{
    if (now && !ui->stackedWidget->isAncestorOf(now))
        focusFrame->setWidget(nullptr);
}

// The frame shows where the keyboard went: a Tab the listener pressed (or a shortcut) puts it
// on a widget of the pages, a click takes it away, and otherwise it follows the focus once shown.
void orbino::frameFocusIn(QWidget* widget, Qt::FocusReason reason)
{
    const bool pressedTab = tabPressed;
    tabPressed = false;
    if (!ui->stackedWidget->isAncestorOf(widget))
        return;
    if (reason == Qt::MouseFocusReason)
        focusFrame->setWidget(nullptr);
    else if (pressedTab || reason == Qt::ShortcutFocusReason || focusFrame->widget())
        focusFrame->setWidget(widget);
}

// "Traffic" while the station playing says a traffic announcement is on air.
void orbino::showTraffic()
{
    const NowPlaying& decoded = session->nowPlaying();
    const bool announcing = session->pageIsLive(Band::Fm) && decoded.trafficProgramme && decoded.trafficAnnouncement;
    if (ui->trafficLabel->isVisibleTo(this) != announcing)
        ui->trafficLabel->setVisible(announcing);
}

void orbino::recordCapture()
{
    if (session->isCapturing()) {
        session->stopCapture();
        return;
    }
    QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (folder.isEmpty() || !QDir(folder).exists())
        folder = QDir::homePath();
    const QString offered = QDir(folder).filePath(
        QStringLiteral("velmora-capture-%1.jsonl.gz")
            .arg(QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd-HHmmss"))));
    const QString path = QFileDialog::getSaveFileName(this, tr("Record a capture"), offered,
                                                      tr("Captures (*.jsonl.gz *.jsonl);;All files (*)"));
    if (!path.isEmpty())
        session->startCapture(path);
    showCapture();
}

void orbino::showCapture()
{
    const bool capturing = session->isCapturing();
    // The action says what it will do: start a capture or end the one that runs.
    recordCaptureAction->setText(capturing ? tr("Stop &recording the tuner's data")
                                           : tr("Start &recording the tuner's data…"));
    if (capturing)
        setLabelText(captureStatus, tr("Recording a capture: %1")
                                        .arg(QLocale().formattedDataSize(session->captureBytes(), 0,
                                                                         QLocale::DataSizeSIFormat)));
    captureStatus->setVisible(capturing);
}

// What can be asked now: a seek or a scan runs, the station is in the list.
void orbino::showActions()
{
    addToListAction->setEnabled(session->chosenStation().band == Band::Fm && !session->chosenIsListed());
    stopSeekAction->setEnabled(session->isSeeking());
    // On DAB, step and seek go from service to service of the list: their tips say so.
    const bool dab = session->chosenStation().band == Band::Dab;
    for (const TuningAction& tuning : qAsConst(tuningActions)) {
        describeAction(tuning.action, !dab       ? tuning.fmTip
                                      : tuning.up ? tr("The next DAB service of the list")
                                                  : tr("The previous DAB service of the list"));
    }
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

void orbino::showDabChoices()
{
    const bool dab = session->receives(Band::Dab);
    if (tuneDabChannelAction->isEnabled() == dab)
        return;
    tuneDabChannelAction->setEnabled(dab);
    if (dab) {
        describeAction(tuneDabChannelAction, tr("List what one DAB channel carries"));
        return;
    }
    // Its keys do nothing now: the tip gives only the reason.
    tuneDabChannelAction->setToolTip(Playback::fmOnlyText());
    tuneDabChannelAction->setStatusTip(Playback::fmOnlyText());
}

void orbino::showDabPage()
{
    if (!session->pageIsLive(Band::Dab)) {
        const QString message = session->pageMessage(Band::Dab);
        fitFont(ui->stationLabel, message, StationPointSize);
        setLabelText(ui->stationLabel, message);
        clearDabValues();
        return;
    }
    fitFont(ui->stationLabel, QString(), StationPointSize);
    setLabelText(ui->stationLabel, session->stationName());
    drawSignalBar();
    const DabTime time = session->tuner().time;
    if (session->tuner().tuned == session->chosenStation() && time.isValid())
        setLabelText(ui->dabdtime, dabTimeText(time));
    else
        clearLabel(ui->dabdtime);
}

bool orbino::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == ui->frequencyLabel && event->type() == QEvent::Resize)
        showFmPage();
    if (watched == ui->stationLabel && event->type() == QEvent::Resize)
        showDabPage();
    // Every event of the program passes here (see the constructor): only two kinds are looked at.
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Tab || key == Qt::Key_Backtab)
            tabPressed = true;
    } else if (event->type() == QEvent::FocusIn && watched->isWidgetType()) {
        frameFocusIn(static_cast<QWidget*>(watched), static_cast<QFocusEvent*>(event)->reason());
    }
    // Read once the window has laid out the page beside it too.
    if (watched == channelDock && event->type() == QEvent::Resize)
        QTimer::singleShot(0, this, &orbino::noteChannelListExtent);
    return QMainWindow::eventFilter(watched, event);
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
        // A tuner that measures no SNR (a Linux radio device) has a dash for it.
        setLabelText(ui->snrLabel, tuner.snrMeasured() ? tr("%1 dB").arg(tuner.snr) : tr("–", "no SNR measured"));
    } else {
        clearLabel(ui->rssiLabel);
        clearLabel(ui->snrLabel);
    }
    if (session->nothingReceived())
        setLabelText(receptionLabel, tr("Nothing received"));
    else
        clearLabel(receptionLabel);
    // Tab reaches it, as the figures, while it says something (its text is its name then).
    receptionLabel->setFocusPolicy(receptionLabel->text().isEmpty() ? Qt::NoFocus : Qt::TabFocus);
}

// Each picture the station completes has a number of its own: one sent again under a name
// used before is shown too. The picture is shown from the bytes received, never read back
// from a file.
void orbino::showPicture()
{
    const NowPlaying& decoded = session->nowPlaying();
    const quint64 number = decoded.slide.isEmpty() ? 0 : decoded.slideNumber;
    if (number == shownSlideNumber)
        return;
    shownSlideNumber = number;
    const QString& path = decoded.slidePath;
    if (number == 0) {
        ui->dabView->setScene(nullptr);
        delete slideScene;
        slideScene = nullptr;
        return;
    }
    qCDebug(lcUi) << "loading picture: " << path;
    auto* scene = new QGraphicsScene;
    scene->addPixmap(loadSlide(decoded.slide, path));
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
        caption = tr("Signal: %1%").arg(quality);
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
    shownSlideNumber = 0;
}

void orbino::clearFmValues()
{
    radioText->clear();
    if (!ui->trafficLabel->isHidden())
        ui->trafficLabel->hide();
    clearLabel(ui->programLabel);
    clearLabel(ui->rssiLabel);
    clearLabel(ui->snrLabel);
    clearLabel(receptionLabel);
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
    describe(ui->stationLabel, tr("Station"), wholeText(ui->stationLabel));
    describe(ui->dls, tr("Now playing text"), labelText->text());
    describe(ui->dabsignal, tr("Signal"), dabLive ? signalCaption : QString());
    describe(ui->dabdtime, tr("Date and time"), wholeText(ui->dabdtime));
    describe(ui->frequencyLabel, tr("Frequency"), ui->frequencyLabel->text());
    describe(ui->programLabel, tr("Programme name"), wholeText(ui->programLabel));
    describe(ui->rdsLabel, tr("Radio text"), radioText->text());
    describe(ui->rssiLabel, tr("RSSI"), ui->rssiLabel->text());
    const bool snrMissing = session->pageIsLive(Band::Fm) && session->activity() == Activity::Playing
        && !session->tuner().snrMeasured();
    describe(ui->snrLabel, tr("SNR"), snrMissing ? tr("not measured") : ui->snrLabel->text());
    describe(ui->dabItemLabel, tr("Artist and title"), wholeText(ui->dabItemLabel));
    describe(ui->programmeTypeLabel, tr("Programme type"), wholeText(ui->programmeTypeLabel));
    describe(ui->fmItemLabel, tr("Artist and title"), wholeText(ui->fmItemLabel));
    describe(ui->rdsTimeLabel, tr("Station time"), wholeText(ui->rdsTimeLabel));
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
    showChannelList(checked);
}

void orbino::showChannelList(bool shown)
{
    if (!shown) {
        channelDock->hide();
        return;
    }
    if (!channelListPlaced)
        placeChannelList();
    channelDock->show();
    giveChannelListItsRoom();
    channelDock->raise();
    scanWindow->setFocus();
}

void orbino::placeChannelList()
{
    channelListPlaced = true;
    QScreen* shownOn = screen();
    if (!shownOn || !shownOn->availableGeometry().isValid())
        return;
    const QRect frame = frameGeometry();
    const ChannelListPlacement placement
        = ::placeChannelList(shownOn->availableGeometry(), frame, scanWindow->sizeHint());
    switch (placement.place) {
    case ChannelListPlace::Right:
        addDockWidget(Qt::RightDockWidgetArea, channelDock);
        break;
    case ChannelListPlace::Bottom:
        addDockWidget(Qt::BottomDockWidgetArea, channelDock);
        break;
    case ChannelListPlace::Floating:
        channelDock->setFloating(true);
        channelDock->setGeometry(placement.list);
        return;
    }
    resize(size() + placement.window.size() - frame.size());
    move(pos() + placement.window.topLeft() - frame.topLeft());
}

namespace {

bool besideThePage(Qt::DockWidgetArea area)
{
    return area == Qt::LeftDockWidgetArea || area == Qt::RightDockWidgetArea;
}

} // namespace

// A list squeezed because the page could give no more room is not the size the listener chose.
void orbino::noteChannelListExtent()
{
    if (channelDock->isFloating() || !channelDock->isVisible())
        return;
    const QWidget* page = centralWidget();
    const QSize smallest = page->minimumSizeHint().expandedTo(page->minimumSize());
    if (besideThePage(dockWidgetArea(channelDock))) {
        if (page->width() > smallest.width())
            channelListExtent.setWidth(channelDock->width());
    } else if (page->height() > smallest.height()) {
        channelListExtent.setHeight(channelDock->height());
    }
}

void orbino::giveChannelListItsRoom()
{
    if (channelDock->isFloating())
        return;
    const bool beside = besideThePage(dockWidgetArea(channelDock));
    const int wanted = beside ? channelListExtent.width() : channelListExtent.height();
    if (wanted <= 0)
        return;
    layout()->activate();
    const int lacking = wanted - (beside ? channelDock->width() : channelDock->height());
    if (lacking > 0) {
        QSize grown = size() + (beside ? QSize(lacking, 0) : QSize(0, lacking));
        // A window wholly on its screen stays on it: it grows as far as the screen has room,
        // moved back where it would overhang.
        const QRect room = screen() ? screen()->availableGeometry() : QRect();
        const QRect frame = frameGeometry();
        if (room.contains(frame)) {
            const QSize border = frame.size() - size();
            grown = grown.boundedTo(room.size() - border);
            QRect target(frame.topLeft(), grown + border);
            target.moveRight(qMin(target.right(), room.right()));
            target.moveBottom(qMin(target.bottom(), room.bottom()));
            move(pos() + target.topLeft() - frame.topLeft());
        }
        resize(grown);
    }
    resizeDocks({ channelDock }, { wanted }, beside ? Qt::Horizontal : Qt::Vertical);
}

// The window's size and place, and where the channel list is docked, as the listener left them.
void orbino::restoreLayout()
{
    QSettings settings(StationSettings::path(), QSettings::IniFormat);
    const QByteArray geometry = settings.value(QStringLiteral("window/geometry")).toByteArray();
    const QByteArray state = settings.value(QStringLiteral("window/state")).toByteArray();
    if (!geometry.isEmpty())
        restoreGeometry(geometry);
    if (!state.isEmpty() && restoreState(state))
        channelListPlaced = true;
    ui->actionChannelList->setChecked(!channelDock->isHidden());
}

void orbino::saveLayout()
{
    QSettings settings(StationSettings::path(), QSettings::IniFormat);
    settings.setValue(QStringLiteral("window/geometry"), saveGeometry());
    settings.setValue(QStringLiteral("window/state"), saveState());
}

void orbino::tuneFrequencyByHand()
{
    const TunedStation& chosen = session->chosenStation();
    TuneFrequencyDialog dialog(chosen.band == Band::Fm ? chosen.frequency : 0, this);
    if (dialog.exec() == QDialog::Accepted && dialog.frequency())
        session->tuneFrequency(dialog.frequency());
}

void orbino::tuneDabChannelByHand()
{
    QStringList channels;
    for (const dab_channel& channel : dab_frequency_list)
        channels.append(tr("%1 (%2 MHz)").arg(QString::fromLatin1(channel.name),
                                              QLocale().toString(channel.frequency / 1000.0, 'f', 3)));
    bool chosen = false;
    const QString picked = QInputDialog::getItem(this, tr("Tune a DAB channel"),
                                                 tr("The ensemble on this channel and its services go into "
                                                    "the channel list:"),
                                                 channels, 0, false, &chosen);
    const int index = channels.indexOf(picked);
    if (chosen && index >= 0)
        session->scanDabChannel(dab_frequency_list[index].frequency);
}

void orbino::showSignalWindow()
{
    if (!signalWindow) {
        signalWindow = new SignalWindow(session, this);
        signalWindow->setAttribute(Qt::WA_QuitOnClose, false);
    }
    signalWindow->show();
    signalWindow->raise();
    signalWindow->activateWindow();
}

void orbino::showStationInfo()
{
    if (!stationInfo) {
        stationInfo = new StationInfoWindow(session, this);
        stationInfo->setAttribute(Qt::WA_QuitOnClose, false);
    }
    stationInfo->show();
    stationInfo->raise();
    stationInfo->activateWindow();
}

// Favourite stars the selected row of the channel list while the list has the focus (as its
// own button does), elsewhere the station playing.
void orbino::toggleFavourite()
{
    if (scanWindow->isVisible() && belongsTo(QApplication::focusWidget(), scanWindow))
        scanWindow->toggleSelectedFavourite();
    else
        session->toggleFavourite();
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

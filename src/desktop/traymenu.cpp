/*
 * Builds the tray's popup menu and tooltip text from the radio session and keeps both current.
 * Session signals, sleep timer changes, and the window's show, hide and state events all run
 * update(). update() sets Mute's check, the Next and Previous enabled states and the window item's
 * text, and emits toolTipChanged only when the joined tooltip lines differ from the last ones. The
 * Show/Hide item calls toggleWindow, which TrayIcon also calls on a click.
 */
#include "desktop/traymenu.h"

#include "app/radiosession.h"
#include "app/sleeptimer.h"

#include <QAction>
#include <QCoreApplication>
#include <QEvent>
#include <QMenu>
#include <QWidget>

TrayMenu::TrayMenu(RadioSession* session, QWidget* window, QObject* parent)
    : QObject(parent), session(session), window(window), popup(std::make_unique<QMenu>())
{
    // Each action gets an object name, so it can be looked up with findChild.
    auto add = [this](const char* name, const QString& text) {
        QAction* action = popup->addAction(text);
        action->setObjectName(QLatin1String(name));
        return action;
    };
    mute = add("trayMute", tr("&Mute"));
    mute->setCheckable(true);
    // triggered carries the checked state, which becomes the session's muted state.
    connect(mute, &QAction::triggered, session, &RadioSession::setMuted);
    next = add("trayNext", tr("&Next station"));
    connect(next, &QAction::triggered, session, &RadioSession::tuneNext);
    previous = add("trayPrevious", tr("&Previous station"));
    connect(previous, &QAction::triggered, session, &RadioSession::tunePrevious);
    popup->addSeparator();
    showWindow = add("trayShowWindow", tr("&Show window"));
    connect(showWindow, &QAction::triggered, this, &TrayMenu::toggleWindow);
    popup->addSeparator();
    QAction* quit = add("trayQuit", tr("&Quit"));
    connect(quit, &QAction::triggered, qApp, &QCoreApplication::quit);

    // A braced list of member pointers needs one type, so these three signals share a signature.
    for (auto changed : {&RadioSession::mediaChanged, &RadioSession::tunerChanged, &RadioSession::nowPlayingChanged})
        connect(session, changed, this, &TrayMenu::update);
    connect(session, &RadioSession::mutedChanged, this, &TrayMenu::update);
    connect(session->sleepTimer(), &SleepTimer::changed, this, &TrayMenu::update);
    // The window shown or hidden by other means (the window manager, a second start).
    window->installEventFilter(this);
    // Sets the first texts and the tooltip before any signal comes; tip starts empty, so this call
    // always fills it.
    update();
}

TrayMenu::~TrayMenu()
{
    window->removeEventFilter(this);
}

bool TrayMenu::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == window
        && (event->type() == QEvent::Show || event->type() == QEvent::Hide || event->type() == QEvent::WindowStateChange))
        update();
    // The base filter returns false, so the window still receives every event.
    return QObject::eventFilter(watched, event);
}

bool TrayMenu::windowShown() const
{
    // A minimised window counts as hidden, so a click restores it instead of hiding it.
    return window->isVisible() && !window->isMinimized();
}

void TrayMenu::toggleWindow()
{
    if (windowShown()) {
        window->hide();
        return;
    }
    // showNormal also lifts the minimised state; raise and activateWindow then bring the window to
    // the front.
    window->showNormal();
    window->raise();
    window->activateWindow();
}

void TrayMenu::update()
{
    mute->setChecked(session->isMuted());
    next->setEnabled(session->canStep());
    previous->setEnabled(session->canStep());
    showWindow->setText(windowShown() ? tr("&Hide window") : tr("&Show window"));

    // The station and what plays on it, as the media controls show them; else what the page
    // of the chosen band says ("No tuner", "Not playing").
    QStringList lines{tr("Velmora Digital Radio")};
    const MediaInfo& media = session->media();
    if (media.state != MediaInfo::State::Stopped) {
        lines.append(media.station);
        if (!media.artist.isEmpty())
            lines.append(tr("%1 – %2").arg(media.artist, media.title));
        else if (!media.title.isEmpty())
            lines.append(media.title);
    } else {
        const Band band = session->chosenStation().band;
        // With no chosen band, the message of the Dab page is shown.
        lines.append(session->pageMessage(band == Band::None ? Band::Dab : band));
    }
    if (session->isMuted())
        lines.append(tr("Muted"));
    if (session->sleepTimer()->isRunning())
        lines.append(session->sleepTimer()->text());
    const QString shown = lines.join(QLatin1Char('\n'));
    // Emits only on a change, so repeated updates do not reset the icon's tooltip each time.
    if (shown == tip)
        return;
    tip = shown;
    emit toolTipChanged(tip);
}

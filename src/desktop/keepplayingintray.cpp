/*
 * Catches the close of one window with an event filter. While the choice is checked and a tray
 * exists, it refuses the close and hides the window, so the application keeps running. The checked
 * state is read from the station settings file once, at construction, and written back on each
 * toggle. A session-ending flag is raised by commitDataRequest and cleared on the next turn of the
 * event loop, which lets the logout's close through. The first hide ever emits explain, which is
 * recorded under its own settings key.
 */
#include "desktop/keepplayingintray.h"

#include "common/logging.h"
#include "stations/stationsettings.h"

#include <QAction>
#include <QCloseEvent>
#include <QDebug>
#include <QGuiApplication>
#include <QSettings>
#include <QTimer>
#include <QWidget>

namespace {

const QString KeepPlayingKey = QStringLiteral("tray/keepPlaying");
const QString ExplainedKey = QStringLiteral("tray/explained");

} // namespace

KeepPlayingInTray::KeepPlayingInTray(QWidget* window, bool trayAvailable, QObject* parent)
    : QObject(parent), window(window), trayAvailable(trayAvailable)
{
    choice = new QAction(tr("&Keep playing in the tray when closed"), this);
    choice->setObjectName(QStringLiteral("actionKeepPlayingInTray"));
    choice->setCheckable(true);
    // A missing key reads as false, so the choice starts off.
    const QSettings settings(StationSettings::path(), QSettings::IniFormat);
    choice->setChecked(settings.value(KeepPlayingKey, false).toBool());
    // This must follow the creation of the action, because it enables the action and sets its
    // status tip to match the tray.
    setTrayAvailable(trayAvailable);
    connect(choice, &QAction::toggled, this, [](bool on) {
        // The temporary settings object writes the value when it is destroyed at the end of this
        // statement.
        QSettings(StationSettings::path(), QSettings::IniFormat).setValue(KeepPlayingKey, on);
    });
    window->installEventFilter(this);
    // When the desktop session ends the window is closed for good; refusing would stop the
    // logout. The windows are closed right after this request, within the same call.
    connect(qGuiApp, &QGuiApplication::commitDataRequest, this, [this] {
        sessionEnding = true;
        // A zero timer fires only when the event loop runs again, after the windows were closed
        // within this same call, so later closes are filtered again.
        QTimer::singleShot(0, this, [this] { sessionEnding = false; });
    });
}

KeepPlayingInTray::~KeepPlayingInTray()
{
    window->removeEventFilter(this);
}

void KeepPlayingInTray::setTrayAvailable(bool available)
{
    trayAvailable = available;
    choice->setEnabled(available);
    choice->setStatusTip(available ? tr("Closing the window leaves the radio playing; its icon in the tray brings "
                                        "the window back")
                                   : tr("This desktop has no system tray"));
}

bool KeepPlayingInTray::isOn() const
{
    // A choice stays checked when the tray goes away, but closing then quits as usual.
    return trayAvailable && choice->isChecked();
}

bool KeepPlayingInTray::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != window || event->type() != QEvent::Close || !isOn() || sessionEnding)
        return QObject::eventFilter(watched, event);
    qCDebug(lcDesktop) << "window closed: playing on in the tray";
    // Ignoring the close keeps the window alive and the application running; hide then takes it
    // off the screen.
    event->ignore();
    window->hide();
    QSettings settings(StationSettings::path(), QSettings::IniFormat);
    if (!settings.value(ExplainedKey, false).toBool()) {
        // The flag is stored before emitting, so the explanation is given once per settings file.
        settings.setValue(ExplainedKey, true);
        emit explain(tr("The radio plays on"),
                     tr("The radio keeps playing in the tray. Click its icon to bring the window back; "
                        "Quit in its menu ends the radio."));
    }
    // The close is consumed here and never reaches the window.
    return true;
}

#include "desktop/trayicon.h"

#include "common/logging.h"
#include "desktop/keepplayingintray.h"
#include "desktop/traymenu.h"

#include <QAction>
#include <QDBusConnection>
#include <QDBusServiceWatcher>
#include <QDebug>
#include <QGuiApplication>
#include <QSystemTrayIcon>

namespace {

// A desktop's StatusNotifier host registers this name on the session bus when it starts.
const QString TrayHostService = QStringLiteral("org.kde.StatusNotifierWatcher");

} // namespace

TrayIcon::TrayIcon(RadioSession* session, QWidget* window, QObject* parent, TrayCheck check)
    : QObject(parent), trayAvailable(check ? std::move(check) : TrayCheck(&QSystemTrayIcon::isSystemTrayAvailable))
{
    const bool available = trayAvailable();
    qCDebug(lcDesktop) << "system tray available:" << available;
    menu = new TrayMenu(session, window, this);
    keepPlaying = new KeepPlayingInTray(window, available, this);
    if (available)
        showIcon();
    else
        watchForTray();
}

// The icon goes before the menu it shows.
TrayIcon::~TrayIcon()
{
    delete icon;
}

QAction* TrayIcon::keepPlayingAction() const
{
    return keepPlaying->action();
}

void TrayIcon::showIcon()
{
    icon = new QSystemTrayIcon(QGuiApplication::windowIcon(), this);
    icon->setContextMenu(menu->menu());
    icon->setToolTip(menu->toolTip());
    connect(menu, &TrayMenu::toolTipChanged, icon, &QSystemTrayIcon::setToolTip);
    connect(icon, &QSystemTrayIcon::activated, menu, [this](QSystemTrayIcon::ActivationReason reason) {
        if (reason == QSystemTrayIcon::Trigger)
            menu->toggleWindow();
    });
    connect(keepPlaying, &KeepPlayingInTray::explain, icon, [this](const QString& title, const QString& text) {
        icon->showMessage(title, text, QSystemTrayIcon::Information);
    });
    icon->show();
}

// A tray that comes after the radio (a panel started later, a tray restarted) is used when it
// comes. A StatusNotifier host says so on the session bus. An X11 tray announces itself only
// to those who watch the root window, which Qt does not pass on: the radio looks again, at
// first after a second, then less and less often, at most once a minute.
void TrayIcon::watchForTray()
{
    trayHostWatcher = new QDBusServiceWatcher(TrayHostService, QDBusConnection::sessionBus(),
                                              QDBusServiceWatcher::WatchForRegistration, this);
    connect(trayHostWatcher, &QDBusServiceWatcher::serviceRegistered, this, &TrayIcon::lookForTray);
    lookAgain.setSingleShot(true);
    connect(&lookAgain, &QTimer::timeout, this, [this] {
        lookForTray();
        if (!icon)
            lookAgain.start(qMin(lookAgain.interval() * 2, LongestLookMs));
    });
    lookAgain.start(FirstLookMs);
}

void TrayIcon::lookForTray()
{
    if (icon || !trayAvailable())
        return;
    qCDebug(lcDesktop) << "system tray appeared";
    lookAgain.stop();
    trayHostWatcher->deleteLater();  // it may be the one telling
    trayHostWatcher = nullptr;
    keepPlaying->setTrayAvailable(true);
    showIcon();
}

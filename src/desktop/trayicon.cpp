#include "desktop/trayicon.h"

#include "common/logging.h"
#include "desktop/keepplayingintray.h"
#include "desktop/traymenu.h"

#include <QAction>
#include <QDebug>
#include <QGuiApplication>
#include <QSystemTrayIcon>

TrayIcon::TrayIcon(RadioSession* session, QWidget* window, QObject* parent) : QObject(parent)
{
    const bool available = QSystemTrayIcon::isSystemTrayAvailable();
    qCDebug(lcDesktop) << "system tray available:" << available;
    menu = new TrayMenu(session, window, this);
    keepPlaying = new KeepPlayingInTray(window, available, this);
    if (!available)
        return;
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

// The icon goes before the menu it shows.
TrayIcon::~TrayIcon()
{
    delete icon;
}

QAction* TrayIcon::keepPlayingAction() const
{
    return keepPlaying->action();
}

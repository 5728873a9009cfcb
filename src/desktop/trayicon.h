// The radio's icon in the system tray, where the desktop has one: the tray menu and tooltip
// (TrayMenu), a click that shows or hides the window, and the choice to keep playing there
// when the window is closed (KeepPlayingInTray), whose action goes into the window's menu.
// Without a tray there is no icon and the choice is disabled.
#pragma once

#include <QObject>

class KeepPlayingInTray;
class QAction;
class QSystemTrayIcon;
class QWidget;
class RadioSession;
class TrayMenu;

class TrayIcon : public QObject
{
    Q_OBJECT

public:
    TrayIcon(RadioSession* session, QWidget* window, QObject* parent = nullptr);
    ~TrayIcon() override;

    // "Keep playing in the tray when closed", for the window's menu.
    QAction* keepPlayingAction() const;

private:
    TrayMenu* menu;
    KeepPlayingInTray* keepPlaying;
    QSystemTrayIcon* icon = nullptr;
};

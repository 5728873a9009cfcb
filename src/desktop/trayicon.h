// The radio's icon in the system tray, where the desktop has one: the tray menu and tooltip
// (TrayMenu), a click that shows or hides the window, and the choice to keep playing there
// when the window is closed (KeepPlayingInTray), whose action goes into the window's menu.
// Without a tray there is no icon and the choice is disabled, until a tray appears: the
// icon goes there then.
#pragma once

#include <QObject>
#include <QTimer>

#include <functional>

class KeepPlayingInTray;
class QAction;
class QDBusServiceWatcher;
class QSystemTrayIcon;
class QWidget;
class RadioSession;
class TrayMenu;

class TrayIcon : public QObject
{
    Q_OBJECT

public:
    // Whether the desktop has a tray now; QSystemTrayIcon::isSystemTrayAvailable unless given.
    using TrayCheck = std::function<bool()>;

    TrayIcon(RadioSession* session, QWidget* window, QObject* parent = nullptr, TrayCheck trayAvailable = {});
    ~TrayIcon() override;

    // "Keep playing in the tray when closed", for the window's menu.
    QAction* keepPlayingAction() const;
    // Whether the radio's icon is in the tray.
    bool isInTray() const { return icon != nullptr; }

    // How long the radio waits before it looks for a tray again, first and at most.
    static constexpr int FirstLookMs = 1000;
    static constexpr int LongestLookMs = 60000;

private:
    void showIcon();
    void watchForTray();
    void lookForTray();

    TrayCheck trayAvailable;
    TrayMenu* menu;
    KeepPlayingInTray* keepPlaying;
    QSystemTrayIcon* icon = nullptr;
    QDBusServiceWatcher* trayHostWatcher = nullptr;
    QTimer lookAgain;
};

// What the radio's icon in the system tray offers and tells: a menu with Mute (following the
// session), Next and Previous station, Show or Hide window and Quit, and a tooltip with the
// station, what plays on it and the sleep timer's time left. It asks the session as the
// window does; the icon itself (TrayIcon) only shows this, so it can be tried without a tray.
#pragma once

#include <QObject>
#include <QString>

#include <memory>

class QAction;
class QMenu;
class QWidget;
class RadioSession;

class TrayMenu : public QObject
{
    Q_OBJECT

public:
    // The menu of `session`, showing and hiding `window`; both must outlive it.
    TrayMenu(RadioSession* session, QWidget* window, QObject* parent = nullptr);
    ~TrayMenu() override;

    QMenu* menu() const { return popup.get(); }
    QString toolTip() const { return tip; }

    // Shows the window in front, or hides it when it is shown.
    void toggleWindow();

signals:
    void toolTipChanged(const QString& toolTip);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void update();
    bool windowShown() const;

    RadioSession* session;
    QWidget* window;
    std::unique_ptr<QMenu> popup;
    QAction* mute;
    QAction* next;
    QAction* previous;
    QAction* showWindow;
    QString tip;
};

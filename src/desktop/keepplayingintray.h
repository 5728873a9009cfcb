// The listener's choice to keep the radio playing in the system tray when the window is
// closed: a checkable action for the window's menu, off by default and kept in the settings.
// While it is on, closing the window hides it and the radio plays on; the first time, the
// listener is told where the radio went. Where there is no tray the choice is disabled and
// closing the window quits as it always did.
#pragma once

#include <QObject>
#include <QString>

class QAction;
class QWidget;

class KeepPlayingInTray : public QObject
{
    Q_OBJECT

public:
    // The choice for `window`, which must outlive it, on a desktop with a tray or without.
    KeepPlayingInTray(QWidget* window, bool trayAvailable, QObject* parent = nullptr);
    ~KeepPlayingInTray() override;

    QAction* action() const { return choice; }
    // Whether closing the window leaves the radio playing in the tray.
    bool isOn() const;
    // A tray appeared (or went): the choice is offered as far as there is one.
    void setTrayAvailable(bool available);

signals:
    // The window went to the tray for the first time: what the listener should be told.
    void explain(const QString& title, const QString& text);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* window;
    bool trayAvailable;
    QAction* choice;
    bool sessionEnding = false;  // the desktop session ends: the window closes for good
};

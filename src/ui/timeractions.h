// The sleep timer and the alarm in the window: Radio > Sleep timer, Radio > Alarm clock… (the
// alarm dialog) and, while the sleep timer runs, its time left in the status bar ("Sleep in
// 29 min"), told when the timer tells it, once a minute.
#pragma once

#include <QObject>

class QLabel;
class QMenu;
class QStatusBar;
class QWidget;
class RadioSession;

class TimerActions : public QObject
{
    Q_OBJECT

public:
    // Adds the actions at the end of `menu` and the time left to `statusBar`, for `window`,
    // their parent.
    TimerActions(RadioSession* session, QMenu* menu, QStatusBar* statusBar, QWidget* window);

private:
    void showSleepTimer();
    void showAlarmDialog();

    RadioSession* session;
    QStatusBar* statusBar;
    QWidget* window;
    QLabel* sleepLeft;
};

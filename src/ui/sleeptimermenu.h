// Radio > Sleep timer: Off, 15, 30, 60 and 90 minutes, one of them checked, and "Quit at the
// end". A choice starts the session's sleep timer anew (Off stops it); the checks follow the
// timer, so Off is checked again once it has ended.
#pragma once

#include <QMenu>

class QActionGroup;
class SleepTimer;

class SleepTimerMenu : public QMenu
{
    Q_OBJECT

public:
    SleepTimerMenu(SleepTimer* timer, QWidget* parent = nullptr);

private:
    void showTimer();

    SleepTimer* timer;
    QActionGroup* durations;
    QAction* off;
    QAction* quitAtEnd;
};

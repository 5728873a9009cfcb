/*
 * Builds the menu from SleepTimer::durations() and keeps it in step with the timer. Choosing an
 * entry calls start with that entry's minutes. Each changed signal of the timer runs showTimer,
 * which checks the entry whose minutes equal minutesChosen, sets the quit check and writes the
 * minutes left into the menu's title.
 */
#include "ui/sleeptimermenu.h"

#include "app/sleeptimer.h"

#include <QAction>
#include <QActionGroup>

SleepTimerMenu::SleepTimerMenu(SleepTimer* timer, QWidget* parent) : QMenu(parent), timer(timer)
{
    setTitle(tr("S&leep timer"));
    setObjectName(QStringLiteral("menuSleepTimer"));
    menuAction()->setObjectName(QStringLiteral("actionSleepTimer"));
    menuAction()->setStatusTip(tr("Mute the radio after a while, or quit"));

    durations = new QActionGroup(this);
    off = addAction(tr("&Off"));
    off->setObjectName(QStringLiteral("actionSleepOff"));
    // Off carries 0, so the shared handler below calls start(0) for it, and showTimer checks it
    // whenever minutesChosen is 0.
    off->setData(0);
    const QVector<int> minutes = SleepTimer::durations();
    for (int duration : minutes) {
        // The first digit is the mnemonic: 1, 3, 6, 9.
        QAction* action = addAction(tr("&%n minute(s)", nullptr, duration));
        action->setObjectName(QStringLiteral("actionSleep%1").arg(duration));
        action->setData(duration);
    }
    // Quit at the end is added after this loop, so only Off and the durations join the exclusive
    // group.
    for (QAction* action : actions()) {
        action->setCheckable(true);
        durations->addAction(action);
    }
    connect(durations, &QActionGroup::triggered, timer, [timer](QAction* chosen) { timer->start(chosen->data().toInt()); });

    addSeparator();
    quitAtEnd = addAction(tr("&Quit at the end"));
    quitAtEnd->setObjectName(QStringLiteral("actionSleepQuit"));
    quitAtEnd->setCheckable(true);
    quitAtEnd->setStatusTip(tr("When the sleep timer ends, quit the radio instead of only muting it"));
    connect(quitAtEnd, &QAction::triggered, timer, &SleepTimer::setQuitAtEnd);
    connect(timer, &SleepTimer::quitAtEndChanged, quitAtEnd, &QAction::setChecked);

    connect(timer, &SleepTimer::changed, this, &SleepTimerMenu::showTimer);
    showTimer();
}

void SleepTimerMenu::showTimer()
{
    const int chosen = timer->minutesChosen();
    for (QAction* action : durations->actions()) {
        // setChecked does not emit triggered, so following the timer here never starts it again.
        if (action->data().toInt() == chosen && !action->isChecked())
            action->setChecked(true);
    }
    quitAtEnd->setChecked(timer->quitsAtEnd());
    menuAction()->setText(timer->isRunning() ? tr("S&leep timer (%1 min left)").arg(qMax(1, timer->minutesLeft()))
                                             : tr("S&leep timer"));
}

/*
 * Adds the sleep timer submenu and the alarm action to the given menu, and a label for the sleep
 * timer's text to the status bar. The label follows the timer's changed signal and hides while
 * that text is empty. The alarm dialog is made anew at each opening and deleted on close; on OK
 * the status bar tells for five seconds when the alarm rings.
 */
#include "ui/timeractions.h"

#include "app/alarmclock.h"
#include "app/radiosession.h"
#include "app/sleeptimer.h"
#include "ui/alarmdialog.h"
#include "ui/sleeptimermenu.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QStatusBar>

TimerActions::TimerActions(RadioSession* session, QMenu* menu, QStatusBar* statusBar, QWidget* window)
    : QObject(window), session(session), statusBar(statusBar), window(window)
{
    menu->addSeparator();
    menu->addMenu(new SleepTimerMenu(session->sleepTimer(), window));
    QAction* alarm = menu->addAction(tr("Alarm cl&ock…"), this, &TimerActions::showAlarmDialog);
    alarm->setObjectName(QStringLiteral("actionAlarm"));
    alarm->setStatusTip(tr("Wake up to a station of the list, once or every day"));

    // Left of the tuner's field, which stays at the right end.
    sleepLeft = new QLabel(window);
    sleepLeft->setObjectName(QStringLiteral("sleepTimerStatus"));
    sleepLeft->setAccessibleName(tr("Sleep timer"));
    // Index 0 puts the label before every permanent widget already there.
    statusBar->insertPermanentWidget(0, sleepLeft);
    connect(session->sleepTimer(), &SleepTimer::changed, this, &TimerActions::showSleepTimer);
    showSleepTimer();
}

void TimerActions::showSleepTimer()
{
    const QString text = session->sleepTimer()->text();
    sleepLeft->setText(text);
    sleepLeft->setVisible(!text.isEmpty());
}

void TimerActions::showAlarmDialog()
{
    auto* dialog = new AlarmDialog(session->alarmClock(), session->stations(), window);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    connect(dialog, &QDialog::accepted, this, [this] {
        const AlarmClock* alarm = session->alarmClock();
        if (!alarm->setting().on) {
            statusBar->showMessage(tr("The alarm is off"), 5000);
            return;
        }
        const QDateTime due = alarm->nextDue();
        const QString at = AlarmClock::timeText(due.time());
        // The due date is compared with the alarm clock's own now(), not the system clock; any
        // date other than today is told as tomorrow.
        statusBar->showMessage(due.date() == alarm->now().date() ? tr("The alarm rings today at %1").arg(at)
                                                                 : tr("The alarm rings tomorrow at %1").arg(at),
                               5000);
    });
    dialog->open();
}

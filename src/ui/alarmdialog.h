// Radio > Alarm clock…: whether the alarm is on, the station it plays (one of the list's, the
// favourites first), the time, and every day or once. OK sets the session's alarm; the line
// below the fields says when it rings next.
#pragma once

#include "app/alarmclock.h"

#include <QDialog>

class AlarmClock;
class QCheckBox;
class QComboBox;
class QLabel;
class QRadioButton;
class QTimeEdit;
class RadioViewModel;

class AlarmDialog : public QDialog
{
    Q_OBJECT

public:
    AlarmDialog(AlarmClock* alarm, RadioViewModel* stations, QWidget* parent = nullptr);

    // The alarm as the fields set it.
    AlarmSetting setting() const;

    void accept() override;

private:
    void fillStations(RadioViewModel* stations);
    void showNext();

    AlarmClock* alarm;
    QCheckBox* on;
    QComboBox* station;
    QTimeEdit* time;
    QRadioButton* daily;
    QRadioButton* once;
    QLabel* next;
};

// A wall clock for tests: it shows the time the test sets and moves only when the test moves
// it, so that a sleep timer or an alarm can be run through hours without waiting, and a
// computer that slept is a jump of the clock.
#pragma once

#include "app/wallclock.h"

class ManualWallClock final : public WallClock
{
public:
    explicit ManualWallClock(const QDateTime& start = QDateTime(QDate(2031, 3, 4), QTime(6, 0))) : current(start) {}

    QDateTime now() const override { return current; }
    void set(const QDateTime& time) { current = time; }
    void advance(qint64 ms) { current = current.addMSecs(ms); }

    QDateTime current;
};

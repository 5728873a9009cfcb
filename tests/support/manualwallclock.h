// A wall clock for tests: it shows the time the test sets and moves only when the test moves
// it, so that a sleep timer or an alarm can be run through hours without waiting, and a
// computer that slept is a jump of the clock. Its timers end when the test advances the clock
// past their time, in the order they are due, each with the clock at its own time; setting
// the clock ends none.
#pragma once

#include "common/wallclock.h"

#include <QVector>

#include <algorithm>
#include <limits>

class ManualWallClock final : public WallClock
{
public:
    explicit ManualWallClock(const QDateTime& start = QDateTime(QDate(2031, 3, 4), QTime(6, 0))) : current(start) {}

    QDateTime now() const override { return current; }
    std::unique_ptr<Timer> timer(std::function<void()> due) const override
    {
        return std::make_unique<ManualTimer>(this, std::move(due));
    }
    void set(const QDateTime& time) { current = time; }
    void advance(qint64 ms)
    {
        const QDateTime end = current.addMSecs(ms);
        while (ManualTimer* next = nextDueBy(end)) {
            current = std::max(current, next->dueAt);
            next->active = false;
            next->due();
        }
        current = end;
    }

    QDateTime current;

private:
    class ManualTimer final : public Timer
    {
    public:
        ManualTimer(const ManualWallClock* clock, std::function<void()> due) : clock(clock), due(std::move(due))
        {
            clock->timers.append(this);
        }
        ~ManualTimer() override { clock->timers.removeOne(this); }
        void start(int ms) override
        {
            dueAt = clock->current.addMSecs(std::max(ms, 0));
            active = true;
        }
        void stop() override { active = false; }
        bool isActive() const override { return active; }
        int remainingTime() const override
        {
            return active ? int(std::clamp<qint64>(clock->current.msecsTo(dueAt), 0, std::numeric_limits<int>::max()))
                           : -1;
        }

        const ManualWallClock* clock;
        std::function<void()> due;
        QDateTime dueAt;
        bool active = false;
    };

    // The running timer due first by `end` (the one made first among equals), if any.
    ManualTimer* nextDueBy(const QDateTime& end) const
    {
        ManualTimer* next = nullptr;
        for (ManualTimer* timer : timers)
            if (timer->active && timer->dueAt <= end && (!next || timer->dueAt < next->dueAt))
                next = timer;
        return next;
    }

    mutable QVector<ManualTimer*> timers;
};

// The time of day as the listener's clock shows it, and the timers that count from it: for
// what happens at a time (the sleep timer's end, the alarm, the history's entries) and what
// must stand for a while (a station name, a text). A wall clock, not a monotonic one, so that
// a computer that slept through a due time finds it past when it wakes. Tests put a clock of
// their own in its place and advance it instead of waiting.
#pragma once

#include <QDateTime>

#include <functional>
#include <memory>

class WallClock
{
public:
    // A single-shot timer of this clock: it calls what it was made with once its time is up,
    // unless stopped (or destroyed) before. Started again, it counts anew.
    class Timer
    {
    public:
        virtual ~Timer() = default;
        virtual void start(int ms) = 0;
        virtual void stop() = 0;
        virtual bool isActive() const = 0;
        // The time left until it ends, -1 when it is not running.
        virtual int remainingTime() const = 0;
    };

    virtual ~WallClock() = default;
    virtual QDateTime now() const = 0;
    // A stopped timer that calls `due` when its time is up. The clock must outlive it.
    virtual std::unique_ptr<Timer> timer(std::function<void()> due) const = 0;

    // The system's clock, in local time, with the system's precise timers.
    static const WallClock* system();
};

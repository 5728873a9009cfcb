// The time of day as the listener's clock shows it, for what happens at a time: the sleep
// timer's end and the alarm. A wall clock, not a monotonic one, so that a computer that slept
// through a due time finds it past when it wakes. Tests put a clock of their own in its place.
#pragma once

#include <QDateTime>

class WallClock
{
public:
    virtual ~WallClock() = default;
    virtual QDateTime now() const = 0;

    // The system's clock, in local time.
    static const WallClock* system();
};

// A worker clock for tests: pauses and waits advance the time instead of sleeping, and are
// recorded. A wait ends at once, without advancing the time, when one of its descriptors is
// readable (a queued command, a hot-plug message); a wait without a limit advances nothing.
#pragma once

#include "worker/workerclock.h"

#include <QVector>

#include <poll.h>

class ManualClock final : public WorkerClock
{
public:
    qint64 nowMs() const override { return now; }
    void sleepMs(int ms) override
    {
        sleeps.append(ms);
        now += ms;
    }
    void waitMs(int ms, std::initializer_list<int> fds) override
    {
        waits.append(ms);
        for (int fd : fds) {
            pollfd watched{fd, POLLIN, 0};
            if (fd >= 0 && ::poll(&watched, 1, 0) > 0) {
                ++wokenWaits;
                return;
            }
        }
        if (ms > 0)
            now += ms;
    }
    void advance(qint64 ms) { now += ms; }

    qint64 now = 100000;
    QVector<int> sleeps;     // pauses
    QVector<int> waits;      // waits of the loop, with their limit (-1: none)
    int wokenWaits = 0;      // waits that a readable descriptor ended at once
};

// A worker clock for tests: pauses and waits advance the time instead of sleeping, and are
// recorded. A wait ends at once, without advancing the time, when one of its descriptors is
// readable (a queued command, a hot-plug message); a wait without a limit advances nothing.
// Actions scheduled with at() happen when a pause or wait passes their time (a command, an
// unplug or a quit in the middle of what the worker does); interrupt() ends every pause and
// wait at once from then on, as the real clock does when the program quits.
#pragma once

#include "worker/workerclock.h"

#include <QVector>

#include <functional>
#include <limits>
#include <map>
#include <poll.h>

class ManualClock final : public WorkerClock
{
public:
    qint64 nowMs() const override { return now; }
    void sleepMs(int ms) override
    {
        sleeps.append(ms);
        if (interrupted)
            return;
        const qint64 end = now + ms;
        while (runNextActionBy(end))
            if (interrupted)
                return;
        now = end;
    }
    void waitMs(int ms, std::initializer_list<int> fds) override
    {
        waits.append(ms);
        if (interrupted)
            return;
        if (anyReadable(fds)) {
            ++wokenWaits;
            return;
        }
        const qint64 end = ms < 0 ? std::numeric_limits<qint64>::max() : now + ms;
        while (runNextActionBy(end))
            if (interrupted || anyReadable(fds))
                return;
        if (ms > 0)
            now = end;
    }
    void interrupt() override { interrupted = true; }
    void advance(qint64 ms) { now += ms; }
    // Runs `action` once a pause or wait reaches `when`, with the clock at that time.
    void at(qint64 when, std::function<void()> action) { actions.emplace(when, std::move(action)); }

    qint64 now = 100000;
    QVector<int> sleeps;     // pauses
    QVector<int> waits;      // waits of the loop, with their limit (-1: none)
    int wokenWaits = 0;      // waits that a readable descriptor ended at once
    bool interrupted = false;

private:
    static bool anyReadable(std::initializer_list<int> fds)
    {
        for (int fd : fds) {
            pollfd watched{fd, POLLIN, 0};
            if (fd >= 0 && ::poll(&watched, 1, 0) > 0)
                return true;
        }
        return false;
    }
    // Runs the earliest action due by `end`, if any, at its time.
    bool runNextActionBy(qint64 end)
    {
        if (actions.empty() || actions.begin()->first > end)
            return false;
        auto next = actions.extract(actions.begin());
        now = qMax(now, next.key());
        next.mapped()();
        return true;
    }
    std::multimap<qint64, std::function<void()>> actions;
};

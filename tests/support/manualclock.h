// A worker clock for tests: pauses advance the time instead of sleeping, and are recorded.
#pragma once

#include "worker/workerclock.h"

#include <QVector>

class ManualClock final : public WorkerClock
{
public:
    qint64 nowMs() const override { return now; }
    void sleepMs(int ms) override
    {
        sleeps.append(ms);
        now += ms;
    }
    void advance(qint64 ms) { now += ms; }

    qint64 now = 100000;
    QVector<int> sleeps;
};

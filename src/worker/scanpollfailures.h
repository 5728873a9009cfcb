// Tells a scan when the tuner has stopped answering its status polls. A tuner that is
// unplugged mid-scan, or a driver service that went away, fails every request; a run of
// failures that lasts this long ends the scan instead of polling forever.
#pragma once

#include "worker/workerclock.h"

class ScanPollFailures
{
public:
    static constexpr qint64 GiveUpAfterMs = 2000;

    explicit ScanPollFailures(const WorkerClock* clock) : clock(clock) {}

    // Notes the result of one status poll (0: answered). True once the polls have kept
    // failing for GiveUpAfterMs on the worker clock.
    bool failingTooLong(int result)
    {
        if (result == 0) {
            failing = false;
            return false;
        }
        const qint64 now = clock->nowMs();
        if (!failing) {
            failing = true;
            firstFailureMs = now;
        }
        return now - firstFailureMs >= GiveUpAfterMs;
    }

private:
    const WorkerClock* clock;
    bool failing = false;
    qint64 firstFailureMs = 0;
};

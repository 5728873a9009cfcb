// Tells a scan when the tuner has stopped answering its status polls. A tuner that is
// unplugged mid-scan, or a driver service that went away, fails every request; a run of
// failures that lasts this long ends the scan instead of polling forever.
#pragma once

#include "common/logging.h"
#include "worker/workerclock.h"

#include <QDebug>

class ScanPollFailures
{
public:
    static constexpr qint64 GiveUpAfterMs = 2000;

    explicit ScanPollFailures(const WorkerClock* clock) : clock(clock) {}

    // A status poll was answered: the run of failures, if any, is over.
    void answered() { failing = false; }

    // A status poll failed. True, after saying so in the log, once the polls have kept
    // failing for GiveUpAfterMs on the worker clock: the scan ends.
    bool givesUp()
    {
        const qint64 now = clock->nowMs();
        if (!failing) {
            failing = true;
            firstFailureMs = now;
        }
        if (now - firstFailureMs < GiveUpAfterMs)
            return false;
        qCDebug(lcScan) << "scan status requests keep failing, ending the scan";
        return true;
    }

private:
    const WorkerClock* clock;
    bool failing = false;
    qint64 firstFailureMs = 0;
};

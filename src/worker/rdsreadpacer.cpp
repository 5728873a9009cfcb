#include "worker/rdsreadpacer.h"

#include <algorithm>
#include <limits>

namespace {

// The first whole millisecond at or after `us`.
qint64 ceilMs(qint64 us)
{
    return (us + 999) / 1000;
}

} // namespace

void RdsReadPacer::readAt(qint64 nowMs, Read outcome)
{
    const qint64 nowUs = nowMs * 1000;
    switch (outcome) {
    case Read::NewGroup: {
        // The group came after the previous read and at the latest now. Within that span,
        // trust the estimate carried on by one group time (less the creep).
        const bool inStep = haveArrival && nowUs - arrivalUs <= 2 * GroupIntervalUs;
        const qint64 predicted = arrivalUs + GroupIntervalUs - CreepUs;
        arrivalUs = inStep ? std::clamp(predicted, std::min(lastReadUs, nowUs), nowUs) : nowUs;
        haveArrival = true;
        nextReadMs = ceilMs(arrivalUs + GroupIntervalUs + ReadAfterUs);
        break;
    }
    case Read::Repeated:
        if (haveArrival && nowUs - arrivalUs < QuietAfterUs)
            nextReadMs = nowMs + RetryMs;
        else
            nextReadMs = ceilMs(nowUs + GroupIntervalUs);
        break;
    case Read::NoGroup:
        haveArrival = false;
        nextReadMs = std::numeric_limits<qint64>::max();
        break;
    }
    lastReadUs = nowUs;
}

// When the items of a DAB service's programme-associated data reach the tuner: the
// carousel goes on air at the lock, at a fixed byte rate, and an item is available once
// all its bytes have been received. The tuner keeps a small backlog; a program that does
// not fetch for a while loses the oldest items, as with a real tuner's buffer.
#pragma once

#include "broadcast/broadcast.h"
#include "simclock.h"

#include <cstdint>
#include <memory>
#include <vector>

class PadSchedule
{
public:
    // Items a program may fall behind before the oldest are dropped.
    static constexpr uint64_t BacklogItems = 32;

    PadSchedule(std::shared_ptr<const broadcast::PadCarousel> carousel, int bytesPerSecond,
                TimePoint onAirFrom);

    // The next item waiting at `now`, or null.
    const broadcast::PadItem* next(TimePoint now);
    // Takes the next item; `more` tells whether another one is already waiting.
    const broadcast::PadItem* take(TimePoint now, bool& more);

private:
    uint64_t itemsReceivedBy(TimePoint now) const;

    std::shared_ptr<const broadcast::PadCarousel> carousel;
    int64_t bytesPerSecond;
    TimePoint onAirFrom;
    std::vector<uint64_t> endOffsets;  // byte offset at which each item of one cycle ends
    uint64_t fetched = 0;              // items handed out or dropped so far
};

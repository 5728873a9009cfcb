/*
 * Works out from elapsed time how many carousel items have fully arrived, counting across repeated
 * cycles. It hands them out in order through the fetched counter, which is moved forward when the
 * backlog exceeds BacklogItems.
 */
#include "padschedule.h"

#include <algorithm>

PadSchedule::PadSchedule(std::shared_ptr<const broadcast::PadCarousel> carousel, int bytesPerSecond,
                         TimePoint onAirFrom)
    : carousel(std::move(carousel)), bytesPerSecond(std::max(1, bytesPerSecond)), onAirFrom(onAirFrom)
{
    uint64_t offset = 0;
    const size_t count = this->carousel ? this->carousel->size() : 0;
    for (size_t index = 0; index < count; ++index) {
        // Every item takes at least one byte of air time.
        offset += std::max<size_t>(1, this->carousel->item(index).payload.size());
        endOffsets.push_back(offset);
    }
}

uint64_t PadSchedule::itemsReceivedBy(TimePoint now) const
{
    if (endOffsets.empty() || now < onAirFrom)
        return 0;
    const Micros elapsed = microsBetween(onAirFrom, now);
    // Seconds and the rest apart, so that long runs cannot overflow.
    const uint64_t bytes = uint64_t(elapsed / 1000000) * uint64_t(bytesPerSecond)
        + uint64_t(elapsed % 1000000) * uint64_t(bytesPerSecond) / 1000000;
    const uint64_t cycleBytes = endOffsets.back();
    const uint64_t cycles = bytes / cycleBytes;
    const uint64_t rest = bytes % cycleBytes;
    // upper_bound counts the items whose end is at or before rest: with ends 10, 30 and 35, a rest
    // of 30 gives 2 items.
    const auto within = std::upper_bound(endOffsets.begin(), endOffsets.end(), rest) - endOffsets.begin();
    return cycles * endOffsets.size() + uint64_t(within);
}

const broadcast::PadItem* PadSchedule::next(TimePoint now)
{
    const uint64_t received = itemsReceivedBy(now);
    // With 50 received and 10 fetched, fetched jumps to 18, so 32 items remain waiting.
    if (received > fetched + BacklogItems)
        fetched = received - BacklogItems;
    if (fetched >= received)
        return nullptr;
    // The running count maps onto the cycle by modulo: with 3 items, count 7 is item 1.
    return &carousel->item(size_t(fetched % endOffsets.size()));
}

const broadcast::PadItem* PadSchedule::take(TimePoint now, bool& more)
{
    const broadcast::PadItem* item = next(now);
    more = false;
    if (!item)
        return nullptr;
    ++fetched;
    more = fetched < itemsReceivedBy(now);
    return item;
}

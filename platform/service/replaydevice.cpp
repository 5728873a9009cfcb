/*
 * Plays a recorded capture back as a simulated tuner. positionAt turns the clock into a capture
 * time, scaled by speed and split into passes when looping. changesDue replays the capture's
 * hotplug notifications. Receiver requests are answered from the capture's recorded answers and
 * streams. Each tune goes both to the base device's world receivers and to receivers built on an
 * empty scenario, and it sets the node's ReplayKey, which selects the recorded part. Requests of a
 * key the capture does not know go to the world; known requests without a recorded answer or item
 * get the empty scenario's answer.
 */
#include "replaydevice.h"

#include "device/requests.h"
#include "recordbytes.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace {

// A tuner keeps this many items of a stream for a program that reads late.
constexpr size_t KeptItems = 32;

bool isStream(unsigned long request)
{
    return request == quandrel::RequestRdsGroup || request == quandrel::RequestDabData;
}

} // namespace

ReplayDevice::ReplayDevice(const ScenarioReplay& replay, const Scenario& world, TimePoint start)
    : SimulatedDevice(replay.script->device(), world), script(replay.script), speed(replay.speed),
      loop(replay.loop), start(start)
{
    // The empty scenario takes the world's timing, so its scans step as the world's do.
    nothing.timing = world.timing;
    resetNodes();
}

void ReplayDevice::resetNodes()
{
    // A key with only the band set is the untuned state.
    dabState = NodeState{{ReplayKey::Band::Dab}};
    fmState = NodeState{{ReplayKey::Band::Fm}};
    dabOfNothing = std::make_unique<DabReceiver>(nothing);
    fmOfNothing = std::make_unique<FmReceiver>(nothing);
}

void ReplayDevice::attach()
{
    SimulatedDevice::attach();
    // Reattaching drops both nodes' tunes and stream cursors and gives fresh empty receivers.
    resetNodes();
}

quandrel::device_enum_record ReplayDevice::enumerationRecord() const
{
    quandrel::device_enum_record record {};
    std::memcpy(&record, script->enumerationRecord().data(), sizeof(record));
    return record;
}

int64_t ReplayDevice::period() const
{
    // The period is at least 1, so positionAt's division and modulo never divide by zero for an
    // empty capture.
    return std::max<int64_t>(1, script->durationMs());
}

ReplayDevice::Position ReplayDevice::positionAt(TimePoint now) const
{
    // A time before start is clamped to position 0.
    const Micros elapsed = std::max<Micros>(0, microsBetween(start, now));
    // 1.5 s elapsed at speed 2 gives 3000 ms; when looping with a period of 1000 that is round 3,
    // ms 0.
    const auto ms = int64_t(double(elapsed) * speed / 1000);
    if (!loop)
        return {0, ms};
    return {ms / period(), ms % period()};
}

// A capture's times reach 2^53 ms, far past what the clock counts from the start: such a time
// saturates at the clock's end, never due, rather than overflow into the past.
TimePoint ReplayDevice::timeOf(int64_t round, int64_t ms) const
{
    // This inverts positionAt: round 1, period 1000, ms 250 and speed 2 give 1250 * 1000 / 2 =
    // 625000 µs. Rounding up keeps the time from falling before the position.
    const double micros = std::ceil((double(round) * double(period()) + double(ms)) * 1000 / speed);
    // A second short of the end, as the double's rounding there is coarser than a microsecond.
    const auto reachable = std::chrono::duration_cast<std::chrono::microseconds>(TimePoint::max() - start).count();
    if (!(micros < double(reachable) - 1e6))
        return TimePoint::max();
    return start + std::chrono::microseconds(int64_t(micros));
}

std::optional<TimePoint> ReplayDevice::nextChangeAt() const
{
    if (ended)
        return std::nullopt;
    const auto& notifications = script->notifications();
    // The next notification of the current pass.
    if (nextNotification < notifications.size())
        return timeOf(timelineRound, notifications[nextNotification].first);
    if (loop && notifications.empty())
        return std::nullopt;  // nothing to plug at the start of a pass
    // When looping, the next change is the start of the next pass; otherwise it is the capture's
    // end, where it unplugs.
    return loop ? timeOf(timelineRound + 1, 0) : timeOf(0, script->durationMs());
}

std::vector<SimulatedDevice::HotplugMessage> ReplayDevice::changesDue(TimePoint now)
{
    std::vector<HotplugMessage> messages;
    // plug acts and reports only when the state changes, so a repeated attach or detach message
    // produces nothing.
    const auto plug = [&](bool attachIt, const HotplugMessage& message) {
        if (attachIt == isAttached())
            return;
        if (attachIt)
            attach();
        else
            detach();
        messages.push_back(message);
    };
    const auto replay = [&](const HotplugMessage& message) {
        // Notifications other than attach and detach are not replayed.
        if (message[1] == quandrel::HotplugAttached || message[1] == quandrel::HotplugDetached)
            plug(message[1] == quandrel::HotplugAttached, message);
    };
    const auto& notifications = script->notifications();
    const Position position = positionAt(now);
    // Whole passes missed since the last call are caught up: the rest of the pass's notifications
    // first, then the plug state the capture started with.
    while (loop && timelineRound < position.round) {
        for (; nextNotification < notifications.size(); ++nextNotification)
            replay(notifications[nextNotification].second);
        // The next pass starts plugged as the capture did, when the capture plugs at all.
        ++timelineRound;
        nextNotification = 0;
        if (!notifications.empty())
            plug(script->attachedAtStart(), hotplugMessage(script->attachedAtStart()));
    }
    // Then the current pass's notifications up to the current ms, inclusive.
    for (; nextNotification < notifications.size() && notifications[nextNotification].first <= position.ms;
         ++nextNotification)
        replay(notifications[nextNotification].second);
    // Without looping the device unplugs once at the end; ended also stops nextChangeAt.
    if (!loop && !ended && position.ms >= script->durationMs()) {
        ended = true;
        plug(false, hotplugMessage(false));
    }
    return messages;
}

ReplayKey ReplayDevice::playedAs(const ReplayKey& key) const
{
    const std::optional<ReplayKey>& atStart = stationAtStart[key.band == ReplayKey::Band::Dab ? 0 : 1];
    // Two keys are equal when neither is less than the other. The first station tuned that the
    // capture never recorded plays as the untuned key, so the capture's untuned recording serves
    // it.
    if (atStart && !(*atStart < key) && !(key < *atStart))
        return ReplayKey{key.band};
    return key;
}

int ReplayDevice::answerOfNothing(NodeKind node, unsigned long request, std::vector<uint8_t>& record, TimePoint now)
{
    return node == NodeKind::Dab ? dabOfNothing->handle(request, record, now) : fmOfNothing->handle(request, record, now);
}

int ReplayDevice::receiverRequest(NodeKind node, unsigned long request, std::vector<uint8_t>& record, TimePoint now)
{
    ReplayKey::Band band {};
    // Requests of no known band, or of the other node's band, go to the base device.
    if (!ReplayScript::bandOf(request, band) || (band == ReplayKey::Band::Dab) != (node == NodeKind::Dab))
        return SimulatedDevice::receiverRequest(node, request, record, now);  // refused as a tuner does
    NodeState& state = node == NodeKind::Dab ? dabState : fmState;
    const Position position = positionAt(now);

    switch (request) {
    case quandrel::RequestDabTune:
    case quandrel::RequestSetFrequency:
    case quandrel::RequestDabScanStart:
    case quandrel::RequestFmScanStart: {
        // Every receiver follows the tune: the world's for what the capture never tuned, the
        // empty one for what it holds nothing of.
        const int rc = SimulatedDevice::receiverRequest(node, request, record, now);
        // A tune the base device refuses returns its error and leaves the replay state unchanged.
        if (rc != 0)
            return rc;
        // The empty receiver works on a copy, so its answer does not overwrite the record.
        std::vector<uint8_t> copy = record;
        answerOfNothing(node, request, copy, now);
        if (request == quandrel::RequestDabTune) {
            const auto tune = recordFrom<quandrel::dab_tune>(record);
            state.key = {band, ReplayKey::What::Station, tune.frequency, tune.serviceIdValid != 0,
                         tune.serviceIdValid ? tune.serviceId : 0};
        } else if (request == quandrel::RequestSetFrequency) {
            // The frequency is turned into kHz by dividing by 16, as FmReceiver::tune does, but
            // without clamping to the band.
            state.key = {band, ReplayKey::What::Station, recordFrom<v4l2_frequency>(record).frequency / 16};
        } else {
            state.key = {band, ReplayKey::What::Scan};
        }
        std::optional<ReplayKey>& atStart = stationAtStart[band == ReplayKey::Band::Dab ? 0 : 1];
        const ReplayKey untuned {band};
        // Only the first such station per band is recorded, and only when the capture recorded an
        // untuned part.
        if (!atStart && state.key.what == ReplayKey::What::Station && !script->knows(state.key) && script->knows(untuned))
            atStart = state.key;
        // The stream goes on from what comes after the tune.
        state.round = position.round;
        state.cursor = 0;
        if (const ReplayPart* part = script->part(playedAs(state.key))) {
            // The cursor goes to the first item due at or after the current ms, so items recorded
            // before the tune are skipped.
            state.cursor = size_t(std::lower_bound(part->items.begin(), part->items.end(), position.ms,
                                                   [](const ReplayItem& item, int64_t ms) { return item.due < ms; })
                                  - part->items.begin());
        }
        return 0;
    }
    default:
        break;
    }

    const ReplayKey key = playedAs(state.key);
    // For keys the capture never recorded, the world answers.
    if (!script->knows(key))
        return SimulatedDevice::receiverRequest(node, request, record, now);
    if (isStream(request)) {
        const int rc = streamRequest(state, request, record, position);
        // A positive result means no item is due, and the empty receiver's answer stands in.
        return rc > 0 ? answerOfNothing(node, request, record, now) : rc;
    }
    // Answers that are not streams are looked up under the key without its service.
    const ReplayPart* part = script->part(key.withoutService());
    // A DAB service request is indexed by the record's first byte; every other request uses 0.
    const int index = request == quandrel::RequestDabService && !record.empty() ? record[0] : 0;
    if (part) {
        const auto found = part->answers.find({request, index});
        if (found != part->answers.end()) {
            const std::vector<ReplayAnswer>& answers = found->second;
            // The latest answer with t at or before the current ms is used: with answers at 100
            // and 500 and ms 300, the one at 100. With none yet, the empty receiver answers.
            const auto after = std::upper_bound(answers.begin(), answers.end(), position.ms,
                                                [](int64_t ms, const ReplayAnswer& answer) { return ms < answer.t; });
            if (after != answers.begin()) {
                const ReplayAnswer& answer = *std::prev(after);
                // A recorded failure is replayed as -1.
                if (answer.rc != 0)
                    return -1;
                const size_t size = record.size();
                record = answer.record;
                // The client's record size is kept: a longer recorded answer is cut and a shorter
                // one is zero-padded.
                record.resize(size);
                return 0;
            }
        }
    }
    return answerOfNothing(node, request, record, now);
}

// Hands out the stream's next item that is due; 1 when none is (the caller answers "none").
int ReplayDevice::streamRequest(NodeState& state, unsigned long request, std::vector<uint8_t>& record,
                                const Position& position)
{
    const ReplayPart* part = script->part(playedAs(state.key));
    if (!part)
        return 1;
    const std::vector<ReplayItem>& items = part->items;
    // A new pass restarts the stream from its first item.
    if (state.round != position.round) {
        state.round = position.round;  // a new pass of the capture: its stream from the start
        state.cursor = 0;
    }
    // due is the number of items whose due time is at or before the current ms.
    const size_t due = size_t(std::upper_bound(items.begin(), items.end(), position.ms,
                                               [](int64_t ms, const ReplayItem& item) { return ms < item.due; })
                              - items.begin());
    // At most KeptItems items stay waiting: with due 100 and cursor 10, the cursor moves to 68.
    if (due > state.cursor + KeptItems)
        state.cursor = due - KeptItems;
    const ReplayItem* item = state.cursor < due ? &items[state.cursor] : nullptr;

    if (request == quandrel::RequestRdsGroup) {
        if (!item)
            return 1;
        const size_t size = record.size();
        record = item->bytes;
        record.resize(size);
        ++state.cursor;
        return 0;
    }

    auto head = recordFrom<quandrel::dab_data_request>(record);
    if (!item)
        return 1;
    // The reply starts with the request header alone; any payload is appended after it.
    record.resize(sizeof(head));
    // A query reports the waiting item's type and length without taking it.
    if (head.mode == quandrel::DabDataQuery) {
        head.type = item->type;
        head.length = uint16_t(std::min<size_t>(item->bytes.size(), 0xFFFF));
        head.more = 0;
        store(record, head);
        return 0;
    }
    // A fetch takes the item, never more bytes than the caller asked for.
    const size_t length = std::min({size_t(head.length), size_t(quandrel::DabDataPayloadCapacity), item->bytes.size()});
    ++state.cursor;
    head.type = item->type;
    head.length = uint16_t(length);
    // more tells whether another item is already due.
    head.more = state.cursor < due ? 1 : 0;
    store(record, head);
    // The payload follows the header in the record.
    record.insert(record.end(), item->bytes.begin(), item->bytes.begin() + long(length));
    return 0;
}

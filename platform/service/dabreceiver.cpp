/*
 * Answers the DAB requests of a simulated tuner from the scenario's ensembles. handle sends each
 * request code to one handler, which reads the caller's record and rewrites it in place. A tune
 * and a band scan share state: a tune stops the scan and clears scanLockedLast, and a scan start
 * clears tuned and sets it. lastLockedEnsemble picks whichever of the two locked last, so the
 * service list and ensemble label follow the newer one. A tune counts as locked only once
 * dabLockMs has passed since tunedAt. Programme-associated data comes from a PadSchedule that is
 * made lazily and dropped by every tune or scan start.
 */
#include "dabreceiver.h"

#include "device/bandplan.h"
#include "device/requests.h"
#include "recordbytes.h"

#include <algorithm>
#include <cstring>
#include <ctime>

namespace {

// Copies a label of at most 16 bytes into a 17-byte field, zero-filled.
void copyLabel(char (&field)[17], const std::string& label)
{
    // Zeroing the whole field first keeps the last byte a terminator. For example, a 20-byte label
    // keeps its first 16 bytes and byte 16 stays zero.
    std::memset(field, 0, sizeof(field));
    std::memcpy(field, label.data(), std::min(label.size(), sizeof(field) - 1));
}

} // namespace

// The scenario is held by reference, so it must outlive the receiver.
DabReceiver::DabReceiver(const Scenario& scenario) : scenario(scenario) {}

int DabReceiver::handle(unsigned long request, std::vector<uint8_t>& record, TimePoint now)
{
    // An unknown request code answers -1 and leaves the record unchanged.
    switch (request) {
    case quandrel::RequestDabTune: return tune(record, now);
    case quandrel::RequestDabStatus: return status(record, now);
    case quandrel::RequestDabService: return service(record, now);
    case quandrel::RequestDabScanStart: return startScan(now);
    case quandrel::RequestDabScanStatus: return scanStatus(record, now);
    case quandrel::RequestDabData: return data(record, now);
    case quandrel::RequestEnsembleInfo: return ensembleInfo(record, now);
    case quandrel::RequestDabTime: return dateTime(record);
    default: return -1;
    }
}

int DabReceiver::tune(std::vector<uint8_t>& record, TimePoint now)
{
    const auto request = recordFrom<quandrel::dab_tune>(record);
    // A tune ends any scan and makes the tune, not the scan, the source of the last locked
    // ensemble. Dropping pad makes the next data request build a schedule for the new service.
    scan.stop();
    scanLockedLast = false;
    pad.reset();
    tuned = true;
    tunedAt = now;
    // When the channel holds no ensemble, tunedEnsemble stays null, and tuneLocked stays false
    // until the next tune.
    tunedEnsemble = scenario.ensembleOnChannel(dabChannelAt(request.frequency));
    tunedService = nullptr;
    // Without a valid service id, or when no service matches, tunedService stays null and no PAD
    // is served. With duplicate ids the last match wins.
    if (tunedEnsemble && request.serviceIdValid) {
        for (const ScenarioService& service : tunedEnsemble->services) {
            if (service.id == request.serviceId)
                tunedService = &service;
        }
    }
    return 0;
}

bool DabReceiver::tuneLocked(TimePoint now) const
{
    // Example: with dabLockMs 1000, a request 400 ms after the tune sees no lock, and one 1000 ms
    // or more after it sees lock.
    return tuned && tunedEnsemble && microsBetween(tunedAt, now) >= millis(scenario.timing.dabLockMs);
}

const ScenarioEnsemble* DabReceiver::lastLockedEnsemble(TimePoint now) const
{
    // Once a scan has started, or has locked after the last tune, the scan's ensemble answers even
    // when it is null. Otherwise only a tune past its lock time counts.
    if (scanLockedLast || !tuned)
        return scanEnsemble;
    return tuneLocked(now) ? tunedEnsemble : nullptr;
}

int DabReceiver::status(std::vector<uint8_t>& record, TimePoint now)
{
    quandrel::dab_status status {};
    if (tuneLocked(now)) {
        status.lock = 1;
        // The quality moves around the scenario's ficQuality by a time-based offset and is clamped
        // before narrowing, so 99 with an added 3 is stored as 100.
        const int quality = tunedEnsemble->ficQuality + wobble(now, 500, 2, tunedEnsemble->channelIndex);
        status.ficQuality = uint8_t(std::clamp(quality, 0, 100));
    }
    // Without lock the record goes back zeroed, so both lock and ficQuality read 0.
    store(record, status);
    return 0;
}

int DabReceiver::service(std::vector<uint8_t>& record, TimePoint now)
{
    auto entry = recordFrom<quandrel::dab_service>(record);
    const ScenarioEnsemble* ensemble = lastLockedEnsemble(now);
    // The index counts the services of the last locked ensemble. An index past the end, or no
    // locked ensemble, fails and leaves the record as sent.
    if (!ensemble || entry.index >= ensemble->services.size())
        return -1;
    const ScenarioService& service = ensemble->services[entry.index];
    copyLabel(entry.label, service.label);
    entry.serviceId = service.id;
    std::memset(entry.componentIds, 0, sizeof(entry.componentIds));
    // At most 10 component ids fit; componentCount tells how many of the zeroed slots were filled.
    const size_t count = std::min<size_t>(service.components.size(), 10);
    for (size_t index = 0; index < count; ++index)
        entry.componentIds[index] = service.components[index];
    entry.componentCount = int8_t(count);
    store(record, entry);
    return 0;
}

int DabReceiver::startScan(TimePoint now)
{
    // The ensemble last locked stays the one that answers until the scan locks another.
    scanEnsemble = lastLockedEnsemble(now);
    // Clearing tuned also makes tuneLocked false, so status and PAD report nothing during and
    // after a scan until the next tune.
    scanLockedLast = true;
    tuned = false;
    pad.reset();
    std::vector<LatchedScan::Step> steps;
    // Each channel of the band plan becomes one step. Channels with an ensemble take
    // dabScanEnsembleMs and are marked as finds; the others take dabScanChannelMs.
    for (int channel = 0; channel < DabChannelCount; ++channel) {
        const bool hasEnsemble = scenario.ensembleOnChannel(channel) != nullptr;
        steps.push_back({ millis(hasEnsemble ? scenario.timing.dabScanEnsembleMs
                                             : scenario.timing.dabScanChannelMs),
                          hasEnsemble });
    }
    scan.start(std::move(steps), now);
    return 0;
}

int DabReceiver::scanStatus(std::vector<uint8_t>& record, TimePoint now)
{
    quandrel::dab_scan_status status {};
    const LatchedScan::Report report = scan.poll(now);
    // An Idle report leaves channel and frequency zero. Any other report names the current step,
    // which also indexes dab_frequency_list.
    if (report.kind != LatchedScan::Kind::Idle) {
        status.channelIndex = uint8_t(report.step);
        status.frequency = dab_frequency_list[report.step].frequency;
    }
    switch (report.kind) {
    case LatchedScan::Kind::Idle: break;
    case LatchedScan::Kind::Busy: status.status = quandrel::ScanBusy; break;
    case LatchedScan::Kind::Finished: status.status = quandrel::ScanFinished; break;
    case LatchedScan::Kind::Found:
        status.status = quandrel::ScanLocked;
        // A find replaces scanEnsemble with that channel's ensemble, which the service list and
        // ensemble label then answer from.
        scanEnsemble = scenario.ensembleOnChannel(int(report.step));
        scanLockedLast = true;
        break;
    }
    store(record, status);
    return 0;
}

PadSchedule* DabReceiver::padSchedule(TimePoint now)
{
    if (!tuneLocked(now) || !tunedService || !tunedService->pad)
        return nullptr;
    // The schedule's start is the moment of lock (tunedAt plus dabLockMs), not the time of this
    // first request. The schedule lives until the next tune or scan start.
    if (!pad)
        pad.emplace(tunedService->pad, scenario.timing.padBytesPerSecond,
                    tunedAt + std::chrono::milliseconds(scenario.timing.dabLockMs));
    return &*pad;
}

int DabReceiver::data(std::vector<uint8_t>& record, TimePoint now)
{
    auto head = recordFrom<quandrel::dab_data_request>(record);
    PadSchedule* schedule = padSchedule(now);
    // The record is cut to the request header; any bytes after it are dropped, and a fetch appends
    // its payload after the header.
    record.resize(sizeof(head));
    // A query only looks at the next item through next. It reports the item's type and its length
    // capped at 0xFFFF, returns no payload, and sets more to 0.
    if (head.mode == quandrel::DabDataQuery) {
        const broadcast::PadItem* item = schedule ? schedule->next(now) : nullptr;
        head.type = item ? item->type : 0;
        head.length = item ? uint16_t(std::min<size_t>(item->payload.size(), 0xFFFF)) : 0;
        head.more = 0;
        store(record, head);
        return 0;
    }

    // A fetch hands out the waiting item, never more bytes than the caller asked for.
    const size_t room = std::min<size_t>(head.length, quandrel::DabDataPayloadCapacity);
    bool more = false;
    const broadcast::PadItem* item = schedule ? schedule->take(now, more) : nullptr;
    // Example: a caller asking for 100 bytes when a 300-byte item is taken gets its first 100
    // bytes, with length 100, provided DabDataPayloadCapacity is at least 100.
    const size_t length = item ? std::min(room, item->payload.size()) : 0;
    head.type = item ? item->type : 0;
    head.length = uint16_t(length);
    head.more = more ? 1 : 0;
    store(record, head);
    if (length > 0)
        record.insert(record.end(), item->payload.begin(), item->payload.begin() + long(length));
    return 0;
}

int DabReceiver::ensembleInfo(std::vector<uint8_t>& record, TimePoint now)
{
    // Fails with -1 when neither a tune nor a scan has locked an ensemble.
    const ScenarioEnsemble* ensemble = lastLockedEnsemble(now);
    if (!ensemble)
        return -1;
    quandrel::ensemble_info info {};
    copyLabel(info.label, ensemble->label);
    store(record, info);
    return 0;
}

int DabReceiver::dateTime(std::vector<uint8_t>& record)
{
    // The date comes from the host's wall clock in its local time zone, not from the simulated
    // clock or the scenario. Seconds are not reported.
    const std::time_t seconds = std::time(nullptr);
    std::tm local {};
    localtime_r(&seconds, &local);
    quandrel::dab_time time {};
    // tm counts years from 1900 and months from 0, hence the offsets.
    time.year = uint16_t(local.tm_year + 1900);
    time.month = uint8_t(local.tm_mon + 1);
    time.day = uint8_t(local.tm_mday);
    time.hour = uint8_t(local.tm_hour);
    time.minute = uint8_t(local.tm_min);
    store(record, time);
    return 0;
}

/*
 * Answers the FM requests of one simulated tuner from a scenario. handle passes each request to
 * tune, statistics, rdsGroup, startScan or scanStatus, and each of these reads its record from the
 * byte string and writes its answer back over it. A tune sets tunedFrequency and tunedAt and
 * abandons any scan. A scan start builds three parallel lists (steps, reported frequencies,
 * stations) and hands the steps to a LatchedScan. stationOnAir joins the two: during a scan the
 * current step's station is on air, otherwise the tuned one, and rdsGroup times its groups from
 * when that began.
 */
#include "fmreceiver.h"

#include "device/requests.h"
#include "recordbytes.h"

#include <algorithm>
#include <cstring>
#include <ctime>
#include <optional>

namespace {

// The local time's offset from UTC in half hours, as the RDS clock-time group sends it.
int localOffsetHalfHours(std::time_t seconds)
{
    // localtime_r fills tm_gmtoff in seconds east of UTC. Dividing by 1800 gives half hours: +3600
    // gives 2 and -18000 gives -10. Integer division truncates toward zero, so a 45-minute offset
    // (2700 s) gives 1.
    std::tm local {};
    localtime_r(&seconds, &local);
    return int(local.tm_gmtoff / 1800);
}

} // namespace

FmReceiver::FmReceiver(const Scenario& scenario) : scenario(scenario) {}

int FmReceiver::handle(unsigned long request, std::vector<uint8_t>& record, TimePoint now)
{
    switch (request) {
    case quandrel::RequestSetFrequency: return tune(record, now);
    case quandrel::RequestFmStatistics: return statistics(record, now);
    case quandrel::RequestRdsGroup: return rdsGroup(record, now);
    case quandrel::RequestFmScanStart: return startScan(now);
    case quandrel::RequestFmScanStatus: return scanStatus(record, now);
    // Requests that are not FM requests fail without touching the record.
    default: return -1;
    }
}

int FmReceiver::tune(std::vector<uint8_t>& record, TimePoint now)
{
    const auto frequency = recordFrom<v4l2_frequency>(record);
    // Only tuner 0 of radio type is accepted; anything else fails and leaves the tuned state
    // unchanged.
    if (frequency.tuner != 0 || frequency.type != V4L2_TUNER_RADIO)
        return -1;
    // Units of 62.5 Hz; out-of-band values are clamped to the band, as tuners do.
    const uint32_t kilohertz = frequency.frequency / 16;
    // There are 16 units per kHz, so 1,600,000 gives 100000 kHz and a remainder below 16 is
    // dropped. A value of 1,280,000 (80000 kHz) is clamped to 87500.
    tunedFrequency = std::clamp(kilohertz, BandStart, BandEnd);
    tunedAt = now;
    // Tuning abandons a running scan, so later polls report Idle and stationOnAir falls back to
    // the tuned station.
    scan.stop();
    return 0;
}

int FmReceiver::statistics(std::vector<uint8_t>& record, TimePoint now)
{
    quandrel::fm_statistics statistics {};
    // tunedFrequency 0 means the tuner was never tuned, so no station is looked up.
    const ScenarioStation* station = tunedFrequency ? scenario.stationAt(tunedFrequency) : nullptr;
    if (station) {
        // The station's own figures plus wobble(...) are clamped into int8_t range; the two calls
        // use different arguments.
        const int rssi = station->rssi + wobble(now, 400, 1, station->frequency);
        const int snr = station->snr + wobble(now, 300, 2, station->frequency + 1);
        statistics.rssi = int8_t(std::clamp(rssi, -128, 127));
        statistics.snr = int8_t(std::clamp(snr, -128, 127));
        // For example, an snr of 20 gives 60, an snr of 40 or more gives 100, and a negative snr
        // gives 0.
        statistics.third = uint8_t(std::clamp(snr * 3, 0, 100));  // reception quality, percent
    } else {
        // Noise only.
        statistics.rssi = int8_t(6 + wobble(now, 400, 2, tunedFrequency));
        statistics.snr = int8_t(wobble(now, 300, 1, tunedFrequency + 1));
    }
    // store grows a record shorter than fm_statistics; a longer record keeps its tail bytes.
    store(record, statistics);
    return 0;
}

const ScenarioStation* FmReceiver::stationOnAir(TimePoint now, TimePoint& since) const
{
    size_t step = 0;
    Micros sinceStep = 0;
    // stepAt fails once the scan is stopped or past its last step, and then the tuned station is
    // used instead.
    if (scan.stepAt(now, step, sinceStep)) {
        // since becomes the start of the current step, so a rest step's RDS plays from the
        // beginning of the rest.
        since = now - std::chrono::microseconds(sinceStep);
        return step < scanStations.size() ? scanStations[step] : nullptr;
    }
    since = tunedAt;
    return tunedFrequency ? scenario.stationAt(tunedFrequency) : nullptr;
}

int FmReceiver::rdsGroup(std::vector<uint8_t>& record, TimePoint now)
{
    quandrel::rds_record rds {};
    TimePoint since {};
    const ScenarioStation* station = stationOnAir(now, since);
    std::optional<broadcast::RdsGroup> onAir;
    // A station's recorded log takes precedence over generated RDS.
    if (station && station->rdsLog) {
        // A station's log plays from the tune on, over and over.
        if (const broadcast::RdsGroup* logged = station->rdsLog->groupAt(microsBetween(since, now)))
            onAir = *logged;
    } else if (station && station->hasRds) {
        // Groups are numbered from since: with elapsed time e, group e / RdsGroupMicroseconds is
        // on air, and a retune starts again at group 0.
        const uint64_t index = uint64_t(microsBetween(since, now) / broadcast::RdsGroupMicroseconds);
        // The group's clock time comes from the wall clock, not from the simulated now.
        const std::time_t seconds = std::time(nullptr);
        onAir = broadcast::rdsGroupAt(station->rds, index, int64_t(seconds), localOffsetHalfHours(seconds));
    }
    // When nothing is on air, valid stays 0 and the blocks stay zero.
    if (onAir) {
        const broadcast::RdsGroup& group = *onAir;
        rds.valid = 1;
        for (int block = 0; block < 4; ++block) {
            // Each 16-bit block goes out high byte first: 0x1234 becomes 0x12, 0x34.
            rds.blocks[2 * block] = uint8_t(group.blocks[block] >> 8);
            rds.blocks[2 * block + 1] = uint8_t(group.blocks[block] & 0xFF);
        }
    }
    store(record, rds);
    return 0;
}

// Each 100 kHz step of the band; a step that finds a station is followed by a rest on it,
// during which its RDS is on air (a receiver reads the station's name meanwhile).
int FmReceiver::startScan(TimePoint now)
{
    std::vector<LatchedScan::Step> steps;
    scanFrequencies.clear();
    scanStations.clear();
    // Without rest steps this gives (108000 - 87500) / 100 + 1 = 206 steps, and each index is
    // shared by steps, scanFrequencies and scanStations.
    for (uint32_t frequency = BandStart; frequency <= BandEnd; frequency += ScanStep) {
        const ScenarioStation* station = scenario.stationInStep(frequency);
        steps.push_back({ millis(scenario.timing.fmScanStepMs), station != nullptr });
        // A step that finds a station reports the station's exact frequency, not the step's.
        scanFrequencies.push_back(station ? station->frequency : frequency);
        scanStations.push_back(station);
        // The rest step does not find, so the station is reported Found once, but its RDS stays on
        // air for the rest.
        if (station && scenario.timing.fmScanRestMs > 0) {
            steps.push_back({ millis(scenario.timing.fmScanRestMs), false });
            scanFrequencies.push_back(station->frequency);
            scanStations.push_back(station);
        }
    }
    scan.start(std::move(steps), now);
    return 0;
}

int FmReceiver::scanStatus(std::vector<uint8_t>& record, TimePoint now)
{
    quandrel::fm_scan_status status {};
    const LatchedScan::Report report = scan.poll(now);
    switch (report.kind) {
    case LatchedScan::Kind::Idle: break;
    case LatchedScan::Kind::Busy:
        status.frequency = scanFrequencies[report.step];
        status.status = quandrel::ScanBusy;
        break;
    case LatchedScan::Kind::Found:
        // Found is reported only for steps pushed with a non-null station, so the dereference has
        // a station.
        status.frequency = scanStations[report.step]->frequency;
        status.status = quandrel::ScanLocked;
        break;
    case LatchedScan::Kind::Finished:
        // Finished reports the band's upper end as the frequency.
        status.frequency = BandEnd;
        status.status = quandrel::ScanFinished;
        break;
    }
    store(record, status);
    return 0;
}

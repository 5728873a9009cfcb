// The FM side of a simulated tuner: tuning, signal statistics, the RDS group on air, and
// the band search.
#pragma once

#include "latchedscan.h"
#include "scenario.h"
#include "simclock.h"

#include <cstdint>
#include <vector>

class FmReceiver
{
public:
    static constexpr uint32_t BandStart = 87500;  // kHz
    static constexpr uint32_t BandEnd = 108000;
    static constexpr uint32_t ScanStep = 100;

    explicit FmReceiver(const Scenario& scenario);

    // Answers one FM request in place; returns 0, or -1 on failure.
    int handle(unsigned long request, std::vector<uint8_t>& record, TimePoint now);

private:
    int tune(std::vector<uint8_t>& record, TimePoint now);
    int statistics(std::vector<uint8_t>& record, TimePoint now);
    int rdsGroup(std::vector<uint8_t>& record, TimePoint now);
    int startScan(TimePoint now);
    int scanStatus(std::vector<uint8_t>& record, TimePoint now);

    const Scenario& scenario;
    uint32_t tunedFrequency = 0;   // kHz, 0 before the first tune
    TimePoint tunedAt {};
    // The station whose RDS is on air now: the one tuned, or the one a scan rests on.
    const ScenarioStation* stationOnAir(TimePoint now, TimePoint& since) const;

    LatchedScan scan;
    // For each step of the scan: the frequency it reports and the station on it, if any.
    std::vector<uint32_t> scanFrequencies;
    std::vector<const ScenarioStation*> scanStations;
};

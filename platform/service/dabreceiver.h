// The DAB side of a simulated tuner: tuning and lock, reception status, the band scan,
// the service list and label of the ensemble last locked, the date and time, and the
// programme-associated data of the tuned service.
#pragma once

#include "latchedscan.h"
#include "padschedule.h"
#include "scenario.h"
#include "simclock.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

class DabReceiver
{
public:
    explicit DabReceiver(const Scenario& scenario);

    // Answers one DAB request: `record` holds the record as sent and is filled in place
    // (request 119 grows it by the payload). Returns 0, or -1 on failure.
    int handle(unsigned long request, std::vector<uint8_t>& record, TimePoint now);

private:
    int tune(std::vector<uint8_t>& record, TimePoint now);
    int status(std::vector<uint8_t>& record, TimePoint now);
    int service(std::vector<uint8_t>& record, TimePoint now);
    int startScan(TimePoint now);
    int scanStatus(std::vector<uint8_t>& record, TimePoint now);
    int data(std::vector<uint8_t>& record, TimePoint now);
    int ensembleInfo(std::vector<uint8_t>& record, TimePoint now);
    int dateTime(std::vector<uint8_t>& record);

    bool tuneLocked(TimePoint now) const;
    // The ensemble most recently locked, by the band scan or by a tune.
    const ScenarioEnsemble* lastLockedEnsemble(TimePoint now) const;
    PadSchedule* padSchedule(TimePoint now);

    const Scenario& scenario;
    // The last tune.
    const ScenarioEnsemble* tunedEnsemble = nullptr;
    const ScenarioService* tunedService = nullptr;
    TimePoint tunedAt {};
    bool tuned = false;
    std::optional<PadSchedule> pad;  // made at the first data request after the lock
    // The band scan and the ensemble it reported last.
    LatchedScan scan;
    const ScenarioEnsemble* scanEnsemble = nullptr;
    bool scanLockedLast = false;     // the scan's lock is newer than the tune's
};

// A band search that the tuner runs on its own: it passes a fixed list of steps, each
// taking its own time, and some steps find a station. Progress is worked out from the time
// elapsed when the program asks; every find is reported exactly once, in step order, even
// when it was passed between two polls (the tuner latches it).
#pragma once

#include "simclock.h"

#include <cstddef>
#include <vector>

class LatchedScan
{
public:
    struct Step {
        Micros duration;
        bool finds;
    };
    enum class Kind { Idle, Busy, Found, Finished };
    struct Report {
        Kind kind;
        size_t step;   // the step being passed (Busy), found (Found) or the last one (Finished)
    };

    void start(std::vector<Step> steps, TimePoint now);
    // Abandons the search (a tune): polls report nothing until the next start.
    void stop();
    bool isRunning() const { return running; }

    // What the tuner reports to a poll at `now`.
    Report poll(TimePoint now);
    // The step the search is on at `now`, and how long it has been on it, without reporting
    // anything; false once it has passed every step (or runs none).
    bool stepAt(TimePoint now, size_t& step, Micros& sinceStepStart) const;

private:
    bool running = false;
    TimePoint startedAt {};
    std::vector<Micros> stepEnds;   // offset from the start at which each step is done
    std::vector<size_t> finds;      // the steps that find something, in order
    size_t nextFind = 0;            // the first find not yet reported
};

/*
 * Keeps a band search's progress as step end times measured from the start, so poll and stepAt can
 * work out the current step from elapsed time alone. poll also reports each find step in turn
 * through nextFind; stepAt reports nothing.
 */
#include "latchedscan.h"

void LatchedScan::start(std::vector<Step> steps, TimePoint now)
{
    running = true;
    startedAt = now;
    stepEnds.clear();
    finds.clear();
    nextFind = 0;
    Micros end = 0;
    for (size_t index = 0; index < steps.size(); ++index) {
        // Durations 100, 300 and 100 give ends 100, 400 and 500.
        end += steps[index].duration;
        stepEnds.push_back(end);
        if (steps[index].finds)
            finds.push_back(index);
    }
}

void LatchedScan::stop()
{
    running = false;
    stepEnds.clear();
    finds.clear();
    nextFind = 0;
}

LatchedScan::Report LatchedScan::poll(TimePoint now)
{
    if (stepEnds.empty())
        return { Kind::Idle, 0 };
    const Micros elapsed = microsBetween(startedAt, now);
    // Only one find is reported per poll, even when several have passed since the last one.
    if (nextFind < finds.size() && stepEnds[finds[nextFind]] <= elapsed)
        return { Kind::Found, finds[nextFind++] };
    if (elapsed >= stepEnds.back()) {
        // Every find has been reported (each ends no later than the last step).
        running = false;
        return { Kind::Finished, stepEnds.size() - 1 };
    }
    size_t step = 0;
    // This loop stops within the vector because elapsed is below stepEnds.back() here.
    while (stepEnds[step] <= elapsed)
        ++step;
    return { Kind::Busy, step };
}

bool LatchedScan::stepAt(TimePoint now, size_t& step, Micros& sinceStepStart) const
{
    if (!running || stepEnds.empty())
        return false;
    const Micros elapsed = microsBetween(startedAt, now);
    if (elapsed >= stepEnds.back())
        return false;
    step = 0;
    while (stepEnds[step] <= elapsed)
        ++step;
    sinceStepStart = elapsed - (step > 0 ? stepEnds[step - 1] : 0);
    return true;
}

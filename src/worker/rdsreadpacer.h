// When to read the tuner's RDS group next. The tuner holds only the latest group, and a new
// one comes every 87.579 ms (104 bits at 1187.5 bit/s): reading too seldom loses groups,
// reading often wakes the worker for nothing. The pacer keeps an estimate of when the
// latest group arrived and reads once just after the next one is due. Its estimate creeps a
// little earlier every group, so that now and then a read comes too early and finds the old
// group: the read a few milliseconds later then pins the arrival down again. That keeps the
// reads in step with the groups (about 1.04 reads a group) without ever falling a group behind.
// The creep only has to outrun the difference between the station's clock and ours (a
// hundred parts per million is 9 µs a group); reading a few milliseconds after the arrival
// costs nothing, as the next group is 87 ms away, while a read that comes too early costs a
// second one.
#pragma once

#include <QtGlobal>

class RdsReadPacer
{
public:
    enum class Read { NoGroup, Repeated, NewGroup };

    static constexpr qint64 GroupIntervalUs = 87579;
    // How long after the estimated arrival the read is made, and how far the estimate creeps
    // each group.
    static constexpr qint64 ReadAfterUs = 3000;
    static constexpr qint64 CreepUs = 100;
    // Read again this soon when a read found the old group while a new one is due ...
    static constexpr int RetryMs = 2;
    // ... unless nothing new has come for this long: the station sends no groups for now.
    static constexpr qint64 QuietAfterUs = GroupIntervalUs + 10000;

    // A read was made at `nowMs` with this outcome. After a read that found no group at all
    // (a station without RDS) the pacer asks for no read of its own: the caller reads again
    // with its signal statistics.
    void readAt(qint64 nowMs, Read outcome);
    // Whether a read is due at `nowMs`, and the milliseconds until it is (0 when due).
    bool due(qint64 nowMs) const { return nowMs >= nextReadMs; }
    qint64 msUntilDue(qint64 nowMs) const { return qMax<qint64>(0, nextReadMs - nowMs); }
    // Whether the station sends groups: the reads follow them.
    bool groupsComing() const { return haveArrival; }
    // A new station: the next read is due at once.
    void restart() { nextReadMs = 0; haveArrival = false; }

private:
    qint64 nextReadMs = 0;
    qint64 lastReadUs = 0;
    qint64 arrivalUs = 0;  // estimated arrival of the latest new group
    bool haveArrival = false;
};

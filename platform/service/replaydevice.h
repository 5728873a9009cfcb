// A tuner that plays a capture back: it enumerates as the captured tuner did, plugs and
// unplugs when the capture's hot-plug messages say so, and answers each request as the
// captured tuner answered at the same point of the capture (the replay clock, scaled by the
// speed), for what the program has tuned:
//  - state-like requests (DAB status, FM statistics, DAB time, ensemble information, the
//    services, the scans' progress) with the latest answer recorded at or before that point;
//  - the streams (RDS groups, DAB data items) item by item, in order, as the clock passes
//    them; a program that reads late finds the last 32, as a tuner keeps them;
//  - what the capture holds nothing of while that was tuned, as a tuner on a station without
//    that data (no lock, no RDS group, no label).
// A capture begun while a station played holds answers from before its first tune: the first
// station the program tunes in that band that the capture does not know takes them (a radio
// starts with the station it played last).
// A station the capture never tuned is answered by the scenario's world (for a replay alone:
// an empty band). At the end the tuner is unplugged, or the capture starts over.
#pragma once

#include "capturereplay.h"
#include "simulateddevice.h"

class ReplayDevice final : public SimulatedDevice
{
public:
    ReplayDevice(const ScenarioReplay& replay, const Scenario& world, TimePoint start);

    void attach() override;
    quandrel::device_enum_record enumerationRecord() const override;
    std::optional<TimePoint> nextChangeAt() const override;
    std::vector<HotplugMessage> changesDue(TimePoint now) override;

protected:
    int receiverRequest(NodeKind node, unsigned long request, std::vector<uint8_t>& record, TimePoint now) override;

private:
    // A point of the replay: the pass (0 unless looping) and the ms into the capture.
    struct Position {
        int64_t round = 0;
        int64_t ms = 0;
    };
    Position positionAt(TimePoint now) const;
    TimePoint timeOf(int64_t round, int64_t ms) const;
    int64_t period() const;

    // What one node has tuned, and how far its stream has been handed out.
    struct NodeState {
        ReplayKey key;
        int64_t round = 0;
        size_t cursor = 0;
    };
    int streamRequest(NodeState& state, unsigned long request, std::vector<uint8_t>& record, const Position& position);
    // The answer of a tuner on a station that sends nothing.
    int answerOfNothing(NodeKind node, unsigned long request, std::vector<uint8_t>& record, TimePoint now);
    void resetNodes();
    // The part of the capture that answers for `key`.
    ReplayKey playedAs(const ReplayKey& key) const;

    std::shared_ptr<const ReplayScript> script;
    double speed;
    bool loop;
    TimePoint start;
    // How far the hot-plug messages and the end have been worked off.
    int64_t timelineRound = 0;
    size_t nextNotification = 0;
    bool ended = false;
    NodeState dabState;
    NodeState fmState;
    // For each band, the station that took the answers from before the capture's first tune.
    std::optional<ReplayKey> stationAtStart[2];
    Scenario nothing;  // a band without stations
    std::unique_ptr<DabReceiver> dabOfNothing;
    std::unique_ptr<FmReceiver> fmOfNothing;
};

// What the simulated world holds: the tuners, the timing of the simulation, the DAB
// ensembles with their services and the FM stations, as read from a scenario JSON file.
#pragma once

#include "broadcast/broadcast.h"
#include "broadcast/rdslog.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

struct ScenarioDevice {
    std::string id;
    std::string name;
    std::string dabNode;   // empty: the tuner has no DAB node
    std::string fmNode;    // empty: the tuner has no FM node
    bool attachedAtStart = true;
};

struct ScenarioTiming {
    int dabLockMs = 700;          // from a DAB tune to the lock
    int dabScanChannelMs = 60;    // a band scan passing an empty channel
    int dabScanEnsembleMs = 250;  // a band scan locking an ensemble and reading its services
    int fmScanStepMs = 10;        // one 100 kHz step of the FM scan
    int fmScanRestMs = 0;         // the FM scan resting on a station it found, sending its RDS
    int padBytesPerSecond = 12000; // programme-associated data rate of a DAB service
};

struct ScenarioService {
    uint32_t id = 0;
    std::string label;                 // UTF-8, at most 16 bytes
    std::vector<uint16_t> components;  // at most 10
    // The service's dynamic labels and slides as a carousel; null when it sends none.
    std::shared_ptr<const broadcast::PadCarousel> pad;
};

struct ScenarioEnsemble {
    int channelIndex = 0;              // into dab_frequency_list
    std::string label;                 // UTF-8, at most 16 bytes
    int ficQuality = 90;               // percent
    std::vector<ScenarioService> services;
};

struct ScenarioStation {
    uint32_t frequency = 0;            // kHz
    int rssi = 40;
    int snr = 25;
    bool hasRds = false;
    broadcast::RdsProgramme rds;
    // RDS played from a log of a real station (in place of `rds`), over and over from the tune.
    std::shared_ptr<const broadcast::RdsLog> rdsLog;
};

class ReplayScript;

// A tuner whose answers come from a capture.
struct ScenarioReplay {
    std::string path;
    std::shared_ptr<const ReplayScript> script;
    double speed = 1;              // the capture's times divided by this
    bool loop = false;             // at the end start over, rather than unplug
};

struct Scenario {
    std::vector<ScenarioDevice> devices;
    ScenarioTiming timing;
    std::vector<ScenarioEnsemble> ensembles;
    std::vector<ScenarioStation> stations;
    std::vector<ScenarioReplay> replays;
    // Paths of Linux radio devices (/dev/radioN) served as tuners of their own.
    std::vector<std::string> v4l2Devices;
    // Where every radio device is served as it comes and goes (/dev), empty: nowhere.
    std::string v4l2AutoDirectory;
    // The ALSA PCMs a radio device's sound is copied from and to: empty input, the device's own
    // sound card; "none", no copy. Empty output: "default".
    std::string v4l2AudioIn;
    std::string v4l2AudioOut;

    const ScenarioEnsemble* ensembleOnChannel(int channelIndex) const;
    const ScenarioStation* stationAt(uint32_t frequency) const;  // within 50 kHz
    // The station an FM search finds at the step `frequency`: within [-50, +50) kHz.
    const ScenarioStation* stationInStep(uint32_t frequency) const;
};

// Reads `path`. On failure returns false and sets `error` to a message naming the file and
// the member at fault; `warnings` collects what was adjusted (e.g. labels cut to 16 bytes)
// and the captures and RDS logs that could not be used (named with the line at fault): those
// are left out, and the rest of the scenario serves.
bool loadScenario(const std::string& path, Scenario& scenario, std::string& error,
                  std::vector<std::string>& warnings);
// Why the capture's `tuner` cannot serve beside the scenario's tuners and replays (the same
// id, a node of another); empty when it can.
std::string clashWithOthers(const ScenarioDevice& tuner, const Scenario& scenario);

// quandreld: the virtual driver service. Simulates Velmora tuners from a scenario file and
// serves the device library on a Unix-domain socket.
#include "capturereplay.h"
#include "driverserver.h"
#include "listeningsocket.h"
#include "scenario.h"
#include "../library/socketio.h"

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

void printUsage(std::FILE* stream)
{
    std::fprintf(stream,
                 "usage: quandreld --scenario FILE [--socket PATH]\n"
                 "       quandreld --replay CAPTURE [--speed N] [--loop] [--scenario FILE] [--socket PATH]\n"
                 "       quandreld --v4l2 DEVICE|auto[=DIR] [--v4l2 ...]... [--audio-in PCM|none] [--audio-out PCM]\n"
                 "                 [--scenario FILE] [--socket PATH]\n"
                 "Simulates Velmora tuners as described by the scenario file and serves the\n"
                 "device library libquandrel.so on a Unix-domain socket (default: $QUANDREL_SOCKET,\n"
                 "else $XDG_RUNTIME_DIR/quandrel/driver.sock, else /tmp/quandrel-<uid>/driver.sock).\n"
                 "Plug and unplug the simulated tuners with tunerctl.\n"
                 "With --replay the one tuner is the capture's, answering as it was recorded, N times\n"
                 "as fast (--speed, default 1); at the end it is unplugged, or starts over (--loop).\n"
                 "The scenario's stations, if one is given, are on the frequencies the capture never tuned.\n"
                 "With --v4l2 a Linux radio device (/dev/radioN, or any file that answers its requests)\n"
                 "is an FM tuner beside the scenario's; one that goes away is looked for every second.\n"
                 "--v4l2 auto serves every radio device of /dev (auto=DIR: of DIR) as it comes and goes.\n"
                 "While a radio device is unmuted its sound card (found through sysfs) is copied to the\n"
                 "ALSA output \"default\"; --audio-in and --audio-out name other ALSA PCMs (\"hw:2,0\"),\n"
                 "--audio-in none copies nothing (a device that plays through an output of its own).\n");
}

} // namespace

int main(int argc, char** argv)
{
    // Line buffering makes the ready lines appear at once even when stdout is a pipe or a file.
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    std::string scenarioPath;
    // This default applies unless --socket gives another path.
    std::string socketPath = wire::defaultSocketPath();
    ScenarioReplay replay;
    std::vector<std::string> v4l2Devices;
    std::string v4l2AutoDirectory;
    std::string audioIn;
    std::string audioOut;
    for (int index = 1; index < argc; ++index) {
        const std::string argument = argv[index];
        // An option that takes a value needs a following argument, or it falls through to
        // "unexpected argument". A repeated option keeps its last value.
        if ((argument == "--scenario" || argument == "--socket" || argument == "--replay") && index + 1 < argc) {
            (argument == "--scenario" ? scenarioPath : argument == "--socket" ? socketPath : replay.path) = argv[++index];
        } else if (argument == "--speed" && index + 1 < argc) {
            char* end = nullptr;
            const std::string text = argv[++index];
            // For "2x", end points at 'x' and the value is rejected. !(speed > 0) also rejects
            // NaN, and values above 1000 are refused.
            replay.speed = std::strtod(text.c_str(), &end);
            if (text.empty() || *end != '\0' || !(replay.speed > 0) || replay.speed > 1000) {
                std::fprintf(stderr, "quandreld: --speed takes a number above 0, at most 1000, not \"%s\"\n", text.c_str());
                return 2;
            }
        } else if (argument == "--v4l2" && index + 1 < argc) {
            const std::string path = argv[++index];
            // "auto" means /dev and "auto=/tmp/radios" means /tmp/radios; the last auto wins,
            // while each plain --v4l2 adds one device.
            if (path == "auto")
                v4l2AutoDirectory = "/dev";
            else if (path.rfind("auto=", 0) == 0)
                v4l2AutoDirectory = path.substr(5);
            else
                v4l2Devices.push_back(path);
        } else if ((argument == "--audio-in" || argument == "--audio-out") && index + 1 < argc) {
            (argument == "--audio-in" ? audioIn : audioOut) = argv[++index];
        } else if (argument == "--loop") {
            replay.loop = true;
        } else if (argument == "--help" || argument == "-h") {
            printUsage(stdout);
            return 0;
        } else {
            std::fprintf(stderr, "quandreld: unexpected argument \"%s\"\n", argument.c_str());
            printUsage(stderr);
            return 2;
        }
    }
    // At least one source of tuners is needed: a scenario, a capture or a radio device.
    if (scenarioPath.empty() && replay.path.empty() && v4l2Devices.empty() && v4l2AutoDirectory.empty()) {
        std::fprintf(stderr, "quandreld: no scenario given\n");
        printUsage(stderr);
        return 2;
    }

    Scenario scenario;
    std::string error;
    std::vector<std::string> warnings;
    // Without --scenario the default-constructed Scenario is used as it is.
    if (!scenarioPath.empty() && !loadScenario(scenarioPath, scenario, error, warnings)) {
        std::fprintf(stderr, "quandreld: bad scenario: %s\n", error.c_str());
        return 1;
    }
    // Warnings are printed only once loading has succeeded or was skipped.
    for (const std::string& warning : warnings)
        std::fprintf(stderr, "quandreld: warning: %s\n", warning.c_str());
    if (!replay.path.empty()) {
        // The capture's tuner is the only one; the scenario gives the world around it.
        replay.script = ReplayScript::load(replay.path, error);
        if (!replay.script) {
            std::fprintf(stderr, "quandreld: cannot replay %s: %s\n", replay.path.c_str(), error.c_str());
            return 1;
        }
        for (const std::string& warning : replay.script->warnings())
            std::fprintf(stderr, "quandreld: warning: %s: %s\n", replay.path.c_str(), warning.c_str());
        // The scenario's own devices are dropped, but its stations and ensembles stay as the world
        // around the capture.
        scenario.devices.clear();
        scenario.replays = {replay};
    }
    // These command-line settings replace whatever values the scenario's fields held.
    scenario.v4l2Devices = v4l2Devices;
    scenario.v4l2AutoDirectory = v4l2AutoDirectory;
    scenario.v4l2AudioIn = audioIn;
    scenario.v4l2AudioOut = audioOut;

    // Writing to a client that has gone then fails with EPIPE instead of ending the process.
    std::signal(SIGPIPE, SIG_IGN);
    // Stopping is handled by the server loop; until it runs, a stop request waits.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    // Blocking the signals before the socket opens keeps their default action from ending the
    // process with the socket file still in place, because the ListeningSocket destructor would
    // not run.
    sigprocmask(SIG_BLOCK, &stopSignals, nullptr);
    ListeningSocket listening;
    // On failure the socket was never opened, so listening's destructor removes nothing.
    if (!listening.open(socketPath, error)) {
        std::fprintf(stderr, "quandreld: %s\n", error.c_str());
        return 1;
    }
    // server is declared after listening, so it is destroyed first while the fd it uses stays
    // open.
    DriverServer server(scenario, listening.fd());
    std::printf("quandreld: ready on %s (%zu tuners, %zu ensembles, %zu FM stations)\n",
                listening.path().c_str(), server.tunerCount(),
                scenario.ensembles.size(), scenario.stations.size());
    for (const ScenarioReplay& playing : scenario.replays)
        std::printf("quandreld: %s plays %s (%.1f s at speed %g%s)\n", playing.script->device().id.c_str(),
                    playing.path.c_str(), double(playing.script->durationMs()) / 1000 / playing.speed,
                    playing.speed, playing.loop ? ", over and over" : ", then unplugged");
    // After run returns, listening's destructor closes the socket and removes its file.
    return server.run();
}

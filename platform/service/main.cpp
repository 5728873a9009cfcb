// quandreld: the virtual driver service. Simulates Velmora tuners from a scenario file and
// serves the device library on a Unix-domain socket.
#include "driverserver.h"
#include "listeningsocket.h"
#include "scenario.h"
#include "../library/socketio.h"

#include <csignal>
#include <cstdio>
#include <cstring>
#include <string>

namespace {

void printUsage(std::FILE* stream)
{
    std::fprintf(stream,
                 "usage: quandreld --scenario FILE [--socket PATH]\n"
                 "Simulates Velmora tuners as described by the scenario file and serves the\n"
                 "device library libquandrel.so on a Unix-domain socket (default: $QUANDREL_SOCKET,\n"
                 "else $XDG_RUNTIME_DIR/quandrel/driver.sock, else /tmp/quandrel-<uid>/driver.sock).\n"
                 "Plug and unplug the simulated tuners with tunerctl.\n");
}

} // namespace

int main(int argc, char** argv)
{
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    std::string scenarioPath;
    std::string socketPath = wire::defaultSocketPath();
    for (int index = 1; index < argc; ++index) {
        const std::string argument = argv[index];
        if ((argument == "--scenario" || argument == "--socket") && index + 1 < argc) {
            (argument == "--scenario" ? scenarioPath : socketPath) = argv[++index];
        } else if (argument == "--help" || argument == "-h") {
            printUsage(stdout);
            return 0;
        } else {
            std::fprintf(stderr, "quandreld: unexpected argument \"%s\"\n", argument.c_str());
            printUsage(stderr);
            return 2;
        }
    }
    if (scenarioPath.empty()) {
        std::fprintf(stderr, "quandreld: no scenario given\n");
        printUsage(stderr);
        return 2;
    }

    Scenario scenario;
    std::string error;
    std::vector<std::string> warnings;
    if (!loadScenario(scenarioPath, scenario, error, warnings)) {
        std::fprintf(stderr, "quandreld: bad scenario: %s\n", error.c_str());
        return 1;
    }
    for (const std::string& warning : warnings)
        std::fprintf(stderr, "quandreld: warning: %s\n", warning.c_str());

    std::signal(SIGPIPE, SIG_IGN);
    // Stopping is handled by the server loop; until it runs, a stop request waits.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    sigprocmask(SIG_BLOCK, &stopSignals, nullptr);
    ListeningSocket listening;
    if (!listening.open(socketPath, error)) {
        std::fprintf(stderr, "quandreld: %s\n", error.c_str());
        return 1;
    }
    DriverServer server(scenario, listening.fd());
    std::printf("quandreld: ready on %s (%zu tuners, %zu ensembles, %zu FM stations)\n",
                listening.path().c_str(), scenario.devices.size(), scenario.ensembles.size(),
                scenario.stations.size());
    return server.run();
}

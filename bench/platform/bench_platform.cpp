// Measures the device library stand-in against the virtual driver service:
//  1. one net_ioctl round trip (request 68, DAB status): median and 99th percentile;
//  2. the service's CPU use over a few idle seconds, with the program's usual connections
//     open (a subscribed notification connection and a tuner node) but nobody polling.
// Usage: bench_platform [scenario.json]   (default: platform/scenarios/default.json)
#include "device/quandrel.h"
#include "device/requests.h"
#include "support/driverservice.h"
#include "support/processcpu.h"

#include <QCoreApplication>
#include <QThread>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <sys/socket.h>
#include <vector>

namespace {

// Each trip is timed on its own; with 20000 sorted samples the median is micros[10000] and the
// 99th percentile micros[19800].
constexpr int RoundTrips = 20000;
// Length of the idle stretch, and the divisor that turns the service's CPU seconds into a
// percentage.
constexpr int IdleSeconds = 5;

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    // A scenario path on the command line replaces the default one.
    const QString scenario = argc > 1 ? QString::fromLocal8Bit(argv[1]) : DriverService::scenario("default.json");
    DriverService service(scenario);
    if (!service.isRunning()) {
        std::fprintf(stderr, "bench_platform: the driver service did not start\n");
        return 1;
    }

    const int notifications = net_connect(0);
    const char subscribe = char(quandrel::SubscribeHotplugByte);
    // MSG_NOSIGNAL makes a send on a closed socket fail with an error instead of raising SIGPIPE.
    send(notifications, &subscribe, 1, MSG_NOSIGNAL);
    const int node = net_open("/dev/velmora/dab0", quandrel::OpenReadWrite);
    if (notifications < 0 || node < 0) {
        std::fprintf(stderr, "bench_platform: cannot reach /dev/velmora/dab0\n");
        return 1;
    }
    // The node is tuned before the loop, so the status requests are timed on a tuned node; the
    // tune's result is not checked.
    quandrel::dab_tune tune {};
    tune.frequency = 178352;
    net_ioctl(node, quandrel::RequestDabTune, &tune);

    std::vector<double> micros;
    micros.reserve(RoundTrips);
    for (int trip = 0; trip < RoundTrips; ++trip) {
        quandrel::dab_status status {};
        const auto start = std::chrono::steady_clock::now();
        const int result = net_ioctl(node, quandrel::RequestDabStatus, &status);
        const auto end = std::chrono::steady_clock::now();
        // A failed request ends the run, so the figures never include failed calls.
        if (result != 0) {
            std::fprintf(stderr, "bench_platform: request 68 failed\n");
            return 1;
        }
        micros.push_back(std::chrono::duration<double, std::micro>(end - start).count());
    }
    std::sort(micros.begin(), micros.end());
    std::printf("net_ioctl round trip (request 68), %d calls: median %.1f us, 99th percentile %.1f us\n",
                RoundTrips, micros[micros.size() / 2], micros[micros.size() * 99 / 100]);

    // The service's CPU time is read by process id; a negative value means it could not be read,
    // checked below.
    const double before = processCpuSeconds(service.processId());
    // Nothing polls while this thread sleeps, but both connections stay open.
    QThread::sleep(IdleSeconds);
    const double after = processCpuSeconds(service.processId());
    if (before < 0 || after < 0) {
        std::fprintf(stderr, "bench_platform: cannot read the service's CPU time\n");
        return 1;
    }
    // Worked example: 0.050 s of CPU over 5 s prints 1.00 %.
    const double seconds = after - before;
    std::printf("quandreld idle for %d s with a subscribed connection and an open node: %.3f s CPU (%.2f %%)\n",
                IdleSeconds, seconds, 100.0 * seconds / IdleSeconds);

    // The node and the notification connection are closed only after the idle measurement, so both
    // stay open through it.
    net_close(node);
    net_close(notifications);
    return 0;
}

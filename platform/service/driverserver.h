// The driver service's event loop: accepts the clients of the device library and of
// tunerctl, answers their requests from the simulated tuners, and sends hot-plug messages
// to the subscribed connections. It sleeps in poll() until a client speaks; the only timed
// wake-ups are while a hot-plug message waits for the previous one to be read, and while
// accepting is paused because the service ran out of descriptors.
#pragma once

#include "simulateddevice.h"
#include "v4l2discovery.h"
#include "../library/wireprotocol.h"

#include <array>
#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <poll.h>
#include <string>
#include <vector>

class DriverServer
{
public:
    DriverServer(const Scenario& scenario, int listeningFd);
    // Hangs up on every client still connected; the listening socket stays open.
    ~DriverServer();
    DriverServer(const DriverServer&) = delete;
    DriverServer& operator=(const DriverServer&) = delete;

    // Serves until SIGINT or SIGTERM (blocked by the caller from the start, so that one
    // sent before the loop runs is not lost); returns the exit status.
    int run();

    // One round of the loop: waits until a client speaks, `stopFd` becomes readable or
    // `timeoutMs` passed (-1: no limit; a waiting hot-plug message shortens it), then
    // accepts, reads, answers and writes what is due. `stopFd` may be -1.
    enum class Round { Served, Stopped, Failed };
    Round serveRound(int stopFd, int timeoutMs);

    // The tuners served, plugged in or not.
    size_t tunerCount() const { return devices.size(); }

private:
    using HotplugMessage = std::array<uint8_t, wire::HotplugLength>;

    struct Client {
        int fd = -1;
        std::vector<uint8_t> input;
        std::vector<uint8_t> output;        // bytes not yet taken by the socket
        bool subscribed = false;            // sent the byte 37
        bool closing = false;
        std::deque<HotplugMessage> pendingHotplug;
        TimePoint lastHotplugSent {};
        // The node this connection opened, if any.
        SimulatedDevice* device = nullptr;
        NodeKind node = NodeKind::Dab;
        uint64_t generation = 0;
    };

    void acceptClients();
    void readFrom(Client& client);
    bool handleInput(Client& client);
    void dispatch(Client& client, const wire::RequestHeader& header, const uint8_t* body);
    void reply(Client& client, uint32_t sequence, int32_t status, const void* payload = nullptr,
               size_t length = 0);
    void replyText(Client& client, uint32_t sequence, int32_t status, const std::string& text);
    void flush(Client& client);
    // Hands the next hot-plug message to the socket once the client has read the previous
    // one, so that each arrives on its own in the client's receive (it reads 81 bytes).
    void pumpHotplug(Client& client, TimePoint now);
    void announce(uint8_t event, const std::string& deviceId);
    void announce(const HotplugMessage& message);
    // Works off the changes the tuners made on their own by `now` (a replay's plugging).
    void applyTunerChanges(TimePoint now);
    void closeClient(Client& client);

    void enumerate(Client& client, uint32_t sequence, const uint8_t* body, size_t length);
    void openNode(Client& client, uint32_t sequence, const uint8_t* body, size_t length);
    void ioctl(Client& client, uint32_t sequence, const uint8_t* body, size_t length);
    void plug(Client& client, uint32_t sequence, const std::string& deviceId, bool attach);
    void restartNotify(Client& client, uint32_t sequence);
    void list(Client& client, uint32_t sequence);

    SimulatedDevice* deviceWithId(const std::string& id);
    // A radio device found in the watched directory: served as a tuner if it is one (and
    // announced when `announce`); one served before is looked at again.
    void deviceFound(const std::string& path, bool announceIt);
    void deviceRemoved(const std::string& path);

    const Scenario& scenario;
    std::unique_ptr<V4l2Discovery> discovery;

    int listeningFd;
    std::vector<std::unique_ptr<SimulatedDevice>> devices;
    std::map<int, std::unique_ptr<Client>> clients;
    std::vector<pollfd> watched;
    // Accepting is paused until then after it failed for want of descriptors.
    TimePoint acceptPausedUntil {};
    bool acceptFailing = false;
};

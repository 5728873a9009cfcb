/*
 * Runs the driver service's poll loop. Each round builds the pollfd list in a fixed order: stop
 * descriptor, listening socket, tuner descriptors, discovery directory, then clients. It sleeps
 * until something is ready or a timed wake-up is due, then handles tuners, discovery, new
 * connections, client input and output, and hot-plug delivery, in that order. Client input is cut
 * into framed requests that dispatch routes to the handlers. Their replies collect in the client's
 * output buffer and are flushed without blocking. Clients are only marked closing during a round
 * and are closed and erased at its end, so a Client& held by a handler stays valid.
 */
#include "driverserver.h"
#include "replaydevice.h"
#include "v4l2device.h"

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <linux/sockios.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <sys/signalfd.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

// A hot-plug message waits for the subscriber to read the previous one (a program busy
// with a long scan reads nothing for a while); only after this long does it go out anyway.
constexpr Micros HotplugPatience = millis(60 * 1000);
// While one waits, the service looks again after a quarter of the time waited so far,
// between these bounds: quick for a program that reads promptly, rare for one that does not.
constexpr int HotplugRecheckMinMs = 5;
constexpr int HotplugRecheckMaxMs = 200;
// A client that leaves this much of its answers unread is not a well-behaved library:
// it is dropped rather than allowed to grow the service without bound.
constexpr size_t MaxUnsentBytes = 4 * 1024 * 1024;
// When accepting fails for want of descriptors or memory, the waiting connections keep the
// listening socket readable: the service stops watching it for this long instead of spinning.
constexpr Micros AcceptBackOff = millis(100);

// Bytes this end has written that the peer has not read yet.
int unreadBytes(int fd)
{
    // If the query fails, 0 is returned, so pumpHotplug treats the previous message as read and
    // sends the next at once.
    int pending = 0;
    if (ioctl(fd, SIOCOUTQ, &pending) != 0)
        return 0;
    return pending;
}

} // namespace

DriverServer::DriverServer(const Scenario& scenario, int listeningFd)
    : scenario(scenario), listeningFd(listeningFd)
{
    // Scenario tuners come first, then replays, then the named V4L2 nodes. enumerate and list walk
    // devices in this order, so clients see it.
    for (const ScenarioDevice& description : scenario.devices)
        devices.push_back(std::make_unique<SimulatedDevice>(description, scenario));
    // A replay's clock starts with the service.
    for (const ScenarioReplay& replay : scenario.replays)
        devices.push_back(std::make_unique<ReplayDevice>(replay, scenario, SimClock::now()));
    for (const std::string& path : scenario.v4l2Devices)
        devices.push_back(std::make_unique<V4l2Device>(path, scenario, SimClock::now()));
    // Nodes already present in the auto directory are added without announcement, since no client
    // is connected yet.
    if (!scenario.v4l2AutoDirectory.empty()) {
        discovery = std::make_unique<V4l2Discovery>(scenario.v4l2AutoDirectory);
        for (const std::string& path : discovery->present())
            deviceFound(path, false);
    }
}

DriverServer::~DriverServer()
{
    for (const auto& [fd, client] : clients)
        close(fd);
}

int DriverServer::run()
{
    sigset_t signals;
    sigemptyset(&signals);
    sigaddset(&signals, SIGINT);
    sigaddset(&signals, SIGTERM);
    sigprocmask(SIG_BLOCK, &signals, nullptr);  // main blocked them already; they stay pending
    // The blocked signals become a readable descriptor, which serveRound watches as its stop
    // descriptor and returns Stopped on.
    const int signalFd = signalfd(-1, &signals, SFD_CLOEXEC | SFD_NONBLOCK);
    if (signalFd < 0) {
        std::perror("quandreld: signalfd");
        return 1;
    }
    for (;;) {
        // The loop passes no timeout of its own; only device changes, paused accepting and waiting
        // hot-plug messages bound the wait.
        const Round round = serveRound(signalFd, -1);
        if (round == Round::Served)
            continue;
        close(signalFd);
        if (round == Round::Failed)
            return 1;
        std::printf("quandreld: stopping\n");
        return 0;
    }
}

DriverServer::Round DriverServer::serveRound(int stopFd, int timeoutMs)
{
    // watched is rebuilt each round. Index 0 is always the stop descriptor and index 1 the
    // listening socket, which the checks after poll rely on. poll ignores a stopFd of -1.
    watched.clear();
    watched.push_back({ stopFd, POLLIN, 0 });
    const TimePoint before = SimClock::now();
    const bool accepting = before >= acceptPausedUntil;
    // While accepting is paused, the listening socket stays in the list with no events, so index 1
    // keeps its place.
    watched.push_back({ listeningFd, short(accepting ? POLLIN : 0), 0 });
    if (!accepting) {
        // The time left in the pause is rounded up to whole milliseconds: 100 000 µs gives 100 ms,
        // and 1 µs gives 1 ms, so the wake-up never comes early.
        const int pausedMs = int((microsBetween(before, acceptPausedUntil) + 999) / 1000);
        timeoutMs = timeoutMs < 0 ? pausedMs : std::min(timeoutMs, pausedMs);
    }
    for (const auto& device : devices) {
        if (const std::optional<TimePoint> due = device->nextChangeAt()) {
            // A device's next change bounds the wait, rounded up and clamped to 0..60 000 ms. An
            // overdue change polls without waiting, and a distant one still wakes the loop each
            // minute.
            const int dueMs = int(std::clamp<Micros>((microsBetween(before, *due) + 999) / 1000, 0, 60 * 1000));
            timeoutMs = timeoutMs < 0 ? dueMs : std::min(timeoutMs, dueMs);
        }
    }
    // The tuners' own descriptors follow the listening socket, then come the clients.
    std::vector<SimulatedDevice*> watchedDevices;
    for (const auto& device : devices) {
        // Only devices that give a descriptor now are watched. watchedDevices keeps the same
        // order, so watched[2 + i] belongs to watchedDevices[i].
        const int fd = device->watchedDescriptor(before);
        if (fd >= 0) {
            watched.push_back({ fd, POLLIN, 0 });
            watchedDevices.push_back(device.get());
        }
    }
    // The index is recorded because the directory entry is optional and the clients start after
    // it.
    const size_t discoveryIndex = watched.size();
    const bool watchingDirectory = discovery && discovery->descriptor() >= 0;
    if (watchingDirectory)
        watched.push_back({ discovery->descriptor(), POLLIN, 0 });
    const size_t firstClient = watched.size();
    for (const auto& [fd, client] : clients) {
        // POLLOUT is asked for only while output is waiting; otherwise a writable socket would end
        // every poll at once.
        const short events = short(POLLIN | (client->output.empty() ? 0 : POLLOUT));
        watched.push_back({ fd, events, 0 });
        if (!client->pendingHotplug.empty()) {
            // Example: a message queued 100 ms after the last one went out gives a recheck in 25
            // ms. The wait counted is capped at 800 ms, so rechecks stay between 5 and 200 ms.
            const int waitedMs = int(std::min<Micros>(microsBetween(client->lastHotplugSent, before) / 1000,
                                                      HotplugRecheckMaxMs * 4));
            const int recheckMs = std::clamp(waitedMs / 4, HotplugRecheckMinMs, HotplugRecheckMaxMs);
            timeoutMs = timeoutMs < 0 ? recheckMs : std::min(timeoutMs, recheckMs);
        }
    }

    // On EINTR the round goes on with every revents still zero, so only the timed work runs.
    const int ready = poll(watched.data(), watched.size(), timeoutMs);
    if (ready < 0 && errno != EINTR) {
        std::perror("quandreld: poll");
        return Round::Failed;
    }
    // Any event on the stop descriptor ends the loop before anything else is handled, including
    // pending client input.
    if (watched[0].revents)
        return Round::Stopped;
    for (size_t index = 0; index < watchedDevices.size(); ++index) {
        if (const short events = watched[2 + index].revents)
            watchedDevices[index]->descriptorReady(events, SimClock::now());
    }
    // Directory changes are applied before client input is read, so an open or enumerate in this
    // round already sees the added or removed tuner.
    if (watchingDirectory && watched[discoveryIndex].revents) {
        for (const V4l2Discovery::Change& change : discovery->changes()) {
            if (change.appeared)
                deviceFound(change.path, true);
            else
                deviceRemoved(change.path);
        }
    }
    // Changes due by now are queued to subscribed clients before new connections are accepted and
    // before client input is read.
    applyTunerChanges(SimClock::now());
    if (watched[1].revents & POLLIN)
        acceptClients();

    // Only clients that were in the list when poll ran are looked at. Connections accepted this
    // round wait for the next one, and clients marked closing are skipped.
    for (size_t index = firstClient; index < watched.size(); ++index) {
        const auto found = clients.find(watched[index].fd);
        if (found == clients.end())
            continue;
        Client& client = *found->second;
        if (client.closing)
            continue;
        // POLLHUP and POLLERR also go to readFrom, where the end of stream or the error marks the
        // client closing.
        if (watched[index].revents & (POLLIN | POLLHUP | POLLERR))
            readFrom(client);
        if (!client.closing && (watched[index].revents & POLLOUT))
            flush(client);
    }

    const TimePoint now = SimClock::now();
    // Each open client gets a chance to send its next waiting hot-plug message; this is also what
    // the timed rechecks set above wake up for.
    for (auto& [fd, client] : clients) {
        if (!client->closing)
            pumpHotplug(*client, now);
    }
    // Descriptors are closed only here, at the end of the round, so a Client marked closing
    // mid-round stays valid for every handler still using it.
    for (auto iterator = clients.begin(); iterator != clients.end();) {
        if (iterator->second->closing) {
            close(iterator->first);
            iterator = clients.erase(iterator);
        } else {
            ++iterator;
        }
    }
    return Round::Served;
}

void DriverServer::acceptClients()
{
    for (;;) {
        // Accepting loops until nothing is pending. Each connection is made non-blocking and
        // close-on-exec.
        const int fd = accept4(listeningFd, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK);
        if (fd < 0 && (errno == EINTR || errno == ECONNABORTED))
            continue;
        if (fd < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
            acceptFailing = false;
            return;  // all taken
        }
        if (fd < 0) {
            // Out of descriptors or memory: the connections wait until clients have gone.
            if (!acceptFailing)
                std::fprintf(stderr, "quandreld: cannot accept a client: %s\n", std::strerror(errno));
            acceptFailing = true;
            acceptPausedUntil = SimClock::now() + std::chrono::microseconds(AcceptBackOff);
            return;
        }
        acceptFailing = false;
        auto client = std::make_unique<Client>();
        client->fd = fd;
        clients[fd] = std::move(client);
    }
}

void DriverServer::readFrom(Client& client)
{
    uint8_t buffer[65536];
    // Reads until the socket would block, so one POLLIN drains everything pending; a zero return
    // is end of stream.
    for (;;) {
        const ssize_t received = recv(client.fd, buffer, sizeof(buffer), MSG_DONTWAIT);
        if (received > 0) {
            client.input.insert(client.input.end(), buffer, buffer + received);
            continue;
        }
        if (received < 0 && errno == EINTR)
            continue;
        if (received < 0 && (errno == EAGAIN || errno == EWOULDBLOCK))
            break;
        closeClient(client);  // end of stream or error
        return;
    }
    // Input is parsed only after the socket is drained. A bad header closes the client; otherwise
    // the replies produced are sent at once.
    if (!handleInput(client))
        closeClient(client);
    else
        flush(client);
}

bool DriverServer::handleInput(Client& client)
{
    size_t consumed = 0;
    std::vector<uint8_t>& input = client.input;
    while (consumed < input.size()) {
        // At a request boundary, a first byte equal to OpSubscribeHotplug is taken as a one-byte
        // subscription with no header of its own.
        if (input[consumed] == wire::OpSubscribeHotplug) {
            client.subscribed = true;
            ++consumed;
            continue;
        }
        // An incomplete header or body stops parsing and keeps those bytes for the next read.
        if (input.size() - consumed < sizeof(wire::RequestHeader))
            break;
        wire::RequestHeader header;
        std::memcpy(&header, input.data() + consumed, sizeof(header));
        // A length above MaxMessageBody makes handleInput return false, and readFrom then closes
        // the connection.
        if (header.length > wire::MaxMessageBody)
            return false;  // not our protocol
        if (input.size() - consumed - sizeof(header) < header.length)
            break;
        dispatch(client, header, input.data() + consumed + sizeof(header));
        consumed += sizeof(header) + header.length;
        // Once a request has closed this client, the rest of its input is left unparsed; the
        // client is dropped at the end of the round.
        if (client.closing)
            return true;
    }
    // Only consumed bytes are erased, so a partial request stays at the front of input.
    input.erase(input.begin(), input.begin() + long(consumed));
    return true;
}

void DriverServer::dispatch(Client& client, const wire::RequestHeader& header, const uint8_t* body)
{
    // The body as a string, used as the device id by attach and detach.
    const std::string text(reinterpret_cast<const char*>(body), header.length);
    switch (header.opcode) {
    case wire::OpEnumerate: enumerate(client, header.sequence, body, header.length); break;
    case wire::OpOpen: openNode(client, header.sequence, body, header.length); break;
    case wire::OpIoctl: ioctl(client, header.sequence, body, header.length); break;
    case wire::OpAttach: plug(client, header.sequence, text, true); break;
    case wire::OpDetach: plug(client, header.sequence, text, false); break;
    case wire::OpRestartNotify: restartNotify(client, header.sequence); break;
    case wire::OpList: list(client, header.sequence); break;
    default: replyText(client, header.sequence, -1, "unknown request"); break;
    }
}

void DriverServer::reply(Client& client, uint32_t sequence, int32_t status, const void* payload, size_t length)
{
    // Every reply is a ReplyHeader with the request's sequence, the status and the payload length,
    // followed by the payload. It is only queued here and leaves through flush.
    const wire::ReplyHeader header { wire::ReplyMarker, sequence, status, uint32_t(length) };
    const auto* headerBytes = reinterpret_cast<const uint8_t*>(&header);
    client.output.insert(client.output.end(), headerBytes, headerBytes + sizeof(header));
    if (length > 0) {
        const auto* bytes = static_cast<const uint8_t*>(payload);
        client.output.insert(client.output.end(), bytes, bytes + length);
    }
}

void DriverServer::replyText(Client& client, uint32_t sequence, int32_t status, const std::string& text)
{
    reply(client, sequence, status, text.data(), text.size());
}

void DriverServer::flush(Client& client)
{
    size_t sent = 0;
    // Sends until the socket is full. The unsent rest stays in output and, through POLLOUT, is
    // tried again in a later round.
    while (sent < client.output.size()) {
        const ssize_t result = send(client.fd, client.output.data() + sent, client.output.size() - sent,
                                    MSG_NOSIGNAL | MSG_DONTWAIT);
        if (result > 0) {
            sent += size_t(result);
            continue;
        }
        if (result < 0 && errno == EINTR)
            continue;
        if (result < 0 && (errno == EAGAIN || errno == EWOULDBLOCK))
            break;  // the rest goes when the socket has room (POLLOUT)
        closeClient(client);
        return;
    }
    client.output.erase(client.output.begin(), client.output.begin() + long(sent));
    // Example: a client that reads nothing while replies pile up is dropped once more than 4 MiB
    // remain unsent after a flush.
    if (client.output.size() > MaxUnsentBytes)
        closeClient(client);
}

void DriverServer::pumpHotplug(Client& client, TimePoint now)
{
    // Nothing is queued while a reply is still in output, so a hot-plug message never lands behind
    // a half-sent reply and always goes out alone.
    if (client.pendingHotplug.empty() || !client.output.empty())
        return;
    const bool previousRead = unreadBytes(client.fd) == 0;
    // Example: while the previous message is still unread, the next one waits. Once 60 s have
    // passed since the last one was sent, it goes out anyway.
    if (!previousRead && microsBetween(client.lastHotplugSent, now) < HotplugPatience)
        return;
    const HotplugMessage& message = client.pendingHotplug.front();
    client.output.insert(client.output.end(), message.begin(), message.end());
    client.pendingHotplug.pop_front();
    client.lastHotplugSent = now;
    flush(client);
}

void DriverServer::announce(uint8_t event, const std::string& deviceId)
{
    // The message is zero-filled. Byte 0 holds the marker, byte 1 the event, and the device id
    // starts at byte 6, cut to MaxDeviceIdLength bytes.
    HotplugMessage message {};
    message[0] = wire::HotplugMarker;
    message[1] = event;
    std::memcpy(message.data() + 6, deviceId.data(), std::min<size_t>(deviceId.size(), wire::MaxDeviceIdLength));
    announce(message);
}

void DriverServer::applyTunerChanges(TimePoint now)
{
    for (const auto& device : devices) {
        // Byte 1 of each message holds the event, which the log line reads.
        for (const HotplugMessage& message : device->changesDue(now)) {
            std::printf("quandreld: %s %s\n", device->description().id.c_str(),
                        message[1] == quandrel::HotplugAttached ? "attached" : "detached");
            announce(message);
        }
    }
}

void DriverServer::announce(const HotplugMessage& message)
{
    const TimePoint now = SimClock::now();
    // Only subscribed, open clients get the message. It is queued and tried at once, so an idle
    // client receives it in the same round.
    for (auto& [fd, client] : clients) {
        if (client->subscribed && !client->closing) {
            client->pendingHotplug.push_back(message);
            pumpHotplug(*client, now);
        }
    }
}

void DriverServer::closeClient(Client& client)
{
    // Closing is only marked here; the socket is closed and the Client freed at the end of
    // serveRound. Clearing output and the waiting messages keeps them from being sent.
    client.closing = true;
    client.output.clear();
    client.pendingHotplug.clear();
}

SimulatedDevice* DriverServer::deviceWithId(const std::string& id)
{
    // Returns the first device with the id, or null when none has it.
    for (auto& device : devices) {
        if (device->description().id == id)
            return device.get();
    }
    return nullptr;
}

void DriverServer::deviceFound(const std::string& path, bool announceIt)
{
    const TimePoint now = SimClock::now();
    for (const auto& device : devices) {
        // A node already served is told it appeared again rather than being added a second time.
        if (auto* known = dynamic_cast<V4l2Device*>(device.get()); known && known->nodePath() == path) {
            known->nodeAppeared(now);
            return;
        }
    }
    // A new device is kept only if it reports itself attached once made.
    auto device = std::make_unique<V4l2Device>(path, scenario, now, false);
    // Not a radio tuner, or not readable yet (udev sets the permissions next: it comes again).
    if (!device->isAttached())
        return;
    if (announceIt) {
        std::printf("quandreld: %s attached\n", device->description().id.c_str());
        announce(device->hotplugMessage(true));
    }
    devices.push_back(std::move(device));
}

void DriverServer::deviceRemoved(const std::string& path)
{
    // Removed nodes stay in devices and are only told; a path that no device serves is ignored.
    for (const auto& device : devices) {
        if (auto* known = dynamic_cast<V4l2Device*>(device.get()); known && known->nodePath() == path)
            known->nodeRemoved();
    }
}

void DriverServer::enumerate(Client& client, uint32_t sequence, const uint8_t* body, size_t length)
{
    // The body must be exactly two int32 values. Any other length leaves both at -1, which matches
    // no group and answers -1.
    int32_t place[2] = { -1, -1 };  // group, index
    if (length == sizeof(place))
        std::memcpy(place, body, sizeof(place));
    // Group 0 holds the tuners plugged in, in the scenario's order.
    int remaining = place[1];
    if (place[0] == 0 && remaining >= 0) {
        for (const auto& device : devices) {
            if (!device->isAttached())
                continue;
            // Example: index 1, with tuner A detached and B and C attached, skips A, counts B as 0
            // and answers with C's record.
            if (remaining-- == 0) {
                const quandrel::device_enum_record record = device->enumerationRecord();
                reply(client, sequence, 0, &record, sizeof(record));
                return;
            }
        }
    }
    reply(client, sequence, -1);
}

void DriverServer::openNode(Client& client, uint32_t sequence, const uint8_t* body, size_t length)
{
    int32_t flags = 0;
    // A connection opens at most one node, so a second open on it fails.
    if (length < sizeof(flags) || client.device) {
        reply(client, sequence, -1);
        return;
    }
    std::memcpy(&flags, body, sizeof(flags));
    // The path is the body after the flags, with no terminator. Only read-write opens are
    // accepted.
    const std::string path(reinterpret_cast<const char*>(body) + sizeof(flags), length - sizeof(flags));
    if (flags != quandrel::OpenReadWrite) {
        reply(client, sequence, -1);
        return;
    }
    for (auto& device : devices) {
        const std::optional<NodeKind> node = device->nodeAt(path);
        if (!node)
            continue;
        // A path that names a detached tuner fails at once instead of trying later devices.
        if (!device->isAttached())
            break;
        client.device = device.get();
        client.node = *node;
        // The generation at open time lets ioctl refuse the node once the tuner's generation has
        // changed.
        client.generation = device->generation();
        reply(client, sequence, 0);
        return;
    }
    reply(client, sequence, -1);
}

void DriverServer::ioctl(Client& client, uint32_t sequence, const uint8_t* body, size_t length)
{
    uint64_t request = 0;
    // A node whose tuner was unplugged since it was opened answers nothing any more.
    if (length < sizeof(request) || !client.device || !client.device->isAttached()
        || client.device->generation() != client.generation) {
        reply(client, sequence, -1);
        return;
    }
    std::memcpy(&request, body, sizeof(request));
    // The bytes after the 64-bit request code form the record the device reads and rewrites. On
    // success the whole record, possibly grown, is the reply payload.
    std::vector<uint8_t> record(body + sizeof(request), body + length);
    const int status = client.device->request(client.node, request, record, SimClock::now());
    if (status == 0)
        reply(client, sequence, 0, record.data(), record.size());
    else
        reply(client, sequence, status);
}

void DriverServer::plug(Client& client, uint32_t sequence, const std::string& deviceId, bool attach)
{
    SimulatedDevice* device = deviceWithId(deviceId);
    if (!device) {
        replyText(client, sequence, -1, "no tuner \"" + deviceId + "\" in the scenario");
        return;
    }
    // Asking for the state the tuner already has is refused with a text saying so.
    if (device->isAttached() == attach) {
        replyText(client, sequence, -1, deviceId + (attach ? " is already attached" : " is already detached"));
        return;
    }
    if (attach)
        device->attach();
    else
        device->detach();
    // A device that keeps its old state after attach or detach reports failure, and nothing is
    // announced.
    if (device->isAttached() != attach) {
        // A radio device that does not answer: the service keeps looking for it.
        replyText(client, sequence, -1, deviceId + " does not answer");
        return;
    }
    // Subscribers get the message queued before the caller gets its reply.
    announce(attach ? quandrel::HotplugAttached : quandrel::HotplugDetached, deviceId);
    const std::string what = deviceId + (attach ? " attached" : " detached");
    std::printf("quandreld: %s\n", what.c_str());
    replyText(client, sequence, 0, what);
}

void DriverServer::restartNotify(Client& client, uint32_t sequence)
{
    // As a restarting service would: every connection that is not a tuner node goes.
    int dropped = 0;
    // Only connections with no open node, other than the caller and not already closing, are
    // dropped; they close at the end of the round.
    for (auto& [fd, other] : clients) {
        if (other.get() != &client && !other->device && !other->closing) {
            closeClient(*other);
            ++dropped;
        }
    }
    // Example: one dropped gives "dropped 1 notification connection", and two give "dropped 2
    // notification connections".
    const std::string what = "dropped " + std::to_string(dropped) + " notification connection"
        + (dropped == 1 ? "" : "s");
    std::printf("quandreld: %s\n", what.c_str());
    replyText(client, sequence, 0, what);
}

void DriverServer::list(Client& client, uint32_t sequence)
{
    std::string text;
    // One line per tuner, attached or not, in the order of devices, naming the nodes it has and
    // any status note.
    for (const auto& device : devices) {
        const ScenarioDevice& description = device->description();
        text += description.id + (device->isAttached() ? "  attached  " : "  detached  ") + "\""
            + description.name + "\"";
        if (!description.dabNode.empty())
            text += "  DAB " + description.dabNode;
        if (!description.fmNode.empty())
            text += "  FM " + description.fmNode;
        if (const std::string note = device->statusNote(); !note.empty())
            text += "  " + note;
        text += '\n';
    }
    replyText(client, sequence, 0, text);
}

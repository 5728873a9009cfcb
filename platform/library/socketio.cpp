/*
 * Client side of the driver service's Unix-domain stream socket: finding its path, connecting, and
 * running one request-reply exchange under a single deadline. transact frames a header and body
 * and writes them with sendAll. It then reads marker bytes with receiveAll, skipping hot-plug
 * messages and replies with another sequence until its own reply comes. Both transfer helpers make
 * non-blocking calls and wait in poll only when the socket would block, so every wait is bounded
 * by the deadline the whole exchange shares.
 */
#include "socketio.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace wire {

std::string defaultSocketPath()
{
    // An explicit socket variable wins over the runtime directory, which wins over a per-user
    // directory under /tmp; empty values count as unset.
    if (const char* explicitPath = std::getenv("QUANDREL_SOCKET"); explicitPath && *explicitPath)
        return explicitPath;
    if (const char* runtimeDir = std::getenv("XDG_RUNTIME_DIR"); runtimeDir && *runtimeDir)
        return std::string(runtimeDir) + "/quandrel/driver.sock";
    return "/tmp/quandrel-" + std::to_string(getuid()) + "/driver.sock";
}

int connectTo(const std::string& path)
{
    sockaddr_un address {};
    address.sun_family = AF_UNIX;
    // sun_path must also hold the terminating null, which the copy below includes, so a path as
    // long as the array is refused.
    if (path.empty() || path.size() >= sizeof(address.sun_path))
        return -1;
    std::memcpy(address.sun_path, path.c_str(), path.size() + 1);

    // SOCK_CLOEXEC keeps the descriptor from passing into programs the caller executes.
    const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return -1;
    int result;
    do {
        result = connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof(address));
    } while (result < 0 && errno == EINTR);
    if (result < 0) {
        close(fd);
        return -1;
    }
    return fd;
}

namespace {

int remainingMs(Deadline deadline)
{
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
        deadline - std::chrono::steady_clock::now());
    // A passed deadline gives 0, so poll checks once and returns instead of receiving a negative
    // time-out, which would wait without limit.
    return left.count() > 0 ? static_cast<int>(left.count()) : 0;
}

// Waits until `fd` is ready for `events`; false on time-out or error.
bool waitFor(int fd, short events, Deadline deadline)
{
    for (;;) {
        pollfd entry { fd, events, 0 };
        // The remaining time is recomputed on each round, so interruptions do not stretch the wait
        // past the deadline.
        const int result = poll(&entry, 1, remainingMs(deadline));
        if (result > 0)
            return true;   // readiness, hang-up or error: the next call tells which
        if (result == 0)
            return false;
        if (errno != EINTR)
            return false;
    }
}

} // namespace

bool sendAll(int fd, const void* data, size_t length, Deadline deadline)
{
    const auto* bytes = static_cast<const uint8_t*>(data);
    while (length > 0) {
        // MSG_NOSIGNAL turns a closed peer into an EPIPE failure rather than a SIGPIPE;
        // MSG_DONTWAIT keeps each call from blocking past the deadline.
        const ssize_t sent = send(fd, bytes, length, MSG_NOSIGNAL | MSG_DONTWAIT);
        if (sent > 0) {
            bytes += sent;
            length -= static_cast<size_t>(sent);
            continue;
        }
        if (sent < 0 && errno == EINTR)
            continue;
        if (sent < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
            if (!waitFor(fd, POLLOUT, deadline))
                return false;
            continue;
        }
        // A return of 0 with bytes left, or any other error, ends the send as failed.
        return false;
    }
    return true;
}

bool receiveAll(int fd, void* data, size_t length, Deadline deadline)
{
    auto* bytes = static_cast<uint8_t*>(data);
    while (length > 0) {
        const ssize_t received = recv(fd, bytes, length, MSG_DONTWAIT);
        if (received > 0) {
            bytes += received;
            length -= static_cast<size_t>(received);
            continue;
        }
        if (received == 0)
            return false;  // the service closed the connection
        if (errno == EINTR)
            continue;
        if (errno == EAGAIN || errno == EWOULDBLOCK) {
            if (!waitFor(fd, POLLIN, deadline))
                return false;
            continue;
        }
        return false;
    }
    return true;
}

bool transact(int fd, uint8_t opcode, uint32_t sequence, const void* body, size_t bodyLength,
              ReplyHeader& reply, std::vector<uint8_t>& payload, Deadline deadline)
{
    if (bodyLength > MaxMessageBody)
        return false;
    // The message is the RequestHeader (opcode, sequence, body length) followed directly by the
    // body.
    std::vector<uint8_t> message(sizeof(RequestHeader) + bodyLength);
    const RequestHeader header { opcode, sequence, static_cast<uint32_t>(bodyLength) };
    std::memcpy(message.data(), &header, sizeof(header));
    if (bodyLength > 0)
        std::memcpy(message.data() + sizeof(header), body, bodyLength);
    if (!sendAll(fd, message.data(), message.size(), deadline))
        return false;

    for (;;) {
        uint8_t marker = 0;
        if (!receiveAll(fd, &marker, 1, deadline))
            return false;
        if (marker == HotplugMarker) {
            // A hot-plug message on a subscribed connection: not ours to answer.
            uint8_t rest[HotplugLength - 1];
            // The rest of the fixed-length hot-plug message is read and dropped so the stream
            // stays aligned on the next marker.
            if (!receiveAll(fd, rest, sizeof(rest), deadline))
                return false;
            continue;
        }
        // Any other byte means the stream is out of step, and nothing after it can be framed.
        if (marker != ReplyMarker)
            return false;
        uint8_t rest[sizeof(ReplyHeader) - 1];
        if (!receiveAll(fd, rest, sizeof(rest), deadline))
            return false;
        reply.marker = marker;
        // The marker already read is the first byte of ReplyHeader, so the remaining bytes are
        // copied in just behind it.
        std::memcpy(reinterpret_cast<uint8_t*>(&reply) + 1, rest, sizeof(rest));
        // Checked before resize so a bad length cannot cause a huge allocation.
        if (reply.length > MaxMessageBody)
            return false;
        payload.resize(reply.length);
        if (reply.length > 0 && !receiveAll(fd, payload.data(), reply.length, deadline))
            return false;
        // reply and payload are overwritten on each round, so a skipped stale reply leaves nothing
        // behind once the matching one arrives.
        if (reply.sequence == sequence)
            return true;
        // The late answer to an earlier request that timed out: step over it.
    }
}

} // namespace wire

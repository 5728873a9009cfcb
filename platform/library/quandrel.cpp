// Our build of the tuner maker's device library: the five functions, carried to the
// driver service over its Unix-domain socket (see wireprotocol.h).
//
// Connections from net_connect are the sockets themselves, so the program can poll them.
// Each node from net_open has a connection of its own behind a handle number that is never
// given out twice; the library accepts only handles it opened and has not closed yet.
// Only the five functions are exported; everything else stays inside the library.
#pragma GCC visibility push(default)
#include "device/quandrel.h"
#pragma GCC visibility pop
#include "device/requests.h"
#include "replyreading.h"
#include "socketio.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <map>
#include <mutex>
#include <set>
#include <unistd.h>

static_assert(wire::HotplugLength == size_t(quandrel::HotplugMessageSize), "hot-plug message size");

namespace {

// Node handles start far above any descriptor number, so they cannot be mistaken for
// the connections, which are descriptors.
constexpr int FirstNodeHandle = 1 << 24;

struct Library {
    std::mutex mutex;                  // one call at a time
    std::set<int> connections;         // descriptors made by net_connect
    std::map<int, int> nodes;          // node handle -> its connection's descriptor
    int nextNodeHandle = FirstNodeHandle;
    uint32_t nextSequence = 1;
};

Library& library()
{
    static Library instance;
    return instance;
}

} // namespace

extern "C" {

int net_connect(int)
{
    Library& state = library();
    const int fd = wire::connectTo(wire::defaultSocketPath());
    if (fd < 0)
        return -1;
    std::lock_guard<std::mutex> lock(state.mutex);
    state.connections.insert(fd);
    return fd;
}

void* net_device_enum(int connection, int* group, int index)
{
    Library& state = library();
    if (!group || index < 0)
        return nullptr;
    std::lock_guard<std::mutex> lock(state.mutex);
    if (!state.connections.count(connection))
        return nullptr;

    const int32_t place[2] = { *group, index };
    wire::ReplyHeader reply {};
    std::vector<uint8_t> payload;
    if (!wire::transact(connection, wire::OpEnumerate, state.nextSequence++, place, sizeof(place), reply,
                        payload, wire::deadlineIn(wire::RequestTimeoutMs)))
        return nullptr;
    return wire::takeEnumerationRecord(reply, payload);
}

int net_open(const char* path, int flags)
{
    Library& state = library();
    if (!path || flags != quandrel::OpenReadWrite)
        return -1;
    const size_t pathLength = std::strlen(path);
    if (pathLength > 4096)
        return -1;
    const int fd = wire::connectTo(wire::defaultSocketPath());
    if (fd < 0)
        return -1;

    std::vector<uint8_t> body(sizeof(int32_t) + pathLength);
    const int32_t wireFlags = flags;
    std::memcpy(body.data(), &wireFlags, sizeof(wireFlags));
    std::memcpy(body.data() + sizeof(wireFlags), path, pathLength);

    std::lock_guard<std::mutex> lock(state.mutex);
    wire::ReplyHeader reply {};
    std::vector<uint8_t> payload;
    if (!wire::transact(fd, wire::OpOpen, state.nextSequence++, body.data(), body.size(), reply, payload,
                        wire::deadlineIn(wire::RequestTimeoutMs))
        || reply.status != 0 || state.nextNodeHandle == std::numeric_limits<int>::max()) {
        close(fd);
        return -1;
    }
    const int handle = state.nextNodeHandle++;
    state.nodes[handle] = fd;
    return handle;
}

void net_close(int handle)
{
    Library& state = library();
    std::lock_guard<std::mutex> lock(state.mutex);
    if (const auto node = state.nodes.find(handle); node != state.nodes.end()) {
        close(node->second);
        state.nodes.erase(node);
    } else if (state.connections.erase(handle) > 0) {
        close(handle);
    }
}

int net_ioctl(int handle, unsigned long request, void* record)
{
    Library& state = library();
    if (!record)
        return -1;
    // What the request reads and writes; the reply is never copied past it.
    const size_t recordSize = quandrel::requestRecordSize(request, record);
    if (recordSize == 0)
        return -1;
    // Request 119 sends its head only: the payload area is for the answer.
    const size_t sentSize = request == quandrel::RequestDabData ? sizeof(quandrel::dab_data_request) : recordSize;

    std::lock_guard<std::mutex> lock(state.mutex);
    const auto node = state.nodes.find(handle);
    if (node == state.nodes.end())
        return -1;

    std::vector<uint8_t> body(sizeof(uint64_t) + sentSize);
    const uint64_t wireRequest = request;
    std::memcpy(body.data(), &wireRequest, sizeof(wireRequest));
    std::memcpy(body.data() + sizeof(wireRequest), record, sentSize);

    wire::ReplyHeader reply {};
    std::vector<uint8_t> payload;
    if (!wire::transact(node->second, wire::OpIoctl, state.nextSequence++, body.data(), body.size(), reply,
                        payload, wire::deadlineIn(wire::RequestTimeoutMs)))
        return -1;
    return wire::takeRequestReply(request, record, recordSize, reply, payload);
}

} // extern "C"

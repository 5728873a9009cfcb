// Socket helpers shared by the device library, the driver service and tunerctl: where the
// service's socket lives, connecting to it, and whole-message I/O bounded by a deadline so
// that a hung peer cannot hang the caller.
#pragma once

#include "wireprotocol.h"

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace wire {

using Deadline = std::chrono::steady_clock::time_point;

// How long one request may take before the library gives up on the service.
constexpr int RequestTimeoutMs = 2000;

inline Deadline deadlineIn(int milliseconds)
{
    return std::chrono::steady_clock::now() + std::chrono::milliseconds(milliseconds);
}

// QUANDREL_SOCKET if set, else $XDG_RUNTIME_DIR/quandrel/driver.sock, else
// /tmp/quandrel-<uid>/driver.sock. Read anew at every call.
std::string defaultSocketPath();

// A connected, close-on-exec stream socket to `path`, or -1.
int connectTo(const std::string& path);

// Sends or receives exactly `length` bytes before `deadline`; false on error, end of
// stream or time-out.
bool sendAll(int fd, const void* data, size_t length, Deadline deadline);
bool receiveAll(int fd, void* data, size_t length, Deadline deadline);

// One request and its reply: sends the header and body, then reads until the reply with
// the same sequence number arrives, stepping over hot-plug messages and stale replies.
// False when the connection failed or timed out (the stream is then out of step).
bool transact(int fd, uint8_t opcode, uint32_t sequence, const void* body, size_t bodyLength,
              ReplyHeader& reply, std::vector<uint8_t>& payload, Deadline deadline);

} // namespace wire

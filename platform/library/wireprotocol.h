// The wire protocol between the device library (and tunerctl) and the driver service,
// over a Unix-domain stream socket.
//
// Every message from a client starts with an opcode byte. The lone byte 37 subscribes the
// connection to hot-plug messages and carries nothing else; every other opcode is followed
// by a sequence number and a body length (both 32-bit, host order) and the body.
//
// The service answers each request with a reply that starts with ReplyMarker, echoes the
// sequence number and carries a status and a payload. Hot-plug messages (81 bytes) start
// with HotplugMarker instead, so a client that reads replies on a subscribed connection can
// tell them apart and step over them; a reply whose sequence number is not the one awaited
// (the late answer to a request that timed out) is stepped over too.
#pragma once

#include <cstddef>
#include <cstdint>

namespace wire {

enum Opcode : uint8_t {
    OpSubscribeHotplug = 37,  // lone byte, no header, no reply
    OpEnumerate = 'E',        // body: int32 group, int32 index; payload: device_enum_record
    OpOpen = 'O',             // body: int32 flags, path bytes; binds the connection to a node
    OpIoctl = 'I',            // body: uint64 request, record bytes; payload: record bytes
    OpAttach = 'a',           // body: device id; payload: text for the user
    OpDetach = 'd',           // body: device id; payload: text
    OpRestartNotify = 'r',    // no body; payload: text
    OpList = 'l',             // no body; payload: text
};

#pragma pack(push, 1)
struct RequestHeader {
    uint8_t opcode;
    uint32_t sequence;
    uint32_t length;          // body bytes that follow
};
static_assert(sizeof(RequestHeader) == 9, "request header size");

struct ReplyHeader {
    uint8_t marker;           // ReplyMarker
    uint32_t sequence;
    int32_t status;           // 0 success, negative failure (request 111: -1 past the last service)
    uint32_t length;          // payload bytes that follow
};
static_assert(sizeof(ReplyHeader) == 13, "reply header size");
#pragma pack(pop)

constexpr uint8_t ReplyMarker = 0xA5;
constexpr uint8_t HotplugMarker = 'H';  // byte 0 of every hot-plug message
constexpr size_t HotplugLength = 81;    // bytes of one hot-plug message

// Bodies and payloads larger than this are a protocol error (the largest record is
// 5 + 10000 bytes; the list of devices is text).
constexpr uint32_t MaxMessageBody = 256 * 1024;

// Device ids fit the hot-plug message's id field (75 bytes with the terminating zero).
constexpr int MaxDeviceIdLength = 74;

} // namespace wire

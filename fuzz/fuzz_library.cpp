// The device library reading the service's answers: the input chooses a request and the
// record the caller passes, and the rest is the byte stream the service sends back (any
// mix of replies, stale replies, hot-plug messages and garbage, ended where the input ends).
// The library frames it and takes the reply into a record of exactly the request's size.
#include "library/replyreading.h"
#include "library/socketio.h"
#include "device/requests.h"
#include "support/fuzzinput.h"

#include <cstdlib>
#include <cstring>
#include <memory>
#include <sys/socket.h>
#include <unistd.h>

namespace {

// What the program asks for; index 0 stands for an enumeration.
constexpr unsigned long Requests[] = {
    0,
    quandrel::RequestAudioSwitchOn,
    quandrel::RequestAudioSwitchRead,
    quandrel::RequestDabTune,
    quandrel::RequestDabStatus,
    quandrel::RequestDabService,
    quandrel::RequestDabScanStart,
    quandrel::RequestDabScanStatus,
    quandrel::RequestFmStatistics,
    quandrel::RequestDabData,
    quandrel::RequestFmScanStart,
    quandrel::RequestFmScanStatus,
    quandrel::RequestRdsGroup,
    quandrel::RequestEnsembleInfo,
    quandrel::RequestDabTime,
    quandrel::RequestSetControl,
    quandrel::RequestSetFrequency,
};
constexpr size_t RequestCount = sizeof(Requests) / sizeof(Requests[0]);
// The sequence number of the request the answers are for.
constexpr uint32_t Sequence = 0x2A;

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzzsupport::FuzzInput input(data, size);
    const unsigned long request = Requests[input.byte() % RequestCount];
    // A DAB data request is a query or a fetch of some length.
    quandrel::dab_data_request head {};
    head.mode = input.byte() & 1;
    head.length = input.word();
    const std::vector<uint8_t> answer = input.rest();

    int pair[2];
    if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, pair) != 0)
        std::abort();
    const int bufferSize = 1 << 20;
    setsockopt(pair[1], SOL_SOCKET, SO_SNDBUF, &bufferSize, sizeof(bufferSize));
    setsockopt(pair[0], SOL_SOCKET, SO_RCVBUF, &bufferSize, sizeof(bufferSize));
    if (!answer.empty())
        send(pair[1], answer.data(), answer.size(), MSG_NOSIGNAL | MSG_DONTWAIT);
    shutdown(pair[1], SHUT_WR);  // the service says no more: a short stream ends at once

    wire::ReplyHeader reply {};
    std::vector<uint8_t> payload;
    const uint8_t opcode = request == 0 ? wire::OpEnumerate : wire::OpIoctl;
    const bool framed = wire::transact(pair[0], opcode, Sequence, &head, sizeof(head), reply, payload,
                                       wire::deadlineIn(wire::RequestTimeoutMs));
    if (framed && request == 0) {
        std::free(wire::takeEnumerationRecord(reply, payload));
    } else if (framed) {
        // The record as the caller has it: the head of a DAB data request, zeros elsewhere.
        const size_t recordSize = quandrel::requestRecordSize(request, &head);
        std::unique_ptr<uint8_t[]> record(new uint8_t[recordSize]());
        if (request == quandrel::RequestDabData)
            std::memcpy(record.get(), &head, sizeof(head));
        wire::takeRequestReply(request, record.get(), recordSize, reply, payload);
    }
    close(pair[0]);
    close(pair[1]);
    return 0;
}

#include "replyreading.h"

#include "device/requests.h"

#include <cstdlib>
#include <cstring>

namespace wire {

void* takeEnumerationRecord(const ReplyHeader& reply, const std::vector<uint8_t>& payload)
{
    if (reply.status != 0 || payload.size() != sizeof(quandrel::device_enum_record))
        return nullptr;
    void* record = std::malloc(sizeof(quandrel::device_enum_record));
    if (record)
        std::memcpy(record, payload.data(), payload.size());
    return record;
}

namespace {

// The bytes of the reply that make up the record, or 0 when the reply falls short of it.
size_t replyRecordSize(unsigned long request, const void* record, size_t recordSize,
                       const std::vector<uint8_t>& payload)
{
    // Byte 0 of a DAB data request is its mode.
    if (request != quandrel::RequestDabData || *static_cast<const uint8_t*>(record) == quandrel::DabDataQuery)
        return payload.size() >= recordSize ? recordSize : 0;

    // A fetch: the answered head says how long the item is.
    constexpr size_t headSize = sizeof(quandrel::dab_data_request);
    if (payload.size() < headSize)
        return 0;
    quandrel::dab_data_request answered;
    std::memcpy(&answered, payload.data(), headSize);
    const size_t itemSize = headSize + answered.length;
    if (itemSize > recordSize || payload.size() < itemSize)
        return 0;
    return itemSize;
}

} // namespace

int takeRequestReply(unsigned long request, void* record, size_t recordSize, const ReplyHeader& reply,
                     const std::vector<uint8_t>& payload)
{
    if (reply.status != 0)
        return reply.status < 0 ? reply.status : -1;
    const size_t size = replyRecordSize(request, record, recordSize, payload);
    if (size == 0)
        return -1;
    std::memcpy(record, payload.data(), size);
    return 0;
}

} // namespace wire

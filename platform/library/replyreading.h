// How the device library takes the service's replies into the caller's memory. A reply is
// taken only when it holds everything the caller will read: a success that carries fewer
// bytes than the record would leave the caller reading bytes nobody wrote.
#pragma once

#include "wireprotocol.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace wire {

// The enumeration record of a successful reply, in a block from malloc, or null when the
// reply is a failure or does not carry exactly one record.
void* takeEnumerationRecord(const ReplyHeader& reply, const std::vector<uint8_t>& payload);

// Copies the reply to `request` into `record`, which holds `recordSize` bytes (as
// quandrel::requestRecordSize gives them for the record as sent). Returns 0 when the reply
// succeeded and carried the whole record, else the reply's failure status or -1; the
// record is then left as it was. For a DAB data fetch the record is the head and the item
// it announces, which may be shorter than the room asked for but never longer.
int takeRequestReply(unsigned long request, void* record, size_t recordSize, const ReplyHeader& reply,
                     const std::vector<uint8_t>& payload);

} // namespace wire

// Request records travel as byte strings between the library and the service; these read a
// packed record out of one and write it back.
#pragma once

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <vector>

// The record at the start of `bytes`; bytes the client did not send read as zero.
template <typename Record>
Record recordFrom(const std::vector<uint8_t>& bytes)
{
    Record record {};
    // An empty vector's data() may be null, and memcpy from null is undefined even for no bytes.
    if (!bytes.empty())
        std::memcpy(&record, bytes.data(), std::min(sizeof(record), bytes.size()));
    return record;
}

// Writes `record` over the start of `bytes`, growing them to the record's size if needed.
template <typename Record>
void store(std::vector<uint8_t>& bytes, const Record& record)
{
    bytes.resize(std::max(bytes.size(), sizeof(record)));
    std::memcpy(bytes.data(), &record, sizeof(record));
}

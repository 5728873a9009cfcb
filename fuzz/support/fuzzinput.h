// Reads a fuzz input as a sequence of small fields. Past the end every field reads as zero
// or empty, so that every input means something.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

namespace fuzzsupport {

class FuzzInput
{
public:
    FuzzInput(const uint8_t* data, size_t size) : data(data), size(size) {}

    bool empty() const { return position >= size; }

    uint8_t byte() { return empty() ? 0 : data[position++]; }

    // Big-endian.
    uint16_t word()
    {
        const uint16_t high = byte();
        return uint16_t((high << 8) | byte());
    }

    // The next `count` bytes (fewer at the end), in a block of exactly their size, so that
    // a read past them shows under the address sanitizer.
    std::vector<uint8_t> bytes(size_t count)
    {
        count = std::min(count, size - std::min(position, size));
        std::vector<uint8_t> taken(data + position, data + position + count);
        position += count;
        return taken;
    }

    // A field of the length that a big-endian 16-bit word before it gives.
    std::vector<uint8_t> chunk() { return bytes(word()); }

    std::vector<uint8_t> rest() { return bytes(size); }

private:
    const uint8_t* data;
    size_t size;
    size_t position = 0;
};

// Copies as much of `field` as fits in `room` bytes at `target`.
inline void copyField(void* target, size_t room, const std::vector<uint8_t>& field)
{
    if (!field.empty())
        std::memcpy(target, field.data(), std::min(room, field.size()));
}

} // namespace fuzzsupport

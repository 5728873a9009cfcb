// The Band III channels of the DAB channel plan, in the order the tuner scans them; the
// tuner reports the channel it is on as an index into this table. (13E is 237488 kHz,
// 1712 kHz above 13D and below 13F.)
#pragma once

#include <cstdint>
#include <strings.h>

struct BandChannel {
    const char* name;
    uint32_t frequency;  // kHz
};

inline constexpr BandChannel BandThreeChannels[] = {
    { "5A", 174928 },  { "5B", 176640 },  { "5C", 178352 },  { "5D", 180064 },
    { "6A", 181936 },  { "6B", 183648 },  { "6C", 185360 },  { "6D", 187072 },
    { "7A", 188928 },  { "7B", 190640 },  { "7C", 192352 },  { "7D", 194064 },
    { "8A", 195936 },  { "8B", 197648 },  { "8C", 199360 },  { "8D", 201072 },
    { "9A", 202928 },  { "9B", 204640 },  { "9C", 206352 },  { "9D", 208064 },
    { "10A", 209936 }, { "10B", 211648 }, { "10C", 213360 }, { "10D", 215072 },
    { "11A", 216928 }, { "11B", 218640 }, { "11C", 220352 }, { "11D", 222064 },
    { "12A", 223936 }, { "12B", 225648 }, { "12C", 227360 }, { "12D", 229072 },
    { "13A", 230784 }, { "13B", 232496 }, { "13C", 234208 }, { "13D", 235776 },
    { "13E", 237488 }, { "13F", 239200 },
};
inline constexpr int BandThreeChannelCount = sizeof(BandThreeChannels) / sizeof(BandThreeChannels[0]);
static_assert(BandThreeChannelCount == 38, "38 Band III channels");

// Index of the channel named `name` (case-insensitive), or -1.
inline int bandChannelIndex(const char* name)
{
    for (int index = 0; index < BandThreeChannelCount; ++index) {
        if (strcasecmp(BandThreeChannels[index].name, name) == 0)
            return index;
    }
    return -1;
}

// Index of the channel whose centre frequency is `frequency` kHz, or -1.
inline int bandChannelAt(uint32_t frequency)
{
    for (int index = 0; index < BandThreeChannelCount; ++index) {
        if (BandThreeChannels[index].frequency == frequency)
            return index;
    }
    return -1;
}

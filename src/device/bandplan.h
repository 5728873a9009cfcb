// The bands the tuner receives. Band III of DAB: its channels in the order the tuner scans
// them; the tuner reports the channel it is on as an index into this table. (13E is
// 237488 kHz, 1712 kHz above 13D and below 13F.) The FM band: 87.5 to 108 MHz, stations on a
// 50 kHz raster. Plain C++, shared by the radio and the stand-in's driver service.
#pragma once

#include <cstdint>
#include <strings.h>

struct dab_channel {
    char name[4];
    uint32_t frequency;  // kHz
};

inline constexpr dab_channel dab_frequency_list[] = {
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
inline constexpr int DabChannelCount = int(sizeof(dab_frequency_list) / sizeof(dab_frequency_list[0]));
static_assert(DabChannelCount == 38, "38 Band III channels");

// Index of the channel named `name` (case-insensitive, "5C"), or -1.
inline int dabChannelIndex(const char* name)
{
    for (int index = 0; index < DabChannelCount; ++index) {
        if (strcasecmp(dab_frequency_list[index].name, name) == 0)
            return index;
    }
    return -1;
}

// Index of the channel whose centre frequency is `frequency` kHz, or -1.
inline int dabChannelAt(uint32_t frequency)
{
    for (int index = 0; index < DabChannelCount; ++index) {
        if (dab_frequency_list[index].frequency == frequency)
            return index;
    }
    return -1;
}

// The FM band in kHz, and the raster its stations lie on.
inline constexpr uint32_t FmBandStart = 87500;
inline constexpr uint32_t FmBandEnd = 108000;
inline constexpr uint32_t FmRaster = 50;

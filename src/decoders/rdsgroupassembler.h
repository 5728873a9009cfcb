// RDS groups from the blocks a Linux radio device reads out one by one. Plain C++, so that the
// driver service, which links none of the radio's libraries, compiles it in as it is.
#pragma once

#include <cstdint>

namespace rdsblock {

// One block as read() of a V4L2 radio device hands it out (the kernel's struct v4l2_rds_data,
// defined here so that the decoders need no kernel header): the block's low byte, its high
// byte, then its id in bits 0 to 2 with the tuner's verdict on it in bits 6 and 7.
struct Record {
    uint8_t lsb;
    uint8_t msb;
    uint8_t block;
};
static_assert(sizeof(Record) == 3, "the device hands out three bytes a block");

constexpr uint8_t IdMask = 0x07;
constexpr uint8_t IdA = 0;
constexpr uint8_t IdB = 1;
constexpr uint8_t IdC = 2;
constexpr uint8_t IdD = 3;
constexpr uint8_t IdCPrime = 4;  // block C of a version B group (the PI again)
constexpr uint8_t IdInvalid = 7;
constexpr uint8_t Corrected = 0x40;  // the tuner mended bit errors: the block is good
constexpr uint8_t Error = 0x80;      // not to be mended: its bytes are garbage

} // namespace rdsblock

// Puts blocks together into groups. A block flagged as an error never enters a group; a group
// is handed on only with its four blocks in order (A, B, C or C', D). Any other block (a gap,
// an error, an id out of order) drops the group being assembled, and the next A starts anew:
// an A that arrives out of order starts the next group itself.
class RdsGroupAssembler
{
public:
    // Takes the next block read; returns whether it completed a group, which group() then holds.
    bool add(const rdsblock::Record& record);
    // The last group completed: blocks A to D, each high byte first, as RdsDecoder::handleGroup
    // takes them.
    const uint8_t* group() const { return completed; }
    // Drops the group being assembled (the device was retuned or reopened).
    void reset() { next = 0; }

private:
    uint8_t assembling[8] = {};
    uint8_t completed[8] = {};
    int next = 0;  // the position the next block must fill: 0 (A) to 3 (D)
};

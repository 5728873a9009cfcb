// Puts the RDS blocks a Linux radio device hands out (struct v4l2_rds_data: block id A, B,
// C or C', D; bit 7 error, bit 6 corrected) together into groups. A block received with
// errors never enters a group; a group is complete only with its four blocks in order; a
// block out of order (one was lost or flagged) drops the group begun, and a new one starts
// at the next block A.
#pragma once

#include <array>
#include <cstdint>
#include <optional>

struct v4l2_rds_data;

class RdsBlockAssembler
{
public:
    using Group = std::array<uint16_t, 4>;  // A, B, C, D

    // Takes the next block; returns the group it completes, if any.
    std::optional<Group> add(const v4l2_rds_data& block);
    void reset() { expected = 0; }

private:
    Group blocks {};
    int expected = 0;  // the position of the block the group begun needs next (0: none begun)
};

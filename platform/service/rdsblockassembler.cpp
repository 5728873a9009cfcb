#include "rdsblockassembler.h"

#include <linux/videodev2.h>

namespace {

// The place of a block in its group, -1 for a block that cannot be placed.
int positionOf(uint8_t block)
{
    switch (block & V4L2_RDS_BLOCK_MSK) {
    case V4L2_RDS_BLOCK_A: return 0;
    case V4L2_RDS_BLOCK_B: return 1;
    case V4L2_RDS_BLOCK_C:
    case V4L2_RDS_BLOCK_C_ALT: return 2;
    case V4L2_RDS_BLOCK_D: return 3;
    default: return -1;
    }
}

} // namespace

std::optional<RdsBlockAssembler::Group> RdsBlockAssembler::add(const v4l2_rds_data& block)
{
    const int position = (block.block & V4L2_RDS_BLOCK_ERROR) ? -1 : positionOf(block.block);
    if (position < 0 || position != expected) {
        // A gap: what was begun is lost; a block A starts the next group at once.
        expected = 0;
        if (position != 0)
            return std::nullopt;
    }
    blocks[size_t(position)] = uint16_t(block.msb << 8 | block.lsb);
    if (++expected < 4)
        return std::nullopt;
    expected = 0;
    return blocks;
}

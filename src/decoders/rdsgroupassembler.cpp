#include "decoders/rdsgroupassembler.h"

#include <cstring>

namespace {

// The position of a block in its group by its id; -1 for an id no block has. Si470x tuners
// report C for the block C of version B groups too, so C and C' both stand in third place
// whatever the group's version.
int positionOf(uint8_t id)
{
    switch (id) {
    case rdsblock::IdA:
        return 0;
    case rdsblock::IdB:
        return 1;
    case rdsblock::IdC:
    case rdsblock::IdCPrime:
        return 2;
    case rdsblock::IdD:
        return 3;
    default:
        return -1;
    }
}

} // namespace

bool RdsGroupAssembler::add(const rdsblock::Record& record)
{
    const int position = (record.block & rdsblock::Error) ? -1 : positionOf(record.block & rdsblock::IdMask);
    if (position < 0) {
        next = 0;
        return false;
    }
    if (position != next) {
        next = 0;
        if (position != 0)
            return false;
    }
    assembling[2 * position] = record.msb;
    assembling[2 * position + 1] = record.lsb;
    if (++next < 4)
        return false;
    next = 0;
    std::memcpy(completed, assembling, sizeof completed);
    return true;
}

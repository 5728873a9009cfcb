// RDS as a Linux radio device reads it out: three-byte blocks (tuner's id and verdict), for
// the tests of assembling them into groups and of decoding them; and the stations whose
// groups those tests send, as blocks.
#pragma once

#include "broadcast.h"
#include "rdsgroups.h"
#include "decoders/rdsdecoder.h"
#include "decoders/rdsgroupassembler.h"

#include <QRandomGenerator>
#include <QVector>

namespace rds {

using Blocks = QVector<rdsblock::Record>;

inline rdsblock::Record record(quint16 word, quint8 block)
{
    return {quint8(word & 0xFF), quint8(word >> 8), block};
}

// The blocks of `groups` as the device reads them out: A, B, C (C' in version B groups), D.
inline Blocks blocksOf(const Groups& groups)
{
    Blocks result;
    for (const QByteArray& group : groups) {
        const bool versionB = quint8(group.at(2)) & 0x08;
        const quint8 ids[4] = {rdsblock::IdA, rdsblock::IdB, versionB ? rdsblock::IdCPrime : rdsblock::IdC,
                               rdsblock::IdD};
        for (int b = 0; b < 4; ++b)
            result.append(record(pair(group, 2 * b), ids[b]));
    }
    return result;
}

// `blocks` with `percent` % of them, chosen by a generator seeded with `seed` (the same ones
// on every run), flagged with `flag`. A block flagged as an error carries garbage, its id
// too half of the time; a corrected one keeps its bytes, as the tuner mended them.
inline Blocks flagged(Blocks blocks, int percent, quint8 flag, quint32 seed)
{
    QRandomGenerator random(seed);
    for (rdsblock::Record& block : blocks) {
        if (int(random.bounded(100)) >= percent)
            continue;
        if (flag & rdsblock::Error) {
            block.lsb = quint8(random.bounded(256));
            block.msb = quint8(random.bounded(256));
            if (random.bounded(2))
                block.block = quint8(random.bounded(8));
        }
        block.block |= flag;
    }
    return blocks;
}

// The group sequence with each run of equal groups taken once: what the radio decodes of a
// station, since the tuner hands a group out until the next one comes and the worker reads
// each only once.
inline Groups withoutRepeats(const Groups& groups)
{
    Groups result;
    for (const QByteArray& group : groups)
        if (result.isEmpty() || result.constLast() != group)
            result.append(group);
    return result;
}

// What the radio decodes of a station through the way a radio device hands RDS on: blocks
// into groups, each group read once (the worker reads a group again until the next comes and
// takes it once), into the decoder.
struct BlockReceiver {
    RdsGroupAssembler assembler;
    RdsDecoder decoder;
    QByteArray lastGroup;

    // Returns whether the block completed a group that the decoder took.
    bool add(const rdsblock::Record& block)
    {
        if (!assembler.add(block))
            return false;
        const QByteArray group(reinterpret_cast<const char*>(assembler.group()), 8);
        if (group == lastGroup)
            return false;
        lastGroup = group;
        decoder.handleGroup(assembler.group());
        return true;
    }
};

// The stand-in's station from the moment it was tuned, `index` groups after its start: `count`
// groups, the clock starting at 2024-06-01 10:30 UTC and the station's local time two hours
// ahead.
inline Groups standInStation(const broadcast::RdsProgramme& programme, quint64 index, int count)
{
    Groups result;
    const qint64 start = 1717237800;  // 2024-06-01 10:30 UTC
    for (int i = 0; i < count; ++i, ++index) {
        const qint64 now = start + qint64(index) * broadcast::RdsGroupMicroseconds / 1000000;
        const broadcast::RdsGroup group = broadcast::rdsGroupAt(programme, index, now, 4);
        QByteArray blocks(8, '\0');
        for (int b = 0; b < 4; ++b) {
            blocks[2 * b] = char(group.blocks[b] >> 8);
            blocks[2 * b + 1] = char(group.blocks[b] & 0xFF);
        }
        result.append(blocks);
    }
    return result;
}

} // namespace rds

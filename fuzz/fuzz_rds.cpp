// RDS groups from the air: the input is a run of groups (eight block bytes each) for the
// RdsDecoder. After every group the decoded values keep the rules of RDS (support/rdsrules.h),
// and two more decoders run beside it on the same groups:
//  - one is handed every group twice, as a tuner hands out its latest group until the next
//    arrives: a group read again changes nothing, now or later;
//  - one is never handed the groups the decoder has no use for (types it does not read, and
//    clock times that cannot be): such a group changes nothing but the programme
//    identification, programme type and traffic programme flag that every group carries.
// The alternate frequencies (each in the FM band, once, 25 at the most: the rules) change only
// with a 0A group, the one group that carries them.
#include "support/fuzzinput.h"
#include "support/rdsrules.h"
#include "decoders/nowplaying.h"
#include "decoders/rdsdecoder.h"

#include <bitset>
#include <cstdio>
#include <cstdlib>

namespace {

quint16 block(const quint8 blocks[8], int n)
{
    return quint16((blocks[2 * n] << 8) | blocks[2 * n + 1]);
}

// The group types that RadioText Plus was announced for (3A, application 0x4BD7), whether
// or not the decoder took the announcement: groups of these types are left to the decoder.
class Announcements
{
public:
    void note(const quint8 blocks[8])
    {
        const quint16 blockB = block(blocks, 1);
        if ((blockB >> 11) == (3 << 1) && block(blocks, 3) == 0x4BD7)
            announced.set((blockB & 0x1F) >> 1);
    }
    bool has(int groupType) const { return announced.test(size_t(groupType)); }

private:
    std::bitset<16> announced;
};

// A group no decoder of name, text, programme type, traffic flags, clock time and
// RadioText Plus has any use for beyond blocks A and B.
bool isUseless(const quint8 blocks[8], const Announcements& announcements)
{
    const quint16 blockB = block(blocks, 1);
    const int groupType = blockB >> 12;
    const bool versionB = blockB & 0x0800;
    switch (groupType) {
    case 0:
    case 2:
        return false;
    case 3:
        return versionB || block(blocks, 3) != 0x4BD7;
    case 4: {
        if (versionB)
            return true;
        const quint16 blockC = block(blocks, 2);
        const quint16 blockD = block(blocks, 3);
        const int hour = ((blockC & 0x01) << 4) | (blockD >> 12);
        const int minute = (blockD >> 6) & 0x3F;
        const int halfHours = blockD & 0x1F;
        return hour > 23 || minute > 59 || halfHours > 24;
    }
    default:
        return versionB || !announcements.has(groupType);
    }
}

NowPlaying decoded(const RdsDecoder& decoder)
{
    NowPlaying now;
    decoder.writeTo(now);
    return now;
}

[[noreturn]] void fail(const char* what)
{
    std::fprintf(stderr, "fuzz_rds: %s\n", what);
    std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzzsupport::FuzzInput input(data, size);
    RdsDecoder decoder;
    RdsDecoder readTwice;
    RdsDecoder spared;  // spared the useless groups
    Announcements announcements;
    while (!input.empty()) {
        quint8 blocks[8] = {};
        fuzzsupport::copyField(blocks, sizeof blocks, input.bytes(8));
        announcements.note(blocks);

        const QVector<quint32> frequenciesBefore = decoder.alternateFrequencies();
        decoder.handleGroup(blocks);
        const NowPlaying now = decoded(decoder);
        const QString broken = rds::brokenRule(blocks, now);
        if (!broken.isEmpty())
            fail(qPrintable(broken));
        if ((blocks[2] & 0xF8) != 0x00 && now.alternateFrequencies != frequenciesBefore)
            fail("alternate frequencies changed with a group other than 0A");

        readTwice.handleGroup(blocks);
        readTwice.handleGroup(blocks);
        if (decoded(readTwice) != now)
            fail("a group read twice changed more than once");

        if (!isUseless(blocks, announcements))
            spared.handleGroup(blocks);
        NowPlaying sparedNow = decoded(spared);
        sparedNow.hasProgrammeIdentification = now.hasProgrammeIdentification;
        sparedNow.programmeIdentification = now.programmeIdentification;
        sparedNow.programmeType = now.programmeType;
        sparedNow.programmeTypeName = now.programmeTypeName;
        sparedNow.trafficProgramme = now.trafficProgramme;
        if (sparedNow != now)
            fail("a group the decoder has no use for changed more than blocks A and B");
    }
    return 0;
}

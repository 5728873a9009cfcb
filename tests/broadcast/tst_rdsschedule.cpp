// The RDS schedule of a simulated station, read back with a small decoder of its own.
#include "broadcast.h"

#include <QtTest>

#include <QSet>

#include <cmath>
#include <map>

namespace {

// 2024-06-01 10:30:00 UTC, a minute edge; five seconds later is none.
constexpr int64_t MinuteEdge = 1717237800;
// Five seconds past a minute edge, so groups asked for at this time carry no clock-time group,
// which clockTimeGroups == 0 confirms below.
constexpr int64_t NotAnEdge = MinuteEdge + 5;

// The few RDS codes of the texts below that differ from ASCII.
QChar rdsCharacter(uint8_t code)
{
    // Codes not in this map become the Latin-1 character of the same value through QChar(code).
    static const std::map<uint8_t, QChar> accented = {
        {0x82, QChar(0x00E9)}, {0x97, QChar(0x00F6)}, {0x99, QChar(0x00FC)}, {0xA9, QChar(0x20AC)}};
    const auto found = accented.find(code);
    return found != accented.end() ? found->second : QChar(code);
}

// What a receiver collects from a run of groups.
struct RdsDecoder {
    uint16_t pi = 0;
    bool versionB = false;
    // Eight characters, written two at a time by the segment address of each type 0 group;
    // segments never received stay NUL.
    QByteArray ps = QByteArray(8, '\0');
    QByteArray radioText;
    // -1 until the first type 2 group; afterwards the last A/B flag seen, with abFlips counting
    // its changes.
    int abFlag = -1;
    int abFlips = 0;
    std::map<int, uint16_t> afPairs;          // by the first code of each pair, no duplicates
    int groupsWithWrongPi = 0;
    int groupsWithWrongVersion = 0;
    int clockTimeGroups = 0;

    // Folds one group into the state: PS, radio text and AF pairs are assembled across groups, PI,
    // version and clock-time groups are only counted.
    void take(const broadcast::RdsGroup& group)
    {
        const uint16_t* b = group.blocks;
        // Block B has the group type in its top four bits and the version B flag at 0x0800.
        const int type = b[1] >> 12;
        const bool groupVersionB = b[1] & 0x0800;
        // Block A must hold the expected PI, and a version B group repeats it in block C.
        if (b[0] != pi || (groupVersionB && b[2] != pi))
            ++groupsWithWrongPi;
        // Type 4 groups are exempt from the version check.
        if (type != 4 && groupVersionB != versionB)
            ++groupsWithWrongVersion;
        if (type == 0) {
            // The two low bits of block B pick one of four PS segments; block D holds its two
            // characters, e.g. segment 2 writes ps[4] and ps[5].
            const int segment = b[1] & 3;
            ps[2 * segment] = char(b[3] >> 8);
            ps[2 * segment + 1] = char(b[3] & 0xFF);
            // Only 0A groups carry AF pairs in block C; in 0B block C is the PI again.
            if (!groupVersionB)
                afPairs[b[2] >> 8] = b[2];
        } else if (type == 2) {
            const int flag = (b[1] >> 4) & 1;
            // A changed A/B flag means a new text, so everything collected so far is dropped
            // before the new segment is written.
            if (abFlag >= 0 && flag != abFlag) {
                ++abFlips;
                radioText.clear();
            }
            abFlag = flag;
            const int segment = b[1] & 0x0F;
            // 2A carries four characters per segment (blocks C and D), 2B only two (block D), so
            // segment 15 ends at character 64 or 32; the buffer only grows to the highest segment
            // seen.
            const int perGroup = groupVersionB ? 2 : 4;
            if (radioText.size() < (segment + 1) * perGroup)
                radioText.resize((segment + 1) * perGroup);
            char* at = radioText.data() + segment * perGroup;
            if (groupVersionB) {
                at[0] = char(b[3] >> 8);
                at[1] = char(b[3] & 0xFF);
            } else {
                at[0] = char(b[2] >> 8);
                at[1] = char(b[2] & 0xFF);
                at[2] = char(b[3] >> 8);
                at[3] = char(b[3] & 0xFF);
            }
        } else if (type == 4) {
            ++clockTimeGroups;
        }
    }

    // Reads up to the first 0x0D, the end mark a short text is sent with; whatever follows it is
    // padding.
    static QString text(const QByteArray& bytes)
    {
        QString result;
        for (char c : bytes) {
            if (uint8_t(c) == 0x0D)
                break;
            result += rdsCharacter(uint8_t(c));
        }
        return result;
    }
    QString programmeService() const { return text(ps); }
    QString radioTextShown() const { return text(radioText); }
    QVector<int> alternativeFrequencyList() const
    {
        // (224 + N, AF1) then pairs of further AFs; 205 fills.
        QVector<int> list;
        int count = 0;
        for (const auto& [first, pairValue] : afPairs) {
            // Codes 225 to 249 announce the list size N = code - 224 with AF1 in the low byte; AF1
            // is prepended because the map visits pairs by first code, e.g. codes 16, 78, 142, 165
            // arrive as pairs (228, 16), (78, 142), (165, 205) and are visited as 78, 165, 228.
            if (first >= 225 && first <= 249) {
                count = first - 224;
                list.prepend(pairValue & 0xFF);
            } else if (first != 224) {
                list << first;
                if ((pairValue & 0xFF) != 205)
                    list << (pairValue & 0xFF);
            }
        }
        // A list whose size differs from the announced count comes back as {-1}, so a short or
        // overfull reading fails the comparison.
        return count == list.size() ? list : QVector<int>{-1};
    }
};

// A six-character PS that the decoder sees padded with two spaces, a 61-character text within the
// 64 of version A, and four AFs.
broadcast::RdsProgramme programme(bool versionB)
{
    broadcast::RdsProgramme p;
    p.pi = 0xD318;
    p.pty = 10;
    p.trafficProgramme = true;
    p.ps = "Café 1";
    p.radioTexts = {"Hörerwünsche bis 20 Uhr: 555 0101 - nur 1€ pro Anruf, danke!!"};
    p.versionB = versionB;
    p.alternateFrequencies = {89100, 95300, 101700, 104000};
    return p;
}

RdsDecoder decode(const broadcast::RdsProgramme& p, uint64_t first, uint64_t count, int64_t time)
{
    RdsDecoder decoder;
    decoder.pi = p.pi;
    decoder.versionB = p.versionB;
    // Indexes count from the tune; every group is asked for with the same time and an offset of 4,
    // so the clock does not move during a run.
    for (uint64_t index = first; index < first + count; ++index)
        decoder.take(broadcast::rdsGroupAt(p, index, time, 4));
    return decoder;
}

uint64_t firstGroupAfter(double seconds)
{
    // Rounding up keeps a group that starts before the given second out, so [firstGroupAfter(a),
    // firstGroupAfter(b)) holds just the groups that start in [a, b).
    return uint64_t(std::ceil(seconds * 1e6 / broadcast::RdsGroupMicroseconds));
}

} // namespace

class RdsScheduleTest : public QObject
{
    Q_OBJECT

private slots:
    void cycleCarriesNameAndText_data()
    {
        QTest::addColumn<bool>("versionB");
        QTest::addColumn<QString>("expectedText");
        const QString text = programme(false).radioTexts[0].c_str();
        QTest::newRow("version A") << false << text;
        // Version B fits two characters into each of 16 segments, so only the first 32 characters
        // go out.
        QTest::newRow("version B: 32 characters") << true << text.left(32);
    }

    void cycleCarriesNameAndText()
    {
        QFETCH(bool, versionB);
        QFETCH(QString, expectedText);
        const broadcast::RdsProgramme p = programme(versionB);
        // Five seconds: well within one radio text period, long enough for every segment.
        const RdsDecoder decoder = decode(p, 0, 57, NotAnEdge);
        QCOMPARE(decoder.groupsWithWrongPi, 0);
        QCOMPARE(decoder.groupsWithWrongVersion, 0);
        QCOMPARE(decoder.programmeService(), QString("Café 1  "));
        QCOMPARE(decoder.radioTextShown(), expectedText);
        QCOMPARE(decoder.abFlips, 0);
        QCOMPARE(decoder.clockTimeGroups, 0);
        // The AF list is only read for version A, where 0A groups carry it in block C.
        if (!versionB)
            QCOMPARE(decoder.alternativeFrequencyList(), (QVector<int>{16, 78, 142, 165}));
    }

    void blockBCarriesTypePtyAndTp()
    {
        const broadcast::RdsProgramme p = programme(true);
        for (uint64_t index = 0; index < 20; ++index) {
            const uint16_t b = broadcast::rdsGroupAt(p, index, NotAnEdge, 0).blocks[1];
            // PTY sits in bits 5 to 9, TP at 0x0400 and the version B flag at 0x0800, in every
            // group type.
            QCOMPARE((b >> 5) & 0x1F, 10);
            QVERIFY(b & 0x0400);
            QVERIFY(b & 0x0800);
        }
    }

    void shortTextEndsWithCarriageReturn()
    {
        broadcast::RdsProgramme p = programme(false);
        p.radioTexts = {"Kurz"};
        QSet<int> segments;
        for (uint64_t index = 0; index < 40; ++index) {
            const auto group = broadcast::rdsGroupAt(p, index, NotAnEdge, 0);
            if (group.blocks[1] >> 12 == 2)
                segments << (group.blocks[1] & 0x0F);
        }
        // "Kurz" fills segment 0; the 0x0D padded with spaces fills segment 1, nothing after.
        QCOMPARE(segments, (QSet<int>{0, 1}));
        const RdsDecoder decoder = decode(p, 0, 40, NotAnEdge);
        // text() would stop at the 0x0D, so the raw bytes are compared to see the spaces that pad
        // segment 1.
        QCOMPARE(decoder.radioText.left(8), QByteArray("Kurz\r   "));
    }

    void textFlagFollowsTextChanges_data()
    {
        QTest::addColumn<QStringList>("texts");
        QTest::addColumn<int>("period");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<int>("flag");
        // Flag 0 for the first text, flipping whenever a text differs from the one before, the
        // wrap from the last text back to the first included.
        const QStringList two{"Erster Text", "Zweiter Text"};
        const QStringList repeated{"Gleich", "Gleich", "Anders"};
        QTest::newRow("first text") << two << 0 << "Erster Text" << 0;
        QTest::newRow("second text flips") << two << 1 << "Zweiter Text" << 1;
        QTest::newRow("first again flips back") << two << 2 << "Erster Text" << 0;
        QTest::newRow("same text keeps the flag") << repeated << 1 << "Gleich" << 0;
        QTest::newRow("different text after it flips") << repeated << 2 << "Anders" << 1;
        QTest::newRow("back to the first after a pass") << repeated << 3 << "Gleich" << 0;
        // For Gleich, Gleich, Anders, periods 0 to 5 give flags 0, 0, 1, 0, 0, 1, so period 5
        // expects 1.
        QTest::newRow("second pass keeps counting") << repeated << 5 << "Anders" << 1;
        QTest::newRow("single text never flips") << QStringList{"Allein"} << 7 << "Allein" << 0;
    }

    void textFlagFollowsTextChanges()
    {
        QFETCH(QStringList, texts);
        QFETCH(int, period);
        QFETCH(QString, shown);
        QFETCH(int, flag);
        broadcast::RdsProgramme p = programme(false);
        p.radioTextSeconds = 4;
        p.radioTexts.clear();
        for (const QString& text : texts)
            p.radioTexts.push_back(text.toStdString());
        // The groups of the whole period, none from its neighbours.
        const uint64_t first = firstGroupAfter(period * 4.0);
        const uint64_t end = firstGroupAfter((period + 1) * 4.0);
        const RdsDecoder decoder = decode(p, first, end - first, NotAnEdge);
        // No flip inside a period shows the flag only changes between periods, whose neighbours
        // the group range leaves out.
        QCOMPARE(decoder.abFlips, 0);
        QCOMPARE(decoder.abFlag, flag);
        QCOMPARE(decoder.radioTextShown(), shown);
    }

    void radioTextPlusTagsTheTextOnAir()
    {
        // Two tagged songs and an untagged text, 4 s each.
        broadcast::RdsProgramme p = programme(false);
        p.radioTextSeconds = 4;
        p.radioTexts = {"Jetzt: Mira Kessler - Sommerwind", "Jetzt: Jonas Brandt - Nachtzug", "Gleich: Wetter"};
        // Tags give start and length in characters of their text: start 7, length 12 is the name
        // after "Jetzt: ", start 22 the title after " - "; the third text has no tag list.
        p.radioTextTags = {{{broadcast::TagItemArtist, 7, 12}, {broadcast::TagItemTitle, 22, 10}},
                           {{broadcast::TagItemArtist, 7, 12}, {broadcast::TagItemTitle, 22, 8}}};

        struct Seen {
            int announcements = 0;
            int slowLabelling = 0;
            QSet<int> toggles;
            QSet<int> running;
            QSet<QString> tagged;  // "type:text" of every tag, read against the text on air
        };
        const QStringList onAir = {"Jetzt: Mira Kessler - Sommerwind", "Jetzt: Jonas Brandt - Nachtzug", "Gleich: Wetter"};
        QVector<Seen> periods(3);
        for (int period = 0; period < 3; ++period) {
            Seen& seen = periods[period];
            const QString text = onAir[period];
            for (uint64_t index = firstGroupAfter(period * 4.0); index < firstGroupAfter((period + 1) * 4.0); ++index) {
                const broadcast::RdsGroup group = broadcast::rdsGroupAt(p, index, NotAnEdge, 0);
                const uint16_t* b = group.blocks;
                const int typeAndVersion = b[1] >> 11;
                // The 3A group announces the application: block B's low five bits are the group
                // type 11 with version A, 11 << 1 = 22, and block C is 0.
                if (typeAndVersion == 3 << 1) {  // 3A: RT+ travels in 11A, AID 0x4BD7
                    QCOMPARE(b[1] & 0x1F, 11 << 1);
                    QCOMPARE(b[2], uint16_t(0));
                    QCOMPARE(b[3], uint16_t(0x4BD7));
                    ++seen.announcements;
                } else if (typeAndVersion == 11 << 1) {
                    seen.toggles << ((b[1] >> 4) & 1);
                    seen.running << ((b[1] >> 3) & 1);
                    // First tag: a six-bit type split 3 bits in block B and 3 in block C, then six
                    // bits of start and six of length minus one.
                    const int type1 = ((b[1] & 0x07) << 3) | (b[2] >> 13);
                    const int start1 = (b[2] >> 7) & 0x3F;
                    const int length1 = ((b[2] >> 1) & 0x3F) + 1;
                    // Second tag: type from one bit of C and five of D, then six bits of start and
                    // five of length minus one, e.g. a title of 8 goes out as 7.
                    const int type2 = ((b[2] & 1) << 5) | (b[3] >> 11);
                    const int start2 = (b[3] >> 5) & 0x3F;
                    const int length2 = (b[3] & 0x1F) + 1;
                    // Type 0 marks an empty tag slot and is skipped; the expectations below show
                    // the artist as type 4 and the title as type 1.
                    if (type1)
                        seen.tagged << QString::number(type1) + ":" + text.mid(start1, length1);
                    if (type2)
                        seen.tagged << QString::number(type2) + ":" + text.mid(start2, length2);
                } else if (typeAndVersion == 1 << 1) {
                    ++seen.slowLabelling;
                }
            }
            QVERIFY(seen.announcements > 0);
            QCOMPARE(seen.slowLabelling, 0);  // the slots go to RadioText Plus
            QCOMPARE(seen.toggles.size(), 1);
        }
        QCOMPARE(periods[0].tagged, (QSet<QString>{"4:Mira Kessler", "1:Sommerwind"}));
        QCOMPARE(periods[1].tagged, (QSet<QString>{"4:Jonas Brandt", "1:Nachtzug"}));
        QCOMPARE(periods[0].running, QSet<int>{1});
        QVERIFY(periods[0].toggles != periods[1].toggles);  // a new item
        QCOMPARE(periods[2].running, QSet<int>{0});         // nothing tagged on air
        QVERIFY(periods[2].tagged.isEmpty());
    }

    // The RadioText Plus item toggle flips once per new tagged item: a tagged text that does
    // not go on with the same tagged text right before it (an untagged text ends the item).
    // Texts starting with "Song" are tagged, the others are not.
    void itemToggleFlipsPerNewItem_data()
    {
        QTest::addColumn<QStringList>("texts");
        QTest::newRow("song, untagged, song") << QStringList{"Song A", "News", "Song B"};
        QTest::newRow("two songs, then untagged") << QStringList{"Song A", "Song B", "News"};
        QTest::newRow("one song and untagged") << QStringList{"Song A", "News"};
        QTest::newRow("three songs") << QStringList{"Song A", "Song B", "Song C"};
        QTest::newRow("a song twice in a row") << QStringList{"Song A", "Song A", "News", "Song B"};
        QTest::newRow("one song only") << QStringList{"Song A"};
    }

    void itemToggleFlipsPerNewItem()
    {
        QFETCH(QStringList, texts);
        broadcast::RdsProgramme p = programme(false);
        p.radioTextSeconds = 4;
        p.radioTexts.clear();
        for (const QString& text : texts) {
            p.radioTexts.push_back(text.toStdString());
            // One tag list per text, empty for the untagged ones, so lists and texts line up by
            // index.
            p.radioTextTags.push_back({});
            if (text.startsWith("Song"))
                p.radioTextTags.back().push_back({broadcast::TagItemTitle, 0, uint8_t(text.size())});
        }

        // Three passes over the texts: the item toggle of each period while an item runs.
        int lastToggle = -1;
        // Three passes cover the wrap from the last text back to the first as well as the order
        // within a pass.
        for (int period = 0; period < 3 * texts.size(); ++period) {
            QSet<bool> toggles;
            for (uint64_t index = firstGroupAfter(period * 4.0); index < firstGroupAfter((period + 1) * 4.0); ++index) {
                const broadcast::RdsGroup group = broadcast::rdsGroupAt(p, index, NotAnEdge, 0);
                const uint16_t blockB = group.blocks[1];
                // Only 11A groups with the running bit count, and untagged periods must have none
                // of these.
                if (blockB >> 11 == 11 << 1 && (blockB & 0x08))  // 11A, item running
                    toggles << bool(blockB & 0x10);
            }
            const QString text = texts[period % texts.size()];
            QCOMPARE(toggles.size(), text.startsWith("Song") ? 1 : 0);
            if (toggles.isEmpty())
                continue;
            const int toggle = *toggles.begin();
            // The toggle is compared with that of the last tagged period, which may lie before
            // untagged periods, while the text just before decides whether an item is new.
            if (period > 0 && lastToggle >= 0) {
                const QString before = texts[(period - 1) % texts.size()];
                // E.g. Song A, Song A, News, Song B: period 1 keeps the toggle, period 3 flips
                // because News came before, and period 4 flips again as Song A follows Song B.
                const bool newItem = !before.startsWith("Song") || before != text;
                QVERIFY2((toggle != lastToggle) == newItem, qPrintable(QString("period %1").arg(period)));
            }
            lastToggle = toggle;
        }
    }

    void stationWithoutTagsSendsNoRadioTextPlus()
    {
        const broadcast::RdsProgramme p = programme(false);
        for (uint64_t index = 0; index < 200; ++index) {
            const int type = broadcast::rdsGroupAt(p, index, NotAnEdge, 0).blocks[1] >> 12;
            // A station without tag lists sends neither type 3 nor type 11 groups.
            QVERIFY2(type != 3 && type != 11, qPrintable(QString::number(type)));
        }
    }

    // Block C of the 0A groups, one pass over the list from the tune on; 0B groups carry the PI.
    void alternateFrequencyLists_data()
    {
        QTest::addColumn<QVector<uint32_t>>("frequencies");
        QTest::addColumn<QVector<uint16_t>>("pairs");
        // 0xE0CD is 224 (no AF) with the filler 205.
        QTest::newRow("none: no AF") << QVector<uint32_t>{} << QVector<uint16_t>{0xE0CD};
        // 0xE1 = 225 announces one AF, and 0x10 = 16 stands for 89.1 MHz as (89.1 - 87.5) / 0.1.
        QTest::newRow("one") << QVector<uint32_t>{89100} << QVector<uint16_t>{0xE110};
        QTest::newRow("two: the last pair filled") << QVector<uint32_t>{89100, 95300} << QVector<uint16_t>{0xE210, 0x4ECD};
        QTest::newRow("three") << QVector<uint32_t>{89100, 95300, 101700} << QVector<uint16_t>{0xE310, 0x4E8E};
        // 87.6 MHz is code 1 and 107.9 MHz code 204, the lowest and highest, so the second pair is
        // 204 with filler 205.
        QTest::newRow("the band's edges") << QVector<uint32_t>{87600, 107900} << QVector<uint16_t>{0xE201, 0xCCCD};
        // 87.5 and 108.0 MHz fall outside codes 1 to 204, 95.35 MHz is off the 100 kHz raster and
        // the second 89.1 MHz repeats, leaving the pairs of "two".
        QTest::newRow("off the band or the raster, repeats: not sent")
            << QVector<uint32_t>{87500, 89100, 95350, 89100, 108000, 95300} << QVector<uint16_t>{0xE210, 0x4ECD};
        // 30 frequencies 500 kHz apart from 88.0 MHz (codes 5, 10, ...): the first 25 go out.
        QVector<uint32_t> thirty;
        // 0xF9 = 249 = 224 + 25 announces 25 AFs with code 5 (88.0 MHz) first; the loop adds pairs
        // (10, 15) up to (120, 125), twelve pairs and 24 more codes.
        QVector<uint16_t> first25 = {0xF905};
        for (uint32_t i = 0; i < 30; ++i)
            thirty << 88000 + 500 * i;
        for (int code = 10; code <= 125; code += 10)
            first25 << uint16_t((code << 8) | (code + 5));
        QTest::newRow("25 at the most") << thirty << first25;
    }

    void alternateFrequencyLists()
    {
        QFETCH(QVector<uint32_t>, frequencies);
        QFETCH(QVector<uint16_t>, pairs);
        for (const bool versionB : {false, true}) {
            broadcast::RdsProgramme p = programme(versionB);
            p.alternateFrequencies.assign(frequencies.begin(), frequencies.end());
            QVector<uint16_t> sent;
            // Block C of type 0 groups is collected until the list has gone out twice plus one
            // pair, so its restart after the last pair shows.
            for (uint64_t index = 0; sent.size() < 2 * pairs.size() + 1; ++index) {
                const broadcast::RdsGroup group = broadcast::rdsGroupAt(p, index, NotAnEdge, 0);
                if (group.blocks[1] >> 12 == 0)
                    sent << group.blocks[2];
            }
            // Version A repeats the list from its first pair; version B has the PI in every block
            // C, whatever the list.
            QVector<uint16_t> expected = versionB ? QVector<uint16_t>(sent.size(), p.pi) : pairs + pairs;
            if (!versionB)
                expected << pairs.first();
            QCOMPARE(sent, expected);
        }
    }

    // The TA flag of the type 0 groups: on for the first seconds of every period on the UTC
    // clock (MinuteEdge is an even minute), TP set throughout.
    void trafficAnnouncementFollowsTheClock_data()
    {
        QTest::addColumn<int>("seconds");
        QTest::addColumn<int>("every");
        QTest::addColumn<int>("after");  // seconds after MinuteEdge
        QTest::addColumn<bool>("announcing");
        // MinuteEdge is a multiple of 120 and of 300 seconds, so "after" is the position in the
        // period: 329 is 29 s into the second 300 s period, inside its 30 s.
        QTest::newRow("an announcement starts") << 20 << 120 << 0 << true;
        QTest::newRow("its last second") << 20 << 120 << 19 << true;
        QTest::newRow("over after 20 s") << 20 << 120 << 20 << false;
        QTest::newRow("an odd minute") << 20 << 120 << 60 << false;
        QTest::newRow("quiet up to the next") << 20 << 120 << 119 << false;
        QTest::newRow("the next one") << 20 << 120 << 120 << true;
        QTest::newRow("another schedule") << 30 << 300 << 329 << true;
        QTest::newRow("no announcements") << 0 << 120 << 0 << false;
        QTest::newRow("announcing throughout") << 120 << 120 << 100 << true;
    }

    void trafficAnnouncementFollowsTheClock()
    {
        QFETCH(int, seconds);
        QFETCH(int, every);
        QFETCH(int, after);
        QFETCH(bool, announcing);
        broadcast::RdsProgramme p = programme(false);
        p.trafficAnnouncementSeconds = seconds;
        p.trafficAnnouncementEverySeconds = every;
        int basicGroups = 0;
        for (uint64_t index = 0; index < 40; ++index) {
            const uint16_t b = broadcast::rdsGroupAt(p, index, MinuteEdge + after, 0).blocks[1];
            // TP stays set in every group type, whether or not TA is on.
            QVERIFY(b & 0x0400);
            if (b >> 12 != 0)
                continue;
            ++basicGroups;
            // TA is bit 4 of block B and is only checked in type 0 groups.
            QCOMPARE(bool(b & 0x10), announcing);
        }
        QVERIFY(basicGroups > 0);
    }

    void clockTimeMatchesWorkedExample()
    {
        broadcast::RdsProgramme p = programme(false);
        p.trafficProgramme = false;
        // Index 0 at a minute edge gives the clock-time group; with TP cleared, block B holds only
        // type 4A, PTY 10 and the top bits of the MJD.
        const auto group = broadcast::rdsGroupAt(p, 0, MinuteEdge, 4);
        QCOMPARE(group.blocks[0], uint16_t(0xD318));
        // Read with the bit layout of clockTimeDecodes, these blocks give MJD 60462, 10:30 UTC and
        // offset 4.
        QCOMPARE(group.blocks[1], uint16_t(0x4141));
        QCOMPARE(group.blocks[2], uint16_t(0xD85C));
        QCOMPARE(group.blocks[3], uint16_t(0xA784));
    }

    void clockTimeDecodes_data()
    {
        QTest::addColumn<qint64>("time");
        QTest::addColumn<int>("offset");
        QTest::addColumn<int>("mjd");
        QTest::addColumn<int>("hour");
        QTest::addColumn<int>("minute");
        // -10 goes out as the sign bit 0x20 with magnitude 10, while hour and minute stay in UTC,
        // 22:59, whatever the offset.
        QTest::newRow("late evening, behind UTC") << qint64(1717282740) << -10 << 60462 << 22 << 59;
        QTest::newRow("new year 2000") << qint64(946684800) << 2 << 51544 << 0 << 0;
        // An MJD of 88069 needs more than 16 bits, and its top two travel in block B's low bits.
        QTest::newRow("far ahead") << qint64(4102444800) << 24 << 88069 << 0 << 0;
    }

    void clockTimeDecodes()
    {
        QFETCH(qint64, time);
        QFETCH(int, offset);
        QFETCH(int, mjd);
        QFETCH(int, hour);
        QFETCH(int, minute);
        const broadcast::RdsGroup group = broadcast::rdsGroupAt(programme(false), 0, time, offset);
        const uint16_t* b = group.blocks;
        QCOMPARE(b[1] >> 11, 4 << 1);  // 4A
        QCOMPARE(int(((b[1] & 3) << 15) | (b[2] >> 1)), mjd);
        // Hour is the last bit of block C over the top four of block D; minute sits in bits 6 to
        // 11 and the offset in the low six bits.
        QCOMPARE(int(((b[2] & 1) << 4) | (b[3] >> 12)), hour);
        QCOMPARE(int((b[3] >> 6) & 0x3F), minute);
        QCOMPARE(int(b[3] & 0x3F), offset < 0 ? 0x20 | -offset : offset);
    }

    void oneClockTimeGroupPerMinute()
    {
        // A caller asking for each group as it starts, tuned 0.4 s into a second.
        const double tuned = double(MinuteEdge) - 30.6;
        const broadcast::RdsProgramme p = programme(false);
        QVector<int> minutesSent;
        for (uint64_t index = 0; index < firstGroupAfter(180); ++index) {
            const double now = tuned + index * broadcast::RdsGroupMicroseconds / 1e6;
            const auto time = int64_t(std::floor(now));
            const auto group = broadcast::rdsGroupAt(p, index, time, 0);
            if (group.blocks[1] >> 12 == 4) {
                // Clock-time groups appear only at whole minutes, and only one of the groups
                // stamped with the same edge second carries one.
                QCOMPARE(time % 60, int64_t(0));
                minutesSent << int((group.blocks[3] >> 6) & 0x3F);
            }
        }
        // 180 s from 30.6 s before 10:30 cover the edges of minutes 30, 31 and 32, each sent once.
        QCOMPARE(minutesSent, (QVector<int>{30, 31, 32}));
    }
};

QTEST_GUILESS_MAIN(RdsScheduleTest)
#include "tst_rdsschedule.moc"

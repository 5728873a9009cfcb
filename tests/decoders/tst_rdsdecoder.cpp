// The RDS decoder: the programme service name and the radio text as received, the last
// complete radio text, programme type, traffic flags, alternate frequencies, clock time and
// RadioText Plus, from composed groups, captured groups and the stand-in's encoder; and the
// rules every group leaves standing; and RDS as a Linux radio device reads it out, block by
// block: the groups assembled from the blocks, and blocks flagged as errors or corrected.
// (The captures hold no 0A group, so the alternate frequency lists are composed, or the
// stand-in's.)
#include "broadcast.h"
#include "support/rdsblocks.h"
#include "support/rdscaptures.h"
#include "support/rdsfixture.h"
#include "support/rdsgroups.h"
#include "support/rdsrules.h"
#include "support/rdsstations.h"
#include "support/rdstextcases.h"
#include "decoders/nowplaying.h"
#include "decoders/programmetypes.h"
#include "decoders/rdsdecoder.h"
#include "decoders/rdsgroupassembler.h"

#include <QRandomGenerator>
#include <QtTest>

using namespace rds;

namespace {

void feed(RdsDecoder& decoder, const Groups& groups)
{
    for (const QByteArray& blocks : groups)
        decoder.handleGroup(reinterpret_cast<const quint8*>(blocks.constData()));
}

NowPlaying decoded(const RdsDecoder& decoder)
{
    NowPlaying now;
    decoder.writeTo(now);
    return now;
}

// The shipped off-air captures (platform/captures/), as the stand-in plays them. Radio
// Gioconda: RadioText Plus announced for 12A, tags whose lengths are one too long, and the
// text padded to 64 characters.
const Groups Gioconda = capturedGroups("radio-gioconda.txt");

// How stations end their radio text: all 64 characters, and padded with spaces.
const Groups RadioNova = capturedGroups("radio-nova.txt");
const QString RadioNovaText = QStringLiteral("Radio Nova paras sekoitus klassikoita ja tyylikkaimpia uutuuksia");
const Groups GruenWeiss = capturedGroups("radio-gruen-weiss.txt");
const Groups Amp = capturedGroups("amp.txt");
// Stations of the USA and Canada: programme types of the RBDS table.
const Groups Kufx = capturedGroups("kufx-98-5.txt");

broadcast::RdsProgramme lumenRadio()
{
    broadcast::RdsProgramme programme;
    programme.pi = 0xD31A;
    programme.pty = 10;
    programme.ps = "LUMEN";
    programme.radioTexts = {"Lumen Radio - Sommerhits am Nachmittag", "Lumen Radio - Verkehr und Wetter"};
    return programme;
}

// RadioText Plus of the test station: announced for 11A, one tag group.
QByteArray announcement(int groupType = 11, quint16 applicationId = 0x4BD7)
{
    return composed(3, false, groupType << 1, 0, applicationId);
}

struct Tag {
    int type;
    int start;
    int length;
};

QByteArray tagGroup(bool toggle, bool running, Tag first, Tag second = {0, 0, 1}, int groupType = 11)
{
    const int low = (toggle ? 0x10 : 0) | (running ? 0x08 : 0) | (first.type >> 3);
    const auto c = quint16(((first.type & 7) << 13) | (first.start << 7) | ((first.length - 1) << 1) | (second.type >> 5));
    const auto d = quint16(((second.type & 0x1F) << 11) | (second.start << 5) | (second.length - 1));
    return composed(groupType, false, low, c, d);
}

// 0A groups of the test station with one pair of alternate frequency codes each in block C,
// and the name's segments in turn.
Groups afGroups(std::initializer_list<std::pair<int, int>> pairs)
{
    Groups result;
    for (const auto& codes : pairs)
        result.append(composed(0, false, 0x08 | (result.size() % 4), quint16((codes.first << 8) | codes.second), 0x4B56));
    return result;
}

using Frequencies = QVector<quint32>;

// The 0A groups of an eight-character name, its segments in the order of `segments`.
Groups nameGroups(const QByteArray& eight, std::initializer_list<int> segments = {0, 1, 2, 3})
{
    Groups result;
    for (int segment : segments)
        result.append(ps(segment, eight.mid(2 * segment, 2)));
    return result;
}

// The groups of `groups` with those of `between` after each one, as long as they last.
Groups woven(const Groups& groups, const Groups& between)
{
    Groups result;
    for (int i = 0; i < groups.size(); ++i) {
        result.append(groups.at(i));
        if (i < between.size())
            result.append(between.at(i));
    }
    return result;
}

// Two groups for the tests of assembling blocks: a 3A group and a 2B group.
const char* const FirstGroup = "53C5 3558 0000 4BD7";
const char* const SecondGroup = "6209 2D40 6209 5261";

// Blocks written as "1A 1B 1C 1D": a block of the first or second group by its id (c: C', a
// digit: an id no block has, with the bytes of block C), "!" flagging it as an error with
// garbage bytes, "+" as corrected; "|" resets the assembler.
struct BlockStep {
    bool reset = false;
    rdsblock::Record record{};
};

QVector<BlockStep> blockScript(const char* script)
{
    QVector<BlockStep> steps;
    for (const QByteArray& token : QByteArray(script).split(' ')) {
        BlockStep step;
        if (token == "|") {
            step.reset = true;
            steps.append(step);
            continue;
        }
        const QByteArray group = rds::group(token.at(0) == '1' ? FirstGroup : SecondGroup);
        const char id = token.at(1);
        const int position = id == 'A' ? 0 : id == 'B' ? 1 : id == 'D' ? 3 : 2;
        quint8 block = id == 'A' ? rdsblock::IdA : id == 'B' ? rdsblock::IdB : id == 'C' ? rdsblock::IdC
            : id == 'c' ? rdsblock::IdCPrime : id == 'D' ? rdsblock::IdD : quint8(id - '0');
        quint16 word = pair(group, 2 * position);
        if (token.endsWith('!')) {
            block |= rdsblock::Error;
            word = 0xDEAD;
        } else if (token.endsWith('+')) {
            block |= rdsblock::Corrected;
        }
        step.record = record(word, block);
        steps.append(step);
    }
    return steps;
}

QDateTime localTime(const char* iso)
{
    return QDateTime::fromString(QString::fromLatin1(iso), Qt::ISODate);
}

} // namespace

class RdsDecoderTest : public QObject
{
    Q_OBJECT

private slots:
    void programmeServiceName_data();
    void programmeServiceName();
    void wholeProgrammeServiceName_data();
    void wholeProgrammeServiceName();
    void radioText_data();
    void radioText();
    void everyGroupKeepsTheRules();
    void completeRadioText_data();
    void completeRadioText();
    void capturedTextEndings_data();
    void capturedTextEndings();
    void firstTextShowsOnlyWhole_data();
    void firstTextShowsOnlyWhole();
    void stationFixture();
    void programmeTypeAndTraffic_data();
    void programmeTypeAndTraffic();
    void programmeTypeTables_data();
    void programmeTypeTables();
    void trafficFromTheStandIn();
    void alternateFrequencies_data();
    void alternateFrequencies();
    void clockTime_data();
    void clockTime();
    void radioTextPlusCapture();
    void radioTextPlusItems_data();
    void radioTextPlusItems();
    void radioTextPlusFromTheStandIn();
    void garbageGroupsChangeNothing();
    void resetForgetsTheStation();
    void groupsFromBlocks_data();
    void groupsFromBlocks();
    void flaggedBlocksShowNoWrongCharacter_data();
    void flaggedBlocksShowNoWrongCharacter();
};

void RdsDecoderTest::programmeServiceName_data()
{
    addProgrammeServiceNameCases();
}

void RdsDecoderTest::programmeServiceName()
{
    QFETCH(Groups, groups);
    QFETCH(QString, name);
    RdsDecoder decoder;
    feed(decoder, groups);
    QCOMPARE(decoder.programmeServiceName(), name);
}

// The whole name never builds up ("VE", "VERK", ...) and never mixes two names: the names
// shown one after the other, from the tune (or a new one, after `resetAfter` groups) on.
void RdsDecoderTest::wholeProgrammeServiceName_data()
{
    QTest::addColumn<Groups>("groups");
    QTest::addColumn<int>("resetAfter");  // -1: no new tune
    QTest::addColumn<QStringList>("shown");

    const QByteArray verkehr("VERKEHR ");
    const QByteArray lumen("LUMEN FM");
    const QString verkehrShown = QStringLiteral("VERKEHR ");
    const QString lumenShown = QStringLiteral("LUMEN FM");
    const Groups twice = nameGroups(verkehr) + nameGroups(verkehr);
    QTest::newRow("all four in order, once: the first name after a tune waits for the next")
        << nameGroups(verkehr) << -1 << QStringList{""};
    QTest::newRow("all four in order, twice") << twice << -1 << QStringList{"", verkehrShown};
    QTest::newRow("out of order") << nameGroups(verkehr, {2, 0, 3, 1, 2, 0, 3, 1}) << -1
                                  << QStringList{"", verkehrShown};
    QTest::newRow("a segment repeated stands in for none missing")
        << nameGroups(verkehr, {0, 1, 0, 1, 2, 0, 1, 2, 0}) << -1 << QStringList{""};
    QTest::newRow("each segment read twice") << nameGroups(verkehr, {0, 0, 1, 1, 2, 2, 3, 3, 0, 0, 1, 1, 2, 2, 3, 3})
                                             << -1 << QStringList{"", verkehrShown};
    QTest::newRow("the first name changes after two segments")
        << nameGroups(verkehr, {0, 1}) + nameGroups(lumen, {2, 3, 0, 1, 2, 3}) << -1 << QStringList{"", lumenShown};
    QTest::newRow("a whole name changes after two segments: the new one waits for its last")
        << twice + nameGroups(lumen, {0, 1}) << -1 << QStringList{"", verkehrShown};
    QTest::newRow("a whole name changes: the new one once all four have come")
        << twice + nameGroups(lumen) << -1 << QStringList{"", verkehrShown, lumenShown};
    QTest::newRow("a name that differs in its last segment")
        << nameGroups("RADIO 1 ") + nameGroups("RADIO 1 ") + nameGroups("RADIO 2 ") + nameGroups("RADIO 2 ") << -1
        << QStringList{"", "RADIO 1 ", "RADIO 2 "};
    QTest::newRow("a tune resets mid-name")
        << twice + nameGroups(verkehr, {0, 1}) + nameGroups(lumen, {2, 3}) + nameGroups(lumen) + nameGroups(lumen) << 10
        << QStringList{"", verkehrShown, "", lumenShown};
    QTest::newRow("the KVALL FM station (composed)") << groups(kvallfm::FirstText) << -1 << QStringList{"", kvallfm::Name};
    QTest::newRow("the stand-in's station, tuned in the middle of its name")
        << standInStation(lumenRadio(), 3, 200) << -1 << QStringList{"", "LUMEN   "};
    QTest::newRow("the captures send no name") << Gioconda + RadioNova + GruenWeiss + Amp + Kufx << -1
                                               << QStringList{""};
    QTest::newRow("Radio Nova's text with a name between its groups")
        << woven(RadioNova, nameGroups("NOVA FM ") + nameGroups("NOVA FM ")) << -1 << QStringList{"", "NOVA FM "};
}

void RdsDecoderTest::wholeProgrammeServiceName()
{
    QFETCH(Groups, groups);
    QFETCH(int, resetAfter);
    QFETCH(QStringList, shown);

    RdsDecoder decoder;
    QStringList seen{decoder.completeProgrammeServiceName()};
    for (int i = 0; i < groups.size(); ++i) {
        if (i == resetAfter)
            decoder.reset();
        feed(decoder, {groups.at(i)});
        const QString whole = decoder.completeProgrammeServiceName();
        QCOMPARE(decoded(decoder).completeProgrammeServiceName, whole);
        if (whole != seen.last())
            seen << whole;
    }
    QCOMPARE(seen, shown);
}

void RdsDecoderTest::radioText_data()
{
    addRadioTextCases();
}

void RdsDecoderTest::radioText()
{
    QFETCH(Groups, groups);
    QFETCH(QString, text);
    RdsDecoder decoder;
    feed(decoder, groups);
    QCOMPARE(decoder.radioText(), text);
}

// The station fixture, the captures and random groups, mostly of the types that carry the
// name and the text: after every group the decoded values keep the rules of RDS, and the
// same group read again changes nothing. A new station starts from nothing.
void RdsDecoderTest::everyGroupKeepsTheRules()
{
    Groups sequence = groups(kvallfm::FirstText) + groups(kvallfm::SecondText) + Gioconda;
    QRandomGenerator random(1234);
    for (int i = 0; i < 3000; ++i) {
        QByteArray blocks(8, '\0');
        for (char& byte : blocks)
            byte = char(random.bounded(256));
        // Mostly types 0 and 2, both versions, with any characters.
        const int type = random.bounded(4) == 0 ? random.bounded(16) : (random.bounded(2) ? 0 : 2);
        blocks[2] = char((type << 4) | (blocks[2] & 0x0F));
        sequence.append(blocks);
    }
    RdsDecoder decoder;
    for (int i = 0; i < sequence.size(); ++i) {
        const auto* blocks = reinterpret_cast<const quint8*>(sequence.at(i).constData());
        decoder.handleGroup(blocks);
        const NowPlaying now = decoded(decoder);
        const QString broken = brokenRule(blocks, now);
        QVERIFY2(broken.isEmpty(), qPrintable(QStringLiteral("group %1: %2").arg(i).arg(broken)));

        RdsDecoder readAgain = decoder;
        readAgain.handleGroup(blocks);
        QCOMPARE(decoded(readAgain), now);

        if (i == 200) {
            decoder.reset();
            QCOMPARE(decoded(decoder), NowPlaying());
        }
    }
}

void RdsDecoderTest::completeRadioText_data()
{
    QTest::addColumn<Groups>("groups");
    QTest::addColumn<QString>("complete");

    const Groups first = textGroupsA("Heute Nacht: Live-Musik aus Mille\x0d", false);
    const Groups second = textGroupsA("Quellstadt am Morgen\x0d", true);

    QTest::newRow("nothing while the first text fills") << textGroupsA("Heute Nacht\x0d", false, {0, 1}) << "";
    QTest::newRow("nothing while the first text fills with a gap") << textGroupsA("Heute Nacht\x0d", false, {0, 2}) << "";
    QTest::newRow("ended by 0x0D") << first << "Heute Nacht: Live-Musik aus Mille";
    QTest::newRow("a line break shows as a space") << textGroupsA("Heute\x0a" "Abend\x0d", false) << "Heute Abend";
    QTest::newRow("ended by 0x0D and spaces") << textGroupsA("Kurz\x0d   ", false) << "Kurz";
    QTest::newRow("0x0D after a missing segment is not complete")
        << first + textGroupsA("Quellstadt am Morgen\x0d", true, {0, 1, 2, 4, 5}) << "Heute Nacht: Live-Musik aus Mille";
    QTest::newRow("new text stays off until complete")
        << first + textGroupsA("Quellstadt am Morgen\x0d", true, {0, 1, 2}) << "Heute Nacht: Live-Musik aus Mille";
    QTest::newRow("new text shows once complete") << first + second << "Quellstadt am Morgen";
    QTest::newRow("new text in any order")
        << first + textGroupsA("Quellstadt am Morgen\x0d", true, {3, 1, 5, 0, 2, 4}) << "Quellstadt am Morgen";
    // The station keeps the flag: the changed segments mark the new text, never a mix.
    QTest::newRow("same flag: new start and old end never mix")
        << first + textGroupsA("Heute Nacht: Live-Mille Quellstadt\x0d", false, {0, 1, 2, 3, 4})
        << "Heute Nacht: Live-Musik aus Mille";
    QTest::newRow("same flag: new text complete when repeated")
        << first + textGroupsA("Heute Nacht: Live-Mille Quellstadt\x0d", false)
               + textGroupsA("Heute Nacht: Live-Mille Quellstadt\x0d", false)
        << "Heute Nacht: Live-Mille Quellstadt";
    QTest::newRow("short text without end, first segment again")
        << first + textGroupsA("Sommerhits", true, {0, 1, 2, 0}) << "Sommerhits";
    QTest::newRow("short text without end, not yet again")
        << first + textGroupsA("Sommerhits", true, {0, 1, 2}) << "Heute Nacht: Live-Musik aus Mille";
    QTest::newRow("first segment again over a gap")
        << first + textGroupsA("Sommerhits am Abend", true, {0, 2, 0}) << "Heute Nacht: Live-Musik aus Mille";
    QTest::newRow("first segment arriving late is no repetition")
        << first + textGroupsA("Sommerhits am Abend", true, {2, 3, 1, 0}) << "Heute Nacht: Live-Musik aus Mille";
    QTest::newRow("first segment read twice in a row")
        << first + textGroupsA("Sommerhits am Abend", true, {0, 0}) << "Heute Nacht: Live-Musik aus Mille";
    QTest::newRow("64 characters without end")
        << first + textGroupsA(QByteArray(64, 'x'), true) << QString(64, 'x');
    QTest::newRow("version B: 32 characters")
        << first + Groups{textB(0, "ab", true)} + [] {
               Groups g;
               for (int s = 1; s < 16; ++s)
                   g.append(textB(s, "cd", true));
               return g;
           }()
        << QStringLiteral("ab") + QStringLiteral("cd").repeated(15);
    QTest::newRow("version B ended by 0x0D")
        << first + Groups{textB(1, "ag", true), textB(0, "Ju", true), textB(2, "\x0d ", true)} << "Juag";
    QTest::newRow("a complete text stays while it repeats")
        << first + second + textGroupsA("Quellstadt am Morgen\x0d", true, {0, 1}) << "Quellstadt am Morgen";
}

void RdsDecoderTest::completeRadioText()
{
    QFETCH(Groups, groups);
    QFETCH(QString, complete);
    RdsDecoder decoder;
    feed(decoder, groups);
    QCOMPARE(decoder.completeRadioText(), complete);
    QCOMPARE(decoded(decoder).completeRadioText, complete);
}

void RdsDecoderTest::capturedTextEndings_data()
{
    QTest::addColumn<Groups>("groups");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("pi");

    QTest::newRow("Radio Nova: 64 characters") << RadioNova << RadioNovaText << 0x6209;
    QTest::newRow("Radio Gruen-Weiss: padded to 64") << GruenWeiss << "FANCY - Bolero" << 0xA959;
    QTest::newRow("AMP: padded") << Amp << "AMP" << 0xCD59;
}

// Each capture is complete only with its last group, and before that shows nothing; after
// another complete text, that one stays until then.
void RdsDecoderTest::capturedTextEndings()
{
    QFETCH(Groups, groups);
    QFETCH(QString, text);
    QFETCH(int, pi);
    RdsDecoder fresh;
    feed(fresh, groups.mid(0, groups.size() - 1));
    QCOMPARE(fresh.completeRadioText(), QString());
    feed(fresh, groups.mid(groups.size() - 1));
    QCOMPARE(fresh.completeRadioText(), text);
    QCOMPARE(int(decoded(fresh).programmeIdentification), pi);

    RdsDecoder decoder;
    feed(decoder, textGroupsA("Vorher\x0d", false) + textGroupsA("Vorher\x0d", true));
    QCOMPARE(decoder.completeRadioText(), QStringLiteral("Vorher"));
    feed(decoder, groups.mid(0, groups.size() - 1));
    QCOMPARE(decoder.completeRadioText(), QStringLiteral("Vorher"));
    feed(decoder, groups.mid(groups.size() - 1));
    QCOMPARE(decoder.completeRadioText(), text);
}

// From the tune on, the complete radio text is empty until the first text is whole, then
// that text: it never types itself in ("Lume", "Lumen Radio - So", ...), whether the station
// was tuned at the start of a text or in its middle, nor after a new tune.
void RdsDecoderTest::firstTextShowsOnlyWhole_data()
{
    QTest::addColumn<Groups>("before");  // groups of the station tuned before; none: the first tune
    QTest::addColumn<Groups>("groups");
    QTest::addColumn<QString>("text");

    const broadcast::RdsProgramme lumen = lumenRadio();
    const QString first = QString::fromStdString(lumen.radioTexts[0]);
    QTest::newRow("Radio Nova, captured") << Groups() << RadioNova << RadioNovaText;
    QTest::newRow("Radio Gioconda, captured, with RadioText Plus")
        << Groups() << Gioconda << QStringLiteral("FIORELLA MANNOIA - GLI AMANTI");
    QTest::newRow("the stand-in's station, tuned at the start of a text")
        << Groups() << standInStation(lumen, 0, 100) << first;
    QTest::newRow("the stand-in's station, tuned in the middle of a text")
        << Groups() << standInStation(lumen, 30, 100) << first;
    QTest::newRow("after a new tune") << RadioNova << standInStation(lumen, 10, 100) << first;
}

void RdsDecoderTest::firstTextShowsOnlyWhole()
{
    QFETCH(Groups, before);
    QFETCH(Groups, groups);
    QFETCH(QString, text);

    RdsDecoder decoder;
    feed(decoder, before);
    QCOMPARE(decoder.completeRadioText().isEmpty(), before.isEmpty());
    decoder.reset();
    QStringList seen{QString()};
    for (const QByteArray& blocks : groups) {
        feed(decoder, {blocks});
        const QString complete = decoder.completeRadioText();
        QCOMPARE(decoded(decoder).completeRadioText, complete);
        if (complete != seen.last())
            seen << complete;
    }
    QCOMPARE(seen, QStringList({QString(), text}));
}

void RdsDecoderTest::stationFixture()
{
    RdsDecoder decoder;
    feed(decoder, groups(kvallfm::FirstText));
    NowPlaying now = decoded(decoder);
    QVERIFY(now.hasProgrammeIdentification);
    QCOMPARE(now.programmeIdentification, quint16(0x9E04));
    QCOMPARE(now.programmeServiceName, kvallfm::Name);
    QCOMPARE(now.completeRadioText, kvallfm::FirstTextDecoded);
    QCOMPARE(now.programmeType, 10);
    QCOMPARE(now.programmeTypeName, QStringLiteral("Pop Music"));
    QCOMPARE(now.trafficProgramme, false);
    QCOMPARE(now.alternateFrequencies, Frequencies{88600});  // E10B: a list of one, code 11
    QCOMPARE(now.clockTime, localTime("2024-06-01T12:30:00+02:00"));
    QCOMPARE(now.clockTime.offsetFromUtc(), 7200);

    // The second text (2B, flag B) shows only when its last segment has arrived.
    const Groups second = groups(kvallfm::SecondText);
    feed(decoder, second.mid(0, second.size() - 2));
    QCOMPARE(decoder.completeRadioText(), kvallfm::FirstTextDecoded);
    feed(decoder, second.mid(second.size() - 2));
    QCOMPARE(decoder.completeRadioText(), kvallfm::SecondTextDecoded);
}

void RdsDecoderTest::programmeTypeAndTraffic_data()
{
    QTest::addColumn<QByteArray>("blocks");
    QTest::addColumn<int>("programmeType");
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("trafficProgramme");
    QTest::addColumn<bool>("trafficAnnouncement");

    QTest::newRow("0A: no programme type, TP, TA") << group("E123 0418 E10B 4142") << 0 << "No programme type" << true << true;
    QTest::newRow("2A: news, no TA bit there") << group("E123 2030 4142 4344") << 1 << "News" << false << false;
    QTest::newRow("0B: rock, TA without TP") << group("E123 0970 E123 4142") << 11 << "Rock Music" << false << true;
    QTest::newRow("children's programmes") << group("E123 1240 0000 0000") << 18 << "Children's Programmes" << false << false;
    QTest::newRow("phone-in") << group("E123 12A0 0000 0000") << 21 << "Phone-In" << false << false;
    QTest::newRow("alarm test") << group("E123 13C0 0000 0000") << 30 << "Alarm Test" << false << false;
    QTest::newRow("alarm") << group("E123 17E0 0000 0000") << 31 << "Alarm" << true << false;
}

void RdsDecoderTest::programmeTypeAndTraffic()
{
    QFETCH(QByteArray, blocks);
    QFETCH(int, programmeType);
    QFETCH(QString, name);
    QFETCH(bool, trafficProgramme);
    QFETCH(bool, trafficAnnouncement);
    RdsDecoder decoder;
    QCOMPARE(decoder.programmeType(), -1);
    QCOMPARE(decoded(decoder).programmeTypeName, QString());
    feed(decoder, {blocks});
    const NowPlaying now = decoded(decoder);
    QCOMPARE(now.programmeType, programmeType);
    QCOMPARE(now.programmeTypeName, name);
    QCOMPARE(now.trafficProgramme, trafficProgramme);
    QCOMPARE(now.trafficAnnouncement, trafficAnnouncement);
    QCOMPARE(RdsDecoder::programmeTypeName(32), QString());
}

// The shipped captures of KUFX (USA, type 6) and AMP (Canada, type 9) and the ends of both
// tables: each table names the type sent its own way; the decoder publishes the RDS name.
void RdsDecoderTest::programmeTypeTables_data()
{
    QTest::addColumn<Groups>("groups");
    QTest::addColumn<int>("programmeType");
    QTest::addColumn<QString>("europe");
    QTest::addColumn<QString>("northAmerica");

    QTest::newRow("KUFX 98.5, captured") << Kufx << 6 << "Drama" << "Classic Rock";
    QTest::newRow("AMP, captured") << Amp << 9 << "Varied" << "Top 40";
    QTest::newRow("no programme type") << Groups{group("E123 2000 0000 0000")} << 0 << "No programme type"
                                       << "No programme type";
    QTest::newRow("type 3") << Groups{group("E123 2060 0000 0000")} << 3 << "Information" << "Sports";
    QTest::newRow("unassigned in RBDS") << Groups{group("E123 2360 0000 0000")} << 27 << "Oldies Music" << "";
    QTest::newRow("weather") << Groups{group("E123 23A0 0000 0000")} << 29 << "Documentary" << "Weather";
    QTest::newRow("emergency") << Groups{group("E123 23E0 0000 0000")} << 31 << "Alarm" << "Emergency";
}

void RdsDecoderTest::programmeTypeTables()
{
    QFETCH(Groups, groups);
    QFETCH(int, programmeType);
    QFETCH(QString, europe);
    QFETCH(QString, northAmerica);

    RdsDecoder decoder;
    feed(decoder, groups);
    QCOMPARE(decoder.programmeType(), programmeType);
    QCOMPARE(decoded(decoder).programmeTypeName, europe);
    QCOMPARE(programmeTypeName(programmeType, ProgrammeTypeTable::Rds), europe);
    QCOMPARE(programmeTypeName(programmeType, ProgrammeTypeTable::Rbds), northAmerica);
    for (int outside : {-1, 32}) {
        QCOMPARE(programmeTypeName(outside, ProgrammeTypeTable::Rds), QString());
        QCOMPARE(programmeTypeName(outside, ProgrammeTypeTable::Rbds), QString());
    }
}

// The stand-in's traffic station, announcing for 20 s of every two minutes (the tune is at an
// even minute): the radio's traffic indicator comes, goes after 20 s and comes again.
void RdsDecoderTest::trafficFromTheStandIn()
{
    broadcast::RdsProgramme programme = lumenRadio();
    programme.trafficProgramme = true;
    programme.trafficAnnouncementSeconds = 20;
    programme.trafficAnnouncementEverySeconds = 120;
    RdsDecoder decoder;
    QVector<bool> shown{false};
    int lastSwitch = 0;
    const Groups groups = standInStation(programme, 0, int(150 * 1000000 / broadcast::RdsGroupMicroseconds));
    for (int i = 0; i < groups.size(); ++i) {
        feed(decoder, {groups.at(i)});
        const NowPlaying now = decoded(decoder);
        const bool traffic = now.trafficProgramme && now.trafficAnnouncement;
        if (traffic != shown.last()) {
            shown << traffic;
            lastSwitch = shown.size() == 3 ? i : lastSwitch;
        }
    }
    QCOMPARE(shown, (QVector<bool>{false, true, false, true, false}));
    const qint64 offAfter = qint64(lastSwitch) * broadcast::RdsGroupMicroseconds / 1000;  // ms
    QVERIFY2(offAfter >= 20000 && offAfter < 20500, QByteArray::number(offAfter));
}

// The lists (codes: 1 is 87.6 MHz, 16 89.1, 78 95.3, 96 97.1, 142 101.7, 165 104.0, 171 104.6,
// 180 105.5, 204 107.9) as one decoder reads them, and another that reads each group twice.
void RdsDecoderTest::alternateFrequencies_data()
{
    QTest::addColumn<Groups>("groups");
    QTest::addColumn<Frequencies>("frequencies");

    QTest::newRow("none sent") << Groups{textA(0, "Heut")} << Frequencies{};
    QTest::newRow("no AF: 224, filler") << afGroups({{224, 205}}) << Frequencies{};
    QTest::newRow("one") << afGroups({{225, 16}}) << Frequencies{89100};
    QTest::newRow("two, the last pair filled") << afGroups({{226, 16}, {78, 205}}) << Frequencies{89100, 95300};
    QTest::newRow("three") << afGroups({{227, 16}, {78, 142}}) << Frequencies{89100, 95300, 101700};
    QTest::newRow("the band's edges") << afGroups({{226, 1}, {204, 205}}) << Frequencies{87600, 107900};
    QTest::newRow("sent over and over: each once")
        << afGroups({{227, 16}, {78, 142}, {227, 16}, {78, 142}, {227, 16}}) << Frequencies{89100, 95300, 101700};
    QTest::newRow("a repeat within the list")
        << afGroups({{228, 16}, {78, 78}, {142, 165}}) << Frequencies{89100, 95300, 101700, 104000};
    QTest::newRow("fillers and unused codes skipped")
        << afGroups({{228, 16}, {0, 78}, {210, 205}, {142, 251}, {165, 205}})
        << Frequencies{89100, 95300, 101700, 104000};
    // The LF/MF frequency is one of the four: the list is whole before 99 (97.4 MHz) comes.
    QTest::newRow("an LF/MF frequency counts, and is left out")
        << afGroups({{228, 16}, {250, 20}, {78, 142}, {99, 205}}) << Frequencies{89100, 95300, 101700};
    QTest::newRow("codes before the first count code are not taken")
        << afGroups({{78, 142}, {226, 16}, {165, 205}}) << Frequencies{89100, 104000};
    QTest::newRow("the count pair alone shows nothing yet") << afGroups({{229, 16}}) << Frequencies{};
    QTest::newRow("a partial list grows") << afGroups({{229, 16}, {78, 142}}) << Frequencies{89100, 95300, 101700};
    // A list of six, the pair 165, 171 lost on the first pass.
    QTest::newRow("a lost pair: the next pass shows once it holds more")
        << afGroups({{230, 16}, {78, 142}, {180, 205}, {230, 16}, {78, 142}})
        << Frequencies{89100, 95300, 101700, 105500};
    QTest::newRow("a lost pair: then the whole list")
        << afGroups({{230, 16}, {78, 142}, {180, 205}, {230, 16}, {78, 142}, {165, 171}, {180, 205}})
        << Frequencies{89100, 95300, 101700, 104000, 104600, 105500};
    QTest::newRow("a whole list, then another")
        << afGroups({{226, 16}, {78, 205}, {226, 142}, {165, 205}}) << Frequencies{101700, 104000};
    QTest::newRow("a new list not yet whole leaves the whole one")
        << afGroups({{226, 16}, {78, 205}, {227, 142}, {165, 205}}) << Frequencies{89100, 95300};
    QTest::newRow("method B is not taken")
        << afGroups({{229, 16}, {16, 78}, {142, 16}, {16, 165}}) << Frequencies{};
    QTest::newRow("method B leaves a method A list")
        << afGroups({{226, 16}, {78, 205}, {229, 142}, {142, 96}, {165, 142}}) << Frequencies{89100, 95300};
    // Block C of 0B is the PI: E10B would be a list of one, 9E04 two frequencies after 226.
    QTest::newRow("0B carries no list") << groups({"E10B 0808 E10B 4142"}) << Frequencies{};
    QTest::newRow("0B inside a list") << afGroups({{226, 16}}) + Groups{ps(1, "AL", true)} << Frequencies{};

    broadcast::RdsProgramme programme = lumenRadio();
    QTest::newRow("the stand-in without any") << standInStation(programme, 0, 100) << Frequencies{};
    programme.alternateFrequencies = {97100, 89100, 104000, 87600, 107900};
    QTest::newRow("the stand-in's list")
        << standInStation(programme, 0, 100) << Frequencies{97100, 89100, 104000, 87600, 107900};
    QTest::newRow("the stand-in, tuned in the middle of its list")
        << standInStation(programme, 7, 100) << Frequencies{97100, 89100, 104000, 87600, 107900};
}

void RdsDecoderTest::alternateFrequencies()
{
    QFETCH(Groups, groups);
    QFETCH(Frequencies, frequencies);
    RdsDecoder decoder;
    RdsDecoder readTwice;
    for (const QByteArray& blocks : groups) {
        feed(decoder, {blocks});
        feed(readTwice, {blocks, blocks});
    }
    QCOMPARE(decoder.alternateFrequencies(), frequencies);
    QCOMPARE(decoded(decoder).alternateFrequencies, frequencies);
    QCOMPARE(readTwice.alternateFrequencies(), frequencies);
}

void RdsDecoderTest::clockTime_data()
{
    QTest::addColumn<Groups>("groups");
    QTest::addColumn<QDateTime>("time");
    QTest::addColumn<int>("offset");

    QTest::newRow("104.6 RTL") << capturedGroups("rtl-104-6.txt") << localTime("2018-11-01T14:18:00+01:00") << 3600;
    QTest::newRow("KUFX, behind UTC") << capturedGroups("kufx-98-5.txt") << localTime("2020-08-19T20:46:00-07:00") << -25200;
    QTest::newRow("Vikerraadio, offset 0") << capturedGroups("vikerraadio.txt") << localTime("2016-07-18T20:10:00Z") << 0;
    QTest::newRow("before local midnight") << groups({"F201 441D D299 5EC4"}) << localTime("2022-05-25T23:59:00+02:00") << 7200;
    QTest::newRow("across local midnight")
        << groups({"F201 441D D299 5EC4", "F201 441D D299 6004"}) << localTime("2022-05-26T00:00:00+02:00") << 7200;
    QTest::newRow("the standard's example") << groups({"9E04 4141 D85C A784"}) << localTime("2024-06-01T12:30:00+02:00") << 7200;
    QTest::newRow("hour 24 is no time") << groups({"F201 441D D299 5EC4", "F201 441D D299 8004"})
                                        << localTime("2022-05-25T23:59:00+02:00") << 7200;
    QTest::newRow("minute 60 is no time") << groups({"F201 441D D299 5EC4", "F201 441D D299 0F04"})
                                          << localTime("2022-05-25T23:59:00+02:00") << 7200;
    QTest::newRow("offset beyond 12 hours is no time") << groups({"F201 441D D299 5EC4", "F201 441D D299 5ED9"})
                                                       << localTime("2022-05-25T23:59:00+02:00") << 7200;
    QTest::newRow("4B is no clock time") << groups({"F201 441D D299 5EC4", "F201 4C1D 0000 0000"})
                                         << localTime("2022-05-25T23:59:00+02:00") << 7200;
    QTest::newRow("none sent") << groups({"F201 0418 E10B 4142"}) << QDateTime() << 0;
}

void RdsDecoderTest::clockTime()
{
    QFETCH(Groups, groups);
    QFETCH(QDateTime, time);
    QFETCH(int, offset);
    RdsDecoder decoder;
    feed(decoder, groups);
    QCOMPARE(decoder.clockTime().isValid(), time.isValid());
    QCOMPARE(decoder.clockTime(), time);
    QCOMPARE(decoder.clockTime().offsetFromUtc(), offset);
}

void RdsDecoderTest::radioTextPlusCapture()
{
    RdsDecoder decoder;
    // Tags that come before the text wait for it, and are taken together: the artist has
    // arrived with segment 4, the title with segment 7.
    feed(decoder, Gioconda.mid(0, 9));
    QCOMPARE(decoder.itemTags().artist, QString());
    QVERIFY(decoder.itemTags().running);
    feed(decoder, Gioconda.mid(9, 1));
    QCOMPARE(decoder.itemTags().artist, QStringLiteral("FIORELLA MANNOIA"));
    QCOMPARE(decoder.itemTags().title, QStringLiteral("GLI AMANTI"));
    feed(decoder, Gioconda.mid(10));
    QCOMPARE(decoder.completeRadioText(), QStringLiteral("FIORELLA MANNOIA - GLI AMANTI"));
    const ItemTags item = decoded(decoder).item;
    QCOMPARE(item.artist, QStringLiteral("FIORELLA MANNOIA"));
    QCOMPARE(item.title, QStringLiteral("GLI AMANTI"));
    QCOMPARE(item.itemText(), QStringLiteral("FIORELLA MANNOIA \u2013 GLI AMANTI"));
    QVERIFY(item.running);
}

// The tags are composed in the RadioText Plus tag group's layout: item toggle and running
// bits in block B, two tags over blocks B to D.
void RdsDecoderTest::radioTextPlusItems_data()
{
    QTest::addColumn<Groups>("groups");
    QTest::addColumn<QString>("artist");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("album");
    QTest::addColumn<QString>("programmeNow");
    QTest::addColumn<QString>("stationName");
    QTest::addColumn<bool>("running");

    const Groups queen = textGroupsA("Queen - Bohemian Rhapsody\x0d", false);
    const QByteArray queenTags = tagGroup(false, true, {4, 0, 5}, {1, 8, 17});
    const Groups abba = textGroupsA("ABBA - Waterloo\x0d", true);
    const QByteArray abbaTags = tagGroup(true, true, {4, 0, 4}, {1, 7, 8});

    QTest::newRow("artist and title") << Groups{announcement()} + queen + Groups{queenTags}
                                      << "Queen" << "Bohemian Rhapsody" << "" << "" << "" << true;
    QTest::newRow("tags before the announcement are not read")
        << Groups{queenTags} + queen << "" << "" << "" << "" << "" << false;
    QTest::newRow("another application is not RadioText Plus")
        << Groups{announcement(11, 0xCD46)} + queen + Groups{queenTags} << "" << "" << "" << "" << "" << false;
    QTest::newRow("an announcement for radio text groups is refused")
        << Groups{announcement(2), tagGroup(false, true, {4, 0, 5}, {1, 8, 17}, 2)} + queen
        << "" << "" << "" << "" << "" << false;
    QTest::newRow("announced for 12A")
        << Groups{announcement(12)} + queen + Groups{tagGroup(false, true, {4, 0, 5}, {1, 8, 17}, 12)}
        << "Queen" << "Bohemian Rhapsody" << "" << "" << "" << true;
    QTest::newRow("album, programme and station name")
        << Groups{announcement()} + textGroupsA("Radio Mille: Abendshow - A Night at the Opera\x0d", false)
               + Groups{tagGroup(false, true, {32, 0, 11}, {33, 13, 9}), tagGroup(false, true, {2, 25, 20})}
        << "" << "" << "A Night at the Opera" << "Abendshow" << "Radio Mille" << true;
    QTest::newRow("next item: toggle flips, new text")
        << Groups{announcement()} + queen + Groups{queenTags} + abba + Groups{abbaTags}
        << "ABBA" << "Waterloo" << "" << "" << "" << true;
    QTest::newRow("next item's tags before its text wait for it")
        << Groups{announcement()} + queen + Groups{queenTags, abbaTags} + abba.mid(0, 2)
        << "" << "" << "" << "" << "" << true;
    QTest::newRow("next item's tags before its text, text complete")
        << Groups{announcement()} + queen + Groups{queenTags, abbaTags} + abba
        << "ABBA" << "Waterloo" << "" << "" << "" << true;
    QTest::newRow("item stops running: item tags go, programme stays")
        << Groups{announcement()} + textGroupsA("Abendshow: Queen - Bohemian Rhapsody\x0d", false)
               + Groups{tagGroup(false, true, {4, 11, 5}, {1, 19, 17}), tagGroup(false, true, {33, 0, 9}),
                        tagGroup(false, false, {0, 0, 1})}
        << "" << "" << "" << "Abendshow" << "" << false;
    QTest::newRow("while no item runs, item tags are not taken")
        << Groups{announcement()} + queen + Groups{tagGroup(false, false, {4, 0, 5}, {1, 8, 17})}
        << "" << "" << "" << "" << "" << false;
    QTest::newRow("same item, the text changes: tags stay")
        << Groups{announcement()} + queen + Groups{queenTags} + textGroupsA("Call 0800 123\x0d", true)
        << "Queen" << "Bohemian Rhapsody" << "" << "" << "" << true;
    QTest::newRow("a tag past the end of the text is dropped, the other taken")
        << Groups{announcement()} + queen + Groups{tagGroup(false, true, {4, 0, 5}, {1, 40, 10})}
        << "Queen" << "" << "" << "" << "" << true;
    QTest::newRow("length one too long: cut at the end and trimmed")
        << Groups{announcement()} + queen + Groups{tagGroup(false, true, {4, 0, 6}, {1, 8, 18})}
        << "Queen" << "Bohemian Rhapsody" << "" << "" << "" << true;
    QTest::newRow("tags of the old text are dropped with it")
        << Groups{announcement()} + textGroupsA("Queen - Bohemian Rhapsody\x0d", false, {0, 1})
               + Groups{queenTags} + textGroupsA("Nachrichten um sieben Uhr und mehr\x0d", true)
        << "" << "" << "" << "" << "" << true;
}

void RdsDecoderTest::radioTextPlusItems()
{
    QFETCH(Groups, groups);
    QFETCH(QString, artist);
    QFETCH(QString, title);
    QFETCH(QString, album);
    QFETCH(QString, programmeNow);
    QFETCH(QString, stationName);
    QFETCH(bool, running);
    RdsDecoder decoder;
    feed(decoder, groups);
    const ItemTags& item = decoder.itemTags();
    QCOMPARE(item.artist, artist);
    QCOMPARE(item.title, title);
    QCOMPARE(item.album, album);
    QCOMPARE(item.programmeNow, programmeNow);
    QCOMPARE(item.stationNameLong, stationName);
    QCOMPARE(item.running, running);
}

// The stand-in's FM station with tagged texts that change every 15 seconds: every item shows
// with its own artist and title, and never with a part of another item.
void RdsDecoderTest::radioTextPlusFromTheStandIn()
{
    broadcast::RdsProgramme programme;
    programme.pi = 0xD318;
    programme.pty = 10;
    programme.trafficProgramme = true;
    programme.ps = "KVALL FM";
    programme.radioTexts = {"Queen - Bohemian Rhapsody", "ABBA - Waterloo", "Radio Mille: Abendshow"};
    programme.radioTextTags = {{{broadcast::TagItemArtist, 0, 5}, {broadcast::TagItemTitle, 8, 17}},
                               {{broadcast::TagItemArtist, 0, 4}, {broadcast::TagItemTitle, 7, 8}},
                               {}};
    RdsDecoder decoder;
    QStringList items;
    for (const QByteArray& blocks : standInStation(programme, 0, int(4 * 15 * 1000000 / broadcast::RdsGroupMicroseconds))) {
        feed(decoder, {blocks});
        const QString item = decoder.itemTags().itemText();
        if (items.isEmpty() || items.last() != item)
            items.append(item);
    }
    items.removeAll(QString());
    QCOMPARE(items, QStringList({QStringLiteral("Queen \u2013 Bohemian Rhapsody"), QStringLiteral("ABBA \u2013 Waterloo"),
                                 QStringLiteral("Queen \u2013 Bohemian Rhapsody")}));
    QCOMPARE(decoder.completeRadioText(), QStringLiteral("Queen - Bohemian Rhapsody"));
    QCOMPARE(decoder.programmeServiceName(), QStringLiteral("KVALL FM"));
    QCOMPARE(decoder.trafficProgramme(), true);
    QCOMPARE(decoder.clockTime(), localTime("2024-06-01T12:30:00+02:00"));
}

// Groups of types the decoder does not read, and broken groups of those it does, leave
// every decoded field as it was: random blocks with the station's own PI and PTY.
void RdsDecoderTest::garbageGroupsChangeNothing()
{
    RdsDecoder decoder;
    const Groups station = Groups{announcement()} + textGroupsA("Queen - Bohemian Rhapsody\x0d", false)
        + Groups{tagGroup(false, true, {4, 0, 5}, {1, 8, 17}), ps(0, "KV"), ps(1, "AL"), ps(2, "L "), ps(3, "FM"),
                 composed(4, false, 1, 0xD85C, 0xA784)};
    feed(decoder, station);
    const NowPlaying before = decoded(decoder);
    QCOMPARE(before.item.title, QStringLiteral("Bohemian Rhapsody"));

    QRandomGenerator random(99);
    const int unreadTypes[] = {1, 5, 6, 7, 8, 9, 10, 12, 13, 14, 15};
    for (int i = 0; i < 5000; ++i) {
        const int kind = random.bounded(4);
        int type = unreadTypes[random.bounded(int(sizeof unreadTypes / sizeof *unreadTypes))];
        bool versionB = random.bounded(2);
        quint16 d = quint16(random.bounded(0x10000));
        if (kind == 1) {
            type = 4;  // clock time: version B, or version A with a time that cannot be
            if (!versionB)
                d = quint16((d & 0xF03F) | 0x0F00);  // minute 60
        } else if (kind == 2) {
            type = 3;  // another application, or RadioText Plus in version B
            if (!versionB && d == 0x4BD7)
                d = 0;
        } else if (kind == 3) {
            type = 11;
            versionB = true;  // tags come only in version A
        }
        const QByteArray blocks = composed(type, versionB, random.bounded(32), quint16(random.bounded(0x10000)), d);
        feed(decoder, {blocks});
        QCOMPARE(decoded(decoder), before);
    }
}

void RdsDecoderTest::resetForgetsTheStation()
{
    RdsDecoder decoder;
    feed(decoder, Gioconda + capturedGroups("rtl-104-6.txt") + groups({"53C5 0418 E10B 4142"}));
    QVERIFY(decoder.itemTags().hasItem());
    decoder.reset();
    QCOMPARE(decoded(decoder), NowPlaying());
    // RadioText Plus must be announced again.
    feed(decoder, Gioconda.mid(1));
    QVERIFY(!decoder.itemTags().hasItem());
    QCOMPARE(decoder.completeRadioText(), QStringLiteral("FIORELLA MANNOIA - GLI AMANTI"));

    // Alternate frequencies: a new station's list is its own from its first frequencies on,
    // never added to the list of the station before.
    decoder.reset();
    feed(decoder, afGroups({{229, 16}, {78, 142}}));
    QCOMPARE(decoder.alternateFrequencies(), (Frequencies{89100, 95300, 101700}));
    decoder.reset();
    feed(decoder, afGroups({{228, 96}, {120, 130}}));
    QCOMPARE(decoder.alternateFrequencies(), (Frequencies{97100, 99500, 100500}));
}

// Blocks into groups: only the four blocks of a group in order make one, C' standing for C; an
// error block, a gap or an id out of place drops the group being assembled, and the next A
// starts anew.
void RdsDecoderTest::groupsFromBlocks_data()
{
    QTest::addColumn<QByteArray>("script");
    QTest::addColumn<Groups>("expected");

    const QByteArray first = group(FirstGroup);
    const QByteArray second = group(SecondGroup);
    QTest::newRow("in order") << QByteArray("1A 1B 1C 1D") << Groups{first};
    QTest::newRow("two groups back to back") << QByteArray("1A 1B 1C 1D 2A 2B 2c 2D") << Groups{first, second};
    QTest::newRow("C' instead of C") << QByteArray("2A 2B 2c 2D") << Groups{second};
    // Si470x tuners report C for the C' of version B groups.
    QTest::newRow("C and C' whatever the version") << QByteArray("1A 1B 1c 1D 2A 2B 2C 2D") << Groups{first, second};
    QTest::newRow("corrected blocks are good") << QByteArray("1A+ 1B 1C+ 1D+") << Groups{first};
    QTest::newRow("a missing block") << QByteArray("1A 1B 1D 2A 2B 2c 2D") << Groups{second};
    QTest::newRow("a missing A") << QByteArray("1B 1C 1D 2A 2B 2c 2D") << Groups{second};
    QTest::newRow("begun in the middle") << QByteArray("2c 2D 1A 1B 1C 1D") << Groups{first};
    QTest::newRow("a missing D") << QByteArray("1A 1B 1C 2A 2B 2c 2D") << Groups{second};
    QTest::newRow("an error block A") << QByteArray("1A! 1B 1C 1D 2A 2B 2c 2D") << Groups{second};
    QTest::newRow("an error block B") << QByteArray("1A 1B! 1C 1D 2A 2B 2c 2D") << Groups{second};
    QTest::newRow("an error block C") << QByteArray("1A 1B 1C! 1D 2A 2B 2c 2D") << Groups{second};
    QTest::newRow("an error block D") << QByteArray("1A 1B 1C 1D! 2A 2B 2c 2D") << Groups{second};
    QTest::newRow("errors between groups") << QByteArray("1A 1B 1C 1D 1A! 1B! 2A 2B 2c 2D") << Groups{first, second};
    QTest::newRow("the invalid id") << QByteArray("1A 1B 17 1D 2A 2B 2c 2D") << Groups{second};
    QTest::newRow("an id no block has") << QByteArray("1A 1B 15 1D 1A 1B 16 1D") << Groups{};
    QTest::newRow("a block id out of order") << QByteArray("1A 1C 1B 1D 2A 2B 2c 2D") << Groups{second};
    QTest::newRow("a block twice") << QByteArray("1A 1B 1B 1C 1D") << Groups{};
    QTest::newRow("an A out of order starts the next group") << QByteArray("1A 1B 2A 2B 2c 2D") << Groups{second};
    QTest::newRow("a stray D") << QByteArray("1D 1A 1B 1C 1D 2D 2A 2B 2c 2D") << Groups{first, second};
    QTest::newRow("a reset drops the group begun") << QByteArray("1A 1B | 1C 1D 2A 2B 2c 2D") << Groups{second};
}

void RdsDecoderTest::groupsFromBlocks()
{
    QFETCH(QByteArray, script);
    QFETCH(Groups, expected);

    RdsGroupAssembler assembler;
    Groups handedOn;
    for (const BlockStep& step : blockScript(script.constData())) {
        if (step.reset)
            assembler.reset();
        else if (assembler.add(step.record))
            handedOn.append(QByteArray(reinterpret_cast<const char*>(assembler.group()), 8));
    }
    QCOMPARE(handedOn, expected);
}

// A tenth of the blocks flagged as errors with garbage bytes: nothing but a whole name and
// text the station sent, or none, is ever shown, and each station's name and text are whole
// in the end. A tenth flagged as corrected: as if none were.
void RdsDecoderTest::flaggedBlocksShowNoWrongCharacter_data()
{
    QTest::addColumn<Groups>("groups");
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<int>("flag");

    for (const SentStation& station : sentStations()) {
        QTest::addRow("%s, errors", station.title) << station.groups << station.names << station.texts << int(rdsblock::Error);
        QTest::addRow("%s, corrected", station.title) << station.groups << station.names << station.texts
                                                       << int(rdsblock::Corrected);
    }
}

void RdsDecoderTest::flaggedBlocksShowNoWrongCharacter()
{
    QFETCH(Groups, groups);
    QFETCH(QStringList, names);
    QFETCH(QStringList, texts);
    QFETCH(int, flag);

    // Short captures in a loop; the stand-in's three minutes are long enough once.
    Groups sent;
    while (sent.size() < 1000)
        sent += groups;
    const Blocks clean = blocksOf(sent);
    BlockReceiver receiver;
    BlockReceiver cleanReceiver;
    for (const rdsblock::Record& block : flagged(clean, 10, quint8(flag), 2025)) {
        if (!receiver.add(block))
            continue;
        const QString name = receiver.decoder.completeProgrammeServiceName();
        const QString text = receiver.decoder.completeRadioText();
        QVERIFY2(name.isEmpty() || names.contains(name), qPrintable(QStringLiteral("name \"%1\"").arg(name)));
        QVERIFY2(text.isEmpty() || texts.contains(text), qPrintable(QStringLiteral("text \"%1\"").arg(text)));
    }
    if (!names.isEmpty())
        QVERIFY(names.contains(receiver.decoder.completeProgrammeServiceName()));
    if (!texts.isEmpty())
        QVERIFY(texts.contains(receiver.decoder.completeRadioText()));
    if (flag == rdsblock::Corrected) {
        for (const rdsblock::Record& block : clean)
            cleanReceiver.add(block);
        NowPlaying withCorrected;
        NowPlaying withoutFlags;
        receiver.decoder.writeTo(withCorrected);
        cleanReceiver.decoder.writeTo(withoutFlags);
        QCOMPARE(withCorrected, withoutFlags);
    }
}

QTEST_GUILESS_MAIN(RdsDecoderTest)
#include "tst_rdsdecoder.moc"

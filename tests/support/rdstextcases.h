// The programme service name and the radio text as received, from groups of the test
// station: one table each, for every reader of RDS groups (the decoder, and the worker that
// publishes what it decodes). Columns: "groups" and "name", or "groups" and "text".
#pragma once

#include "support/rdsgroups.h"

#include <QString>
#include <QtTest>

namespace rds {

// Builds two data tables for Qt data-driven tests: RDS programme service names and RDS radio
// texts. In each row, the groups are fed in order, and the string is what should be read after the
// last one. Each function adds its columns before its rows, so it must run in a test's data
// function before the body fetches "groups" with "name" or "text".
inline void addProgrammeServiceNameCases()
{
    QTest::addColumn<Groups>("groups");
    QTest::addColumn<QString>("name");

    QTest::newRow("first segment") << Groups{ps(0, "KV")} << "KV";
    // A name is published only once segment 0 has arrived, so segment 1 alone leaves it empty.
    QTest::newRow("later segment alone") << Groups{ps(1, "LL")} << "";
    QTest::newRow("all four in any order")
        << Groups{ps(2, "L "), ps(0, "KV"), ps(3, "FM"), ps(1, "\xd1L")} << QStringLiteral("KV\u00c4LL FM");
    // The name runs from segment 0 to the first missing segment, so the "L " in segment 2 is
    // dropped.
    QTest::newRow("missing segment ends the name") << Groups{ps(0, "KV"), ps(2, "L ")} << "KV";
    QTest::newRow("version B") << Groups{ps(0, "P4", true), ps(1, " G", true)} << "P4 G";
    QTest::newRow("letter above 0x7F first") << Groups{ps(0, "\xd7r"), ps(1, "e ")} << QStringLiteral("\u00d6re ");
    QTest::newRow("control code first") << Groups{ps(0, "\x0d" "A"), ps(1, "BC")} << "";
    QTest::newRow("control code second") << Groups{ps(0, "A\x01"), ps(1, "BC")} << "";
    QTest::newRow("0x19 is not a table character") << Groups{ps(0, "\x19" "A")} << "";
    QTest::newRow("code without character") << Groups{ps(0, "\xff" "A")} << "";
    QTest::newRow("control codes later are left out")
        << Groups{ps(0, "AB"), ps(1, "\x0a" "C"), ps(2, "DE"), ps(3, "FG")} << "ABCDEFG";
    // A bad segment 0 keeps the published name, but a good one replaces its own two characters, as
    // "XYCD" below shows.
    QTest::newRow("published name kept when the first segment turns bad")
        << Groups{ps(0, "AB"), ps(1, "CD"), ps(0, "\x01\x02")} << "ABCD";
    QTest::newRow("later segments follow the published name")
        << Groups{ps(0, "AB"), ps(1, "CD"), ps(0, "XY")} << "XYCD";
}

inline void addRadioTextCases()
{
    QTest::addColumn<Groups>("groups");
    QTest::addColumn<QString>("text");

    QTest::newRow("buffer order") << Groups{textA(1, "EFGH"), textA(0, "ABCD")} << "ABCDEFGH";
    // The fourteen empty segments between addresses 0 and 15 are skipped, not filled with spaces.
    QTest::newRow("gaps close up") << Groups{textA(0, "ABCD"), textA(15, "WXYZ")} << "ABCDWXYZ";
    QTest::newRow("segment sent again") << Groups{textA(0, "ABCD"), textA(0, "abcd")} << "abcd";
    // The last argument is the A/B flag, and its change empties the buffer, so "EFGH" is lost.
    QTest::newRow("flag change clears")
        << Groups{textA(0, "ABCD"), textA(1, "EFGH"), textA(0, "WXYZ", true)} << "WXYZ";
    QTest::newRow("same flag keeps") << Groups{textA(0, "ABCD", true), textA(1, "EFGH", true)} << "ABCDEFGH";
    QTest::newRow("0x19 becomes u umlaut") << Groups{textA(0, "Gr\x19n")} << QStringLiteral("Gr\u00fcn");
    QTest::newRow("codes above 0x7F")
        << Groups{textA(0, "Kv\x91l"), textA(1, "l \xa9\x8d")} << QStringLiteral("Kv\u00e4ll \u20ac\u03b2");
    QTest::newRow("RDS differs from ASCII") << Groups{textA(0, "$^`~")}
                                            << QStringLiteral("\u00a4\u2015\u2016\u00af");
    QTest::newRow("control codes left out") << Groups{textA(0, "A\x0a" "B\x0d")} << "AB";
    // Version B groups carry two characters each, so addresses 0, 1 and 15 give "AB", "CD" and
    // "YZ".
    QTest::newRow("version B: two characters from block D")
        << Groups{textB(1, "CD"), textB(0, "AB"), textB(15, "YZ")} << "ABCDYZ";
    QTest::newRow("version B ignores block C") << Groups{textB(0, "Hi")} << "Hi";
    QTest::newRow("version B flag change clears")
        << Groups{textB(0, "AB"), textB(1, "CD"), textB(0, "XY", true)} << "XY";
    QTest::newRow("other group types change nothing")
        << Groups{textA(0, "ABCD"), composed(4, false, 1, 0xd85c, 0xa784), composed(1, false, 0, 0x20e4, 0)}
        << "ABCD";
}

} // namespace rds

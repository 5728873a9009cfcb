// RDS groups as the tuner's request 124 hands them out (blocks A to D, high byte first),
// one per poll, each poll made about every 15 ms: so a group is often read twice.
//
// Composed for the tests, not captured off the air: a Swedish station, "KVÄLL FM" (PI 9E04,
// PTY 10), on 1 June 2024 at 12:30 local time (its 4A group), written with the
// RDS basic character set (Ä = 0xD1, ä = 0x91, Å = 0xE1, Ö = 0xD7) the way such stations
// send it: the name in 0A groups, a first radio text in 2A groups with the A/B flag at A,
// a type 1A and a 4A clock group in between, then a second text in 2B groups with the flag
// at B that spells "Grün" with the code 0x19, as some stations do.
#pragma once

#include <QByteArray>
#include <QString>
#include <QVector>

namespace kvallfm {

// What the groups say, decoded.
inline const QString Name = QStringLiteral("KV\u00c4LL FM");
inline const QString FirstTextDecoded =
    QStringLiteral("Vega Kv\u00e4ll: Nattsv\u00e4rmare med \u00c5sa \u00d6berg!");
inline const QString SecondTextDecoded = QStringLiteral("Nu: Gr\u00fcn - Sommarregn");

// The 2A text: "Vega Kväll: Nattsvärmare med Åsa Öberg!" and the end-of-text code 0x0D.
inline const QVector<const char*> FirstText = {
    "9e040148e10b4b56", // 0A PS 0
    "9e040148e10b4b56", //    read again
    "9e04214056656761", // 2A RT A 0
    "9e040149e10bd14c", // 0A PS 1
    "9e040149e10bd14c", //    read again
    "9e042141204b7691", // 2A RT A 1
    "9e04014ae10b4c20", // 0A PS 2
    "9e04014ae10b4c20", //    read again
    "9e0421426c6c3a20", // 2A RT A 2
    "9e04014be10b464d", // 0A PS 3
    "9e04014be10b464d", //    read again
    "9e0421434e617474", // 2A RT A 3
    "9e040148e10b4b56", // 0A PS 0
    "9e040148e10b4b56", //    read again
    "9e04214473769172", // 2A RT A 4
    "9e04114020e40000", // 1A
    "9e040149e10bd14c", // 0A PS 1
    "9e040149e10bd14c", //    read again
    "9e0421456d617265", // 2A RT A 5
    "9e04014ae10b4c20", // 0A PS 2
    "9e04014ae10b4c20", //    read again
    "9e042146206d6564", // 2A RT A 6
    "9e044141d85ca784", // 4A CT
    "9e04014be10b464d", // 0A PS 3
    "9e04014be10b464d", //    read again
    "9e04214720e17361", // 2A RT A 7
    "9e040148e10b4b56", // 0A PS 0
    "9e040148e10b4b56", //    read again
    "9e04214820d76265", // 2A RT A 8
    "9e040149e10bd14c", // 0A PS 1
    "9e040149e10bd14c", //    read again
    "9e0421497267210d", // 2A RT A 9
};

// The 2B text after the flag change: "Nu: Gr<0x19>n - Sommarregn" and 0x0D.
inline const QVector<const char*> SecondText = {
    "9e040148e10b4b56", // 0A PS 0
    "9e0429509e044e75", // 2B RT B 0
    "9e0429509e044e75", //    read again
    "9e040149e10bd14c", // 0A PS 1
    "9e0429519e043a20", // 2B RT B 1
    "9e0429519e043a20", //    read again
    "9e04014ae10b4c20", // 0A PS 2
    "9e0429529e044772", // 2B RT B 2
    "9e0429529e044772", //    read again
    "9e04014be10b464d", // 0A PS 3
    "9e0429539e04196e", // 2B RT B 3
    "9e0429539e04196e", //    read again
    "9e040148e10b4b56", // 0A PS 0
    "9e0429549e04202d", // 2B RT B 4
    "9e0429549e04202d", //    read again
    "9e040149e10bd14c", // 0A PS 1
    "9e0429559e042053", // 2B RT B 5
    "9e0429559e042053", //    read again
    "9e04014ae10b4c20", // 0A PS 2
    "9e0429569e046f6d", // 2B RT B 6
    "9e0429569e046f6d", //    read again
    "9e04014be10b464d", // 0A PS 3
    "9e0429579e046d61", // 2B RT B 7
    "9e0429579e046d61", //    read again
    "9e040148e10b4b56", // 0A PS 0
    "9e0429589e047272", // 2B RT B 8
    "9e0429589e047272", //    read again
    "9e040149e10bd14c", // 0A PS 1
    "9e0429599e046567", // 2B RT B 9
    "9e0429599e046567", //    read again
    "9e04014ae10b4c20", // 0A PS 2
    "9e04295a9e046e0d", // 2B RT B 10
    "9e04295a9e046e0d", //    read again
};

} // namespace kvallfm

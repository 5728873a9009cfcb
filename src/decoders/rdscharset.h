// Text as RDS sends it: bytes of the RDS basic character set.
#pragma once

#include "decoders/charactertables.h"

#include <QString>

// Whether the byte is a character of the RDS table (not a control code, not a gap).
inline bool isRdsCharacter(unsigned char code)
{
    return code >= 0x20 && rdsBasicCharset[code] != 0;
}

// Decodes `length` RDS bytes: characters of the table are kept, 0x19 becomes "ü" (stations
// use it so), and every other code, control codes and missing segments (0) alike, is left out.
QString rdsToUnicode(const char* bytes, int length);

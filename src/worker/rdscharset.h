// Text as RDS sends it: bytes of the RDS basic character set.
#pragma once

#include <QString>

// Unicode of each RDS byte; 0 where the code has no character.
extern const char16_t rdsBasicCharset[256];

inline bool isRdsCharacter(unsigned char code)
{
    return rdsBasicCharset[code] != 0;
}

// Decodes `length` RDS bytes: characters of the table are kept, 0x19 becomes "ü" (stations
// use it so), and every other code, control codes and missing segments (0) alike, is left out.
QString rdsToUnicode(const char* bytes, int length);

// The two character sets of broadcast texts, shared by the radio's decoders and by the
// stand-in's encoders: the EBU Latin based repertoire of DAB labels and the basic code table
// of RDS (which differs from it at 35 positions, e.g. 0x24 and 0x8D). Each table gives, per
// byte, the Unicode character it stands for; 0 marks a byte with no character. Both hold the
// text control codes too (0x0A line break, 0x0B end of headline, 0x1F soft hyphen or break
// permitted here), which each decoder treats in its own way. Plain C++, so that the stand-in's
// encoders, which use no Qt, take the very same tables.
#pragma once

#include <cstdint>

extern const uint16_t ebuLatinToUnicode[256];
extern const uint16_t rdsBasicCharset[256];

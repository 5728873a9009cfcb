// The EBU Latin based character set in which DAB labels arrive, mapped to Unicode.
#pragma once

#include <QString>
#include <QtGlobal>

// The UTF-16 code unit of each of the 256 byte values.
extern const quint16 ebuLatinToUnicode[256];

// The text of `count` EBU Latin bytes: one UTF-16 code unit per byte, nothing dropped.
QString ebuLatinToQString(const unsigned char* bytes, int count);

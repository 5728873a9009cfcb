// The EBU Latin based character set in which DAB labels arrive, mapped to Unicode.
#pragma once

#include "decoders/charactertables.h"

#include <QString>

// The text of `count` EBU Latin bytes: one UTF-16 code unit per byte, nothing dropped.
QString ebuLatinToQString(const unsigned char* bytes, int count);

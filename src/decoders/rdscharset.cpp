// The RDS basic character set (the G0 code table of the RDS standard) mapped to Unicode.
#include "decoders/rdscharset.h"

QString rdsToUnicode(const char* bytes, int length)
{
    QString text;
    text.reserve(length);
    for (int i = 0; i < length; ++i) {
        const auto code = static_cast<unsigned char>(bytes[i]);
        if (code == 0x19)
            text.append(QChar(0x00FC));
        else if (isRdsCharacter(code))
            text.append(QChar(rdsBasicCharset[code]));
    }
    return text;
}

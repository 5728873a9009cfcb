// The EBU Latin based character set of DAB labels (the default DAB character set) and its
// conversion to Unicode.
#include "decoders/ebulatin.h"

QString ebuLatinToQString(const unsigned char* bytes, int count)
{
    if (count <= 0)
        return QString();
    QString text(count, Qt::Uninitialized);
    QChar* out = text.data();
    for (int i = 0; i < count; ++i)
        out[i] = QChar(ebuLatinToUnicode[bytes[i]]);
    return text;
}

#include "stations/entryreader.h"

#include <utility>

namespace {

// A code point that QJsonDocument and QString::fromUtf8 surely read alike: not a surrogate,
// not a noncharacter, not the byte order mark (which a decoder might drop), not zero.
bool plainCodePoint(uint codePoint)
{
    if (codePoint == 0 || codePoint == 0xFEFF || codePoint > 0x10FFFF)
        return false;
    if (codePoint >= 0xD800 && codePoint <= 0xDFFF)
        return false;
    if ((codePoint >= 0xFDD0 && codePoint <= 0xFDEF) || (codePoint & 0xFFFE) == 0xFFFE)
        return false;
    return true;
}

// The length of the well-formed UTF-8 sequence of a plain code point of two to four bytes
// at p, else 0.
int sequenceLength(const uchar *p, const uchar *end)
{
    const uchar lead = p[0];
    int length;
    uint codePoint;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        codePoint = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        codePoint = lead & 0x0F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        codePoint = lead & 0x07;
    } else {
        return 0;
    }
    if (end - p < length)
        return 0;
    for (int i = 1; i < length; ++i) {
        if ((p[i] & 0xC0) != 0x80)
            return 0;
        codePoint = (codePoint << 6) | (p[i] & 0x3F);
    }
    const uint smallest = length == 2 ? 0x80 : length == 3 ? 0x800 : 0x10000;
    if (codePoint < smallest || !plainCodePoint(codePoint))
        return 0;
    return length;
}

// The code point of an escape of four hex digits (at most U+FFFD: surrogates are not
// taken) as UTF-8.
void appendUtf8(QByteArray &out, uint codePoint)
{
    if (codePoint < 0x80) {
        out.append(char(codePoint));
    } else if (codePoint < 0x800) {
        out.append(char(0xC0 | (codePoint >> 6)));
        out.append(char(0x80 | (codePoint & 0x3F)));
    } else {
        out.append(char(0xE0 | (codePoint >> 12)));
        out.append(char(0x80 | ((codePoint >> 6) & 0x3F)));
        out.append(char(0x80 | (codePoint & 0x3F)));
    }
}

int hexDigit(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// Walks one entry's text. Every read either takes what it expects and moves on, or fails
// and leaves the entry to the JSON path.
class Cursor
{
public:
    Cursor(const char *begin, const char *end, QByteArray &decoded)
        : at(begin)
        , end(end)
        , decoded(decoded)
    {
    }

    const char *position() const { return at; }

    void skipSpace()
    {
        while (at < end && (*at == ' ' || *at == '\n' || *at == '\r' || *at == '\t'))
            ++at;
    }
    bool take(char wanted)
    {
        skipSpace();
        if (at == end || *at != wanted)
            return false;
        ++at;
        return true;
    }

    // A whole number as the writer writes it: an optional minus and 1 to 15 digits without
    // a leading zero, so that it is exact as the double QJsonValue reads it.
    bool number(qint64 &value)
    {
        skipSpace();
        const char *p = at;
        const bool negative = p < end && *p == '-';
        if (negative)
            ++p;
        const char *digits = p;
        qint64 magnitude = 0;
        while (p < end && *p >= '0' && *p <= '9' && p - digits < 16)
            magnitude = magnitude * 10 + (*p++ - '0');
        const long count = p - digits;
        if (count == 0 || count > 15 || (count > 1 && *digits == '0'))
            return false;
        // A fraction or an exponent follows; or the text ends within the number.
        if (p == end || *p == '.' || *p == 'e' || *p == 'E')
            return false;
        value = negative ? -magnitude : magnitude;
        at = p;
        return true;
    }

    // A string as UTF-8 bytes: they stay valid until the next string is read.
    bool string(const char *&data, int &size)
    {
        if (!take('"'))
            return false;
        const char *start = at;
        bool escaped = false;
        while (at < end) {
            const uchar c = uchar(*at);
            if (c == '"') {
                if (escaped) {
                    data = decoded.constData();
                    size = decoded.size();
                } else {
                    data = start;
                    size = int(at - start);
                }
                ++at;
                return true;
            }
            if (c < 0x20)
                return false;
            if (c == '\\') {
                if (!escaped) {
                    decoded = QByteArray(start, int(at - start));
                    escaped = true;
                }
                if (!escape())
                    return false;
                continue;
            }
            int length = 1;
            if (c >= 0x80 && (length = sequenceLength(reinterpret_cast<const uchar *>(at),
                                                      reinterpret_cast<const uchar *>(end))) == 0)
                return false;
            if (escaped)
                decoded.append(at, length);
            at += length;
        }
        return false;
    }

    // A string as a QString.
    bool string(QString &text)
    {
        const char *data;
        int size;
        if (!string(data, size))
            return false;
        text = QString::fromUtf8(data, size);
        return true;
    }

    // A service id as the writer writes it: 1 to 8 hex digits.
    bool hexId(quint32 &id)
    {
        const char *data;
        int size;
        if (!string(data, size) || size < 1 || size > 8)
            return false;
        quint32 value = 0;
        for (int i = 0; i < size; ++i) {
            const int digit = hexDigit(data[i]);
            if (digit < 0)
                return false;
            value = value << 4 | quint32(digit);
        }
        id = value;
        return true;
    }

    // An array of whole numbers: the first `keep` land in ids, the rest are only read.
    bool numbers(quint16 *ids, int keep)
    {
        if (!take('['))
            return false;
        if (take(']'))
            return true;
        for (int i = 0;; ++i) {
            qint64 value;
            if (!number(value))
                return false;
            if (i < keep)
                ids[i] = quint16(value);
            if (take(']'))
                return true;
            if (!take(','))
                return false;
        }
    }

private:
    // The escape at the backslash, appended to decoded.
    bool escape()
    {
        if (end - at < 2)
            return false;
        const char kind = at[1];
        at += 2;
        switch (kind) {
        case '"': decoded.append('"'); return true;
        case '\\': decoded.append('\\'); return true;
        case '/': decoded.append('/'); return true;
        case 'b': decoded.append('\b'); return true;
        case 'f': decoded.append('\f'); return true;
        case 'n': decoded.append('\n'); return true;
        case 'r': decoded.append('\r'); return true;
        case 't': decoded.append('\t'); return true;
        case 'u': break;
        default: return false;
        }
        if (end - at < 4)
            return false;
        uint codePoint = 0;
        for (int i = 0; i < 4; ++i) {
            const int digit = hexDigit(at[i]);
            if (digit < 0)
                return false;
            codePoint = codePoint << 4 | uint(digit);
        }
        // Surrogates, pairs or not, are left to the JSON path.
        if (!plainCodePoint(codePoint))
            return false;
        at += 4;
        appendUtf8(decoded, codePoint);
        return true;
    }

    const char *at;
    const char *end;
    QByteArray &decoded;
};

// The service array [index, "hex id", count, [ids], "label", "name"], any number of its
// elements from the front.
bool readService(Cursor &cursor, DabService &service)
{
    if (!cursor.take('['))
        return false;
    if (cursor.take(']'))
        return true;
    for (int position = 0;; ++position) {
        qint64 number;
        const char *data;
        int size;
        switch (position) {
        case 0:
            if (!cursor.number(number))
                return false;
            service.index = quint8(number);
            break;
        case 1:
            if (!cursor.hexId(service.serviceId))
                return false;
            break;
        case 2:
            if (!cursor.number(number))
                return false;
            service.componentCount = qint8(quint8(number));
            if (service.componentCount > MaxComponentIds)
                service.componentCount = MaxComponentIds;
            break;
        case 3:
            if (!cursor.numbers(service.componentIds.data(), MaxComponentIds))
                return false;
            break;
        case 4:
            if (!cursor.string(data, size))
                return false;
            service.setLabelUtf8(QByteArray::fromRawData(data, size));
            break;
        case 5:
            if (!cursor.string(service.userName))
                return false;
            break;
        default:
            return false;
        }
        if (cursor.take(']'))
            return true;
        if (!cursor.take(','))
            return false;
    }
}

} // namespace

const char *EntryReader::readEnsemble(const char *begin, const char *end, DabEnsemble &ensemble)
{
    Cursor cursor(begin, end, decoded);
    if (!cursor.take('{'))
        return nullptr;
    DabEnsemble read;
    services.clear();
    if (!cursor.take('}')) {
        bool seen[3] = {false, false, false};   // "E", "F", "L"
        for (;;) {
            const char *key;
            int keySize;
            if (!cursor.string(key, keySize) || keySize != 1 || !cursor.take(':'))
                return nullptr;
            const int member = *key == 'E' ? 0 : *key == 'F' ? 1 : *key == 'L' ? 2 : -1;
            if (member < 0 || seen[member])
                return nullptr;
            seen[member] = true;
            if (member == 0) {
                if (!cursor.string(read.label))
                    return nullptr;
            } else if (member == 1) {
                qint64 frequency;
                if (!cursor.number(frequency))
                    return nullptr;
                read.frequency = quint32(frequency);
            } else {
                if (!cursor.take('['))
                    return nullptr;
                if (!cursor.take(']')) {
                    for (;;) {
                        services.append(DabService());
                        if (!readService(cursor, services.last()))
                            return nullptr;
                        if (cursor.take(']'))
                            break;
                        if (!cursor.take(','))
                            return nullptr;
                    }
                }
            }
            if (cursor.take('}'))
                break;
            if (!cursor.take(','))
                return nullptr;
        }
    }
    // Moved into a vector of its exact size: a big list holds ten thousand of them.
    read.services.reserve(services.size());
    for (DabService &service : services)
        read.services.append(std::move(service));
    ensemble = std::move(read);
    return cursor.position();
}

const char *EntryReader::readStation(const char *begin, const char *end, FmStation &station)
{
    Cursor cursor(begin, end, decoded);
    FmStation read;
    if (!cursor.take('['))
        return nullptr;
    if (!cursor.take(']')) {
        qint64 frequency;
        if (!cursor.number(frequency))
            return nullptr;
        read.frequency = quint32(frequency);
        if (cursor.take(',')) {
            // [kHz, "name"] or [kHz, "listener's name", "name"]
            QString first;
            if (!cursor.string(first))
                return nullptr;
            if (cursor.take(',')) {
                read.userName = first;
                if (!cursor.string(read.name))
                    return nullptr;
            } else {
                read.name = first;
            }
        }
        if (!cursor.take(']'))
            return nullptr;
    }
    station = std::move(read);
    return cursor.position();
}

const char *EntryReader::readFavourite(const char *begin, const char *end, StationKey &key)
{
    Cursor cursor(begin, end, decoded);
    qint64 frequency;
    if (!cursor.take('[') || !cursor.number(frequency))
        return nullptr;
    StationKey read = StationKey::fmStation(quint32(frequency));
    if (cursor.take(',')) {
        quint32 serviceId;
        if (!cursor.hexId(serviceId))
            return nullptr;
        read = StationKey::dab(quint32(frequency), serviceId);
    }
    if (!cursor.take(']'))
        return nullptr;
    key = read;
    return cursor.position();
}

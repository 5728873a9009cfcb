/*
 * Turns a capture into a vector of CaptureEvent, all or nothing. readFile loads the file through
 * zlib, bounded by MaxCaptureBytes, and hands the unpacked text to parse. parse splits the text on
 * newlines, checks the first line's format name and version, and turns each further line into an
 * event with readEvent. readEvent checks the shared "t" and "kind" members, then the kind's own
 * members through EventLine, which keeps the message of the fault. Any fault goes to fail, which
 * empties the events and keeps one message naming the line.
 */
#include "capturereader.h"

#include <QCoreApplication>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>
#include <QJsonValue>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <limits>
#include <zlib.h>

namespace {

// Translates under the CaptureReader context, so these messages share one context.
QString tr(const char* text)
{
    return QCoreApplication::translate("CaptureReader", text);
}

// JSON numbers are doubles: whole numbers are exact up to 2^53.
constexpr double LargestExactInteger = 9007199254740992.0;

bool isHexDigit(char c)
{
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

// The members of one event line, read with the kind's needs; the first fault found is kept
// as the message.
class EventLine
{
public:
    explicit EventLine(const QJsonObject& object) : object(object) {}

    // Accepts only a JSON number with no fraction, inside [minimum, maximum]. For example, 3
    // passes, while 3.5, "3" and, for the int overload, 3000000000 fail. A non-number yields NaN,
    // and the isDouble test refuses it.
    bool integer(const char* name, double minimum, double maximum, int64_t& number)
    {
        const QJsonValue value = object.value(QLatin1String(name));
        if (value.isUndefined())
            return missing(name);
        const double raw = value.toDouble(std::nan(""));
        if (!value.isDouble() || raw != std::floor(raw) || raw < minimum || raw > maximum)
            return wrong(name, tr("is not a whole number from %1 to %2")
                                   .arg(qint64(minimum)).arg(qint64(maximum)));
        number = int64_t(raw);
        return true;
    }

    // The range check runs before the cast, so the narrowing to int cannot overflow.
    bool integer(const char* name, int& number)
    {
        int64_t wide = 0;
        if (!integer(name, std::numeric_limits<int>::min(), std::numeric_limits<int>::max(), wide))
            return false;
        number = int(wide);
        return true;
    }

    bool flag(const char* name, bool& result)
    {
        const QJsonValue value = object.value(QLatin1String(name));
        if (value.isUndefined())
            return missing(name);
        if (!value.isBool())
            return wrong(name, tr("is not true or false"));
        result = value.toBool();
        return true;
    }

    bool text(const char* name, QString& result)
    {
        const QJsonValue value = object.value(QLatin1String(name));
        if (value.isUndefined())
            return missing(name);
        if (!value.isString())
            return wrong(name, tr("is not a text"));
        result = value.toString();
        return true;
    }

    // Bytes as hex; `present` is false for a null where `nullable`.
    bool bytes(const char* name, bool nullable, QByteArray& result, bool& present)
    {
        const QJsonValue value = object.value(QLatin1String(name));
        if (value.isUndefined())
            return missing(name);
        // For a null, present is false; where nullable this is accepted and result is left
        // untouched.
        present = !value.isNull();
        if (!present) {
            if (!nullable)
                return wrong(name, tr("is not hex"));
            return true;
        }
        if (!value.isString())
            return wrong(name, tr("is not hex"));
        const QByteArray hex = value.toString().toLatin1();
        // The size check comes before the digit scan: 65536 hex characters (32768 bytes) pass,
        // while 65537 fail with this message even though the count is odd.
        if (hex.size() > 2 * CaptureReader::MaxRecordBytes)
            return wrong(name, tr("holds more than %1 bytes").arg(CaptureReader::MaxRecordBytes));
        // An odd count or any character outside 0-9, a-f and A-F is refused, so fromHex only sees
        // whole, valid pairs.
        if (hex.size() % 2 != 0 || !std::all_of(hex.begin(), hex.end(), isHexDigit))
            return wrong(name, tr("is not hex"));
        result = QByteArray::fromHex(hex);
        return true;
    }

    QString message;

private:
    bool missing(const char* name)
    {
        message = tr("\"%1\" is missing").arg(QLatin1String(name));
        return false;
    }
    bool wrong(const char* name, const QString& what)
    {
        message = QStringLiteral("\"%1\" ").arg(QLatin1String(name)) + what;
        return false;
    }

    // This is a reference, so an EventLine must not outlive the object it reads; readEvent keeps
    // it local.
    const QJsonObject& object;
};

bool readEvent(const QJsonObject& object, CaptureEvent& event, QString& message)
{
    EventLine line(object);
    bool ok = false;
    QString kind;
    // t may be from 0 to 2^53, the range a JSON double holds exactly.
    if (!line.integer("t", 0, LargestExactInteger, event.t) || !line.text("kind", kind)) {
        message = line.message;
        return false;
    }
    if (kind == QLatin1String("connect")) {
        event.kind = CaptureEvent::Kind::Connect;
        ok = line.flag("ok", event.ok);
    } else if (kind == QLatin1String("enum")) {
        event.kind = CaptureEvent::Kind::Enum;
        // The && chains stop at the first bad member, so the message is that member's, in the
        // order read.
        ok = line.integer("group", event.group) && line.integer("index", event.index)
            && line.bytes("record", true, event.bytes, event.hasBytes);
    } else if (kind == QLatin1String("notify")) {
        event.kind = CaptureEvent::Kind::Notify;
        ok = line.bytes("data", false, event.bytes, event.hasBytes);
    } else if (kind == QLatin1String("open")) {
        event.kind = CaptureEvent::Kind::Open;
        ok = line.text("path", event.path) && line.integer("handle", event.handle) && line.flag("ok", event.ok);
    } else if (kind == QLatin1String("close")) {
        event.kind = CaptureEvent::Kind::Close;
        ok = line.integer("handle", event.handle);
    } else if (kind == QLatin1String("ioctl")) {
        event.kind = CaptureEvent::Kind::Ioctl;
        int64_t request = 0;
        // request is read within 0 to 4294967295, the unsigned 32-bit range, and then widened to
        // uint64.
        ok = line.integer("handle", event.handle) && line.integer("request", 0, 4294967295.0, request)
            && line.integer("rc", event.rc) && line.bytes("record", false, event.bytes, event.hasBytes);
        event.request = uint64_t(request);
    } else {
        // An unknown kind refuses the whole capture, not just this line.
        message = tr("unknown kind \"%1\"").arg(kind);
        return false;
    }
    if (!ok)
        message = line.message;
    return ok;
}

} // namespace

bool CaptureReader::fail(const QString& message)
{
    // Emptying parsed keeps events() empty after any failure, even one partway through parse.
    parsed.clear();
    error = message;
    return false;
}

bool CaptureReader::readFile(const QString& path)
{
    parsed.clear();
    error.clear();
    // zlib reads a plain file as it is and a gzip-compressed one unpacked, by its first bytes.
    gzFile file = gzopen(QFile::encodeName(path).constData(), "rbe");
    if (!file)
        return fail(tr("cannot read %1: %2").arg(path, QString::fromLocal8Bit(std::strerror(errno))));
    QByteArray text;
    char buffer[65536];
    int got = 0;
    while ((got = gzread(file, buffer, sizeof(buffer))) > 0) {
        // This is checked before appending, so text never grows past MaxCaptureBytes; a chunk that
        // would cross 256 MiB is refused.
        if (text.size() + int64_t(got) > MaxCaptureBytes) {
            gzclose_r(file);
            return fail(tr("%1 holds more than %2 MB: too large for a capture").arg(path).arg(MaxCaptureBytes >> 20));
        }
        text.append(buffer, got);
    }
    int errorNumber = Z_OK;
    // gzerror is read before gzclose_r, since closing frees the stream it reports on.
    const QString zlibMessage = got < 0 ? QString::fromLatin1(gzerror(file, &errorNumber)) : QString();
    const int closed = gzclose_r(file);
    if (got < 0)
        return fail(tr("cannot read %1: %2").arg(path, zlibMessage));
    // A gzip stream that stops early can read without error, yet closing reports Z_BUF_ERROR.
    if (closed == Z_BUF_ERROR)
        return fail(tr("%1: the compressed data ends early (the file is cut short)").arg(path));
    return parse(text);
}

bool CaptureReader::parse(const QByteArray& text)
{
    parsed.clear();
    error.clear();
    // parse repeats the size check because it can be called directly with text.
    if (text.size() > MaxCaptureBytes)
        return fail(tr("the capture holds more than %1 MB: too large").arg(MaxCaptureBytes >> 20));
    const auto atLine = [](int number, const QString& what) {
        return tr("capture line %1: %2").arg(number).arg(what);
    };
    if (text.isEmpty())
        return fail(atLine(1, tr("the capture is empty (it needs the line naming its format)")));

    std::vector<CaptureEvent> events;
    int number = 0;
    int start = 0;
    int64_t lastT = 0;
    while (start < text.size()) {
        ++number;
        const int end = text.indexOf('\n', start);
        const int length = (end < 0 ? text.size() : end) - start;
        // Length is checked before the missing newline, so a cut-short line longer than 69632
        // bytes (2 × 32768 + 4096) is reported by its length.
        if (length > MaxLineBytes)
            return fail(atLine(number, tr("longer than %1 bytes").arg(MaxLineBytes)));
        // Every line, the last included, must end in a newline. Text that ends in a newline stops
        // the loop with start equal to size, so no empty line follows it. A blank line in the
        // middle fails as not a JSON object.
        if (end < 0)
            return fail(atLine(number, tr("the line is cut short (the capture ends before its end of line)")));
        QJsonParseError parseError {};
        const QJsonDocument document = QJsonDocument::fromJson(text.mid(start, length), &parseError);
        start = end + 1;
        if (parseError.error != QJsonParseError::NoError || !document.isObject())
            return fail(atLine(number, tr("not a JSON object")));
        const QJsonObject object = document.object();

        if (number == 1) {
            const QJsonValue format = object.value(QLatin1String("format"));
            if (format.toString() != QLatin1String(FormatName))
                return fail(atLine(number, tr("not a %1 file (no \"format\":\"%1\")").arg(QLatin1String(FormatName))));
            const QJsonValue version = object.value(QLatin1String("version"));
            // version must be the number 1; "1" as text fails with "?" shown, and 2 fails with 2
            // shown.
            if (!version.isDouble() || version.toDouble() != FormatVersion)
                return fail(atLine(number, tr("version %1 is not known (this reader knows version %2)")
                                               .arg(version.isDouble() ? QString::number(version.toDouble())
                                                                       : QStringLiteral("\"?\""))
                                               .arg(FormatVersion)));
            // The header yields no event, so a capture holding only the header parses to an empty
            // list.
            continue;
        }

        CaptureEvent event;
        QString message;
        if (!readEvent(object, event, message))
            return fail(atLine(number, message));
        if (event.t < lastT)
            return fail(atLine(number, tr("\"t\" is %1, before the %2 of the line above").arg(event.t).arg(lastT)));
        lastT = event.t;
        event.line = number;
        events.push_back(std::move(event));
    }
    // events replaces parsed only once every line has passed.
    parsed = std::move(events);
    return true;
}

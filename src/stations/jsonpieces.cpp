#include "stations/jsonpieces.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace JsonPieces {

namespace {

// Walks the text a byte at a time. Only the piece being read stays in its buffer: what
// came before it is dropped whenever more text is fetched.
class Scanner
{
public:
    Scanner(const QByteArray &text, const Source &source)
        : buffer(text)
        , source(source)
    {
    }

    void skipSpace()
    {
        while (available() && isSpace(buffer.constData()[at]))
            ++at;
    }
    bool take(char wanted)
    {
        if (!peek(wanted))
            return false;
        ++at;
        return true;
    }
    bool peek(char wanted)
    {
        skipSpace();
        return available() && buffer.constData()[at] == wanted;
    }
    bool atEnd()
    {
        skipSpace();
        return !available();
    }

    // Moves past one value without judging it and keeps its text as the piece; false when
    // the text ends first. The piece is parsed afterwards, which judges it.
    bool skipValue()
    {
        skipSpace();
        pieceStart = at;
        if (!available())
            return false;
        const char first = buffer.constData()[at];
        if (first == '"')
            return skipString();
        if (first != '{' && first != '[') {
            while (available() && !isSpace(buffer.constData()[at]) && !isEndOfValue(buffer.constData()[at]))
                ++at;
            return true;
        }
        int depth = 0;
        while (available()) {
            const char c = buffer.constData()[at];
            if (c == '"') {
                if (!skipString())
                    return false;
                continue;
            }
            ++at;
            if (c == '{' || c == '[') {
                ++depth;
            } else if (c == '}' || c == ']') {
                if (--depth == 0)
                    return true;
            }
        }
        return false;
    }

    // The text fetched so far from the scanner's place on; valid until the scanner moves on.
    const char *current() const { return buffer.constData() + at; }
    const char *fetchedEnd() const { return buffer.constData() + buffer.size(); }
    // Moves the scanner to a place within the text fetched so far.
    void moveTo(const char *place)
    {
        pieceStart = at;
        at = int(place - buffer.constData());
    }

    // The text of the value skipped last; valid until the scanner moves on.
    QByteArray piece() const
    {
        return QByteArray::fromRawData(buffer.constData() + pieceStart, at - pieceStart);
    }

private:
    static bool isSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }
    static bool isEndOfValue(char c) { return c == ',' || c == ']' || c == '}'; }

    // True while there is a byte at the scanner's place, fetching more text when needed.
    bool available()
    {
        return at < buffer.size() || fetch();
    }

    bool fetch()
    {
        if (!source)
            return false;
        buffer.remove(0, pieceStart);
        at -= pieceStart;
        pieceStart = 0;
        while (at >= buffer.size())
            if (!source(buffer))
                return false;
        return true;
    }

    bool skipString()
    {
        ++at;   // the opening quote
        while (available()) {
            if (buffer.constData()[at] == '\\') {
                ++at;
                if (!available())
                    return false;
                ++at;
                continue;
            }
            if (buffer.constData()[at++] == '"')
                return true;
        }
        return false;
    }

    QByteArray buffer;
    int at = 0;
    int pieceStart = 0;   // where the piece being read starts
    Source source;
};

// The value of a piece as QJsonDocument reads it; false when it does not. An object or an
// array is a document of its own; anything else is read as the element of an array.
bool parse(const QByteArray &piece, QJsonValue *value)
{
    QJsonParseError error;
    if (piece.startsWith('{') || piece.startsWith('[')) {
        const QJsonDocument document = QJsonDocument::fromJson(piece, &error);
        if (error.error != QJsonParseError::NoError)
            return false;
        *value = document.isObject() ? QJsonValue(document.object()) : QJsonValue(document.array());
        return true;
    }
    QByteArray wrapped;
    wrapped.reserve(piece.size() + 2);
    wrapped.append('[');
    wrapped.append(piece);
    wrapped.append(']');
    const QJsonDocument document = QJsonDocument::fromJson(wrapped, &error);
    if (error.error != QJsonParseError::NoError || document.array().size() != 1)
        return false;
    *value = document.array().at(0);
    return true;
}

// One element of a split array: read straight from the text where the handlers can,
// else parsed as JSON.
bool readElement(Scanner &scanner, const Handlers &handlers, const QString &key)
{
    qint64 offered = -1;   // how much text the handlers saw; -1: none
    if (handlers.elementText) {
        scanner.skipSpace();
        if (const char *elementEnd = handlers.elementText(key, scanner.current(), scanner.fetchedEnd())) {
            scanner.moveTo(elementEnd);
            return true;
        }
        offered = scanner.fetchedEnd() - scanner.current();
    }
    if (!scanner.skipValue())
        return false;
    const QByteArray piece = scanner.piece();
    // The element may have been cut off by the end of the text fetched before; now it is
    // whole, and read to its end when it is read at all. One the handlers saw whole is not
    // offered again.
    if (offered >= 0 && piece.size() > offered
        && handlers.elementText(key, piece.constData(), piece.constData() + piece.size()))
        return true;
    QJsonValue value;
    if (!parse(piece, &value))
        return false;
    handlers.element(key, value);
    return true;
}

bool readObject(Scanner &scanner, const Handlers &handlers)
{
    if (!scanner.take('{'))
        return false;
    if (scanner.take('}'))
        return scanner.atEnd();
    for (;;) {
        QJsonValue key;
        if (!scanner.peek('"') || !scanner.skipValue() || !parse(scanner.piece(), &key))
            return false;
        if (!scanner.take(':'))
            return false;
        const QString name = key.toString();

        if (handlers.split.contains(name) && scanner.peek('[')) {
            scanner.take('[');
            handlers.arrayStarts(name);
            if (!scanner.take(']')) {
                for (;;) {
                    if (!readElement(scanner, handlers, name))
                        return false;
                    if (scanner.take(']'))
                        break;
                    if (!scanner.take(','))
                        return false;
                }
            }
        } else {
            QJsonValue value;
            if (!scanner.skipValue() || !parse(scanner.piece(), &value))
                return false;
            handlers.member(name, value);
        }

        if (scanner.take('}'))
            return scanner.atEnd();
        if (!scanner.take(','))
            return false;
    }
}

} // namespace

bool readObject(const QByteArray &text, const Handlers &handlers)
{
    Scanner scanner(text, Source());
    return readObject(scanner, handlers);
}

bool readObject(const Source &source, const Handlers &handlers)
{
    Scanner scanner(QByteArray(), source);
    return readObject(scanner, handlers);
}

} // namespace JsonPieces

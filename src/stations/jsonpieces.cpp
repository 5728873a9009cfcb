#include "stations/jsonpieces.h"

#include <QJsonArray>
#include <QJsonDocument>

namespace JsonPieces {

namespace {

class Scanner
{
public:
    explicit Scanner(const QByteArray &text)
        : at(text.constData())
        , end(text.constData() + text.size())
    {
    }

    void skipSpace()
    {
        while (at < end && (*at == ' ' || *at == '\t' || *at == '\n' || *at == '\r'))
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
    bool peek(char wanted)
    {
        skipSpace();
        return at < end && *at == wanted;
    }
    bool atEnd()
    {
        skipSpace();
        return at == end;
    }

    // Moves past one value without judging it; false when the text ends first. What it
    // passed over is parsed afterwards, which judges it.
    bool skipValue()
    {
        skipSpace();
        if (at == end)
            return false;
        if (*at == '"')
            return skipString();
        if (*at != '{' && *at != '[') {
            while (at < end && *at != ',' && *at != ']' && *at != '}' && *at != ' ' && *at != '\t'
                   && *at != '\n' && *at != '\r')
                ++at;
            return true;
        }
        int depth = 0;
        while (at < end) {
            const char c = *at;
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

    const char *position() const { return at; }

private:
    bool skipString()
    {
        ++at;   // the opening quote
        while (at < end) {
            if (*at == '\\') {
                at += 2;
                continue;
            }
            if (*at++ == '"')
                return true;
        }
        return false;
    }

    const char *at;
    const char *end;
};

// The value of the bytes from..to as QJsonDocument reads it; false when it does not.
bool parse(const char *from, const char *to, QJsonValue *value)
{
    QByteArray wrapped;
    wrapped.reserve(int(to - from) + 2);
    wrapped.append('[');
    wrapped.append(from, int(to - from));
    wrapped.append(']');
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(wrapped, &error);
    if (error.error != QJsonParseError::NoError || document.array().size() != 1)
        return false;
    *value = document.array().at(0);
    return true;
}

} // namespace

bool readObject(const QByteArray &text, const Handlers &handlers)
{
    Scanner scanner(text);
    if (!scanner.take('{'))
        return false;
    if (scanner.take('}'))
        return scanner.atEnd();
    for (;;) {
        scanner.skipSpace();
        const char *keyStart = scanner.position();
        QJsonValue key;
        if (!scanner.peek('"') || !scanner.skipValue() || !parse(keyStart, scanner.position(), &key))
            return false;
        if (!scanner.take(':'))
            return false;
        const QString name = key.toString();

        if (handlers.split.contains(name) && scanner.peek('[')) {
            scanner.take('[');
            handlers.arrayStarts(name);
            if (!scanner.take(']')) {
                for (;;) {
                    scanner.skipSpace();
                    const char *start = scanner.position();
                    QJsonValue value;
                    if (!scanner.skipValue() || !parse(start, scanner.position(), &value))
                        return false;
                    handlers.element(name, value);
                    if (scanner.take(']'))
                        break;
                    if (!scanner.take(','))
                        return false;
                }
            }
        } else {
            scanner.skipSpace();
            const char *start = scanner.position();
            QJsonValue value;
            if (!scanner.skipValue() || !parse(start, scanner.position(), &value))
                return false;
            handlers.member(name, value);
        }

        if (scanner.take('}'))
            return scanner.atEnd();
        if (!scanner.take(','))
            return false;
    }
}

} // namespace JsonPieces

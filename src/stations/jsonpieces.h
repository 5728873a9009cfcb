// Reads a JSON object a piece at a time: its members one by one, and the elements of a
// member's array one by one, each parsed by QJsonDocument on its own (or read straight from
// its text by the handlers, for the forms they know). The text may come a part at a time
// too, so that a big station list never stands in memory whole, neither as text nor as one
// parsed document. A text that QJsonDocument would not take as a whole is not taken here
// either: every piece is parsed, and the text between the pieces may hold nothing but the
// object's punctuation and white space.
#pragma once

#include <QByteArray>
#include <QJsonValue>
#include <QString>
#include <QStringList>

#include <functional>

namespace JsonPieces {

struct Handlers {
    // A member of the top-level object, in text order.
    std::function<void(const QString &key, const QJsonValue &value)> member;
    // For a member whose key is in split and whose value is an array: arrayStarts(key),
    // then element(key, value) for each element, in place of member().
    QStringList split;
    std::function<void(const QString &key)> arrayStarts;
    std::function<void(const QString &key, const QJsonValue &element)> element;
    // Optional: reads an element of a split array straight from its text, which starts at
    // begin and may run on past the element up to end; returns where the element's text
    // ends, or null to have the element parsed and handed to element() instead. An element
    // cut off by the end of the text read so far is offered again once it is whole.
    std::function<const char *(const QString &key, const char *begin, const char *end)> elementText;
};

// Where the text comes from: appends its next part to the buffer, and returns false once
// there is nothing more.
using Source = std::function<bool(QByteArray &buffer)>;

// False when the text is not a JSON object; the calls made until the fault was found
// have been made.
bool readObject(const QByteArray &text, const Handlers &handlers);
bool readObject(const Source &source, const Handlers &handlers);

} // namespace JsonPieces

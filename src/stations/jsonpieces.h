// Reads a JSON object a piece at a time: its members one by one, and the elements of a
// member's array one by one, each parsed by QJsonDocument on its own. A big station list
// then never stands in memory as one parsed document. A text that QJsonDocument would
// not take as a whole is not taken here either: every piece is parsed, and the text
// between the pieces may hold nothing but the object's punctuation and white space.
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
};

// False when the text is not a JSON object; the calls made until the fault was found
// have been made.
bool readObject(const QByteArray &text, const Handlers &handlers);

} // namespace JsonPieces

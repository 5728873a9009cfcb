// Saving a slideshow picture as the listener asks: a file name made safe from the name the
// broadcast gives the picture, its format told by its first bytes, and the bytes copied as
// they were received (a PNG stays that PNG, a JPEG is not encoded again).
#pragma once

#include <QByteArray>
#include <QString>

namespace PictureFile {

// The longest name offered, in bytes (file systems allow 255).
constexpr int MaxNameBytes = 120;

// The name offered for a picture that the broadcast calls `broadcastName`: no folders, no
// control characters nor characters that other file systems refuse, no leading dots (no
// hidden file, no ".."), at most MaxNameBytes; "picture" when nothing is left. A name
// without a picture suffix gets the one of the bytes' format.
QString fileName(const QString& broadcastName, const QByteArray& bytes);

// The suffix of the picture format the bytes start with ("png", "jpg", "gif"); empty when
// they are no picture known.
QString suffixFor(const QByteArray& bytes);

// Writes the picture's bytes as they are to `to`, replacing a file there whole or not at all.
// False, with the reason in `error`, when it cannot.
bool write(const QByteArray& bytes, const QString& to, QString* error);

} // namespace PictureFile

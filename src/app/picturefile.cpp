#include "app/picturefile.h"

#include <QCoreApplication>
#include <QMimeDatabase>
#include <QMimeType>
#include <QSaveFile>

namespace PictureFile {
namespace {

// What no file name of ours holds: folder separators, and what FAT and NTFS refuse, so that
// the file can be copied to a memory stick as it is.
bool refused(QChar c)
{
    static const QString refusedCharacters = QStringLiteral("/\\:*?\"<>|");
    return c.category() == QChar::Other_Control || c.category() == QChar::Other_Format
        || refusedCharacters.contains(c);
}

// The suffix a name ends in when it is one of a picture format ("jpg" of "cover.jpg").
QString pictureSuffixOf(const QString& name)
{
    const int dot = name.lastIndexOf(QLatin1Char('.'));
    if (dot <= 0 || dot == name.size() - 1)
        return QString();
    for (const QMimeType& type : QMimeDatabase().mimeTypesForFileName(name)) {
        if (type.name().startsWith(QLatin1String("image/")))
            return name.mid(dot + 1);
    }
    return QString();
}

// The longest start of `text` of at most `maxBytes` in UTF-8, not cutting a character in two.
QString cutToBytes(const QString& text, int maxBytes)
{
    QString cut;
    int bytes = 0;
    for (int i = 0; i < text.size(); ++i) {
        const int width = (text.at(i).isHighSurrogate() && i + 1 < text.size()) ? 2 : 1;
        const int size = text.mid(i, width).toUtf8().size();
        if (bytes + size > maxBytes)
            break;
        cut += text.mid(i, width);
        bytes += size;
        i += width - 1;
    }
    return cut;
}

// Dots and spaces at either end make hidden files, "..", or names the desktop shows oddly.
QString trimmed(QString name)
{
    auto edge = [](QChar c) { return c == QLatin1Char('.') || c.isSpace(); };
    while (!name.isEmpty() && edge(name.front()))
        name.remove(0, 1);
    while (!name.isEmpty() && edge(name.back()))
        name.chop(1);
    return name;
}

} // namespace

QString suffixFor(const QByteArray& bytes)
{
    const QMimeType type = QMimeDatabase().mimeTypeForData(bytes);
    if (!type.name().startsWith(QLatin1String("image/")))
        return QString();
    return type.preferredSuffix();
}

QString fileName(const QString& broadcastName, const QByteArray& bytes)
{
    QString name = broadcastName.simplified();
    for (QChar& c : name) {
        if (refused(c))
            c = QLatin1Char('_');
    }
    name = trimmed(name);

    QString suffix = pictureSuffixOf(name);
    QString base = suffix.isEmpty() ? name : name.left(name.size() - suffix.size() - 1);
    if (suffix.isEmpty())
        suffix = suffixFor(bytes);
    const int suffixBytes = suffix.isEmpty() ? 0 : suffix.toUtf8().size() + 1;
    base = trimmed(cutToBytes(base, MaxNameBytes - suffixBytes));
    if (base.isEmpty())
        base = QCoreApplication::translate("PictureFile", "picture");
    return suffix.isEmpty() ? base : base + QLatin1Char('.') + suffix;
}

bool write(const QByteArray& bytes, const QString& to, QString* error)
{
    QSaveFile target(to);
    if (!target.open(QIODevice::WriteOnly) || target.write(bytes) != bytes.size() || !target.commit()) {
        *error = target.errorString();
        return false;
    }
    return true;
}

} // namespace PictureFile

// A capture file (docs/capture-format.md) read back line by line, as a test looks at what the
// radio wrote: through zlib, which reads compressed and plain files alike. Tests that use it
// link ZLIB::ZLIB.
#pragma once

#include <QByteArray>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QString>
#include <QVector>

#include <zlib.h>

// The file's bytes as written (compressed for ".gz").
inline QByteArray fileBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The capture's text, uncompressed.
inline QByteArray captureText(const QString& path)
{
    QByteArray text;
    gzFile file = gzopen(QFile::encodeName(path).constData(), "rb");
    if (!file)
        return text;
    char buffer[64 * 1024];
    int read = 0;
    while ((read = gzread(file, buffer, sizeof buffer)) > 0)
        text.append(buffer, read);
    gzclose(file);
    return text;
}

struct CaptureLines {
    QJsonObject header;
    QVector<QJsonObject> events;
    QString fault;  // the first line that is no JSON object, or a text not ended by a newline

    QVector<QJsonObject> ofKind(const char* kind) const
    {
        QVector<QJsonObject> matching;
        for (const QJsonObject& event : events)
            if (event.value(QStringLiteral("kind")).toString() == QLatin1String(kind))
                matching.append(event);
        return matching;
    }
};

inline CaptureLines captureLines(const QByteArray& text)
{
    CaptureLines lines;
    if (text.isEmpty() || !text.endsWith('\n')) {
        lines.fault = QStringLiteral("the capture is empty or its last line has no newline");
        return lines;
    }
    const QList<QByteArray> split = text.left(text.size() - 1).split('\n');
    for (int i = 0; i < split.size(); ++i) {
        QJsonParseError error{};
        const QJsonDocument document = QJsonDocument::fromJson(split.at(i), &error);
        if (error.error != QJsonParseError::NoError || !document.isObject()) {
            lines.fault = QStringLiteral("line %1 is no JSON object: %2").arg(i + 1).arg(QString::fromUtf8(split.at(i)));
            return lines;
        }
        if (i == 0)
            lines.header = document.object();
        else
            lines.events.append(document.object());
    }
    return lines;
}

inline CaptureLines captureLinesOf(const QString& path)
{
    return captureLines(captureText(path));
}

/*
 * Takes the first free name, .unreadable first and then .unreadable-2 upward; a failed rename
 * gives an empty string.
 */
#include "common/moveaside.h"

#include <QFile>

QString moveAsideUnreadable(const QString& path)
{
    QString target = path + QStringLiteral(".unreadable");
    for (int attempt = 2; QFile::exists(target); ++attempt)
        target = path + QStringLiteral(".unreadable-") + QString::number(attempt);
    return QFile::rename(path, target) ? target : QString();
}

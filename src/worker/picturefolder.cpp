#include "worker/picturefolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

#include <cerrno>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

QString baseFolder()
{
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    const QFileInfo runtimeInfo(runtime);
    if (!runtime.isEmpty() && runtimeInfo.isDir() && runtimeInfo.ownerId() == ::getuid())
        return runtime;
    const QString cache = QStandardPaths::writableLocation(QStandardPaths::CacheLocation);
    if (!cache.isEmpty() && QDir().mkpath(cache))
        return cache;
    return QDir::tempPath();
}

QString folderTemplate(const QString& base)
{
    return QDir(base).filePath(QString::fromLatin1(PictureFolder::NamePrefix)
                               + QString::number(QCoreApplication::applicationPid()) + "-XXXXXX");
}

} // namespace

PictureFolder& PictureFolder::ofThisRun()
{
    static PictureFolder folder(baseFolder());
    return folder;
}

PictureFolder::PictureFolder(const QString& base)
    : folder(prepare(base))
{
    // QTemporaryDir makes the folder with mode 0700.
    if (folder.isValid())
        folderPath = QFile::encodeName(folder.path());
}

QByteArray PictureFolder::path() const
{
    if (!folderPath.isEmpty())
        ::mkdir(folderPath.constData(), 0700);  // fails harmlessly while it exists
    return folderPath;
}

// Makes `base` if missing and clears it of ended runs; returns the template of this run's folder.
QString PictureFolder::prepare(const QString& base)
{
    QDir().mkpath(base);
    removeFoldersOfEndedRuns(base);
    return folderTemplate(base);
}

// A run's folder is named after its process id: one whose process no longer exists was
// left behind by a run that did not end in order.
void PictureFolder::removeFoldersOfEndedRuns(const QString& base)
{
    const QDir dir(base);
    const QString prefix = QString::fromLatin1(NamePrefix);
    for (const QFileInfo& entry : dir.entryInfoList({prefix + "*"}, QDir::Dirs | QDir::NoDotAndDotDot)) {
        if (entry.isSymLink() || entry.ownerId() != ::getuid())
            continue;
        bool isNumber = false;
        const qint64 pid = entry.fileName().mid(prefix.size()).section('-', 0, 0).toLongLong(&isNumber);
        if (!isNumber || pid <= 0 || pid == QCoreApplication::applicationPid())
            continue;
        if (::kill(pid_t(pid), 0) != 0 && errno == ESRCH)
            QDir(entry.filePath()).removeRecursively();
    }
}

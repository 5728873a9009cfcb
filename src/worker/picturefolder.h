// Where slideshow pictures go: a folder of this user and this run, so that names from the air
// never meet the files of another program, another copy of the radio or another user. It is
// made private (0700) under $XDG_RUNTIME_DIR, else the user's cache location, else the
// temporary directory, and removed with everything in it when the run ends. Folders left by
// runs that were killed are removed when the next one makes its own.
#pragma once

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

class PictureFolder
{
public:
    // The folder of this run, made on first use.
    static PictureFolder& ofThisRun();

    // A folder of this run under `base` (made if missing).
    explicit PictureFolder(const QString& base);
    PictureFolder(const PictureFolder&) = delete;
    PictureFolder& operator=(const PictureFolder&) = delete;

    // The folder's path; empty when it could not be made. A folder that was removed while the
    // radio runs (somebody cleaned up) is made again.
    QByteArray path() const;

    // The name every run's folder starts with, followed by the run's process id.
    static constexpr const char* NamePrefix = "velmora-slides-";

private:
    static QString prepare(const QString& base);
    static void removeFoldersOfEndedRuns(const QString& base);

    QTemporaryDir folder;  // removed with its files when the run ends
    QByteArray folderPath;
};

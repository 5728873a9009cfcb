// Runs the fake Linux radio device (bin/fakeradio, a FUSE file) for a test: mounted in a
// private temporary directory, unplugged and plugged in through its standard input. Where the
// machine has no /dev/fuse, or the fake was not built (no libfuse3), skipReason() says why.
#pragma once

#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QStringList>
#include <QTemporaryDir>

class FakeRadioProcess
{
public:
    // The fake's options ("--station", "98500=kufx-98-5.txt", ...).
    explicit FakeRadioProcess(const QStringList& options)
    {
        process.setProcessChannelMode(QProcess::MergedChannels);
        process.start(binary(), QStringList { directory.path() } + options);
        ready = process.waitForStarted(5000) && waitForLine("fakeradio: ready");
        if (!ready)
            qWarning("fakeradio did not get ready: %s", log.constData());
    }
    ~FakeRadioProcess()
    {
        // Without its standard input it unmounts and ends.
        process.closeWriteChannel();
        if (!process.waitForFinished(5000)) {
            process.terminate();
            process.waitForFinished(5000);
        }
    }
    FakeRadioProcess(const FakeRadioProcess&) = delete;
    FakeRadioProcess& operator=(const FakeRadioProcess&) = delete;

    static QString skipReason()
    {
        if (!QFileInfo::exists(QStringLiteral("/dev/fuse")))
            return QStringLiteral("this machine has no /dev/fuse: the fake radio device cannot be mounted");
        if (!QFileInfo::exists(binary()))
            return QStringLiteral("bin/fakeradio was not built (libfuse3-dev missing)");
        return {};
    }

    bool isReady() const { return ready; }
    QString path() const { return directory.filePath(QStringLiteral("radio0")); }

    // Sends a command ("unplug", "plug", "errors 10") and waits until the fake confirms it.
    bool command(const QByteArray& line, const QByteArray& confirmation)
    {
        seen = log.size();
        process.write(line + '\n');
        return waitForLine("fakeradio: " + confirmation);
    }

private:
    static QString binary() { return QDir(QStringLiteral(VELMORA_BIN_DIR)).filePath(QStringLiteral("fakeradio")); }

    // Waits for `line` in what the fake wrote since the last command.
    bool waitForLine(const QByteArray& line)
    {
        const QDeadlineTimer deadline(5000);
        while (log.indexOf(line, seen) < 0 && process.state() == QProcess::Running && !deadline.hasExpired()) {
            process.waitForReadyRead(int(qMax<qint64>(1, deadline.remainingTime())));
            log += process.readAll();
        }
        return log.indexOf(line, seen) >= 0;
    }

    QTemporaryDir directory;
    QProcess process;
    QByteArray log;
    int seen = 0;
    bool ready = false;
};

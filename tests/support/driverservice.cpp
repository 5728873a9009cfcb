/*
 * Starts the quandreld driver service from the build's binary directory, on a socket in a private
 * temporary directory, and waits until its merged output contains the ready line. Only then does
 * it point QUANDREL_SOCKET at that socket. The destructor stops the process and puts the variable
 * back as it found it. control() runs a fresh tunerctl process against the same socket on each
 * call.
 */
#include "support/driverservice.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QtGlobal>

namespace {

constexpr int StartTimeoutMs = 10000;
constexpr int ControlTimeoutMs = 10000;

QString binary(const char* name)
{
    // Programs are looked up only in the compiled-in VELMORA_BIN_DIR, never on PATH.
    return QDir(QStringLiteral(VELMORA_BIN_DIR)).filePath(QString::fromLatin1(name));
}

} // namespace

DriverService::DriverService(const QString& scenarioPath)
    : DriverService(QStringList { "--scenario", scenarioPath })
{
}

DriverService::DriverService(const QStringList& arguments)
{
    // The old value is captured before any early return, so the destructor can always restore or
    // unset it, even for a fixture that never got ready.
    hadSocketVariable = qEnvironmentVariableIsSet("QUANDREL_SOCKET");
    previousSocketVariable = qgetenv("QUANDREL_SOCKET");
    // On an invalid directory `socket` stays empty and `ready` stays false, so isRunning() reports
    // false.
    if (!directory.isValid()) {
        qWarning("DriverService: no temporary directory: %s", qPrintable(directory.errorString()));
        return;
    }
    socket = directory.filePath(QStringLiteral("driver.sock"));

    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(binary("quandreld"), arguments + QStringList { "--socket", socket });
    if (!process.waitForStarted(StartTimeoutMs)) {
        qWarning("DriverService: cannot start quandreld: %s", qPrintable(process.errorString()));
        return;
    }
    // Ready once it says so; a bad scenario ends the process instead.
    const QDeadlineTimer deadline(StartTimeoutMs);
    // The output is accumulated rather than tested per read, because the ready line may arrive
    // split across reads. The loop ends on readiness, on the process exiting (a bad scenario), or
    // on the 10 s deadline.
    while (!ready && process.state() == QProcess::Running && !deadline.hasExpired()) {
        // The wait gets at least 1 ms, so it is never handed 0 or -1 (-1 means wait forever).
        process.waitForReadyRead(int(qMax<qint64>(1, deadline.remainingTime())));
        log += process.readAll();
        ready = log.contains("quandreld: ready on");
    }
    if (!ready) {
        // Drains what the process printed before it exited, so the warning shows its error.
        log += process.readAll();
        qWarning("DriverService: quandreld did not get ready: %s", log.constData());
        return;
    }
    // Set only after readiness, so a failed start leaves the environment unchanged.
    qputenv("QUANDREL_SOCKET", socket.toLocal8Bit());
}

DriverService::~DriverService()
{
    // Asks politely first, then kills if the process is still alive after 5 s.
    if (process.state() != QProcess::NotRunning) {
        process.terminate();
        if (!process.waitForFinished(5000)) {
            process.kill();
            process.waitForFinished(5000);
        }
    }
    if (hadSocketVariable)
        qputenv("QUANDREL_SOCKET", previousSocketVariable);
    else
        qunsetenv("QUANDREL_SOCKET");
}

bool DriverService::isRunning() const
{
    return ready && process.state() == QProcess::Running;
}

QString DriverService::socketPath() const
{
    return socket;
}

QString DriverService::output() const
{
    // Drains pending output on each call, which is why `log` and `process` are mutable in this
    // const method.
    log += process.readAll();
    return QString::fromLocal8Bit(log);
}

bool DriverService::control(const QStringList& args)
{
    QProcess tunerctl;
    tunerctl.setProcessChannelMode(QProcess::MergedChannels);
    tunerctl.start(binary("tunerctl"), QStringList { "--socket", socket } + args);
    // A hung tunerctl is killed and reaped, and the call counts as failed.
    if (!tunerctl.waitForFinished(ControlTimeoutMs)) {
        tunerctl.kill();
        tunerctl.waitForFinished();
        return false;
    }
    // A crash or any nonzero exit code gives false.
    return tunerctl.exitStatus() == QProcess::NormalExit && tunerctl.exitCode() == 0;
}

QString DriverService::scenario(const QString& fileName)
{
    return QDir(QStringLiteral(VELMORA_SOURCE_DIR "/platform/scenarios")).filePath(fileName);
}

/*
 * Runs the virtual driver service quandreld on a fixed socket with the default scenario, ends it
 * with a chosen signal, and drives its tuners through tunerctl on the same socket. stop returns at
 * once when nothing runs, so the destructor's stop(15) has nothing to do after a failed start or
 * an earlier stop.
 */
#include "soakservice.h"

#include <QDir>
#include <QElapsedTimer>

#include <csignal>
#include <cstdio>

namespace {

QString binary(const char* name)
{
    return QDir(QStringLiteral(VELMORA_BIN_DIR)).filePath(QString::fromLatin1(name));
}

} // namespace

bool SoakService::start()
{
    process = std::make_unique<QProcess>();
    process->setProcessChannelMode(QProcess::MergedChannels);
    process->start(binary("quandreld"),
                   {"--scenario", QStringLiteral(VELMORA_SOURCE_DIR "/platform/scenarios/default.json"),
                    "--socket", socket});
    QByteArray output;
    QElapsedTimer waited;
    waited.start();
    // Polls in 20 ms reads for up to 10 s and stops early if the service exits. Matching against
    // all output so far still finds "ready on" when it arrives split across reads.
    while (process->state() != QProcess::NotRunning && waited.elapsed() < 10000) {
        process->waitForReadyRead(20);
        output += process->readAll();
        if (output.contains("ready on"))
            return true;
    }
    std::fprintf(stderr, "driver service did not start: %s\n", output.constData());
    return false;
}

void SoakService::stop(int signal)
{
    if (!process || process->state() == QProcess::NotRunning)
        return;
    ::kill(pid_t(process->processId()), signal);
    process->waitForFinished(5000);
    process.reset();
}

bool SoakService::control(const QStringList& arguments) const
{
    QProcess tunerctl;
    tunerctl.start(binary("tunerctl"), QStringList{"--socket", socket} + arguments);
    return tunerctl.waitForFinished(10000) && tunerctl.exitCode() == 0;
}

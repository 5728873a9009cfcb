// The virtual driver service out of descriptors: the connections it cannot accept wait
// without making it spin, and it takes them on once clients have gone.
#include "support/driverservice.h"
#include "support/processcpu.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <vector>

namespace {

int connectTo(const QString& path)
{
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const QByteArray encoded = QFile::encodeName(path);
    qstrncpy(address.sun_path, encoded.constData(), sizeof address.sun_path);
    if (fd >= 0 && ::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
        ::close(fd);
        return -1;
    }
    return fd;
}

bool tunerctlLists(const QString& socket)
{
    QProcess tunerctl;
    tunerctl.start(QStringLiteral(VELMORA_BIN_DIR "/tunerctl"), {"--socket", socket, "list"});
    return tunerctl.waitForFinished(10000) && tunerctl.exitStatus() == QProcess::NormalExit
        && tunerctl.exitCode() == 0 && tunerctl.readAllStandardOutput().contains("velmora-0001");
}

} // namespace

class ServiceDescriptorsTest : public QObject
{
    Q_OBJECT

private slots:
    void waitingConnectionsDoNotMakeItSpin()
    {
        QTemporaryDir directory;
        const QString socket = directory.filePath(QStringLiteral("driver.sock"));
        QProcess service;
        service.setProcessChannelMode(QProcess::MergedChannels);
        // The shell lowers the descriptor limit, then becomes the service (same process id).
        service.start(QStringLiteral("/bin/sh"),
                      {"-c", "ulimit -n 24 && exec \"$0\" \"$@\"", QStringLiteral(VELMORA_BIN_DIR "/quandreld"),
                       "--scenario", DriverService::scenario(QStringLiteral("default.json")), "--socket", socket});
        QByteArray output;
        const QDeadlineTimer ready(10000);
        while (!output.contains("ready on") && !ready.hasExpired() && service.state() != QProcess::NotRunning) {
            service.waitForReadyRead(100);
            output += service.readAll();
        }
        QVERIFY2(output.contains("ready on"), output.constData());

        // More clients than the service has descriptors for: the rest wait in the backlog.
        std::vector<int> clients;
        for (int i = 0; i < 40; ++i) {
            const int fd = connectTo(socket);
            QVERIFY(fd >= 0);
            clients.push_back(fd);
        }
        QTest::qWait(300);
        const double before = processCpuSeconds(service.processId());
        QTest::qWait(1000);
        const double used = processCpuSeconds(service.processId()) - before;
        // A spinning service burns most of a core; one that waits, next to nothing.
        QVERIFY2(used < 0.1, qPrintable(QString::number(used)));
        output += service.readAll();
        QVERIFY2(output.contains("cannot accept a client"), output.constData());

        for (int fd : clients)
            ::close(fd);
        QVERIFY(tunerctlLists(socket));

        service.terminate();
        QVERIFY(service.waitForFinished(5000));
    }
};

QTEST_GUILESS_MAIN(ServiceDescriptorsTest)
#include "tst_service_descriptors.moc"

/*
 * Lets one copy of the program run for a directory. The first copy to take a lock file there
 * listens on a local socket beside it; a later copy that finds the lock held connects to that
 * socket, writes an activate line and gives up. The constructor only creates the directory and
 * wires the server, so claim() must run first. Each incoming connection lives until its peer
 * disconnects.
 */
#include "ui/singleinstance.h"

#include "common/logging.h"

#include <QDebug>
#include <QDir>
#include <QLocalSocket>
#include <QStandardPaths>

namespace {

// A later copy waits up to two seconds to connect and as long again to send.
constexpr int ConnectWaitMs = 2000;
const char ActivateMessage[] = "activate\n";

} // namespace

SingleInstance::SingleInstance(const QString& directory, QObject* parent)
    : QObject(parent),
      socketPath(QDir(directory).filePath(QStringLiteral("velmora-radio.socket"))),
      lock(QDir(directory).filePath(QStringLiteral("velmora-radio.lock")))
{
    QDir().mkpath(directory);
    // A lock is stale only when the copy that wrote it is gone, never by its age.
    lock.setStaleLockTime(0);
    connect(&server, &QLocalServer::newConnection, this, &SingleInstance::answerNewConnections);
}

SingleInstance::~SingleInstance()
{
    server.close();
}

QString SingleInstance::defaultDirectory()
{
    return QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
}

bool SingleInstance::claim()
{
    // Does not wait: a lock that is held means another copy runs.
    if (!lock.tryLock(0)) {
        qCDebug(lcUi) << "another copy runs, asking it to come to the front";
        QLocalSocket socket;
        socket.connectToServer(socketPath);
        if (socket.waitForConnected(ConnectWaitMs)) {
            socket.write(ActivateMessage);
            socket.waitForBytesWritten(ConnectWaitMs);
            socket.disconnectFromServer();
        }
        return false;
    }
    // A socket left behind by a copy that crashed would block listening.
    QLocalServer::removeServer(socketPath);
    // Only the same user may connect.
    server.setSocketOptions(QLocalServer::UserAccessOption);
    if (!server.listen(socketPath))
        qCDebug(lcUi) << "cannot listen for later starts:" << server.errorString();
    return true;
}

void SingleInstance::answerNewConnections()
{
    while (QLocalSocket* socket = server.nextPendingConnection()) {
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] {
            // A read that holds "activate" anywhere is enough.
            if (socket->readAll().contains("activate"))
                emit activationRequested();
        });
    }
}

// Runs the virtual driver service (build/bin/quandreld) for a test: on a socket in a
// private temporary directory, with QUANDREL_SOCKET pointing the linked device library at
// it for as long as the fixture lives.
#pragma once

#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

class DriverService
{
public:
    explicit DriverService(const QString& scenarioPath);
    // Runs quandreld with `arguments` ("--replay", capture, ...) and the socket.
    explicit DriverService(const QStringList& arguments);
    ~DriverService();
    DriverService(const DriverService&) = delete;
    DriverService& operator=(const DriverService&) = delete;

    // True once the service said it is ready, while it runs.
    bool isRunning() const;
    QString socketPath() const;
    // The service's process id (for measuring it), 0 when it is not running.
    qint64 processId() const { return process.processId(); }
    // What the service wrote so far (its ready line, errors, plug events).
    QString output() const;

    // Runs tunerctl against this service ("attach", "velmora-0002"); true on exit status 0.
    bool control(const QStringList& args);

    // VELMORA_SOURCE_DIR/platform/scenarios/<fileName>
    static QString scenario(const QString& fileName);

private:
    QTemporaryDir directory;
    mutable QProcess process;
    QString socket;
    mutable QByteArray log;
    bool ready = false;
    QByteArray previousSocketVariable;
    bool hadSocketVariable = false;
};

// The virtual driver service on a fixed socket, so that a soak run can stop it (with the
// signal of its choice) and start it again where the radio looks for it, and plug and
// unplug its tuners with tunerctl.
#pragma once

#include <QProcess>
#include <QString>
#include <QStringList>

#include <memory>

class SoakService
{
public:
    explicit SoakService(const QString& socket) : socket(socket) {}
    ~SoakService() { stop(15); }
    SoakService(const SoakService&) = delete;
    SoakService& operator=(const SoakService&) = delete;

    // Starts the service with the default scenario; true once it says it is ready.
    bool start();
    // Ends it with `signal` (15 TERM, 9 KILL) and waits for it.
    void stop(int signal);
    // Runs tunerctl against it ("attach", "velmora-0001"); true on exit status 0.
    bool control(const QStringList& arguments) const;

private:
    QString socket;
    std::unique_ptr<QProcess> process;
};

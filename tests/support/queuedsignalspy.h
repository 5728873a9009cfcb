// A signal spy for an object whose signals are emitted in another thread (a worker running
// its loop). QSignalSpy connects directly and would record in the emitting thread while the
// test reads in its own; this spy receives each emission through the event queue of the
// thread it lives in, and records and counts it there. Like QSignalSpy, it is a list with
// one entry per emission holding the signal's arguments.
#pragma once

#include <QList>
#include <QObject>
#include <QSignalSpy>
#include <QVariant>

class QueuedSignalSpy : public QObject, public QList<QList<QVariant>>
{
    Q_OBJECT

public:
    template <typename Sender, typename... Args>
    QueuedSignalSpy(const Sender* sender, void (Sender::*signal)(Args...))
    {
        connect(sender, signal, this, [this](Args... args) {
            append(QList<QVariant>{QVariant::fromValue(args)...});
            emit recorded();
        }, Qt::QueuedConnection);
    }

    // True when an emission arrives within the time given (as QSignalSpy::wait does).
    bool wait(int timeoutMs = 5000)
    {
        QSignalSpy arrival(this, &QueuedSignalSpy::recorded);
        return arrival.wait(timeoutMs);
    }

signals:
    // Emitted in this spy's thread after an emission was recorded.
    void recorded();
};

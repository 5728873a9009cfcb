// Time as the worker sees it: a monotonic millisecond count and pauses. Tests put a
// clock in its place whose pauses only advance the count, so the loop runs without sleeping.
#pragma once

#include <QElapsedTimer>
#include <QMutex>
#include <QWaitCondition>
#include <QtGlobal>

class WorkerClock
{
public:
    virtual ~WorkerClock() = default;
    virtual qint64 nowMs() const = 0;
    virtual void sleepMs(int ms) = 0;
    // Cuts the current and every later pause short (used when the program quits).
    virtual void interrupt() {}
};

// The real clock. Its pauses end early once interrupt() was called, so a quitting
// program never waits out a one-second pause or a mode switch.
class SystemClock final : public WorkerClock
{
public:
    SystemClock();
    qint64 nowMs() const override;
    void sleepMs(int ms) override;
    void interrupt() override;

private:
    QElapsedTimer monotonic;
    QMutex mutex;
    QWaitCondition wake;
    bool interrupted = false;
};

// A stopwatch on a WorkerClock: the worker's status and label timers.
class PassTimer
{
public:
    explicit PassTimer(const WorkerClock* clock = nullptr) : clock(clock) {}
    void setClock(const WorkerClock* c) { clock = c; }
    void restart() { started = clock->nowMs(); }
    qint64 elapsed() const { return clock->nowMs() - started; }

private:
    const WorkerClock* clock;
    qint64 started = 0;
};

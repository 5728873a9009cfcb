// Time as the worker sees it: a monotonic millisecond count, pauses, and the wait of the
// loop for whatever comes first: its next deadline, a readable descriptor (a queued command,
// a hot-plug message) or the stop. Tests put a clock in its place whose pauses and waits only
// advance the count, so the loop runs without sleeping.
#pragma once

#include <QElapsedTimer>
#include <QtGlobal>

#include <atomic>
#include <initializer_list>

class WorkerClock
{
public:
    virtual ~WorkerClock() = default;
    virtual qint64 nowMs() const = 0;
    // A fixed pause; only interrupt() cuts it short. (The loop itself never pauses: its steps
    // wait for their deadlines with waitMs.)
    virtual void sleepMs(int ms) = 0;
    // Waits until `ms` have passed (no limit when negative), until one of `fds` (those not
    // negative) is readable or reports a hang-up or an error, or until interrupt().
    virtual void waitMs(int ms, std::initializer_list<int> fds) = 0;
    // Cuts the current and every later pause and wait short (used when the program quits).
    virtual void interrupt() {}
};

// The real clock. Its pauses and waits end early once interrupt() was called, so a quitting
// program never waits out a one-second pause or a step of a mode switch.
class SystemClock final : public WorkerClock
{
public:
    SystemClock();
    ~SystemClock() override;
    SystemClock(const SystemClock&) = delete;
    SystemClock& operator=(const SystemClock&) = delete;

    qint64 nowMs() const override;
    void sleepMs(int ms) override;
    void waitMs(int ms, std::initializer_list<int> fds) override;
    void interrupt() override;

private:
    QElapsedTimer monotonic;
    int interruptFd = -1;  // an eventfd, readable for good once interrupt() was called
    std::atomic<bool> interrupted{false};
};

// A stopwatch on a WorkerClock: the worker's status and label timers.
class PassTimer
{
public:
    explicit PassTimer(const WorkerClock* clock = nullptr) : clock(clock) {}
    void setClock(const WorkerClock* c) { clock = c; }
    void restart() { started = clock->nowMs(); }
    qint64 elapsed() const { return clock->nowMs() - started; }
    // Milliseconds until more than `intervalMs` have passed since the restart; 0 when they have.
    qint64 remainingPast(qint64 intervalMs) const { return qMax<qint64>(0, intervalMs + 1 - elapsed()); }

private:
    const WorkerClock* clock;
    qint64 started = 0;
};

/*
 * The real clock behind WallClock: now() reads local time, and timer() wraps a single-shot,
 * precise QTimer that keeps a copy of the callback. The one static clock outlives every timer it
 * makes.
 */
#include "common/wallclock.h"

#include <QTimer>

namespace {

class SystemTimer final : public WallClock::Timer
{
public:
    explicit SystemTimer(std::function<void()> due)
    {
        timer.setSingleShot(true);
        // Never early: a coarse timer may end before what it waits for has stood long enough.
        timer.setTimerType(Qt::PreciseTimer);
        // The QTimer is the connection's context object, so destroying the wrapper also drops the
        // connection and its copy of due.
        QObject::connect(&timer, &QTimer::timeout, &timer, [due = std::move(due)] { due(); });
    }
    void start(int ms) override { timer.start(ms); }
    void stop() override { timer.stop(); }
    bool isActive() const override { return timer.isActive(); }
    int remainingTime() const override { return timer.remainingTime(); }

private:
    QTimer timer;
};

class SystemWallClock final : public WallClock
{
public:
    QDateTime now() const override { return QDateTime::currentDateTime(); }
    std::unique_ptr<Timer> timer(std::function<void()> due) const override
    {
        return std::make_unique<SystemTimer>(std::move(due));
    }
};

} // namespace

const WallClock* WallClock::system()
{
    static const SystemWallClock clock;
    return &clock;
}

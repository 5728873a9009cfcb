#include "workerclock.h"

#include <cstdint>
#include <poll.h>
#include <sys/eventfd.h>
#include <unistd.h>

SystemClock::SystemClock() : interruptFd(::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK))
{
    monotonic.start();
}

SystemClock::~SystemClock()
{
    if (interruptFd >= 0)
        ::close(interruptFd);
}

qint64 SystemClock::nowMs() const
{
    return monotonic.elapsed();
}

void SystemClock::sleepMs(int ms)
{
    const qint64 deadline = nowMs() + ms;
    for (qint64 remaining = ms; remaining > 0 && !interrupted.load(); remaining = deadline - nowMs()) {
        pollfd interruption{interruptFd, POLLIN, 0};
        ::poll(&interruption, 1, int(remaining));
    }
}

void SystemClock::waitMs(int ms, std::initializer_list<int> fds)
{
    if (interrupted.load())
        return;
    pollfd watched[8];
    nfds_t count = 0;
    watched[count++] = {interruptFd, POLLIN, 0};
    for (int fd : fds) {
        if (fd >= 0 && count < sizeof watched / sizeof watched[0])
            watched[count++] = {fd, POLLIN, 0};
    }
    // An interrupted wait (a signal) just ends early: the loop works out its deadlines again.
    ::poll(watched, count, ms < 0 ? -1 : ms);
}

void SystemClock::interrupt()
{
    interrupted = true;
    // The descriptor is never read: it stays readable and ends every later wait at once.
    const uint64_t one = 1;
    [[maybe_unused]] const ssize_t written = ::write(interruptFd, &one, sizeof one);
}

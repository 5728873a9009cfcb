#include "workerclock.h"

#include "worker/annotatedmutexlocker.h"
#include "worker/syncannotations.h"

SystemClock::SystemClock()
{
    monotonic.start();
}

qint64 SystemClock::nowMs() const
{
    return monotonic.elapsed();
}

void SystemClock::sleepMs(int ms)
{
    if (ms <= 0)
        return;
    AnnotatedMutexLocker lock(&mutex);
    if (interrupted)
        return;
    QDeadlineTimer deadline(ms);
    while (!interrupted && !deadline.hasExpired()) {
        // The wait unlocks the mutex and locks it again before it returns.
        announceUnlocking(&mutex);
        wake.wait(&mutex, deadline);
        announceLocked(&mutex);
    }
}

void SystemClock::interrupt()
{
    AnnotatedMutexLocker lock(&mutex);
    interrupted = true;
    wake.wakeAll();
}

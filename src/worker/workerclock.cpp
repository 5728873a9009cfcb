#include "workerclock.h"

#include <QMutexLocker>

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
    QMutexLocker lock(&mutex);
    if (interrupted)
        return;
    QDeadlineTimer deadline(ms);
    while (!interrupted && !deadline.hasExpired())
        wake.wait(&mutex, deadline);
}

void SystemClock::interrupt()
{
    QMutexLocker lock(&mutex);
    interrupted = true;
    wake.wakeAll();
}

// QMutexLocker for the worker's mutexes that also tells the thread sanitizer about the
// lock (see syncannotations.h); in other builds it is a plain QMutexLocker.
#pragma once

#include "worker/syncannotations.h"

#include <QMutex>

class AnnotatedMutexLocker
{
public:
    explicit AnnotatedMutexLocker(QMutex* mutex) : mutex(mutex)
    {
        mutex->lock();
        announceLocked(mutex);
    }
    ~AnnotatedMutexLocker()
    {
        announceUnlocking(mutex);
        mutex->unlock();
    }
    AnnotatedMutexLocker(const AnnotatedMutexLocker&) = delete;
    AnnotatedMutexLocker& operator=(const AnnotatedMutexLocker&) = delete;

private:
    QMutex* mutex;
};

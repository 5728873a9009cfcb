// Tells the thread sanitizer about the ordering that QMutex and QThread::wait give. They
// live in the Qt library, which is not built with the sanitizer, so it cannot see that a
// lock taken in one thread follows its unlock in another, or that a joined thread is done,
// and would report every guarded member as a race. In other builds these are empty.
#pragma once

#include <QMutex>

#if defined(__SANITIZE_THREAD__)
#define VELMORA_TSAN_SYNC 1
#elif defined(__has_feature)
#if __has_feature(thread_sanitizer)
#define VELMORA_TSAN_SYNC 1
#endif
#endif

#ifdef VELMORA_TSAN_SYNC
extern "C" void __tsan_acquire(void* addr);
extern "C" void __tsan_release(void* addr);
#endif

// Call right after the mutex was locked.
inline void announceLocked([[maybe_unused]] QMutex* mutex)
{
#ifdef VELMORA_TSAN_SYNC
    __tsan_acquire(mutex);
#endif
}

// Call right before the mutex is unlocked.
inline void announceUnlocking([[maybe_unused]] QMutex* mutex)
{
#ifdef VELMORA_TSAN_SYNC
    __tsan_release(mutex);
#endif
}

// The worker thread calls this as the last step of its work ...
inline void announceFinished([[maybe_unused]] const void* work)
{
#ifdef VELMORA_TSAN_SYNC
    __tsan_release(const_cast<void*>(work));
#endif
}

// ... and the thread that waited for it to end (QThread::wait) calls this after the wait.
inline void announceJoined([[maybe_unused]] const void* work)
{
#ifdef VELMORA_TSAN_SYNC
    __tsan_acquire(const_cast<void*>(work));
#endif
}

// Wake-ups and CPU time of this process or one of its threads, read from /proc: a thread
// wakes once for every context switch it makes (voluntary: it slept and woke again;
// nonvoluntary: it was preempted), so the sum over all threads counts the process's wake-ups.
#pragma once

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QMap>
#include <QStringList>

#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace bench {

// voluntary_ctxt_switches + nonvoluntary_ctxt_switches of one /proc status file.
inline qint64 contextSwitches(const QString& statusPath)
{
    QFile status(statusPath);
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    qint64 switches = 0;
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith("voluntary_ctxt_switches:") || line.startsWith("nonvoluntary_ctxt_switches:"))
            switches += line.mid(line.indexOf(':') + 1).trimmed().toLongLong();
    }
    return switches;
}

// Per thread of this process alive now, by thread id: its name (from comm), its context
// switches and its CPU time. Their sum counts the process's wake-ups.
struct ThreadSwitches {
    QString name;
    qint64 switches = 0;
    qint64 cpuNs = 0;  // time on a core, from schedstat
};
inline QMap<QString, ThreadSwitches> threadsContextSwitches()
{
    QMap<QString, ThreadSwitches> threads;
    const QDir tasks(QStringLiteral("/proc/self/task"));
    for (const QString& task : tasks.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile comm(tasks.filePath(task + QStringLiteral("/comm")));
        ThreadSwitches thread;
        if (comm.open(QIODevice::ReadOnly))
            thread.name = QString::fromUtf8(comm.readAll().trimmed());
        thread.switches = contextSwitches(tasks.filePath(task + QStringLiteral("/status")));
        QFile schedstat(tasks.filePath(task + QStringLiteral("/schedstat")));
        if (schedstat.open(QIODevice::ReadOnly))
            thread.cpuNs = schedstat.readAll().split(' ').value(0).toLongLong();
        threads.insert(task, thread);
    }
    return threads;
}

inline qint64 threadContextSwitches(long tid)
{
    return contextSwitches(QStringLiteral("/proc/self/task/%1/status").arg(tid));
}

inline long currentThreadId()
{
    return long(syscall(SYS_gettid));
}

inline double processCpuSeconds()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    auto seconds = [](const timeval& tv) { return double(tv.tv_sec) + double(tv.tv_usec) / 1e6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

} // namespace bench

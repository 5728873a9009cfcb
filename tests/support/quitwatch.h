// Whether something quits the application: runs the event loop, does `work` in it and
// returns 0 when the work (or what it set off) quit the application, else NotQuit. The
// timers are the function's own, so none is left over for a later loop.
#pragma once

#include <QCoreApplication>
#include <QEvent>
#include <QTimer>

#include <functional>

constexpr int NotQuit = 3;

namespace quitwatch {

// A quit that comes as an event (a closed last window posts one) is seen here, so that the
// check after the work leaves it alone.
class QuitSeen : public QObject
{
public:
    bool seen = false;
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == QCoreApplication::instance() && event->type() == QEvent::Quit)
            seen = true;
        return false;
    }
};

} // namespace quitwatch

inline int runAndSeeQuit(const std::function<void()>& work)
{
    quitwatch::QuitSeen quit;
    QCoreApplication::instance()->installEventFilter(&quit);
    QTimer start;
    QTimer after;
    start.setSingleShot(true);
    after.setSingleShot(true);
    // A timer started while timers are being run comes in a later pass of the loop, which a
    // quit called at once ends before.
    QObject::connect(&after, &QTimer::timeout, [&quit] {
        if (!quit.seen)
            QCoreApplication::exit(NotQuit);
    });
    QObject::connect(&start, &QTimer::timeout, [&work, &after] {
        work();
        after.start(0);
    });
    start.start(0);
    const int code = QCoreApplication::exec();
    QCoreApplication::instance()->removeEventFilter(&quit);
    return code;
}

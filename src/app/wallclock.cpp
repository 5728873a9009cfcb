/*
 * Hands every caller the same system clock, built once on first use, reading local time.
 */
#include "app/wallclock.h"

namespace {

class SystemWallClock final : public WallClock
{
public:
    QDateTime now() const override { return QDateTime::currentDateTime(); }
};

} // namespace

const WallClock* WallClock::system()
{
    static const SystemWallClock clock;
    return &clock;
}

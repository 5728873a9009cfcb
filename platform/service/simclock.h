// Time in the simulation: everything is worked out from the time elapsed since an event
// (a tune, a scan start), when the program asks.
#pragma once

#include <chrono>
#include <cstdint>

using SimClock = std::chrono::steady_clock;
using TimePoint = SimClock::time_point;
using Micros = int64_t;

inline Micros microsBetween(TimePoint from, TimePoint to)
{
    return std::chrono::duration_cast<std::chrono::microseconds>(to - from).count();
}

inline constexpr Micros millis(int milliseconds) { return Micros(milliseconds) * 1000; }

// A small, repeatable wobble in [-amplitude, amplitude] that changes every `periodMs`, so
// that signal values vary a little as a real tuner's do.
inline int wobble(TimePoint now, int periodMs, int amplitude, uint32_t salt)
{
    if (amplitude <= 0)
        return 0;
    const auto bucket = uint64_t(std::chrono::duration_cast<std::chrono::milliseconds>(
        now.time_since_epoch()).count() / periodMs);
    uint64_t mixed = (bucket ^ (uint64_t(salt) << 32)) * 0x9E3779B97F4A7C15ULL;
    mixed ^= mixed >> 29;
    return int(mixed % uint64_t(2 * amplitude + 1)) - amplitude;
}

#pragma once
// The one source of "now": local wall-clock time, fixed by tests when they need a known day.

#include <optional>

struct tLocalTime {
    int Year = 0;
    int Month = 0;
    int Day = 0;
    int Hour = 0;
    int Minute = 0;
    int Second = 0;
};

tLocalTime ClockNow();
// Fixes the clock at a time (tests); std::nullopt returns to the system clock.
void SetFixedClock(std::optional<tLocalTime> time);

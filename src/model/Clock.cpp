/*
 * ClockNow returns the time fixed by SetFixedClock when there is one, else the system time as
 * local fields with a full year and a 1-based month.
 */
#include "model/Clock.h"

#include <ctime>

namespace {
std::optional<tLocalTime> gFixed;
}

tLocalTime ClockNow() {
    if (gFixed) {
        return *gFixed;
    }
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return tLocalTime{local.tm_year + 1900, local.tm_mon + 1, local.tm_mday,
                      local.tm_hour,        local.tm_min,     local.tm_sec};
}

void SetFixedClock(std::optional<tLocalTime> time) {
    gFixed = time;
}

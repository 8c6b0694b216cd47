/*
 * Converts between calendar dates and day counts, and splits date-time doubles into a day and a
 * minute. EncodeDay and DecodeDay shift the 1970-based civil algorithms by kUnixEpochDay. DayPart
 * clamps before it truncates, so that conversion to int32 is always bounded. ComposeDateTime and
 * MinuteOfDay share one sign rule: before day 0 the time is subtracted.
 */
#include "model/DayCount.h"

#include <cmath>

#include "model/Records.h"

namespace {

// Days from 1 January 1970 to 30 December 1899 is -25569.
constexpr std::int64_t kUnixEpochDay = 25569;

// Days since 1970-01-01 of a proleptic Gregorian date (Hinnant's days_from_civil).
std::int64_t DaysFromCivil(std::int64_t y, unsigned m, unsigned d) {
    // January and February count as months of the previous year, so that the leap day falls at the
    // end of the counted year.
    y -= m <= 2;
    const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
    const unsigned yoe = static_cast<unsigned>(y - era * 400);
    const unsigned doy = (153 * (m > 2 ? m - 3 : m + 9) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + static_cast<std::int64_t>(doe) - 719468;
}

tDate CivilFromDays(std::int64_t z) {
    z += 719468;
    const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const unsigned doe = static_cast<unsigned>(z - era * 146097);
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const std::int64_t y = static_cast<std::int64_t>(yoe) + era * 400;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    const unsigned d = doy - (153 * mp + 2) / 5 + 1;
    const unsigned m = mp < 10 ? mp + 3 : mp - 9;
    return tDate{static_cast<int>(y + (m <= 2)), static_cast<int>(m), static_cast<int>(d)};
}

}  // namespace

bool IsLeapYear(int year) {
    return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0);
}

int DaysInMonth(int year, int month) {
    static constexpr int kDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (month < 1 || month > 12) {
        return 0;
    }
    return month == 2 && IsLeapYear(year) ? 29 : kDays[month - 1];
}

bool IsValidDate(int year, int month, int day) {
    return year >= 1 && year <= 9999 && month >= 1 && month <= 12 && day >= 1 &&
           day <= DaysInMonth(year, month);
}

// The caller must pass a valid date. Example: EncodeDay(1970, 1, 1) gives 0 + 25569 = 25569, and
// EncodeDay(1899, 12, 30) gives 0.
std::int32_t EncodeDay(int year, int month, int day) {
    return static_cast<std::int32_t>(
        DaysFromCivil(year, static_cast<unsigned>(month), static_cast<unsigned>(day)) +
        kUnixEpochDay);
}

tDate DecodeDay(std::int32_t day) {
    return CivilFromDays(std::int64_t{day} - kUnixEpochDay);
}

std::int32_t DayPart(double dateTime) {
    // The negated comparisons send NaN to MinDayCount - 1, which IsDayCountInRange then rejects.
    if (!(dateTime > MinDayCount - 1.0)) {
        return MinDayCount - 1;
    }
    if (!(dateTime < MaxDayCount + 1.0)) {
        return MaxDayCount + 1;
    }
    // The value truncates towards zero, so -1.25 gives day -1.
    return static_cast<std::int32_t>(std::trunc(dateTime));
}

bool IsDayCountInRange(double dateTime) {
    const std::int32_t day = DayPart(dateTime);
    return day >= MinDayCount && day <= MaxDayCount;
}

int DayOfWeek(std::int32_t day) {
    // The int64 type and the +7 turn a negative remainder into 0..6. Day 0 gives ((-1 % 7) + 7) %
    // 7 = 6, so the result is 7. Day 1 gives 1.
    const int r = static_cast<int>(((std::int64_t{day} - 1) % 7 + 7) % 7);
    return r + 1;
}

int YearSlot(int month, int day) {
    return CumulativeDays[static_cast<std::size_t>(month - 1)] + day;
}

int MinuteOfDay(double dateTime) {
    if (!std::isfinite(dateTime)) {
        return 0;
    }
    // fabs makes the time positive before day 0 as well. Example: -1.25 gives 0.25, which is 360
    // minutes.
    const double fraction = std::fabs(dateTime - std::trunc(dateTime));
    const long minutes = std::lround(fraction * 1440.0);
    // A fraction just below 1 rounds to 1440 and is held at 1439.
    return minutes >= 1440 ? 1439 : static_cast<int>(minutes);
}

double ComposeDateTime(std::int32_t day, int hour, int minute) {
    // Added term by term, in this order: stored files hold exactly these bits (20:30 and 11:30
    // differ in the last bit from a single time fraction).
    if (day >= 0) {
        return (day + hour / 24.0) + minute / 1440.0;
    }
    // Example: day -1 at 06:00 gives -1 - 0.25 = -1.25.
    return (day - hour / 24.0) - minute / 1440.0;
}

#pragma once
// Day-count dates: the integer part counts days from 30 December 1899 (day 0), the fraction is
// the time of day. Before day 0 the time is subtracted (-1.25 is 29 December 1899, 06:00), as
// the stored files have it. Valid dates run from 1 January 0001 to 31 December 9999.

#include <cstdint>

struct tDate {
    int Year = 0;
    int Month = 0;
    int Day = 0;
    friend bool operator==(const tDate&, const tDate&) = default;
};

constexpr std::int32_t MinDayCount = -693593;  // 1 January 0001
constexpr std::int32_t MaxDayCount = 2958465;  // 31 December 9999

bool IsLeapYear(int year);
int DaysInMonth(int year, int month);
bool IsValidDate(int year, int month, int day);

// Day count of a valid date (1 January 0001 .. 31 December 9999).
std::int32_t EncodeDay(int year, int month, int day);
// The date of a day count in range.
tDate DecodeDay(std::int32_t day);

// The day part of a date-time (truncated towards zero).
std::int32_t DayPart(double dateTime);
// True when the date-time's day lies within 1 January 0001 .. 31 December 9999.
bool IsDayCountInRange(double dateTime);

// Weekday of a day count: 1 = Sunday .. 7 = Saturday.
int DayOfWeek(std::int32_t day);
// Leap-year day of year (1..366) of a month and day: CumulativeDays[month - 1] + day.
int YearSlot(int month, int day);

// Minutes since midnight of a date-time's fraction, rounded to the minute (0..1439).
int MinuteOfDay(double dateTime);
// A date-time from a day and a time of day, composed as the stored files compose it.
double ComposeDateTime(std::int32_t day, int hour, int minute);

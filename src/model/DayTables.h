#pragma once
// The day tables of the master schedule: which days hold an entry, and from which day on each
// repeating entry applies. Rebuilt by SetBits after every load; DayHasEntry answers the calendar
// with three table lookups and one bit test.

#include <array>
#include <cstdint>
#include <vector>

#include "model/Records.h"

// Repeat keys run 0..404 (weekly 1-7, monthly 8-38, yearly 39-404).
constexpr std::size_t RepeatKeyCount = 405;
// FirstRepeatDate of a key no entry carries: after the last valid day, so it never matches.
constexpr double NoRepeatDate = 2958466.0;

struct tDayTables {
    // Bit DaySlot(y, m, d) = (y - FirstYear) * 366 + CumulativeDays[m - 1] + d; slot 0 unused.
    std::vector<bool> GameDayBits;
    std::array<double, RepeatKeyCount> FirstRepeatDate{};
    std::array<std::int32_t, RepeatKeyCount> FirstRepeatPos{};
    // Games indexes of the repeating entries, in Games order.
    std::vector<std::int32_t> RepeatList;
};

// The repeat keys a weekly, monthly and yearly entry falling on a day would carry.
int WeekKey(std::int32_t day);
int MonthKey(int dayOfMonth);
int YearKey(int month, int dayOfMonth);

// Sets master.FirstYear/LastYear from its schedules and rebuilds the tables from master.Games.
// An entry dated before FirstYear (or outside the valid day range) cannot be marked: error -9 is
// shown, the tables keep what was built so far and the result is false.
bool SetBits(tMasterSchedule& master, tDayTables& tables);

// True when an entry falls on the day (no master schedule: false).
bool DayHasEntry(const tMasterSchedule* master, const tDayTables& tables, int year, int month,
                 int day);
bool DayHasEntry(const tMasterSchedule* master, const tDayTables& tables, std::int32_t dayCount);

/*
 * Builds and queries the day tables of the master schedule, and SetBits must run before
 * DayHasEntry. SetBits takes the year span from the schedules and sizes a bit vector of 366 slots
 * per year. One pass over Games then sets the bit of each entry's day and records, for each repeat
 * key, the earliest day and its RepeatList position. DayHasEntry compares the day against the
 * earliest days of the three keys that day would carry, then falls back to the bit.
 */
#include "model/DayTables.h"

#include <algorithm>

#include "model/DayCount.h"
#include "model/Errors.h"

namespace {

// Days per year in the bit table: every year gets a leap year's slots.
constexpr std::int64_t kYearSlots = 366;

// Every year gets 366 slots, so dates never collide whether a year is a leap year or not. Example:
// with FirstYear 2020, 2021-01-01 gives 366 + YearSlot(1, 1).
std::int64_t DaySlot(std::int32_t firstYear, int year, int month, int day) {
    return (std::int64_t{year} - firstYear) * kYearSlots + YearSlot(month, day);
}

}  // namespace

int WeekKey(std::int32_t day) {
    return DayOfWeek(day);
}

int MonthKey(int dayOfMonth) {
    return dayOfMonth + 7;
}

int YearKey(int month, int dayOfMonth) {
    // Adding 38 places the yearly keys after the monthly keys 8..38, which MonthKey builds as
    // dayOfMonth + 7.
    return YearSlot(month, dayOfMonth) + 38;
}

bool SetBits(tMasterSchedule& master, tDayTables& tables) {
    // These start values let any schedule narrow the span. With no schedules the span is negative
    // and the bit table is empty.
    master.FirstYear = 9999;
    master.LastYear = 0;
    for (const auto& info : master.Schedules) {
        if (info != nullptr) {
            master.FirstYear = std::min(master.FirstYear, info->FirstYear);
            master.LastYear = std::max(master.LastYear, info->LastYear);
        }
    }
    const std::int64_t years = std::int64_t{master.LastYear} - master.FirstYear + 1;
    // The +1 is needed because slot 0 is unused and the highest slot is years * 366.
    tables.GameDayBits.assign(years > 0 ? static_cast<std::size_t>(years * kYearSlots + 1) : 0,
                              false);
    tables.FirstRepeatDate.fill(NoRepeatDate);
    tables.FirstRepeatPos.fill(0);
    tables.RepeatList.clear();

    for (std::size_t i = 0; i < master.Games.size(); ++i) {
        const tGameRec& entry = *master.Games[i];
        const std::int32_t day = DayPart(entry.DateTime);
        const tDate date = DecodeDay(day);
        // A year before FirstYear would give a negative slot.
        if (!IsDayCountInRange(entry.DateTime) || date.Year < master.FirstYear) {
            SayError(-9);
            return false;
        }
        // A schedule's last year comes from its last entry; an entry past it still gets its bit.
        const auto slot =
            static_cast<std::size_t>(DaySlot(master.FirstYear, date.Year, date.Month, date.Day));
        // The table grows for an entry whose year is past LastYear.
        if (slot >= tables.GameDayBits.size()) {
            tables.GameDayBits.resize(slot + 1, false);
        }
        tables.GameDayBits[slot] = true;

        // Keys past the table cannot come from a valid entry; such an entry counts as once.
        const std::uint32_t key = entry.Flags & gfRepeatKeyMask;
        // Key 0 marks an entry that does not repeat.
        if (key == 0 || key >= RepeatKeyCount) {
            continue;
        }
        const auto position = static_cast<std::int32_t>(tables.RepeatList.size());
        tables.RepeatList.push_back(static_cast<std::int32_t>(i));
        // The strict < keeps the earliest entry in Games order among entries on the same day.
        // Every key starts at NoRepeatDate, so the first entry with a key always sets it.
        if (day < tables.FirstRepeatDate[key]) {
            tables.FirstRepeatDate[key] = day;
            tables.FirstRepeatPos[key] = position;
        }
    }
    return true;
}

bool DayHasEntry(const tMasterSchedule* master, const tDayTables& tables, int year, int month,
                 int day) {
    // A year before FirstYear would give a negative slot, and IsValidDate must pass before
    // EncodeDay is called.
    if (master == nullptr || year < master->FirstYear || !IsValidDate(year, month, day)) {
        return false;
    }
    const std::int32_t dayCount = EncodeDay(year, month, day);
    const auto appliesFrom = [&](int key) {
        return tables.FirstRepeatDate[static_cast<std::size_t>(key)];
    };
    // A repeating entry covers every day from its first date on that carries the same key. For
    // example, a weekly entry matches all later days with the same DayOfWeek.
    if (dayCount >= appliesFrom(WeekKey(dayCount)) || dayCount >= appliesFrom(MonthKey(day)) ||
        dayCount >= appliesFrom(YearKey(month, day))) {
        return true;
    }
    const auto slot = static_cast<std::size_t>(DaySlot(master->FirstYear, year, month, day));
    // Slots past the table belong to years with no marked day.
    return slot < tables.GameDayBits.size() && tables.GameDayBits[slot];
}

bool DayHasEntry(const tMasterSchedule* master, const tDayTables& tables, std::int32_t dayCount) {
    // The day is checked for range before DecodeDay is called.
    if (dayCount < MinDayCount || dayCount > MaxDayCount) {
        return false;
    }
    const tDate date = DecodeDay(dayCount);
    return DayHasEntry(master, tables, date.Year, date.Month, date.Day);
}

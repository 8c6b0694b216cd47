/*
 * Builds the week view rows for seven days from firstDay and answers their cells. For each day,
 * repeating entries whose week, month or year key falls on it are found through the day tables'
 * RepeatList. One-time entries are then found through GameDayBits and a binary search of Games,
 * which must be sorted by day. Every day gets at least one row, a blank one with entry -1 when
 * nothing falls on it. Only a day's first row shows its date. Rows hold the master and locale by
 * pointer, so both must outlive them.
 */
#include "model/WeekRows.h"

#include <algorithm>
#include <array>

#include "model/DayCount.h"
#include "model/DayText.h"
#include "model/EntryTexts.h"

namespace {

// True when a repeating entry carries one of the three keys of the day, with the matching repeat.
bool RepeatsOn(const tGameRec& entry, int weekKey, int monthKey, int yearKey) {
    // One key field serves every repeat flag. An entry matches when its key equals the day's key
    // for any repeat kind it has set.
    const auto key = static_cast<int>(entry.Flags & gfRepeatKeyMask);
    return ((entry.Flags & gfWeekly) != 0 && key == weekKey) ||
           ((entry.Flags & gfMonthly) != 0 && key == monthKey) ||
           ((entry.Flags & gfYearly) != 0 && key == yearKey);
}

}  // namespace

std::int32_t tWeekRows::EntryOfRow(int row) const {
    if (row < 1 || row > static_cast<int>(rows_.size())) {
        return -1;
    }
    // Rows of empty days also give -1, as do the header and any row out of range.
    return rows_[static_cast<std::size_t>(row - 1)].Entry;
}

std::string tWeekRows::Cell(int row, int column) const {
    if (column < 0 || column >= GridColumnCount) {
        return {};
    }
    if (row == 0) {
        return ListHeaderRow()[static_cast<std::size_t>(column)];
    }
    if (row < 1 || row > static_cast<int>(rows_.size())) {
        return {};
    }
    const tRow& r = rows_[static_cast<std::size_t>(row - 1)];
    if (column == 0) {
        // The date is shown on a day's first row, including the blank row of an empty day.
        return r.ShowsDay ? DayText(r.Day, options_.LongDates, options_.ShowDayNames, *locale_)
                          : std::string();
    }
    // Blank rows carry entry -1, so only their date column has text.
    if (r.Entry < 0 || static_cast<std::size_t>(r.Entry) >= master_->Games.size()) {
        return {};
    }
    const tGameRec& entry = *master_->Games[static_cast<std::size_t>(r.Entry)];
    switch (column) {
        case 1:
            return EntryDescription(*master_, entry, options_.NamesOption);
        case 2:
            return EntryTimeText(entry, *locale_);
        case 3:
            return EntryTagText(*master_, entry);
        default:
            // Repeat text appears only on repeat occurrences, never on a one-time row.
            return r.AsRepeat ? EntryRepeatText(entry, *locale_) : std::string();
    }
}

tWeekRows RefreshWeekView(const tMasterSchedule& master, const tDayTables& tables,
                          std::int32_t firstDay, const tLocaleTexts& locale,
                          const tListTextOptions& options) {
    tWeekRows week;
    week.master_ = &master;
    week.locale_ = &locale;
    week.options_ = options;
    const auto& games = master.Games;

    // The days are clamped to MinDayCount..MaxDayCount, so near either end the week has fewer than
    // seven days; a firstDay of MinDayCount - 2 covers five.
    for (std::int32_t day = std::max(firstDay, MinDayCount);
         day < firstDay + 7 && day < MaxDayCount; ++day) {
        const std::size_t firstRow = week.rows_.size();
        const auto add = [&](std::int32_t entry, bool asRepeat) {
            week.rows_.push_back({entry, day, false, asRepeat});
        };
        const tDate date = DecodeDay(day);
        // Days before FirstYear get no entries, only the blank row; this also keeps the slot below
        // from being computed from a negative year offset.
        if (date.Year >= master.FirstYear) {
            // Repeat occurrences: walk the repeating entries from the first one whose key the day
            // carries. The walk starts at the smallest position of the three keys, so an entry of
            // another key that began on the same day earlier in the list is not skipped.
            const int weekKey = WeekKey(day);
            const int monthKey = MonthKey(date.Day);
            const int yearKey = YearKey(date.Month, date.Day);
            std::int32_t start = -1;
            for (const int key : {weekKey, monthKey, yearKey}) {
                const auto k = static_cast<std::size_t>(key);
                // A key counts only from its first repeat date on. start becomes the smallest list
                // position among the keys that count.
                if (day >= tables.FirstRepeatDate[k] &&
                    (start < 0 || tables.FirstRepeatPos[k] < start)) {
                    start = tables.FirstRepeatPos[k];
                }
            }
            // When no key counts, start stays -1 and the walk is skipped.
            for (std::size_t p = start < 0 ? tables.RepeatList.size()
                                           : static_cast<std::size_t>(start);
                 p < tables.RepeatList.size(); ++p) {
                const std::int32_t index = tables.RepeatList[p];
                if (index < 0 || static_cast<std::size_t>(index) >= games.size()) {
                    // An out-of-range index ends the walk instead of being read.
                    break;
                }
                const tGameRec& entry = *games[static_cast<std::size_t>(index)];
                // The list is in date order: nothing after the day can fall on it.
                if (DayPart(entry.DateTime) > day) {
                    break;
                }
                if (RepeatsOn(entry, weekKey, monthKey, yearKey)) {
                    add(index, true);
                }
            }

            // One-time entries: the day's bit, then a binary search for the day's first entry.
            const auto slot =
                static_cast<std::size_t>((std::int64_t{date.Year} - master.FirstYear) * 366 +
                                         YearSlot(date.Month, date.Day));
            // GameDayBits has 366 slots per year from FirstYear. With FirstYear 1950, a date in
            // 1952 uses slot 732 + YearSlot. A clear bit skips the binary search.
            if (slot < tables.GameDayBits.size() && tables.GameDayBits[slot]) {
                auto it =
                    std::lower_bound(games.begin(), games.end(), day,
                                     [](const std::unique_ptr<tGameRec>& entry, std::int32_t d) {
                                         return DayPart(entry->DateTime) < d;
                                     });
                for (; it != games.end() && DayPart((*it)->DateTime) == day; ++it) {
                    // Only gfOnce entries are added here; repeating entries on this day are left
                    // to the walk above.
                    if (((*it)->Flags & gfOnce) != 0) {
                        add(static_cast<std::int32_t>(it - games.begin()), false);
                    }
                }
            }
        }
        if (week.rows_.size() == firstRow) {
            add(-1, false);
        }
        // The first row of each day, whether an entry or a blank, carries the date.
        week.rows_[firstRow].ShowsDay = true;
    }
    return week;
}

std::int32_t SevenDayStep(std::int32_t day, bool forward) {
    // The step is clamped to the day range, so at either end the view stops instead of going past
    // it.
    return forward ? std::min(day + 7, MaxDayCount) : std::max(day - 7, MinDayCount);
}

/*
 * Answers the schedule list grid from the compact rows BuildScheduleList stores: each row word
 * holds a master Games index in its low 31 bits and kShowsDay when it is the first visible row of
 * its day. Cell texts are formatted on every call from the master entry through the shared
 * entry-text helpers. DayOfRow goes through EntryOfRow and Cell, so it agrees with what the grid
 * shows. The master and locale are held by pointer, so both must outlive the rows.
 */
#include "model/ScheduleListRows.h"

#include "model/DayCount.h"
#include "model/DayText.h"
#include "model/EntryTexts.h"

int tScheduleListRows::RowCount() const {
    // The header, the entry rows and the blank last row; an empty master keeps only row 0.
    return masterEmpty_ ? 1 : EntryRowCount() + 2;
}

std::optional<std::int32_t> tScheduleListRows::EntryOfRow(int row) const {
    if (row < 1 || row > EntryRowCount() || master_ == nullptr) {
        return std::nullopt;
    }
    // Masking off kShowsDay leaves the Games index: a stored 0x80000005 is entry 5 with its date
    // shown.
    const auto entry =
        static_cast<std::int32_t>(rows_[static_cast<std::size_t>(row - 1)] & ~kShowsDay);
    // A stored index past the end of Games, as after a reload without a refill, gives nullopt
    // instead of an out-of-range read.
    if (static_cast<std::size_t>(entry) >= master_->Games.size()) {
        return std::nullopt;
    }
    return entry;
}

std::string tScheduleListRows::Cell(int row, int column) const {
    if (column < 0 || column >= GridColumnCount) {
        return {};
    }
    if (row == 0) {
        return masterEmpty_ ? std::string() : ListHeaderRow()[static_cast<std::size_t>(column)];
    }
    const std::optional<std::int32_t> index = EntryOfRow(row);
    if (!index) {
        return {};
    }
    const tGameRec& entry = *master_->Games[static_cast<std::size_t>(*index)];
    switch (column) {
        case 0:
            // Only rows flagged in BuildScheduleList show a date; later rows of the same day leave
            // column 0 empty.
            if ((rows_[static_cast<std::size_t>(row - 1)] & kShowsDay) == 0) {
                return {};
            }
            return DayText(DayPart(entry.DateTime), options_.LongDates, options_.ShowDayNames,
                           *locale_);
        case 1:
            return EntryDescription(*master_, entry, options_.NamesOption);
        case 2:
            return EntryTimeText(entry, *locale_);
        case 3:
            return EntryTagText(*master_, entry);
        default:
            return EntryRepeatText(entry, *locale_);
    }
}

std::optional<std::int32_t> tScheduleListRows::DayOfRow(int row) const {
    const std::optional<std::int32_t> index = EntryOfRow(row);
    // The test uses column 1's text, so it follows whatever EntryDescription yields for the
    // current names option.
    if (!index || Cell(row, 1).empty()) {
        return std::nullopt;
    }
    return DayPart(master_->Games[static_cast<std::size_t>(*index)]->DateTime);
}

tScheduleListRows BuildScheduleList(const tMasterSchedule& master, const tScheduleFilter& filter,
                                    const tLocaleTexts& locale, const tListTextOptions& options) {
    tScheduleListRows list;
    list.master_ = &master;
    list.locale_ = &locale;
    list.options_ = options;
    list.masterEmpty_ = master.Games.empty();
    // The full entry count is reserved only when no single schedule is selected; otherwise
    // push_back grows the vector as rows pass.
    list.rows_.reserve(filter.SelectedSchedule == -1 ? master.Games.size() : 0);

    // No day has been shown yet. A plain "last day = 0" would hide the date of a first entry
    // dated day 0 (30 December 1899).
    std::optional<std::int32_t> lastDay;
    for (std::size_t i = 0; i < master.Games.size(); ++i) {
        const tGameRec& entry = *master.Games[i];
        if (!PassesFilter(master, filter, entry)) {
            continue;
        }
        const std::int32_t day = DayPart(entry.DateTime);
        // The index must fit below the kShowsDay bit, so Games is assumed to hold fewer than 2^31
        // entries.
        auto row = static_cast<std::uint32_t>(i);
        // The day is compared with the previous row that passed, not the previous master entry, so
        // a day whose first entries are filtered out still shows its date. Passing entries on days
        // 10, 10, 11 get the flag set, clear, set.
        if (day != lastDay) {
            row |= tScheduleListRows::kShowsDay;
            lastDay = day;
        }
        list.rows_.push_back(row);
    }
    return list;
}

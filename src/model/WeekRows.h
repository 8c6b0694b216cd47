#pragma once
// The rows of the week view: for seven days from a first day, every entry that falls on each day
// (repeating entries on every matching day from their first date on, first; then the one-time
// entries of the day in master order), a row with only the date for a day without entries, and
// one blank last row. Only the first row of a day carries its date; column 4 holds the repeat
// text of repeat occurrences only. 31 December 9999 is never listed: the days stop before it.
//
// Like the schedule list, the rows keep entry indexes and make cell texts when asked for; they
// refer to the master schedule and locale they were built from.

#include <cstdint>
#include <string>
#include <vector>

#include "model/DayTables.h"
#include "model/GridRows.h"
#include "model/ListTextOptions.h"
#include "model/LocaleTexts.h"
#include "model/Records.h"

class tWeekRows : public tGridRows {
  public:
    int RowCount() const override { return static_cast<int>(rows_.size()) + 2; }
    std::string Cell(int row, int column) const override;

    // The master Games index of a row's entry; -1 for a day without entries, the header and the
    // blank row.
    std::int32_t EntryOfRow(int row) const;

  private:
    friend tWeekRows RefreshWeekView(const tMasterSchedule& master, const tDayTables& tables,
                                     std::int32_t firstDay, const tLocaleTexts& locale,
                                     const tListTextOptions& options);

    struct tRow {
        std::int32_t Entry = -1;  // -1: the day has no entry
        std::int32_t Day = 0;
        bool ShowsDay = false;
        bool AsRepeat = false;
    };

    const tMasterSchedule* master_ = nullptr;
    const tLocaleTexts* locale_ = nullptr;
    tListTextOptions options_;
    std::vector<tRow> rows_;
};

// Refills the week view for the seven days from firstDay (a day count).
tWeekRows RefreshWeekView(const tMasterSchedule& master, const tDayTables& tables,
                          std::int32_t firstDay, const tLocaleTexts& locale,
                          const tListTextOptions& options);

// The first day after a 7-day step forward (at most 31 December 9999) or back (at least
// 1 January 0001).
std::int32_t SevenDayStep(std::int32_t day, bool forward);

#pragma once
// The rows of the schedule list: the header row, one row per entry of the master schedule that
// passes the filters, in master order, and one blank last row. A repeating entry is listed once,
// at its first date. When the master schedule holds no entry at all, the grid keeps a single row
// with empty cells.
//
// Refilling stores only the entry index and whether the row shows its day's date (4 bytes per
// row); cell texts are made when asked for, so a table model over 100,000 entries builds and
// paints only what is visible. The rows refer to the master schedule and the locale they were
// built from: refill after every reload.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "model/GridRows.h"
#include "model/ListTextOptions.h"
#include "model/LocaleTexts.h"
#include "model/Records.h"
#include "model/ScheduleFilter.h"

class tScheduleListRows : public tGridRows {
  public:
    int RowCount() const override;
    std::string Cell(int row, int column) const override;

    // Number of entry rows (rows 1 .. EntryRowCount()).
    int EntryRowCount() const { return static_cast<int>(rows_.size()); }
    // The master Games index of the entry shown in a row; nullopt for the header and blank rows.
    std::optional<std::int32_t> EntryOfRow(int row) const;
    // The day (time dropped) of the entry shown in a row, to open the week view at. Nullopt when
    // the row has no date to show a week for: the header, the blank last row, or a row whose
    // description is empty.
    std::optional<std::int32_t> DayOfRow(int row) const;

  private:
    friend tScheduleListRows BuildScheduleList(const tMasterSchedule& master,
                                               const tScheduleFilter& filter,
                                               const tLocaleTexts& locale,
                                               const tListTextOptions& options);

    // Entry index in the low 31 bits, the top bit set when the row carries its day's date.
    static constexpr std::uint32_t kShowsDay = 0x80000000u;

    const tMasterSchedule* master_ = nullptr;
    const tLocaleTexts* locale_ = nullptr;
    tListTextOptions options_;
    bool masterEmpty_ = true;
    std::vector<std::uint32_t> rows_;
};

// Refills the schedule list in one pass over the master schedule's entries. The date of a day is
// shown on the first row of that day that passes the filters.
tScheduleListRows BuildScheduleList(const tMasterSchedule& master, const tScheduleFilter& filter,
                                    const tLocaleTexts& locale, const tListTextOptions& options);

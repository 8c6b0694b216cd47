#pragma once
// The rows of the schedule editor's entry grid, built when asked: row 0 the titles, row r the
// entry at position r - 1, and a last blank row numbered N + 1 into which a new entry is typed.
// Cells that the entry controls wrote (the row being composed) or that Examine upper-cased
// override the entry's texts until the rows are redisplayed. Cells are UTF-8.

#include <map>
#include <string>
#include <utility>

#include "model/EditorSchedule.h"
#include "model/EditorTexts.h"
#include "model/GridRows.h"
#include "model/LocaleTexts.h"

class tEditorRows : public tGridRows {
  public:
    tEditorRows(const tEditorSchedule& schedule, const tLocaleTexts& locale);

    int RowCount() const override;
    int ColumnCount() const { return Columns().Count; }
    tEditorColumns Columns() const { return EditorColumns(schedule_.Schedule.Kind); }
    std::string Cell(int row, int column) const override;
    // True for an entry row whose entry is inactive (drawn struck out).
    bool RowInactive(int row) const;
    // The grid row of the blank last row.
    int BlankRow() const { return schedule_.EntryCount() + 1; }

    // A cell's text until the next redisplay.
    void SetCell(int row, int column, const std::string& text);
    // Redisplay of one row (its texts from its entry again) or of all rows.
    void RedisplayRow(int row);
    void RedisplayAll() { overrides_.clear(); }
    // Empties cells 1 .. last of a row (the blank row after a cancelled add).
    void ClearRow(int row);

  private:
    std::string EntryCell(int row, int column) const;

    const tEditorSchedule& schedule_;
    const tLocaleTexts& locale_;
    std::map<std::pair<int, int>, std::string> overrides_;
};

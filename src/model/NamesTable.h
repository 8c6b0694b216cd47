#pragma once
// The rows the names editor edits, without any window: the permanent IDs of rows added,
// inserted, deleted and moved, the building of combined names, and the check for changes that
// closing would lose.
//
//     tNamesTable table;
//     table.StartNew();              // one empty row with ID 1
//     table.AddRow();                // ID 2
//     table.SetName(1, 1, "Miami");
//     table.CombineNames(cmFirstLast, NoProgress());

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "model/NamesFile.h"
#include "model/Progress.h"
#include "model/Records.h"

// How combined names are built from the first/place (column 1) and last/team (column 2) names.
enum tCombineMode { cmFirstLast = 1, cmLastFirst = 2, cmNeither = 3 };

// The longest name a cell holds, in bytes.
constexpr std::size_t MaxNameLength = 256;

// True when a Windows-1252 text may stand in a cell: no line break (it would end the name's
// line in the file) and at most MaxNameLength bytes.
bool IsNameText(const std::string& cp1252);

// The combined name of mode: "first last", "last, first", or unchanged for cmNeither.
std::string CombinedName(int mode, const std::string& first, const std::string& last,
                         const std::string& combined);

class tNamesTable {
  public:
    // A new file: one empty row with ID 1, the next ID 2, nothing saved yet.
    void StartNew();
    // The lists read from a names file ("unknown" first) and its index in row order. The next
    // ID is the larger of storedNext and the largest ID + 1, so a damaged counter never hands
    // out an ID a row already has. A file without rows opens as one empty row, like a new one.
    void Open(const std::vector<std::string>& placeNames, const std::vector<std::string>& teamNames,
              const std::vector<std::string>& combinedNames, const tNamesIndexArray& index,
              std::int32_t storedNext);

    int RowCount() const { return static_cast<int>(rows_.size()); }
    const std::vector<tNameRow>& Rows() const { return rows_; }
    const tNameRow& Row(int row) const { return rows_.at(static_cast<std::size_t>(row)); }
    std::int32_t NextNameID() const { return nextNameID_; }

    // The name in column 1 (first/place), 2 (last/team) or 3 (combined) of a row.
    const std::string& Name(int row, int column) const;
    // False, changing nothing, when text is not IsNameText.
    bool SetName(int row, int column, const std::string& text);

    // Appends an empty row with the next ID. At the end of the IDs error -43 is reported and
    // false returned.
    bool AddRow();
    // Inserts an empty row with the next ID at row; the rows from there move down with their
    // IDs. The same limit as AddRow.
    bool InsertRow(int row);
    // Removes a row (its ID is never handed out again); the only row is emptied instead.
    void DeleteRow(int row);
    // Empties the names of a row; its ID stays.
    void ClearRow(int row);
    // Moves a row, with its ID, so that it ends up at position to.
    void MoveRow(int from, int to);
    // Reorders the rows: order[i] is the old position of the row that goes to position i.
    void Reorder(const std::vector<int>& order);

    // True when the table is one row without names: there is nothing to examine or save.
    bool OnlyOneBlankLine() const;

    // Builds the combined name of every row (the progress advances by one per row). A combined
    // name may come out longer than a typed one; it is still one line.
    void CombineNames(int mode, tProgress& progress);

    // The rows as written: they become the reference of ModifiedNamesNotSaved.
    void MarkSaved();
    // True when closing would lose names: a row count or a name differs from what was last read
    // or saved, row by row (IDs are not compared); for a file never saved,
    // any name typed at all.
    bool ModifiedNamesNotSaved() const;

  private:
    std::vector<tNameRow> rows_;
    std::int32_t nextNameID_ = 2;
    // The names as last read or saved, without the "unknown" row; empty for a file never saved.
    std::vector<tNameRow> reference_;
};

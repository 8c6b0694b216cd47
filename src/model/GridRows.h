#pragma once
// The rows of a five-column list grid (the schedule list and the week view) as UTF-8 cell texts.
// A Qt table model shows them directly; the clipboard copy, the search and vkcal read the same
// cells. Row 0 is the header row.

#include <array>
#include <string>
#include <vector>

constexpr int GridColumnCount = 5;

using tGridRow = std::array<std::string, GridColumnCount>;

class tGridRows {
  public:
    virtual ~tGridRows() = default;

    virtual int RowCount() const = 0;
    // The text of a cell; empty outside the grid.
    virtual std::string Cell(int row, int column) const = 0;
};

// Every cell of every row, for callers that want the whole grid at once.
std::vector<tGridRow> AllRows(const tGridRows& rows);

// The header row of both list grids.
tGridRow ListHeaderRow();

#pragma once
// The forward text search of the schedule list (the find dialog's find-next). Only the
// description (column 1) and time (column 2) cells are searched, row by row from the cell after
// the current one; a row whose column 3 is left current after a find continues on the next row.

#include <functional>
#include <optional>
#include <string>

#include "model/GridRows.h"

struct tGridCell {
    int Row = 0;
    int Column = 0;
    friend bool operator==(const tGridCell&, const tGridCell&) = default;
};

// The locale's upper-casing of UTF-8 text, used when the search ignores case.
using tUpperCase = std::function<std::string(const std::string&)>;

// The next cell the search looks at: column 0 -> 1 and 1 -> 2 of the same row; columns 2, 3 and
// 4 -> column 1 of the next row.
tGridCell AdvanceSearchCell(tGridCell cell);

// The row of the first searched cell after current that contains pattern, or nullopt (the window
// shows "Search text not found."). Starting on the blank last row, or outside the grid, finds
// nothing; an empty pattern never matches. Without matchCase, pattern and cells are compared
// after upperCase.
std::optional<int> FindInGrid(const tGridRows& rows, const std::string& pattern, bool matchCase,
                              const tUpperCase& upperCase, tGridCell current);

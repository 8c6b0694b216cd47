#pragma once
// The names editor's forward search.

#include <optional>
#include <string>

#include "model/NamesTable.h"

struct tNameCell {
    int Row = 0;
    int Column = 1;
    friend bool operator==(const tNameCell&, const tNameCell&) = default;
};

// The first cell (columns 1-3, row by row) containing pattern, starting with the cell after
// current (the next column, or column 1 of the next row after column 3; the last cell of the
// grid is its own start). Without matchCase, pattern and names are compared upper-cased.
// Forward only, no wrap; an empty pattern finds nothing.
std::optional<tNameCell> FindInNames(const tNamesTable& table, const std::string& pattern,
                                     bool matchCase, tNameCell current);

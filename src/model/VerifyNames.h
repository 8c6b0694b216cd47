#pragma once
// The check the names editor runs before it examines or saves names: a description, three names
// in every row, and (unless duplicates are allowed) no name used twice, ignoring case.

#include <functional>
#include <optional>
#include <string>

#include "model/NamesTable.h"
#include "model/Progress.h"

// The first thing wrong with the rows: the error number (-21 a name missing, -24/-23/-22 a
// first/place, last/team or complete name used again in a later row) and the cell to show
// (row, column 1-3).
struct tNamesFailure {
    int Error = 0;
    int Row = 0;
    int Column = 0;
    friend bool operator==(const tNamesFailure&, const tNamesFailure&) = default;
};

// The earliest row that fails, as if each row were compared with every later row in turn,
// columns in the order 1, 2, 3; nullopt when all rows pass. Each column's names are hashed once,
// so ten thousand rows cost one pass, not fifty million comparisons.
std::optional<tNamesFailure> FindNamesFailure(const tNamesTable& table, bool allowDuplicates);

// A name a row uses in two of its own columns, and the words for the pair ("Place and Team").
struct tSameRowName {
    int Column = 0;
    std::string Name;
    std::string Pair;
};
// The first such pair of a row, in the order columns 1-2, 2-3, 1-3; nullopt when none.
std::optional<tSameRowName> FindSameRowName(const tNameRow& row);
// The question asked about it (UTF-8): Dallas is used for the Place and Team names?  Is this OK?
std::string SameRowQuestion(const tSameRowName& same);

// What the editor does around the check: show a cell (make it current, scroll its row to the
// top), give the description or the grid the focus.
struct tVerifyHooks {
    std::function<void(int row, int column)> ShowCell;
    std::function<void()> FocusDescription;
    std::function<void()> FocusGrid;
};

// The whole check: -42 without a description; the combined names built (mode); the first
// failure shown and reported; then, unless duplicates are allowed, each row using a name twice
// is shown and asked about (No ends the check). True when the names may be saved. The progress
// runs to 2 x rows + 3.
bool VerifyNames(const std::string& description, tNamesTable& table, int combineMode,
                 bool allowDuplicates, tProgress& progress, const tVerifyHooks& hooks);

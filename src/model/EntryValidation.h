#pragma once
// The checks OK runs on the row being composed in the schedule editor.

#include <cstdint>
#include <optional>

#include "model/EditorRows.h"

// The error to report and the column of the row to select.
struct tEntryProblem {
    int Error = 0;
    int Column = 0;
    friend bool operator==(const tEntryProblem&, const tEntryProblem&) = default;
};

// The first failing check of the row's cells for mode (emAdding, emEditing; others pass):
// -27 no event (no-name), -34 no name (one-name), -31 / -32 a team missing and -16 the same team
// twice (two-name). The teams are told apart by the IDs the entry would get, not by the shown
// texts: two rows of the names file may show the same name.
std::optional<tEntryProblem> ValidateEntry(int mode, const tEditorRows& rows, int row,
                                           std::int32_t name1ID, std::int32_t name2ID);

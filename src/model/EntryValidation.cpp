/*
 * Checks the editor row being composed before OK accepts it, returning the first problem as an
 * error code and the column to select. The column layout tells the kind: no Name1 column means
 * no-name, no Name2 column means one-name, otherwise two-name.
 */
#include "model/EntryValidation.h"

#include "model/EditorMode.h"

std::optional<tEntryProblem> ValidateEntry(int mode, const tEditorRows& rows, int row,
                                           std::int32_t name1ID, std::int32_t name2ID) {
    if (mode != emAdding && mode != emEditing) {
        return std::nullopt;
    }
    const tEditorColumns columns = rows.Columns();
    const bool adding = mode == emAdding;
    if (columns.Name1 < 0) {
        if (rows.Cell(row, columns.Event).empty()) {
            return tEntryProblem{-27, columns.Event};
        }
        return std::nullopt;
    }
    if (columns.Name2 < 0) {
        // An empty name cell is rejected only while adding.
        if (adding && rows.Cell(row, columns.Name1).empty()) {
            return tEntryProblem{-34, columns.Name1};
        }
        return std::nullopt;
    }
    if (adding && rows.Cell(row, columns.Name1).empty()) {
        return tEntryProblem{-31, columns.Name1};
    }
    if (adding && rows.Cell(row, columns.Name2).empty()) {
        return tEntryProblem{-32, columns.Name2};
    }
    // The same-ID check also runs while editing.
    if (name1ID == name2ID) {
        return tEntryProblem{-16, columns.Name2};
    }
    return std::nullopt;
}

/*
 * Searches the editor grid forward from the row after currentRow, scanning columns 1 and up. Both
 * sides are upper-cased with the caller's function unless matchCase is set.
 */
#include "model/EditorSearch.h"

#include <algorithm>

std::optional<int> FindInEditorRows(const tEditorRows& rows, const std::string& pattern,
                                    bool matchCase, const tUpperCase& upperCase, int currentRow) {
    // The limit RowCount() - 1 is the blank last row.
    if (pattern.empty() || currentRow >= rows.RowCount() - 1) {
        return std::nullopt;
    }
    const std::string wanted = matchCase ? pattern : upperCase(pattern);
    // The max with 1 skips the title row when currentRow is 0 or negative.
    for (int row = std::max(currentRow + 1, 1); row < rows.RowCount(); ++row) {
        for (int column = 1; column < rows.ColumnCount(); ++column) {
            const std::string cell = rows.Cell(row, column);
            if ((matchCase ? cell : upperCase(cell)).find(wanted) != std::string::npos) {
                return row;
            }
        }
    }
    return std::nullopt;
}

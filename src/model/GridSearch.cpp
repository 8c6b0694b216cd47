/*
 * Searches a list grid forward from the cell after the current one. Cells are visited in the order
 * AdvanceSearchCell gives, and the result is the row of the first cell containing the pattern.
 */
#include "model/GridSearch.h"

tGridCell AdvanceSearchCell(tGridCell cell) {
    // Any other column moves to column 1 of the next row, so columns 3 and 4 are never searched.
    // For example, {2, 2} moves to {3, 1}.
    if (cell.Column == 0 || cell.Column == 1) {
        return {cell.Row, cell.Column + 1};
    }
    return {cell.Row + 1, 1};
}

std::optional<int> FindInGrid(const tGridRows& rows, const std::string& pattern, bool matchCase,
                              const tUpperCase& upperCase, tGridCell current) {
    const int rowCount = rows.RowCount();
    // rowCount - 1 keeps the search from starting on the last row.
    if (pattern.empty() || current.Row < 0 || current.Row >= rowCount - 1) {
        return std::nullopt;
    }
    const auto fold = [&](const std::string& text) {
        // Without an upper-casing function the comparison keeps case even when matchCase is false.
        return matchCase || !upperCase ? text : upperCase(text);
    };
    const std::string wanted = fold(pattern);
    // Upper-casing may turn a non-empty pattern into an empty one, which would match every cell.
    if (wanted.empty()) {
        return std::nullopt;
    }
    for (tGridCell cell = AdvanceSearchCell(current); cell.Row < rowCount;
         cell = AdvanceSearchCell(cell)) {
        if (fold(rows.Cell(cell.Row, cell.Column)).find(wanted) != std::string::npos) {
            return cell.Row;
        }
    }
    return std::nullopt;
}

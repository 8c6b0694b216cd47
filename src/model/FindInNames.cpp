/*
 * Searches the names table forward, column by column across columns 1-3 and then row by row, from
 * the cell after the current one. Without matchCase both the pattern and the names are upper-cased
 * first.
 */
#include "model/FindInNames.h"

#include <algorithm>

#include "model/Cp1252Upper.h"

std::optional<tNameCell> FindInNames(const tNamesTable& table, const std::string& pattern,
                                     bool matchCase, tNameCell current) {
    const int rows = table.RowCount();
    // A current row outside the table finds nothing, as does an empty pattern.
    if (pattern.empty() || current.Row < 0 || current.Row >= rows) {
        return std::nullopt;
    }
    const auto fold = [&](const std::string& text) { return matchCase ? text : Cp1252Upper(text); };
    const std::string wanted = fold(pattern);
    tNameCell cell = current;
    if (cell.Column < 3) {
        // Column 0 or below starts at column 1; column 1 moves to 2.
        cell.Column = std::max(cell.Column + 1, 1);
    } else if (cell.Row < rows - 1) {
        cell = {cell.Row + 1, 1};
    }
    // Every row after the starting one begins at column 1.
    for (; cell.Row < rows; cell = {cell.Row + 1, 1}) {
        for (; cell.Column <= 3; ++cell.Column) {
            if (fold(table.Name(cell.Row, cell.Column)).find(wanted) != std::string::npos) {
                return cell;
            }
        }
    }
    return std::nullopt;
}

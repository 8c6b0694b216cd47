/*
 * Copies every cell of a list grid into plain rows, and supplies the header row both list grids
 * share.
 */
#include "model/GridRows.h"

std::vector<tGridRow> AllRows(const tGridRows& rows) {
    std::vector<tGridRow> all(static_cast<std::size_t>(rows.RowCount()));
    for (int row = 0; row < rows.RowCount(); ++row) {
        for (int column = 0; column < GridColumnCount; ++column) {
            all[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)] =
                rows.Cell(row, column);
        }
    }
    return all;
}

tGridRow ListHeaderRow() {
    // The first three header cells are blank.
    return {"", "", "", "Tags", "Repeats on..."};
}

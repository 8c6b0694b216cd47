/*
 * Both texts start with a heading and then call AppendRows on the range that CopyRange chooses. A
 * single selected cell widens to every column from row 1 to the last row; a larger selection is
 * clipped to the grid. Cells within a row are joined by tabs, and each row ends with lineEnd.
 */
#include "model/CopyText.h"

#include <algorithm>

namespace {

bool IsSingleCell(const tGridRect& r) {
    return r.Left == r.Right && r.Top == r.Bottom;
}

// The copied range: all entry rows and columns for a single cell, else the selection kept within
// the grid.
tGridRect CopyRange(const tGridRows& rows, const tGridRect& selection) {
    if (IsSingleCell(selection)) {
        // Row 0 is the header, so a whole-grid copy starts at row 1; the fields are Left, Top,
        // Right and Bottom.
        return {0, 1, GridColumnCount - 1, rows.RowCount() - 1};
    }
    // Each edge is clipped separately: negative Left or Top becomes 0, and Right or Bottom beyond
    // the grid becomes its last column or row.
    return {std::max(selection.Left, 0), std::max(selection.Top, 0),
            std::min(selection.Right, GridColumnCount - 1),
            std::min(selection.Bottom, rows.RowCount() - 1)};
}

void AppendRows(std::string& text, const tGridRows& rows, const tGridRect& range,
                std::string_view lineEnd) {
    // A range with no columns after clipping adds nothing; one with Top past Bottom adds no rows
    // because the loop never runs.
    if (range.Left > range.Right) {
        return;
    }
    for (int row = range.Top; row <= range.Bottom; ++row) {
        for (int column = range.Left; column < range.Right; ++column) {
            text += rows.Cell(row, column);
            text += '\t';
        }
        // The last column is written outside the loop, so a row never ends with a tab.
        text += rows.Cell(row, range.Right);
        text += lineEnd;
    }
}

}  // namespace

std::string ScheduleCopyText(const tGridRows& rows, const tGridRect& selection,
                             const std::string& caption,
                             const std::vector<std::string>& scheduleItems,
                             int selectedScheduleItem, const std::string& teamItem,
                             std::string_view lineEnd) {
    std::string text = caption + ": Schedules";
    if (!IsSingleCell(selection)) {
        text += " (Selected Dates)";
    }
    text += lineEnd;
    // Item 0 or an index out of range lists every schedule item from 1 on; a valid choice gives
    // one line with the name filter's item.
    if (selectedScheduleItem > 0 &&
        static_cast<std::size_t>(selectedScheduleItem) < scheduleItems.size()) {
        text += "    " + scheduleItems[static_cast<std::size_t>(selectedScheduleItem)] + ": " +
                teamItem;
        text += lineEnd;
    } else {
        for (std::size_t item = 1; item < scheduleItems.size(); ++item) {
            text += "    " + scheduleItems[item];
            text += lineEnd;
        }
    }
    // A blank line separates the heading from the cells.
    text += lineEnd;
    AppendRows(text, rows, CopyRange(rows, selection), lineEnd);
    return text;
}

std::string WeekCopyText(const tGridRows& rows, const tGridRect& selection,
                         const std::string& caption, std::string_view lineEnd) {
    std::string text = caption + ": Games/Events: ";
    text += IsSingleCell(selection) ? "One Week" : "Selected Dates";
    text += lineEnd;
    text += lineEnd;
    AppendRows(text, rows, CopyRange(rows, selection), lineEnd);
    return text;
}

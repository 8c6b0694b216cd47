#pragma once
// The clipboard texts of the schedule list and the week view: a heading, then the cells of the
// copied rows, tab-separated, one line per row. The window's Copy command and vkcal both use
// them; the window puts the text on the clipboard.

#include <string>
#include <string_view>
#include <vector>

#include "model/GridRows.h"

// The main window's caption, with which every copied text begins.
inline const std::string MainWindowCaption = " Velmar Calendar";

// A selected rectangle of cells, inclusive on all sides.
struct tGridRect {
    int Left = 0;
    int Top = 0;
    int Right = 0;
    int Bottom = 0;
};

// The schedule list's copy. A single-cell selection copies every row after the header (the blank
// last row included); a larger one copies the selected cells and adds " (Selected Dates)" to the
// heading. scheduleItems are the schedule filter list's items (item 0 "All Schedules"), with
// item selectedScheduleItem chosen; teamItem is the chosen item of the name filter list.
std::string ScheduleCopyText(const tGridRows& rows, const tGridRect& selection,
                             const std::string& caption,
                             const std::vector<std::string>& scheduleItems,
                             int selectedScheduleItem, const std::string& teamItem,
                             std::string_view lineEnd = "\r\n");

// The week view's copy: "One Week" for a single-cell selection (every row after the header),
// else "Selected Dates" and the selected cells.
std::string WeekCopyText(const tGridRows& rows, const tGridRect& selection,
                         const std::string& caption, std::string_view lineEnd = "\r\n");

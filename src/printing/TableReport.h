#pragma once
// The week and schedule reports: rows of a list grid (the week view's, the schedule list's)
// printed as a table whose columns are as wide as their widest text in the print font, the
// schedule in one or two table columns a page. Cells are printed as typed: a "|" or "{$PAGE}" in
// an entry's text is text, not markup.

#include <QString>
#include <QStringList>
#include <vector>

#include "model/CopyText.h"
#include "model/GridRows.h"
#include "model/Records.h"
#include "model/ScheduleFilter.h"
#include "prefs/PrintLayoutRec.h"
#include "printing/tPagePrinterEngine.h"

// Grid rows and columns to print, from the grid's selection. Rows First .. End - 2 are printed
// (the grid's last, blank row never is); widths are measured over First .. End - 1.
struct tRowRange {
    int First = 1;
    int End = 1;
    int Left = 0;
    int Right = 0;
    int LastPrinted() const { return End - 2; }
    bool operator==(const tRowRange&) const = default;
};

// A single selected cell prints every row and column; a larger selection its rows (up to the
// row above the grid's last) and its columns.
tRowRange PrintRowRange(const tGridRect& selection, int rowCount, int columnCount);

// The set-up of the week and schedule reports. title is UTF-8-free display text: the week's is
// "Games/Events", the schedule's the list's filter texts. The header is "Velmar Calendar: " and
// the title (printed as given), the selection or week note, and the page number at the right.
void SetUpWeekReport(tPagePrinterEngine& engine, const tGridRect& selection);
void SetUpScheduleReport(tPagePrinterEngine& engine, const tGridRect& selection,
                         const QString& title);

// The schedule report's title: the chosen item of the schedule filter list, then ": " and the
// chosen item of the name filter list when one schedule with names and one of its names (not
// "All Games/Events") are chosen.
QString ScheduleReportTitle(const tMasterSchedule& master, const tScheduleFilter& filter,
                            int namesOption);

// For each column left .. right, the text that is widest in the engine's font over the rows of
// the range (the first widest wins; empty when all are empty).
QStringList WidestTexts(const tPagePrinterEngine& engine, const tGridRows& rows,
                        const tRowRange& range);

// Sets TableFormat: each column as wide as its widest text + "M", 0 for an empty column, the list
// written twice for two columns a page. When the columns are wider than the text area (one half
// of it for two columns), the widest column is narrowed to fit and its texts wrap instead of
// being cut. Returns the format.
QString ComputeColumnWidths(tPagePrinterEngine& engine, const QStringList& widest, int columns);

// The rows to print as literal cells, in blocks of one page each for two columns: a block's
// lines hold the left half's rows and beside them the right half's. One column gives one block
// of the rows as they are (the engine breaks its pages). Two columns need TableFormat set; a text
// area too small for a line throws EPagePrinter.
std::vector<std::vector<QStringList>> BuildScheduleLines(const tPagePrinterEngine& engine,
                                                         const tGridRows& rows,
                                                         const tRowRange& range, int columns);

// Generate the pages from the grid rows and the selection in the layout's style.
void PrintTheWeek(tPagePrinterEngine& engine, const tGridRows& rows, const tGridRect& selection,
                  const tPrintLayoutRec& layout);
void PrintTheSchedule(tPagePrinterEngine& engine, const tGridRows& rows, const tGridRect& selection,
                      int columns, const tPrintLayoutRec& layout);

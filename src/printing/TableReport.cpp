/*
 * Lays out and prints the week and schedule reports as tables of grid cells. Both print functions
 * take one path. PrintRowRange picks rows and columns from the selection, ApplyTableStyle sets the
 * page and header style, and BeginDoc starts the document. ComputeColumnWidths then sizes the
 * columns and sets the table format and word wrap, BuildScheduleLines splits the rows into page
 * blocks, and PrintBlocks prints each block and ends the document. In two-column mode
 * BuildScheduleLines reads back the format ComputeColumnWidths has just set, so that order must
 * hold.
 */
#include "printing/TableReport.h"

#include <algorithm>
#include <numeric>

#include "printing/ColumnFormat.h"
#include "printing/PrintErrors.h"
#include "printing/ReportLayout.h"
#include "printing/TextBreak.h"

namespace {

// The header's title column leaves an inch for the page number's column of 0.9 inch.
constexpr double kTitleAllowance = 1.0;
constexpr double kPageNumberColumn = 0.9;
// A narrowed column keeps room for a few characters.
const QString kNarrowest = QStringLiteral("MMMMMM");

// The size is passed explicitly, so embedded zero bytes survive the conversion.
QString CellText(const tGridRows& rows, int row, int column) {
    const std::string cell = rows.Cell(row, column);
    return QString::fromUtf8(cell.data(), static_cast<qsizetype>(cell.size()));
}

// One cell per column, from Left to Right inclusive.
QStringList RowCells(const tGridRows& rows, int row, const tRowRange& range) {
    QStringList cells;
    for (int column = range.Left; column <= range.Right; column++) {
        cells << CellText(rows, row, column);
    }
    return cells;
}

// Common table set-up: no borders, grid or wrap, automatic page breaks, and a header of title and
// suffix, then the page token.
void SetUpTable(tPagePrinterEngine& engine, const QString& header) {
    engine.SetPageBorders(0);
    engine.SetTableGrid(false);
    engine.SetWordWrap(false);
    engine.SetAutoNewPage(true);
    // The title goes in as a token: what it holds is printed as typed, never split or expanded.
    engine.SetHeader("Velmar Calendar: {$TITLE}" + header + "|{$PAGE}");
}

// True when the selection spans more than one row, which selects the " (Selected Dates)" header.
bool MultiRow(const tGridRect& selection) {
    return selection.Top != selection.Bottom;
}

// The style of both table reports: the layout's, with a bold 10-point Arial header holding the
// title centred and the page number at the right.
void ApplyTableStyle(tPagePrinterEngine& engine, const tPrintLayoutRec& layout) {
    ApplyPageStyle(engine, layout);
    QFont header("Arial", 10);
    header.setBold(true);
    engine.SetHeaderFont({header, Qt::black});
    // A centred title column as wide as the printable width less one inch, then a right-aligned
    // 0.9-inch column. A 6.5-inch printable width gives a 5.5-inch title.
    engine.SetHeaderFormat('^' +
                           FormatWidth(PrintableWidth(engine) - Inches(engine, kTitleAllowance)) +
                           "|>" + FormatWidth(Inches(engine, kPageNumberColumn)));
}

// The lines a row of literal cells takes in the table's columns (pixel widths).
int RowLines(const tPagePrinterEngine& engine, const QStringList& cells,
             const std::vector<int>& widths) {
    // Without word wrap, every row is one line whatever its text.
    if (!engine.WordWrap()) {
        return 1;
    }
    const tMeasureText measure = [&engine](const QString& t) { return engine.MeasureText(t); };
    int lines = 1;
    // Pairs cells with widths up to the shorter of the two lists; zero-width columns are hidden
    // and are skipped.
    for (std::size_t i = 0; i < widths.size() && static_cast<qsizetype>(i) < cells.size(); i++) {
        if (widths[i] < 1) {
            continue;
        }
        QString rest = cells[static_cast<qsizetype>(i)];
        if (engine.MeasureText(rest) <= widths[i]) {
            continue;  // fits on one line: most cells
        }
        int pieces = 0;
        // Counts the pieces BreakText takes off rest until it is empty. The row needs as many
        // lines as its worst cell: cells of 1, 3 and 2 lines give 3.
        while (!rest.isEmpty()) {
            BreakText(rest, widths[i], false, measure);
            pieces++;
        }
        lines = std::max(lines, pieces);
    }
    return lines;
}

void PrintBlocks(tPagePrinterEngine& engine, const std::vector<std::vector<QStringList>>& blocks) {
    // Stops once the engine is no longer printing, so a cancelled job prints no more blocks and
    // skips EndDoc. Each block after the first starts a new page.
    for (std::size_t i = 0; i < blocks.size() && engine.Printing(); i++) {
        if (i > 0) {
            engine.NewPage();
        }
        engine.PrintRowsAsTable(blocks[i]);
    }
    if (engine.Printing()) {
        engine.EndDoc();
    }
}

}  // namespace

tRowRange PrintRowRange(const tGridRect& selection, int rowCount, int columnCount) {
    tRowRange range;
    // A single-cell selection prints the whole grid: from row 1 to the end, with every column.
    if (selection.Top == selection.Bottom && selection.Left == selection.Right) {
        range.First = 1;
        range.End = rowCount;
        range.Left = 0;
        range.Right = columnCount - 1;
        return range;
    }
    range.First = std::max(selection.Top, 0);
    range.Left = std::max(selection.Left, 0);
    range.Right = std::min(selection.Right, columnCount - 1);
    // Clamps the selection to the grid. With 10 rows, a Bottom of 9 or more gives End 10, and a
    // Bottom of 4 gives End 6.
    range.End = selection.Bottom >= rowCount - 1 ? rowCount : selection.Bottom + 2;
    return range;
}

void SetUpWeekReport(tPagePrinterEngine& engine, const tGridRect& selection) {
    engine.SetTitle("Games/Events");
    SetUpTable(engine, MultiRow(selection) ? " (Selected Dates)" : ": One Week");
}

void SetUpScheduleReport(tPagePrinterEngine& engine, const tGridRect& selection,
                         const QString& title) {
    engine.SetTitle(title);
    SetUpTable(engine, MultiRow(selection) ? " (Selected Dates)" : "");
}

QString ScheduleReportTitle(const tMasterSchedule& master, const tScheduleFilter& filter,
                            int namesOption) {
    const auto utf8 = [](const std::string& text) {
        return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
    };
    const std::vector<std::string> schedules = ScheduleFilterItems(master);
    const auto chosen = static_cast<std::size_t>(filter.SelectedSchedule + 1);
    // Filter item SelectedSchedule + 1 names the title, and Schedules[SelectedSchedule] is
    // checked: SelectedSchedule 2 uses item 3 and Schedules[2]. The -1 test comes first, so
    // Schedules is never indexed at -1.
    QString title = chosen < schedules.size() ? utf8(schedules[chosen]) : QString();
    if (filter.SelectedSchedule == -1 || chosen >= schedules.size() ||
        master.Schedules[chosen - 1]->Kind == skNoName) {
        return title;
    }
    const std::vector<std::string> teams = TeamFilterItems(master, filter, namesOption);
    const int team = TeamFilterItemIndex(master, filter);
    // A team is appended only when its item index is above 0.
    if (team > 0 && static_cast<std::size_t>(team) < teams.size()) {
        title += ": " + utf8(teams[static_cast<std::size_t>(team)]);
    }
    return title;
}

QStringList WidestTexts(const tPagePrinterEngine& engine, const tGridRows& rows,
                        const tRowRange& range) {
    QStringList widest;
    for (int column = range.Left; column <= range.Right; column++) {
        QString best;
        int bestWidth = 0;
        // Keeps the text with the greatest measured width, not the most characters. A column whose
        // cells all measure zero yields an empty string.
        for (int row = range.First; row <= range.End - 1; row++) {
            const QString text = CellText(rows, row, column);
            const int width = engine.MeasureText(text);
            if (width > bestWidth) {
                best = text;
                bestWidth = width;
            }
        }
        widest << best;
    }
    return widest;
}

// Each width is the widest text plus one "M", or 0 for an empty text, which hides the column. Only
// half the line is available per half when there are two columns.
QString ComputeColumnWidths(tPagePrinterEngine& engine, const QStringList& widest, int columns) {
    std::vector<int> widths;
    for (const QString& text : widest) {
        widths.push_back(text.isEmpty() ? 0 : engine.MeasureText(text + 'M'));
    }
    const int available = engine.LineWidth() / (columns == 2 ? 2 : 1);
    const int total = std::accumulate(widths.begin(), widths.end(), 0);
    bool wrap = false;
    // Only the widest column shrinks, by the whole overflow, but not below six M's or its own
    // width if smaller, and word wrap turns on. Widths 100, 300 and 200 against 500 shrink 300 to
    // 200.
    if (total > available && !widths.empty()) {
        const auto wide = std::max_element(widths.begin(), widths.end());
        const int narrowest = std::min(*wide, engine.MeasureText(kNarrowest));
        *wide = std::max(narrowest, *wide - (total - available));
        wrap = true;
    }
    engine.SetWordWrap(wrap);
    QStringList specs;
    for (const int width : widths) {
        specs << (width == 0 ? QStringLiteral("0") : FormatWidth(engine.PixelsToUnitsX(width)));
    }
    QString format = specs.join('|');
    // Two columns repeat the same format for the right half.
    if (columns == 2) {
        format += '|' + format;
    }
    engine.SetTableFormat(format);
    return engine.TableFormat();
}

std::vector<std::vector<QStringList>> BuildScheduleLines(const tPagePrinterEngine& engine,
                                                         const tGridRows& rows,
                                                         const tRowRange& range, int columns) {
    std::vector<std::vector<QStringList>> blocks;
    const int last = range.LastPrinted();
    if (columns != 2) {
        std::vector<QStringList> block;
        for (int row = range.First; row <= last; row++) {
            block.push_back(RowCells(rows, row, range));
        }
        blocks.push_back(std::move(block));
        return blocks;
    }
    // Two-column paging needs at least one line to fit between the margins.
    if (engine.LineHeight() < 1 || engine.TextHeight() < 1 ||
        engine.TextHeight() < engine.LineHeight()) {
        throw EPagePrinter("No line fits between the margins");
    }
    // The page holds as many lines as the engine writes before it breaks the page.
    const int capacity = engine.LinesPerPage();
    std::vector<int> widths;
    const std::vector<tColumnSpec> specs =
        ParseColumnFormat(engine.TableFormat(), engine.TokenSeparator(), engine.DefaultColWidth());
    // Only the first half of the specs, the left copy of the doubled format, gives the widths used
    // to count lines.
    for (std::size_t i = 0; i < specs.size() / 2; i++) {
        widths.push_back(engine.UnitsToPixelsX(specs[i].AbsWidth()));
    }
    std::vector<int> lines;
    for (int row = range.First; row <= last; row++) {
        lines.push_back(RowLines(engine, RowCells(rows, row, range), widths));
    }
    const auto linesOf = [&](int row) {
        return lines[static_cast<std::size_t>(row - range.First)];
    };
    for (int s = range.First; s <= last;) {
        const int remaining = last - s + 1;
        int n = 0;
        int leftOnly = 0;
        for (int row = s; row <= last; row++) {
            leftOnly += linesOf(row);
        }
        // If the remaining rows fit down the left half alone, they form the last page with no
        // right half.
        if (leftOnly <= capacity) {
            n = remaining;
        } else {
            // The most rows down the left half whose lines, paired with the right half's, fill
            // no more than one page.
            for (n = std::min(capacity, remaining); n > 1; n--) {
                int used = 0;
                for (int i = 0; i < n; i++) {
                    // Right-half row i is row s + n + i, counted as 0 lines past the end. n stops
                    // at 1 even when a pair overflows, so each page takes rows and the loop ends.
                    const int right = s + n + i <= last ? linesOf(s + n + i) : 0;
                    used += std::max(linesOf(s + i), right);
                }
                if (used <= capacity) {
                    break;
                }
            }
        }
        std::vector<QStringList> block;
        for (int i = 0; i < n; i++) {
            QStringList cells = RowCells(rows, s + i, range);
            // The right half is added only when this page does not take every remaining row.
            if (s + n + i <= last && n < remaining) {
                cells += RowCells(rows, s + n + i, range);
            }
            block.push_back(std::move(cells));
        }
        blocks.push_back(std::move(block));
        // With 50 one-line rows and a capacity of 20, page one takes 20 rows on the left and the
        // next 20 on the right. The last 10 rows then fit on the left alone.
        s += n < remaining ? 2 * n : n;
    }
    return blocks;
}

void PrintTheWeek(tPagePrinterEngine& engine, const tGridRows& rows, const tGridRect& selection,
                  const tPrintLayoutRec& layout) {
    const tRowRange range = PrintRowRange(selection, rows.RowCount(), GridColumnCount);
    ApplyTableStyle(engine, layout);
    engine.BeginDoc();
    // The week always uses one table column set.
    ComputeColumnWidths(engine, WidestTexts(engine, rows, range), 1);
    PrintBlocks(engine, BuildScheduleLines(engine, rows, range, 1));
}

void PrintTheSchedule(tPagePrinterEngine& engine, const tGridRows& rows, const tGridRect& selection,
                      int columns, const tPrintLayoutRec& layout) {
    const tRowRange range = PrintRowRange(selection, rows.RowCount(), GridColumnCount);
    ApplyTableStyle(engine, layout);
    engine.BeginDoc();
    ComputeColumnWidths(engine, WidestTexts(engine, rows, range), columns);
    PrintBlocks(engine, BuildScheduleLines(engine, rows, range, columns));
}

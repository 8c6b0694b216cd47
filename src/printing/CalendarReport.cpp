/*
 * Turns a year into the calendar report's text rows and prints them as twelve ruled pages.
 * BuildCalendarText makes eight rows a month from the locale's names and the month layout.
 * SetUpCalendarReport hands those rows to the engine as its Lines, along with the page settings.
 * PrintTheCalendar must come after it, since it reads the Lines back and walks them with one
 * running index, drawing the rules from pixel positions taken after BeginDoc and writing the names
 * and day numbers as table rows between them.
 */
#include "printing/CalendarReport.h"

#include <cmath>

#include "model/MonthLayout.h"
#include "printing/ColumnFormat.h"
#include "printing/PrintErrors.h"
#include "printing/ReportLayout.h"

namespace {

// Rows a month: the header, the weekday names and kWeekRows week rows; the size check in
// PrintTheCalendar expects twelve times this.
constexpr int kRowsPerMonth = 8;
constexpr int kWeekRows = 6;
constexpr int kHeaderPoints = 24;

QString Utf8(const std::string& text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// The same column n times, each followed by the separator (an eighth, empty column results).
QString SevenColumns(const QString& spec) {
    QString format;
    for (int i = 0; i < 7; i++) {
        format += spec + '|';
    }
    return format;
}

}  // namespace

QStringList BuildCalendarText(int year, const tLocaleTexts& locale) {
    QStringList text;
    QString weekdays;
    // The weekday row ends with "|" like every week row, so both split into the same eight cells.
    for (int day = 1; day <= 7; day++) {
        weekdays += Utf8(locale.ShortDayName(day)) + '|';
    }
    for (int month = 1; month <= 12; month++) {
        text << Utf8(locale.LongMonthName(month)) + ' ' + QString::number(year) << weekdays;
        const tMonthLayout layout = MonthLayout(year, month);
        for (const auto& week : layout.Days) {
            QString row;
            for (const int day : week) {
                // A zero marks a day outside the month and becomes an empty cell, so every week
                // row keeps its seven cells aligned.
                row += (day != 0 ? QString::number(day) : QString()) + '|';
            }
            text << row;
        }
    }
    return text;
}

void SetUpCalendarReport(tPagePrinterEngine& engine, const QStringList& text,
                         const QString& title) {
    engine.SetPageBorders(pbTop | pbBottom | pbLeft | pbRight);
    engine.SetWordWrap(false);
    engine.SetTableGrid(false);
    // Page breaks come only from PrintTheCalendar's NewPage calls, one per month.
    engine.SetAutoNewPage(false);
    engine.SetTitle("Velmar Calendar: " + title);
    engine.SetHeader(title);
    engine.SetFooterFont({QFont("Arial", 8), Qt::black});
    engine.SetFooter("Velmar Calendar");
    // PrintTheCalendar reads these rows back from Lines, so this call must come before it.
    engine.Lines = text;
}

void PrintTheCalendar(tPagePrinterEngine& engine, const tPrintLayoutRec& layout) {
    ApplyPageStyle(engine, layout);
    const tPrinterFont body = engine.Font();
    tPrinterFont header = body;
    header.Font.setBold(true);
    header.Font.setPointSize(kHeaderPoints);
    engine.SetHeaderFont(header);

    const double area = PrintableWidth(engine);
    engine.SetHeaderFormat('^' + FormatWidth(area));
    engine.SetFooterFormat(FormatWidth(area));
    // Seven equal day columns in units; e.g. an area of 7 gives cw = 1 and a weekday format of
    // "^1|" seven times.
    const double cw = area / 7.0;
    const QString weekdayFormat = SevenColumns('^' + FormatWidth(cw));

    const QStringList text = engine.Lines;
    // Checked before BeginDoc, so short text throws before any page starts; the loop reads at most
    // 96 rows.
    if (text.size() < 12 * kRowsPerMonth) {
        throw EPagePrinter("The calendar text is incomplete");
    }
    int k = 0;
    // Each later month's header is set just before its NewPage, so k meets the rows in text order.
    engine.SetHeader(text[k++]);
    engine.BeginDoc();
    const int L = engine.LeftMarginPx();
    const int T = engine.TopMarginPx();
    const int W = engine.LineWidth();
    const int H = engine.TextHeight();
    const int g = engine.UnitsToPixelsX(engine.PageBorderOffset());
    const int C = engine.UnitsToPixelsX(cw);
    // The frame is the text area grown by the border offset g on each side, so the inner rules end
    // on the border itself.
    const int leftX = L - g;
    const int rightX = L + W + g;
    const int topY = T - g;
    const int bottomY = T + H + g;
    for (int month = 1; month <= 12; month++) {
        tPrinterFont large = body;
        large.Font.setPointSize(kHeaderPoints);
        engine.SetFont(large);
        // A quarter of the large font's height; e.g. 96 pixels gives q = 24, left above the
        // weekday band and again below it.
        const int q = engine.FontHeightPx() / 4;
        engine.SetTableFormat(weekdayFormat);
        engine.SetPosition(0, q);
        engine.WriteTableLine(text[k++]);
        // The first rule lies a quarter line below the weekday names, never through them.
        const int gridTop = T + q + engine.LineHeight() + q;
        for (int i = 1; i <= 6; i++) {
            // Only the six inner rules are drawn, each over the full frame height; the border
            // supplies the outer two.
            engine.DrawLine({leftX + i * C, topY}, {leftX + i * C, bottomY});
        }
        // Six equal rows between the first rule and the bottom border; e.g. 600 pixels gives h =
        // 100, and rounding can leave the last row up to three pixels off.
        const int h = static_cast<int>(std::nearbyint((bottomY - gridTop) / 6.0));
        for (int i = 0; i < kWeekRows; i++) {
            engine.DrawLine({leftX, gridTop + i * h}, {rightX, gridTop + i * h});
        }
        engine.SetFont(body);
        // The day numbers stand a little below and right of their box's rules, clear of the
        // lines: each day column is an empty gap column and the number's column.
        const int pad = engine.LineHeight() / 4;
        const double gap = engine.PixelsToUnitsX(pad);
        engine.SetTableFormat(SevenColumns(FormatWidth(gap) + '|' + FormatWidth(cw - gap)));
        for (int i = 0; i < kWeekRows; i++) {
            // y counts from the top margin (gridTop includes T), pad below the row's top rule.
            engine.SetPosition(leftX, gridTop - T + i * h + pad);
            QStringList cells;
            // Each day gets an empty cell before it, matching the gap and number column pairs.
            for (const QString& day : SplitRow(text[k++], '|')) {
                cells << QString() << day;
            }
            engine.WriteTableCells(cells);
        }
        // No break follows December or comes once the engine has stopped printing; the next header
        // is set before NewPage starts its page.
        if (month < 12 && engine.Printing()) {
            engine.SetHeader(text[k]);
            engine.NewPage();
            k++;
        }
    }
    if (engine.Printing()) {
        engine.EndDoc();
    }
}

// The calendar, week and schedule reports laid out on a 300-dpi Letter printer and replayed into
// the recording device: which texts land where, which rules are drawn, how rows are split into
// pages and halves.
#include <gtest/gtest.h>

#include <QFontMetricsF>
#include <algorithm>

#include "PrintingTestSupport.h"
#include "model/EnglishLocaleTexts.h"
#include "model/MonthLayout.h"
#include "printing/CalendarReport.h"
#include "printing/PrintReport.h"
#include "printing/TableReport.h"
#include "support/RecordingPrompts.h"

namespace {

// A list grid: the header row, the given entry rows, the blank last row.
class tFakeRows : public tGridRows {
  public:
    explicit tFakeRows(std::vector<tGridRow> rows) : rows_(std::move(rows)) {}
    // Two more than the entries: row 0 is the header and row size()+1 the blank last row, so two
    // entries make four rows.
    int RowCount() const override { return static_cast<int>(rows_.size()) + 2; }
    // Row 0 reads the list header for any column; rows past the entries and columns outside
    // 0..GridColumnCount-1 give an empty string, which is how the blank last row reads.
    std::string Cell(int row, int column) const override {
        if (row == 0) {
            return ListHeaderRow()[static_cast<std::size_t>(column)];
        }
        if (row > static_cast<int>(rows_.size()) || column < 0 || column >= GridColumnCount) {
            return {};
        }
        return rows_[static_cast<std::size_t>(row - 1)][static_cast<std::size_t>(column)];
    }

  private:
    std::vector<tGridRow> rows_;
};

// Rows "Row 1" .. "Row n" in the description column, with a date and a time.
tFakeRows NumberedRows(int n) {
    std::vector<tGridRow> rows;
    for (int i = 1; i <= n; i++) {
        // i % 28 + 1 keeps the day within 1..28, so i = 28 wraps back to 3/1/10 while i = 27 gives
        // 3/28/10.
        rows.push_back({"3/" + std::to_string(i % 28 + 1) + "/10", "Row " + std::to_string(i),
                        "7:30 PM", "", ""});
    }
    return tFakeRows(std::move(rows));
}

// Every field not set here keeps its tPrintLayoutRec default, including orientation.
tPrintLayoutRec InchLayout(int points = 10, double top = 1.0, double bottom = 1.0) {
    tPrintLayoutRec layout;
    layout.FontSize = points;
    layout.MarginsInInches = true;
    layout.TopMargin = top;
    layout.BottomMargin = bottom;
    layout.LeftMargin = layout.RightMargin = 1.0;
    return layout;
}

// A one-cell selection; as the row range test shows, PrintRowRange widens such a selection to
// every row but the blank last one and to all columns.
constexpr tGridRect kSingleCell{0, 1, 0, 1};

// Baseline y less the rounded font ascent, both cut to whole pixels, gives the top of the text's
// line box in device pixels.
int TopOf(const tTextRun& run) {
    return static_cast<int>(run.Baseline.y()) -
           static_cast<int>(std::lround(QFontMetricsF(run.Font).ascent()));
}

// ---- calendar

TEST(CalendarReportTest, TextHoldsEightRowsAMonthFromTheMonthLayout) {
    // Eight lines a month for twelve months: 96. The title line sits at (month - 1) * 8, the
    // weekday names one line below it.
    const QStringList text = BuildCalendarText(2010, tEnglishLocaleTexts());
    ASSERT_EQ(text.size(), 96);
    EXPECT_EQ(text[0], "January 2010");
    EXPECT_EQ(text[1], "Sun|Mon|Tue|Wed|Thu|Fri|Sat|");
    // 1 May 2010 is a Saturday: the last box of the first week, and 30, 31 on the sixth row.
    EXPECT_EQ(text[4 * 8], "May 2010");
    EXPECT_EQ(text[4 * 8 + 2], "||||||1|");
    EXPECT_EQ(text[4 * 8 + 7], "30|31||||||");
    EXPECT_EQ(text[11 * 8], "December 2010");
}

class CalendarPagesTest : public ::testing::Test {
  protected:
    // Landscape with 14-point text; the report is built once here and each test replays its pages.
    void SetUp() override {
        engine_ = MakeEngine(300);
        SetUpCalendarReport(*engine_, BuildCalendarText(2010, tEnglishLocaleTexts()), "June 2010");
        tPrintLayoutRec layout = InchLayout(14);
        layout.Orientation = poLandscape;
        PrintTheCalendar(*engine_, layout);
    }
    std::unique_ptr<tPagePrinterEngine> engine_;
};

TEST_F(CalendarPagesTest, TwelvePagesEachWithItsMonthDayOneUnderItsWeekday) {
    ASSERT_EQ(engine_->PageCount(), 12);
    EXPECT_EQ(engine_->Title(), "Velmar Calendar: June 2010");
    const QStringList names = BuildCalendarText(2010, tEnglishLocaleTexts());
    for (int month = 1; month <= 12; month++) {
        SCOPED_TRACE(month);
        const tReplay page = Replay(*engine_, month);
        // The month's title line, looked up by its index in the calendar text.
        const tTextRun* header = page.Find(names[(month - 1) * 8]);
        ASSERT_NE(header, nullptr);
        EXPECT_TRUE(header->Font.bold());
        EXPECT_EQ(header->Font.pixelSize(), 100);  // 24 points at 300 dpi
        ASSERT_NE(page.Find("Velmar Calendar"), nullptr);
        EXPECT_EQ(page.Find("Velmar Calendar")->Font.pixelSize(), 33);  // 8-point footer

        // Day 1 stands in the column of its weekday's name; the last day is on the page too.
        const tMonthLayout layout = MonthLayout(2010, month);
        const tMonthCell cell = CellOfDay(layout, 1);
        const tTextRun* one = page.Find("1");
        const tTextRun* weekday =
            page.Find(QString::fromStdString(tEnglishLocaleTexts().ShortDayName(cell.Column + 1)));
        ASSERT_NE(one, nullptr);
        ASSERT_NE(weekday, nullptr);
        // The left margin in device pixels is 225 (one inch, 300 px, less the 0.25-inch printer
        // offset, 75 px); x less 225, divided by a seventh of the line width, is the weekday
        // column index, and day 1 must share it with its weekday's name.
        const double column = (engine_->LineWidth()) / 7.0;
        EXPECT_EQ(static_cast<int>((one->Baseline.x() - 225) / column),
                  static_cast<int>((weekday->Baseline.x() - 225) / column));
        EXPECT_NE(page.Find(QString::number(layout.DayCount)), nullptr);
    }
}

TEST_F(CalendarPagesTest, RulesMakeSixWeekRowsBelowTheWeekdayNames) {
    const tReplay page = Replay(*engine_, 5);
    std::vector<double> across;
    int down = 0;
    for (const tLineRun& line : page.Lines) {
        // A line with equal end heights runs across; every other line counts as running down.
        if (line.Line.y1() == line.Line.y2()) {
            across.push_back(line.Line.y1());
        } else {
            down++;
        }
    }
    // Borders: top and bottom across, left and right down; six week rules across, six down.
    EXPECT_EQ(down, 2 + 6);
    ASSERT_EQ(across.size(), 2u + 6u);
    std::sort(across.begin(), across.end());
    const tTextRun* sunday = page.Find("Sun");
    ASSERT_NE(sunday, nullptr);
    // Top of the weekday names plus their pixel size, taken as the bottom of that row.
    const double namesBottom = TopOf(*sunday) + sunday->Font.pixelSize();
    // After sorting, across[0] is the top border, so across[1] is the first rule below it.
    EXPECT_GT(across[1], namesBottom);  // the first rule under the names, never through them
    const tTextRun* one = page.Find("1");
    EXPECT_GT(TopOf(*one), across[1]);  // day numbers inside their boxes
    EXPECT_LT(TopOf(*one), across[2]);
}

// ---- row ranges, widths

TEST(TableReportTest, RowRangeFromTheSelection) {
    struct Case {
        tGridRect Selection;
        tRowRange Expected;
        int FirstPrinted, LastPrinted;
    };
    // Selections with 20 rows and 5 columns; rows count from the title row at 0 to the blank last
    // row at 19. In each case LastPrinted() is two less than the range's second field, and the
    // columns follow the selection's columns or, for one cell, span 0..4.
    const Case cases[] = {
        {{2, 7, 2, 7}, {1, 20, 0, 4}, 1, 18},      // one cell: every row but the last, all columns
        {{0, 3, 4, 5}, {3, 7, 0, 4}, 3, 5},        // rows 3-5 in full
        {{1, 15, 3, 19}, {15, 20, 1, 3}, 15, 18},  // down to the last row: it is left out
        {{0, 0, 4, 2}, {0, 4, 0, 4}, 0, 2},        // from the title row, which prints too
    };
    for (const Case& c : cases) {
        const tRowRange range = PrintRowRange(c.Selection, 20, 5);
        EXPECT_EQ(range, c.Expected);
        EXPECT_EQ(range.First, c.FirstPrinted);
        EXPECT_EQ(range.LastPrinted(), c.LastPrinted);
    }
}

TEST(TableReportTest, ColumnsAsWideAsTheirWidestTextAndAnM) {
    auto engine = MakeEngine(300);
    const tFakeRows rows({{"3/1/10", "Miami at Dallas", "", "", ""},
                          {"3/2/10", "Atlanta at Boston tonight", "", "", ""}});
    const tRowRange range = PrintRowRange(kSingleCell, rows.RowCount(), GridColumnCount);
    const QStringList widest = WidestTexts(*engine, rows, range);
    // Rows 1 .. the blank last row; the first widest wins.
    EXPECT_EQ(widest, QStringList({"3/1/10", "Atlanta at Boston tonight", "", "", ""}));
    // Each column's width is its text's measured width plus an M's, so Atlanta's column matches
    // MeasureText("AtlantaM"), and an empty text gives a width of 0.
    ComputeColumnWidths(*engine, {"3/1/10", "Atlanta", "", "Tags", "x"}, 1);
    const std::vector<tColumnSpec> specs =
        ParseColumnFormat(engine->TableFormat(), '|', engine->DefaultColWidth());
    ASSERT_EQ(specs.size(), 5u);
    EXPECT_EQ(engine->UnitsToPixelsX(specs[1].AbsWidth()), engine->MeasureText("AtlantaM"));
    EXPECT_EQ(specs[2].AbsWidth(), 0.0);
    EXPECT_FALSE(engine->WordWrap());
    // With 2 as the last argument, two texts give four specs in the table format.
    ComputeColumnWidths(*engine, {"a", "b"}, 2);
    EXPECT_EQ(ParseColumnFormat(engine->TableFormat(), '|', 0).size(), 4u);
}

// ---- pages

std::unique_ptr<tPagePrinterEngine> Schedule(const tGridRows& rows, int columns,
                                             const tPrintLayoutRec& layout,
                                             const tGridRect& selection = kSingleCell,
                                             const QString& title = "Hoops") {
    // The engine must be set up for the schedule before printing; columns is 1 for a single run of
    // rows or 2 for left and right halves.
    auto engine = MakeEngine(300);
    SetUpScheduleReport(*engine, selection, title);
    PrintTheSchedule(*engine, rows, selection, columns, layout);
    return engine;
}

// The description column's texts of a page, left half first.
QStringList Descriptions(const tReplay& page) {
    // Runs are kept in the order the page drew them.
    QStringList rows;
    for (const tTextRun& run : page.Texts) {
        if (run.Text.startsWith("Row ")) {
            rows << run.Text;
        }
    }
    return rows;
}

QStringList Numbered(int from, int to) {
    QStringList rows;
    for (int i = from; i <= to; i++) {
        rows << QString("Row %1").arg(i);
    }
    return rows;
}

TEST(TableReportTest, TwoColumnsFillTheLeftHalfThenTheRight) {
    // Margins that leave 30 lines of 42 px: exactly (1260 px) and with 3 px to spare.
    for (const double bottom : {3.4, 3.39}) {
        SCOPED_TRACE(bottom);
        const tPrintLayoutRec layout = InchLayout(10, 3.4, bottom);
        {
            auto engine = Schedule(NumberedRows(10), 2, layout);
            ASSERT_EQ(engine->LinesPerPage(), 30);
            ASSERT_EQ(engine->PageCount(), 1);
            EXPECT_EQ(Descriptions(Replay(*engine, 1)), Numbered(1, 10));
        }
        // 70 rows at 30 lines a page in two halves: page 1 holds rows 1-30 on the left and 31-60
        // on the right, page 2 the remaining 61-70.
        auto engine = Schedule(NumberedRows(70), 2, layout);
        ASSERT_EQ(engine->PageCount(), 2);
        const tReplay first = Replay(*engine, 1);
        QStringList expected;
        for (int i = 1; i <= 30; i++) {
            // Each printed line is drawn across both halves before the next, so row i is followed
            // by row i + 30.
            expected << QString("Row %1").arg(i) << QString("Row %1").arg(i + 30);
        }
        EXPECT_EQ(Descriptions(first), expected);
        // The right half starts more than an inch (300 px) right of the left half, on the same
        // baseline.
        EXPECT_GT(first.Find("Row 31")->Baseline.x(), first.Find("Row 1")->Baseline.x() + 300);
        EXPECT_EQ(first.Find("Row 31")->Baseline.y(), first.Find("Row 1")->Baseline.y());
        EXPECT_EQ(Descriptions(Replay(*engine, 2)), Numbered(61, 70));
    }
}

TEST(TableReportTest, OneColumnBreaksPagesAndHeadsThemWithTitleAndPage) {
    // One column of 30 lines: rows 1-30, 31-60 and 61-70 make three pages.
    auto engine = Schedule(NumberedRows(70), 1, InchLayout(10, 3.4, 3.4));
    ASSERT_EQ(engine->PageCount(), 3);
    EXPECT_EQ(Descriptions(Replay(*engine, 2)), Numbered(31, 60));
    const tReplay page = Replay(*engine, 3);
    ASSERT_NE(page.Find("Velmar Calendar: Hoops"), nullptr);
    EXPECT_TRUE(page.Find("Velmar Calendar: Hoops")->Font.bold());
    // The page number is drawn to the right of the bold title.
    ASSERT_NE(page.Find("3"), nullptr);
    EXPECT_GT(page.Find("3")->Baseline.x(), page.Find("Velmar Calendar: Hoops")->Baseline.x());
}

TEST(TableReportTest, MarkupInTextsAndTitlesIsPrintedAsTyped) {
    const tFakeRows rows({{"3/1/10", "Gate A|B {$PAGE} {$*}", "", "{$B}Tag", ""}});
    // The cell texts and the title carry a bar and braced tokens, which must reach the page
    // unchanged.
    auto engine = Schedule(rows, 1, InchLayout(), {0, 1, 4, 2}, "Calls | {$DATE}");
    const tReplay page = Replay(*engine, 1);
    EXPECT_NE(page.Find("Gate A|B {$PAGE} {$*}"), nullptr);
    EXPECT_NE(page.Find("{$B}Tag"), nullptr);
    // A selection of more than one cell adds " (Selected Dates)" to the title.
    EXPECT_NE(page.Find("Velmar Calendar: Calls | {$DATE} (Selected Dates)"), nullptr);
}

TEST(TableReportTest, AWeekHeaderAndNoTextCutWhenTheTableIsTooWide) {
    std::string longText;
    // Forty words joined by single spaces, far wider than a column.
    for (int i = 0; i < 40; i++) {
        longText += "word" + std::to_string(i) + " ";
    }
    longText.pop_back();
    const tFakeRows rows({{"Tuesday, March 2, 2010", longText, "7:30 PM", "Home; TV", "Wed"}});
    auto engine = MakeEngine(300);
    SetUpWeekReport(*engine, kSingleCell);
    PrintTheWeek(*engine, rows, kSingleCell, InchLayout(12));
    ASSERT_EQ(engine->PageCount(), 1);
    const tReplay page = Replay(*engine, 1);
    EXPECT_NE(page.Find("Velmar Calendar: Games/Events: One Week"), nullptr);
    EXPECT_NE(page.Find("1"), nullptr);
    EXPECT_TRUE(engine->WordWrap());
    QString printed;
    for (const tTextRun& run : page.Texts) {
        if (run.Text.startsWith("word")) {
            printed += (printed.isEmpty() ? "" : " ") + run.Text.trimmed();
            // No run may end past the right margin: the 225 px left edge plus a 6.5-inch line (8.5
            // inches less two one-inch margins), 1950 px at 300 dpi.
            EXPECT_LE(run.Baseline.x() + QFontMetricsF(run.Font).horizontalAdvance(run.Text),
                      225 + 1950);
        }
    }
    // Joining the wrapped runs again must give back the whole text, so no word is lost when it
    // wraps.
    EXPECT_EQ(printed, QString::fromStdString(longText));
    EXPECT_NE(page.Find("Wed"), nullptr);  // the columns after it are still printed
}

TEST(TableReportTest, PageNumberColumnIsInchesInAMillimetreLayout) {
    // A default-constructed layout measures in millimetres.
    tPrintLayoutRec layout;  // millimetres
    auto engine = Schedule(NumberedRows(3), 1, layout);
    EXPECT_EQ(engine->MeasureUnit(), muMillimeters);
    // The page number column is 0.9 inch, written as 0.9 * 25.4 = 22.86 mm.
    EXPECT_TRUE(engine->HeaderFormat().endsWith("|>22.86")) << engine->HeaderFormat().toStdString();
    const tReplay page = Replay(*engine, 1);
    EXPECT_EQ(Descriptions(page), Numbered(1, 3));
    ASSERT_NE(page.Find("1"), nullptr);
}

TEST(PrintReportTest, PreviewAndPrintMakeTheSamePagesAndFailuresAreReported) {
    const tFakeRows rows = NumberedRows(100);
    tPrintLayouts layouts;
    layouts.ScheduleLayouts[1] = InchLayout();
    // A schedule of 100 rows in two halves, taking its layout from ScheduleLayouts[1].
    tReportSource source{tReportKind::Schedule, {}, "Hoops", &rows, kSingleCell, 2};
    auto preview = MakeEngine(300);
    auto print = MakeEngine(300);
    SetUpReport(*preview, source);
    SetUpReport(*print, source);
    ASSERT_TRUE(GenerateReport(*preview, source, layouts, true));
    ASSERT_TRUE(GenerateReport(*print, source, layouts, false));
    ASSERT_EQ(preview->PageCount(), print->PageCount());
    for (int page = 1; page <= preview->PageCount(); page++) {
        EXPECT_EQ(Replay(*preview, page).Strings(), Replay(*print, page).Strings());
    }

    // Margins that leave no room: "Error previewing." or "Error printing.".
    layouts.ScheduleLayouts[1].TopMargin = layouts.ScheduleLayouts[1].BottomMargin = 6.0;
    for (const bool asPreview : {true, false}) {
        ScopedRecordingPrompts prompts;
        EXPECT_FALSE(GenerateReport(*preview, source, layouts, asPreview));
        ASSERT_EQ(prompts.Errors.size(), 1u);
        // Preview and print failures report different numbers, -39 and -7, each once per call.
        EXPECT_EQ(prompts.Errors[0].Number, asPreview ? -39 : -7);
        EXPECT_FALSE(preview->Printing());
    }
}

}  // namespace

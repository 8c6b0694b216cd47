// The page printer on a 10,000-row, 5-column table (12-point text, about 185 Letter pages at
// 300 dpi, the no-printer PDF set-up):
//   - layout (BeginDoc, PrintRowsAsTable, EndDoc) and layout + PDF, each against a plain loop
//     that draws the same cells with drawText into the same kind of QPdfWriter in the same run;
//   - painting one preview page at whole-page zoom and at 175 %;
//   - memory per recorded page.
//
//   build-NAME/bench/bench_printing      (the summary at the end gives the ratios)
//
// Targets: layout <= 1.5 x the plain loop, layout + PDF <= 2.5 x; preview page <= 20 ms at
// whole-page zoom and <= 50 ms at 175 %; <= 50 KB per recorded page.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <QPdfWriter>
#include <QTemporaryDir>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "printing/PrintTarget.h"
#include "printing/TPagePrinter.h"
#include "printing/tPagePrinterEngine.h"

namespace {

constexpr int kRows = 10000;
// The five column widths here are the same numbers, in the same order, as kWidths, which the plain
// loop uses to place its cells; if one changes without the other, the baseline draws a different
// table.
const char* const kFormat = "<1.1|<2.6|<1.2|>0.7|<0.9";
const double kWidths[] = {1.1, 2.6, 1.2, 0.7, 0.9};

// Built once, on the first call, and shared by every benchmark, so each lays out or draws exactly
// the same 10,000 rows.
const std::vector<QStringList>& Rows() {
    static const std::vector<QStringList> rows = [] {
        const char* teams[] = {"Miami", "Dallas", "Boston", "Denver", "Chicago", "Seattle"};
        std::vector<QStringList> made;
        made.reserve(kRows);
        for (int i = 0; i < kRows; i++) {
            // For i = 7 this makes "Tue 8/8/2010", "Dallas at Denver" (teams[1] and
            // teams[(7+1+1)%6] = teams[3]), "8:07 PM", "Away" and an empty fifth cell.
            made.push_back({QString("Tue %1/%2/2010").arg(1 + i % 12).arg(1 + i % 28),
                            QString("%1 at %2").arg(teams[i % 6]).arg(teams[(i + 1 + i / 6) % 6]),
                            QString("%1:%2 PM").arg(1 + i % 11).arg(i % 60, 2, 10, QChar('0')),
                            i % 3 == 0 ? "Home" : "Away", i % 5 == 0 ? "TV" : ""});
        }
        return made;
    }();
    return rows;
}

// One temporary directory for the whole process; each PDF benchmark overwrites its own file in it
// on every iteration.
QTemporaryDir& Scratch() {
    static QTemporaryDir dir;
    return dir;
}

// Every engine gets these same settings, so the plain loop, the layout and the previews all work
// from one page geometry, font and table format.
void SetUp(tPagePrinterEngine& engine) {
    engine.SetMeasureUnit(muInches);
    engine.SetShowProgress(false);
    engine.SetWordWrap(false);
    engine.SetMarginLeft(1);
    engine.SetMarginRight(1);
    engine.SetMarginTop(1);
    engine.SetMarginBottom(1);
    engine.SetFont({QFont("Arial", 12), Qt::black});
    engine.SetTableFormat(kFormat);
}

// The engine is reused across iterations, so page counts and memory read after a benchmark's loop
// are those of its last layout.
void Layout(tPagePrinterEngine& engine) {
    engine.BeginDoc();
    engine.PrintRowsAsTable(Rows());
    engine.EndDoc();
}

// Figures that the reporter cannot see, filled by BM_Layout and read by main's summary after all
// runs.
std::map<std::string, double>& Notes() {
    static std::map<std::string, double> notes;
    return notes;
}

// The same cells at the same places, straight into a PDF writer: what any printing costs.
void BM_PlainDrawTextPdf(benchmark::State& state) {
    const QString path = Scratch().filePath("plain.pdf");
    tPagePrinterEngine engine(FallbackGeometry);
    SetUp(engine);
    // Integer division: with a text height of 2700 px and a line height of 50 px, 54 rows fit, so
    // 10,000 rows take 186 pages.
    const int lineHeight = engine.LineHeight();
    const int rowsPerPage = engine.TextHeight() / lineHeight;
    const QPoint origin(engine.LeftMarginPx() + engine.UnitsToPixelsX(0.25),
                        engine.TopMarginPx() + engine.UnitsToPixelsY(0.25));
    QFont font("Arial");
    font.setPixelSize(engine.FontHeightPx());
    font.setHintingPreference(QFont::PreferNoHinting);
    const int ascent = qRound(QFontMetricsF(font).ascent());
    // Running sums of the column widths in pixels: at 300 pixels an inch this gives 0, 330, 1110,
    // 1470, 1680 and 1950.
    std::vector<int> columnX{0};
    for (const double width : kWidths) {
        columnX.push_back(columnX.back() + engine.UnitsToPixelsX(width));
    }
    int pages = 0;
    for (auto _ : state) {
        // A new writer each iteration, so creating, writing and finishing the PDF file are all
        // inside the timed loop.
        QPdfWriter writer(path);
        writer.setResolution(300);
        writer.setPageSize(QPageSize(QPageSize::Letter));
        writer.setPageMargins(QMarginsF(0, 0, 0, 0));
        QPainter painter(&writer);
        painter.setFont(font);
        // A page is added only when another row has to go on it, so no empty page ends the
        // document.
        pages = 1;
        int row = 0;
        for (const QStringList& cells : Rows()) {
            if (row == rowsPerPage) {
                writer.newPage();
                pages++;
                row = 0;
            }
            // The row's top plus the font's ascent, because drawText at a point takes that point
            // as the text's baseline.
            const int y = origin.y() + row * lineHeight + ascent;
            for (int c = 0; c < cells.size(); c++) {
                painter.drawText(origin.x() + columnX[static_cast<std::size_t>(c)] + 6, y,
                                 cells[c]);
            }
            row++;
        }
        painter.end();
    }
    state.counters["pages"] = pages;
    // Counting pages as items makes the reported items per second pages per second.
    state.SetItemsProcessed(state.iterations() * pages);
}

// Besides the time, this records the memory of the recorded pages and the page count for main's
// summary.
void BM_Layout(benchmark::State& state) {
    tPagePrinterEngine engine(FallbackGeometry);
    SetUp(engine);
    for (auto _ : state) {
        Layout(engine);
    }
    std::size_t bytes = 0;
    for (const auto& page : engine.Pages()) {
        bytes += page->MemoryBytes();
    }
    Notes()["pages"] = engine.PageCount();
    Notes()["bytes_per_page"] = static_cast<double>(bytes) / engine.PageCount();
    state.counters["pages"] = engine.PageCount();
    state.counters["KB_per_page"] = static_cast<double>(bytes) / engine.PageCount() / 1024.0;
    state.SetItemsProcessed(state.iterations() * engine.PageCount());
}

void BM_LayoutAndPdf(benchmark::State& state) {
    const QString path = Scratch().filePath("engine.pdf");
    tPagePrinterEngine engine(FallbackGeometry);
    SetUp(engine);
    for (auto _ : state) {
        Layout(engine);
        tPdfTarget target(path, "Bench", engine.Geometry(), engine.MeasureUnit());
        // A failed print marks the run as an error, and the reporter then leaves it out of the
        // summary.
        if (engine.Print(target) != tPrintResult::Printed) {
            state.SkipWithError("the PDF was not written");
        }
    }
    state.counters["pages"] = engine.PageCount();
    state.SetItemsProcessed(state.iterations() * engine.PageCount());
}

// The layout is done once, before the loop, so only painting is timed; the 700 by 800 widget size
// is what whole-page zoom fits the page into.
void PaintPreview(benchmark::State& state, bool wholePage) {
    TPagePrinter preview(nullptr, FallbackGeometry);
    SetUp(preview.Engine());
    Layout(preview.Engine());
    preview.resize(700, 800);
    if (wholePage) {
        preview.ZoomToWholePage();
    } else {
        preview.SetZoomPercent(175);
    }
    // The whole paint box: at 175 % more than a window shows, so an upper bound.
    const QSize page = preview.PreviewPageSize();
    QImage image(page + QSize(12, 12), QImage::Format_RGB32);
    for (auto _ : state) {
        QPainter painter(&image);
        preview.PaintPreview(painter, image.size());
    }
    // Records the zoom actually in use, which for whole-page zoom is the one computed from the
    // widget size.
    state.counters["zoom"] = preview.ZoomPercent();
}

void BM_PreviewWholePage(benchmark::State& state) {
    PaintPreview(state, true);
}
void BM_Preview175(benchmark::State& state) {
    PaintPreview(state, false);
}

BENCHMARK(BM_PlainDrawTextPdf)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Layout)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LayoutAndPdf)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PreviewWholePage)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Preview175)->Unit(benchmark::kMillisecond);

// Keeps each benchmark's CPU time per iteration (the median when repeated) for the summary.
class TRatioReporter : public benchmark::ConsoleReporter {
  public:
    // Keyed by function name only, so a later usable run of the same benchmark replaces an earlier
    // one; errored runs and other aggregates such as mean are skipped.
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            const bool usable = run.run_type == Run::RT_Iteration || run.aggregate_name == "median";
            if (!run.error_occurred && usable && run.iterations > 0) {
                seconds[run.run_name.function_name] =
                    run.cpu_accumulated_time / static_cast<double>(run.iterations);
            }
        }
    }
    // CPU seconds per iteration, by benchmark function name.
    std::map<std::string, double> seconds;
};

}  // namespace

int main(int argc, char** argv) {
    // Without a display, Qt would fail to start; the offscreen platform is used unless the caller
    // chose one.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    // Any flag Google Benchmark did not consume ends the program with status 1.
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    // Passing this reporter still prints the normal console table, since it calls the base
    // reporter first.
    TRatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();

    auto& s = reporter.seconds;
    std::printf(
        "\n%d rows, %.0f pages. CPU time relative to a plain drawText loop into the same "
        "PDF writer (same run):\n",
        kRows, Notes()["pages"]);
    const struct {
        const char* name;
        double target;
    } ratios[] = {{"BM_Layout", 1.5}, {"BM_LayoutAndPdf", 2.5}};
    for (const auto& row : ratios) {
        // A row is printed only when both it and the baseline ran, which a benchmark filter can
        // prevent.
        if (s.count(row.name) != 0 && s.count("BM_PlainDrawTextPdf") != 0) {
            // For example, 0.30 s for BM_Layout against 0.25 s for the plain loop gives 1.20x,
            // within the 1.5x target, and 185 pages / 0.30 s ≈ 617 pages/s.
            const double ratio = s[row.name] / s["BM_PlainDrawTextPdf"];
            std::printf("  %-20s %8.0f pages/s  %5.2fx the plain loop  (target <= %.1fx) %s\n",
                        row.name, Notes()["pages"] / s[row.name], ratio, row.target,
                        ratio <= row.target ? "ok" : "ABOVE");
        }
    }
    const struct {
        const char* name;
        double targetMs;
    } paints[] = {{"BM_PreviewWholePage", 20}, {"BM_Preview175", 50}};
    for (const auto& row : paints) {
        if (s.count(row.name) != 0) {
            const double ms = s[row.name] * 1000;
            std::printf("  %-20s %8.2f ms a page  (target <= %.0f ms) %s\n", row.name, ms,
                        row.targetMs, ms <= row.targetMs ? "ok" : "ABOVE");
        }
    }
    // Checked with count so that a run without BM_Layout prints no memory line.
    if (Notes().count("bytes_per_page") != 0) {
        const double kb = Notes()["bytes_per_page"] / 1024.0;
        std::printf("  %-20s %8.1f KB a recorded page  (target <= 50 KB) %s\n", "memory", kb,
                    kb <= 50 ? "ok" : "ABOVE");
    }
    return 0;
}

// The reports over 100,000 shown entries (about 1,850 Letter pages in one column):
//   - `vkcal print schedule` to PDF against `vkcal list` of the same schedule, both as child
//     processes in the same run (print_over_list), and the pages it writes per second;
//   - laying out the schedule report in the process, one and two columns a page, against
//     making every cell's text of the same rows (layout_over_cells), and pages per second;
//   - painting one page of the schedule report in the preview at 100 % zoom, against drawing
//     the page's texts with plain drawText into the same image (paint_over_drawtext).
//
//   build-NAME/bench/bench_print_reports
//   targets: print_over_list <= 40; one-column layout >= 500 pages_per_s; preview page at
//            100 % <= 30 ms and paint_over_drawtext <= 1.5

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <random>

#include "BenchSchedules.h"
#include "BenchVkcal.h"
#include "model/EnglishLocaleTexts.h"
#include "model/Folders.h"
#include "model/NamesFile.h"
#include "model/ScheduleFile.h"
#include "model/ScheduleListRows.h"
#include "model/ScheduleLoader.h"
#include "printing/TPagePrinter.h"
#include "printing/TableReport.h"

namespace fs = std::filesystem;

namespace {

constexpr int kEntries = 100000;
constexpr tGridRect kSingleCell{0, 1, 0, 1};
const tEnglishLocaleTexts kEnglish;

// One two-name schedule of 100,000 entries with its names file in a temporary data folder,
// loaded and listed as the window lists it.
class tBenchData {
  public:
    tBenchData() {
        data_ = fs::temp_directory_path() / ("velmar-bench-print-" + std::to_string(getpid()));
        fs::create_directories(data_ / "Schedules");
        DataFolder = data_.string() + "/";
        SchedulesFolder = DataFolder + "Schedules/";
        WriteBenchNamesFile(SchedulesFolder + "Bench.vkn", false);
        std::mt19937 random(20261212);
        tSchedule schedule = MakeBenchSchedule(skTwoName, kEntries, 2020, 10, random);
        schedule.Description = "Bench";
        WriteSchedule(schedule, kBenchTeams, SchedulesFolder + "Bench.vks", NoProgress());
        std::vector<std::string> shown = {"Bench.vks"};
        LoadShownSchedules(shown, master_, tables_, NoProgress(), false, kEnglish);
        rows_ = BuildScheduleList(master_, tScheduleFilter{}, kEnglish, tListTextOptions{});
    }
    ~tBenchData() {
        std::error_code ignored;
        fs::remove_all(data_, ignored);
    }
    const tScheduleListRows& Rows() const { return rows_; }
    std::string Folder() const { return data_.string(); }

  private:
    fs::path data_;
    tMasterSchedule master_;
    tDayTables tables_;
    tScheduleListRows rows_;
};

tBenchData& Data() {
    static tBenchData data;
    return data;
}

tPrintLayoutRec Layout() {
    tPrintLayoutRec layout;
    layout.MarginsInInches = true;
    layout.TopMargin = layout.BottomMargin = layout.LeftMargin = layout.RightMargin = 1.0;
    return layout;
}

std::unique_ptr<tPagePrinterEngine> LaidOut(int columns) {
    auto engine = std::make_unique<tPagePrinterEngine>(FallbackGeometry);
    SetUpScheduleReport(*engine, kSingleCell, "Bench");
    PrintTheSchedule(*engine, Data().Rows(), kSingleCell, columns, Layout());
    return engine;
}

// Every cell's text of the rows made once: what any report of them has to do at least.
double MakeCells(const tGridRows& rows) {
    const auto start = std::chrono::steady_clock::now();
    std::size_t bytes = 0;
    for (int row = 1; row < rows.RowCount(); row++) {
        for (int column = 0; column < GridColumnCount; column++) {
            bytes += rows.Cell(row, column).size();
        }
    }
    benchmark::DoNotOptimize(bytes);
    return Seconds(std::chrono::steady_clock::now() - start);
}

void BM_ScheduleReportLayout(benchmark::State& state) {
    const int columns = static_cast<int>(state.range(0));
    double layout = 0;
    double cells = 0;
    int pages = 0;
    for (auto _ : state) {
        cells += MakeCells(Data().Rows());
        const auto start = std::chrono::steady_clock::now();
        pages = LaidOut(columns)->PageCount();
        const double seconds = Seconds(std::chrono::steady_clock::now() - start);
        layout += seconds;
        state.SetIterationTime(seconds);
    }
    state.counters["pages"] = pages;
    state.counters["pages_per_s"] = pages * static_cast<double>(state.iterations()) / layout;
    state.counters["layout_over_cells"] = layout / cells;
}
BENCHMARK(BM_ScheduleReportLayout)
    ->Arg(1)
    ->Arg(2)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

void BM_PreviewPage100(benchmark::State& state) {
    TPagePrinter preview(nullptr, FallbackGeometry);
    SetUpScheduleReport(preview.Engine(), kSingleCell, "Bench");
    tGridRect firstPage{0, 1, 4, 80};
    PrintTheSchedule(preview.Engine(), Data().Rows(), firstPage, 1, Layout());
    preview.SetZoomPercent(100);
    const QSize page = preview.PreviewPageSize();
    QImage image(page + QSize(12, 12), QImage::Format_RGB32);
    // The baseline: the page's texts drawn at the same scale with drawText.
    const tRecordedPage& recorded = preview.Engine().Page(1);
    const double scale = static_cast<double>(page.width()) / recorded.Size().width();
    double paint = 0;
    double plain = 0;
    for (auto _ : state) {
        auto start = std::chrono::steady_clock::now();
        {
            QPainter painter(&image);
            preview.PaintPreview(painter, image.size());
        }
        const double seconds = Seconds(std::chrono::steady_clock::now() - start);
        paint += seconds;
        state.SetIterationTime(seconds);
        start = std::chrono::steady_clock::now();
        {
            QPainter painter(&image);
            painter.fillRect(image.rect(), Qt::white);
            painter.scale(scale, scale);
            for (const tRecordedPage::tOp& op : recorded.Ops()) {
                if (op.Kind == tRecordedPage::tKind::Text) {
                    painter.setFont(recorded.Fonts().At(op.Font));
                    painter.drawText(op.A, op.Text);
                }
            }
        }
        plain += Seconds(std::chrono::steady_clock::now() - start);
    }
    state.counters["paint_over_drawtext"] = paint / plain;
}
BENCHMARK(BM_PreviewPage100)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_VkcalPrintOverList(benchmark::State& state) {
    const std::string folder = Data().Folder();
    const std::vector<std::string> list = {"--data", folder, "--show", "Bench.vks", "list"};
    const std::vector<std::string> print = {"--data", folder,     "--show", "Bench.vks",
                                            "print",  "schedule", "-o",     folder + "/bench.pdf"};
    const std::string out = folder + "/out.txt";
    double printed = 0;
    double listed = 0;
    int pages = 0;
    for (auto _ : state) {
        const double listSeconds = RunVkcalAt(VKCAL_PATH, list, out.c_str());
        const double printSeconds = RunVkcalAt(VKCAL_PATH, print, out.c_str());
        if (listSeconds < 0 || printSeconds < 0) {
            state.SkipWithError("vkcal failed");
            return;
        }
        std::ifstream said(out);
        std::string word;
        said >> word >> pages;
        listed += listSeconds;
        printed += printSeconds;
        state.SetIterationTime(printSeconds);
    }
    if (pages < 1000) {
        state.SkipWithError("vkcal print did not print the benchmark's schedule");
        return;
    }
    state.counters["pages"] = pages;
    state.counters["pages_per_s"] = pages * static_cast<double>(state.iterations()) / printed;
    state.counters["list_ms"] = 1000 * listed / static_cast<double>(state.iterations());
    state.counters["print_over_list"] = printed / listed;
}
BENCHMARK(BM_VkcalPrintOverList)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(2);

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

// The names editor with 1,000 and 10,000 names: opening a file (reading it into the table, and
// into the editor window with its column widths), verifying (combined names, the duplicate
// checks) and sorting by a column, each as a ratio to reading the same names file in the same
// run, so the figures hold whatever the machine's load.
//
//   build/bench/bench_names_editor      (prints a summary, then the Google Benchmark table)

#include <benchmark/benchmark.h>

#include <QApplication>
#include <algorithm>
#include <cstdio>
#include <random>

#include "BenchFolder.h"
#include "BenchTiming.h"
#include "model/Folders.h"
#include "model/NamesFile.h"
#include "model/NamesTable.h"
#include "model/SortNames.h"
#include "model/VerifyNames.h"
#include "names_editor/TEditNamesDlg.h"

namespace {

constexpr int kSizes[] = {1000, 10000};

std::string FileName(int rows) {
    return "Bench" + std::to_string(rows) + ".vkn";
}

// Unique names in shuffled order, as a file edited over years looks.
void WriteBenchNames(int count) {
    std::vector<tNameRow> rows;
    for (int i = 1; i <= count; ++i) {
        const std::string n = std::to_string(i);
        rows.push_back({i, "Place " + n, "Team " + n, "Place " + n + " Team " + n});
    }
    std::shuffle(rows.begin(), rows.end(), std::mt19937(11));
    WriteNamesFile(SchedulesFolder + FileName(count), "Bench names", rows, count + 1);
}

struct tBenchFiles {
    tBenchFiles() {
        for (const int rows : kSizes) {
            WriteBenchNames(rows);
        }
    }
    tBenchFolder folder{"names"};
};

tBenchFiles& Folder() {
    static tBenchFiles files;
    return files;
}

struct tReadNames {
    std::vector<std::string> place, team, combined;
    std::int32_t next = 0;
    tNamesIndexArray index;
};

tReadNames ReadNames(int rows) {
    tReadNames read;
    ReadNamesFile(FileName(rows), read.place, read.team, read.combined, read.next, read.index);
    return read;
}

tNamesTable OpenTable(int rows) {
    const tReadNames read = ReadNames(rows);
    tNamesTable table;
    table.Open(read.place, read.team, read.combined, read.index, read.next);
    return table;
}

void OpenWindow(int rows) {
    TEditNamesDlg dialog(false);
    dialog.OpenFile(FileName(rows), "Bench names");
    benchmark::DoNotOptimize(dialog.Table().RowCount());
}

void Verify(tNamesTable& table) {
    const bool ok = VerifyNames("Bench names", table, cmFirstLast, false, NoProgress(), {});
    benchmark::DoNotOptimize(ok);
}

void PrintSummary() {
    Folder();
    std::printf("%-8s %10s %12s %12s %12s %12s\n", "rows", "read ms", "open table", "open window",
                "verify", "sort");
    for (const int rows : kSizes) {
        const double read = BestMs([&] { ReadNames(rows); });
        const double openTable = BestMs([&] { OpenTable(rows); });
        const double openWindow = BestMs([&] { OpenWindow(rows); });
        const tNamesTable opened = OpenTable(rows);
        const double verify = BestMs([&] {
            tNamesTable table = opened;
            Verify(table);
        });
        const double copy = BestMs([&] {
            tNamesTable table = opened;
            benchmark::DoNotOptimize(table.RowCount());
        });
        const double sort = BestMs([&] {
            tNamesTable table = opened;
            SortNames(table, 2);
        });
        // Ratios to reading the file; the table copy each verify and sort starts from is taken off.
        std::printf("%-8d %10.2f %11.2fx %11.2fx %11.2fx %11.2fx\n", rows, read, openTable / read,
                    openWindow / read, std::max(0.0, verify - copy) / read,
                    std::max(0.0, sort - copy) / read);
    }
    std::printf("(ratios: time / time to read the same names file)\n\n");
}

void BM_ReadNames(benchmark::State& state) {
    Folder();
    for (auto _ : state) {
        ReadNames(static_cast<int>(state.range(0)));
    }
}
void BM_OpenWindow(benchmark::State& state) {
    Folder();
    for (auto _ : state) {
        OpenWindow(static_cast<int>(state.range(0)));
    }
}
void BM_Verify(benchmark::State& state) {
    const tNamesTable opened = OpenTable(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        state.PauseTiming();
        tNamesTable table = opened;
        state.ResumeTiming();
        Verify(table);
    }
}
void BM_Sort(benchmark::State& state) {
    const tNamesTable opened = OpenTable(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        state.PauseTiming();
        tNamesTable table = opened;
        state.ResumeTiming();
        SortNames(table, 2);
    }
}

BENCHMARK(BM_ReadNames)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OpenWindow)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Verify)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Sort)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    // The editor window is built off screen: no display is needed.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication app(argc, argv);
    PrintSummary();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

// Exports a 100,000-entry no-name schedule to iCalendar and CSV and imports it back, and writes
// and reads the same schedule's own file in the same run: the conversions are printed as ratios
// to those, whatever the machine's speed.
//
//   build/bench/bench_interchange      (prints the ratios, then the Google Benchmark table)

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <random>

#include "BenchFolder.h"
#include "BenchSchedules.h"
#include "BenchTiming.h"
#include "interchange/ICalendarImport.h"
#include "interchange/InterchangeFiles.h"
#include "interchange/ScheduleCsv.h"
#include "model/EntryTexts.h"
#include "model/FileBytes.h"
#include "model/Folders.h"
#include "model/ScheduleFile.h"
#include "model/ScheduleLoader.h"

namespace fs = std::filesystem;

namespace {

constexpr int kEntries = 100000;

struct tBenchData {
    tBenchData() {
        // A fixed seed gives the same schedule, and so the same file sizes, on every run.
        std::mt19937 random(11);
        // No-name entries, spread over the years 2000 to 2029.
        schedule = MakeBenchSchedule(skNoName, kEntries, 2000, 30, random);
        schedule.Description = "Bench schedule";
        schedulePath = SchedulesFolder + "Bench.vks";
        // The file is written first because both the load into master and the CSV export start
        // from it.
        WriteSchedule(schedule, 0, schedulePath, NoProgress());
        const std::vector<std::string> shown = {"Bench.vks"};
        // The iCalendar export works from this loaded master schedule, not from schedule.
        LoadOneSchedule(shown, 0, master);
        icsPath = SchedulesFolder + "Bench.ics";
        csvPath = SchedulesFolder + "Bench.csv";
        std::string error;
        // Both exports run once here, so the .ics and .csv exist before ReadIcs and ReadCsv are
        // first timed.
        ExportICalendarFile(master, NamesOptionCombined, icsPath, error, NoProgress());
        ExportCsvFile(schedulePath, csvPath, error);
    }
    tBenchFolder folder{"interchange"};
    tSchedule schedule;
    tMasterSchedule master;
    std::string schedulePath;
    std::string icsPath;
    std::string csvPath;
};

tBenchData& Data() {
    static tBenchData data;
    return data;
}

void WriteScheduleFile() {
    WriteSchedule(Data().schedule, 0, Data().schedulePath, NoProgress());
}

void ReadScheduleFile() {
    tSchedule s;
    ReadSchedule(Data().schedulePath, s, false);
    benchmark::DoNotOptimize(s.Games.data());
}

void ExportIcs() {
    std::string error;
    ExportICalendarFile(Data().master, NamesOptionCombined, Data().icsPath, error, NoProgress());
}

// Reading the .ics and converting it: what an import does before it writes the schedule file.
void ReadIcs() {
    std::vector<std::uint8_t> bytes;
    std::string failure;
    ReadFileBytes(Data().icsPath, bytes, failure);
    tICalendarImport imported;
    std::string error;
    // The whole file is handed over as one string, so the copy out of bytes is part of the
    // measured import.
    ImportICalendar(std::string(bytes.begin(), bytes.end()), imported, error, NoProgress());
    benchmark::DoNotOptimize(imported.Schedule.Games.data());
}

void ExportCsv() {
    std::string error;
    ExportCsvFile(Data().schedulePath, Data().csvPath, error);
}

// The CSV counterpart of ReadIcs: reads the .csv from disk and converts it into a schedule.
void ReadCsv() {
    std::vector<std::uint8_t> bytes;
    std::string failure;
    ReadFileBytes(Data().csvPath, bytes, failure);
    tSchedule s;
    std::vector<std::string> problems;
    ScheduleFromCsv(std::string(bytes.begin(), bytes.end()), {}, false, s, problems);
    benchmark::DoNotOptimize(s.Games.data());
}

void PrintSummary() {
    tBenchData& d = Data();
    // Three runs each, rather than BestMs's default of five.
    const double write = BestMs(WriteScheduleFile, 3);
    const double read = BestMs(ReadScheduleFile, 3);
    const double exportIcs = BestMs(ExportIcs, 3);
    const double readIcs = BestMs(ReadIcs, 3);
    const double exportCsv = BestMs(ExportCsv, 3);
    const double readCsv = BestMs(ReadCsv, 3);
    // The sizes are read after the timings, which rewrote all three files from the same data.
    std::printf("%d entries: schedule file %lld bytes, .ics %lld bytes, .csv %lld bytes\n",
                kEntries, static_cast<long long>(fs::file_size(d.schedulePath)),
                static_cast<long long>(fs::file_size(d.icsPath)),
                static_cast<long long>(fs::file_size(d.csvPath)));
    std::printf("%-34s %10s %10s\n", "operation", "ms", "ratio");
    std::printf("%-34s %10.1f %10s\n", "write schedule file (baseline)", write, "1.00");
    // Exports are divided by the write time and imports by the read time. A 120 ms export against
    // a 40 ms write prints 3.00.
    std::printf("%-34s %10.1f %10.2f\n", "export to .ics", exportIcs, exportIcs / write);
    // ExportCsv appears only in this summary; neither it nor ReadCsv has a Google benchmark of its
    // own.
    std::printf("%-34s %10.1f %10.2f\n", "export to .csv (reads the file)", exportCsv,
                exportCsv / write);
    std::printf("%-34s %10.1f %10s\n", "read schedule file (baseline)", read, "1.00");
    std::printf("%-34s %10.1f %10.2f\n", "import .ics (read + convert)", readIcs, readIcs / read);
    std::printf("%-34s %10.1f %10.2f\n\n", "import .csv (read + convert)", readCsv, readCsv / read);
}

void BM_WriteSchedule(benchmark::State& state) {
    for (auto _ : state) {
        WriteScheduleFile();
    }
}
void BM_ReadSchedule(benchmark::State& state) {
    for (auto _ : state) {
        ReadScheduleFile();
    }
}
void BM_ExportIcs(benchmark::State& state) {
    for (auto _ : state) {
        ExportIcs();
    }
}
void BM_ImportIcs(benchmark::State& state) {
    for (auto _ : state) {
        ReadIcs();
    }
}

BENCHMARK(BM_WriteSchedule)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadSchedule)->Unit(benchmark::kMillisecond);
// Two fixed iterations, instead of letting the library choose the count from how long each one
// takes.
BENCHMARK(BM_ExportIcs)->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK(BM_ImportIcs)->Unit(benchmark::kMillisecond)->Iterations(2);

}  // namespace

int main(int argc, char** argv) {
    // Building the data and printing the summary come before argument parsing, so they run
    // whatever filter is given.
    PrintSummary();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

// The views over 100,000 shown entries: refilling the schedule list rows (time, and memory per
// entry beyond the master schedule), one week refresh (typical mix, and every entry weekly), and
// the whole `vkcal week` command against `vkcal info` on the same file, both as child processes.
//
//   build/bench/bench_views
//   targets: list refill <= 150 ms and <= 200 bytes per entry; week refresh <= 1 ms;
//            vkcal week <= 3 x vkcal info (week_over_info)

#include <benchmark/benchmark.h>
#include <malloc.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <random>

#include "BenchSchedules.h"
#include "BenchVkcal.h"
#include "model/CopyText.h"
#include "model/DayCount.h"
#include "model/EnglishLocaleTexts.h"
#include "model/Folders.h"
#include "model/NamesFile.h"
#include "model/ScheduleFile.h"
#include "model/ScheduleListRows.h"
#include "model/ScheduleLoader.h"
#include "model/WeekRows.h"

namespace fs = std::filesystem;

namespace {

constexpr int kEntries = 100000;
constexpr int kFirstYear = 2020;
constexpr int kYears = 10;

const tEnglishLocaleTexts kEnglish;

// One two-name schedule of 100,000 entries over ten years (6 % repeating) with its names file, in
// a temporary data folder, loaded into a master schedule as the window loads it.
class tBenchData {
  public:
    tBenchData() {
        data_ = fs::temp_directory_path() / ("velmar-bench-views-" + std::to_string(getpid()));
        fs::create_directories(data_ / "Schedules");
        DataFolder = data_.string() + "/";
        SchedulesFolder = DataFolder + "Schedules/";

        WriteBenchNamesFile(SchedulesFolder + "Bench.vkn", false);
        std::mt19937 random(20261212);
        tSchedule schedule = MakeBenchSchedule(skTwoName, kEntries, kFirstYear, kYears, random);
        schedule.Description = "Bench";
        WriteSchedule(schedule, kBenchTeams, SchedulesFolder + "Bench.vks", NoProgress());

        std::vector<std::string> shown = {"Bench.vks"};
        LoadShownSchedules(shown, master_, tables_, NoProgress(), false, kEnglish);
    }
    ~tBenchData() {
        std::error_code ignored;
        fs::remove_all(data_, ignored);
    }
    const tMasterSchedule& Master() const { return master_; }
    const tDayTables& Tables() const { return tables_; }
    std::string Folder() const { return data_.string(); }

  private:
    fs::path data_;
    tMasterSchedule master_;
    tDayTables tables_;
};

tBenchData& Data() {
    static tBenchData data;
    return data;
}

// The baseline: one pass reading every entry's day, the least any refill has to do.
double ScanEntries(const tMasterSchedule& master) {
    const auto start = std::chrono::steady_clock::now();
    std::int64_t sum = 0;
    for (const auto& entry : master.Games) {
        sum += DayPart(entry->DateTime);
    }
    benchmark::DoNotOptimize(sum);
    return Seconds(std::chrono::steady_clock::now() - start);
}

void BM_ScheduleListRefill(benchmark::State& state) {
    const tMasterSchedule& master = Data().Master();
    const tScheduleFilter filter{static_cast<std::int32_t>(state.range(0)) - 1, -1};
    double refill = 0;
    double scan = 0;
    double bytes = 0;
    for (auto _ : state) {
        scan += ScanEntries(master);
        const std::size_t before = mallinfo2().uordblks;
        const auto start = std::chrono::steady_clock::now();
        const tScheduleListRows rows = BuildScheduleList(master, filter, kEnglish, {});
        const double seconds = Seconds(std::chrono::steady_clock::now() - start);
        bytes = static_cast<double>(mallinfo2().uordblks - before);
        refill += seconds;
        state.SetIterationTime(seconds);
        benchmark::DoNotOptimize(rows.RowCount());
    }
    state.counters["entries"] = static_cast<double>(master.Games.size());
    state.counters["bytes_per_entry"] = bytes / static_cast<double>(master.Games.size());
    state.counters["refill_over_scan"] = refill / scan;
}
// Argument 0: all schedules; 1: the first schedule selected.
BENCHMARK(BM_ScheduleListRefill)->Arg(0)->Arg(1)->UseManualTime()->Unit(benchmark::kMillisecond);

// The full copy of the list: every cell's text made once, as `vkcal list` and the clipboard do.
void BM_ScheduleListCopyText(benchmark::State& state) {
    const tMasterSchedule& master = Data().Master();
    const tScheduleListRows rows = BuildScheduleList(master, {}, kEnglish, {});
    const std::vector<std::string> items = ScheduleFilterItems(master);
    for (auto _ : state) {
        const std::string text =
            ScheduleCopyText(rows, {}, MainWindowCaption, items, 0, "All Games/Events");
        benchmark::DoNotOptimize(text.data());
    }
}
BENCHMARK(BM_ScheduleListCopyText)->Unit(benchmark::kMillisecond);

// One week refresh at weeks spread over the ten years: the rows alone (what the window's refill
// does; the view then makes the texts of the visible cells), or with every cell's text made.
void WeekRefresh(benchmark::State& state, const tMasterSchedule& master, const tDayTables& tables,
                 bool texts) {
    const std::int32_t first = EncodeDay(kFirstYear, 1, 1);
    std::int32_t week = 0;
    std::size_t rowCount = 0;
    for (auto _ : state) {
        const std::int32_t day = first + (week * 37) % (kYears * 365 - 7);
        ++week;
        const tWeekRows rows = RefreshWeekView(master, tables, day, kEnglish, {});
        rowCount += static_cast<std::size_t>(rows.RowCount());
        if (texts) {
            const std::vector<tGridRow> cells = AllRows(rows);
            benchmark::DoNotOptimize(cells.data());
        }
    }
    state.counters["rows_per_week"] =
        static_cast<double>(rowCount) / static_cast<double>(state.iterations());
}

void BM_WeekRefresh(benchmark::State& state) {
    WeekRefresh(state, Data().Master(), Data().Tables(), state.range(0) != 0);
}
// Argument 0: rows only; 1: with every cell's text.
BENCHMARK(BM_WeekRefresh)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// The worst case for the repeat walk: every one of 100,000 entries weekly.
void BM_WeekRefreshAllWeekly(benchmark::State& state) {
    static tMasterSchedule master;
    static tDayTables tables;
    if (master.Games.empty()) {
        auto info = std::make_unique<tIndSchedInfo>();
        info->Kind = skNoName;
        info->FirstYear = kFirstYear;
        info->LastYear = kFirstYear + kYears - 1;
        master.Schedules.push_back(std::move(info));
        const std::int32_t first = EncodeDay(kFirstYear, 1, 1);
        for (int e = 0; e < kEntries; ++e) {
            auto game = std::make_unique<tGameRec>();
            game->DateTime = ComposeDateTime(first + e * (kYears * 365) / kEntries, 12, 0);
            game->Flags = static_cast<std::uint32_t>(skNoName) | gfWeekly |
                          RepeatKey(gfWeekly, game->DateTime);
            game->EventText = "Weekly " + std::to_string(e);
            master.Games.push_back(std::move(game));
        }
        SetBits(master, tables);
    }
    WeekRefresh(state, master, tables, state.range(0) != 0);
}
BENCHMARK(BM_WeekRefreshAllWeekly)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

#ifdef VKCAL_PATH
double RunVkcal(const std::vector<std::string>& arguments, const char* output = "/dev/null") {
    return RunVkcalAt(VKCAL_PATH, arguments, output);
}

void BM_VkcalWeekOverInfo(benchmark::State& state) {
    const std::string folder = Data().Folder();
    const std::vector<std::string> weekCommand = {"--data",    folder, "--show",
                                                  "Bench.vks", "week", "2024-06-03"};
    const std::vector<std::string> infoCommand = {"--data", folder, "info",
                                                  folder + "/Schedules/Bench.vks"};
    // A schedule that cannot be read is left out without failing the command: make sure the
    // week really lists the benchmark's entries before timing it.
    const std::string check = folder + "/week.txt";
    RunVkcal(weekCommand, check.c_str());
    std::ifstream listed(check);
    const std::string text((std::istreambuf_iterator<char>(listed)),
                           std::istreambuf_iterator<char>());
    if (text.find(" at Place ") == std::string::npos) {
        state.SkipWithError("vkcal week did not list the benchmark's schedule");
        return;
    }
    double week = 0;
    double info = 0;
    bool failed = false;
    for (auto _ : state) {
        const double infoSeconds = RunVkcal(infoCommand);
        const double seconds = RunVkcal(weekCommand);
        failed = failed || infoSeconds < 0 || seconds < 0;
        info += infoSeconds;
        week += seconds;
        state.SetIterationTime(seconds < 0 ? 0 : seconds);
    }
    if (failed) {
        state.SkipWithError("vkcal failed");
        return;
    }
    state.counters["info_ms"] = 1000 * info / static_cast<double>(state.iterations());
    state.counters["week_over_info"] = week / info;
}
BENCHMARK(BM_VkcalWeekOverInfo)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(2.0);
#endif

}  // namespace

BENCHMARK_MAIN();

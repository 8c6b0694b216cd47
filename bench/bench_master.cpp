// Loads ten schedule files of 10,000 entries each into the master schedule (read, copy, sort,
// day tables) and compares the time with only decompressing the same files, then measures the
// calendar's day test over ten years.
//
//   build/bench/bench_master        (load_over_decompress is the ratio; target at most 3)

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <random>

#include "BenchSchedules.h"
#include "model/CompressStream.h"
#include "model/DayCount.h"
#include "model/FileBytes.h"
#include "model/Folders.h"
#include "model/NamesFile.h"
#include "model/ScheduleFile.h"
#include "model/ScheduleLoader.h"
#include "platform/QtLocaleTexts.h"

namespace fs = std::filesystem;

namespace {

constexpr int kFiles = 10;
constexpr int kEntries = 10000;
constexpr int kFirstYear = 2020;
constexpr int kYears = 10;

// Ten files in a temporary schedules folder: two-name, one-name and no-name schedules over ten
// years, with untimed entries and shared texts so that entries tie and the collation is needed.
class tBenchFiles {
  public:
    tBenchFiles() {
        folder_ = fs::temp_directory_path() / ("velmar-bench-master-" + std::to_string(getpid()));
        fs::create_directories(folder_);
        SchedulesFolder = folder_.string() + "/";

        WriteBenchNamesFile(SchedulesFolder + "Bench.vkn", true);
        std::mt19937 random(20261212);
        const std::int32_t kinds[3] = {skTwoName, skOneName, skNoName};
        for (int f = 0; f < kFiles; ++f) {
            tSchedule schedule =
                MakeBenchSchedule(kinds[f % 3], kEntries, kFirstYear, kYears, random);
            schedule.Description = "Bench " + std::to_string(f);
            const std::string name = "Bench" + std::to_string(f) + ".vks";
            WriteSchedule(schedule, kBenchTeams, SchedulesFolder + name, NoProgress());
            names_.push_back(name);
        }
    }
    ~tBenchFiles() {
        std::error_code ignored;
        fs::remove_all(folder_, ignored);
    }
    const std::vector<std::string>& Names() const { return names_; }

  private:
    fs::path folder_;
    std::vector<std::string> names_;
};

tBenchFiles& Files() {
    static tBenchFiles files;
    return files;
}

double Seconds(std::chrono::steady_clock::duration d) {
    return std::chrono::duration<double>(d).count();
}

// Reading the files from disk and decompressing them: what any load has to do.
double DecompressAll() {
    const auto start = std::chrono::steady_clock::now();
    for (const std::string& name : Files().Names()) {
        std::vector<std::uint8_t> bytes;
        std::string failure;
        ReadFileBytes(SchedulesFolder + name, bytes, failure);
        TMemoryStream container(std::move(bytes));
        TMemoryStream payload;
        DecompressStream(container, payload, true);
        benchmark::DoNotOptimize(payload.Size());
    }
    return Seconds(std::chrono::steady_clock::now() - start);
}

void BM_LoadMasterSchedule(benchmark::State& state) {
    const tQtLocaleTexts locale(QLocale(QLocale::English, QLocale::UnitedStates));
    double decompress = 0;
    double load = 0;
    std::size_t entries = 0;
    for (auto _ : state) {
        decompress += DecompressAll();
        std::vector<std::string> shown = Files().Names();
        tMasterSchedule master;
        tDayTables tables;
        const auto start = std::chrono::steady_clock::now();
        LoadShownSchedules(shown, master, tables, NoProgress(), false, locale);
        const double seconds = Seconds(std::chrono::steady_clock::now() - start);
        load += seconds;
        state.SetIterationTime(seconds);
        entries = master.Games.size();
    }
    state.counters["entries"] = static_cast<double>(entries);
    state.counters["load_over_decompress"] = load / decompress;
}
BENCHMARK(BM_LoadMasterSchedule)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(2.0);

void BM_DayHasEntry(benchmark::State& state) {
    const tQtLocaleTexts locale(QLocale(QLocale::English, QLocale::UnitedStates));
    std::vector<std::string> shown = Files().Names();
    tMasterSchedule master;
    tDayTables tables;
    LoadShownSchedules(shown, master, tables, NoProgress(), false, locale);
    const std::int32_t first = EncodeDay(kFirstYear, 1, 1);
    const std::int32_t last = EncodeDay(kFirstYear + kYears - 1, 12, 31);
    std::int64_t queries = 0;
    for (auto _ : state) {
        for (int year = kFirstYear; year < kFirstYear + kYears; ++year) {
            for (int month = 1; month <= 12; ++month) {
                for (int day = 1; day <= DaysInMonth(year, month); ++day) {
                    benchmark::DoNotOptimize(DayHasEntry(&master, tables, year, month, day));
                }
            }
        }
        queries += last - first + 1;
    }
    state.SetItemsProcessed(queries);
}
BENCHMARK(BM_DayHasEntry)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();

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
constexpr int kTeams = 30;

// Ten files in a temporary schedules folder: two-name, one-name and no-name schedules over ten
// years, with untimed entries and shared texts so that entries tie and the collation is needed.
class tBenchFiles {
  public:
    tBenchFiles() {
        folder_ = fs::temp_directory_path() / ("velmar-bench-master-" + std::to_string(getpid()));
        fs::create_directories(folder_);
        SchedulesFolder = folder_.string() + "/";

        std::vector<tNameRow> rows;
        for (int i = 1; i <= kTeams; ++i) {
            rows.push_back({i, "Place " + std::to_string(i), "Team " + std::to_string(i),
                            "Place Team " + std::to_string(i)});
        }
        // Rows not in ID order, as after sorting in the names editor.
        std::shuffle(rows.begin(), rows.end(), std::mt19937(7));
        WriteNamesFile(SchedulesFolder + "Bench.vkn", "Bench teams", rows, kTeams + 1);

        const std::vector<std::string> texts = {"Practice", "practice", "Meeting",  "Concert",
                                                "Rent due", "Caf\xE9",  "Birthday", "Review",
                                                "Call",     "Lunch",    "Dinner",   "Game night"};
        std::mt19937 random(20261212);
        const std::int32_t firstDay = EncodeDay(kFirstYear, 1, 1);
        const std::int32_t days = EncodeDay(kFirstYear + kYears - 1, 12, 31) - firstDay + 1;
        const std::int32_t kinds[3] = {skTwoName, skOneName, skNoName};
        for (int f = 0; f < kFiles; ++f) {
            tSchedule schedule;
            schedule.Kind = kinds[f % 3];
            schedule.Description = "Bench " + std::to_string(f);
            schedule.NamesFilename = schedule.Kind == skNoName ? "NamesFilename" : "Bench.vkn";
            for (int t = 0; t < 6; ++t) {
                schedule.Tags[static_cast<std::size_t>(t)] = "Tag " + std::to_string(t + 1);
            }
            for (int e = 0; e < kEntries; ++e) {
                auto game = std::make_unique<tGameRec>();
                const std::int32_t day = firstDay + static_cast<std::int32_t>(random() % days);
                const bool untimed = random() % 3 == 0;
                game->DateTime = untimed ? day
                                         : ComposeDateTime(day, 8 + static_cast<int>(random() % 12),
                                                           static_cast<int>(random() % 2) * 30);
                const std::uint32_t repeatPick = random() % 100;
                const std::uint32_t repeat = repeatPick < 2   ? gfWeekly
                                             : repeatPick < 4 ? gfMonthly
                                             : repeatPick < 6 ? gfYearly
                                                              : gfOnce;
                game->Flags = static_cast<std::uint32_t>(schedule.Kind) | repeat |
                              RepeatKey(repeat, game->DateTime) | (untimed ? gfNoTime : 0u) |
                              (random() % 4 == 0 ? gfTag1 : 0u);
                if (schedule.Kind != skNoName) {
                    game->Name1ID = 1 + static_cast<std::int32_t>(random() % kTeams);
                }
                if (schedule.Kind == skTwoName) {
                    game->Name2ID = 1 + static_cast<std::int32_t>(random() % kTeams);
                } else {
                    game->EventText = texts[random() % texts.size()];
                }
                schedule.Games.push_back(std::move(game));
            }
            std::sort(schedule.Games.begin(), schedule.Games.end(),
                      [](const auto& a, const auto& b) { return a->DateTime < b->DateTime; });
            const std::string name = "Bench" + std::to_string(f) + ".vks";
            WriteSchedule(schedule, kTeams, SchedulesFolder + name, NoProgress());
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

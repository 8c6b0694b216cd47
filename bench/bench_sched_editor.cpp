// The schedule editor with 10,000 and 100,000 two-name entries: opening the editor on a file,
// a confirmed add with Auto-sort on and off, Examine (a full walk: no team plays twice), Purge
// and Save, each as a ratio to reading the same schedule file in the same run, so the figures
// hold whatever the machine's load. Examine also counts how often its progress window repaints.
//
//   build/bench/bench_sched_editor      (prints a summary, then the Google Benchmark table)

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QListWidget>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <random>

#include "BenchFolder.h"
#include "BenchSchedules.h"
#include "BenchTiming.h"
#include "model/EditorRows.h"
#include "model/EnglishLocaleTexts.h"
#include "model/ExamineSchedule.h"
#include "model/Folders.h"
#include "model/Prompts.h"
#include "model/ScheduleFile.h"
#include "sched_editor/TMakeScheduleDlg.h"
#include "sched_editor/ThrottledProgress.h"
#include "widgets/TProgressDlg.h"

namespace {

// BM_ReadSchedule and BM_OpenEditor repeat these sizes in their Arg calls; each must be one of
// these, since only these files are written.
constexpr int kSizes[] = {10000, 100000};

// For example, 10000 gives "Bench10000.vks".
std::string FileName(int entries) {
    return "Bench" + std::to_string(entries) + ".vks";
}

// One game a day, teams turning over, so no team plays twice on a day and Examine walks it all;
// every 50th game names a team the names file lost, for Purge.
tSchedule MakeSchedule(int entries) {
    tSchedule schedule;
    schedule.Kind = skTwoName;
    schedule.Description = "Bench games";
    schedule.NamesFilename = "Bench.vkn";
    for (int t = 0; t < 6; ++t) {
        schedule.Tags[static_cast<std::size_t>(t)] = "Tag " + std::to_string(t + 1);
    }
    // One day per entry, so 100,000 entries run on for about 274 years after this day.
    const std::int32_t firstDay = EncodeDay(1800, 1, 1);
    for (int e = 0; e < entries; ++e) {
        auto game = std::make_unique<tGameRec>();
        game->DateTime = ComposeDateTime(firstDay + e, 19, 30);
        game->Flags = static_cast<std::uint32_t>(skTwoName) | gfOnce;
        game->Name1ID = 1 + e % kBenchTeams;
        // Entries 0, 50, 100 and so on get the 999 team: 200 of them in 10,000 entries, 2,000 in
        // 100,000.
        game->Name2ID = e % 50 == 0 ? 999 : 1 + (e + 1) % kBenchTeams;
        schedule.Games.push_back(std::move(game));
    }
    return schedule;
}

struct tBenchFiles {
    tBenchFiles() {
        WriteBenchNamesFile(SchedulesFolder + "Bench.vkn", true);
        for (const int entries : kSizes) {
            WriteSchedule(MakeSchedule(entries), kBenchTeams, SchedulesFolder + FileName(entries),
                          NoProgress());
        }
    }
    // Members are built before the constructor body runs, so this folder exists before any file is
    // written.
    tBenchFolder folder{"sched"};
};

// Built on first call; each benchmark and the summary call it before timing, so writing the files
// is never timed.
tBenchFiles& Folder() {
    static tBenchFiles files;
    return files;
}

// Errors and messages go nowhere: the benchmark must not stop for a dialog.
class tSilentPrompts final : public Prompts {
  public:
    void ShowError(int, const std::string&, bool) override {}
    // Every question is answered no.
    bool AskYesNo(const std::string&, const std::string&) override { return false; }
    void ShowInformation(const std::string&) override {}
    void RequestHelp(int) override {}
};

// The baseline for every ratio in the summary.
void ReadFile(int entries) {
    tSchedule schedule;
    ReadSchedule(SchedulesFolder + FileName(entries), schedule, false);
    benchmark::DoNotOptimize(schedule.Games.size());
}

// When a timed call discards the returned dialog, destroying it is timed as well.
std::unique_ptr<TMakeScheduleDlg> OpenEditor(int entries) {
    auto dialog = std::make_unique<TMakeScheduleDlg>(true, skTwoName, 3);
    dialog->DoSetupStuff("Bench.vkn");
    dialog->LoadSchedule(SchedulesFolder + FileName(entries));
    return dialog;
}

// Each call adds one entry, so repeated timing runs keep growing the dialog's schedule.
void ConfirmedAdd(TMakeScheduleDlg& dialog) {
    dialog.AddEditDeleteClick(emAdding);
    dialog.FirstTeamListBox->setCurrentRow(3);
    dialog.SecondTeamListBox->setCurrentRow(4);
    dialog.OKCancelBtnClick(true);
}

void PrintSummary() {
    Folder();
    tEnglishLocaleTexts locale;
    std::printf("%-8s %9s %10s %12s %12s %10s %8s %8s %10s\n", "entries", "read ms", "open",
                "add sorted", "add unsorted", "examine", "paints/s", "purge", "save");
    for (const int entries : kSizes) {
        const double read = BestMs([&] { ReadFile(entries); });
        const double open = BestMs([&] { OpenEditor(entries); }, 3);
        auto dialog = OpenEditor(entries);
        const double addUnsorted = BestMs([&] { ConfirmedAdd(*dialog); });
        // addUnsorted is timed before this Auto-sort click and addSorted after it, on the same
        // dialog, which by then already holds the entries the earlier adds made.
        dialog->MainPopAutoSortClick();
        const double addSorted = BestMs([&] { ConfirmedAdd(*dialog); });

        // A separate schedule read from the file, so Examine, Purge and Save work on the file's
        // entries rather than the dialog's grown ones.
        tEditorSchedule schedule;
        schedule.ReadNames("Bench.vkn");
        ReadSchedule(SchedulesFolder + FileName(entries), schedule.Schedule, false);
        tEditorRows rows(schedule, locale);
        TProgressDlg window;
        int paints = 0;
        double examineMs = 0;
        // examineMs and paints are overwritten by each run, so they hold the last run's figures;
        // each run gets a fresh throttled progress, so its update count starts anew.
        const double examine = BestMs([&] {
            tThrottledProgress progress(window);
            tGridCell selected;
            const auto start = std::chrono::steady_clock::now();
            ExamineSchedule(schedule, rows, locale, progress, selected);
            examineMs =
                std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
                    .count();
            paints = progress.Updates();
        });
        // The read alone, subtracted from the purge time below, since that lambda reads the same
        // file before purging.
        const double copy = BestMs([&] {
            tSchedule scratch;
            ReadSchedule(SchedulesFolder + FileName(entries), scratch, false);
        });
        const double purge = BestMs([&] {
            tEditorSchedule scratch;
            // The scratch schedule reads no names file itself, so it takes the index built by
            // ReadNames above.
            scratch.IndexByID = schedule.IndexByID;
            ReadSchedule(SchedulesFolder + FileName(entries), scratch.Schedule, false);
            scratch.Purge();
        });
        const double save = BestMs([&] {
            schedule.Sort(locale);
            WriteSchedule(schedule.Schedule, kBenchTeams, SchedulesFolder + "Saved.vks",
                          NoProgress());
        });
        // Paints per second divide by at least one second: 120 updates in 0.4 s print as 120, and
        // 300 updates in 2.5 s also print as 120.
        std::printf("%-8d %9.2f %9.2fx %11.2fx %11.2fx %9.2fx %8.0f %7.2fx %9.2fx\n", entries, read,
                    open / read, addSorted / read, addUnsorted / read, examine / read,
                    paints / std::max(examineMs / 1000.0, 1.0), std::max(0.0, purge - copy) / read,
                    save / read);
        // The same figures in milliseconds, under the ratios.
        std::printf("%-8s %9s %9.1fms %9.2fms %9.2fms %8.1fms %8s %6.1fms %8.1fms\n", "", "", open,
                    addSorted, addUnsorted, examine, "", std::max(0.0, purge - copy), save);
    }
    std::printf(
        "(ratios: time / time to read the same schedule file; paints/s: progress window "
        "updates per second of Examine, at least one second counted)\n\n");
}

void BM_ReadSchedule(benchmark::State& state) {
    Folder();
    for (auto _ : state) {
        ReadFile(static_cast<int>(state.range(0)));
    }
}
void BM_OpenEditor(benchmark::State& state) {
    Folder();
    for (auto _ : state) {
        OpenEditor(static_cast<int>(state.range(0)));
    }
}

BENCHMARK(BM_ReadSchedule)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OpenEditor)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication app(argc, argv);
    // Installed before the summary, which opens editors, and removed before this object goes out
    // of scope.
    tSilentPrompts silent;
    InstallPrompts(&silent);
    // Runs before benchmark::Initialize, so it runs whatever benchmark flags are given.
    PrintSummary();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    InstallPrompts(nullptr);
    return 0;
}

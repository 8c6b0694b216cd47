// Writes and reads a 100,000-entry two-name schedule and a 1,000-row names file, and measures
// the compression and decompression of the same payloads in the same run, so that the share of
// time the file code itself costs (building and parsing the payload, the container check, the
// safe write) can be read off whatever the machine's speed.
//
//   build/bench/bench_files      (prints a summary, then the Google Benchmark table)

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>

#include "BenchFolder.h"
#include "BenchTiming.h"
#include "model/CompressStream.h"
#include "model/DayCount.h"
#include "model/FileBytes.h"
#include "model/Folders.h"
#include "model/MemStream.h"
#include "model/NamesFile.h"
#include "model/ScheduleFile.h"

namespace {

// 100,000 entries fill 10,000 days at ten entries a day.
constexpr int kEntries = 100000;
constexpr int kRows = 1000;

// folder is a member, so it is built before the constructor's body runs, and SchedulesFolder
// already points into the scratch folder when schedulePath and namesPath are formed. The folder is
// removed when the static object is destroyed at exit.
struct tBenchData {
    tBenchData() {
        schedule.Kind = skTwoName;
        schedule.Description = "Bench schedule";
        schedule.NamesFilename = "Bench.vkn";
        schedule.Tags = {"Home", "Away", "TV", "Radio", "Cup", "Holiday"};
        const std::int32_t firstDay = EncodeDay(2020, 1, 1);
        for (int i = 0; i < kEntries; ++i) {
            auto game = std::make_unique<tGameRec>();
            // The two IDs never match: a match would need 6i + 3 to be a multiple of 30, which no
            // i gives. At i = 0 they are 1 and 4.
            game->Name1ID = 1 + i % 30;
            game->Name2ID = 1 + (i * 7 + 3) % 30;
            game->Flags = static_cast<std::uint32_t>(skTwoName) | gfOnce |
                          (i % 3 == 0 ? gfTag1 : gfTag2) | (i % 5 == 0 ? gfTag3 : 0);
            // Ten entries per day, one per hour from 12 to 21, at minute 0, 15, 30 or 45. Entry 13
            // falls on the second day at 15:15.
            game->DateTime = ComposeDateTime(firstDay + i / 10, 12 + i % 10, (i % 4) * 15);
            schedule.Games.push_back(std::move(game));
        }
        for (int i = 1; i <= kRows; ++i) {
            rows.push_back({i, "Place " + std::to_string(i), "Team " + std::to_string(i),
                            "Place " + std::to_string(i) + " Team " + std::to_string(i)});
        }
        // The payloads are built once here, so CompressOnly times only the codec and not the
        // building.
        BuildSchedulePayload(schedule, kRows, tLocalTime{}, schedulePayload, NoProgress());
        BuildNamesPayload("Bench names", rows, kRows + 1, namesPayload);
        schedulePath = SchedulesFolder + "Bench.vks";
        namesPath = SchedulesFolder + "Bench.vkn";
        // Both files exist before any timing, so the read and decompress measurements have
        // something to open even when no write has run first.
        WriteSchedule(schedule, kRows, schedulePath, NoProgress());
        WriteNamesFile(namesPath, "Bench names", rows, kRows + 1);
    }
    tBenchFolder folder{"files"};
    tSchedule schedule;
    std::vector<tNameRow> rows;
    tMemStream schedulePayload;
    tMemStream namesPayload;
    std::string schedulePath;
    std::string namesPath;
};

tBenchData& Data() {
    static tBenchData data;
    return data;
}

// Rewinds the shared stream so each call compresses the whole payload, wherever an earlier call
// left its position. The container is local and is dropped afterwards.
void CompressOnly(TMemoryStream& payload) {
    payload.Seek(0);
    TMemoryStream container;
    CompressStream(payload, container, true);
    benchmark::DoNotOptimize(container.Bytes().data());
}

// Reads the file from disk as well as decoding it, so the codec figures in the summary include
// that read.
void DecompressOnly(const std::string& path) {
    std::vector<std::uint8_t> bytes;
    std::string failure;
    ReadFileBytes(path, bytes, failure);
    TMemoryStream container(std::move(bytes));
    TMemoryStream payload;
    DecompressStream(container, payload, true);
    benchmark::DoNotOptimize(payload.Bytes().data());
}

void WriteScheduleFile() {
    WriteSchedule(Data().schedule, kRows, Data().schedulePath, NoProgress());
}

void ReadScheduleFile() {
    tSchedule s;
    ReadSchedule(Data().schedulePath, s, true);
    benchmark::DoNotOptimize(s.Games.data());
}

void WriteNames() {
    WriteNamesFile(Data().namesPath, "Bench names", Data().rows, kRows + 1);
}

void ReadNames() {
    std::vector<std::string> place, team, combined;
    std::int32_t next = 0;
    tNamesIndexArray index;
    ReadNamesFile("Bench.vkn", place, team, combined, next, index);
    benchmark::DoNotOptimize(index.data());
}

void PrintSummary() {
    tBenchData& d = Data();
    // Data() is first touched here, so building the schedule and writing both files happen before
    // any measurement and before the benchmark library starts. Each figure is the best of five
    // runs.
    const double compressSchedule = BestMs([&] { CompressOnly(d.schedulePayload); });
    const double decompressSchedule = BestMs([&] { DecompressOnly(d.schedulePath); });
    const double writeSchedule = BestMs(WriteScheduleFile);
    const double readSchedule = BestMs(ReadScheduleFile);
    const double compressNames = BestMs([&] { CompressOnly(d.namesPayload); });
    const double decompressNames = BestMs([&] { DecompressOnly(d.namesPath); });
    const double writeNames = BestMs(WriteNames);
    const double readNames = BestMs(ReadNames);

    // A write compresses once and decodes once more for the container check.
    const auto outside = [](double total, double codec) {
        // The share of the total spent outside the codec, as a percentage. It is clamped at 0 when
        // noise makes the codec estimate exceed the total, and it is 0 for a zero total rather
        // than dividing by it. A 50 ms write with 20 ms compress and 10 ms decompress gives 40%.
        return total > 0 ? 100.0 * std::max(0.0, total - codec) / total : 0.0;
    };
    std::printf("payloads: schedule %lld bytes (%d entries), names %lld bytes (%d rows)\n",
                static_cast<long long>(d.schedulePayload.Size()), kEntries,
                static_cast<long long>(d.namesPayload.Size()), kRows);
    std::printf("%-16s %10s %12s %18s\n", "operation", "total ms", "codec ms", "outside codec %");
    std::printf("%-16s %10.2f %12.2f %18.1f\n", "write schedule", writeSchedule,
                compressSchedule + decompressSchedule,
                outside(writeSchedule, compressSchedule + decompressSchedule));
    // A read is charged one decompression and no compression.
    std::printf("%-16s %10.2f %12.2f %18.1f\n", "read schedule", readSchedule, decompressSchedule,
                outside(readSchedule, decompressSchedule));
    std::printf("%-16s %10.2f %12.2f %18.1f\n", "write names", writeNames,
                compressNames + decompressNames,
                outside(writeNames, compressNames + decompressNames));
    std::printf("%-16s %10.2f %12.2f %18.1f\n\n", "read names", readNames, decompressNames,
                outside(readNames, decompressNames));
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
void BM_CompressSchedulePayload(benchmark::State& state) {
    for (auto _ : state) {
        CompressOnly(Data().schedulePayload);
    }
}
void BM_DecompressScheduleFile(benchmark::State& state) {
    for (auto _ : state) {
        DecompressOnly(Data().schedulePath);
    }
}
void BM_WriteNames(benchmark::State& state) {
    for (auto _ : state) {
        WriteNames();
    }
}
void BM_ReadNames(benchmark::State& state) {
    for (auto _ : state) {
        ReadNames();
    }
}

BENCHMARK(BM_WriteSchedule)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadSchedule)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CompressSchedulePayload)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DecompressScheduleFile)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WriteNames)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadNames)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    // The summary runs before the library parses the arguments, so it prints whatever filter is
    // given.
    PrintSummary();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

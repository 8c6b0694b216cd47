// Encode and decode throughput of LZH (Good) and LZRW1/KH (Fast) through the container, against
// zlib level 6 (compress2 / uncompress) on the same payload in the same run: a schedule file's
// payload of 100,000 two-name entries, about 2 MB.
//
//   build/bench/bench_codecs        (the summary at the end gives each codec's ratio to zlib)
//
// Targets: LZH encode >= 0.45 and decode >= 0.5; LZRW1/KH encode >= 10 and decode >= 1.5.

#include <benchmark/benchmark.h>
#include <zlib.h>

#include <cstdio>
#include <cstring>
#include <map>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

#include "compress/Stream.h"
#include "compress/Tlzrw1.h"
#include "model/Records.h"

namespace {

// Each text line ends with a single carriage return byte (0x0D) and no line feed; an empty text
// still adds that byte, as the closing line of the payload does.
void PutLine(std::vector<std::uint8_t>& out, const std::string& text) {
    out.insert(out.end(), text.begin(), text.end());
    out.push_back(0x0D);
}

// Appends the value's bytes in the host's byte order, sizeof(T) of them: 4 for the int32 and
// uint32 fields, 8 for the doubles.
template <typename T>
void PutRaw(std::vector<std::uint8_t>& out, T value) {
    std::uint8_t bytes[sizeof value];
    std::memcpy(bytes, &value, sizeof value);
    out.insert(out.end(), bytes, bytes + sizeof value);
}

// A league's seasons: 30 teams, a few games a day, evening start times, some tagged games.
std::vector<std::uint8_t> SchedulePayload() {
    // Each entry takes 4 + 4 + 4 + 8 = 20 bytes, so 100,000 entries give about 2,000,000 bytes,
    // nearly all of the payload.
    constexpr int kEntries = 100000;
    constexpr int kTeams = 30;
    std::vector<std::uint8_t> out;
    PutLine(out, "VKSchedule");
    PutRaw(out, 1.0);
    PutLine(out, "League games 2000-2070");
    PutRaw<std::int32_t>(out, skTwoName);
    PutLine(out, "0");
    PutLine(out, "League.vkn");
    // One past the highest team ID: 31, for teams 1 to 30.
    PutRaw<std::int32_t>(out, kTeams + 1);
    PutLine(out, "GX");
    for (const char* tag : {"Home", "Away", "TV", "Radio", "Cup", "Holiday"}) {
        PutLine(out, tag);
    }
    PutRaw<std::int32_t>(out, kEntries);
    // A fixed seed makes the payload, and so every codec's ratio, the same from run to run.
    std::mt19937 rng(2024);
    // Fractions of a day added to the day number: 19:00, 19:30 and 20:00.
    constexpr double kTimes[] = {19.0 / 24, 19.5 / 24, 20.0 / 24};
    int day = 36526;  // 1 January 2000
    int today = 0;
    // Zero to six games a day, three on average, so the 100,000 entries cover about 33,000 days.
    int gamesToday = static_cast<int>(rng() % 7);
    for (int i = 0; i < kEntries; i++) {
        // A draw of zero skips that day entirely. The loop also runs before the first entry, so
        // even the first day can be left empty.
        while (today >= gamesToday) {
            day++;
            today = 0;
            gamesToday = static_cast<int>(rng() % 7);
        }
        today++;
        const auto away = static_cast<std::int32_t>(1 + rng() % kTeams);
        // Home is drawn from 1 to 29 and moved up past away, so it covers 1 to 30 except away.
        // With away 5, a draw of 4 stays 4 and a draw of 5 becomes 6.
        auto home = static_cast<std::int32_t>(1 + rng() % (kTeams - 1));
        if (home >= away) {
            home++;
        }
        std::uint32_t flags = gfOnce | static_cast<std::uint32_t>(skTwoName);
        // About 8 entries in 100 get tag 3, and 2 in 100 get tags 1 and 5 together; the rest carry
        // no tag.
        const unsigned tagRoll = rng() % 100;
        if (tagRoll < 8) {
            flags |= gfTag3;
        } else if (tagRoll < 10) {
            flags |= gfTag1 | gfTag5;
        }
        PutRaw(out, away);
        PutRaw(out, home);
        PutRaw(out, flags);
        PutRaw(out, day + kTimes[rng() % 3]);
    }
    PutLine(out, "");
    return out;
}

// Built on first use and kept for the whole process, so every benchmark and the summary in main
// see the same bytes, and generating them falls outside any timed loop.
const std::vector<std::uint8_t>& Payload() {
    static const std::vector<std::uint8_t> payload = SchedulePayload();
    return payload;
}

std::vector<std::uint8_t> ContainerOf(TCompressMode mode) {
    return CompressBytes(Payload(), mode);
}

void BM_Zlib6Encode(benchmark::State& state) {
    const auto& payload = Payload();
    // compressBound gives the largest size compress2 can produce for this input, so the buffer
    // never runs short.
    std::vector<std::uint8_t> out(compressBound(payload.size()));
    uLongf size = 0;
    for (auto _ : state) {
        // compress2 replaces size with the compressed length, so it is reset to the buffer's
        // capacity before each call.
        size = out.size();
        if (compress2(out.data(), &size, payload.data(), payload.size(), 6) != Z_OK) {
            state.SkipWithError("compress2 failed");
        }
        benchmark::DoNotOptimize(out.data());
    }
    // The ratio is taken from the last iteration; every iteration compresses the same bytes.
    state.counters["ratio_pct"] = 100.0 * static_cast<double>(size) / payload.size();
    // Encode and decode alike count uncompressed bytes, so the bytes_per_second the reporter
    // collects compares the codecs on the same amount of data.
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * payload.size()));
}

void BM_Zlib6Decode(benchmark::State& state) {
    const auto& payload = Payload();
    std::vector<std::uint8_t> coded(compressBound(payload.size()));
    uLongf codedSize = coded.size();
    // Compressed once, outside the timed loop, so only uncompress is measured.
    compress2(coded.data(), &codedSize, payload.data(), payload.size(), 6);
    std::vector<std::uint8_t> out(payload.size());
    for (auto _ : state) {
        uLongf size = out.size();
        // A length other than the payload's also counts as a failure, since the output must be the
        // whole payload.
        if (uncompress(out.data(), &size, coded.data(), codedSize) != Z_OK || size != out.size()) {
            state.SkipWithError("uncompress failed");
        }
        benchmark::DoNotOptimize(out.data());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * payload.size()));
}

void Encode(benchmark::State& state, TCompressMode mode) {
    TMemoryStream in(Payload());
    TMemoryStream out;
    Tlzrw1 codec;
    codec.UseStream = true;
    codec.CompressMode = mode;
    codec.InputStream = &in;
    codec.OutputStream = &out;
    for (auto _ : state) {
        // Rewound on every pass so each one reads the payload from its first byte. The output is
        // cleared so that out holds one container rather than all passes together.
        in.Seek(0);
        out.Clear();
        codec.Compress();
        benchmark::DoNotOptimize(out.Bytes().data());
    }
    // out.Size() is one container, the last pass's output.
    state.counters["ratio_pct"] = 100.0 * static_cast<double>(out.Size()) / Payload().size();
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * Payload().size()));
}

void Decode(benchmark::State& state, TCompressMode mode) {
    // The container is made once, before the loop; only Decompress is timed.
    TMemoryStream in(ContainerOf(mode));
    TMemoryStream out;
    Tlzrw1 codec;
    codec.UseStream = true;
    codec.InputStream = &in;
    codec.OutputStream = &out;
    for (auto _ : state) {
        in.Seek(0);
        out.Clear();
        codec.Decompress();
        benchmark::DoNotOptimize(out.Bytes().data());
    }
    // Checked once, after the loop, on the last output. An error here makes the reporter drop this
    // run from the summary.
    if (out.Bytes() != Payload()) {
        state.SkipWithError("the payload did not come back");
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * Payload().size()));
}

void BM_LzhEncode(benchmark::State& state) {
    Encode(state, TCompressMode::Good);
}
void BM_LzhDecode(benchmark::State& state) {
    Decode(state, TCompressMode::Good);
}
void BM_Lzrw1KHEncode(benchmark::State& state) {
    Encode(state, TCompressMode::Fast);
}
void BM_Lzrw1KHDecode(benchmark::State& state) {
    Decode(state, TCompressMode::Fast);
}

BENCHMARK(BM_Zlib6Encode)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Zlib6Decode)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LzhEncode)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LzhDecode)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Lzrw1KHEncode)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Lzrw1KHDecode)->Unit(benchmark::kMillisecond);

// Prints as usual and keeps each benchmark's throughput (bytes per CPU second, the median when
// repeated) for the summary. CPU time, because the codecs are single-threaded and a busy machine
// inflates wall time unevenly.
class TRatioReporter : public benchmark::ConsoleReporter {
  public:
    // The base class prints first, so the table looks as usual; the throughput is collected
    // afterwards.
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            const auto rate = run.counters.find("bytes_per_second");
            // With repetitions, means and standard deviations are skipped, and only per-iteration
            // runs and the median qualify. A later run of the same function name overwrites an
            // earlier one in the map.
            const bool usable = run.run_type == Run::RT_Iteration || run.aggregate_name == "median";
            if (!run.error_occurred && usable && rate != run.counters.end()) {
                throughput[run.run_name.function_name] = rate->second.value;
            }
        }
    }
    // Keyed by benchmark function name, in bytes per CPU second.
    std::map<std::string, double> throughput;
};

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    // An unknown flag ends the program with status 1 before any benchmark runs.
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    TRatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();

    auto& t = reporter.throughput;
    std::printf("\nPayload: %zu bytes. CPU throughput relative to zlib level 6 (same run):\n",
                Payload().size());
    const struct {
        const char* name;
        const char* baseline;
        double target;
    } rows[] = {{"BM_LzhEncode", "BM_Zlib6Encode", 0.45},
                {"BM_LzhDecode", "BM_Zlib6Decode", 0.5},
                {"BM_Lzrw1KHEncode", "BM_Zlib6Encode", 10.0},
                {"BM_Lzrw1KHDecode", "BM_Zlib6Decode", 1.5}};
    for (const auto& row : rows) {
        // A row prints only when both it and its zlib baseline ran without error, so a filter or a
        // failed run leaves it out.
        if (t.count(row.name) != 0 && t.count(row.baseline) != 0) {
            // Higher throughput is better, so a ratio above 1 beats zlib. For example, 40 MB/s
            // against 80 MB/s is 0.50x, which meets the LZH decode target of 0.5 and prints "ok".
            const double ratio = t[row.name] / t[row.baseline];
            // Dividing by 1e6 gives decimal megabytes per second.
            std::printf("  %-18s %7.1f MB/s  %6.2fx zlib  (target >= %.2fx) %s\n", row.name,
                        t[row.name] / 1e6, ratio, row.target, ratio >= row.target ? "ok" : "BELOW");
        }
    }
    return 0;
}

#pragma once
// Timing for the summaries the benchmarks print before their Google Benchmark tables.

#include <algorithm>
#include <chrono>
#include <functional>

// The best of several runs, in milliseconds: the least disturbed by other work on the machine.
inline double BestMs(const std::function<void()>& run, int repeats = 5) {
    double best = 1e300;
    for (int i = 0; i < repeats; ++i) {
        const auto start = std::chrono::steady_clock::now();
        run();
        const auto stop = std::chrono::steady_clock::now();
        best = std::min(best, std::chrono::duration<double, std::milli>(stop - start).count());
    }
    return best;
}

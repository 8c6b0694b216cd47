#pragma once
// Schedules the benchmarks generate: entries spread over years at realistic times, a few
// repeating, some untimed, tagged now and then, naming teams of a shared names file.

#include <algorithm>
#include <cstdint>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "model/DayCount.h"
#include "model/NamesFile.h"
#include "model/Records.h"

constexpr int kBenchTeams = 30;

// The names file "Bench teams" of kBenchTeams rows; shuffled, its rows are not in ID order, as
// after sorting in the names editor.
inline void WriteBenchNamesFile(const std::string& path, bool shuffled) {
    std::vector<tNameRow> rows;
    for (int i = 1; i <= kBenchTeams; ++i) {
        rows.push_back({i, "Place " + std::to_string(i), "Team " + std::to_string(i),
                        "Place Team " + std::to_string(i)});
    }
    if (shuffled) {
        std::shuffle(rows.begin(), rows.end(), std::mt19937(7));
    }
    WriteNamesFile(path, "Bench teams", rows, kBenchTeams + 1);
}

// A schedule of a kind with the given number of entries over years from firstYear, in date
// order as the editor saves it. Texts repeat (and differ only in case) so that entries tie.
inline tSchedule MakeBenchSchedule(std::int32_t kind, int entries, int firstYear, int years,
                                   std::mt19937& random) {
    static const std::vector<std::string> texts = {
        "Practice", "practice", "Meeting", "Concert", "Rent due", "Caf\xE9",
        "Birthday", "Review",   "Call",    "Lunch",   "Dinner",   "Game night"};
    const std::int32_t firstDay = EncodeDay(firstYear, 1, 1);
    const std::int32_t days = EncodeDay(firstYear + years - 1, 12, 31) - firstDay + 1;
    tSchedule schedule;
    schedule.Kind = kind;
    schedule.NamesFilename = kind == skNoName ? "NamesFilename" : "Bench.vkn";
    for (int t = 0; t < 6; ++t) {
        schedule.Tags[static_cast<std::size_t>(t)] = "Tag " + std::to_string(t + 1);
    }
    for (int e = 0; e < entries; ++e) {
        auto game = std::make_unique<tGameRec>();
        const std::int32_t day = firstDay + static_cast<std::int32_t>(random() % days);
        const bool untimed = random() % 3 == 0;
        game->DateTime = untimed ? day
                                 : ComposeDateTime(day, 8 + static_cast<int>(random() % 12),
                                                   static_cast<int>(random() % 2) * 30);
        const std::uint32_t pick = random() % 100;
        const std::uint32_t repeat = pick < 2   ? gfWeekly
                                     : pick < 4 ? gfMonthly
                                     : pick < 6 ? gfYearly
                                                : gfOnce;
        game->Flags = static_cast<std::uint32_t>(kind) | repeat |
                      RepeatKey(repeat, game->DateTime) | (untimed ? gfNoTime : 0u) |
                      (random() % 4 == 0 ? gfTag1 : 0u);
        if (kind != skNoName) {
            game->Name1ID = 1 + static_cast<std::int32_t>(random() % kBenchTeams);
        }
        if (kind == skTwoName) {
            game->Name2ID = 1 + static_cast<std::int32_t>(random() % kBenchTeams);
        } else {
            game->EventText = texts[random() % texts.size()];
        }
        schedule.Games.push_back(std::move(game));
    }
    std::sort(schedule.Games.begin(), schedule.Games.end(),
              [](const auto& a, const auto& b) { return a->DateTime < b->DateTime; });
    return schedule;
}

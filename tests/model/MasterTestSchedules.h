#pragma once
// Small master schedules built in memory for the master schedule tests.

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "model/DayCount.h"
#include "model/Records.h"

namespace master_test {

inline double At(int year, int month, int day, int hour = 0, int minute = 0) {
    return ComposeDateTime(EncodeDay(year, month, day), hour, minute);
}

// A schedule whose names have the IDs given in row order (row 0 "unknown" is added). Rows are
// deliberately not in ID order in the tests, so rows and IDs cannot be confused.
inline std::int32_t AddSchedule(tMasterSchedule& master, std::int32_t kind,
                                const std::vector<std::pair<std::int32_t, std::string>>& names,
                                int firstYear = 2000, int lastYear = 2030) {
    auto info = std::make_unique<tIndSchedInfo>();
    info->Kind = kind;
    info->FirstYear = firstYear;
    info->LastYear = lastYear;
    info->FileName = "Test.vks";
    info->Tags = {"Home", "Away", "TV", "Radio", "Cup", "Holiday"};
    info->PlaceNames.push_back("unknown");
    info->TeamNames.push_back("unknown");
    info->CombinedNames.push_back("unknown");
    info->IndexByRow.push_back({0, 0});
    for (const auto& [id, name] : names) {
        const auto row = static_cast<std::int32_t>(info->PlaceNames.size());
        info->PlaceNames.push_back(name);
        info->TeamNames.push_back(name + " Team");
        info->CombinedNames.push_back(name + " Combined");
        info->IndexByRow.push_back({id, row});
    }
    if (kind == skNoName) {
        info->PlaceNames.clear();
        info->TeamNames.clear();
        info->CombinedNames.clear();
        info->IndexByRow.clear();
    }
    info->IndexByID = info->IndexByRow;
    SortNamesIndex(info->IndexByID);
    master.Schedules.push_back(std::move(info));
    return static_cast<std::int32_t>(master.Schedules.size() - 1);
}

inline tGameRec& AddEntry(tMasterSchedule& master, std::int32_t schedIndex, double dateTime,
                          std::uint32_t flags, std::int32_t name1 = NoNameID,
                          std::int32_t name2 = NoNameID, const std::string& text = "") {
    auto entry = std::make_unique<tGameRec>();
    entry->SchedIndex = schedIndex;
    entry->DateTime = dateTime;
    entry->Flags =
        static_cast<std::uint32_t>(master.Schedules[static_cast<std::size_t>(schedIndex)]->Kind) |
        flags;
    entry->Name1ID = name1;
    entry->Name2ID = name2;
    entry->EventText = text;
    master.Games.push_back(std::move(entry));
    return *master.Games.back();
}

// Flags of a repeating entry on its date: the repeat bit and its key.
inline std::uint32_t Repeats(std::uint32_t repeat, double dateTime) {
    return repeat | RepeatKey(repeat, dateTime);
}

}  // namespace master_test

#pragma once
// A schedule as the schedule editor holds it, with a small names file whose rows are not in ID
// order (so rows and IDs cannot be confused).

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "model/DayCount.h"
#include "model/EditorSchedule.h"

namespace editor_test {

inline double At(int year, int month, int day, int hour = 0, int minute = 0) {
    return ComposeDateTime(EncodeDay(year, month, day), hour, minute);
}

// Rows 1.. hold (ID, place name); team names get " Team", combined names " Combined".
inline void SetTestNames(tEditorSchedule& schedule,
                         const std::vector<std::pair<std::int32_t, std::string>>& names) {
    std::vector<std::string> place{"unknown"};
    std::vector<std::string> team{"unknown"};
    std::vector<std::string> combined{"unknown"};
    tNamesIndexArray index{{0, 0}};
    for (const auto& [id, name] : names) {
        index.push_back({id, static_cast<std::int32_t>(place.size())});
        place.push_back(name);
        team.push_back(name + " Team");
        combined.push_back(name + " Combined");
    }
    schedule.SetNames(place, team, combined, index);
}

inline tGameRec& AddGame(tEditorSchedule& schedule, double dateTime, std::uint32_t flags,
                         std::int32_t name1 = NoNameID, std::int32_t name2 = NoNameID,
                         const std::string& text = "") {
    auto game = std::make_unique<tGameRec>();
    game->DateTime = dateTime;
    game->Flags = static_cast<std::uint32_t>(schedule.Schedule.Kind) | flags;
    game->Name1ID = name1;
    game->Name2ID = name2;
    game->EventText = text;
    schedule.Schedule.Games.push_back(std::move(game));
    return *schedule.Schedule.Games.back();
}

// A two-name schedule over Miami (ID 6), Dallas (7), Boston (2) and Denver (9), in that row order.
inline void MakeTeams(tEditorSchedule& schedule) {
    schedule.Schedule.Kind = skTwoName;
    schedule.Schedule.Tags = {"Home", "Away", "TV", "Radio", "Cup", "Holiday"};
    SetTestNames(schedule, {{6, "Miami"}, {7, "Dallas"}, {2, "Boston"}, {9, "Denver"}});
}

}  // namespace editor_test

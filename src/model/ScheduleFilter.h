#pragma once
// The two filters of the schedule list: by schedule and by name. The window keeps a
// tScheduleFilter and fills its two drop-down lists from the items made here.

#include <cstdint>
#include <string>
#include <vector>

#include "model/Records.h"

struct tScheduleFilter {
    // -1 = all schedules, else an index in the master schedule's Schedules.
    std::int32_t SelectedSchedule = -1;
    // -1 = all entries, 0 = entries with an unknown name, else a name ID.
    std::int32_t SelectedTeam = -1;
};

// True when the entry is shown under the filter.
bool PassesFilter(const tMasterSchedule& master, const tScheduleFilter& filter,
                  const tGameRec& entry);

// Items of the schedule filter list (UTF-8): "All Schedules", then each schedule's description,
// or its file name when the description is empty. Item SelectedSchedule + 1 is the selected one.
std::vector<std::string> ScheduleFilterItems(const tMasterSchedule& master);

// Items of the name filter list for the selected schedule (UTF-8): "All Games/Events", then,
// unless it is a no-name schedule, every row of its names-option list from row 0 ("unknown").
// Only "All Games/Events" when all schedules are selected (the list is then disabled).
std::vector<std::string> TeamFilterItems(const tMasterSchedule& master,
                                         const tScheduleFilter& filter, int namesOption);

// The item of the name filter list that shows filter.SelectedTeam.
int TeamFilterItemIndex(const tMasterSchedule& master, const tScheduleFilter& filter);

// The SelectedTeam value of a chosen item: -1 for item 0, else the name ID of row item - 1.
std::int32_t TeamOfFilterItem(const tMasterSchedule& master, const tScheduleFilter& filter,
                              int item);

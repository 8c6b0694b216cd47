/*
 * Decides which master-schedule entries pass the schedule and team filters, and builds the texts
 * of both filter lists, mapping between list items and name IDs. Item 0 of each list is the "All"
 * choice, so a team item is its name row plus one. SelectedInfo guards every lookup of the
 * selected schedule and returns null when SelectedSchedule is out of range.
 */
#include "model/ScheduleFilter.h"

#include "model/Cp1252.h"
#include "model/EntryTexts.h"

namespace {

const tIndSchedInfo* SelectedInfo(const tMasterSchedule& master, const tScheduleFilter& filter) {
    if (filter.SelectedSchedule < 0 ||
        static_cast<std::size_t>(filter.SelectedSchedule) >= master.Schedules.size()) {
        return nullptr;
    }
    return master.Schedules[static_cast<std::size_t>(filter.SelectedSchedule)].get();
}

}  // namespace

bool PassesFilter(const tMasterSchedule& master, const tScheduleFilter& filter,
                  const tGameRec& entry) {
    // A SelectedSchedule of -1 lets every entry through, whatever the team filter holds.
    if (filter.SelectedSchedule == -1) {
        return true;
    }
    if (entry.SchedIndex != filter.SelectedSchedule) {
        return false;
    }
    // Team 0 picks entries with a name the schedule's index lacks, since FindNameRow gives 0 for a
    // missing ID. A two-name entry passes when either name is missing, and a no-name entry never
    // passes.
    if (filter.SelectedTeam == 0) {
        const tIndSchedInfo* info = SelectedInfo(master, filter);
        if (info == nullptr) {
            return false;
        }
        const std::uint32_t kind = entry.Flags & skKindMask;
        const bool firstUnknown = FindNameRow(info->IndexByID, entry.Name1ID) == 0;
        if (kind == static_cast<std::uint32_t>(skOneName)) {
            return firstUnknown;
        }
        if (kind == static_cast<std::uint32_t>(skTwoName)) {
            return firstUnknown || FindNameRow(info->IndexByID, entry.Name2ID) == 0;
        }
        return false;
    }
    // A SelectedTeam of -1 passes every entry of the selected schedule.
    if (filter.SelectedTeam == -1) {
        return true;
    }
    return entry.Name1ID == filter.SelectedTeam || entry.Name2ID == filter.SelectedTeam;
}

std::vector<std::string> ScheduleFilterItems(const tMasterSchedule& master) {
    std::vector<std::string> items{"All Schedules"};
    for (const auto& info : master.Schedules) {
        // An empty description falls back to the file name, so every schedule gets a visible item.
        items.push_back(
            Cp1252ToUtf8(info->Description.empty() ? info->FileName : info->Description));
    }
    return items;
}

std::vector<std::string> TeamFilterItems(const tMasterSchedule& master,
                                         const tScheduleFilter& filter, int namesOption) {
    std::vector<std::string> items{"All Games/Events"};
    const tIndSchedInfo* info = SelectedInfo(master, filter);
    // No-name schedules have no names to list, so only the "All" item is offered.
    if (info == nullptr || info->Kind == skNoName) {
        return items;
    }
    for (const std::string& name : NamesOptionList(*info, namesOption)) {
        items.push_back(Cp1252ToUtf8(name));
    }
    return items;
}

int TeamFilterItemIndex(const tMasterSchedule& master, const tScheduleFilter& filter) {
    const tIndSchedInfo* info = SelectedInfo(master, filter);
    if (info == nullptr || info->Kind == skNoName || filter.SelectedTeam == -1) {
        return 0;
    }
    // Example: an ID at row 3 is item 4; an ID the index lacks gives row 0, so item 1.
    return FindNameRow(info->IndexByID, filter.SelectedTeam) + 1;
}

std::int32_t TeamOfFilterItem(const tMasterSchedule& master, const tScheduleFilter& filter,
                              int item) {
    const tIndSchedInfo* info = SelectedInfo(master, filter);
    if (item <= 0 || info == nullptr) {
        return -1;
    }
    // This is the inverse of TeamFilterItemIndex: item 4 reads the ID in IndexByRow[3][0], and an
    // item past the last row gives -1.
    const auto row = static_cast<std::size_t>(item - 1);
    return row < info->IndexByRow.size() ? info->IndexByRow[row][0] : -1;
}

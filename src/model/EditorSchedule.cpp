/*
 * Holds the editor's schedule with the three name lists of its names file and answers name
 * lookups. SetNames, which ReadNames calls after a successful read, must run before any lookup. It
 * stores the lists and builds IndexByID, the sorted copy that FindNameRow searches. NameDisplay
 * selects the list that names are taken from. Row 0 of a list is the name of an ID that is not
 * found.
 */
#include "model/EditorSchedule.h"

#include <vector>

#include "model/CompareEditorEntries.h"
#include "model/NamesFile.h"

void tEditorSchedule::SetNames(std::vector<std::string> placeNames,
                               std::vector<std::string> teamNames,
                               std::vector<std::string> combinedNames,
                               tNamesIndexArray indexByRow) {
    PlaceNames = std::move(placeNames);
    TeamNames = std::move(teamNames);
    CombinedNames = std::move(combinedNames);
    IndexByRow = std::move(indexByRow);
    // IndexByRow keeps the file's order, and the lookups search the copy sorted by ID.
    IndexByID = IndexByRow;
    SortNamesIndex(IndexByID);
}

bool tEditorSchedule::ReadNames(const std::string& namesFile) {
    std::vector<std::string> place;
    std::vector<std::string> team;
    std::vector<std::string> combined;
    tNamesIndexArray index;
    std::int32_t nextNameID = 0;
    // Reading into locals leaves the members unchanged when the read fails.
    if (!ReadNamesFile(namesFile, place, team, combined, nextNameID, index)) {
        return false;
    }
    SetNames(std::move(place), std::move(team), std::move(combined), std::move(index));
    return true;
}

const std::vector<std::string>& tEditorSchedule::CurrentNames() const {
    switch (NameDisplay) {
        // Any NameDisplay other than 1 or 2 selects the combined names.
        case 1:
            return PlaceNames;
        case 2:
            return TeamNames;
        default:
            return CombinedNames;
    }
}

int tEditorSchedule::NamesOffered() const {
    const auto count = static_cast<int>(CurrentNames().size());
    // Row 0 is subtracted from the count. An empty list gives 0 rather than -1.
    return count > 0 ? count - 1 : 0;
}

std::string tEditorSchedule::NameOf(std::int32_t id) const {
    const std::vector<std::string>& names = CurrentNames();
    const auto row = static_cast<std::size_t>(FindNameRow(IndexByID, id));
    // A row outside the list falls back to row 0, or to "unknown" when the list is empty.
    if (row < names.size()) {
        return names[row];
    }
    return names.empty() ? std::string("unknown") : names[0];
}

bool tEditorSchedule::IsUnknownEntry(const tGameRec& game) const {
    if (Schedule.Kind == skNoName) {
        return false;
    }
    // Row 0 is taken as an ID that has no name.
    if (FindNameRow(IndexByID, game.Name1ID) == 0) {
        return true;
    }
    // Name2 counts only for two-name schedules.
    return Schedule.Kind == skTwoName && FindNameRow(IndexByID, game.Name2ID) == 0;
}

const tGameRec& tEditorSchedule::Entry(int position) const {
    // at throws for a position outside 0..EntryCount() - 1.
    return *Schedule.Games.at(static_cast<std::size_t>(position));
}

void tEditorSchedule::Sort(const tLocaleTexts& locale) {
    SortEditorGames(Schedule.Games, Schedule.Kind, IndexByID, locale);
}

int tEditorSchedule::Purge() {
    // One pass that keeps the order of the rest, instead of erasing one by one.
    const auto removed = static_cast<int>(
        std::erase_if(Schedule.Games, [this](const auto& game) { return IsUnknownEntry(*game); }));
    if (removed > 0) {
        // Modified is set only when at least one entry was removed.
        Modified = true;
    }
    return removed;
}

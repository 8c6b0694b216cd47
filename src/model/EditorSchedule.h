#pragma once
// The schedule the schedule editor holds while it is open, with the three name lists of its
// names file and their index, and the flags that say what happened to it. No windows.

#include <cstdint>
#include <string>
#include <vector>

#include "model/LocaleTexts.h"
#include "model/Records.h"

class tEditorSchedule {
  public:
    tSchedule Schedule;
    std::vector<std::string> PlaceNames;
    std::vector<std::string> TeamNames;
    std::vector<std::string> CombinedNames;
    tNamesIndexArray IndexByRow;
    tNamesIndexArray IndexByID;
    // 1 place/first names, 2 team/last names, 3 combined names.
    int NameDisplay = 3;
    bool Modified = false;
    bool SavedOnce = false;
    bool AutoSort = false;

    // Takes the lists and index of a names file read by ReadNamesFile; IndexByID := a copy of
    // the index sorted by ID.
    void SetNames(std::vector<std::string> placeNames, std::vector<std::string> teamNames,
                  std::vector<std::string> combinedNames, tNamesIndexArray indexByRow);
    // Reads a names file (a name without folder is looked up in SchedulesFolder) and takes its
    // lists. On failure (reported by the reader) nothing changes.
    bool ReadNames(const std::string& namesFile);

    // The list NameDisplay selects.
    const std::vector<std::string>& CurrentNames() const;
    // The names the name lists offer: rows 1..N of CurrentNames (row 0, "unknown", never).
    int NamesOffered() const;
    // The shown name (Windows-1252) of an ID: "unknown" for an ID the names file does not hold.
    std::string NameOf(std::int32_t id) const;
    // True when an entry names an ID that the names file does not hold.
    bool IsUnknownEntry(const tGameRec& game) const;

    int EntryCount() const { return static_cast<int>(Schedule.Games.size()); }
    const tGameRec& Entry(int position) const;

    // Sorts the entries by CompareEditorEntries.
    void Sort(const tLocaleTexts& locale);
    // Removes every unknown entry (from the last to the first); the count removed. A removal
    // marks the schedule modified.
    int Purge();
};

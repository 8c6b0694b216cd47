#pragma once
// The rules the schedule properties dialog applies on OK and that saving uses: where a typed
// schedule file name is saved, and which names file a schedule may use.

#include <cstdint>
#include <string>
#include <vector>

#include "model/Records.h"

// The full path of a typed schedule file name (UTF-8): its folder (SchedulesFolder when it
// names none) + its file part + ".vks" when the file part has no extension.
std::string ScheduleFullPath(const std::string& typed);

// OK's step for the file field: when field differs from scheduleFileText and is not empty, the
// save-location questions (12, 13, 14); a No returns false with nothing changed. Otherwise
// scheduleFileText := field and true.
bool AcceptScheduleFileText(const std::string& field, std::string& scheduleFileText);

// A names file read for the properties dialog.
struct tPropertiesNames {
    std::string NamesFilename;  // Windows-1252, file part only: what the schedule stores
    std::vector<std::string> PlaceNames;
    std::vector<std::string> TeamNames;
    std::vector<std::string> CombinedNames;
    tNamesIndexArray IndexByRow;
    std::int32_t NamesCount = 0;  // rows of the first list, "unknown" included (N + 1)
};

// OK's step for the names field (UTF-8). A schedule stores only the names file's name and is
// always read with it from SchedulesFolder, so a file elsewhere, one that does not exist, or a
// name Windows-1252 cannot hold is error -19 with the typed text. A file that cannot be read
// is reported by the reader. True with names filled when the file was read.
bool ReadPropertiesNames(const std::string& field, tPropertiesNames& names);

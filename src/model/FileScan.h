#pragma once
// The valid schedule or names files in SchedulesFolder, as the file chooser and the
// select-schedules dialog list them.

#include <cstdint>
#include <string>
#include <vector>

struct tFileChoice {
    std::string FileName;       // UTF-8, without folder
    std::string Description;    // Windows-1252
    std::string NamesFilename;  // schedules only, Windows-1252
    std::int32_t Kind = 0;      // schedules only
};

// Lists the files of SchedulesFolder matching "*.vks" (scheduleMode) or "*.vkn" whose header is
// valid, sorted by file name. Files that are not containers, foreign, of a wrong version or
// with a short header are left out silently. A matching file that cannot be opened, or a folder
// that cannot be listed, is error 8 with the failure's text and the result false. A missing
// folder yields an empty list; reporting an empty list (-13 / -41) is the caller's part.
bool ScanSchedulesFolder(bool scheduleMode, std::vector<tFileChoice>& files);

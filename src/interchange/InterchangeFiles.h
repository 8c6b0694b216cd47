#pragma once
// The conversions with their files: read the input, convert, write the output through the safe
// writers (tSafeFile; schedules and names files through their own writers, which keep backups).
// Shared by vkcal and the window commands. Paths are UTF-8. A failure of the conversion returns
// false with error set (UTF-8); a failure of a file writer has already been shown as its
// numbered error and returns false with error empty.

#include <string>
#include <vector>

#include "model/Progress.h"
#include "model/Records.h"

// Writes every entry of master to an .ics file (no backup: the file is an export).
bool ExportICalendarFile(const tMasterSchedule& master, int namesOption, const std::string& icsPath,
                         std::string& error, tProgress& progress);

// Imports an .ics file into a new no-name schedule file at schedulePath. The description is
// description when not empty (Windows-1252), else the calendar's name, else the .ics file's name
// without its extension. report receives what was not imported as it stood.
bool ImportICalendarFile(const std::string& icsPath, const std::string& schedulePath,
                         const std::string& description, std::vector<std::string>& report,
                         std::string& error, tProgress& progress);

// The same for the text of an .ics file already read; icsPath gives the description's fallback.
bool ImportICalendarText(const std::string& text, const std::string& icsPath,
                         const std::string& schedulePath, const std::string& description,
                         std::vector<std::string>& report, std::string& error, tProgress& progress);

// A schedule file name (no folder) in folder that is not taken yet, from the name of the file
// imported: "Club.ics" -> "Club.vks", then "Club 2.vks", "Club 3.vks", ...
std::string NewScheduleFileName(const std::string& folder, const std::string& importedPath);

// A schedule file (.vks) or names file (.vkn, by its magic) as CSV. A schedule's names come from
// its names file: beside the schedule when it is there, else where the program finds it.
bool ExportCsvFile(const std::string& path, const std::string& csvPath, std::string& error);
// The CSV text of the schedule or names file at path; false after the reader's numbered error.
bool CsvOfFile(const std::string& path, std::string& csv);

// A CSV file into a schedule file (csv of entries; namesPath names the names file of their
// names, or is empty) or a names file (when outPath ends with ".vkn"). problems lists the bad rows
// when the file is refused.
bool ImportCsvFile(const std::string& csvPath, const std::string& outPath,
                   const std::string& namesPath, std::vector<std::string>& problems,
                   std::string& error);
// The same for the text of a CSV file already read; csvPath gives the description.
bool ImportCsvText(const std::string& text, const std::string& csvPath, const std::string& outPath,
                   const std::string& namesPath, std::vector<std::string>& problems,
                   std::string& error);

#pragma once
// Where a typed file name is saved. Files belong in SchedulesFolder under their own extension;
// anything else is allowed only after the user confirms it.

#include <string>

// A typed name (UTF-8) split like a path: the folder part ends with "/", the extension runs
// from the last "." of the file name part.
struct tTypedName {
    std::string Folder;
    std::string Name;
    std::string Extension;
};
tTypedName SplitTypedName(const std::string& typed);

// A typed folder as it is compared and saved: a relative folder lies in SchedulesFolder, "." and
// ".." are resolved, letter case is kept (on this system Schedules and schedules differ); ends
// with "/".
std::string SaveFolderOf(const std::string& folder);

// Schedule files: question 12 when the folder part differs from SchedulesFolder (after
// SaveFolderOf), 13 when the extension is not ".vks", then the full path (SchedulesFolder when no
// folder was typed, ".vks" appended when there is no extension), and question 14 when a file exists
// there. False when any question is answered No; fullPath is set only on true.
bool ScheduleSavePath(const std::string& typedName, std::string& fullPath);

// Names files: questions 2 and 3 in the same way for ".vkn", the same path rule, no replace
// question (the old file is kept as the backup).
bool NamesSavePath(const std::string& typedName, std::string& fullPath);

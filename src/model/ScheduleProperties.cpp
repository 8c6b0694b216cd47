/*
 * Resolves and checks the file and names fields of the schedule properties dialog. Typed names are
 * split into folder, name and extension. Schedule paths default to SchedulesFolder and the .vks
 * extension. A names file is accepted only from SchedulesFolder, and it is read into a
 * tPropertiesNames that replaces the caller's one only on success.
 */
#include "model/ScheduleProperties.h"

#include <filesystem>
#include <system_error>

#include "model/Cp1252.h"
#include "model/Errors.h"
#include "model/Folders.h"
#include "model/NamesFile.h"
#include "model/SaveLocation.h"

std::string ScheduleFullPath(const std::string& typed) {
    const tTypedName parts = SplitTypedName(typed);
    // "reports" becomes SchedulesFolder + "reports.vks"; "reports.txt" keeps its own extension.
    return (parts.Folder.empty() ? SchedulesFolder : SaveFolderOf(parts.Folder)) + parts.Name +
           (parts.Extension.empty() ? ".vks" : "");
}

bool AcceptScheduleFileText(const std::string& field, std::string& scheduleFileText) {
    if (field == scheduleFileText) {
        return true;
    }
    std::string fullPath;
    // An empty field is accepted without asking any save-location question.
    if (!field.empty() && !ScheduleSavePath(field, fullPath)) {
        return false;
    }
    scheduleFileText = field;
    return true;
}

namespace {

bool InSchedulesFolder(const std::string& folder) {
    // Both sides go through SaveFolderOf, so two spellings of the schedules folder compare equal.
    return folder.empty() || SaveFolderOf(folder) == SaveFolderOf(SchedulesFolder);
}

}  // namespace

bool ReadPropertiesNames(const std::string& field, tPropertiesNames& names) {
    const tTypedName parts = SplitTypedName(field);
    std::string fileName;
    std::error_code ec;
    if (parts.Name.empty() || !InSchedulesFolder(parts.Folder) ||
        !Utf8ToCp1252(parts.Name, fileName) ||
        !std::filesystem::is_regular_file(SchedulesFolder + parts.Name, ec)) {
        SayError(-19, field);
        return false;
    }
    tPropertiesNames read;
    std::int32_t nextNameID = 0;
    if (!ReadNamesFile(fileName, read.PlaceNames, read.TeamNames, read.CombinedNames, nextNameID,
                       read.IndexByRow)) {
        return false;
    }
    read.NamesFilename = fileName;
    read.NamesCount = static_cast<std::int32_t>(read.PlaceNames.size());
    // The caller's names are replaced only after a full read; a failed read leaves them as they
    // were.
    names = std::move(read);
    return true;
}

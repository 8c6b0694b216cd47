/*
 * Links the text converters (iCalendar, schedule CSV, names CSV) with the files they read and
 * write. Input is read whole as bytes by ReadText. Plain text output goes through WriteText's
 * tSafeFile, while schedules and names files go through WriteSchedule and WriteNamesFile. For CSV
 * export, the input file's kind is judged by its content: IsNamesContainer decompresses it and
 * looks for a names header, and only otherwise is it read as a schedule. Descriptions fall back in
 * a fixed order, ending with the input file's stem when that fits Windows-1252.
 */
#include "interchange/InterchangeFiles.h"

#include <algorithm>
#include <cctype>
#include <filesystem>

#include "interchange/ICalendarExport.h"
#include "interchange/ICalendarImport.h"
#include "interchange/NamesCsv.h"
#include "interchange/ScheduleCsv.h"
#include "model/CompressStream.h"
#include "model/Cp1252.h"
#include "model/Errors.h"
#include "model/FileBytes.h"
#include "model/MemStream.h"
#include "model/NamesFile.h"
#include "model/SafeFile.h"
#include "model/ScheduleFile.h"

namespace {

bool ReadText(const std::string& path, std::string& text, std::string& error) {
    std::vector<std::uint8_t> bytes;
    std::string failure;
    if (!ReadFileBytes(path, bytes, failure)) {
        error = "Cannot read " + path + ": " + failure;
        return false;
    }
    // The bytes are copied unchanged with no decoding, so the text keeps whatever encoding the
    // file had.
    text.assign(bytes.begin(), bytes.end());
    return true;
}

bool WriteText(const std::string& path, const std::string& text, std::string& error) {
    tSafeFile file(path, "", false);
    if (!file.Save(std::vector<std::uint8_t>(text.begin(), text.end()))) {
        error = "Cannot write " + path + ": " + file.FailureText();
        return false;
    }
    return true;
}

// "dir/Club.ics" -> "Club"; an empty path gives an empty stem.
std::string Stem(const std::string& path) {
    return std::filesystem::path(path).stem().string();
}

// Each byte is lowered as unsigned char, so bytes above 127 (from UTF-8 names) are never passed to
// tolower as negative values. "OUT.VKN" matches ".vkn".
bool EndsWithIgnoringCase(const std::string& text, const std::string& end) {
    return text.size() >= end.size() &&
           std::equal(end.begin(), end.end(), text.end() - static_cast<std::ptrdiff_t>(end.size()),
                      [](char a, char b) {
                          return std::tolower(static_cast<unsigned char>(a)) ==
                                 std::tolower(static_cast<unsigned char>(b));
                      });
}

// The rows of a names file (without "unknown"), its description and counter.
bool ReadNameRows(const std::string& path, std::vector<tNameRow>& rows,
                  std::string* description = nullptr) {
    std::vector<std::string> place, team, combined;
    std::int32_t next = 0;
    tNamesIndexArray index;
    if (!ReadNamesFileAt(path, place, team, combined, next, index, description)) {
        return false;
    }
    rows.clear();
    // Row 0 is skipped. The loop stops at the shortest of the four arrays, so tables of different
    // lengths lose their trailing rows instead of being read past an end. index[r][0] becomes the
    // row's ID.
    for (std::size_t r = 1;
         r < index.size() && r < place.size() && r < team.size() && r < combined.size(); ++r) {
        rows.push_back({index[r][0], place[r], team[r], combined[r]});
    }
    return true;
}

bool IsNamesContainer(const std::string& path) {
    std::vector<std::uint8_t> bytes;
    std::string failure;
    if (!ReadFileBytes(path, bytes, failure)) {
        return false;
    }
    // Any exception while decompressing or reading the header counts as "not a names file", and
    // the caller then tries the file as a schedule.
    try {
        TMemoryStream container(std::move(bytes));
        tMemStream payload;
        DecompressStream(container, payload, false);
        std::string description;
        // Rewinds the payload so the header is read from its start.
        payload.Seek(0);
        return ReadNamesHeader(payload, description);
    } catch (const std::exception&) {
        return false;
    }
}

}  // namespace

bool ExportICalendarFile(const tMasterSchedule& master, int namesOption, const std::string& icsPath,
                         std::string& error, tProgress& progress) {
    // The whole calendar is built in memory first and then written in one Save.
    return WriteText(icsPath, ExportICalendar(master, namesOption, progress), error);
}

bool ImportICalendarFile(const std::string& icsPath, const std::string& schedulePath,
                         const std::string& description, std::vector<std::string>& report,
                         std::string& error, tProgress& progress) {
    std::string text;
    // The conversion runs only if the file could be read; a read failure has already set error.
    return ReadText(icsPath, text, error) &&
           ImportICalendarText(text, icsPath, schedulePath, description, report, error, progress);
}

bool ImportICalendarText(const std::string& text, const std::string& icsPath,
                         const std::string& schedulePath, const std::string& description,
                         std::vector<std::string>& report, std::string& error,
                         tProgress& progress) {
    tICalendarImport imported;
    if (!ImportICalendar(text, imported, error, progress)) {
        return false;
    }
    // The report is handed over before writing, so the caller has it even when WriteSchedule then
    // fails.
    report = imported.Report;
    // With an empty description and no calendar name, "Club.ics" gives "Club". A stem that holds
    // characters outside Windows-1252 gives "Imported calendar" instead.
    if (!description.empty()) {
        imported.Schedule.Description = description;
    } else if (imported.Schedule.Description.empty() &&
               !Utf8ToCp1252(Stem(icsPath), imported.Schedule.Description)) {
        imported.Schedule.Description = "Imported calendar";
    }
    // The names count is 0 because an imported calendar is a no-name schedule.
    return WriteSchedule(imported.Schedule, 0, schedulePath, progress);
}

std::string NewScheduleFileName(const std::string& folder, const std::string& importedPath) {
    // folder is joined to the name without a separator, so it is expected to end with one. An
    // empty stem becomes "Imported".
    const std::string stem = Stem(importedPath).empty() ? "Imported" : Stem(importedPath);
    std::string name = stem + ".vks";
    for (int n = 2; std::filesystem::exists(folder + name); ++n) {
        name = stem + " " + std::to_string(n) + ".vks";
    }
    return name;
}

bool ExportCsvFile(const std::string& path, const std::string& csvPath, std::string& error) {
    std::string csv;
    return CsvOfFile(path, csv) && WriteText(csvPath, csv, error);
}

bool CsvOfFile(const std::string& path, std::string& csv) {
    // The names check comes first; anything that is not a names container goes to ReadSchedule.
    if (IsNamesContainer(path)) {
        std::vector<tNameRow> rows;
        if (!ReadNameRows(path, rows)) {
            return false;
        }
        csv = NamesToCsv(rows);
        return true;
    }
    tSchedule schedule;
    if (!ReadSchedule(path, schedule, false)) {
        return false;
    }
    std::vector<tNameRow> names;
    // Only a named schedule needs its names; a no-name schedule converts with an empty list.
    if (schedule.Kind != skNoName) {
        // NamesFilename is stored as Windows-1252, so it is converted to UTF-8 before it is joined
        // to the schedule's folder.
        const std::string beside = std::filesystem::path(path).parent_path().string() + "/" +
                                   Cp1252ToUtf8(schedule.NamesFilename);
        if (!ReadNameRows(
                std::filesystem::exists(beside) ? beside : MakeNamesPath(schedule.NamesFilename),
                names)) {
            return false;
        }
    }
    csv = ScheduleToCsv(schedule, names);
    return true;
}

bool ImportCsvFile(const std::string& csvPath, const std::string& outPath,
                   const std::string& namesPath, std::vector<std::string>& problems,
                   std::string& error) {
    std::string text;
    return ReadText(csvPath, text, error) &&
           ImportCsvText(text, csvPath, outPath, namesPath, problems, error);
}

bool ImportCsvText(const std::string& text, const std::string& csvPath, const std::string& outPath,
                   const std::string& namesPath, std::vector<std::string>& problems,
                   std::string& error) {
    std::string description;
    if (!Utf8ToCp1252(Stem(csvPath), description)) {
        description = "Imported from CSV";
    }
    // The output kind is chosen only by outPath's extension, whatever the CSV holds.
    if (EndsWithIgnoringCase(outPath, ".vkn")) {
        tNamesCsvImport names;
        if (!NamesFromCsv(text, names, problems)) {
            error = "The CSV file was not imported.";
            return false;
        }
        return WriteNamesFile(outPath, description, names.Rows, names.NextNameID);
    }
    std::vector<tNameRow> names;
    // An empty namesPath means the entries carry no names, and ScheduleFromCsv is told so by its
    // fourth argument.
    if (!namesPath.empty() && !ReadNameRows(namesPath, names)) {
        return false;
    }
    tSchedule schedule;
    if (!ScheduleFromCsv(text, names, !namesPath.empty(), schedule, problems)) {
        error = "The CSV file was not imported.";
        return false;
    }
    schedule.Description = description;
    // A no-name schedule gets the fixed text "NamesFilename". Otherwise the field holds the names
    // file's name without its folder, e.g. "/x/Club.vkn" -> "Club.vkn".
    if (schedule.Kind == skNoName) {
        schedule.NamesFilename = "NamesFilename";
    } else if (!Utf8ToCp1252(std::filesystem::path(namesPath).filename().string(),
                             schedule.NamesFilename)) {
        error = "The names file's name holds characters Windows-1252 cannot hold.";
        return false;
    }
    // The names count passed is the number of rows read from namesPath, or 0 without one.
    return WriteSchedule(schedule, static_cast<std::int32_t>(names.size()), outPath, NoProgress());
}

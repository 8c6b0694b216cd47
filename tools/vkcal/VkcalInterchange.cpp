// vkcal's interchange commands: iCalendar and CSV out of and into schedule and names files.

#include <iostream>
#include <string>
#include <vector>

#include "VkcalCommand.h"
#include "VkcalFiles.h"
#include "VkcalMonth.h"
#include "interchange/ICalendarExport.h"
#include "interchange/InterchangeFiles.h"
#include "model/Cp1252.h"
#include "model/DayTables.h"
#include "model/ScheduleLoader.h"
#include "platform/QtLocaleTexts.h"
#include "prefs/PrefsFile.h"

namespace {

// The size check comes first so that the offset in compare cannot wrap around. The match is
// case-sensitive, so "OUT.VKS" does not end with ".vks".
bool EndsWith(const std::string& text, const std::string& end) {
    return text.size() >= end.size() &&
           text.compare(text.size() - end.size(), end.size(), end) == 0;
}

// An input that cannot be read is the error of the file the command makes, as for create's JSON.
bool ReadInput(const std::string& path, std::string& text, int errorNumber) {
    // The bytes go into text unchanged, with no decoding. The importers get the file's raw bytes,
    // and the caller picks the error number to match the kind of file the command makes.
    std::vector<std::uint8_t> bytes;
    if (!ReadWhole(path, bytes, errorNumber)) {
        return false;
    }
    text.assign(bytes.begin(), bytes.end());
    return true;
}

// An export that cannot be written is -8, as for pack.
bool WriteExport(const std::string& path, const std::string& text) {
    // The text's bytes are written as they are, through WriteWhole, which keeps no backup of a
    // file already at path.
    return WriteWhole(path, std::vector<std::uint8_t>(text.begin(), text.end()), -8);
}

// A conversion's own failure: the program shows its sentence without a number. An empty error
// means a file writer or reader has shown its numbered error already.
int ConversionFailed(const std::string& error) {
    // This returns only on an empty error and otherwise throws, so a caller's "return
    // ConversionFailed(error)" gives 1 only after a numbered error has already been shown.
    if (error.empty()) {
        return 1;
    }
    throw VkcalFailure(error);
}

int RunExportIcs(const std::vector<std::string>& arguments) {
    // This starts from the global --show list and appends this command's own --show files. The
    // first argument not starting with "--" is OUT; a second such argument, or any other option,
    // is a usage failure.
    std::vector<std::string> shown = VkcalShowOptions();
    std::string out;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        // A trailing "--show" with no value fails this test and then starts with "--", so it ends
        // in the usage failure.
        if (arguments[i] == "--show" && i + 1 < arguments.size()) {
            shown.push_back(arguments[++i]);
        } else if (out.empty() && arguments[i].rfind("--", 0) != 0) {
            out = arguments[i];
        } else {
            throw VkcalFailure("usage: vkcal export-ics [--show FILE]... OUT.ics");
        }
    }
    if (out.empty()) {
        throw VkcalFailure("usage: vkcal export-ics [--show FILE]... OUT.ics");
    }
    tPrefsRec prefs;
    tPrintLayouts layouts;
    std::vector<std::string> fromPrefs;
    // The preferences are always read because prefs.Names decides each SUMMARY. The shown files
    // they list are used only when no --show was given anywhere.
    ReadPrefs(prefs, layouts, fromPrefs);
    if (shown.empty()) {
        shown = fromPrefs;
    }
    const tQtLocaleTexts locale;
    tMasterSchedule master;
    tDayTables tables;
    LoadShownSchedules(shown, master, tables, NoProgress(), false, locale);
    // The exit status is 0 only when the iCalendar text was written to OUT, else 1 after error -8.
    return WriteExport(out, ExportICalendar(master, prefs.Names, NoProgress())) ? 0 : 1;
}

int RunImportIcs(const std::vector<std::string>& arguments) {
    std::vector<std::string> files;
    std::string description;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        // A "--description" given as the last argument has no value, so it is counted as a file,
        // and the count check below then refuses it.
        if (arguments[i] == "--description" && i + 1 < arguments.size()) {
            // A later --description replaces an earlier one. Text that Windows-1252 cannot hold,
            // or that holds a CR or LF, is refused before any file is read.
            if (!Utf8ToCp1252(arguments[++i], description) ||
                description.find_first_of("\r\n") != std::string::npos) {
                throw VkcalFailure("the description must be one line of Windows-1252 characters");
            }
        } else {
            files.push_back(arguments[i]);
        }
    }
    // Positional arguments are taken in order: the first is IN.ics and the second OUT.vks,
    // wherever the --description pair sits among them.
    if (files.size() != 2) {
        throw VkcalFailure("usage: vkcal import-ics IN.ics OUT.vks [--description TEXT]");
    }
    std::string text;
    // -18 is the same read error create uses for a schedule file's JSON.
    if (!ReadInput(files[0], text, -18)) {
        return 1;
    }
    std::vector<std::string> report;
    std::string error;
    // The importer writes OUT itself. Its report lines, the things it could not keep, reach
    // standard output only after it succeeds.
    if (!ImportICalendarText(text, files[0], files[1], description, report, error, NoProgress())) {
        return ConversionFailed(error);
    }
    for (const std::string& line : report) {
        std::cout << line << "\n";
    }
    return 0;
}

int RunExportCsv(const std::vector<std::string>& arguments) {
    if (arguments.size() != 2) {
        throw VkcalFailure("usage: vkcal export-csv FILE OUT.csv");
    }
    // Read first as dump reads it, so that a damaged or foreign file gets the same error.
    tMemStream payload;
    std::string csv;
    // The payload is read only so that a damaged or foreign file gets dump's errors. CsvOfFile
    // then works from the path, and it is not reached when that read fails.
    if (!ReadFilePayload(arguments[0], payload) || !CsvOfFile(arguments[0], csv)) {
        return 1;
    }
    return WriteExport(arguments[1], csv) ? 0 : 1;
}

int RunImportCsv(const std::vector<std::string>& arguments) {
    std::vector<std::string> files;
    std::string names;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        // The last --names wins. With no --names the value stays empty for ImportCsvText to judge.
        if (arguments[i] == "--names" && i + 1 < arguments.size()) {
            names = arguments[++i];
        } else {
            files.push_back(arguments[i]);
        }
    }
    // OUT's extension, matched case-sensitively, picks the kind of file made; any other extension
    // is a usage failure.
    if (files.size() != 2 || (!EndsWith(files[1], ".vks") && !EndsWith(files[1], ".vkn"))) {
        throw VkcalFailure("usage: vkcal import-csv IN.csv OUT.vks|OUT.vkn [--names FILE.vkn]");
    }
    std::string text;
    // For example, "in.csv out.vkn" reports an unreadable in.csv as -20, and "in.csv out.vks" as
    // -18.
    if (!ReadInput(files[0], text, EndsWith(files[1], ".vkn") ? -20 : -18)) {
        return 1;
    }
    std::vector<std::string> problems;
    std::string error;
    // On failure, each problem is printed to standard error, prefixed with IN's path, before the
    // conversion's own error is shown or thrown.
    if (!ImportCsvText(text, files[0], files[1], names, problems, error)) {
        for (const std::string& problem : problems) {
            std::cerr << files[0] << ": " << problem << "\n";
        }
        return ConversionFailed(error);
    }
    return 0;
}

// Each registration is a namespace-scope object holding the command's name, its usage, its --help
// text and the function that runs it.
const VkcalRegistration exportIcs{
    {"export-ics", "[--show FILE]... OUT.ics",
     "write the shown schedules (or the --show files) to an iCalendar file\n"
     "\n"
     "export-ics writes one VEVENT per active entry: SUMMARY as the schedule list shows the\n"
     "entry (the preferences' names option), DTSTART floating (local) or an all-day DATE for an\n"
     "entry without a time, CATEGORIES its tag captions, DESCRIPTION the schedule's description,\n"
     "and RRULE FREQ=WEEKLY, FREQ=MONTHLY;BYMONTHDAY=d or FREQ=YEARLY;BYMONTH=m;BYMONTHDAY=d.\n"
     "UIDs stay the same from one export of the same file and entry to the next. An OUT that\n"
     "cannot be written is error -8.",
     RunExportIcs}};
const VkcalRegistration importIcs{
    {"import-ics", "IN.ics OUT.vks [--description TEXT]",
     "write an iCalendar file's events to a new no-name schedule file\n"
     "\n"
     "import-ics keeps SUMMARY as the event text, DTSTART as date and time (all-day: no time;\n"
     "a time with a zone: this computer's local time), RRULEs that mean exactly weekly, monthly\n"
     "on the start's day or yearly on the start's day, and up to six CATEGORIES as tags. What\n"
     "cannot be kept (other rules, EXDATE, RDATE, changed occurrences, more categories,\n"
     "characters Windows-1252 lacks, dates outside 0001-01-01 .. 9999-12-31) is imported as\n"
     "near as it can be (a repeating event as its first occurrence) or left out, and listed on\n"
     "standard output, one line each. The description is TEXT, else the calendar's name, else\n"
     "IN's file name. An IN that cannot be read is error -18, as for create.",
     RunImportIcs}};
const VkcalRegistration exportCsv{
    {"export-csv", "FILE OUT.csv",
     "write a schedule or names file as CSV (UTF-8, header row, RFC 4180 quoting)\n"
     "\n"
     "export-csv columns: names files ID, First/Place, Last/Team, Combined; schedules Date\n"
     "(YYYY-MM-DD), Time (HH:MM, empty without a time), Repeat (once, weekly, monthly, yearly),\n"
     "Tags (captions joined with \"; \"), Inactive (yes or empty), then Name 1 ID, Name 1,\n"
     "Name 2 ID, Name 2 (combined names) and/or Event text by the schedule's kind. A schedule's\n"
     "names file is looked for beside FILE, then in the schedules folder. FILE's errors are\n"
     "those of dump; an OUT.csv that cannot be written is error -8.",
     RunExportCsv}};
const VkcalRegistration importCsv{
    {"import-csv", "IN.csv OUT.vks|OUT.vkn [--names FILE.vkn]",
     "write a CSV file of export-csv's columns to a schedule or names file\n"
     "\n"
     "import-csv accepts CR LF or LF lines and a UTF-8 byte-order mark. Names: IDs given are\n"
     "kept, rows without one get fresh IDs; an empty Combined becomes \"First Last\". Schedules:\n"
     "Name columns make a one-name or two-name schedule of the names file FILE.vkn, whose names\n"
     "are found by ID, else by combined name. Any bad row (a name the names file lacks, a bad\n"
     "date, time or repeat, text Windows-1252 cannot hold) refuses the whole file: each is\n"
     "listed on standard error as IN.csv: line N: what is wrong. An IN.csv that cannot be read\n"
     "is error -18 (-20 for OUT.vkn), as for create.",
     RunImportCsv}};

}  // namespace

/*
 * Moves schedule and names files to and from JSON, and supplies the file helpers that vkcal
 * commands share. Reading goes through `ReadFilePayload`, which reads the file, decompresses it
 * when it carries a container header and checks the payload's magic line. After that, `VkcalDump`
 * writes JSON and `VkcalDescribePayload` writes "key: value" lines. `VkcalCreate` parses JSON with
 * `ParseJson`, picks `JsonToSchedule` or `JsonToNames` from "file", and writes the result. Texts
 * are UTF-8 in JSON and Windows-1252 in the files. The error numbers depend on the path's
 * extension.
 */
#include "VkcalFiles.h"

#include <algorithm>
#include <cctype>
#include <climits>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string_view>

#include "JsonParser.h"
#include "compress/Tlzrw1.h"
#include "model/CompressStream.h"
#include "model/Cp1252.h"
#include "model/DayCount.h"
#include "model/Errors.h"
#include "model/FileBytes.h"
#include "model/MemStream.h"
#include "model/SafeFile.h"
#include "model/ScheduleFile.h"

// Shown after the one-line summary in dump's help.
const char* const VkcalJsonHelp =
    R"(JSON forms of `dump` and `create` (texts are UTF-8; every text must be
Windows-1252 representable and hold no carriage return):
  schedule: {"file": "schedule", "description": TEXT,
             "kind": "no-name" | "one-name" | "two-name",
             "namesFile": TEXT, "namesCount": N        (one-name and two-name only),
             "tags": [6 TEXTS], "firstYear": Y, "lastYear": Y   (years: dump only),
             "entries": [ENTRY, ...]}
    ENTRY: {"date": "2027-03-14T20:00" (local, to the minute) or "2027-03-14" (no time),
            "day": DAY-COUNT (days since 1899-12-30, fraction = time; create uses it when
                   present so that the stored value comes back bit for bit),
            "repeat": "once" | "weekly" | "monthly" | "yearly", "tags": [tag numbers 1-6],
            "inactive": true | false, "flags": RAW-FLAGS-WORD (optional; when present the
            named fields must agree with it),
            "text": TEXT (no-name, one-name), "name1": ID (one-name, two-name),
            "name2": ID (two-name)}
  names:    {"file": "names", "description": TEXT, "nextNameID": N,
             "rows": [{"id": ID, "place": TEXT, "team": TEXT, "combined": TEXT}, ...]}
            (the "unknown" row 0 is implied))";

namespace {

struct tRepeatName {
    std::uint32_t Flag;
    const char* Name;
};
// Order matters: `NamedFlags` reports the first repeat flag it finds set, and `EntryFromJson` maps
// a name back to its flag.
constexpr tRepeatName RepeatNames[] = {
    {gfOnce, "once"}, {gfWeekly, "weekly"}, {gfMonthly, "monthly"}, {gfYearly, "yearly"}};

struct tKindName {
    std::int32_t Kind;
    const char* Name;
};
constexpr tKindName KindNames[] = {
    {skNoName, "no-name"}, {skOneName, "one-name"}, {skTwoName, "two-name"}};

// Kinds outside the table print as "unknown". `JsonToSchedule` never produces such a kind.
std::string KindName(std::int32_t kind) {
    for (const auto& k : KindNames) {
        if (k.Kind == kind) {
            return k.Name;
        }
    }
    return "unknown";
}

tJsonValue Text(const std::string& cp1252) {
    return tJsonValue::String(Cp1252ToUtf8(cp1252));
}

// Converts JSON text to Windows-1252 and rejects characters outside it and carriage returns. The
// error names `field`, and `JsonToSchedule` adds the entry number.
std::string FromJsonText(const tJsonValue& value, const char* field) {
    std::string cp1252;
    if (!Utf8ToCp1252(value.AsString(), cp1252)) {
        throw EJsonError(std::string("\"") + field +
                         "\" holds a character that Windows-1252 cannot hold");
    }
    if (cp1252.find('\r') != std::string::npos) {
        throw EJsonError(std::string("\"") + field + "\" holds a carriage return");
    }
    return cp1252;
}

// The named fields a flags word shows as.
struct tNamedFlags {
    std::string Repeat;
    std::vector<int> Tags;
    bool Inactive = false;
    bool NoTime = false;
};

// Repeat is "none" when none of the four repeat flags is set, and tags come out ascending and
// unique. For example, flags with `gfWeekly`, `gfTags[0]` and `gfTags[2]` give "weekly" with tags
// [1, 3].
tNamedFlags NamedFlags(std::uint32_t flags) {
    tNamedFlags named;
    named.Repeat = "none";
    for (const auto& r : RepeatNames) {
        if ((flags & r.Flag) != 0) {
            named.Repeat = r.Name;
            break;
        }
    }
    for (int t = 0; t < 6; ++t) {
        if ((flags & gfTags[static_cast<std::size_t>(t)]) != 0) {
            named.Tags.push_back(t + 1);
        }
    }
    named.Inactive = (flags & gfInactive) != 0;
    named.NoTime = (flags & gfNoTime) != 0;
    return named;
}

// A timed entry prints its minute of day as hours and minutes; minute 1200 prints as "20:00".
std::string DateText(double dateTime, bool noTime) {
    const tDate d = DecodeDay(DayPart(dateTime));
    char text[32];
    if (noTime) {
        std::snprintf(text, sizeof text, "%04d-%02d-%02d", d.Year, d.Month, d.Day);
    } else {
        const int minute = MinuteOfDay(dateTime);
        std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d", d.Year, d.Month, d.Day,
                      minute / 60, minute % 60);
    }
    return text;
}

// "YYYY-MM-DD" or "YYYY-MM-DDTHH:MM"; hour -1 for a date alone.
void ParseDate(const std::string& text, int& year, int& month, int& day, int& hour, int& minute) {
    char tail = 0;
    hour = -1;
    minute = 0;
    const bool dateOnly = text.size() == 10 && std::sscanf(text.c_str(), "%4d-%2d-%2d%c", &year,
                                                           &month, &day, &tail) == 3;
    const bool withTime =
        text.size() == 16 && std::sscanf(text.c_str(), "%4d-%2d-%2dT%2d:%2d%c", &year, &month, &day,
                                         &hour, &minute, &tail) == 5;
    if ((!dateOnly && !withTime) || !IsValidDate(year, month, day) ||
        (withTime && (hour < 0 || hour > 23 || minute < 0 || minute > 59))) {
        throw EJsonError("\"" + text + "\" is not a date (YYYY-MM-DD or YYYY-MM-DDTHH:MM)");
    }
    if (dateOnly) {
        hour = -1;
    }
}

// Writes the readable fields and also the raw "day" and "flags". Given both, `EntryFromJson`
// restores the same `DateTime` and `Flags` and checks that the readable fields agree with them.
tJsonValue EntryToJson(const tGameRec& game, std::int32_t kind) {
    const tNamedFlags named = NamedFlags(game.Flags);
    tJsonValue entry = tJsonValue::Object();
    entry.Set("date", tJsonValue::String(DateText(game.DateTime, named.NoTime)));
    entry.Set("day", tJsonValue::Number(game.DateTime));
    entry.Set("repeat", tJsonValue::String(named.Repeat));
    tJsonValue tags = tJsonValue::Array();
    for (int t : named.Tags) {
        tags.Append(tJsonValue::Number(t));
    }
    entry.Set("tags", std::move(tags));
    entry.Set("inactive", tJsonValue::Bool(named.Inactive));
    entry.Set("flags", tJsonValue::Number(game.Flags));
    if (kind != skTwoName) {
        entry.Set("text", Text(game.EventText));
    }
    if (kind != skNoName) {
        entry.Set("name1", tJsonValue::Number(game.Name1ID));
    }
    if (kind == skTwoName) {
        entry.Set("name2", tJsonValue::Number(game.Name2ID));
    }
    return entry;
}

// "day", when present, sets `DateTime` exactly, and "date" must then match it to the minute. A
// date-only "2027-03-14" needs a "day" whose time of day is minute 0. Without "day", the value is
// composed from "date".
std::unique_ptr<tGameRec> EntryFromJson(const tJsonValue& json, std::int32_t kind) {
    auto game = std::make_unique<tGameRec>();
    const tJsonValue* dateField = json.Find("date");
    const tJsonValue* dayField = json.Find("day");
    const tJsonValue* flagsField = json.Find("flags");
    if (dateField == nullptr && dayField == nullptr) {
        throw EJsonError("an entry needs \"date\" or \"day\"");
    }
    int year = 0, month = 0, day = 0, hour = -1, minute = 0;
    if (dateField != nullptr) {
        ParseDate(dateField->AsString(), year, month, day, hour, minute);
    }
    if (dayField != nullptr) {
        game->DateTime = dayField->AsNumber();
        if (!IsDayCountInRange(game->DateTime)) {
            throw EJsonError("\"day\" lies outside 0001-01-01 .. 9999-12-31");
        }
        if (dateField != nullptr &&
            (DayPart(game->DateTime) != EncodeDay(year, month, day) ||
             MinuteOfDay(game->DateTime) != (hour < 0 ? 0 : hour * 60 + minute))) {
            throw EJsonError("\"day\" and \"date\" " + dateField->AsString() + " disagree");
        }
    } else {
        game->DateTime = ComposeDateTime(EncodeDay(year, month, day), hour < 0 ? 0 : hour, minute);
    }

    // The named fields, with the defaults of a plain timed entry.
    tNamedFlags named;
    // A missing "repeat" means "once". This also applies when "flags" is given, and then the flags
    // must show the once flag.
    named.Repeat = json.Find("repeat") ? json.At("repeat").AsString() : "once";
    if (const tJsonValue* tags = json.Find("tags")) {
        for (const auto& t : tags->AsArray()) {
            // Each tag must be 1 to 6. Duplicates are allowed; below they are either removed
            // before the comparison or OR'd into the same bit.
            named.Tags.push_back(static_cast<int>(t.AsInteger(1, 6)));
        }
    }
    named.Inactive = json.Find("inactive") ? json.At("inactive").AsBool() : false;
    // Without a date text the entry counts as timed unless its raw flags say
    // otherwise.
    named.NoTime = dateField != nullptr && hour < 0;

    if (flagsField != nullptr) {
        game->Flags = static_cast<std::uint32_t>(flagsField->AsInteger(0, 0xFFFFFFFFLL));
        tNamedFlags fromFlags = NamedFlags(game->Flags);
        // Sorting and removing duplicates matches the ascending, unique list that `NamedFlags`
        // produces. For example, tags [3, 1, 3] agree with flags that hold tags 1 and 3.
        std::vector<int> sortedTags = named.Tags;
        std::sort(sortedTags.begin(), sortedTags.end());
        sortedTags.erase(std::unique(sortedTags.begin(), sortedTags.end()), sortedTags.end());
        const bool agree = fromFlags.Repeat == named.Repeat && fromFlags.Tags == sortedTags &&
                           fromFlags.Inactive == named.Inactive &&
                           (dateField == nullptr || fromFlags.NoTime == named.NoTime);
        if (!agree) {
            throw EJsonError(
                "\"flags\" disagree with \"repeat\", \"tags\", \"inactive\" or the "
                "form of \"date\"");
        }
    } else {
        // "none", which `dump` writes for flags without a repeat bit, is refused here. Such an
        // entry can be recreated only by giving its raw "flags".
        std::uint32_t repeat = 0;
        for (const auto& r : RepeatNames) {
            repeat = named.Repeat == r.Name ? r.Flag : repeat;
        }
        if (repeat == 0) {
            throw EJsonError("\"repeat\" must be once, weekly, monthly or yearly");
        }
        // The flags word is built from the schedule kind, the repeat flag, `RepeatKey` of the
        // repeat and `DateTime`, the inactive and no-time bits, and one bit per tag.
        game->Flags = static_cast<std::uint32_t>(kind) | repeat |
                      RepeatKey(repeat, game->DateTime) | (named.Inactive ? gfInactive : 0) |
                      (named.NoTime ? gfNoTime : 0);
        for (int t : named.Tags) {
            game->Flags |= gfTags[static_cast<std::size_t>(t - 1)];
        }
    }
    if (kind != skTwoName) {
        // "text" is optional and defaults to empty. "name1" and "name2" are read through `At` and
        // must lie in the 32-bit signed range.
        game->EventText = json.Find("text") ? FromJsonText(json.At("text"), "text") : "";
    }
    if (kind != skNoName) {
        game->Name1ID = static_cast<std::int32_t>(json.At("name1").AsInteger(INT32_MIN, INT32_MAX));
    }
    if (kind == skTwoName) {
        game->Name2ID = static_cast<std::int32_t>(json.At("name2").AsInteger(INT32_MIN, INT32_MAX));
    }
    return game;
}

// Compares from the start of the buffer whatever the stream position is, and requires the magic
// followed by a carriage return.
bool StartsWith(const TMemoryStream& payload, const std::string& magic) {
    const auto& b = payload.Bytes();
    const std::string line = magic + "\r";
    return b.size() >= line.size() && std::equal(line.begin(), line.end(), b.begin());
}

// What a names payload holds, without the "unknown" row 0.
struct tNamesContent {
    std::string Description;
    std::vector<tNameRow> Rows;
    std::int32_t NextNameID = 0;
};

// Row 0, the implied "unknown" row, is skipped. Each kept row takes its ID from `index[r][0]`.
bool ReadNamesContent(TMemoryStream& payload, const std::string& path, tNamesContent& names) {
    std::vector<std::string> place, team, combined;
    tNamesIndexArray index;
    if (!ReadNamesPayload(payload, path, place, team, combined, names.NextNameID, index,
                          &names.Description)) {
        return false;
    }
    names.Rows.clear();
    for (std::size_t r = 1; r < index.size(); ++r) {
        names.Rows.push_back({index[r][0], place[r], team[r], combined[r]});
    }
    return true;
}

}  // namespace

// A read failure is -2 for a ".vkn" path and -4 otherwise.
int ReadErrorFor(const std::string& path) {
    return NotValidErrorFor(path) == -10 ? -2 : -4;
}

// Compares the last four characters without regard to case: "LEAGUE.VKN" gives -10. A path shorter
// than four characters gives -11.
int NotValidErrorFor(const std::string& path) {
    std::string extension = path.size() >= 4 ? path.substr(path.size() - 4) : std::string();
    std::transform(extension.begin(), extension.end(), extension.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return extension == ".vkn" ? -10 : -11;
}

// On failure, reports `errorNumber` with the reader's text followed by the path in brackets.
bool ReadWhole(const std::string& path, std::vector<std::uint8_t>& bytes, int errorNumber) {
    std::string failure;
    if (!ReadFileBytes(path, bytes, failure)) {
        SayError(errorNumber, failure + " [" + path + "]");
        return false;
    }
    return true;
}

bool WriteWhole(const std::string& path, const std::vector<std::uint8_t>& bytes, int errorNumber) {
    tSafeFile file(path, "", false);
    if (!file.Save(bytes)) {
        SayError(errorNumber, file.FailureText() + " [" + path + "]");
        return false;
    }
    return true;
}

// The first four bytes, read as a little-endian 32-bit ID, must name one of the two container
// methods. A file shorter than four bytes has no header.
bool HasContainerHeader(const std::vector<std::uint8_t>& bytes) {
    if (bytes.size() < 4) {
        return false;
    }
    const std::uint32_t id =
        static_cast<std::uint32_t>(bytes[0]) | (static_cast<std::uint32_t>(bytes[1]) << 8) |
        (static_cast<std::uint32_t>(bytes[2]) << 16) | (static_cast<std::uint32_t>(bytes[3]) << 24);
    return id == Lzrw1LzhID || id == Lzrw1Lzrw1KHID;
}

// "namesFile" and "namesCount" are written only for one-name and two-name schedules.
tJsonValue ScheduleToJson(const tSchedule& schedule) {
    tJsonValue json = tJsonValue::Object();
    json.Set("file", tJsonValue::String("schedule"));
    json.Set("description", Text(schedule.Description));
    json.Set("kind", tJsonValue::String(KindName(schedule.Kind)));
    if (schedule.Kind != skNoName) {
        json.Set("namesFile", Text(schedule.NamesFilename));
        json.Set("namesCount", tJsonValue::Number(schedule.NamesCount));
    }
    tJsonValue tags = tJsonValue::Array();
    for (const auto& tag : schedule.Tags) {
        tags.Append(Text(tag));
    }
    json.Set("tags", std::move(tags));
    json.Set("firstYear", tJsonValue::Number(schedule.FirstYear));
    json.Set("lastYear", tJsonValue::Number(schedule.LastYear));
    tJsonValue entries = tJsonValue::Array();
    for (const auto& game : schedule.Games) {
        entries.Append(EntryToJson(*game, schedule.Kind));
    }
    json.Set("entries", std::move(entries));
    return json;
}

// `Kind` 0 marks that no kind name matched. "firstYear" and "lastYear" are not read, so only the
// entries and other fields written here shape the file.
void JsonToSchedule(const tJsonValue& json, tSchedule& schedule, std::int32_t& namesCount) {
    const std::string kind = json.At("kind").AsString();
    schedule.Kind = 0;
    for (const auto& k : KindNames) {
        schedule.Kind = kind == k.Name ? k.Kind : schedule.Kind;
    }
    if (schedule.Kind == 0) {
        throw EJsonError("\"kind\" must be no-name, one-name or two-name");
    }
    schedule.Description = FromJsonText(json.At("description"), "description");
    namesCount = 0;
    if (schedule.Kind != skNoName) {
        schedule.NamesFilename = FromJsonText(json.At("namesFile"), "namesFile");
        namesCount = static_cast<std::int32_t>(json.At("namesCount").AsInteger(0, INT32_MAX));
    }
    const auto& tags = json.At("tags").AsArray();
    if (tags.size() != 6) {
        throw EJsonError("\"tags\" must hold six captions");
    }
    for (std::size_t t = 0; t < 6; ++t) {
        schedule.Tags[t] = FromJsonText(tags[t], "tags");
    }
    schedule.Games.clear();
    std::size_t index = 0;
    // Entries are numbered from 1 in error texts, for example "entry 3: ...", so the faulty entry
    // can be found in the JSON.
    for (const auto& entry : json.At("entries").AsArray()) {
        ++index;
        try {
            schedule.Games.push_back(EntryFromJson(entry, schedule.Kind));
        } catch (const EJsonError& e) {
            throw EJsonError("entry " + std::to_string(index) + ": " + e.what());
        }
    }
}

tJsonValue NamesToJson(const std::string& description, const std::vector<tNameRow>& rows,
                       std::int32_t nextNameID) {
    tJsonValue json = tJsonValue::Object();
    json.Set("file", tJsonValue::String("names"));
    json.Set("description", Text(description));
    json.Set("nextNameID", tJsonValue::Number(nextNameID));
    tJsonValue list = tJsonValue::Array();
    for (const auto& row : rows) {
        tJsonValue r = tJsonValue::Object();
        r.Set("id", tJsonValue::Number(row.ID));
        r.Set("place", Text(row.Place));
        r.Set("team", Text(row.Team));
        r.Set("combined", Text(row.Combined));
        list.Append(std::move(r));
    }
    json.Set("rows", std::move(list));
    return json;
}

void JsonToNames(const tJsonValue& json, std::string& description, std::vector<tNameRow>& rows,
                 std::int32_t& nextNameID) {
    description = FromJsonText(json.At("description"), "description");
    // Any 32-bit signed value is taken as given for "nextNameID" and each row "id". Row 0 is not
    // listed, since it is implied.
    nextNameID = static_cast<std::int32_t>(json.At("nextNameID").AsInteger(INT32_MIN, INT32_MAX));
    rows.clear();
    for (const auto& r : json.At("rows").AsArray()) {
        rows.push_back({static_cast<std::int32_t>(r.At("id").AsInteger(INT32_MIN, INT32_MAX)),
                        FromJsonText(r.At("place"), "place"), FromJsonText(r.At("team"), "team"),
                        FromJsonText(r.At("combined"), "combined")});
    }
}

// On failure, the numbered error has already been reported and false is returned.
bool ReadFilePayload(const std::string& path, tMemStream& payload) {
    std::vector<std::uint8_t> bytes;
    if (!ReadWhole(path, bytes, ReadErrorFor(path))) {
        return false;
    }
    // A damaged container is -17 with the component's text; a foreign file decodes to nothing and
    // fails the magic checks below.
    const bool container = HasContainerHeader(bytes);
    TMemoryStream packed(std::move(bytes));
    if (!DecompressStream(packed, payload, container)) {
        return false;
    }
    // Rewinds the stream so the magic checks and the payload readers start at its first byte.
    payload.Seek(0);
    if (!StartsWith(payload, NamesMagic) && !StartsWith(payload, ScheduleMagic)) {
        SayError(NotValidErrorFor(path), path);
        return false;
    }
    return true;
}

int VkcalDump(const std::string& path, std::ostream& out) {
    tMemStream payload;
    if (!ReadFilePayload(path, payload)) {
        return 1;
    }
    // Anything other than a names payload is read as a schedule, because `ReadFilePayload` has
    // already required one of the two magics.
    if (StartsWith(payload, NamesMagic)) {
        tNamesContent names;
        if (!ReadNamesContent(payload, path, names)) {
            return 1;
        }
        out << NamesToJson(names.Description, names.Rows, names.NextNameID).Write();
        return 0;
    }
    tSchedule schedule;
    if (!ReadSchedulePayload(payload, path, schedule, false)) {
        return 1;
    }
    out << ScheduleToJson(schedule).Write();
    return 0;
}

// A JSON file that cannot be read is -18. A JSON fault is -20 once "file" has been read as
// "names", and -18 otherwise. Either way the JSON path is appended in brackets.
int VkcalCreate(const std::string& jsonPath, const std::string& outPath) {
    std::vector<std::uint8_t> bytes;
    if (!ReadWhole(jsonPath, bytes, -18)) {
        return 1;
    }
    std::string kind;
    try {
        // The file bytes are parsed as UTF-8 JSON, and the bytes outlive the parsed view.
        const tJsonValue json =
            ParseJson(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
        kind = json.At("file").AsString();
        if (kind == "schedule") {
            tSchedule schedule;
            std::int32_t namesCount = 0;
            JsonToSchedule(json, schedule, namesCount);
            return WriteSchedule(schedule, namesCount, outPath, NoProgress()) ? 0 : 1;
        }
        if (kind == "names") {
            std::string description;
            std::vector<tNameRow> rows;
            std::int32_t next = 0;
            JsonToNames(json, description, rows, next);
            return WriteNamesFile(outPath, description, rows, next) ? 0 : 1;
        }
        throw EJsonError("\"file\" must be \"schedule\" or \"names\"");
    } catch (const EJsonError& e) {
        SayError(kind == "names" ? -20 : -18, std::string(e.what()) + " [" + jsonPath + "]");
        return 1;
    }
}

// `recognised` says whether the payload starts with either magic. The return value says whether a
// recognised payload could be read. Output is written only after a successful read.
bool VkcalDescribePayload(TMemoryStream& payload, const std::string& path, std::ostream& out,
                          bool& recognised) {
    recognised = false;
    payload.Seek(0);
    if (StartsWith(payload, NamesMagic)) {
        recognised = true;
        tNamesContent names;
        if (!ReadNamesContent(payload, path, names)) {
            return false;
        }
        out << "file: names\n"
            << "description: " << Cp1252ToUtf8(names.Description) << "\n"
            << "names: " << names.Rows.size() << "\n"
            << "next name ID: " << names.NextNameID << "\n";
        return true;
    }
    if (StartsWith(payload, ScheduleMagic)) {
        recognised = true;
        tSchedule schedule;
        if (!ReadSchedulePayload(payload, path, schedule, false)) {
            return false;
        }
        out << "file: schedule\n"
            << "kind: " << KindName(schedule.Kind) << "\n"
            << "description: " << Cp1252ToUtf8(schedule.Description) << "\n";
        if (schedule.Kind != skNoName) {
            out << "names file: " << Cp1252ToUtf8(schedule.NamesFilename) << "\n"
                << "names count: " << schedule.NamesCount << "\n";
        }
        out << "tags:";
        for (std::size_t t = 0; t < schedule.Tags.size(); ++t) {
            out << (t == 0 ? " " : ", ") << Cp1252ToUtf8(schedule.Tags[t]);
        }
        out << "\nentries: " << schedule.Games.size() << "\n"
            << "first year: " << schedule.FirstYear << "\n"
            << "last year: " << schedule.LastYear << "\n";
        return true;
    }
    // A payload with neither magic returns true with `recognised` false, and `DescribeFile` treats
    // that as not its kind.
    return true;
}

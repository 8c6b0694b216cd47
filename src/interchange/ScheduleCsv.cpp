/*
 * Converts schedules to and from CSV text. ScheduleToCsv writes a header that Header builds for
 * the schedule's kind, then one row per entry, turning flag bits back into words and name IDs into
 * combined names. ScheduleFromCsv parses the table, finds columns by their header text, and picks
 * the kind from which name columns exist. It then hands each non-blank record to a tRowReader,
 * which checks every cell and adds an entry only when that row raised no problem. Tag captions are
 * collected in order of first appearance, FinishTags runs after the last row, and the entries are
 * then sorted.
 */
#include "interchange/ScheduleCsv.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cstdio>
#include <map>

#include "interchange/CsvText.h"
#include "interchange/ImportedOrder.h"
#include "model/Cp1252.h"
#include "model/DayCount.h"

namespace {

// Indexes of the header columns as CsvColumn returns them; ScheduleFromCsv treats a negative index
// as a column the header lacks.
struct tColumns {
    int Date, Time, Repeat, Tags, Inactive, Name1Id, Name1, Name2Id, Name2, Text;
};

struct tRepeatWord {
    std::uint32_t Flag;
    const char* Word;
};
// One table serves both directions: reading matches the lowercased word exactly, and writing takes
// the first word in this order whose flag is set on the entry.
constexpr tRepeatWord kRepeats[] = {
    {gfOnce, "once"}, {gfWeekly, "weekly"}, {gfMonthly, "monthly"}, {gfYearly, "yearly"}};

// Each byte goes through unsigned char because std::tolower is undefined for negative char values;
// folding is done byte by byte, on UTF-8 text as well.
std::string Lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

// The column order matches the rows ScheduleToCsv writes. A one-name schedule gets the five shared
// columns, "Name 1 ID", "Name 1" and "Event text", eight in all. A two-name schedule swaps "Event
// text" for the two "Name 2" columns, nine in all. A no-name schedule ends with "Event text", six
// in all.
std::vector<std::string> Header(std::int32_t kind) {
    std::vector<std::string> header = {"Date", "Time", "Repeat", "Tags", "Inactive"};
    if (kind != skNoName) {
        header.insert(header.end(), {"Name 1 ID", "Name 1"});
    }
    if (kind == skTwoName) {
        header.insert(header.end(), {"Name 2 ID", "Name 2"});
    } else {
        header.push_back("Event text");
    }
    return header;
}

// Succeeds only when std::from_chars consumes every character: "12" gives 12, while "12a", " 12",
// "+12" and an empty string fail. A leading minus is accepted, so callers check ranges themselves.
bool ParseWhole(const std::string& text, int& value) {
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    return ec == std::errc() && end == text.data() + text.size();
}

// Needs exactly ten characters with dashes at indexes 4 and 7, so "2024-03-05" passes and
// "2024-3-5" fails before any number is read. IsValidDate then decides whether the three numbers
// form a date, and only then is day written.
bool ParseDate(const std::string& text, std::int32_t& day) {
    int y = 0, m = 0, d = 0;
    if (text.size() != 10 || text[4] != '-' || text[7] != '-' ||
        !ParseWhole(text.substr(0, 4), y) || !ParseWhole(text.substr(5, 2), m) ||
        !ParseWhole(text.substr(8, 2), d) || !IsValidDate(y, m, d)) {
        return false;
    }
    day = EncodeDay(y, m, d);
    return true;
}

// The colon must sit at index 1 or 2 with exactly two characters after it. "9:05" gives 9 and 5,
// "09:5" and "123:00" fail on shape, and "24:00" fails on range. hour and minute may already be
// written when it fails, but Read then drops the row anyway.
bool ParseTime(const std::string& text, int& hour, int& minute) {
    const std::size_t colon = text.find(':');
    return colon != std::string::npos && colon >= 1 && colon <= 2 && text.size() - colon == 3 &&
           ParseWhole(text.substr(0, colon), hour) && ParseWhole(text.substr(colon + 1), minute) &&
           hour >= 0 && hour <= 23 && minute >= 0 && minute <= 59;
}

// Turns the data records of one import into entries of schedule_, pushing one message per fault
// into problems_. It holds references to the names rows, the schedule and the problem list, and
// pointers into the names vector. All three must therefore outlive the reader, and the names
// vector must not change while the reader is in use.
class tRowReader {
  public:
    tRowReader(const std::vector<tNameRow>& names, tSchedule& schedule,
               std::vector<std::string>& problems)
        : names_(names), schedule_(schedule), problems_(problems) {
        // For a duplicate ID, the last row with that ID is kept. byCombined_ keeps every row,
        // keyed by its lowercased UTF-8 combined name, so Name can tell when a combined name is
        // shared.
        for (const tNameRow& row : names) {
            byId_[row.ID] = &row;
            byCombined_.emplace(Lower(Cp1252ToUtf8(row.Combined)), &row);
        }
    }

    // Every cell is checked even after a fault, so the user sees all of a row's problems at once.
    // Whether the row is taken depends only on whether problems_ grew since before.
    void Read(const tCsvRecord& record, const tColumns& c) {
        const std::size_t before = problems_.size();
        auto entry = std::make_unique<tGameRec>();
        std::int32_t day = 0;
        const std::string dateText = CsvCell(record, c.Date);
        if (!ParseDate(dateText, day)) {
            Problem(record, "Date \"" + dateText +
                                "\" is not a date YYYY-MM-DD from 0001-01-01 to 9999-12-31");
        }
        // The schedule's kind bits start the flags of every entry.
        std::uint32_t flags = static_cast<std::uint32_t>(schedule_.Kind);
        const std::string timeText = CsvCell(record, c.Time);
        int hour = 0, minute = 0;
        // An empty time marks the entry with gfNoTime and leaves hour and minute at 0 for
        // ComposeDateTime.
        if (timeText.empty()) {
            flags |= gfNoTime;
        } else if (!ParseTime(timeText, hour, minute)) {
            Problem(record, "Time \"" + timeText + "\" is not a time HH:MM from 00:00 to 23:59");
        }
        // An empty cell means once. Otherwise the loop keeps the flag of the one word that
        // matches: "Monthly" becomes "monthly" and gives gfMonthly, while "daily" leaves 0 and is
        // reported.
        const std::string repeatText = Lower(CsvCell(record, c.Repeat));
        std::uint32_t repeat = repeatText.empty() ? gfOnce : 0;
        for (const auto& r : kRepeats) {
            repeat = repeatText == r.Word ? r.Flag : repeat;
        }
        if (repeat == 0) {
            Problem(record, "Repeat \"" + repeatText + "\" is not once, weekly, monthly or yearly");
        }
        const std::string inactive = Lower(CsvCell(record, c.Inactive));
        // yes, true, 1 or x set gfInactive; empty, no, false or 0 leave it clear; anything else is
        // a fault.
        if (inactive == "yes" || inactive == "true" || inactive == "1" || inactive == "x") {
            flags |= gfInactive;
        } else if (!inactive.empty() && inactive != "no" && inactive != "false" &&
                   inactive != "0") {
            Problem(record, "Inactive \"" + inactive + "\" is not yes or no");
        }
        flags |= Tags(record, CsvCell(record, c.Tags));
        if (schedule_.Kind != skNoName) {
            entry->Name1ID =
                Name(record, CsvCell(record, c.Name1Id), CsvCell(record, c.Name1), "Name 1");
        }
        if (schedule_.Kind == skTwoName) {
            entry->Name2ID =
                Name(record, CsvCell(record, c.Name2Id), CsvCell(record, c.Name2), "Name 2");
            // The two IDs are compared only when Name 1 resolved to an ID above zero.
            if (entry->Name1ID > 0 && entry->Name1ID == entry->Name2ID) {
                Problem(record, "Name 1 and Name 2 are the same name");
            }
        } else {
            // Not trimmed: the blanks of an event text are the user's.
            const std::string text =
                c.Text >= 0 && static_cast<std::size_t>(c.Text) < record.Fields.size()
                    ? record.Fields[static_cast<std::size_t>(c.Text)]
                    : std::string();
            // The checks are chained, so a row reports at most one event-text fault. An empty text
            // is a fault only in a no-name schedule; a one-name entry may leave it empty.
            if (!Utf8ToCp1252(text, entry->EventText)) {
                Problem(record, "the event text holds characters Windows-1252 cannot hold");
            } else if (entry->EventText.find_first_of("\r\n") != std::string::npos) {
                Problem(record, "the event text holds a line break");
            } else if (schedule_.Kind == skNoName && entry->EventText.empty()) {
                Problem(record, "the event text is empty");
            }
        }
        // Any problem added while reading this record drops the entry, and the unique_ptr frees
        // it.
        if (problems_.size() != before) {
            return;
        }
        entry->DateTime = ComposeDateTime(day, hour, minute);
        // RepeatKey is computed from the composed date-time, so DateTime must be set on the line
        // before.
        entry->Flags = flags | repeat | RepeatKey(repeat, entry->DateTime);
        schedule_.Games.push_back(std::move(entry));
    }

    // Slots that no caption in the file claimed get default captions numbered from one. With two
    // captions read, slot 2 becomes "Tag 3", and so on up to the last slot.
    void FinishTags() {
        for (std::size_t t = tags_.size(); t < schedule_.Tags.size(); ++t) {
            schedule_.Tags[t] = "Tag " + std::to_string(t + 1);
        }
    }

  private:
    void Problem(const tCsvRecord& record, const std::string& text) {
        problems_.push_back(CsvProblem(record, text));
    }

    // Splits the cell on ';' and returns the gfTags bits of its captions. A new caption takes the
    // next free slot, in order of first appearance across the whole file. It is stored as
    // Windows-1252 in schedule_.Tags and as UTF-8 in tags_, where matching is exact and
    // case-sensitive.
    std::uint32_t Tags(const tCsvRecord& record, const std::string& text) {
        std::uint32_t flags = 0;
        std::size_t start = 0;
        // The <= lets the piece after the last ';' be read. An empty cell yields one empty piece,
        // which is skipped like the empty piece in "Cup;;Home".
        while (start <= text.size()) {
            std::size_t end = text.find(';', start);
            end = end == std::string::npos ? text.size() : end;
            // Wrapping the piece as a one-field record lets CsvCell treat each caption as it
            // treats a cell.
            tCsvRecord one{{text.substr(start, end - start)}, record.Line};
            const std::string caption = CsvCell(one, 0);
            start = end + 1;
            if (caption.empty()) {
                continue;
            }
            auto known = std::find(tags_.begin(), tags_.end(), caption);
            if (known == tags_.end()) {
                std::string cp1252;
                if (!Utf8ToCp1252(caption, cp1252)) {
                    Problem(record,
                            "tag \"" + caption + "\" holds characters Windows-1252 cannot hold");
                    continue;
                }
                // tags_ grows in step with the filled slots, so its size is the next slot index,
                // and reaching gfTags.size() means every tag bit is taken.
                if (tags_.size() == gfTags.size()) {
                    Problem(record,
                            "tag \"" + caption + "\" would be a seventh tag; a schedule has six");
                    continue;
                }
                schedule_.Tags[tags_.size()] = cp1252;
                tags_.push_back(caption);
                known = tags_.end() - 1;
            }
            flags |= gfTags[static_cast<std::size_t>(known - tags_.begin())];
        }
        return flags;
    }

    // Returns the ID of the names row that the cell pair picks, or NoNameID after reporting a
    // problem. An ID, when given, must parse and exist. A combined name, when given, is matched
    // ignoring case and must be unique unless an ID picks among its matches. Example: if "Smith"
    // matches rows 4 and 9, ID 9 gives 9, no ID is reported as ambiguous, and ID 5 is reported as
    // a mismatch.
    std::int32_t Name(const tCsvRecord& record, const std::string& idText,
                      const std::string& combined, const char* column) {
        const tNameRow* byId = nullptr;
        int id = 0;
        if (!idText.empty()) {
            // Text that does not parse as a whole number is reported the same way as an ID that is
            // not found.
            const auto found = ParseWhole(idText, id) ? byId_.find(id) : byId_.end();
            if (found == byId_.end()) {
                Problem(record,
                        std::string(column) + " ID " + idText + " is not in the names file");
                return NoNameID;
            }
            byId = found->second;
        }
        if (!combined.empty()) {
            const auto [first, last] = byCombined_.equal_range(Lower(combined));
            if (first == last) {
                Problem(record,
                        std::string(column) + " \"" + combined + "\" is not in the names file");
                return NoNameID;
            }
            if (byId == nullptr && std::next(first) != last) {
                Problem(record, std::string(column) + " \"" + combined +
                                    "\" stands for more than one name; give its ID");
                return NoNameID;
            }
            if (byId != nullptr &&
                std::none_of(first, last, [&](const auto& n) { return n.second == byId; })) {
                Problem(record, std::string(column) + " ID " + idText + " is not \"" + combined +
                                    "\" in the names file");
                return NoNameID;
            }
            // When an ID was given, its row wins; otherwise the single match is taken.
            byId = byId != nullptr ? byId : first->second;
        }
        if (byId == nullptr) {
            Problem(record, std::string(column) + " is missing");
            return NoNameID;
        }
        return byId->ID;
    }

    const std::vector<tNameRow>& names_;
    tSchedule& schedule_;
    std::vector<std::string>& problems_;
    std::map<std::int32_t, const tNameRow*> byId_;
    std::multimap<std::string, const tNameRow*> byCombined_;
    std::vector<std::string> tags_;
};

}  // namespace

// Writes the header, then one row per entry in stored order. An entry's ID is written even when
// names lacks it; only the name column then reads "unknown".
std::string ScheduleToCsv(const tSchedule& schedule, const std::vector<tNameRow>& names) {
    std::map<std::int32_t, const tNameRow*> byId;
    for (const tNameRow& row : names) {
        byId[row.ID] = &row;
    }
    auto nameOf = [&](std::int32_t id) {
        const auto found = byId.find(id);
        return found == byId.end() ? std::string("unknown") : Cp1252ToUtf8(found->second->Combined);
    };
    std::string csv = CsvLine(Header(schedule.Kind));
    for (const auto& game : schedule.Games) {
        const tGameRec& entry = *game;
        const tDate date = DecodeDay(DayPart(entry.DateTime));
        char dateText[32];
        std::snprintf(dateText, sizeof dateText, "%04d-%02d-%02d", date.Year, date.Month, date.Day);
        std::string timeText;
        if ((entry.Flags & gfNoTime) == 0) {
            const int minute = MinuteOfDay(entry.DateTime);
            char text[32];
            // The minute of the day splits into hours and minutes: 570 gives "09:30".
            std::snprintf(text, sizeof text, "%02d:%02d", minute / 60, minute % 60);
            timeText = text;
        }
        std::string repeat;
        for (const auto& r : kRepeats) {
            // The first flag set, in table order, wins; an entry with none of these flags gets an
            // empty Repeat cell.
            repeat = repeat.empty() && (entry.Flags & r.Flag) != 0 ? r.Word : repeat;
        }
        std::string tags;
        for (std::size_t t = 0; t < gfTags.size(); ++t) {
            if ((entry.Flags & gfTags[t]) != 0) {
                // Captions come out in slot order joined with "; ", and Tags splits on ';' when
                // they are read back.
                tags += (tags.empty() ? "" : "; ") + Cp1252ToUtf8(schedule.Tags[t]);
            }
        }
        std::vector<std::string> row = {dateText, timeText, repeat, tags,
                                        (entry.Flags & gfInactive) != 0 ? "yes" : ""};
        if (schedule.Kind != skNoName) {
            row.insert(row.end(), {std::to_string(entry.Name1ID), nameOf(entry.Name1ID)});
        }
        if (schedule.Kind == skTwoName) {
            row.insert(row.end(), {std::to_string(entry.Name2ID), nameOf(entry.Name2ID)});
        } else {
            row.push_back(Cp1252ToUtf8(entry.EventText));
        }
        csv += CsvLine(row);
    }
    return csv;
}

// problems and schedule.Games are cleared first; other fields of schedule are set only as reading
// reaches them. Once ParseCsvTable succeeds, records[0] is taken as the header row.
bool ScheduleFromCsv(const std::string& csv, const std::vector<tNameRow>& names, bool hasNames,
                     tSchedule& schedule, std::vector<std::string>& problems) {
    problems.clear();
    schedule.Games.clear();
    std::vector<tCsvRecord> records;
    if (!ParseCsvTable(csv, records, problems)) {
        return false;
    }
    const std::vector<std::string>& h = records[0].Fields;
    const tColumns c{CsvColumn(h, "Date"),     CsvColumn(h, "Time"),
                     CsvColumn(h, "Repeat"),   CsvColumn(h, "Tags"),
                     CsvColumn(h, "Inactive"), CsvColumn(h, "Name 1 ID"),
                     CsvColumn(h, "Name 1"),   CsvColumn(h, "Name 2 ID"),
                     CsvColumn(h, "Name 2"),   CsvColumn(h, "Event text")};
    if (c.Date < 0) {
        problems.push_back("the header row needs a \"Date\" column");
        return false;
    }
    // Either column of a pair is enough: a "Name 2 ID" column alone makes a two-name schedule.
    schedule.Kind = c.Name2 >= 0 || c.Name2Id >= 0   ? skTwoName
                    : c.Name1 >= 0 || c.Name1Id >= 0 ? skOneName
                                                     : skNoName;
    if (schedule.Kind != skNoName && !hasNames) {
        problems.push_back("the file names people or teams: name the names file they are in");
        return false;
    }
    if (schedule.Kind == skTwoName && c.Text >= 0) {
        problems.push_back("a schedule of games (Name 2) has no \"Event text\" column");
        return false;
    }
    // Data rows start at index 1, and blank records are skipped without a message.
    tRowReader reader(names, schedule, problems);
    for (std::size_t r = 1; r < records.size(); ++r) {
        if (!CsvRecordIsEmpty(records[r])) {
            reader.Read(records[r], c);
        }
    }
    // Must follow the last Read, since only then is the number of captions known.
    reader.FinishTags();
    // An empty result is reported only when no row failed, so a file whose every row was rejected
    // shows only the row problems.
    if (schedule.Games.empty() && problems.empty()) {
        problems.push_back("there are no entries in the file");
    }
    // The entries are sorted even when the function is about to return false.
    SortImportedGames(schedule.Games);
    return problems.empty();
}

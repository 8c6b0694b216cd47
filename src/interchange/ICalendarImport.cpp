/*
 * Reads iCalendar text with libical into a new schedule, together with a report of everything that
 * could not be kept. ImportICalendar finds the VCALENDAR, takes its X-WR-CALNAME as the
 * description and passes each VEVENT to one tImporter. The importer turns each VEVENT into a
 * tGameRec: the start in local wall-clock time, the summary in Windows-1252, one exact RRULE as a
 * repeat flag and CATEGORIES as tags. The importer's category list carries across events, so tag
 * numbers follow the order in which categories are first met. Finish must run last.
 */
#include "interchange/ICalendarImport.h"

#include <libical/ical.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <memory>

#include "interchange/ImportedOrder.h"
#include "model/Cp1252.h"
#include "model/DayCount.h"

namespace {

struct tComponentDeleter {
    // Freeing the parsed root also frees the VCALENDAR and VEVENT components inside it, so the
    // pointers taken from it are never freed on their own.
    void operator()(icalcomponent* c) const { icalcomponent_free(c); }
};
using tComponent = std::unique_ptr<icalcomponent, tComponentDeleter>;

std::string Quoted(const std::string& utf8) {
    return "\"" + utf8 + "\"";
}

std::string DateText(int year, int month, int day) {
    char text[48];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d", year, month, day);
    return text;
}

// The Windows-1252 bytes of a UTF-8 text, one character at a time, leaving out those that have
// none; lost receives the characters left out.
std::string Cp1252Keeping(const std::string& utf8, std::string& lost) {
    std::string out;
    std::size_t i = 0;
    while (i < utf8.size()) {
        const auto lead = static_cast<unsigned char>(utf8[i]);
        // The lead byte gives the length: below 0x80 one byte, from 0xF0 four, from 0xE0 three,
        // and two for anything else, stray continuation bytes included. The min below keeps a
        // truncated last character inside the text.
        std::size_t length = lead < 0x80 ? 1 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : 2;
        length = std::min(length, utf8.size() - i);
        const std::string character = utf8.substr(i, length);
        std::string byte;
        // A character that Utf8ToCp1252 rejects is kept whole in lost, so the report can show
        // exactly what went missing.
        if (Utf8ToCp1252(character, byte)) {
            out += byte;
        } else {
            lost += character;
        }
        i += length;
    }
    return out;
}

bool RuleListEmpty(const short* list) {
    // libical ends each BY list with ICAL_RECURRENCE_ARRAY_MAX, so that marker in slot 0 means the
    // rule has no such part.
    return list[0] == ICAL_RECURRENCE_ARRAY_MAX;
}

// Empty, or exactly the one value.
bool RuleListIsAtMost(const short* list, int value) {
    return RuleListEmpty(list) || (list[0] == value && list[1] == ICAL_RECURRENCE_ARRAY_MAX);
}

// The program's repeat flag for a rule that means exactly what the program means, from the
// event's start; 0 when the rule says anything the program cannot.
std::uint32_t ExactRepeat(const icalrecurrencetype& rule, const tDate& start, int weekday) {
    // Anything the program cannot store makes the rule inexact: an interval above 1, COUNT, UNTIL,
    // RSCALE, or a BYSECOND, BYMINUTE, BYHOUR, BYYEARDAY, BYWEEKNO or BYSETPOS part.
    if (rule.interval > 1 || rule.count != 0 || !icaltime_is_null_time(rule.until) ||
        rule.rscale != nullptr || !RuleListEmpty(rule.by_second) ||
        !RuleListEmpty(rule.by_minute) || !RuleListEmpty(rule.by_hour) ||
        !RuleListEmpty(rule.by_year_day) || !RuleListEmpty(rule.by_week_no) ||
        !RuleListEmpty(rule.by_set_pos)) {
        return 0;
    }
    // BYDAY fits only when it is absent, or when it names a single weekday without an ordinal and
    // that weekday is the start's. For a Tuesday start, BYDAY=TU fits but BYDAY=2TU and
    // BYDAY=TU,TH do not.
    const bool byDayFits =
        RuleListEmpty(rule.by_day) ||
        (rule.by_day[1] == ICAL_RECURRENCE_ARRAY_MAX &&
         icalrecurrencetype_day_position(rule.by_day[0]) == 0 &&
         static_cast<int>(icalrecurrencetype_day_day_of_week(rule.by_day[0])) == weekday);
    switch (rule.freq) {
        case ICAL_WEEKLY_RECURRENCE:
            return byDayFits && RuleListEmpty(rule.by_month_day) && RuleListEmpty(rule.by_month)
                       ? gfWeekly
                       : 0;
        case ICAL_MONTHLY_RECURRENCE:
            // BYDAY is refused for monthly rules, since there it picks weekdays. BYMONTHDAY may
            // only repeat the start's day, so BYMONTHDAY=15 fits a start on the 15th.
            return RuleListEmpty(rule.by_day) && RuleListIsAtMost(rule.by_month_day, start.Day) &&
                           RuleListEmpty(rule.by_month)
                       ? gfMonthly
                       : 0;
        case ICAL_YEARLY_RECURRENCE:
            // BYMONTH may only repeat the start's month, so FREQ=YEARLY;BYMONTH=3 fits a March
            // start but BYMONTH=3,9 does not.
            return RuleListEmpty(rule.by_day) && RuleListIsAtMost(rule.by_month_day, start.Day) &&
                           RuleListIsAtMost(rule.by_month, start.Month)
                       ? gfYearly
                       : 0;
        default:
            return 0;
    }
}

std::string RuleText(icalrecurrencetype rule) {
    // The _r form returns a string the caller owns, hence the free. rule is taken by value because
    // the call wants a non-const pointer.
    char* text = icalrecurrencetype_as_string_r(&rule);
    std::string result = text != nullptr ? text : "";
    std::free(text);
    return result;
}

// A zoned time as the wall clock of this computer shows it: libical converts from the event's
// zone to UTC, the C library from UTC to local time (64-bit, for every year).
icaltimetype ToLocal(const icaltimetype& zoned) {
    // timegm reads the UTC fields without applying the local zone, and localtime_r then applies
    // this computer's zone and daylight saving. The result starts from a null time, so it carries
    // no zone and stays floating like the program's own entries.
    const icaltimetype utc = icaltime_convert_to_zone(zoned, icaltimezone_get_utc_timezone());
    std::tm tmUtc{};
    tmUtc.tm_year = utc.year - 1900;
    tmUtc.tm_mon = utc.month - 1;
    tmUtc.tm_mday = utc.day;
    tmUtc.tm_hour = utc.hour;
    tmUtc.tm_min = utc.minute;
    tmUtc.tm_sec = utc.second;
    const std::time_t t = timegm(&tmUtc);
    std::tm local{};
    localtime_r(&t, &local);
    icaltimetype result = icaltime_null_time();
    result.year = local.tm_year + 1900;
    result.month = local.tm_mon + 1;
    result.day = local.tm_mday;
    result.hour = local.tm_hour;
    result.minute = local.tm_min;
    result.second = local.tm_sec;
    return result;
}

class tImporter {
  public:
    explicit tImporter(tICalendarImport& result) : result_(result) {}

    // Skipped cases come first, so a skipped event gets only the note that says why. Notes on
    // unreadable lines are written only for events that were stored.
    void Event(icalcomponent* event) {
        const char* rawSummary = icalcomponent_get_summary(event);
        const std::string summary = rawSummary != nullptr ? rawSummary : "";
        const std::string label = summary.empty() ? std::string("(no summary)") : Quoted(summary);

        if (icalcomponent_get_first_property(event, ICAL_RECURRENCEID_PROPERTY) != nullptr) {
            const icaltimetype id = icalcomponent_get_recurrenceid(event);
            Note(label + ": a changed occurrence (of " + DateText(id.year, id.month, id.day) +
                 ") was not imported; the event's own entry stands for it");
            return;
        }
        if (icalcomponent_get_first_property(event, ICAL_DTSTART_PROPERTY) == nullptr) {
            Note(label + ": no start date; not imported");
            return;
        }
        icaltimetype start = icalcomponent_get_dtstart(event);
        if (icaltime_is_null_time(start) || !icaltime_is_valid_time(start)) {
            Note(label + ": the start date cannot be read; not imported");
            return;
        }
        // UTC times and times whose TZID libical resolved to a zone are moved to local time; dates
        // and floating times are kept as written.
        if (!start.is_date && (icaltime_is_utc(start) || start.zone != nullptr)) {
            start = ToLocal(start);
        } else if (!start.is_date) {
            icalproperty* dtstart = icalcomponent_get_first_property(event, ICAL_DTSTART_PROPERTY);
            // A TZID parameter with no zone attached means the file names a zone it does not
            // define, so the time cannot be converted.
            if (icalproperty_get_first_parameter(dtstart, ICAL_TZID_PARAMETER) != nullptr) {
                Note(label + ": its time zone is not defined in the file; the time is taken as " +
                     "it stands");
            }
        }
        // This check comes after the conversion, because moving to local time can change the date:
        // 31 December 9999 23:30 UTC, east of UTC, falls in the year 10000.
        if (!IsValidDate(start.year, start.month, start.day)) {
            Note(label + ": the date " + DateText(start.year, start.month, start.day) +
                 " lies outside 1 January 0001 - 31 December 9999; not imported");
            return;
        }
        const tDate date{start.year, start.month, start.day};
        const std::int32_t day = EncodeDay(date.Year, date.Month, date.Day);

        auto entry = std::make_unique<tGameRec>();
        std::string lost;
        entry->EventText = Cp1252Keeping(summary, lost);
        if (!lost.empty()) {
            Note(label +
                 ": characters Windows-1252 cannot hold were left out of the text: " + lost);
        }
        if (entry->EventText.find_first_of("\r\n") != std::string::npos) {
            std::replace(entry->EventText.begin(), entry->EventText.end(), '\r', ' ');
            std::replace(entry->EventText.begin(), entry->EventText.end(), '\n', ' ');
            Note(label + ": line breaks in the text became spaces");
        }
        if (summary.empty()) {
            Note("An event of " + DateText(date.Year, date.Month, date.Day) +
                 " has no summary; imported with an empty text");
        }
        std::uint32_t flags = static_cast<std::uint32_t>(skNoName);
        if (start.is_date) {
            flags |= gfNoTime;
            entry->DateTime = ComposeDateTime(day, 0, 0);
        } else {
            entry->DateTime = ComposeDateTime(day, start.hour, start.minute);
            if (start.second != 0) {
                Note(label + ": seconds of the start time were left out");
            }
        }
        // RepeatKey is given only the repeat bits and the composed DateTime, so it must run after
        // both are set.
        flags |= Repeat(event, label, date, day);
        flags |= RepeatKey(flags & gfRepeatMask, entry->DateTime);
        flags |= Tags(event, label);
        if (icalcomponent_get_status(event) == ICAL_STATUS_CANCELLED) {
            flags |= gfInactive;
            Note(label + ": cancelled; imported as inactive");
        }
        entry->Flags = flags;
        result_.Schedule.Games.push_back(std::move(entry));
        // libical keeps a line it cannot read as an X-LIC-ERROR property in its place.
        for (icalproperty* p = icalcomponent_get_first_property(event, ICAL_XLICERROR_PROPERTY);
             p != nullptr; p = icalcomponent_get_next_property(event, ICAL_XLICERROR_PROPERTY)) {
            const char* text = icalproperty_get_xlicerror(p);
            Note(label + ": a line that cannot be read was left out (" +
                 (text != nullptr ? text : "") + ")");
        }
    }

    void NoteCount(int count, const char* what) {
        if (count > 0) {
            Note(std::string(what) +
                 " not imported (a schedule holds events only): " + std::to_string(count));
        }
    }

    void Finish() {
        SortImportedGames(result_.Schedule.Games);
        for (std::size_t t = 0; t < result_.Schedule.Tags.size(); ++t) {
            // Tag slots that no category filled get a numbered caption: with two categories met,
            // slots 3 onward become "Tag 3", "Tag 4", and so on.
            if (t >= tags_.size()) {
                result_.Schedule.Tags[t] = "Tag " + std::to_string(t + 1);
            }
        }
    }

  private:
    void Note(const std::string& line) { result_.Report.push_back(line); }

    std::uint32_t Repeat(icalcomponent* event, const std::string& label, const tDate& date,
                         std::int32_t day) {
        const std::string once = "imported once, on " + DateText(date.Year, date.Month, date.Day);
        std::uint32_t repeat = gfOnce;
        // Only a first rule that ExactRepeat maps completely is kept. Every rule it rejects, and
        // every rule after the first, writes a note and leaves the event as a one-time entry.
        int rules = 0;
        for (icalproperty* p = icalcomponent_get_first_property(event, ICAL_RRULE_PROPERTY);
             p != nullptr; p = icalcomponent_get_next_property(event, ICAL_RRULE_PROPERTY)) {
            ++rules;
            const icalrecurrencetype rule = icalproperty_get_rrule(p);
            const std::uint32_t exact = ExactRepeat(rule, date, DayOfWeek(day));
            if (rules == 1 && exact != 0) {
                repeat = exact;
            } else {
                Note(label + ": the rule " + RuleText(rule) + " cannot be kept; " + once);
                repeat = gfOnce;
            }
        }
        if (repeat != gfOnce && rules > 1) {
            repeat = gfOnce;
        }
        const bool exceptions =
            icalcomponent_get_first_property(event, ICAL_EXDATE_PROPERTY) != nullptr;
        const bool extraDates =
            icalcomponent_get_first_property(event, ICAL_RDATE_PROPERTY) != nullptr;
        // EXDATE and RDATE change which dates occur, which a repeat flag cannot express. One note
        // is written for them, naming EXDATE when both appear.
        if (exceptions || extraDates) {
            Note(label + (exceptions ? ": excluded dates (EXDATE)" : ": extra dates (RDATE)") +
                 " cannot be kept; " + once);
            repeat = gfOnce;
        }
        return repeat;
    }

    std::uint32_t Tags(icalcomponent* event, const std::string& label) {
        std::uint32_t flags = 0;
        for (icalproperty* p = icalcomponent_get_first_property(event, ICAL_CATEGORIES_PROPERTY);
             p != nullptr; p = icalcomponent_get_next_property(event, ICAL_CATEGORIES_PROPERTY)) {
            const char* raw = icalproperty_get_categories(p);
            const std::string category = raw != nullptr ? raw : "";
            if (category.empty()) {
                continue;
            }
            // Categories are matched by their exact UTF-8 text, so the same category in any event
            // sets the same tag.
            auto known = std::find(tags_.begin(), tags_.end(), category);
            if (known == tags_.end()) {
                std::string caption;
                if (!Utf8ToCp1252(category, caption)) {
                    NoteOnce(label, "The category " + Quoted(category) +
                                        " holds characters Windows-1252 cannot hold; not a tag");
                    continue;
                }
                // Once every tag slot is taken, new categories are noted and dropped; categories
                // already known still set their flags.
                if (tags_.size() == gfTags.size()) {
                    NoteOnce(label, "The category " + Quoted(category) +
                                        " is not kept: a schedule has six tags");
                    continue;
                }
                // A new category takes the next free slot: the first one met becomes tag 1, with
                // its Windows-1252 text as caption.
                result_.Schedule.Tags[tags_.size()] = caption;
                tags_.push_back(category);
                known = tags_.end() - 1;
            }
            flags |= gfTags[static_cast<std::size_t>(known - tags_.begin())];
        }
        return flags;
    }

    // One line per category, naming the first event it was met in.
    void NoteOnce(const std::string& label, const std::string& line) {
        // The line names the category but not the event, so an event sharing a category with an
        // earlier one adds no second note.
        if (std::find(noted_.begin(), noted_.end(), line) == noted_.end()) {
            noted_.push_back(line);
            Note(line + " (first on " + label + ")");
        }
    }

    tICalendarImport& result_;
    std::vector<std::string> tags_;  // UTF-8 categories that became tags 1, 2, ...
    std::vector<std::string> noted_;
};

}  // namespace

bool ImportICalendar(const std::string& icsText, tICalendarImport& result, std::string& error,
                     tProgress& progress) {
    result = {};
    result.Schedule.Kind = skNoName;
    result.Schedule.NamesFilename = "NamesFilename";
    tComponent root(icalparser_parse_string(icsText.c_str()));
    icalcomponent* calendar = root.get();
    // When the parsed root is not itself a VCALENDAR, the first VCALENDAR inside it is used and
    // any others are ignored.
    if (calendar != nullptr && icalcomponent_isa(calendar) != ICAL_VCALENDAR_COMPONENT) {
        calendar = icalcomponent_get_first_component(calendar, ICAL_VCALENDAR_COMPONENT);
    }
    if (calendar == nullptr) {
        error = "The file is not an iCalendar file (no VCALENDAR).";
        return false;
    }
    for (icalproperty* p = icalcomponent_get_first_property(calendar, ICAL_X_PROPERTY);
         p != nullptr; p = icalcomponent_get_next_property(calendar, ICAL_X_PROPERTY)) {
        const char* name = icalproperty_get_x_name(p);
        const char* value = icalproperty_get_x(p);
        std::string description;
        if (name != nullptr && value != nullptr && std::string(name) == "X-WR-CALNAME" &&
            Utf8ToCp1252(value, description) && description.find('\r') == std::string::npos) {
            result.Schedule.Description = description;
        }
    }
    const int events = icalcomponent_count_components(calendar, ICAL_VEVENT_COMPONENT);
    progress.SetMaximum(events);
    tImporter importer(result);
    int done = 0;
    for (icalcomponent* e = icalcomponent_get_first_component(calendar, ICAL_VEVENT_COMPONENT);
         e != nullptr; e = icalcomponent_get_next_component(calendar, ICAL_VEVENT_COMPONENT)) {
        importer.Event(e);
        if (++done % 64 == 0) {
            progress.SetPosition(done);
        }
    }
    progress.SetPosition(done);
    importer.NoteCount(icalcomponent_count_components(calendar, ICAL_VTODO_COMPONENT), "To-dos");
    importer.NoteCount(icalcomponent_count_components(calendar, ICAL_VJOURNAL_COMPONENT),
                       "Journal entries");
    importer.Finish();
    // The report is filled either way; the error tells an empty calendar apart from one whose
    // events were all skipped.
    if (result.Schedule.Games.empty()) {
        error = events == 0 ? "The calendar holds no events."
                            : "No event of the calendar could be imported.";
        return false;
    }
    return true;
}

/*
 * Writes a master schedule as iCalendar text. libical builds the calendar frame and then each
 * VEVENT one at a time, and ExportICalendar splices the text of each event in before the frame's
 * END line. EntryUid hashes an entry's identifying fields into a stable UID, and a per-schedule
 * count tells identical entries apart. StartOf and RepeatRule map the program's date, time and
 * repeat flags onto DTSTART and RRULE.
 */
#include "interchange/ICalendarExport.h"

#include <libical/ical.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <map>
#include <memory>
#include <tuple>

#include "model/Clock.h"
#include "model/Cp1252.h"
#include "model/DayCount.h"
#include "model/EntryTexts.h"

namespace {

struct tComponentDeleter {
    // icalcomponent_free releases the component's properties as well, so each event and the
    // calendar are freed when their tComponent goes out of scope.
    void operator()(icalcomponent* c) const { icalcomponent_free(c); }
};
using tComponent = std::unique_ptr<icalcomponent, tComponentDeleter>;

// libical's text of a component; the library allocates it, we free it.
std::string ComponentText(icalcomponent* component) {
    char* text = icalcomponent_as_ical_string_r(component);
    std::string result = text != nullptr ? text : "";
    std::free(text);
    return result;
}

void AddText(icalcomponent* component, icalproperty* property) {
    icalcomponent_add_property(component, property);
}

// Each byte is XORed into the hash, which is then multiplied by a fixed constant, wrapping modulo
// 2^64. Calls chain, so the result depends on every byte and its order.
std::uint64_t Fnv1a(std::uint64_t hash, const void* data, std::size_t size) {
    const auto* bytes = static_cast<const unsigned char*>(data);
    for (std::size_t i = 0; i < size; ++i) {
        hash ^= bytes[i];
        hash *= 0x100000001b3ULL;
    }
    return hash;
}

// DTSTAMP must be UTC: "now" from the program's clock, taken as local time.
icaltimetype StampNow() {
    // mktime reads the fields as local time, and tm_isdst -1 lets the C library decide whether
    // daylight saving applies on that date, so the UTC stamp stays right around a change.
    const tLocalTime now = ClockNow();
    std::tm local{};
    local.tm_year = now.Year - 1900;
    local.tm_mon = now.Month - 1;
    local.tm_mday = now.Day;
    local.tm_hour = now.Hour;
    local.tm_min = now.Minute;
    local.tm_sec = now.Second;
    local.tm_isdst = -1;
    const std::time_t t = std::mktime(&local);
    return icaltime_from_timet_with_zone(t, 0, icaltimezone_get_utc_timezone());
}

// icaltime_null_time leaves the zone unset, so DTSTART is written as floating time. With gfNoTime,
// is_date makes it a date value. Example: minute 870 of the day gives 14:30.
icaltimetype StartOf(const tGameRec& entry) {
    const tDate date = DecodeDay(DayPart(entry.DateTime));
    icaltimetype start = icaltime_null_time();
    start.year = date.Year;
    start.month = date.Month;
    start.day = date.Day;
    if ((entry.Flags & gfNoTime) != 0) {
        start.is_date = 1;
    } else {
        const int minute = MinuteOfDay(entry.DateTime);
        start.hour = minute / 60;
        start.minute = minute % 60;
    }
    return start;
}

// The rule of a repeating entry; false for a one-time entry.
bool RepeatRule(const tGameRec& entry, icalrecurrencetype& rule) {
    // icalrecurrencetype_clear marks every BY list empty, so filling only slot 0 gives a list of
    // one value.
    icalrecurrencetype_clear(&rule);
    const tDate date = DecodeDay(DayPart(entry.DateTime));
    if ((entry.Flags & gfWeekly) != 0) {
        rule.freq = ICAL_WEEKLY_RECURRENCE;
    } else if ((entry.Flags & gfMonthly) != 0) {
        // BYMONTHDAY skips months without that day, as the program does.
        rule.freq = ICAL_MONTHLY_RECURRENCE;
        // Example: an entry on the 31st gives FREQ=MONTHLY;BYMONTHDAY=31.
        rule.by_month_day[0] = static_cast<short>(date.Day);
    } else if ((entry.Flags & gfYearly) != 0) {
        // 29 February falls only in leap years, in both.
        rule.freq = ICAL_YEARLY_RECURRENCE;
        rule.by_month[0] = static_cast<short>(date.Month);
        rule.by_month_day[0] = static_cast<short>(date.Day);
    } else {
        return false;
    }
    rule.interval = 1;
    return true;
}

std::string ScheduleName(const tIndSchedInfo& info) {
    return Cp1252ToUtf8(info.Description.empty() ? info.FileName : info.Description);
}

}  // namespace

std::string EntryUid(const std::string& fileName, const tGameRec& entry, int occurrence) {
    std::uint64_t hash = 0xcbf29ce484222325ULL;
    hash = Fnv1a(hash, fileName.data(), fileName.size() + 1);  // with its 0, to end it
    std::uint64_t dateBits = 0;
    // DateTime is hashed by its first 8 bytes as they lie in memory.
    std::memcpy(&dateBits, &entry.DateTime, sizeof dateBits);
    hash = Fnv1a(hash, &dateBits, sizeof dateBits);
    hash = Fnv1a(hash, &entry.Flags, sizeof entry.Flags);
    hash = Fnv1a(hash, &entry.Name1ID, sizeof entry.Name1ID);
    hash = Fnv1a(hash, &entry.Name2ID, sizeof entry.Name2ID);
    hash = Fnv1a(hash, entry.EventText.data(), entry.EventText.size());
    char text[64];
    // The first of several identical entries keeps the plain UID, so adding a duplicate later
    // leaves the existing UID unchanged; the second entry gets "-2" before the @.
    if (occurrence > 1) {
        std::snprintf(text, sizeof text, "%016llx-%d@velmar-calendar",
                      static_cast<unsigned long long>(hash), occurrence);
    } else {
        std::snprintf(text, sizeof text, "%016llx@velmar-calendar",
                      static_cast<unsigned long long>(hash));
    }
    return text;
}

std::string ExportICalendar(const tMasterSchedule& master, int namesOption, tProgress& progress) {
    tComponent calendar(icalcomponent_new(ICAL_VCALENDAR_COMPONENT));
    icalcomponent_add_property(calendar.get(), icalproperty_new_version("2.0"));
    icalcomponent_add_property(calendar.get(),
                               icalproperty_new_prodid("-//Velmar Software//Velmar Calendar//EN"));
    if (master.Schedules.size() == 1) {
        icalproperty* name = icalproperty_new_x(ScheduleName(*master.Schedules[0]).c_str());
        icalproperty_set_x_name(name, "X-WR-CALNAME");
        icalcomponent_add_property(calendar.get(), name);
    }
    // libical writes the calendar's frame; the events go in before its END line, one at a time,
    // so a large schedule never holds all its events as components at once.
    std::string frame = ComponentText(calendar.get());
    const std::string endLine = "END:VCALENDAR\r\n";
    // out keeps the frame up to its END line, and that line is added back after the last event.
    const std::size_t endAt = frame.rfind(endLine);
    std::string out = frame.substr(0, endAt);

    const icaltimetype stamp = StampNow();
    // Keyed by schedule index and base UID, so identical entries of one schedule get occurrences
    // 2, 3, and so on.
    std::map<std::tuple<std::int32_t, std::string>, int> seen;
    progress.SetMaximum(static_cast<int>(master.Games.size()));
    int done = 0;
    for (const auto& game : master.Games) {
        const tGameRec& entry = *game;
        const auto schedIndex = static_cast<std::size_t>(entry.SchedIndex);
        // Entries whose SchedIndex names no schedule are skipped and are not counted in done.
        if (entry.SchedIndex < 0 || schedIndex >= master.Schedules.size()) {
            continue;
        }
        const tIndSchedInfo& info = *master.Schedules[schedIndex];
        tComponent event(icalcomponent_new(ICAL_VEVENT_COMPONENT));
        const std::string baseUid = EntryUid(info.FileName, entry, 1);
        const int occurrence = ++seen[{entry.SchedIndex, baseUid}];
        AddText(event.get(), icalproperty_new_uid(
                                 occurrence > 1 ? EntryUid(info.FileName, entry, occurrence).c_str()
                                                : baseUid.c_str()));
        AddText(event.get(), icalproperty_new_dtstamp(stamp));
        AddText(event.get(), icalproperty_new_dtstart(StartOf(entry)));
        AddText(event.get(),
                icalproperty_new_summary(EntryDescription(master, entry, namesOption).c_str()));
        AddText(event.get(), icalproperty_new_description(ScheduleName(info).c_str()));
        // gfTags and info.Tags are indexed alike. A CATEGORIES line is written for each tag set on
        // the entry, provided that schedule gives the tag a non-empty caption.
        for (std::size_t t = 0; t < gfTags.size(); ++t) {
            if ((entry.Flags & gfTags[t]) != 0 && !info.Tags[t].empty()) {
                AddText(event.get(),
                        icalproperty_new_categories(Cp1252ToUtf8(info.Tags[t]).c_str()));
            }
        }
        icalrecurrencetype rule;
        if (RepeatRule(entry, rule)) {
            AddText(event.get(), icalproperty_new_rrule(rule));
        }
        out += ComponentText(event.get());
        // progress is updated only every 64 entries, and once more after the loop for the rest.
        if (++done % 64 == 0) {
            progress.SetPosition(done);
        }
    }
    progress.SetPosition(done);
    out += endLine;
    return out;
}

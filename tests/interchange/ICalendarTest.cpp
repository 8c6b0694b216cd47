// iCalendar out and back in: what the program holds survives, rules map exactly or are reported.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <ctime>
#include <set>
#include <sstream>

#include "InterchangeFixture.h"
#include "interchange/ICalendarExport.h"
#include "interchange/ICalendarImport.h"
#include "interchange/ImportedOrder.h"
#include "model/DayCount.h"
#include "model/EntryTexts.h"

namespace {

// Sets the time zone of "local time" for one test.
class ScopedTimeZone {
  public:
    // Remembers whether TZ was set, and to what, before replacing it, so that the destructor can
    // put back exactly the earlier state. tzset makes the C library read TZ again, so local-time
    // conversions in the code under test use the new zone at once.
    explicit ScopedTimeZone(const char* zone) {
        const char* old = std::getenv("TZ");
        had_ = old != nullptr;
        // The value is copied into a std::string because the pointer returned by getenv may no
        // longer be valid after the setenv below.
        previous_ = had_ ? old : "";
        setenv("TZ", zone, 1);
        tzset();
    }
    // An unset TZ is unset again rather than set to an empty string, which would not mean the same
    // as having no TZ. tzset runs once more so the restored zone takes effect before the next
    // test.
    ~ScopedTimeZone() {
        if (had_) {
            setenv("TZ", previous_.c_str(), 1);
        } else {
            unsetenv("TZ");
        }
        tzset();
    }

  private:
    bool had_ = false;
    std::string previous_;
};

// Wraps the given events in the smallest VCALENDAR envelope the import accepts, using CRLF line
// ends as iCalendar requires.
std::string Calendar(const std::string& events) {
    return "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//Test//Test//EN\r\n" + events +
           "END:VCALENDAR\r\n";
}

// Every event gets the same UID, DTSTAMP and SUMMARY. The caller's lines, each ending in CRLF, go
// just before END:VEVENT, so each case supplies its own DTSTART, RRULE and other properties.
std::string Event(const std::string& lines, const std::string& summary = "Game") {
    return "BEGIN:VEVENT\r\nUID:x@test\r\nDTSTAMP:20270101T000000Z\r\nSUMMARY:" + summary + "\r\n" +
           lines + "END:VEVENT\r\n";
}

// getline splits on LF only, so each line keeps its CR; the substring stops at that CR. Example:
// with prefix "DTSTART", the line "DTSTART;VALUE=DATE:20100131\r" gives ";VALUE=DATE:20100131".
// For a line with no CR, find returns npos, and npos minus the prefix size is still huge, so
// substr takes the rest of the line.
std::vector<std::string> Lines(const std::string& text, const std::string& prefix) {
    std::vector<std::string> found;
    std::istringstream in(text);
    std::string line;
    while (std::getline(in, line)) {
        // rfind with start position 0 can only match at position 0, so this is a starts-with test.
        if (line.rfind(prefix, 0) == 0) {
            found.push_back(line.substr(prefix.size(), line.find('\r') - prefix.size()));
        }
    }
    return found;
}

// Compares the two lists by index, so both must be in the same order; callers sort the master
// first. Tags are compared by caption and not by bit, because the imported schedule builds its own
// tag list while each master entry uses the tags of its own schedule.
void ExpectSameEntries(const tMasterSchedule& master, const tICalendarImport& imported,
                       int namesOption) {
    // ASSERT rather than EXPECT, so a size mismatch stops the test before the loop indexes past
    // the shorter list.
    ASSERT_EQ(imported.Schedule.Games.size(), master.Games.size());
    for (std::size_t i = 0; i < master.Games.size(); ++i) {
        const tGameRec& was = *master.Games[i];
        const tGameRec& now = *imported.Schedule.Games[i];
        // The master can hold several schedules; SchedIndex picks the one this entry came from,
        // and that schedule's tags give the expected captions.
        const tIndSchedInfo& info = *master.Schedules[static_cast<std::size_t>(was.SchedIndex)];
        SCOPED_TRACE(EntryDescription(master, was, namesOption));
        EXPECT_EQ(now.DateTime, was.DateTime);
        // Only the repeat key, repeat kind, no-time and inactive bits have to survive; other flag
        // bits may differ between the two entries.
        const std::uint32_t kept = gfRepeatKeyMask | gfRepeatMask | gfNoTime | gfInactive;
        EXPECT_EQ(now.Flags & kept, was.Flags & kept);
        // Each imported entry has the no-name kind, so its EventText alone carries the whole text
        // the views showed.
        EXPECT_EQ(now.Flags & skKindMask, static_cast<std::uint32_t>(skNoName));
        // EventText is held in Windows-1252; it is converted to UTF-8 to match EntryDescription
        // for the same names option used in the export.
        EXPECT_EQ(Cp1252ToUtf8(now.EventText), EntryDescription(master, was, namesOption));
        EXPECT_EQ(TagCaptions(imported.Schedule.Tags, now.Flags),
                  TagCaptions(info.Tags, was.Flags));
    }
}

// Round trip for every sample file. With the zone set to Berlin, a floating time that was wrongly
// treated as UTC or as local time would move by the zone offset and fail the DateTime check. An
// empty report shows that nothing from the program's own files is lost, and the first schedule's
// description becomes the calendar's.
TEST(ICalendarTest, EveryRepeatKindAndNoTimeEntrySurvivesExportAndImport) {
    ScopedTimeZone zone("Europe/Berlin");  // floating times must not move with the zone
    SampleSchedules samples;
    for (const char* file : {"Events.vks", "Hoops.vks", "Calls.vks"}) {
        SCOPED_TRACE(file);
        tMasterSchedule master = SampleSchedules::Load({file});
        ASSERT_FALSE(master.Games.empty());
        // Sorting puts the master in the same order as the imported list, so ExpectSameEntries can
        // compare by index.
        SortImportedGames(master.Games);  // the order an import saves in
        const std::string ics = ExportICalendar(master, NamesOptionPlace, NoProgress());
        tICalendarImport imported;
        std::string error;
        ASSERT_TRUE(ImportICalendar(ics, imported, error, NoProgress())) << error;
        // Comparing with an empty vector, rather than checking empty(), makes gtest print any
        // unexpected report lines.
        EXPECT_EQ(imported.Report, std::vector<std::string>{});
        ExpectSameEntries(master, imported, NamesOptionPlace);
        EXPECT_EQ(imported.Schedule.Description, master.Schedules[0]->Description);
    }
}

// Checks the exported text directly. Summaries are what the views show. Each repeating entry
// becomes one RRULE; a multiset is used because the two weekly rules are identical and the order
// of events is not under test. DTSTART takes VALUE=DATE for no-time entries and, for the others, a
// floating local time with no Z and no TZID.
TEST(ICalendarTest, WritesWhatTheViewsShowAndTheProgramsRepeatRules) {
    SampleSchedules samples;
    const tMasterSchedule master = SampleSchedules::Load({"Events.vks", "Hoops.vks"});
    const std::string ics = ExportICalendar(master, NamesOptionPlace, NoProgress());
    const std::vector<std::string> summaries = Lines(ics, "SUMMARY:");
    EXPECT_NE(std::find(summaries.begin(), summaries.end(), "Miami at Dallas"), summaries.end());
    EXPECT_NE(std::find(summaries.begin(), summaries.end(), "Caf\xC3\xA9 night \xE2\x82\xAC 5"),
              summaries.end());
    const std::vector<std::string> rules = Lines(ics, "RRULE:");
    const std::multiset<std::string> ruleSet(rules.begin(), rules.end());
    // libical writes BYMONTHDAY before BYMONTH; the order of the parts means nothing.
    EXPECT_EQ(ruleSet, (std::multiset<std::string>{
                           "FREQ=YEARLY;BYMONTHDAY=29;BYMONTH=2", "FREQ=MONTHLY;BYMONTHDAY=31",
                           "FREQ=WEEKLY", "FREQ=WEEKLY", "FREQ=YEARLY;BYMONTHDAY=25;BYMONTH=12"}));
    // The prefix stops before the ';' or ':', so the parameter part is kept and distinguishes
    // date-only starts from floating times.
    const std::vector<std::string> starts = Lines(ics, "DTSTART");
    EXPECT_NE(std::find(starts.begin(), starts.end(), ";VALUE=DATE:20100131"), starts.end());
    EXPECT_NE(std::find(starts.begin(), starts.end(), ":20040229T210000"), starts.end());
    EXPECT_NE(std::find(starts.begin(), starts.end(), ":20100304T000000"), starts.end());
    EXPECT_NE(
        std::find(Lines(ics, "CATEGORIES:").begin(), Lines(ics, "CATEGORIES:").end(), "Music"),
        Lines(ics, "CATEGORIES:").end());
    EXPECT_EQ(Lines(ics, "DESCRIPTION:").front(), "Concerts and dates");
}

// The UID list is identical under two different names options, so UIDs do not depend on the
// displayed text. A field-for-field copy still gets its own UID.
TEST(ICalendarTest, UidsAreStableAcrossExportsAndDistinctForIdenticalEntries) {
    SampleSchedules samples;
    tMasterSchedule master = SampleSchedules::Load({"Events.vks"});
    // The twin copies every field of the first entry, so nothing in the record itself tells the
    // two apart.
    auto twin = std::make_unique<tGameRec>(*master.Games[0]);
    master.Games.push_back(std::move(twin));
    const std::vector<std::string> first =
        Lines(ExportICalendar(master, NamesOptionCombined, NoProgress()), "UID:");
    const std::vector<std::string> second =
        Lines(ExportICalendar(master, NamesOptionPlace, NoProgress()), "UID:");
    EXPECT_EQ(first, second);
    // A set of the UIDs has as many members as the list only when no UID repeats.
    EXPECT_EQ(std::set<std::string>(first.begin(), first.end()).size(), first.size());
    // Another file with the same entry is another event.
    EXPECT_NE(EntryUid("A.vks", *master.Games[0], 1), EntryUid("B.vks", *master.Games[0], 1));
}

// One import case: the event lines, the repeat kind expected on the single entry, and a fragment
// expected in the single report line.
struct RuleCase {
    const char* Lines;
    std::uint32_t Repeat;  // the repeat flag imported
    const char* Report;    // a part of the one report line, or "" for none
};

// 14 March 2027 is a Sunday.
const RuleCase kRuleCases[] = {
    {"DTSTART:20270314T200000\r\nRRULE:FREQ=WEEKLY\r\n", gfWeekly, ""},
    {"DTSTART:20270314T200000\r\nRRULE:FREQ=WEEKLY;BYDAY=SU;WKST=MO\r\n", gfWeekly, ""},
    {"DTSTART:20270314T200000\r\nRRULE:FREQ=WEEKLY;BYDAY=MO\r\n", gfOnce, "BYDAY=MO"},
    {"DTSTART:20270314T200000\r\nRRULE:FREQ=WEEKLY;BYDAY=SU,WE\r\n", gfOnce, "BYDAY=WE,SU"},
    {"DTSTART:20270314T200000\r\nRRULE:FREQ=WEEKLY;INTERVAL=2\r\n", gfOnce, "INTERVAL=2"},
    {"DTSTART:20270314T200000\r\nRRULE:FREQ=WEEKLY;COUNT=5\r\n", gfOnce, "COUNT=5"},
    {"DTSTART:20270314T200000\r\nRRULE:FREQ=WEEKLY;UNTIL=20270601T000000\r\n", gfOnce, "UNTIL="},
    {"DTSTART:20270314T200000\r\nRRULE:FREQ=DAILY\r\n", gfOnce, "FREQ=DAILY"},
    {"DTSTART:20270314T200000\r\nRRULE:FREQ=MONTHLY\r\n", gfMonthly, ""},
    {"DTSTART:20270314T200000\r\nRRULE:FREQ=MONTHLY;BYMONTHDAY=14\r\n", gfMonthly, ""},
    {"DTSTART:20270314T200000\r\nRRULE:FREQ=MONTHLY;BYMONTHDAY=15\r\n", gfOnce, "BYMONTHDAY=15"},
    {"DTSTART:20270314T200000\r\nRRULE:FREQ=MONTHLY;BYDAY=2SU\r\n", gfOnce, "BYDAY=2SU"},
    {"DTSTART:20270314T200000\r\nRRULE:FREQ=YEARLY\r\n", gfYearly, ""},
    {"DTSTART:20270314T200000\r\nRRULE:FREQ=YEARLY;BYMONTH=3;BYMONTHDAY=14\r\n", gfYearly, ""},
    {"DTSTART:20270314T200000\r\nRRULE:FREQ=YEARLY;BYMONTH=4\r\n", gfOnce, "BYMONTH=4"},
    {"DTSTART:20270314T200000\r\nRRULE:FREQ=WEEKLY\r\nEXDATE:20270321T200000\r\n", gfOnce,
     "EXDATE"},
    {"DTSTART:20270314T200000\r\nRDATE:20270401T200000\r\n", gfOnce, "RDATE"},
    {"DTSTART;VALUE=DATE:20280229\r\nRRULE:FREQ=YEARLY\r\n", gfYearly, ""},
};

// A rule either maps exactly onto one of the program's repeat kinds or is imported once, with one
// report line that names the part that cannot be kept. Against a Sunday 14 March start: BYDAY=SU
// or BYMONTHDAY=14 only restate the start and are kept, while BYDAY=MO, INTERVAL, COUNT, UNTIL,
// EXDATE and RDATE are not. A yearly rule from 29 February 2028 stays yearly.
TEST(ICalendarTest, RulesMapExactlyOrAreImportedOnceAndReported) {
    for (const RuleCase& c : kRuleCases) {
        SCOPED_TRACE(c.Lines);
        tICalendarImport imported;
        std::string error;
        ASSERT_TRUE(ImportICalendar(Calendar(Event(c.Lines)), imported, error, NoProgress()));
        ASSERT_EQ(imported.Schedule.Games.size(), 1u);
        const tGameRec& entry = *imported.Schedule.Games[0];
        EXPECT_EQ(entry.Flags & gfRepeatMask, c.Repeat);
        // The repeat key bits must equal what RepeatKey derives from the imported kind and date,
        // for kept rules and one-time entries alike.
        EXPECT_EQ(entry.Flags & gfRepeatKeyMask, RepeatKey(c.Repeat, entry.DateTime));
        // An empty Report string means no report line is expected.
        if (*c.Report == 0) {
            EXPECT_EQ(imported.Report, std::vector<std::string>{});
        } else {
            ASSERT_EQ(imported.Report.size(), 1u);
            EXPECT_NE(imported.Report[0].find(c.Report), std::string::npos) << imported.Report[0];
            // Every reported rule leaves a one-time entry, and the line says so together with the
            // date it was placed on.
            EXPECT_NE(imported.Report[0].find("imported once, on "), std::string::npos);
        }
    }
}

// One start case: the computer's zone during import, the DTSTART lines, the expected text from
// LocalText, and an expected report fragment or "".
struct StartCase {
    const char* Zone;   // the computer's time zone
    const char* Lines;  // DTSTART and what goes with it
    const char* Date;   // expected local date and time, "YYYY-MM-DD HH:MM" or "YYYY-MM-DD"
    const char* Report;
};

const StartCase kStartCases[] = {
    {"UTC", "DTSTART;VALUE=DATE:20270314\r\n", "2027-03-14", ""},
    {"America/New_York", "DTSTART:20270314T200000\r\n", "2027-03-14 20:00", ""},
    {"UTC", "DTSTART:20270314T200000Z\r\n", "2027-03-14 20:00", ""},
    {"Europe/Berlin", "DTSTART:20270314T200000Z\r\n", "2027-03-14 21:00", ""},
    // New York is on daylight time from 14 March 2027 02:00: 20:00 there is midnight UTC.
    {"UTC", "DTSTART;TZID=America/New_York:20270314T200000\r\n", "2027-03-15 00:00", ""},
    {"UTC", "DTSTART;TZID=Nowhere/Nothing:20270314T200000\r\n", "2027-03-14 20:00",
     "time zone is not defined"},
    {"UTC", "DTSTART:20270314T200030\r\n", "2027-03-14 20:00", "seconds"},
    {"UTC", "DTSTART;VALUE=DATE:00011231\r\n", "0001-12-31", ""},
};

// Formats an entry the way StartCase.Date is written: the date only when gfNoTime is set,
// otherwise the date with hours and minutes taken from MinuteOfDay. Example: minute 1260 gives
// 1260 / 60 = 21 and 1260 % 60 = 0, so "21:00".
std::string LocalText(const tGameRec& entry) {
    const tDate d = DecodeDay(DayPart(entry.DateTime));
    char text[32];
    if ((entry.Flags & gfNoTime) != 0) {
        std::snprintf(text, sizeof text, "%04d-%02d-%02d", d.Year, d.Month, d.Day);
    } else {
        const int minute = MinuteOfDay(entry.DateTime);
        std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d", d.Year, d.Month, d.Day,
                      minute / 60, minute % 60);
    }
    return text;
}

// Date-only and floating starts keep their written date and time in any zone. A UTC start is
// converted into the computer's zone: Berlin is one hour ahead on 14 March 2027, so 20:00Z becomes
// 21:00. A TZID start is converted through its zone; an unknown TZID is read as floating and
// reported. Seconds are dropped and reported, and the year 1 is accepted.
TEST(ICalendarTest, StartsBecomeLocalDatesAndTimes) {
    for (const StartCase& c : kStartCases) {
        SCOPED_TRACE(std::string(c.Zone) + " " + c.Lines);
        // The zone is scoped to one iteration; it is restored before the next case sets its own.
        ScopedTimeZone zone(c.Zone);
        tICalendarImport imported;
        std::string error;
        ASSERT_TRUE(ImportICalendar(Calendar(Event(c.Lines)), imported, error, NoProgress()))
            << error;
        ASSERT_EQ(imported.Schedule.Games.size(), 1u);
        EXPECT_EQ(LocalText(*imported.Schedule.Games[0]), c.Date);
        if (*c.Report == 0) {
            EXPECT_EQ(imported.Report, std::vector<std::string>{});
        } else {
            ASSERT_EQ(imported.Report.size(), 1u);
            EXPECT_NE(imported.Report[0].find(c.Report), std::string::npos) << imported.Report[0];
        }
    }
}

// Several problems in one file, each of which must appear in the report. Of six events and one
// to-do, four entries are kept. The year-0 event, the changed occurrence and the to-do are left
// out but reported, and the cancelled event is kept but marked inactive.
TEST(ICalendarTest, WhatCannotBeHeldIsReportedNeverDroppedUnsaid) {
    const std::string ics = Calendar(
        Event("DTSTART:20270314T200000\r\n", "Snow \xE2\x98\x83 day \xE2\x82\xAC") +
        Event("DTSTART:00000101T200000\r\n", "Year nought") +
        Event("DTSTART:20270315T200000\r\nSTATUS:CANCELLED\r\n", "Called off") +
        Event("RECURRENCE-ID:20270321T200000\r\nDTSTART:20270322T200000\r\n", "Moved") +
        Event("DTSTART:20270316T200000\r\nCATEGORIES:A,B,C,D\r\nCATEGORIES:E,F,G\r\n", "Tags") +
        Event("DTSTART:20270317T200000\r\nRRULE:FREQ=WEEKLY\\;COUNT=3\r\n", "Bad rule") +
        "BEGIN:VTODO\r\nUID:t@test\r\nDTSTAMP:20270101T000000Z\r\nEND:VTODO\r\n");
    tICalendarImport imported;
    std::string error;
    ASSERT_TRUE(ImportICalendar(ics, imported, error, NoProgress())) << error;
    ASSERT_EQ(imported.Schedule.Games.size(), 4u);
    const tGameRec& snow = *imported.Schedule.Games[0];
    // Characters Windows-1252 cannot hold are left out of the stored text, and the others are
    // converted to its single-byte codes.
    EXPECT_EQ(snow.EventText, "Snow  day \x80");
    const tGameRec& cancelled = *imported.Schedule.Games[1];
    EXPECT_NE(cancelled.Flags & gfInactive, 0u);
    const tGameRec& tagged = *imported.Schedule.Games[2];
    // Categories from both CATEGORIES lines fill the six tags in order; the seventh cannot be kept
    // and is reported by name.
    EXPECT_EQ(TagCaptions(imported.Schedule.Tags, tagged.Flags),
              (std::vector<std::string>{"A", "B", "C", "D", "E", "F"}));

    // The report lines are joined into one string so each expected fragment can be found wherever
    // it lies.
    const std::string report = [&] {
        std::string all;
        for (const std::string& line : imported.Report) {
            all += line + "\n";
        }
        return all;
    }();
    for (const char* expected :
         {"\"Snow \xE2\x98\x83 day \xE2\x82\xAC\": characters Windows-1252 cannot hold were left "
          "out of the text: \xE2\x98\x83",
          "outside 1 January 0001 - 31 December 9999; not imported", "\"Called off\": cancelled",
          "\"Moved\": a changed occurrence (of 2027-03-21)",
          "\"G\" is not kept: a schedule has six tags",
          "To-dos not imported (a schedule holds events only): 1"}) {
        EXPECT_NE(report.find(expected), std::string::npos) << expected << "\n" << report;
    }
}

// Each case must make the import return false and set an error: text with no VCALENDAR (the empty
// string included), a calendar with no events, and a calendar whose only event lies outside the
// date range.
TEST(ICalendarTest, RefusesWhatIsNoCalendarOrHoldsNoEvent) {
    struct Case {
        std::string Text;
        const char* Error;
    };
    const Case cases[] = {
        {"just some text", "not an iCalendar file"},
        {"", "not an iCalendar file"},
        {Calendar(""), "no events"},
        {Calendar(Event("DTSTART:00000101T200000\r\n")), "No event of the calendar"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Text);
        tICalendarImport imported;
        std::string error;
        EXPECT_FALSE(ImportICalendar(c.Text, imported, error, NoProgress()));
        EXPECT_NE(error.find(c.Error), std::string::npos) << error;
    }
}

}  // namespace

/*
 * Tests the week view. RefreshWeekView produces a week's rows and AllRows flattens them: a header,
 * then for each day one row per entry with the date only on the first, then a blank row. Loaded
 * builds its master from fixture files by pointing SchedulesFolder at them only while loading; an
 * empty list yields the default schedule. EmptyWeek gives the expected rows for a week with no
 * entries. One test builds its master in code with the master_test helpers and SetBits instead.
 * The calendar's two ends are tested through SevenDayStep and the weeks near them.
 */
#include "model/WeekRows.h"

#include <gtest/gtest.h>

#include "MasterTestSchedules.h"
#include "model/DayText.h"
#include "model/EnglishLocaleTexts.h"
#include "model/Folders.h"
#include "model/ScheduleLoader.h"
#include "support/RecordingPrompts.h"

using namespace master_test;

namespace {

const tEnglishLocaleTexts kEnglish;
// Five columns: date, text, time, tags and repeat rule.
const tGridRow kHeader = {"", "", "", "Tags", "Repeats on..."};
const tGridRow kBlank = {};

// The master schedule as the window loads it, from fixture files (none: the default schedule).
struct Loaded {
    tMasterSchedule master;
    tDayTables tables;

    // SchedulesFolder is restored right after the load. The test fails if loading raised any
    // error.
    explicit Loaded(std::vector<std::string> shown) {
        const std::string saved = SchedulesFolder;
        SchedulesFolder = VELMAR_FIXTURES;
        ScopedRecordingPrompts prompts;
        LoadShownSchedules(shown, master, tables, NoProgress(), false, kEnglish);
        SchedulesFolder = saved;
        EXPECT_TRUE(prompts.Errors.empty());
    }

    std::vector<tGridRow> Week(int year, int month, int day) const {
        return AllRows(RefreshWeekView(master, tables, EncodeDay(year, month, day), kEnglish, {}));
    }
};

// A week of date-only rows from a first day.
std::vector<tGridRow> EmptyWeek(int year, int month, int day) {
    std::vector<tGridRow> rows{kHeader};
    for (int i = 0; i < 7; ++i) {
        rows.push_back({DayText(EncodeDay(year, month, day) + i, false, false, kEnglish)});
    }
    rows.push_back(kBlank);
    return rows;
}

// The weekly entry begins on 3 March 2010, a Wednesday, so the week of 22 February has no rows for
// it.
TEST(WeekRowsTest, WeeklyEntryListedFromItsFirstWednesdayOn) {
    const Loaded events({"Events.vks"});
    EXPECT_EQ(events.Week(2010, 3, 1),
              (std::vector<tGridRow>{
                  kHeader,
                  {"3/1/2010"},
                  {"3/2/2010"},
                  {"3/3/2010", "Caf\u00e9 night \u20ac 5", "7:00 PM", "Music; Outdoor", "Wed"},
                  {"", "Noon meeting", "12:00 PM", "", ""},
                  {"3/4/2010", "Midnight release", "12:00 AM", "", ""},
                  {"3/5/2010"},
                  {"3/6/2010"},
                  {"3/7/2010"},
                  kBlank,
              }));
    EXPECT_EQ(events.Week(2010, 2, 22), EmptyWeek(2010, 2, 22));

    // Later weeks: the weekly and the monthly entry on the 31st, in master order; the yearly
    // leap-day entry only in leap years.
    const auto march = events.Week(2010, 3, 29);
    EXPECT_EQ(march[3], (tGridRow{"3/31/2010", "Rent due", "", "", "Day 31"}));
    EXPECT_EQ(march[4][1], "Caf\u00e9 night \u20ac 5");
    const auto leap = events.Week(2012, 2, 29);
    EXPECT_EQ(leap[1], (tGridRow{"2/29/2012", "Leap day party", "9:00 PM", "", "Feb 29"}));
    EXPECT_EQ(leap[2],
              (tGridRow{"", "Caf\u00e9 night \u20ac 5", "7:00 PM", "Music; Outdoor", "Wed"}));
    // 2013 is not a leap year, so the yearly leap-day entry must not appear in any row.
    for (const tGridRow& row : events.Week(2013, 2, 26)) {
        EXPECT_NE(row[1], "Leap day party") << row[0];
    }
}

TEST(WeekRowsTest, DefaultScheduleNewYearFrom1950) {
    const Loaded defaults({});
    EXPECT_EQ(defaults.Week(1949, 1, 1), EmptyWeek(1949, 1, 1));
    // In the week from 29 December 1949, index 3 is the 31st, still empty, and index 4 is 1
    // January 1950, the first year the default entry shows.
    const auto turn = defaults.Week(1949, 12, 29);
    EXPECT_EQ(turn[3], (tGridRow{"12/31/1949"}));
    EXPECT_EQ(turn[4], (tGridRow{"1/1/1950", "New Year", "", "", "Jan 1"}));
    EXPECT_EQ(defaults.Week(2026, 1, 1)[1], (tGridRow{"1/1/2026", "New Year", "", "", "Jan 1"}));
}

// On a given day the repeating entries come first, in master order, followed by the one-time
// entries. For 10 March that gives header, Club, Early and Late, six more date rows and the blank
// row: 11 rows in all.
TEST(WeekRowsTest, RepeatOccurrencesComeBeforeOneTimeEntriesOfTheDay) {
    tMasterSchedule master;
    const std::int32_t events = AddSchedule(master, skNoName, {}, 2010, 2011);
    // A yearly and a weekly entry that both begin on 3 March 2010, the yearly one first in the
    // list: both must be found that day, whichever key the walk starts from.
    const double morning = At(2010, 3, 3, 8, 0);
    AddEntry(master, events, morning, Repeats(gfYearly, morning), NoNameID, NoNameID, "Birthday");
    AddEntry(master, events, At(2010, 3, 3, 9, 0), gfOnce, NoNameID, NoNameID, "Dentist");
    const double evening = At(2010, 3, 3, 20, 0);
    AddEntry(master, events, evening, Repeats(gfWeekly, evening), NoNameID, NoNameID, "Club");
    AddEntry(master, events, At(2010, 3, 10, 8, 0), gfOnce, NoNameID, NoNameID, "Early");
    AddEntry(master, events, At(2010, 3, 10, 23, 0), gfOnce | gfTag3 | gfTag5, NoNameID, NoNameID,
             "Late");
    ScopedRecordingPrompts prompts;
    tDayTables tables;
    // SetBits fills the day tables from the master; the week views read both.
    ASSERT_TRUE(SetBits(master, tables));

    const auto week = [&](int month, int day) {
        return AllRows(RefreshWeekView(master, tables, EncodeDay(2010, month, day), kEnglish, {}));
    };
    const auto first = week(3, 3);
    EXPECT_EQ(first[1], (tGridRow{"3/3/2010", "Birthday", "8:00 AM", "", "Mar 3"}));
    EXPECT_EQ(first[2], (tGridRow{"", "Club", "8:00 PM", "", "Wed"}));
    EXPECT_EQ(first[3], (tGridRow{"", "Dentist", "9:00 AM", "", ""}));
    EXPECT_EQ(first[4][0], "3/4/2010");

    const auto second = week(3, 10);
    EXPECT_EQ(second[1], (tGridRow{"3/10/2010", "Club", "8:00 PM", "", "Wed"}));
    EXPECT_EQ(second[2], (tGridRow{"", "Early", "8:00 AM", "", ""}));
    EXPECT_EQ(second[3], (tGridRow{"", "Late", "11:00 PM", "TV; Cup", ""}));
    EXPECT_EQ(second[4][0], "3/11/2010");
    EXPECT_EQ(second.size(), 11u);
}

TEST(WeekRowsTest, WeeksAtTheEndsOfTheCalendar) {
    const Loaded defaults({});
    const std::int32_t dec28 = EncodeDay(9999, 12, 28);
    const std::int32_t jan3 = EncodeDay(1, 1, 3);
    // Stepping forward is capped at MaxDayCount and stepping back at MinDayCount, while steps away
    // from the ends move exactly seven days.
    EXPECT_EQ(SevenDayStep(dec28, true), MaxDayCount);
    EXPECT_EQ(SevenDayStep(EncodeDay(9999, 12, 20), true), EncodeDay(9999, 12, 27));
    EXPECT_EQ(SevenDayStep(jan3, false), MinDayCount);
    EXPECT_EQ(SevenDayStep(jan3, true), EncodeDay(1, 1, 10));

    // 31 December 9999 is never listed: its week has only the header and the blank row.
    EXPECT_EQ(AllRows(RefreshWeekView(defaults.master, defaults.tables, MaxDayCount, kEnglish, {})),
              (std::vector<tGridRow>{kHeader, kBlank}));
    // From 28 December 9999 only the 28th, 29th and 30th are listed, so the week has header, three
    // date rows and blank: 5 rows, with the 30th at index 3.
    const auto last = defaults.Week(9999, 12, 28);
    ASSERT_EQ(last.size(), 5u);
    EXPECT_EQ(last[3][0], "12/30/9999");
    EXPECT_EQ(defaults.Week(1, 1, 1), EmptyWeek(1, 1, 1));
}

}  // namespace

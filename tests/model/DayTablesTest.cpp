/*
 * Checks how SetBits fills tDayTables from a master schedule and how DayHasEntry then answers for
 * a date. Each test builds schedules and entries with the master_test helpers and runs SetBits
 * with prompts recorded. It then inspects the tables and queries days both by year, month and day
 * and by day count. Cases cover yearly, monthly, weekly and one-time entries, an entry dated
 * before the schedule's first year, records outside the header's years or with an out-of-range
 * repeat key, and an empty master schedule.
 */
#include "model/DayTables.h"

#include <gtest/gtest.h>

#include "MasterTestSchedules.h"
#include "support/RecordingPrompts.h"

using namespace master_test;

namespace {

struct DayCase {
    int Year;
    int Month;
    int Day;
    bool Expected;
};

// Asks both DayHasEntry overloads for each case, so the calendar-date form and the day-count form
// must agree.
void ExpectDays(const tMasterSchedule& master, const tDayTables& tables,
                const std::vector<DayCase>& cases) {
    for (const DayCase& c : cases) {
        EXPECT_EQ(DayHasEntry(&master, tables, c.Year, c.Month, c.Day), c.Expected)
            << c.Year << "-" << c.Month << "-" << c.Day;
        EXPECT_EQ(DayHasEntry(&master, tables, EncodeDay(c.Year, c.Month, c.Day)), c.Expected)
            << c.Year << "-" << c.Month << "-" << c.Day << " as a day count";
    }
}

TEST(DayTablesTest, RepeatingEntriesFallOnMatchingDaysFromTheirFirstDate) {
    tMasterSchedule master;
    const std::int32_t events = AddSchedule(master, skNoName, {}, 2004, 2010);
    const double leapDay = At(2004, 2, 29, 21, 0);
    AddEntry(master, events, leapDay, Repeats(gfYearly, leapDay), NoNameID, NoNameID, "Leap");
    const double rent = At(2010, 1, 31);
    AddEntry(master, events, rent, gfNoTime | Repeats(gfMonthly, rent), NoNameID, NoNameID, "Rent");
    const double wednesday = At(2010, 3, 3, 19, 0);  // a Wednesday
    AddEntry(master, events, wednesday, Repeats(gfWeekly, wednesday), NoNameID, NoNameID, "Cafe");
    AddEntry(master, events, At(2010, 6, 6, 20, 30), gfOnce, NoNameID, NoNameID, "Concert");

    ScopedRecordingPrompts prompts;
    tDayTables tables;
    ASSERT_TRUE(SetBits(master, tables));
    EXPECT_TRUE(prompts.Errors.empty());
    // After SetBits the master's year range matches the schedule's 2004 to 2010.
    EXPECT_EQ(master.FirstYear, 2004);
    EXPECT_EQ(master.LastYear, 2010);
    // RepeatList holds the indices of the three repeating entries in order; the one-time concert
    // at index 3 is left out.
    EXPECT_EQ(tables.RepeatList, (std::vector<std::int32_t>{0, 1, 2}));
    // FirstRepeatDate keeps a repeating entry's first day as a day count, here the leap-day
    // entry's.
    EXPECT_EQ(tables.FirstRepeatDate[98], EncodeDay(2004, 2, 29));
    EXPECT_EQ(tables.FirstRepeatPos[4], 2);

    ExpectDays(master, tables,
               {
                   // Yearly on 29 February: only leap years; 1 March has its own key.
                   {2004, 2, 29, true},
                   {2008, 2, 29, true},
                   {2005, 2, 28, false},
                   {2005, 3, 1, false},
                   {2003, 2, 28, false},
                   // Monthly on the 31st: only months that have one, from January 2010.
                   {2010, 1, 31, true},
                   {2010, 3, 31, true},
                   {2011, 8, 31, true},
                   {2010, 4, 30, false},
                   {2009, 12, 31, false},
                   // Weekly from Wednesday 3 March 2010, in later months and years too.
                   {2010, 3, 3, true},
                   {2010, 3, 10, true},
                   {2031, 7, 2, true},
                   {2010, 2, 24, false},
                   {2010, 3, 9, false},
                   // Once: its own day only.
                   {2010, 6, 6, true},
                   {2011, 6, 6, false},
                   // Before the first year nothing is looked up.
                   {2003, 3, 31, false},
               });
    // With no master schedule, DayHasEntry answers false.
    EXPECT_FALSE(DayHasEntry(nullptr, tables, 2010, 6, 6));
}

TEST(DayTablesTest, EntryBeforeFirstYearStopsWithErrorNine) {
    tMasterSchedule master;
    const std::int32_t events = AddSchedule(master, skNoName, {}, 2020, 2021);
    const double first = At(2020, 5, 5);
    AddEntry(master, events, first, Repeats(gfWeekly, first));
    // Dated 2019, before the schedule's first year 2020, this entry makes SetBits fail.
    AddEntry(master, events, At(2019, 12, 31), gfOnce);
    const double after = At(2021, 1, 1);
    AddEntry(master, events, after, Repeats(gfYearly, after));

    ScopedRecordingPrompts prompts;
    tDayTables tables;
    EXPECT_FALSE(SetBits(master, tables));
    // The failure is reported once through the prompts, as error -9 with its message.
    EXPECT_EQ(prompts.ErrorNumbers(), std::vector<int>{-9});
    EXPECT_EQ(prompts.Errors[0].Message, "Error setting bits.");
    // What was built before the failure stays.
    EXPECT_EQ(tables.RepeatList, std::vector<std::int32_t>{0});
    EXPECT_TRUE(DayHasEntry(&master, tables, 2020, 5, 12));
    // The yearly entry after the failing one was never reached, so its day is not marked.
    EXPECT_FALSE(DayHasEntry(&master, tables, 2021, 1, 1));
}

TEST(DayTablesTest, UnusualRecordsNeitherFailNorReachOutsideTheTables) {
    tMasterSchedule master;
    // The header's year range ends before the last entry (a file not saved in date order).
    const std::int32_t events = AddSchedule(master, skNoName, {}, 2020, 2020);
    AddEntry(master, events, At(2020, 3, 1), gfOnce);
    AddEntry(master, events, At(2023, 12, 31), gfOnce);
    // A repeat key beyond the 405 keys counts as no repeat.
    AddEntry(master, events, At(2020, 4, 1), gfYearly | 0x1FF);

    ScopedRecordingPrompts prompts;
    tDayTables tables;
    // SetBits still succeeds without a prompt: the 2023 entry is found, and the entry with the bad
    // key is marked on its own day only and stays out of RepeatList.
    EXPECT_TRUE(SetBits(master, tables));
    EXPECT_TRUE(prompts.Errors.empty());
    EXPECT_TRUE(tables.RepeatList.empty());
    ExpectDays(master, tables, {{2023, 12, 31, true}, {2020, 4, 1, true}, {2021, 4, 1, false}});
}

TEST(DayTablesTest, EmptyMasterScheduleHasNoDays) {
    tMasterSchedule master;
    tDayTables tables;
    EXPECT_TRUE(SetBits(master, tables));
    // With no schedules the year range keeps its starting values, first 9999 and last 0, and no
    // day bits are made.
    EXPECT_EQ(master.FirstYear, 9999);
    EXPECT_EQ(master.LastYear, 0);
    EXPECT_TRUE(tables.GameDayBits.empty());
    ExpectDays(master, tables, {{9999, 12, 31, false}, {2026, 1, 1, false}});
}

}  // namespace

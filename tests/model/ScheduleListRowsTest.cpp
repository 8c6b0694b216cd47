/*
 * Tests the grid rows that BuildScheduleList makes from a master schedule, a filter and text
 * options, using English texts. A list with entries starts with a header row and ends with a blank
 * row. Each passing entry gets one row of date, description, time, tags and repeat text, and the
 * date appears only on the first row of each day. DayOfRow and EntryOfRow map a row back to its
 * day and entry, and DayText formats a single day number.
 */
#include "model/ScheduleListRows.h"

#include <gtest/gtest.h>

#include "MasterTestSchedules.h"
#include "model/DayText.h"
#include "model/EnglishLocaleTexts.h"

using namespace master_test;

namespace {

const tEnglishLocaleTexts kEnglish;

// Builds the list and flattens it into rows so that a whole list can be compared with one
// EXPECT_EQ.
std::vector<tGridRow> Rows(const tMasterSchedule& master, const tScheduleFilter& filter = {},
                           const tListTextOptions& options = {}) {
    return AllRows(BuildScheduleList(master, filter, kEnglish, options));
}

// The five columns are date, description, time, tags and repeat; only the last two have header
// text.
const tGridRow kHeader = {"", "", "", "Tags", "Repeats on..."};
const tGridRow kBlank = {};

// Two games with names (rows deliberately not in ID order) and a few entries over two days.
struct Hoops {
    tMasterSchedule master;
    // Rows are added as Miami 6, Dallas 7, Atlanta 1, so a list that follows row order differs
    // from one that follows ID order.
    std::int32_t games =
        AddSchedule(master, skTwoName, {{6, "Miami"}, {7, "Dallas"}, {1, "Atlanta"}});
    std::int32_t events = AddSchedule(master, skNoName, {});
};

TEST(ScheduleListRowsTest, DateShowsOnlyOnTheFirstRowOfEachDay) {
    Hoops h;
    const double evening = At(2026, 11, 3, 19, 30);
    AddEntry(h.master, h.games, evening, gfOnce | gfTag1, 6, 7);
    AddEntry(h.master, h.games, evening, gfOnce | gfTag1 | gfTag3, 1, 3);  // ID 3 was deleted
    AddEntry(h.master, h.events, At(2026, 11, 3, 21, 0), gfOnce, NoNameID, NoNameID, "Party");
    const double monthly = At(2026, 11, 15);
    // Rent repeats monthly with no time, so its time cell stays empty and its repeat cell gives
    // the day of the month.
    AddEntry(h.master, h.events, monthly, gfNoTime | Repeats(gfMonthly, monthly), NoNameID,
             NoNameID, "Rent");

    // Deleted ID 3 shows as "unknown", and tags 1 and 3 are joined with "; ".
    EXPECT_EQ(Rows(h.master), (std::vector<tGridRow>{
                                  kHeader,
                                  {"11/3/2026", "Miami at Dallas", "7:30 PM", "Home", ""},
                                  {"", "Atlanta at unknown", "7:30 PM", "Home; TV", ""},
                                  {"", "Party", "9:00 PM", "", ""},
                                  {"11/15/2026", "Rent", "", "", "Day 15"},
                                  kBlank,
                              }));

    // The names option and the date options reach the cells.
    const auto rows = Rows(h.master, {}, {NamesOptionTeam, true, true});
    EXPECT_EQ(rows[1][0], "Tuesday, November 3, 2026 Tuesday");
    EXPECT_EQ(rows[1][1], "Miami Team at Dallas Team");
}

TEST(ScheduleListRowsTest, FilteredListShowsTheDateOnTheFirstPassingRow) {
    Hoops h;
    AddEntry(h.master, h.events, At(2026, 11, 3, 12, 0), gfOnce, NoNameID, NoNameID, "Lunch");
    AddEntry(h.master, h.games, At(2026, 11, 3, 19, 30), gfOnce, 6, 7);
    AddEntry(h.master, h.games, At(2026, 11, 3, 20, 0), gfOnce, 1, 6);
    AddEntry(h.master, h.events, At(2026, 11, 4, 12, 0), gfOnce, NoNameID, NoNameID, "Lunch");

    // With the games schedule chosen, the noon lunch is filtered out, so the 3 November date moves
    // to the first game row.
    EXPECT_EQ(Rows(h.master, {h.games, -1}),
              (std::vector<tGridRow>{
                  kHeader,
                  {"11/3/2026", "Miami at Dallas", "7:30 PM", "", ""},
                  {"", "Atlanta at Miami", "8:00 PM", "", ""},
                  kBlank,
              }));
    // In the events filter, row 2 is the second lunch, the first row of 4 November.
    EXPECT_EQ(Rows(h.master, {h.events, -1})[2][0], "11/4/2026");
    // A name filter keeps rows naming the team in either place.
    EXPECT_EQ(Rows(h.master, {h.games, 1}).size(), 3u);
    // Miami, ID 6, plays in both games, giving the header, two rows and the blank row, compared
    // with a single row for Atlanta.
    EXPECT_EQ(Rows(h.master, {h.games, 6}).size(), 4u);
}

TEST(ScheduleListRowsTest, UnknownNameFilterNeverShowsEntriesWithoutNames) {
    Hoops h;
    const std::int32_t calls = AddSchedule(h.master, skOneName, {{5, "Denver"}});
    AddEntry(h.master, h.games, At(2026, 11, 3, 19, 30), gfOnce, 6, 7);
    AddEntry(h.master, h.games, At(2026, 11, 4, 19, 30), gfOnce, 6, 3);  // second name deleted
    AddEntry(h.master, h.events, At(2026, 11, 4, 20, 0), gfOnce, NoNameID, NoNameID, "Party");
    AddEntry(h.master, calls, At(2026, 11, 5, 9, 0), gfOnce, 5, NoNameID, "call");
    AddEntry(h.master, calls, At(2026, 11, 5, 10, 0), gfOnce, 8, NoNameID, "call");

    struct Case {
        tScheduleFilter Filter;
        std::vector<std::string> Descriptions;
    };
    // Team 0 passes only entries whose name ID has no row, so no-name events never pass. One-name
    // entries show as "name: text".
    const std::vector<Case> cases = {
        {{h.games, 0}, {"Miami at unknown"}},
        {{h.events, 0}, {}},
        {{calls, 0}, {"unknown: call"}},
        {{calls, -1}, {"Denver: call", "unknown: call"}},
    };
    for (const Case& c : cases) {
        const auto rows = Rows(h.master, c.Filter);
        std::vector<std::string> descriptions;
        // The rows between the header and the blank row are the entries; their description column
        // is collected.
        for (std::size_t r = 1; r + 1 < rows.size(); ++r) {
            descriptions.push_back(rows[r][1]);
        }
        EXPECT_EQ(descriptions, c.Descriptions) << c.Filter.SelectedSchedule;
        EXPECT_EQ(rows.front(), kHeader);
        EXPECT_EQ(rows.back(), kBlank);
    }
}

TEST(ScheduleListRowsTest, EmptyMasterKeepsOneEmptyRow) {
    tMasterSchedule master;
    AddSchedule(master, skNoName, {});
    const tScheduleListRows list = BuildScheduleList(master, {}, kEnglish, {});
    // With no entries the list is the blank row alone, with no header. DayOfRow gives no day for
    // row 0 or for the row past the end.
    EXPECT_EQ(AllRows(list), std::vector<tGridRow>{kBlank});
    EXPECT_FALSE(list.DayOfRow(0));
    EXPECT_FALSE(list.DayOfRow(1));
}

TEST(ScheduleListRowsTest, DayOfRowGivesTheEntryDayOrNoDate) {
    Hoops h;
    AddEntry(h.master, h.events, At(2010, 3, 14, 20, 0), gfOnce, NoNameID, NoNameID, "Show");
    AddEntry(h.master, h.events, At(2010, 3, 15, 9, 0), gfOnce, NoNameID, NoNameID, "");
    AddEntry(h.master, h.games, At(2010, 3, 16, 9, 0), gfOnce, 6, 7);

    const tScheduleListRows all = BuildScheduleList(h.master, {}, kEnglish, {});
    EXPECT_EQ(all.DayOfRow(1), EncodeDay(2010, 3, 14));
    // Row 2 is the first row of 15 March, yet its empty description means no day is returned.
    EXPECT_FALSE(all.DayOfRow(2));  // nothing in column 1
    EXPECT_EQ(all.DayOfRow(3), EncodeDay(2010, 3, 16));
    EXPECT_FALSE(all.DayOfRow(4));  // the blank last row
    EXPECT_FALSE(all.DayOfRow(0));

    // With one schedule chosen, row 1 is that schedule's first passing entry.
    const tScheduleListRows games = BuildScheduleList(h.master, {h.games, -1}, kEnglish, {});
    EXPECT_EQ(games.DayOfRow(1), EncodeDay(2010, 3, 16));
    // EntryOfRow gives 2, the third entry added to the master schedule.
    EXPECT_EQ(games.EntryOfRow(1), 2);
    EXPECT_FALSE(games.DayOfRow(2));

    // A filter no entry passes: header and blank row only.
    const tScheduleListRows none = BuildScheduleList(h.master, {h.games, 5}, kEnglish, {});
    // No entry passes name 5 in the games schedule.
    EXPECT_EQ(none.RowCount(), 2);
    EXPECT_FALSE(none.DayOfRow(1));
}

TEST(ScheduleListRowsTest, FirstEntryOnDayZeroShowsItsDate) {
    tMasterSchedule master;
    const std::int32_t events = AddSchedule(master, skNoName, {}, 1899, 1900);
    // Both entries fall on day number 0. The first row must still show its date, and the second
    // shows none because it is on the same day.
    AddEntry(master, events, 0.5, gfOnce, NoNameID, NoNameID, "Old");  // 30 December 1899, noon
    AddEntry(master, events, 0.75, gfOnce, NoNameID, NoNameID, "Older");
    const auto rows = Rows(master);
    EXPECT_EQ(rows[1][0], "12/30/1899");
    EXPECT_EQ(rows[2][0], "");
}

TEST(DayTextTest, DateAndDayNameFormats) {
    // 14 March 2010 is a Sunday, so both the short and the long day names apply.
    const std::int32_t sunday = EncodeDay(2010, 3, 14);
    struct Case {
        bool LongDates;
        bool DayNames;
        std::string Expected;
    };
    for (const Case& c : std::vector<Case>{
             {false, false, "3/14/2010"},
             {false, true, "3/14/2010 Sun"},
             {true, false, "Sunday, March 14, 2010"},
             {true, true, "Sunday, March 14, 2010 Sunday"},
         }) {
        EXPECT_EQ(DayText(sunday, c.LongDates, c.DayNames, kEnglish), c.Expected);
    }
    // A day number past MaxDayCount formats as an empty string.
    EXPECT_EQ(DayText(MaxDayCount + 1, false, false, kEnglish), "");
}

}  // namespace

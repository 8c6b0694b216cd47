/*
 * Checks the clipboard text built from the schedule list and from the one-week view. A shared
 * fixture holds two no-name schedules with three entries and runs SetBits to fill its day tables.
 * It turns a filter and a grid selection into copy text through BuildScheduleList, the filter item
 * lists and ScheduleCopyText. Each expected string has the caption heading, the schedule lines, a
 * blank line, then tab-separated cells, ending lines with CRLF unless another line end is passed.
 */
#include "model/CopyText.h"

#include <gtest/gtest.h>

#include "MasterTestSchedules.h"
#include "model/EnglishLocaleTexts.h"
#include "model/ScheduleListRows.h"
#include "model/WeekRows.h"

using namespace master_test;

namespace {

// One English locale, shared read-only by every test.
const tEnglishLocaleTexts kEnglish;

// Two schedules described Soccer and Chess, three entries over two days.
struct SoccerAndChess {
    tMasterSchedule master;
    tDayTables tables;

    SoccerAndChess() {
        const std::int32_t soccer = AddSchedule(master, skNoName, {}, 2026, 2026);
        const std::int32_t chess = AddSchedule(master, skNoName, {}, 2026, 2026);
        master.Schedules[0]->Description = "Soccer";
        master.Schedules[1]->Description = "Chess";
        AddEntry(master, soccer, At(2026, 11, 3, 19, 30), gfOnce | gfTag1, NoNameID, NoNameID,
                 "Final");
        AddEntry(master, chess, At(2026, 11, 3), gfOnce | gfNoTime, NoNameID, NoNameID, "Blitz");
        const double weekly = At(2026, 11, 4, 18, 0);
        // The weekly entry shows "Wed" in the last copied column.
        AddEntry(master, chess, weekly, Repeats(gfWeekly, weekly), NoNameID, NoNameID, "Club");
        SetBits(master, tables);
    }

    // Builds list rows for the filter, then passes the item number as SelectedSchedule + 1 and the
    // team filter text that TeamFilterItemIndex picks.
    std::string Copy(const tScheduleFilter& filter, const tGridRect& selection) const {
        const tScheduleListRows rows = BuildScheduleList(master, filter, kEnglish, {});
        const std::vector<std::string> items = ScheduleFilterItems(master);
        const std::vector<std::string> teams = TeamFilterItems(master, filter, NamesOptionPlace);
        return ScheduleCopyText(
            rows, selection, MainWindowCaption, items, filter.SelectedSchedule + 1,
            teams[static_cast<std::size_t>(TeamFilterItemIndex(master, filter))]);
    }
};

TEST(CopyTextTest, FullScheduleCopyListsEverySchedule) {
    const SoccerAndChess s;
    // This selection copies the whole list: every schedule's description under the heading, every
    // cell of each row, and a trailing row of empty cells.
    EXPECT_EQ(s.Copy({}, {2, 3, 2, 3}),
              " Velmar Calendar: Schedules\r\n"
              "    Soccer\r\n"
              "    Chess\r\n"
              "\r\n"
              "11/3/2026\tFinal\t7:30 PM\tHome\t\r\n"
              "\tBlitz\t\t\t\r\n"
              "11/4/2026\tClub\t6:00 PM\t\tWed\r\n"
              "\t\t\t\t\r\n");
}

TEST(CopyTextTest, SelectedBlockAndChosenSchedule) {
    const SoccerAndChess s;
    // A partial selection copies only some columns and adds "(Selected Dates)" to the heading.
    EXPECT_EQ(s.Copy({}, {1, 2, 2, 4}),
              " Velmar Calendar: Schedules (Selected Dates)\r\n"
              "    Soccer\r\n"
              "    Chess\r\n"
              "\r\n"
              "Blitz\t\r\n"
              "Club\t6:00 PM\r\n"
              "\t\r\n");
    // Choosing schedule 1 lists only Chess, with its filter text, and leaves out the Soccer row.
    EXPECT_EQ(s.Copy({1, -1}, {0, 0, 0, 0}),
              " Velmar Calendar: Schedules\r\n"
              "    Chess: All Games/Events\r\n"
              "\r\n"
              "11/3/2026\tBlitz\t\t\t\r\n"
              "11/4/2026\tClub\t6:00 PM\t\tWed\r\n"
              "\t\t\t\t\r\n");
}

TEST(CopyTextTest, WeekCopyHeadings) {
    const SoccerAndChess s;
    // The week from 9 November 2026 holds the weekly Club entry on Wednesday the 11th.
    const tWeekRows week =
        RefreshWeekView(s.master, s.tables, EncodeDay(2026, 11, 9), kEnglish, {});
    std::string expected =
        " Velmar Calendar: Games/Events: One Week\r\n"
        "\r\n";
    for (int day = 9; day <= 15; ++day) {
        expected += "11/" + std::to_string(day) + "/2026\t" +
                    (day == 11 ? "Club\t6:00 PM\t\tWed" : "\t\t\t") + "\r\n";
    }
    expected += "\t\t\t\t\r\n";
    // This selection copies all seven days with every column and ends with an empty row, as the
    // list copy does.
    EXPECT_EQ(WeekCopyText(week, {4, 1, 4, 1}, MainWindowCaption), expected);

    // Passing "\n" replaces CRLF; this smaller selection puts "Selected Dates" in the heading and
    // has no trailing empty row.
    EXPECT_EQ(WeekCopyText(week, {0, 2, 1, 3}, MainWindowCaption, "\n"),
              " Velmar Calendar: Games/Events: Selected Dates\n"
              "\n"
              "11/10/2026\t\n"
              "11/11/2026\tClub\n");
}

}  // namespace

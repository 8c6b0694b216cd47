/*
 * Checks tEditorRows, the grid text of an editor schedule, together with ValidateEntry and
 * FindInEditorRows working on it. Row 0 holds column headings, rows 1 onward hold the games, then
 * one blank row follows; column 0 is the row number. The tests cover cell text for two-, one- and
 * no-name schedules, and hand-written cells that last until a redisplay. They also cover
 * validation results as an error number and column, and a forward search from the row after the
 * current one, using a caller-supplied upper-casing function.
 */
#include "model/EditorRows.h"

#include <gtest/gtest.h>

#include "EditorTestSchedules.h"
#include "model/Cp1252.h"
#include "model/Cp1252Upper.h"
#include "model/EditorMode.h"
#include "model/EditorSearch.h"
#include "model/EnglishLocaleTexts.h"
#include "model/EntryValidation.h"

using namespace editor_test;

namespace {

// Reads every column of one row, so whole rows compare as vectors.
std::vector<std::string> Row(const tEditorRows& rows, int row) {
    std::vector<std::string> cells;
    for (int column = 0; column < rows.ColumnCount(); ++column) {
        cells.push_back(rows.Cell(row, column));
    }
    return cells;
}

TEST(EditorRowsTest, CellsOfEachKind) {
    tEnglishLocaleTexts locale;
    tEditorSchedule two;
    MakeTeams(two);
    // NameDisplay 1 shows place names; setting 2 below shows team names without rebuilding the
    // rows.
    two.NameDisplay = 1;
    // Name2 ID 55 has no names row, so it shows as "unknown"; the tag flags show as "Away; TV".
    AddGame(two, At(2001, 9, 5, 19, 30), gfYearly | (244 + 5 + 38) | gfTag2 | gfTag3, 6, 55);
    tEditorRows rows(two, locale);
    // One game gives three rows: the headings, the game, and the blank row.
    ASSERT_EQ(rows.RowCount(), 3);
    EXPECT_EQ(Row(rows, 0), (std::vector<std::string>{"", "Team 1", "at", "Team 2", "Date", "Time",
                                                      "Tags", "Repeats on..."}));
    EXPECT_EQ(Row(rows, 1), (std::vector<std::string>{"1", "Miami", "", "unknown", "5 Sep 2001 Wed",
                                                      "7:30 PM", "Away; TV", "Sep 5"}));
    EXPECT_EQ(Row(rows, 2), (std::vector<std::string>{"2", "", "", "", "", "", "", ""}));
    two.NameDisplay = 2;
    EXPECT_EQ(rows.Cell(1, 1), "Miami Team");

    tEditorSchedule one;
    one.Schedule.Kind = skOneName;
    SetTestNames(one, {{4, "Doe"}});
    // The Windows-1252 text shows as UTF-8, and gfInactive marks the row inactive.
    AddGame(one, At(2026, 1, 1), gfOnce | gfNoTime | gfInactive, 4, NoNameID, "Caf\xE9 call");
    tEditorRows oneRows(one, locale);
    EXPECT_EQ(Row(oneRows, 1), (std::vector<std::string>{"1", "Doe Combined", "Caf\xC3\xA9 call",
                                                         "1 Jan 2026 Thu", "", "", ""}));
    EXPECT_TRUE(oneRows.RowInactive(1));
    EXPECT_FALSE(oneRows.RowInactive(2));

    tEditorSchedule none;
    none.Schedule.Kind = skNoName;
    AddGame(none, At(2026, 1, 7), gfWeekly | 4 | gfNoTime, NoNameID, NoNameID, "Choir");
    AddGame(none, At(2026, 1, 7), gfNoTime, NoNameID, NoNameID, "No repeat bit");
    tEditorRows noRows(none, locale);
    EXPECT_EQ(Row(noRows, 0),
              (std::vector<std::string>{"", "Event", "Date", "Time", "Tags", "Repeats on..."}));
    EXPECT_EQ(Row(noRows, 1),
              (std::vector<std::string>{"1", "Choir", "7 Jan 2026 Wed", "", "", "Wed"}));
    // The game with no repeat kind bit shows "error" in the Repeats column.
    EXPECT_EQ(noRows.Cell(2, 5), "error");
    // Row 3 is the blank row after the two games, yet it still has its number.
    EXPECT_EQ(noRows.Cell(3, 0), "3");
}

TEST(EditorRowsTest, WrittenCellsLastUntilRedisplay) {
    tEnglishLocaleTexts locale;
    tEditorSchedule none;
    none.Schedule.Kind = skNoName;
    AddGame(none, At(2026, 1, 7), gfOnce, NoNameID, NoNameID, "Choir");
    tEditorRows rows(none, locale);
    // SetCell overrides a cell until that row or the whole grid is redisplayed; ClearRow blanks
    // every cell except the row number.
    rows.SetCell(2, 1, "typed");
    rows.SetCell(1, 1, "CHOIR");
    EXPECT_EQ(rows.Cell(2, 1), "typed");
    rows.RedisplayRow(2);
    EXPECT_EQ(rows.Cell(2, 1), "");
    rows.ClearRow(1);
    EXPECT_EQ(rows.Cell(1, 1), "");
    EXPECT_EQ(rows.Cell(1, 0), "1");
    rows.RedisplayAll();
    EXPECT_EQ(rows.Cell(1, 1), "Choir");
}

TEST(EditorRowsTest, Validation) {
    tEnglishLocaleTexts locale;
    struct Case {
        int Mode;
        std::int32_t Kind;
        std::vector<std::pair<int, std::string>> Cells;  // of row 1
        std::int32_t Name1;
        std::int32_t Name2;
        // Cells holds (column, text) pairs written to row 1; Expected is the error number and
        // column that ValidateEntry reports, or none.
        std::optional<tEntryProblem> Expected;
    };
    // In these cases a one-name entry with name ID 0 fails at column 1, and a two-name entry with
    // the same ID on both sides fails at column 3 with -16, while equal texts under different IDs
    // pass.
    const Case cases[] = {
        {emAdding, skNoName, {}, NoNameID, NoNameID, tEntryProblem{-27, 1}},
        {emAdding, skNoName, {{1, "x"}}, NoNameID, NoNameID, std::nullopt},
        {emEditing, skNoName, {}, NoNameID, NoNameID, tEntryProblem{-27, 1}},
        {emAdding, skOneName, {}, 0, NoNameID, tEntryProblem{-34, 1}},
        {emAdding, skOneName, {{1, "Doe"}}, 4, NoNameID, std::nullopt},  // the text may be empty
        {emAdding, skTwoName, {{3, "Dallas"}}, 0, 7, tEntryProblem{-31, 1}},
        {emAdding, skTwoName, {{1, "Miami"}}, 6, 0, tEntryProblem{-32, 3}},
        {emAdding, skTwoName, {{1, "Miami"}, {3, "Miami"}}, 6, 6, tEntryProblem{-16, 3}},
        // Two rows of the names file that show the same text are two teams.
        {emAdding, skTwoName, {{1, "New York"}, {3, "New York"}}, 6, 7, std::nullopt},
        {emEditing, skTwoName, {{1, "Miami"}, {3, "Miami"}}, 6, 6, tEntryProblem{-16, 3}},
        {emEditing, skTwoName, {{1, "unknown"}, {3, "Dallas"}}, 0, 7, std::nullopt},
        {emDeleting, skTwoName, {}, 0, 0, std::nullopt},
    };
    for (const Case& c : cases) {
        tEditorSchedule schedule;
        schedule.Schedule.Kind = c.Kind;
        tEditorRows rows(schedule, locale);
        // ClearRow sets up row 1 from blank, since the schedule has no games.
        rows.ClearRow(1);
        for (const auto& [column, text] : c.Cells) {
            rows.SetCell(1, column, text);
        }
        EXPECT_EQ(ValidateEntry(c.Mode, rows, 1, c.Name1, c.Name2), c.Expected)
            << "mode " << c.Mode << " kind " << c.Kind;
    }
}

TEST(EditorRowsTest, SearchRunsForwardFromTheRowAfterTheCurrentOne) {
    tEnglishLocaleTexts locale;
    tEditorSchedule none;
    none.Schedule.Kind = skNoName;
    AddGame(none, At(2026, 1, 7), gfOnce, NoNameID, NoNameID, "Choir");
    AddGame(none, At(2026, 1, 8), gfOnce, NoNameID, NoNameID, "Lunch");
    AddGame(none, At(2026, 1, 9), gfOnce, NoNameID, NoNameID, "choir again");
    tEditorRows rows(none, locale);
    // Upper-cases through Windows-1252 so the search can match without regard to case.
    const tUpperCase upper = [](const std::string& text) {
        std::string bytes;
        Utf8ToCp1252(text, bytes);
        return Cp1252ToUtf8(Cp1252Upper(bytes));
    };
    EXPECT_EQ(FindInEditorRows(rows, "choir", false, upper, 0), 1);
    EXPECT_EQ(FindInEditorRows(rows, "choir", false, upper, 1), 3);
    // With the flag true the search matches case, so "Choir" in row 1 is passed over.
    EXPECT_EQ(FindInEditorRows(rows, "choir", true, upper, 0), 3);
    EXPECT_EQ(FindInEditorRows(rows, "Jan 2026 Thu", true, upper, 0), 2);  // any column
    // Searching from row 3 only checks the rows after it and does not wrap back to the top, so
    // nothing is found.
    EXPECT_EQ(FindInEditorRows(rows, "choir", false, upper, 3), std::nullopt);
    EXPECT_EQ(FindInEditorRows(rows, "x", false, upper, 4), std::nullopt);  // the blank row
    // An empty search text finds nothing.
    EXPECT_EQ(FindInEditorRows(rows, "", false, upper, 0), std::nullopt);
}

}  // namespace

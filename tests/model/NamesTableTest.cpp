/*
 * Tests the tNamesTable editing model. Opened builds a table from lists shaped the way
 * ReadNamesFile returns them. The tests cover how IDs are handed out and never reused across add,
 * insert, delete and move, how the next ID is chosen on open, the full table, the combine modes,
 * which names a cell accepts, and when the table counts as changed since its last save.
 */
#include "model/NamesTable.h"

#include <gtest/gtest.h>

#include "support/RecordingPrompts.h"

namespace {

// The row IDs are collected in display order.
std::vector<std::int32_t> IDs(const tNamesTable& table) {
    std::vector<std::int32_t> ids;
    for (const tNameRow& row : table.Rows()) {
        ids.push_back(row.ID);
    }
    return ids;
}

// A table opened from lists as ReadNamesFile returns them.
tNamesTable Opened(const std::vector<tNameRow>& rows, std::int32_t storedNext) {
    std::vector<std::string> place{"unknown"}, team{"unknown"}, combined{"unknown"};
    tNamesIndexArray index{{0, 0}};
    for (const tNameRow& row : rows) {
        place.push_back(row.Place);
        team.push_back(row.Team);
        combined.push_back(row.Combined);
        // index.size() is taken before the push, so it equals the new row's position: 1, 2 and so
        // on.
        index.push_back({row.ID, static_cast<std::int32_t>(index.size())});
    }
    tNamesTable table;
    table.Open(place, team, combined, index, storedNext);
    return table;
}

TEST(NamesTableTest, IdsAfterAddInsertDeleteAndMoveAreNeverReused) {
    tNamesTable table;
    // A new table starts with one row, whose ID is 1.
    table.StartNew();
    EXPECT_EQ(IDs(table), (std::vector<std::int32_t>{1}));
    table.AddRow();
    table.AddRow();
    EXPECT_EQ(IDs(table), (std::vector<std::int32_t>{1, 2, 3}));
    // ID 2 is deleted and the next add gets 4, not 2. The insert at the top then gets 5, and a
    // moved row keeps its ID and its names.
    table.DeleteRow(1);
    table.AddRow();
    EXPECT_EQ(IDs(table), (std::vector<std::int32_t>{1, 3, 4}));
    table.SetName(0, 1, "Old first");
    table.InsertRow(0);
    EXPECT_EQ(IDs(table), (std::vector<std::int32_t>{5, 1, 3, 4}));
    EXPECT_EQ(table.Name(1, 1), "Old first");
    EXPECT_EQ(table.Name(0, 1), "");
    table.MoveRow(1, 3);
    EXPECT_EQ(IDs(table), (std::vector<std::int32_t>{5, 3, 4, 1}));
    EXPECT_EQ(table.Name(3, 1), "Old first");
    table.MoveRow(3, 0);
    EXPECT_EQ(IDs(table), (std::vector<std::int32_t>{1, 5, 3, 4}));
    EXPECT_EQ(table.NextNameID(), 6);
}

TEST(NamesTableTest, DeletingTheOnlyRowEmptiesItAndKeepsItsId) {
    tNamesTable table = Opened({{7, "A", "B", "A B"}}, 8);
    // Deleting the only row leaves one blank row that keeps ID 7.
    table.DeleteRow(0);
    ASSERT_EQ(table.RowCount(), 1);
    EXPECT_EQ(table.Row(0).ID, 7);
    EXPECT_TRUE(table.OnlyOneBlankLine());
}

TEST(NamesTableTest, TheLastIdIsHandedOutOnceThenTheTableIsFull) {
    ScopedRecordingPrompts prompts;
    // With the stored next ID at the maximum, one add hands that ID out. The following add and
    // insert each fail with -43, and the row count stays 2.
    tNamesTable table = Opened({{5, "A", "B", "C"}}, MaxNextNameID);
    EXPECT_TRUE(table.AddRow());
    EXPECT_EQ(table.Rows().back().ID, MaxNextNameID);
    EXPECT_FALSE(table.AddRow());
    EXPECT_FALSE(table.InsertRow(0));
    EXPECT_EQ(table.RowCount(), 2);
    EXPECT_EQ(prompts.ErrorNumbers(), (std::vector<int>{-43, -43}));
}

TEST(NamesTableTest, OpeningNeverHandsOutAnIdARowAlreadyHas) {
    struct Case {
        std::int32_t StoredNext;
        std::int32_t LargestId;
        std::int32_t Expected;
    };
    // The next ID is the stored value when that is above the largest ID, otherwise the largest ID
    // plus one. For example, a stored 3 with largest 4 gives 5. When the largest ID is already
    // INT32_MAX, the result is INT32_MAX.
    for (const Case& c : std::vector<Case>{{10, 4, 10},
                                           {3, 4, 5},                       // damaged counter
                                           {-7, 4, 5},                      // nonsense counter
                                           {0, 2147483647, 2147483647}}) {  // full
        tNamesTable table =
            Opened({{1, "A", "B", "C"}, {c.LargestId, "D", "E", "F"}}, c.StoredNext);
        EXPECT_EQ(table.NextNameID(), c.Expected) << c.StoredNext << " " << c.LargestId;
    }
}

TEST(NamesTableTest, AFileWithoutRowsOpensAsOneEmptyRow) {
    // With no rows, the table opens as one blank row that takes the stored next value 2 as its ID
    // and moves next to 3. That row does not count as a change.
    tNamesTable table = Opened({}, 2);
    EXPECT_EQ(IDs(table), (std::vector<std::int32_t>{2}));
    EXPECT_EQ(table.NextNameID(), 3);
    EXPECT_TRUE(table.OnlyOneBlankLine());
    EXPECT_FALSE(table.ModifiedNamesNotSaved());
}

TEST(NamesTableTest, CombineModes) {
    struct Case {
        int Mode;
        const char* Expected;
    };
    for (const Case& c : std::vector<Case>{
             {cmFirstLast, "Ann Lee"}, {cmLastFirst, "Lee, Ann"}, {cmNeither, "As typed"}}) {
        // Column 3 is the combined name, built from columns 1 and 2: "Ann" and "Lee" give "Ann
        // Lee", "Lee, Ann", or the combined text left as typed.
        tNamesTable table = Opened({{1, "Ann", "Lee", "As typed"}, {2, "", "", ""}}, 3);
        table.CombineNames(c.Mode, NoProgress());
        EXPECT_EQ(table.Name(0, 3), c.Expected) << c.Mode;
    }
    // Rows with empty names are combined too.
    tNamesTable table = Opened({{1, "", "", "x"}}, 2);
    table.CombineNames(cmLastFirst, NoProgress());
    // Empty parts still get the separator, so last-first gives ", ".
    EXPECT_EQ(table.Name(0, 3), ", ");
}

TEST(NamesTableTest, CellsRefuseLineBreaksAndOverlongNames) {
    tNamesTable table;
    table.StartNew();
    // A name of exactly MaxNameLength is accepted and one more character is refused. CR and LF are
    // refused too, and a refused name leaves the cell as it was.
    EXPECT_TRUE(table.SetName(0, 1, std::string(MaxNameLength, 'x')));
    EXPECT_FALSE(table.SetName(0, 1, std::string(MaxNameLength + 1, 'y')));
    EXPECT_FALSE(table.SetName(0, 2, "two\nlines"));
    EXPECT_FALSE(table.SetName(0, 2, "cr\r"));
    EXPECT_EQ(table.Name(0, 1), std::string(MaxNameLength, 'x'));
    EXPECT_EQ(table.Name(0, 2), "");
}

TEST(NamesTableTest, ModifiedNamesNotSaved) {
    // A new file: only typed names count.
    tNamesTable fresh;
    // In a new table, adding an empty row is not a change but typing a name is. MarkSaved clears
    // that state.
    fresh.StartNew();
    fresh.AddRow();
    EXPECT_FALSE(fresh.ModifiedNamesNotSaved());
    fresh.SetName(1, 2, "x");
    EXPECT_TRUE(fresh.ModifiedNamesNotSaved());
    fresh.MarkSaved();
    EXPECT_FALSE(fresh.ModifiedNamesNotSaved());

    const std::vector<tNameRow> rows = {{1, "A", "B", "A B"}, {2, "C", "D", "C D"}};
    struct Case {
        const char* What;
        void (*Change)(tNamesTable&);
        bool Expected;
    };
    // For an opened table, adding, moving or deleting a row counts as a change. Setting a name and
    // then restoring it does not, so the result depends on the content compared with what was
    // opened, not on whether edits were made.
    const std::vector<Case> cases = {
        {"nothing", [](tNamesTable&) {}, false},
        {"a name", [](tNamesTable& t) { t.SetName(1, 3, "c d"); }, true},
        {"a name and back",
         [](tNamesTable& t) {
             t.SetName(1, 3, "x");
             t.SetName(1, 3, "C D");
         },
         false},
        {"an empty row added", [](tNamesTable& t) { t.AddRow(); }, true},
        {"rows swapped", [](tNamesTable& t) { t.MoveRow(0, 1); }, true},
        {"a row deleted", [](tNamesTable& t) { t.DeleteRow(0); }, true},
    };
    for (const Case& c : cases) {
        tNamesTable table = Opened(rows, 3);
        c.Change(table);
        EXPECT_EQ(table.ModifiedNamesNotSaved(), c.Expected) << c.What;
    }
}

}  // namespace

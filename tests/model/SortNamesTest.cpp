/*
 * Tests SortNames and FindInNames on small tNamesTable values built by Table. Column writes each
 * cell as "name#ID", so one comparison shows both the new row order and that every row moved
 * together with its ID. SortNames is tested for byte order, for keeping the other columns with
 * their row, and for reporting whether anything moved. FindInNames is tested for where the search
 * starts, the order in which it visits cells, case folding, and its refusal to wrap around.
 */
#include "model/SortNames.h"

#include <gtest/gtest.h>

#include <array>

#include "model/FindInNames.h"

namespace {

// StartNew already provides one row, so AddRow is called only from the second entry onward.
// Columns 1 to 3 are then filled from the array.
tNamesTable Table(const std::vector<std::array<const char*, 3>>& names) {
    tNamesTable table;
    table.StartNew();
    for (std::size_t r = 0; r < names.size(); ++r) {
        if (r > 0) {
            table.AddRow();
        }
        for (int c = 1; c <= 3; ++c) {
            table.SetName(static_cast<int>(r), c, names[r][static_cast<std::size_t>(c - 1)]);
        }
    }
    return table;
}

std::vector<std::string> Column(const tNamesTable& table, int column) {
    std::vector<std::string> names;
    for (int r = 0; r < table.RowCount(); ++r) {
        names.push_back(table.Name(r, column) + "#" + std::to_string(table.Row(r).ID));
    }
    return names;
}

TEST(SortNamesTest, OrdersByByteValueAndKeepsIds) {
    // IDs 1..5 in row order.
    tNamesTable table = Table({{"b", "apple", "1"},
                               {"a", "Zebra", "2"},
                               {"c", "\xC9toile", "3"},  // Étoile: 0xC9 after every ASCII letter
                               {"d", "Eagle", "4"},
                               {"e", "apple", "5"}});
    // The result is true when the order changed. The two "apple" rows keep their row order, ID 1
    // before ID 5. Sorting the same column again moves nothing and returns false.
    EXPECT_TRUE(SortNames(table, 2));
    EXPECT_EQ(Column(table, 2), (std::vector<std::string>{"Eagle#4", "Zebra#2", "apple#1",
                                                          "apple#5", "\xC9toile#3"}));
    EXPECT_EQ(Column(table, 1), (std::vector<std::string>{"d#4", "a#2", "b#1", "e#5", "c#3"}));
    EXPECT_FALSE(SortNames(table, 2));
    // Column 3 happens to follow the original row order, so this sort restores IDs 1 to 5.
    EXPECT_TRUE(SortNames(table, 3));
    EXPECT_EQ(Column(table, 3), (std::vector<std::string>{"1#1", "2#2", "3#3", "4#4", "5#5"}));
}

// The search begins at the cell after Current, runs through columns 1 to 3, then moves to the next
// row. It returns nullopt when nothing is found before the last cell, or when the pattern is
// empty.
TEST(FindInNamesTest, SearchesForwardFromTheCellAfterTheCurrentOne) {
    const tNamesTable table = Table({{"Miami", "Heat", "Miami Heat"},
                                     {"Dallas", "Mavericks", "Dallas Mavericks"},
                                     {"Caf\xE9", "Lee", "Lee Caf\xE9"}});
    struct Case {
        const char* Pattern;
        bool MatchCase;
        tNameCell Current;
        std::optional<tNameCell> Expected;
    };
    const std::vector<Case> cases = {
        {"miami", false, {0, 1}, tNameCell{0, 3}},  // the current cell is skipped
        {"miami", false, {0, 0}, tNameCell{0, 1}},  // from the ID column
        {"miami", true, {0, 0}, std::nullopt},
        {"mav", false, {0, 3}, tNameCell{1, 2}},      // column 3 goes on at the next row
        {"CAF\xC9", false, {1, 1}, tNameCell{2, 1}},  // accented letters fold
        {"Lee Caf", true, {2, 3}, tNameCell{2, 3}},   // the last cell is its own start
        {"Heat", false, {1, 1}, std::nullopt},        // no wrap back to row 0
        {"", false, {0, 0}, std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(FindInNames(table, c.Pattern, c.MatchCase, c.Current), c.Expected) << c.Pattern;
    }
}

}  // namespace

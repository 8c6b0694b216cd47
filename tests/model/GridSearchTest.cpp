/*
 * Tests FindInGrid over a fixed grid: a header row, four entries and a blank row. FixedRows serves
 * cells through the tGridRows interface, and AsciiUpper is the case folding passed in for searches
 * that ignore case. The cases pin down which columns are searched, where the search starts
 * relative to the current cell, and when it finds nothing. The second test repeats find-next the
 * way a caller would, moving the current cell to column 3 of each row found.
 */
#include "model/GridSearch.h"

#include <gtest/gtest.h>

#include <cctype>

namespace {

class FixedRows : public tGridRows {
  public:
    explicit FixedRows(std::vector<tGridRow> rows) : rows_(std::move(rows)) {}
    int RowCount() const override { return static_cast<int>(rows_.size()); }
    // at() throws for any cell outside the stored vectors, and that includes every cell of the
    // blank last row.
    std::string Cell(int row, int column) const override {
        return rows_.at(static_cast<std::size_t>(row)).at(static_cast<std::size_t>(column));
    }

  private:
    std::vector<tGridRow> rows_;
};

// Casting each char through unsigned char keeps toupper defined for bytes above 127. In the
// default C locale only a to z are changed.
std::string AsciiUpper(const std::string& text) {
    std::string upper = text;
    for (char& c : upper) {
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    }
    return upper;
}

// Row 0 is the header and row 5 has no cells. Column 1 holds descriptions, column 2 times and
// column 3 tags.
const FixedRows kList({
    {"", "", "", "Tags", "Repeats on..."},
    {"11/3/2026", "Miami at Dallas", "7:30 PM", "Home", ""},
    {"", "Atlanta at Boston", "7:30 PM", "Home; TV", ""},
    {"11/4/2026", "Chicago at Denver", "", "", ""},
    {"11/15/2026", "Denver at Atlanta", "3:00 PM", "", "Sun"},
    {},
});

TEST(GridSearchTest, FindsInDescriptionAndTimeAfterTheCurrentCell) {
    struct Case {
        std::string Pattern;
        bool MatchCase;
        tGridCell Current;
        std::optional<int> Expected;
    };
    // Traced examples: "at" from row 1, column 0 finds "Miami at Dallas" in the same row, while
    // "AT" with matching case finds nothing, because no cell holds uppercase AT. A current row of
    // 9, past the end, also gives no result.
    const std::vector<Case> cases = {
        {"at", false, {1, 0}, 1},
        {"AT", false, {1, 0}, 1},
        {"AT", true, {1, 0}, std::nullopt},
        {"7:30", false, {1, 1}, 1},     // the time cell of the same row
        {"at", false, {1, 3}, 2},       // a found row leaves column 3 current: next row
        {"Atlanta", false, {1, 4}, 2},  // column 4 goes on at column 1 of the next row
        {"Denver", false, {3, 1}, 4},
        {"3:00", false, {0, 0}, 4},
        {"Home", false, {0, 0}, std::nullopt},       // tags are not searched
        {"11/4/2026", false, {0, 0}, std::nullopt},  // nor dates
        {"", false, {0, 0}, std::nullopt},
        {"Denver", false, {4, 2}, std::nullopt},  // only the blank row is left
        {"at", false, {5, 0}, std::nullopt},      // starting on the blank row
        {"at", false, {9, 1}, std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(FindInGrid(kList, c.Pattern, c.MatchCase, AsciiUpper, c.Current), c.Expected)
            << "'" << c.Pattern << "' from row " << c.Current.Row << " column " << c.Current.Column;
    }
}

TEST(GridSearchTest, RepeatedFindNextVisitsEachMatchingRowOnce) {
    std::vector<int> found;
    tGridCell current{0, 0};
    // Each row found sets the current cell to column 3 of that row, so the next search resumes on
    // the following row. The loop ends at the first nullopt, after rows 1 to 4.
    while (const auto row = FindInGrid(kList, "at", false, AsciiUpper, current)) {
        found.push_back(*row);
        current = {*row, 3};
    }
    EXPECT_EQ(found, (std::vector<int>{1, 2, 3, 4}));
}

}  // namespace

/*
 * Tests VerifyNames and its helpers. PairwiseFailure restates the failure search as a plain scan
 * of each row against every later row. Hand-written cases compare both FindNamesFailure and this
 * scan against expected results, and 200 seeded random tables compare FindNamesFailure with the
 * scan directly. The remaining tests call VerifyNames with recording prompts, a recording progress
 * object and hook callbacks, checking the errors, the cells shown, focus changes and combined
 * names it produces.
 */
#include "model/VerifyNames.h"

#include <gtest/gtest.h>

#include <deque>
#include <random>

#include "model/Cp1252Upper.h"

#include "support/RecordingPrompts.h"

namespace {

// Only the three names of each tNameRow are copied; its ID field is not used here.
tNamesTable Table(const std::vector<tNameRow>& rows) {
    tNamesTable table;
    table.StartNew();
    for (std::size_t r = 1; r < rows.size(); ++r) {
        table.AddRow();
    }
    for (std::size_t r = 0; r < rows.size(); ++r) {
        const int row = static_cast<int>(r);
        table.SetName(row, 1, rows[r].Place);
        table.SetName(row, 2, rows[r].Team);
        table.SetName(row, 3, rows[r].Combined);
    }
    return table;
}

// The check as written: each row against every later row, column by column.
std::optional<tNamesFailure> PairwiseFailure(const tNamesTable& table, bool allowDuplicates) {
    // Works on a copy, folding each byte with Cp1252UpperByte.
    const auto upper = [](std::string s) {
        for (char& c : s) {
            c = static_cast<char>(Cp1252UpperByte(static_cast<unsigned char>(c)));
        }
        return s;
    };
    for (int r = 0; r < table.RowCount(); ++r) {
        for (int c = 1; c <= 3; ++c) {
            if (table.Name(r, c).empty()) {
                return tNamesFailure{-21, r, c};
            }
        }
        for (int later = r + 1; later < table.RowCount() && !allowDuplicates; ++later) {
            for (int c = 1; c <= 3; ++c) {
                if (upper(table.Name(r, c)) == upper(table.Name(later, c))) {
                    return tNamesFailure{c == 1 ? -24 : c == 2 ? -23 : -22, r, c};
                }
            }
        }
    }
    return std::nullopt;
}

// Keeps only the final state. Each step adds 1, so a run that finishes leaves Position equal to
// Maximum.
struct tRecordingProgress : tProgress {
    int Maximum = 0, Position = 0, Shows = 0, Hides = 0;
    std::string Text;
    void Show() override { ++Shows; }
    void Hide() override { ++Hides; }
    void SetText(const std::string& text) override { Text = text; }
    void SetMaximum(int maximum) override { Maximum = maximum; }
    void SetPosition(int position) override { Position = position; }
    void IncProgressBar() override { ++Position; }
    void IncProgressBarTen() override { Position += 10; }
};

TEST(VerifyNamesTest, FirstFailure) {
    struct Case {
        const char* What;
        std::vector<tNameRow> Rows;
        bool AllowDuplicates;
        std::optional<tNamesFailure> Expected;
    };
    // In the case where the earlier row wins, row 0 is scanned against every later row before row
    // 1 is, so its team match with row 2 (-23 at (0,2)) is found before the place match between
    // rows 1 and 3.
    const std::vector<Case> cases = {
        {"all fine", {{1, "Ann", "Lee", "Ann Lee"}, {2, "Bo", "Wu", "Bo Wu"}}, false, std::nullopt},
        {"missing team", {{1, "Ann", "", "x"}}, false, tNamesFailure{-21, 0, 2}},
        {"first missing of several",
         {{1, "A", "B", "C"}, {2, "", "", ""}},
         false,
         tNamesFailure{-21, 1, 1}},
        {"place twice ignoring case",
         {{1, "Dallas", "B", "C"}, {2, "x", "y", "z"}, {3, "dallas", "E", "F"}},
         false,
         tNamesFailure{-24, 0, 1}},
        {"team twice",
         {{1, "A", "Heat", "C"}, {2, "D", "HEAT", "F"}},
         false,
         tNamesFailure{-23, 0, 2}},
        {"complete twice",
         {{1, "A", "B", "Caf\xE9"}, {2, "D", "E", "CAF\xC9"}},
         false,
         tNamesFailure{-22, 0, 3}},
        {"first later row decides, then its first column",
         {{1, "A", "B", "C"}, {2, "x", "y", "C"}, {3, "A", "z", "w"}},
         false,
         tNamesFailure{-22, 0, 3}},
        {"earlier row wins over an earlier-column failure below",
         {{1, "A", "B", "C"}, {2, "D", "E", "F"}, {3, "G", "B", "I"}, {4, "D", "J", "K"}},
         false,
         tNamesFailure{-23, 0, 2}},
        {"an empty row after a duplicate pair",
         {{1, "A", "B", "C"}, {2, "a", "", ""}},
         false,
         tNamesFailure{-24, 0, 1}},
        {"duplicates allowed",
         {{1, "Dallas", "B", "C"}, {2, "dallas", "B", "C"}},
         true,
         std::nullopt},
        {"duplicates allowed, empty still refused",
         {{1, "A", "B", "C"}, {2, "A", "B", ""}},
         true,
         tNamesFailure{-21, 1, 3}},
        {"accents are not letters apart",
         {{1, "\xE9", "B", "C"}, {2, "e", "E", "F"}},
         false,
         std::nullopt},
    };
    for (const Case& c : cases) {
        const tNamesTable table = Table(c.Rows);
        EXPECT_EQ(FindNamesFailure(table, c.AllowDuplicates), c.Expected) << c.What;
        EXPECT_EQ(PairwiseFailure(table, c.AllowDuplicates), c.Expected) << c.What;
    }
}

// Seed 5 makes the rounds repeatable. Each table has 1 to 40 rows.
TEST(VerifyNamesTest, HashedCheckFindsWhatThePairwiseCheckFinds) {
    std::mt19937 random(5);
    for (int round = 0; round < 200; ++round) {
        std::vector<tNameRow> rows;
        const int count = 1 + static_cast<int>(random() % 40);
        // Few distinct names, so duplicates and their order matter in most rounds.
        const auto name = [&] {
            // A draw of 0 gives an empty name. Otherwise odd and even draws differ only in case: 2
            // gives "N1" and 3 gives "n1", which fold to the same name. So about 30 distinct names
            // cover 59 draws.
            const int n = static_cast<int>(random() % 60);
            return n == 0 ? std::string() : (n % 2 ? "n" : "N") + std::to_string(n / 2);
        };
        for (int r = 0; r < count; ++r) {
            rows.push_back({r + 1, name(), name(), name()});
        }
        const tNamesTable table = Table(rows);
        EXPECT_EQ(FindNamesFailure(table, false), PairwiseFailure(table, false)) << round;
    }
}

// With cmLastFirst the empty column 3 is filled ("Lee, Ann") before the check runs. The shared
// team "Lee" then fails with -23: the cell (0,2) is shown once, the grid gets focus once, and the
// progress bar is hidden once after reaching a maximum of 7.
TEST(VerifyNamesTest, ReportsTheFailureOnItsCellAndBuildsCombinedNames) {
    ScopedRecordingPrompts prompts;
    tRecordingProgress progress;
    std::vector<std::pair<int, int>> shown;
    int gridFocus = 0;
    tVerifyHooks hooks{[&](int r, int c) { shown.emplace_back(r, c); }, nullptr,
                       [&] { ++gridFocus; }};
    tNamesTable table = Table({{1, "Ann", "Lee", ""}, {2, "Bo", "Lee", ""}});
    EXPECT_FALSE(VerifyNames("Teams", table, cmLastFirst, false, progress, hooks));
    EXPECT_EQ(table.Name(0, 3), "Lee, Ann");
    EXPECT_EQ(table.Name(1, 3), "Lee, Bo");
    EXPECT_EQ(prompts.ErrorNumbers(), std::vector<int>{-23});
    EXPECT_EQ(shown, (std::vector<std::pair<int, int>>{{0, 2}}));
    EXPECT_EQ(gridFocus, 1);
    EXPECT_EQ(progress.Maximum, 7);
    EXPECT_EQ(progress.Text, " Examining Names...");
    EXPECT_EQ(progress.Hides, 1);
}

// An empty description stops the check at -42 and sends focus to the description. Column 3 is left
// empty, so no combined names were built.
TEST(VerifyNamesTest, WithoutDescriptionNothingElseIsChecked) {
    ScopedRecordingPrompts prompts;
    int descriptionFocus = 0;
    tNamesTable table = Table({{1, "", "", ""}});
    EXPECT_FALSE(VerifyNames("", table, cmFirstLast, false, NoProgress(),
                             {nullptr, [&] { ++descriptionFocus; }, nullptr}));
    EXPECT_EQ(prompts.ErrorNumbers(), std::vector<int>{-42});
    EXPECT_EQ(descriptionFocus, 1);
    EXPECT_EQ(table.Name(0, 3), "");
}

// FindSameRowName finds a row in which two columns hold the same name, ignoring case, and each
// such row leads to its own question in row order. Rows 0 to 2 are shown at (0,1), (1,3) and
// (2,2), while row 3 asks nothing. A "no" stops the check with a false result. Allowing duplicates
// skips all of these questions.
TEST(VerifyNamesTest, SameRowNamesAreAskedAboutRowByRow) {
    const tNamesTable table = Table({{1, "Dallas", "dallas", "Dallas Stars"},
                                     {2, "Ann", "Lee", "ANN"},
                                     {3, "Bo", "Wu", "wu"},
                                     {4, "X", "Y", "Z"}});
    EXPECT_EQ(SameRowQuestion(*FindSameRowName(table.Row(0))),
              "Dallas is used for the Place and Team names?  Is this OK?");

    struct Case {
        std::deque<bool> Answers;
        bool AllowDuplicates;
        bool Expected;
        std::vector<std::pair<int, int>> Shown;
    };
    const std::vector<Case> cases = {
        {{true, true, true}, false, true, {{0, 1}, {1, 3}, {2, 2}}},
        {{true, false}, false, false, {{0, 1}, {1, 3}}},
        {{}, true, true, {}},
    };
    for (const Case& c : cases) {
        ScopedRecordingPrompts prompts;
        prompts.Answers = c.Answers;
        tRecordingProgress progress;
        std::vector<std::pair<int, int>> shown;
        // VerifyNames takes the table by non-const reference, so every case works on a fresh copy.
        tNamesTable copy = table;
        EXPECT_EQ(
            VerifyNames("Teams", copy, cmNeither, c.AllowDuplicates, progress,
                        {[&](int r, int col) { shown.emplace_back(r, col); }, nullptr, nullptr}),
            c.Expected);
        EXPECT_EQ(shown, c.Shown);
        ASSERT_EQ(prompts.Questions.size(), c.Shown.size());
        if (!c.Shown.empty()) {
            EXPECT_EQ(prompts.Questions[1].Text,
                      "Ann is used for the Place and Complete names?  Is this OK?");
            EXPECT_EQ(prompts.Questions[0].Caption, " Edit/Create Names");
        }
        EXPECT_TRUE(prompts.Errors.empty());
        if (c.Expected) {
            // An accepted run moves the progress bar all the way to its maximum.
            EXPECT_EQ(progress.Position, progress.Maximum);
        }
    }
}

}  // namespace

#include "model/ExamineSchedule.h"

#include <gtest/gtest.h>

#include "EditorTestSchedules.h"
#include "model/EnglishLocaleTexts.h"
#include "support/RecordingPrompts.h"

using namespace editor_test;

namespace {

class ExamineScheduleTest : public ::testing::Test {
  protected:
    ExamineScheduleTest() { MakeTeams(schedule); }
    tEditorSchedule schedule;
    tEnglishLocaleTexts locale;
    tEditorRows rows{schedule, locale};
    ScopedRecordingPrompts prompts;
};

// Miami 6, Dallas 7, Boston 2, Denver 9.
TEST_F(ExamineScheduleTest, FindsTheFirstTeamPlayingTwiceOnADay) {
    struct Case {
        std::vector<std::pair<std::int32_t, std::int32_t>> Day1;  // all on one day, in order
        std::optional<tTeamConflict> Expected;
    };
    const Case cases[] = {
        {{{6, 7}, {2, 9}}, std::nullopt},
        {{{6, 7}, {6, 2}}, tTeamConflict{0, 1, 1, 1}},
        {{{6, 7}, {2, 6}}, tTeamConflict{0, 1, 1, 3}},
        {{{6, 7}, {7, 2}}, tTeamConflict{0, 1, 3, 1}},
        {{{6, 7}, {2, 7}}, tTeamConflict{0, 1, 3, 3}},
        // Entry 1 is compared with every later entry before entry 2 is.
        {{{6, 7}, {2, 9}, {9, 2}, {7, 6}}, tTeamConflict{0, 3, 1, 3}},
        {{{6, 7}, {2, 9}, {9, 2}}, tTeamConflict{1, 2, 1, 3}},
        {{{0, 7}, {0, 2}}, tTeamConflict{0, 1, 1, 1}},  // two unknowns of one ID collide
    };
    for (const Case& c : cases) {
        schedule.Schedule.Games.clear();
        for (const auto& [first, second] : c.Day1) {
            AddGame(schedule, At(2026, 4, 1, 13, 0), gfOnce, first, second);
        }
        EXPECT_EQ(FindTeamConflict(schedule.Schedule.Games, NoProgress()), c.Expected)
            << c.Day1.size();
    }
}

// Every conflict, for the command line: one per entry that meets a team again later that day.
TEST_F(ExamineScheduleTest, AllConflictsInOrder) {
    AddGame(schedule, At(2026, 4, 1, 13, 0), gfOnce, 6, 7);
    AddGame(schedule, At(2026, 4, 1, 15, 0), gfOnce, 2, 6);
    AddGame(schedule, At(2026, 4, 1, 17, 0), gfOnce, 9, 2);
    AddGame(schedule, At(2026, 4, 2, 13, 0), gfOnce, 9, 7);
    std::vector<tTeamConflict> found;
    FindTeamConflicts(schedule.Schedule.Games, NoProgress(), [&](const tTeamConflict& conflict) {
        found.push_back(conflict);
        return true;
    });
    EXPECT_EQ(found, (std::vector<tTeamConflict>{{0, 1, 1, 3}, {1, 2, 1, 3}}));
}

TEST_F(ExamineScheduleTest, ConsecutiveDaysAreNoConflictButHoursOfOneDayAre) {
    AddGame(schedule, At(2026, 4, 1, 13, 0), gfOnce, 6, 7);
    AddGame(schedule, At(2026, 4, 2, 13, 0), gfOnce, 6, 7);
    tGridCell selected;
    EXPECT_TRUE(ExamineSchedule(schedule, rows, locale, NoProgress(), selected));
    AddGame(schedule, At(2026, 4, 2, 20, 0), gfOnce | gfInactive, 9, 6);
    EXPECT_FALSE(ExamineSchedule(schedule, rows, locale, NoProgress(), selected));
}

// A name first in row 3 and second in row 5 of one day: the detail names it as row 3 shows
// it, both cells are upper-cased, and row 5 column 3 is selected.
TEST_F(ExamineScheduleTest, ReportsAndMarksTheConflict) {
    schedule.NameDisplay = 1;
    AddGame(schedule, At(2026, 4, 1, 13, 0), gfOnce, 2, 9);
    AddGame(schedule, At(2026, 4, 1, 14, 0), gfOnce, 7, 2);  // sorted to row 2 after Boston
    AddGame(schedule, At(2026, 4, 2, 13, 0), gfOnce, 6, 7);
    AddGame(schedule, At(2026, 4, 2, 17, 0), gfOnce, 2, 9);
    AddGame(schedule, At(2026, 4, 2, 19, 0), gfOnce, 9, 6);
    tGridCell selected;
    // Rows: 1 Boston-Denver, 2 Dallas-Boston (1 Apr: Boston twice!)
    EXPECT_FALSE(ExamineSchedule(schedule, rows, locale, NoProgress(), selected));
    ASSERT_EQ(prompts.ErrorNumbers(), std::vector<int>{-37});
    EXPECT_NE(prompts.Errors[0].Message.find(": Boston: Games 1 and 2"), std::string::npos);
    EXPECT_EQ(selected, (tGridCell{2, 3}));
    EXPECT_EQ(rows.Cell(1, 1), "BOSTON");
    EXPECT_EQ(rows.Cell(2, 3), "BOSTON");
    EXPECT_EQ(rows.Cell(2, 1), "Dallas");

    // Without the first day: Miami in row 3 (first) and row 5 (second).
    schedule.Schedule.Games.erase(schedule.Schedule.Games.begin(),
                                  schedule.Schedule.Games.begin() + 2);
    AddGame(schedule, At(2026, 4, 1, 13, 0), gfOnce, 2, 9);
    AddGame(schedule, At(2026, 4, 1, 15, 0), gfOnce, 7, 6);
    prompts.Clear();
    EXPECT_FALSE(ExamineSchedule(schedule, rows, locale, NoProgress(), selected));
    EXPECT_EQ(ConflictDetail("Miami", 3, 5), "Miami: Games 3 and 5");
    EXPECT_NE(prompts.Errors[0].Message.find("Miami: Games 3 and 5"), std::string::npos);
    EXPECT_EQ(selected, (tGridCell{5, 3}));
    EXPECT_EQ(rows.Cell(3, 1), "MIAMI");
    EXPECT_EQ(schedule.Entry(2).Name1ID, 6);  // the records are unchanged
}

TEST_F(ExamineScheduleTest, PurgeRemovesEntriesNamingDeletedNames) {
    AddGame(schedule, At(2026, 4, 1), gfOnce, 6, 7);
    AddGame(schedule, At(2026, 4, 2), gfOnce, 6, 55);
    AddGame(schedule, At(2026, 4, 3), gfOnce, 0, 7);
    AddGame(schedule, At(2026, 4, 4), gfOnce, 2, 9);
    EXPECT_EQ(schedule.Purge(), 2);
    EXPECT_TRUE(schedule.Modified);
    ASSERT_EQ(schedule.EntryCount(), 2);
    EXPECT_EQ(schedule.Entry(1).Name1ID, 2);
    schedule.Modified = false;
    EXPECT_EQ(schedule.Purge(), 0);
    EXPECT_FALSE(schedule.Modified);

    tEditorSchedule oneName;
    oneName.Schedule.Kind = skOneName;
    SetTestNames(oneName, {{4, "Doe"}});
    AddGame(oneName, At(2026, 4, 1), gfOnce, 4);
    AddGame(oneName, At(2026, 4, 1), gfOnce, 5);
    EXPECT_EQ(oneName.Purge(), 1);
}

}  // namespace

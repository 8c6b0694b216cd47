/*
 * Tests the schedule and name filter over a master schedule that holds one two-name, one one-name
 * and one no-name schedule. The fixture keeps pointers to five entries on the same day. Two of
 * them refer to name IDs that have no row in their schedule, so PassesFilter, the filter list
 * items and the mapping between items and name IDs are checked for both known and unknown names.
 */
#include "model/ScheduleFilter.h"

#include <gtest/gtest.h>

#include "MasterTestSchedules.h"

using namespace master_test;

namespace {

class ScheduleFilterTest : public ::testing::Test {
  protected:
    ScheduleFilterTest() {
        twoName = AddSchedule(master, skTwoName, {{6, "Miami"}, {7, "Dallas"}, {2, "Boston"}});
        oneName = AddSchedule(master, skOneName, {{5, "Denver"}});
        noName = AddSchedule(master, skNoName, {});
        master.Schedules[static_cast<std::size_t>(twoName)]->Description = "Hoops 2026-27";
        const double day = At(2026, 11, 3);
        game = &AddEntry(master, twoName, day, gfOnce, 6, 7);
        lostSecond = &AddEntry(master, twoName, day, gfOnce, 2, 3);  // ID 3 was deleted
        call = &AddEntry(master, oneName, day, gfOnce, 5, NoNameID, "call");
        // Name 9 has no row in the one-name schedule, so this call counts as having an unknown
        // name.
        lostCall = &AddEntry(master, oneName, day, gfOnce, 9, NoNameID, "call");
        event = &AddEntry(master, noName, day, gfOnce, NoNameID, NoNameID, "party");
    }
    tMasterSchedule master;
    std::int32_t twoName = 0;
    std::int32_t oneName = 0;
    std::int32_t noName = 0;
    tGameRec* game = nullptr;
    tGameRec* lostSecond = nullptr;
    tGameRec* call = nullptr;
    tGameRec* lostCall = nullptr;
    tGameRec* event = nullptr;
};

TEST_F(ScheduleFilterTest, PassesFilter) {
    struct Case {
        tScheduleFilter Filter;
        std::vector<bool> Expected;  // game, lostSecond, call, lostCall, event
    };
    // A filter is a pair of schedule and team. Team 0 selects entries with a name that has no row,
    // and a team filter combined with schedule -1 lets every entry through.
    const std::vector<Case> cases = {
        {{-1, 6}, {true, true, true, true, true}},  // the name filter applies to one schedule
        {{twoName, -1}, {true, true, false, false, false}},
        {{twoName, 7}, {true, false, false, false, false}},  // second name matches too
        {{twoName, 0}, {false, true, false, false, false}},  // unknown second name
        {{oneName, 0}, {false, false, false, true, false}},
        {{oneName, 5}, {false, false, true, false, false}},
        {{noName, 0}, {false, false, false, false, false}},  // no names: never unknown
        {{noName, -1}, {false, false, false, false, true}},
    };
    for (const Case& c : cases) {
        const std::vector<bool> passes = {
            PassesFilter(master, c.Filter, *game), PassesFilter(master, c.Filter, *lostSecond),
            PassesFilter(master, c.Filter, *call), PassesFilter(master, c.Filter, *lostCall),
            PassesFilter(master, c.Filter, *event)};
        EXPECT_EQ(passes, c.Expected)
            << "schedule " << c.Filter.SelectedSchedule << ", team " << c.Filter.SelectedTeam;
    }
}

TEST_F(ScheduleFilterTest, FilterListItems) {
    // Only the two-name schedule was given a description; the other two are listed as Test.vks.
    EXPECT_EQ(ScheduleFilterItems(master),
              (std::vector<std::string>{"All Schedules", "Hoops 2026-27", "Test.vks", "Test.vks"}));

    tScheduleFilter filter;
    // With all schedules selected, or with a schedule that has no names, the name list holds only
    // the item for all entries.
    EXPECT_EQ(TeamFilterItems(master, filter, 1), std::vector<std::string>{"All Games/Events"});
    filter.SelectedSchedule = noName;
    EXPECT_EQ(TeamFilterItems(master, filter, 1), std::vector<std::string>{"All Games/Events"});

    filter.SelectedSchedule = twoName;
    // After the "all" and "unknown" items, the names follow their row order. Passing 2 as the last
    // argument appends " Team" to each name.
    EXPECT_EQ(TeamFilterItems(master, filter, 2),
              (std::vector<std::string>{"All Games/Events", "unknown", "Miami Team", "Dallas Team",
                                        "Boston Team"}));
    // Items lead to name IDs through the rows and back.
    EXPECT_EQ(TeamOfFilterItem(master, filter, 0), -1);
    // Item 0 maps to -1 and item 1 maps to 0 (unknown). Later items map to the ID of their row, so
    // item 3 is Dallas, with ID 7.
    EXPECT_EQ(TeamOfFilterItem(master, filter, 1), 0);
    EXPECT_EQ(TeamOfFilterItem(master, filter, 3), 7);
    filter.SelectedTeam = 7;
    // The reverse mapping finds Dallas, ID 7, back at item 3, and -1 at item 0.
    EXPECT_EQ(TeamFilterItemIndex(master, filter), 3);
    filter.SelectedTeam = -1;
    EXPECT_EQ(TeamFilterItemIndex(master, filter), 0);
}

}  // namespace

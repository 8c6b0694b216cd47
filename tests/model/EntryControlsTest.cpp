/*
 * Tests how the entry-editing controls map to stored times and records. It covers the hour lists
 * for both clocks and the time each choice of hour item, minute and AM/PM stands for. It also
 * covers the first values of the controls, repeat keys and cells, and the round trip between
 * controls and a game record. FillGameRec builds a record from the controls, and ControlsFromGame
 * sets the controls back from a record, with a name index turning list rows into IDs and back.
 */
#include "model/EntryControls.h"

#include <gtest/gtest.h>

#include "EditorTestSchedules.h"
#include "model/DayCount.h"
#include "model/EditorTexts.h"
#include "model/EnglishLocaleTexts.h"

using namespace editor_test;

namespace {

TEST(EntryControlsTest, HourLists) {
    const std::vector<std::string> h24 = HourItems(true);
    // The 24-hour list is NA, "0" to "23", then Noon and Midnight, which makes 27 items, so item n
    // is hour n - 1.
    ASSERT_EQ(h24.size(), 27u);
    EXPECT_EQ(h24[0], "NA");
    EXPECT_EQ(h24[1], "0");
    EXPECT_EQ(h24[24], "23");
    EXPECT_EQ(h24[NoonIndex(true)], "Noon");
    EXPECT_EQ(h24[MidnightIndex(true)], "Midnight");
    const std::vector<std::string> h12 = HourItems(false);
    // The 12-hour list is NA, "1" to "12", Noon and Midnight, which makes 15 items.
    ASSERT_EQ(h12.size(), 15u);
    EXPECT_EQ(h12[1], "1");
    EXPECT_EQ(h12[12], "12");
    EXPECT_EQ(h12[NoonIndex(false)], "Noon");
    EXPECT_EQ(h12[MidnightIndex(false)], "Midnight");
}

// The time each combination of hour item, minute and AM/PM stores.
TEST(EntryControlsTest, ClockCases) {
    struct Case {
        bool Use24;
        int HourIndex;
        int Minute;
        bool PM;
        tControlsTime Expected;
    };
    // Noon and Midnight always store minute 0 whatever the minute control holds, and NA stores
    // 0:00 with the no-time flag.
    const Case cases[] = {
        {true, 0, 30, false, {true, 0, 0}},      // NA: no time, 0:00
        {true, 1, 15, false, {false, 0, 15}},    // "0"
        {true, 14, 5, true, {false, 13, 5}},     // "13"; AM/PM is ignored
        {true, 25, 45, false, {false, 12, 0}},   // Noon
        {true, 26, 45, true, {false, 0, 0}},     // Midnight
        {false, 12, 0, false, {false, 0, 0}},    // 12 AM is 0:00
        {false, 12, 10, true, {false, 12, 10}},  // 12 PM is 12:00
        {false, 1, 0, true, {false, 13, 0}},    {false, 11, 59, false, {false, 11, 59}},
        {false, 0, 20, true, {true, 0, 0}},     {false, 13, 30, false, {false, 12, 0}},  // Noon
        {false, 14, 30, true, {false, 0, 0}},                                            // Midnight
    };
    for (const Case& c : cases) {
        tEntryControls controls;
        controls.HourIndex = c.HourIndex;
        controls.Minute = c.Minute;
        controls.PM = c.PM;
        EXPECT_EQ(ControlsTime(controls, c.Use24), c.Expected)
            << "24h " << c.Use24 << " item " << c.HourIndex;
    }
}

TEST(EntryControlsTest, NoonAndMidnightSetMinuteAndHalfOfDay) {
    tEntryControls controls;
    controls.Minute = 40;
    controls.HourIndex = NoonIndex(false);
    // Choosing Noon clears the minute and sets PM, so the controls show 12:00 PM; choosing
    // Midnight then clears PM.
    ApplyHourChoice(controls, false);
    EXPECT_EQ(controls.Minute, 0);
    EXPECT_TRUE(controls.PM);
    controls.HourIndex = MidnightIndex(false);
    ApplyHourChoice(controls, false);
    EXPECT_FALSE(controls.PM);
}

TEST(EntryControlsTest, InitialTime) {
    struct Case {
        std::int32_t Kind;
        int Hour;
        int Minute;
        bool Use24;
        int HourIndex;
        int ExpectedMinute;
        bool PM;
    };
    // For a two-name kind the given time is not used: the controls start at 1:00 PM, which is item
    // 1 on a 12-hour clock and item 14 (hour 13) on a 24-hour one. Otherwise hour 17 becomes item
    // 5 with PM or item 18, and hour 0 becomes item 12 with AM.
    const Case cases[] = {
        {skNoName, 0, 30, false, 12, 30, false}, {skOneName, 12, 30, false, 12, 30, true},
        {skNoName, 17, 5, false, 5, 5, true},    {skNoName, 17, 5, true, 18, 5, true},
        {skTwoName, 9, 41, false, 1, 0, true},   {skTwoName, 9, 41, true, 14, 0, true},
    };
    for (const Case& c : cases) {
        tEntryControls controls;
        SetInitialTime(controls, c.Kind, c.Hour, c.Minute, c.Use24);
        EXPECT_EQ(controls.HourIndex, c.HourIndex) << c.Hour << ":" << c.Minute;
        EXPECT_EQ(controls.Minute, c.ExpectedMinute);
        EXPECT_EQ(controls.PM, c.PM);
    }
}

// Repeat keys and the repeat cell from the controls.
TEST(EntryControlsTest, RepeatKeysAndCells) {
    tEnglishLocaleTexts locale;
    struct Case {
        tDate Date;
        int Repeat;
        std::uint32_t Flag;
        std::uint32_t Key;
        const char* Cell;
    };
    // Monthly keys are the day plus 7, so day 5 gives 12 and day 31 gives 38. The two yearly keys
    // are consecutive, so 1 March 2025 sits one past 29 February though 2025 has no such day. No
    // repeat gives key 0 and an empty cell.
    const Case cases[] = {
        {{2024, 7, 3}, rcWeekly, gfWeekly, 4, "Wed"},
        {{2024, 2, 29}, rcYearly, gfYearly, 98, "Feb 29"},
        {{2025, 3, 1}, rcYearly, gfYearly, 99, "Mar 1"},
        {{2024, 7, 31}, rcMonthly, gfMonthly, 38, "Day 31"},
        {{2024, 7, 5}, rcMonthly, gfMonthly, 12, "Day 5"},
        {{2024, 7, 5}, rcNo, gfOnce, 0, ""},
    };
    for (const Case& c : cases) {
        tEntryControls controls;
        controls.Day = EncodeDay(c.Date.Year, c.Date.Month, c.Date.Day);
        controls.Repeat = c.Repeat;
        tGameRec game;
        FillGameRec(controls, skNoName, {}, false, game);
        EXPECT_EQ(game.Flags & gfRepeatMask, c.Flag);
        EXPECT_EQ(game.Flags & gfRepeatKeyMask, c.Key);
        EXPECT_EQ(RepeatCellText(c.Repeat, controls.Day, locale), c.Cell);
    }
}

TEST(EntryControlsTest, FillGameRecFlagsNamesAndTags) {
    tEditorSchedule schedule;
    MakeTeams(schedule);
    tEntryControls controls;
    controls.Day = EncodeDay(2026, 10, 4);
    controls.HourIndex = 7;  // 7 PM on a 12-hour clock
    controls.Minute = 30;
    controls.PM = true;
    controls.Tags = {true, false, false, true, false, false};
    controls.Inactive = true;
    controls.Name1Item = 1;  // row 2: Dallas, ID 7
    controls.Name2Item = 3;  // row 4: Denver, ID 9
    tGameRec game;
    // With false the hour item is read on the 12-hour clock, so item 7 with PM stores 19:30.
    FillGameRec(controls, skTwoName, schedule.IndexByRow, false, game);
    EXPECT_EQ(game.Name1ID, 7);
    EXPECT_EQ(game.Name2ID, 9);
    EXPECT_EQ(game.Flags,
              static_cast<std::uint32_t>(skTwoName) | gfOnce | gfInactive | gfTag1 | gfTag4);
    EXPECT_EQ(game.Flags & 0x00FC0000u, 0x00240000u);  // tag 1 is bit 21, tag 4 bit 18
    EXPECT_EQ(game.DateTime, At(2026, 10, 4, 19, 30));

    // Item -1 stores name ID 0, and hour item 0 (NA) stores the bare day with the no-time flag
    // set.
    controls.Name1Item = -1;  // no selection: ID 0
    controls.HourIndex = 0;
    FillGameRec(controls, skTwoName, schedule.IndexByRow, false, game);
    EXPECT_EQ(game.Name1ID, 0);
    EXPECT_EQ(game.DateTime, EncodeDay(2026, 10, 4));
    EXPECT_NE(game.Flags & gfNoTime, 0u);
}

// Before 30 December 1899 the time is subtracted from the day, as the files store it, so the
// entry stays on its day and shows its time.
TEST(EntryControlsTest, DatesBefore1900KeepTheirDay) {
    tEntryControls controls;
    controls.Day = EncodeDay(1776, 7, 4);
    controls.HourIndex = 19;  // 18:00 on a 24-hour clock
    controls.Minute = 15;
    tGameRec game;
    FillGameRec(controls, skNoName, {}, true, game);
    EXPECT_EQ(DayPart(game.DateTime), EncodeDay(1776, 7, 4));
    EXPECT_EQ(MinuteOfDay(game.DateTime), 18 * 60 + 15);
    // Reading the record back undoes the subtraction: the day, item 19 and minute 15 all come back
    // unchanged.
    const tEntryControls back = ControlsFromGame(game, skNoName, {}, true);
    EXPECT_EQ(back.Day, controls.Day);
    EXPECT_EQ(back.HourIndex, 19);
    EXPECT_EQ(back.Minute, 15);
}

TEST(EntryControlsTest, LoadingAnEntryForEditing) {
    tEditorSchedule schedule;
    MakeTeams(schedule);
    struct Case {
        int Hour;
        int Minute;
        bool NoTime;
        bool Use24;
        int HourIndex;
        bool PM;
    };
    // A stored 12:00 or 0:00 always loads as item "12" with PM or AM, never as Noon or Midnight,
    // and a no-time record loads as NA.
    const Case cases[] = {
        {12, 0, false, false, 12, true},  // "12" PM, never Noon
        {0, 0, false, false, 12, false},  // "12" AM, never Midnight
        {0, 0, false, true, 1, false},    // "0"
        {12, 0, false, true, 13, true},  {23, 45, false, false, 11, true},
        {0, 0, true, false, 0, false},  // NA
    };
    for (const Case& c : cases) {
        tGameRec game;
        game.Name1ID = 2;   // Boston, row 3
        // An ID that is not in the index loads as item -1, meaning no selection, while ID 2 loads
        // as item 2.
        game.Name2ID = 55;  // not in the names file
        game.DateTime = At(2026, 5, 1, c.Hour, c.Minute);
        // Key 8 matches a monthly repeat on the first of the month (day plus 7), and tag 6 shows
        // in Tags[5], the zero-based sixth box.
        game.Flags = static_cast<std::uint32_t>(skTwoName) | gfMonthly | 8 |
                     (c.NoTime ? gfNoTime : 0u) | gfTag6;
        const tEntryControls controls =
            ControlsFromGame(game, skTwoName, schedule.IndexByID, c.Use24);
        EXPECT_EQ(controls.HourIndex, c.HourIndex) << c.Hour;
        EXPECT_EQ(controls.PM, c.PM) << c.Hour;
        EXPECT_EQ(controls.Minute, c.Minute);
        EXPECT_EQ(controls.Name1Item, 2);
        EXPECT_EQ(controls.Name2Item, -1);
        EXPECT_EQ(controls.Repeat, rcMonthly);
        EXPECT_TRUE(controls.Tags[5]);
    }
}

TEST(EntryControlsTest, TagStrings) {
    const std::array<std::string, 6> captions = {"Home", "Away", "TV", "Caf\xE9", "Cup", "Holiday"};
    // Chosen captions are joined with "; " in tag order, and none chosen gives an empty string.
    // The fourth caption comes back in other bytes, as the expected texts show.
    EXPECT_EQ(MakeTagStrings(captions, std::array<bool, 6>{}), "");
    EXPECT_EQ(MakeTagStrings(captions, std::array<bool, 6>{false, true, false, true, false, true}),
              "Away; Caf\xC3\xA9; Holiday");
    // The overload that takes flags gives the same form and lists tag 1 before tag 4, though
    // gfTag1 is the higher bit.
    EXPECT_EQ(MakeTagStrings(captions, gfTag4 | gfTag1), "Home; Caf\xC3\xA9");
}

}  // namespace

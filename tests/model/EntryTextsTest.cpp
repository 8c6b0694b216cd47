/*
 * Tests the display texts of one entry: its description from its names and event text, its time,
 * its tags in tag order and its repeat cell. The fixture sets up one schedule of each kind, and
 * the entry's schedule ID picks whose names are used.
 */
#include "model/EntryTexts.h"

#include <gtest/gtest.h>

#include "MasterTestSchedules.h"
#include "model/EnglishLocaleTexts.h"

using namespace master_test;

namespace {

class EntryTextsTest : public ::testing::Test {
  protected:
    EntryTextsTest() {
        // ID 3 was deleted from the names file: it shows as "unknown".
        twoName = AddSchedule(master, skTwoName, {{6, "Miami"}, {7, "Dallas"}, {2, "Caf\xE9"}});
        oneName = AddSchedule(master, skOneName, {{5, "Denver"}});
        noName = AddSchedule(master, skNoName, {});
    }
    tMasterSchedule master;
    tEnglishLocaleTexts locale;
    std::int32_t twoName = 0;
    std::int32_t oneName = 0;
    std::int32_t noName = 0;
};

TEST_F(EntryTextsTest, Descriptions) {
    const double day = At(2026, 11, 3, 19, 30);
    struct Case {
        tGameRec Entry;
        int NamesOption;
        std::string Expected;
    };
    const auto kind = [](std::int32_t k) { return static_cast<std::uint32_t>(k) | gfOnce; };
    // The names option picks the form of each name. A two-name entry reads "first at second", and
    // a one-name entry reads "name: text", or the bare name when the text is empty. A missing ID,
    // whether deleted or negative, shows "unknown". The last entry carries only gfOnce in its
    // flags and describes as empty.
    const std::vector<Case> cases = {
        {{"", 6, 7, twoName, kind(skTwoName), day}, NamesOptionPlace, "Miami at Dallas"},
        {{"", 6, 7, twoName, kind(skTwoName), day}, NamesOptionTeam, "Miami Team at Dallas Team"},
        {{"", 6, 7, twoName, kind(skTwoName), day},
         NamesOptionCombined,
         "Miami Combined at Dallas Combined"},
        {{"", 2, 3, twoName, kind(skTwoName), day}, NamesOptionPlace, "Café at unknown"},
        {{"called re: order", 5, NoNameID, oneName, kind(skOneName), day},
         NamesOptionPlace,
         "Denver: called re: order"},
        {{"", 5, NoNameID, oneName, kind(skOneName), day}, NamesOptionPlace, "Denver"},
        {{"x", -2, NoNameID, oneName, kind(skOneName), day}, NamesOptionPlace, "unknown: x"},
        {{"Caf\xE9 night \x80 5", NoNameID, NoNameID, noName, kind(skNoName), day},
         NamesOptionPlace,
         "Café night € 5"},
        {{"text", 6, 7, twoName, gfOnce, day}, NamesOptionPlace, ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(EntryDescription(master, c.Entry, c.NamesOption), c.Expected);
    }
}

TEST_F(EntryTextsTest, TimeTexts) {
    const auto timed = [](double when, std::uint32_t flags = 0) {
        return tGameRec{"",  NoNameID, NoNameID, 0, static_cast<std::uint32_t>(skNoName) | flags,
                        when};
    };
    EXPECT_EQ(EntryTimeText(timed(At(2026, 11, 3, 19, 30)), locale), "7:30 PM");
    EXPECT_EQ(EntryTimeText(timed(At(2026, 11, 3, 0, 0)), locale), "12:00 AM");
    EXPECT_EQ(EntryTimeText(timed(At(2026, 11, 3, 12, 5)), locale), "12:05 PM");
    // ComposeDateTime(-1, 6, 0) lies before 30 December 1899, where the time is subtracted, and
    // still reads 6:00 AM.
    EXPECT_EQ(EntryTimeText(timed(ComposeDateTime(-1, 6, 0)), locale), "6:00 AM");
    // A no-time entry has no time text.
    EXPECT_EQ(EntryTimeText(timed(At(2026, 11, 3), gfNoTime), locale), "");
}

TEST_F(EntryTextsTest, TagTextsFollowTagOrderNotBitOrder) {
    tGameRec entry{"", 6, 7, twoName, static_cast<std::uint32_t>(skTwoName), At(2026, 1, 1)};
    EXPECT_EQ(EntryTagText(master, entry), "");
    // Tags 3 and 5 list as "TV; Cup" in tag order, whatever their bit positions.
    entry.Flags |= gfTag5 | gfTag3;
    EXPECT_EQ(EntryTagText(master, entry), "TV; Cup");
    entry.Flags |= gfTag1 | gfTag2 | gfTag4 | gfTag6;
    EXPECT_EQ(EntryTagText(master, entry), "Home; Away; TV; Radio; Cup; Holiday");
}

TEST_F(EntryTextsTest, RepeatTexts) {
    struct Case {
        std::uint32_t Repeat;
        double When;
        std::string Expected;
    };
    const std::vector<Case> cases = {
        {gfOnce, At(2026, 11, 3), ""},       {gfWeekly, At(2026, 11, 15), "Sun"},
        {gfWeekly, At(2026, 11, 6), "Fri"},  {gfMonthly, At(2026, 1, 15), "Day 15"},
        {gfYearly, At(1950, 1, 1), "Jan 1"}, {gfYearly, At(2004, 2, 29), "Feb 29"},
        {0, At(2026, 1, 1), "error"},
    };
    for (const Case& c : cases) {
        const tGameRec entry{
            "",    NoNameID, NoNameID, noName, static_cast<std::uint32_t>(skNoName) | c.Repeat,
            c.When};
        EXPECT_EQ(EntryRepeatText(entry, locale), c.Expected);
    }
}

}  // namespace

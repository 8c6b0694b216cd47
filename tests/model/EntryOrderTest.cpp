/*
 * Tests the order of entries in the master schedule. CompareEntries ranks two game records by
 * moment, with no-time entries ahead of 12:00 AM, then by the row of the first name in its names
 * list, then by text ignoring case. SortMasterGames must leave the list ordered under it for every
 * pair, not only for neighbours. The fixture builds one schedule of each kind, and the random
 * tests crowd many entries onto a few moments to force ties.
 */
#include "model/EntryOrder.h"

#include <gtest/gtest.h>

#include <random>

#include "MasterTestSchedules.h"
#include "model/EnglishLocaleTexts.h"

using namespace master_test;

namespace {

// CompareEntries only promises a sign, so results are folded to -1, 0 or 1 before they are
// matched.
int Sign(int value) {
    return (value > 0) - (value < 0);
}

class EntryOrderTest : public ::testing::Test {
  protected:
    EntryOrderTest() {
        // Rows 1, 2, 3 hold IDs 7, 3, 5.
        twoName = AddSchedule(master, skTwoName, {{7, "Miami"}, {3, "Boston"}, {5, "Denver"}});
        oneName = AddSchedule(master, skOneName, {{7, "Miami"}, {3, "Boston"}});
        noName = AddSchedule(master, skNoName, {});
    }
    tMasterSchedule master;
    tEnglishLocaleTexts locale;
    std::int32_t twoName = 0;
    std::int32_t oneName = 0;
    std::int32_t noName = 0;
};

TEST_F(EntryOrderTest, PairsCompareAsExpected) {
    const double day = At(2026, 11, 3);
    struct Case {
        const char* What;
        tGameRec A;
        tGameRec B;
        int Expected;
    };
    const auto two = [&](double when, std::int32_t first, std::uint32_t flags = 0) {
        // The second name plays no part: the tie case below differs only in it and still compares
        // 0.
        return tGameRec{"", first, 5, twoName, static_cast<std::uint32_t>(skTwoName) | flags, when};
    };
    const auto one = [&](double when, std::int32_t id, const std::string& text) {
        return tGameRec{text, id, NoNameID, oneName, static_cast<std::uint32_t>(skOneName), when};
    };
    const auto none = [&](double when, const std::string& text, std::uint32_t flags = 0) {
        return tGameRec{
            text, NoNameID, NoNameID, noName, static_cast<std::uint32_t>(skNoName) | flags, when};
    };
    // Row comes from the list, not from the ID: ID 7 is row 1 and ID 3 is row 2, and an unknown ID
    // such as 99 ranks ahead of every listed row. In the mixed-kind case ID 5 is not in the
    // one-name list, so it ranks ahead of row 2.
    const std::vector<Case> cases = {
        {"earlier day first", two(day, 7), two(day - 1 + 0.99, 7), 1},
        {"earlier time first", none(day + 0.25, "b"), none(day + 0.5, "a"), -1},
        {"no time before 12:00 AM", none(day, "z", gfNoTime), none(day, "a"), -1},
        {"two names: row of first name, not its ID", two(day, 7), two(day, 3), -1},
        {"two names: unknown first name comes first", two(day, 99), two(day, 7), -1},
        {"two names: same first name ties", two(day, 3),
         tGameRec{"", 3, 7, twoName, static_cast<std::uint32_t>(skTwoName), day}, 0},
        {"one name: row first", one(day, 3, "a"), one(day, 7, "b"), 1},
        {"one name: same row, text", one(day, 7, "b"), one(day, 7, "A"), 1},
        {"no names: text ignoring case", none(day, "apple"), none(day, "Banana"), -1},
        {"no names: same text in other case ties", none(day, "MAY DAY"), none(day, "may day"), 0},
        {"one name against two names: rows", one(day, 5, "x"), two(day, 3), -1},
        // Before 30 December 1899 the time is subtracted from the day: 00:00 is still first.
        {"before 1900: chronological", none(ComposeDateTime(-1, 6, 0), "a"),
         none(ComposeDateTime(-1, 0, 0), "b"), 1},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Sign(CompareEntries(master, locale, c.A, c.B)), c.Expected) << c.What;
        // The reversed pair must give the opposite sign.
        EXPECT_EQ(Sign(CompareEntries(master, locale, c.B, c.A)), -c.Expected) << c.What;
    }
    const tGameRec same = none(day, "a");
    EXPECT_EQ(CompareEntries(master, locale, same, same), 0);
}

// The sorted list must be in order under CompareEntries for every pair, not only neighbours.
void ExpectOrdered(const tMasterSchedule& master, const tLocaleTexts& locale) {
    // Every pair is checked, about 720,000 comparisons for 1,200 entries, because an order that is
    // not transitive can leave each neighbour pair in order while farther pairs are not.
    for (std::size_t i = 0; i < master.Games.size(); ++i) {
        for (std::size_t j = i + 1; j < master.Games.size(); ++j) {
            ASSERT_LE(CompareEntries(master, locale, *master.Games[i], *master.Games[j]), 0)
                << "positions " << i << " and " << j;
        }
    }
}

TEST_F(EntryOrderTest, MixedKindsAtOneMomentSortConsistently) {
    // Text against row pairwise would make a cycle here: "b" < "c" by text, (row 0, "c") before
    // (row 1, "a") by row, and "a" < "b" by text.
    const double day = At(2027, 1, 1);
    AddEntry(master, noName, day, 0, NoNameID, NoNameID, "b");
    AddEntry(master, oneName, day, 0, 7, NoNameID, "a");
    AddEntry(master, oneName, day, 0, 99, NoNameID, "c");
    // Expected order: the no-name entry, then ID 99 (unknown, ahead of row 1), then ID 7 in row 1,
    // so rows decide before text does.
    SortMasterGames(master, locale);
    ExpectOrdered(master, locale);
    EXPECT_EQ(master.Games[0]->EventText, "b");
    EXPECT_EQ(master.Games[1]->EventText, "c");
    EXPECT_EQ(master.Games[2]->EventText, "a");
}

// Entries of all kinds crowded on three days, so that many tie on moment and row.
void AddRandomEntries(tMasterSchedule& master, std::mt19937& random, std::int32_t twoName,
                      std::int32_t oneName, std::int32_t noName) {
    // Windows-1252 texts, some equal but for case.
    const std::vector<std::string> texts = {"Apple", "apple",   "banana", "Cherry",
                                            "",      "caf\xE9", "CAF\xC9"};
    // IDs 99 and 0 are in no names list, so they give unknown names.
    const std::vector<std::int32_t> ids = {7, 3, 5, 99, 0};
    for (int i = 0; i < 300; ++i) {
        // Only three days at 0:00 or 12:00 are used, so many entries share a moment.
        const double when =
            At(2026, 1, 1 + static_cast<int>(random() % 3), static_cast<int>(random() % 2) * 12);
        const std::uint32_t noTime = random() % 3 == 0 ? gfNoTime : 0;
        // A no-time entry keeps only its day part, as stored records do.
        const double stored = noTime != 0 ? DayPart(when) : when;
        const std::int32_t id = ids[random() % ids.size()];
        const std::string& text = texts[random() % texts.size()];
        switch (random() % 3) {
            case 0:
                AddEntry(master, twoName, stored, noTime, id, 3);
                break;
            case 1:
                AddEntry(master, oneName, stored, noTime, id, NoNameID, text);
                break;
            default:
                AddEntry(master, noName, stored, noTime, NoNameID, NoNameID, text);
        }
    }
}

TEST_F(EntryOrderTest, SortAgreesWithCompareEntries) {
    // A fixed seed makes each run add the same entries, so a failure repeats.
    std::mt19937 random(20261103);
    // In no order at all.
    AddRandomEntries(master, random, twoName, oneName, noName);
    SortMasterGames(master, locale);
    ASSERT_EQ(master.Games.size(), 300u);
    ExpectOrdered(master, locale);

    // As loaded: one block per schedule file, each in date order (names and texts of entries at
    // one moment in any order).
    master.Games.clear();
    for (std::int32_t schedule : {twoName, oneName, noName, twoName}) {
        tMasterSchedule file;
        // The schedules move into the block and back after it, so each block's entries refer to
        // the shared schedule list; twoName appears twice, which gives two blocks from one
        // schedule.
        file.Schedules = std::move(master.Schedules);
        AddRandomEntries(file, random, schedule, schedule, schedule);
        // Each block is sorted by stored value, with no-time entries first at equal values, as a
        // loaded file is.
        std::sort(file.Games.begin(), file.Games.end(), [](const auto& a, const auto& b) {
            if (a->DateTime != b->DateTime) {
                return a->DateTime < b->DateTime;
            }
            return (a->Flags & gfNoTime) > (b->Flags & gfNoTime);
        });
        master.Schedules = std::move(file.Schedules);
        for (auto& game : file.Games) {
            master.Games.push_back(std::move(game));
        }
    }
    SortMasterGames(master, locale);
    ASSERT_EQ(master.Games.size(), 1200u);
    ExpectOrdered(master, locale);
}

}  // namespace

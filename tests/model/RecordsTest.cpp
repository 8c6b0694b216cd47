/*
 * Tests the record helpers: repeat keys computed from date-times, the order of the tag bits,
 * finding a name row by ID through a sorted index, and CopyForMaster. IndexOf pairs each ID with
 * its position so that sorting and lookup can be checked against rows that are known. Random
 * shuffles with a fixed seed check the sort for every length from 0 to 40.
 */
#include "model/Records.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <numeric>
#include <random>
#include <vector>

#include "model/DayCount.h"

namespace {

// The time is a fraction of a day added to the day number, so 0.5 is noon.
double At(int year, int month, int day, double time = 0.0) {
    return EncodeDay(year, month, day) + time;
}

struct KeyCase {
    std::uint32_t Repeat;
    double DateTime;
    std::uint32_t Key;
};

TEST(RecordsTest, RepeatKeys) {
    // The time of day never changes a key: 0.5 and 0.999 give the same key as midnight. The weekly
    // key is 1 for Sunday and 7 for Saturday, and day 0.0 is a Saturday. gfOnce always gives 0.
    // For a negative day the time is subtracted, so day -1 at 06:00 still gets the keys of that
    // Friday, 29 December.
    const std::vector<KeyCase> cases = {
        {gfYearly, At(2023, 1, 1, 0.5), 39},
        {gfYearly, At(2023, 5, 1), 160},
        {gfYearly, At(2023, 12, 31), 404},
        {gfYearly, At(2024, 2, 29), 98},
        {gfYearly, At(2023, 3, 1), 99},
        {gfMonthly, At(2023, 1, 31), 38},
        {gfMonthly, At(2023, 2, 1), 8},
        {gfWeekly, At(2024, 1, 7, 0.999), 1},  // Sunday, late
        {gfWeekly, 0.0, 7},                    // Saturday
        {gfOnce, At(2023, 5, 1), 0},
        // Before day 0 the time is subtracted: still 29 December.
        {gfYearly, ComposeDateTime(-1, 6, 0), 335 + 29 + 38},
        {gfWeekly, ComposeDateTime(-1, 6, 0), 6},
    };
    for (const KeyCase& c : cases) {
        EXPECT_EQ(RepeatKey(c.Repeat, c.DateTime), c.Key) << c.DateTime;
    }
    // The key fills bits below the repeat flag, so ORing them gives 0x8000 | 39.
    EXPECT_EQ(gfYearly | RepeatKey(gfYearly, EncodeDay(2023, 1, 1)), 0x8000u | 39u);
}

TEST(RecordsTest, TagBitsFollowTheStoredOrder) {
    // The first tag has the highest bit, 0x200000, and the fourth has 0x40000. The OR of all tags
    // is 0xFC0000.
    EXPECT_EQ(gfTags[0], 0x200000u);
    EXPECT_EQ(gfTags[3], 0x40000u);
    EXPECT_EQ(std::accumulate(gfTags.begin(), gfTags.end(), 0u, std::bit_or<>()), 0xFC0000u);
}

tNamesIndexArray IndexOf(const std::vector<std::int32_t>& ids) {
    tNamesIndexArray index;
    for (std::size_t row = 0; row < ids.size(); ++row) {
        index.push_back({ids[row], static_cast<std::int32_t>(row)});
    }
    return index;
}

TEST(RecordsTest, FindNameRowResolvesIdsAndFallsBackToUnknown) {
    // FindNameRow returns 0, the unknown row, for every ID it cannot find: negative IDs, gaps,
    // values above the largest ID, and any ID in an empty index.
    tNamesIndexArray index = IndexOf({0, 17, 5, 42, 2147483646});
    SortNamesIndex(index);
    EXPECT_EQ(FindNameRow(index, 17), 1);
    EXPECT_EQ(FindNameRow(index, 5), 2);
    EXPECT_EQ(FindNameRow(index, 42), 3);
    EXPECT_EQ(FindNameRow(index, 2147483646), 4);
    for (std::int32_t missing : {0, NoNameID, -1, -2147483647 - 1, 6, 100, 2147483647}) {
        EXPECT_EQ(FindNameRow(index, missing), 0) << missing;
    }
    EXPECT_EQ(FindNameRow(tNamesIndexArray{}, 5), 0);
}

TEST(RecordsTest, SortNamesIndexSortsWholePairsForEveryLength) {
    // The fixed seed makes every shuffle repeatable. Comparing with std::sort of the pairs checks
    // that each row moves together with its ID.
    std::mt19937 random(1234);
    for (std::size_t length = 0; length <= 40; ++length) {
        std::vector<std::int32_t> ids(length);
        std::iota(ids.begin(), ids.end(), 1);
        std::shuffle(ids.begin(), ids.end(), random);
        tNamesIndexArray index = IndexOf(ids);
        tNamesIndexArray expected = index;
        std::sort(expected.begin(), expected.end());

        SortNamesIndex(index);
        EXPECT_EQ(index, expected) << "length " << length;
        for (std::int32_t row = 0; row < static_cast<std::int32_t>(length); ++row) {
            EXPECT_EQ(FindNameRow(index, ids[static_cast<std::size_t>(row)]), row);
        }
    }
}

TEST(RecordsTest, SortNamesIndexOfTwoEntries) {
    tNamesIndexArray withUnknown = IndexOf({0, 9});
    SortNamesIndex(withUnknown);
    EXPECT_EQ(withUnknown, IndexOf({0, 9}));

    // Without the "unknown" entry two pairs may arrive out of order.
    tNamesIndexArray reversed = {{9, 1}, {4, 2}};
    SortNamesIndex(reversed);
    EXPECT_EQ(reversed, (tNamesIndexArray{{4, 2}, {9, 1}}));
}

TEST(RecordsTest, CopyForMasterKeepsTextOnlyForKindsThatShowIt) {
    // EventText is cleared only for skTwoName. SchedIndex becomes the argument 2, and the IDs,
    // flags and date-time are copied unchanged.
    for (std::int32_t kind : {skNoName, skOneName, skTwoName}) {
        tGameRec game;
        game.EventText = "Concert";
        game.Name1ID = 3;
        game.Name2ID = 4;
        game.SchedIndex = 99;
        game.Flags = static_cast<std::uint32_t>(kind) | gfYearly | 39u;
        game.DateTime = 45000.5;
        const auto copy = CopyForMaster(game, 2);
        EXPECT_EQ(copy->EventText, kind == skTwoName ? "" : "Concert");
        EXPECT_EQ(copy->Name1ID, 3);
        EXPECT_EQ(copy->Name2ID, 4);
        EXPECT_EQ(copy->SchedIndex, 2);
        EXPECT_EQ(copy->Flags, game.Flags);
        EXPECT_EQ(copy->DateTime, 45000.5);
    }
}

}  // namespace

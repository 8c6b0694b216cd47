/*
 * Checks the English locale's date, time and name texts, with empty results outside their ranges,
 * and its comparison and ranking of texts that ignore letter case.
 */
#include "model/EnglishLocaleTexts.h"

#include <gtest/gtest.h>

namespace {

TEST(EnglishLocaleTextsTest, DatesTimesAndNames) {
    const tEnglishLocaleTexts texts;
    EXPECT_EQ(texts.ShortDateText({2026, 3, 9}), "3/9/2026");
    EXPECT_EQ(texts.LongDateText({2026, 3, 9}), "Monday, March 9, 2026");
    EXPECT_EQ(texts.ShortDateText({1, 1, 1}), "1/1/0001");
    // Hour 0 shows as 12 AM and hour 23 as 11 PM.
    EXPECT_EQ(texts.ShortTimeText(0, 0), "12:00 AM");
    EXPECT_EQ(texts.ShortTimeText(23, 59), "11:59 PM");
    EXPECT_EQ(texts.ShortMonthName(9), "Sep");
    EXPECT_EQ(texts.LongDayName(7), "Saturday");
    // Day 0 and month 13 are out of range and give empty text.
    EXPECT_EQ(texts.ShortDayName(0), "");
    EXPECT_EQ(texts.LongMonthName(13), "");
}

TEST(EnglishLocaleTextsTest, CompareIgnoresCaseOfAsciiAndLatinLetters) {
    const tEnglishLocaleTexts texts;
    EXPECT_EQ(texts.CompareText("CAF\xC3\x89", "caf\xC3\xA9"), 0);
    EXPECT_LT(texts.CompareText("apple", "Banana"), 0);
    EXPECT_LT(texts.CompareText("app", "Apple"), 0);
    EXPECT_GT(texts.CompareText("b", ""), 0);
    // Ranks are dense and equal texts share one: "A" and "a" get 0, "b" gets 1 and "C" gets 2.
    const std::vector<std::uint32_t> ranks = texts.RankTexts({"b", "A", "a", "C"});
    EXPECT_EQ(ranks, (std::vector<std::uint32_t>{1, 0, 0, 2}));
}

}  // namespace

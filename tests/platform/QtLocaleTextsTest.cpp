/*
 * Checks tQtLocaleTexts against Qt locales for month and day names, short time text, the choice of
 * 12- or 24-hour clock, long date text, and case-blind text comparison with the ranks it assigns.
 * Each test builds a const object from one QLocale and calls only its const methods, so no state
 * passes between the tests.
 */
#include "platform/QtLocaleTexts.h"

#include <gtest/gtest.h>

namespace {

TEST(QtLocaleTextsTest, UnitedStatesNamesAndTimes) {
    const tQtLocaleTexts texts(QLocale(QLocale::English, QLocale::UnitedStates));
    EXPECT_EQ(texts.LongMonthName(1), "January");
    EXPECT_EQ(texts.ShortMonthName(12), "Dec");
    // Day 1 is Sunday here, not Qt's Monday.
    EXPECT_EQ(texts.LongDayName(1), "Sunday");
    EXPECT_EQ(texts.ShortDayName(7), "Sat");
    EXPECT_EQ(texts.ShortDayName(2), "Mon");
    // 19:30 must come out as 7:30 with a PM marker; rfind at position 0 checks only the prefix, so
    // any separator the locale puts before PM still passes.
    const std::string time = texts.ShortTimeText(19, 30);
    EXPECT_EQ(time.rfind("7:30", 0), 0u) << time;
    EXPECT_NE(time.find("PM"), std::string::npos) << time;
    EXPECT_FALSE(texts.Use24HourClock());
    // The argument is read as year, month and day; 9 March 2026 falls on a Monday, so the long
    // date must name that weekday.
    EXPECT_NE(texts.LongDateText({2026, 3, 9}).find("Monday"), std::string::npos);
}

TEST(QtLocaleTextsTest, GermanUsesTheTwentyFourHourClockAndUtf8Names) {
    const tQtLocaleTexts texts(QLocale(QLocale::German, QLocale::Germany));
    EXPECT_TRUE(texts.Use24HourClock());
    EXPECT_EQ(texts.ShortTimeText(19, 30), "19:30");
    // The month name must come back as UTF-8 bytes, so the non-ASCII letter takes two bytes here.
    EXPECT_EQ(texts.LongMonthName(3), "M\xC3\xA4rz");
    EXPECT_EQ(texts.LongDayName(1), "Sonntag");
}

TEST(QtLocaleTextsTest, TimesNeverShowSeconds) {
    // The C locale's short time format carries seconds; entries are timed to the minute.
    EXPECT_EQ(tQtLocaleTexts(QLocale::c()).ShortTimeText(19, 30), "19:30");
}

TEST(QtLocaleTextsTest, CollationIgnoresCaseInEveryLocaleAndRanksAgreeWithIt) {
    // The C locale's collator cannot ignore case ("Weekly Wed" would sort before "apple").
    for (const QLocale& locale : {QLocale(QLocale::English, QLocale::UnitedStates),
                                  QLocale(QLocale::German, QLocale::Germany), QLocale::c()}) {
        SCOPED_TRACE(locale.name().toStdString());
        const tQtLocaleTexts texts(locale);
        EXPECT_LT(texts.CompareText("apple", "Banana"), 0);
        EXPECT_GT(texts.CompareText("banana", "Apple"), 0);
        EXPECT_LT(texts.CompareText("apple", "Weekly Wed"), 0);
        EXPECT_EQ(texts.CompareText("MAY DAY", "may day"), 0);
        EXPECT_EQ(texts.CompareText("CAF\xC3\x89", "caf\xC3\xA9"), 0);

        // The list holds mixed case, accented and plain spellings, an empty string and texts that
        // are equal ignoring case, so both ties and the empty string must get ranks.
        const std::vector<std::string> words = {"banana", "Apple", "caf\xC3\xA9", "apple",
                                                "Cafe",   "",      "zebra",       "CAF\xC3\x89"};
        const std::vector<std::uint32_t> ranks = texts.RankTexts(words);
        ASSERT_EQ(ranks.size(), words.size());
        for (std::size_t i = 0; i < words.size(); ++i) {
            for (std::size_t j = 0; j < words.size(); ++j) {
                const int compared = texts.CompareText(words[i], words[j]);
                // For every ordered pair, including each word against itself, ranks must order
                // exactly as CompareText does and tie exactly when it returns 0, so texts that
                // compare equal share a rank rather than taking successive positions.
                EXPECT_EQ(ranks[i] < ranks[j], compared < 0) << words[i] << " / " << words[j];
                EXPECT_EQ(ranks[i] == ranks[j], compared == 0) << words[i] << " / " << words[j];
            }
        }
    }
}

}  // namespace

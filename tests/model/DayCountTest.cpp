/*
 * Checks the day-count calendar behind stored dates. Day 0 is 30 December 1899, days run from 1
 * January 0001 to 31 December 9999, and a date-time is a double whose fraction holds the time of
 * day. Encoding, decoding and weekdays are checked on fixed dates and over the whole range.
 * Further tests cover leap-year rules, year slots, times before day zero, exact doubles from
 * stored files and the range check on stored values.
 */
#include "model/DayCount.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <vector>

namespace {

// One fixed date with its day count and weekday number; with 1 as Sunday, 7 is Saturday.
struct KnownDay {
    int Year, Month, Day;
    std::int32_t Count;
    int Weekday;  // 1 = Sunday
};

TEST(DayCountTest, KnownDatesAndWeekdays) {
    // 1 March 1900 is day 61: day 2 (1 January) plus 31 days of January and 28 of February, since
    // 1900 is not a leap year.
    const std::vector<KnownDay> cases = {
        {1899, 12, 30, 0, 7},   {1899, 12, 29, -1, 6},     {1900, 1, 1, 2, 2},
        {1900, 3, 1, 61, 5},    {2000, 1, 1, 36526, 7},    {2004, 2, 29, 38046, 1},
        {2024, 1, 7, 45298, 1}, {1, 1, 1, MinDayCount, 2}, {9999, 12, 31, MaxDayCount, 6},
    };
    for (const KnownDay& c : cases) {
        EXPECT_EQ(EncodeDay(c.Year, c.Month, c.Day), c.Count) << c.Year << "-" << c.Month;
        EXPECT_EQ(DecodeDay(c.Count), (tDate{c.Year, c.Month, c.Day})) << c.Count;
        EXPECT_EQ(DayOfWeek(c.Count), c.Weekday) << c.Count;
    }
}

TEST(DayCountTest, WholeRangeRoundTripsDayByDay) {
    tDate previous = DecodeDay(MinDayCount);
    // Walks every day once and checks that it decodes to a valid date, encodes back, and follows
    // the day before.
    for (std::int32_t day = MinDayCount + 1; day <= MaxDayCount; ++day) {
        const tDate date = DecodeDay(day);
        ASSERT_TRUE(IsValidDate(date.Year, date.Month, date.Day)) << day;
        ASSERT_EQ(EncodeDay(date.Year, date.Month, date.Day), day);
        // Consecutive days: next day of the month, or the 1st after the month's last day.
        if (date.Day != 1) {
            ASSERT_EQ(date.Day, previous.Day + 1) << day;
        } else {
            ASSERT_EQ(previous.Day, DaysInMonth(previous.Year, previous.Month)) << day;
        }
        // Weekdays cycle, so 7 wraps to 1: 7 % 7 + 1 = 1.
        ASSERT_EQ(DayOfWeek(day), DayOfWeek(day - 1) % 7 + 1);
        previous = date;
    }
}

TEST(DayCountTest, LeapYears) {
    EXPECT_FALSE(IsLeapYear(1900));
    EXPECT_TRUE(IsLeapYear(2000));
    EXPECT_TRUE(IsLeapYear(2004));
    EXPECT_FALSE(IsLeapYear(2023));
    EXPECT_EQ(DaysInMonth(1900, 2), 28);
    EXPECT_EQ(DaysInMonth(2000, 2), 29);
    EXPECT_FALSE(IsValidDate(1900, 2, 29));
    EXPECT_TRUE(IsValidDate(2004, 2, 29));
    EXPECT_FALSE(IsValidDate(0, 12, 31));
    EXPECT_FALSE(IsValidDate(10000, 1, 1));
    // Leap-year slots: 29 February and 1 March never share a slot.
    EXPECT_EQ(YearSlot(2, 29), 60);
    EXPECT_EQ(YearSlot(3, 1), 61);
    EXPECT_EQ(YearSlot(12, 31), 366);
}

TEST(DayCountTest, TimesBeforeDayZeroAreSubtracted) {
    // On a negative day the time is subtracted: day -1 at 06:00 is -1 - 0.25 = -1.25, yet DayPart
    // still gives -1 and MinuteOfDay gives 360.
    const double early = ComposeDateTime(-1, 6, 0);
    EXPECT_DOUBLE_EQ(early, -1.25);
    EXPECT_EQ(DayPart(early), -1);
    EXPECT_EQ(MinuteOfDay(early), 6 * 60);
    EXPECT_EQ(DecodeDay(DayPart(early)), (tDate{1899, 12, 29}));

    const double afternoon = ComposeDateTime(36526, 13, 30);
    // 13:30 is 810 of 1440 minutes, 0.5625 of a day.
    EXPECT_DOUBLE_EQ(afternoon, 36526.5625);
    EXPECT_EQ(DayPart(afternoon), 36526);
    EXPECT_EQ(MinuteOfDay(afternoon), 13 * 60 + 30);

    EXPECT_EQ(MinuteOfDay(ComposeDateTime(MinDayCount, 23, 59)), 23 * 60 + 59);
    EXPECT_EQ(DayPart(ComposeDateTime(MinDayCount, 23, 59)), MinDayCount);
}

// The stored doubles of existing files, bit for bit (from the sample schedules).
TEST(DayCountTest, ComposedTimesMatchStoredFilesExactly) {
    struct Case {
        std::int32_t day;
        int hour, minute;
        double stored;
    };
    // EXPECT_EQ with no tolerance, so ComposeDateTime must round to the very double the files
    // hold.
    const Case cases[] = {
        {40240, 19, 0, 40240.791666666664},  {40335, 20, 30, 40335.854166666672},
        {46328, 11, 30, 46328.479166666672}, {46336, 20, 0, 46336.833333333336},
        {46338, 13, 0, 46338.541666666664},  {38046, 21, 0, 38046.875},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ComposeDateTime(c.day, c.hour, c.minute), c.stored)
            << c.day << " " << c.hour << ":" << c.minute;
    }
}

TEST(DayCountTest, RangeCheckOfStoredDates) {
    // Half a day before MinDayCount is still in range because the time is a subtracted fraction of
    // that first day; a whole day before is out.
    EXPECT_TRUE(IsDayCountInRange(MinDayCount - 0.5));  // 1 January 0001, 12:00
    EXPECT_FALSE(IsDayCountInRange(MinDayCount - 1.0));
    EXPECT_TRUE(IsDayCountInRange(MaxDayCount + 0.99));
    EXPECT_FALSE(IsDayCountInRange(MaxDayCount + 1.0));
    // NaN, huge and infinite values are all rejected.
    EXPECT_FALSE(IsDayCountInRange(std::nan("")));
    EXPECT_FALSE(IsDayCountInRange(1e300));
    EXPECT_FALSE(IsDayCountInRange(-INFINITY));
}

}  // namespace

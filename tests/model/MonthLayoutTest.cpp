#include "model/MonthLayout.h"

#include <gtest/gtest.h>

#include "model/DayCount.h"

namespace {

struct LayoutCase {
    int Year;
    int Month;
    int FirstColumn;  // column of day 1, always in the first week row
    int LastRow;      // week row (0..5) of the last day
};

TEST(MonthLayoutTest, DaysStandUnderTheirWeekdaysInSixRows) {
    const std::vector<LayoutCase> cases = {
        {2015, 2, 0, 3},   // starts on Sunday, 28 days: the last two rows blank
        {2024, 6, 6, 5},   // starts on Saturday: day 1 in the last cell of the first row
        {2026, 2, 0, 3},   // Sunday again
        {2027, 2, 1, 4},   // Monday
        {1, 1, 1, 4},      // 1 January 0001 was a Monday
        {9999, 12, 3, 4},  // Wednesday
        {2024, 2, 4, 4},   // leap February
    };
    for (const LayoutCase& c : cases) {
        const tMonthLayout layout = MonthLayout(c.Year, c.Month);
        const int days = DaysInMonth(c.Year, c.Month);
        SCOPED_TRACE(std::to_string(c.Year) + "-" + std::to_string(c.Month));
        EXPECT_EQ(layout.DayCount, days);
        EXPECT_EQ(layout.Days[0][static_cast<std::size_t>(c.FirstColumn)], 1);
        // Every day once, in order, under its own weekday; every other cell blank.
        int expected = 0;
        for (std::size_t row = 0; row < 6; ++row) {
            for (std::size_t column = 0; column < 7; ++column) {
                const int day = layout.Days[row][column];
                if (day == 0) {
                    continue;
                }
                EXPECT_EQ(day, ++expected);
                EXPECT_EQ(DayOfWeek(EncodeDay(c.Year, c.Month, day)), static_cast<int>(column) + 1);
                const tMonthCell cell = CellOfDay(layout, day);
                EXPECT_EQ(cell.Row, static_cast<int>(row));
                EXPECT_EQ(cell.Column, static_cast<int>(column));
            }
        }
        EXPECT_EQ(expected, days);
        EXPECT_EQ(CellOfDay(layout, days).Row, c.LastRow);
    }
}

TEST(MonthLayoutTest, MonthsOutsideTheCalendarAreBlank) {
    for (const auto& [year, month] :
         std::vector<std::pair<int, int>>{{0, 12}, {10000, 1}, {2026, 13}}) {
        const tMonthLayout layout = MonthLayout(year, month);
        EXPECT_EQ(layout.DayCount, 0);
        for (const auto& row : layout.Days) {
            for (int day : row) {
                EXPECT_EQ(day, 0);
            }
        }
    }
}

}  // namespace

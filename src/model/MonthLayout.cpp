#include "model/MonthLayout.h"

#include "model/DayCount.h"

tMonthLayout MonthLayout(int year, int month) {
    tMonthLayout layout;
    if (!IsValidDate(year, month, 1)) {
        return layout;
    }
    layout.Year = year;
    layout.Month = month;
    layout.DayCount = DaysInMonth(year, month);
    // The first column is Sunday (weekday 1), so 2 - weekday mod 7 puts day 1 under its weekday;
    // Saturday would give 2, a whole row above the grid, and moves down a row to -5.
    const int firstDay = DayOfWeek(EncodeDay(year, month, 1));
    layout.Offset = 2 - firstDay % 7;
    if (layout.Offset == 2) {
        layout.Offset = -5;
    }
    for (int row = 0; row < 6; ++row) {
        for (int column = 0; column < 7; ++column) {
            const int day = layout.Offset + column + row * 7;
            layout.Days[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)] =
                day >= 1 && day <= layout.DayCount ? day : 0;
        }
    }
    return layout;
}

tMonthCell CellOfDay(const tMonthLayout& layout, int day) {
    const int index = day - layout.Offset;
    return tMonthCell{index / 7, index % 7};
}

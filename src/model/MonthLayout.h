#pragma once
// Where the days of a month stand in the calendar grid: six week rows of seven cells, Sunday in
// the first column. Day 1 lands under its weekday in the first week row, so a month that starts
// on a Saturday has day 1 in the last cell of the first row.

#include <array>

struct tMonthLayout {
    int Year = 0;
    int Month = 0;
    // The number the first cell would hold: cell (row r 0..5, column c) holds Offset + c + 7r.
    int Offset = 0;
    int DayCount = 0;
    // Day number of each cell of the six week rows, 0 for a blank cell.
    std::array<std::array<int, 7>, 6> Days{};
};

// The layout of a month of 0001-01 .. 9999-12; any other month gives an empty layout.
tMonthLayout MonthLayout(int year, int month);

// Week row (0..5) and column (0..6) of a day of the laid-out month.
struct tMonthCell {
    int Row = 0;
    int Column = 0;
};
tMonthCell CellOfDay(const tMonthLayout& layout, int day);

// The month calendar's day numbers stay readable on any background colour.
#include "widgets/tVelmarCalendar.h"

#include <gtest/gtest.h>

#include <QImage>

#include "model/DayCount.h"

namespace {

// How many pixels of a day's cell are drawn in the colour.
int PixelsOf(tVelmarCalendar& calendar, int day, const QColor& colour) {
    const QImage image = calendar.grab().toImage();
    for (int row = 1; row < tVelmarCalendar::RowCount; ++row) {
        for (int col = 0; col < tVelmarCalendar::ColCount; ++col) {
            if (calendar.DayOfCell(col, row) != day) {
                continue;
            }
            int count = 0;
            const QRect cell = calendar.CellRect(col, row).adjusted(2, 2, -2, -2);
            for (int y = cell.top(); y <= cell.bottom(); ++y) {
                for (int x = cell.left(); x <= cell.right(); ++x) {
                    count += QColor(image.pixel(x, y)) == colour ? 1 : 0;
                }
            }
            return count;
        }
    }
    return -1;
}

TEST(tVelmarCalendarTest, OrdinaryDaysPickTheirTextColourByContrast) {
    struct Case {
        QColor Background;
        QColor Font;
        QColor Expected;  // the colour the number is drawn in
    };
    const Case cases[] = {
        {QColor(0, 0, 128), Qt::black, Qt::white},            // dark background, default font
        {QColor(0x30, 0x30, 0x30), Qt::black, Qt::white},     // dark grey
        {Qt::white, QColor(0xc0, 0, 0), QColor(0xc0, 0, 0)},  // the user's colour reads: kept
        {QColor(0, 0, 128), Qt::yellow, Qt::yellow},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Background.name().toStdString() + " " + c.Font.name().toStdString());
        tVelmarCalendar calendar;
        calendar.resize(420, 320);
        calendar.SetDate(EncodeDay(2024, 6, 20));  // day 3 is neither selected nor today
        calendar.SetCellColor(c.Background);
        calendar.SetHeaderColor(c.Background);
        QFont font("Liberation Sans", 14);
        font.setStyleStrategy(QFont::NoAntialias);
        calendar.SetCalendarFont(font, c.Font);
        EXPECT_GT(PixelsOf(calendar, 3, c.Expected), 10);
    }
}

}  // namespace

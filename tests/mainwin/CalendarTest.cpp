// The month calendar in the main window: layout, stepping rules and their limits, the month and
// year pop-ups, selection and the highlighted days.
#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTest>
#include <QToolButton>

#include "MainWindowFixture.h"

// The form opens on today, which in this fixture is 15 June 2024, with the month and year captions
// filled in. Only the calendar panel is shown; the schedule, week and year pop-up panels stay
// hidden.
TEST_F(MainWindowTest, StartsOnTodayWithCaptionsAndSixWeekRows) {
    TVelmarCalendarForm& form = MakeForm();
    EXPECT_EQ(form.windowTitle(), QString(" Velmar Calendar"));
    EXPECT_EQ(Shown(), (tDate{2024, 6, 15}));
    EXPECT_EQ(Child<QToolButton>("MonthLabelBtn")->text(),
              form.locale().monthName(6, QLocale::ShortFormat));
    EXPECT_EQ(Child<QToolButton>("YearLabelBtn")->text(), QString("2024"));
    EXPECT_EQ(Child<QSpinBox>("YearSpinBtn")->value(), 2024);
    EXPECT_TRUE(Child<QWidget>("CalendarPanel")->isVisibleTo(&form));
    EXPECT_FALSE(Child<QWidget>("SchedulePanel")->isVisibleTo(&form));
    EXPECT_FALSE(Child<QWidget>("ViewWeekPanel")->isVisibleTo(&form));
    EXPECT_FALSE(Child<QWidget>("YearPopupPanel")->isVisibleTo(&form));
    EXPECT_FALSE(Child<QWidget>("PrevWeekSBtn")->isVisibleTo(&form));
}

// Row 0 is the header naming the days. Day 1 lies in row 1, in its weekday's column, with Sunday
// in column 0. MonthOffset is 1 minus that column, and a cell holds offset + col + 7 × (row − 1).
// Example: June 2024 has offset −5, so cell (0, 6) gives −5 + 0 + 35 = 30, the last day.
TEST_F(MainWindowTest, MonthLayoutPutsDayOneUnderItsWeekday) {
    MakeForm();
    struct tCase {
        int Year, Month;
        int Offset;
        int Day1Col, Day1Row, LastCol, LastRow;
    };
    const tCase cases[] = {
        {2024, 6, -5, 6, 1, 0, 6},  // starts on Saturday: day 1 stays in the first week row
        {2015, 2, 1, 0, 1, 6, 4},   // starts on Sunday, 28 days: rows 5 and 6 blank
        {2024, 2, -3, 4, 1, 4, 5},  // leap February, starts on Thursday
    };
    for (const tCase& c : cases) {
        SCOPED_TRACE(c.Year * 100 + c.Month);
        SetDate(c.Year, c.Month, 1);
        EXPECT_EQ(Cal().MonthOffset(), c.Offset);
        EXPECT_EQ(Cal().DayOfCell(c.Day1Col, c.Day1Row), 1);
        EXPECT_EQ(Cal().DayOfCell(c.LastCol, c.LastRow), DaysInMonth(c.Year, c.Month));
        // Setting day 1 also selects its cell.
        EXPECT_EQ(Cal().SelectedCol(), c.Day1Col);
        EXPECT_EQ(Cal().SelectedRow(), c.Day1Row);
        EXPECT_EQ(Cal().CellText(0, 0).isEmpty(), false);  // the header row names the days
        EXPECT_EQ(Cal().CellDay(), -1);
    }
    // February 2015 starts on a Sunday and has 28 days, filling rows 1 to 4 exactly, so row 5 has
    // no days and row 6 shows no text.
    SetDate(2015, 2, 1);
    for (int col = 0; col < 7; ++col) {
        EXPECT_EQ(Cal().DayOfCell(col, 5), -1);
        EXPECT_TRUE(Cal().CellText(col, 6).isEmpty());
    }
}

// Month steps keep the day and clamp it to the new month's length (31 January 2024 to 29
// February); year steps clamp 29 February to the 28th. A step that would leave years 1 to 9999
// does nothing, but a step that stays inside still works. The Today item returns to 15 June 2024,
// and the pop-up menu items step in the same way.
TEST_F(MainWindowTest, StepsAcrossYearEndsAndStopsAtTheLimits) {
    MakeForm();
    struct tCase {
        tDate From;
        const char* Item;
        tDate To;
    };
    const tCase cases[] = {
        {{2024, 1, 31}, "smCalNextMon", {2024, 2, 29}},
        {{2023, 1, 31}, "smCalNextMon", {2023, 2, 28}},
        {{2024, 12, 15}, "smCalNextMon", {2025, 1, 15}},
        {{2025, 1, 31}, "smCalPrevMon", {2024, 12, 31}},
        {{2024, 3, 31}, "smCalPrevMon", {2024, 2, 29}},
        {{2024, 2, 29}, "smCalNextYear", {2025, 2, 28}},
        {{2024, 2, 29}, "smCalPrevYear", {2023, 2, 28}},
        {{2023, 7, 4}, "smCalNextYear", {2024, 7, 4}},
        {{1, 3, 1}, "smCalPrevYear", {1, 3, 1}},
        {{2, 3, 1}, "smCalPrevYear", {1, 3, 1}},
        {{9999, 6, 1}, "smCalNextYear", {9999, 6, 1}},
        {{9999, 12, 31}, "smCalNextMon", {9999, 12, 31}},
        {{9999, 11, 30}, "smCalNextMon", {9999, 12, 30}},
        {{1, 1, 1}, "smCalPrevMon", {1, 1, 1}},
        {{1999, 12, 31}, "smCalToday", {2024, 6, 15}},
        {{1999, 12, 31}, "PopNextMonth", {2000, 1, 31}},
        {{2000, 1, 31}, "PopPreviousYear", {1999, 1, 31}},
    };
    for (const tCase& c : cases) {
        SCOPED_TRACE(c.Item);
        SetDate(c.From.Year, c.From.Month, c.From.Day);
        Action(c.Item)->trigger();
        EXPECT_EQ(Shown(), c.To);
        // The year and month captions follow every step, including the steps that are refused.
        EXPECT_EQ(Child<QToolButton>("YearLabelBtn")->text(), QString::number(c.To.Year));
        EXPECT_EQ(Child<QToolButton>("MonthLabelBtn")->text(),
                  Form->locale().monthName(c.To.Month, QLocale::ShortFormat));
    }
}

// The toolbar buttons step the same way as the menu items. While the schedule view is shown, the
// step commands, Today and the year chooser leave the date alone, and the year pop-up stays
// hidden.
TEST_F(MainWindowTest, ToolbarButtonsStepAndTheScheduleViewIgnoresSteps) {
    MakeForm();
    SetDate(2024, 6, 15);
    Child<QToolButton>("NextMonthBtn")->click();
    Child<QToolButton>("NextYearBtn")->click();
    EXPECT_EQ(Shown(), (tDate{2025, 7, 15}));
    Child<QToolButton>("PrevMonthBtn")->click();
    Child<QToolButton>("PrevYearBtn")->click();
    Child<QToolButton>("TodayBtn")->click();
    EXPECT_EQ(Shown(), (tDate{2024, 6, 15}));
    EXPECT_FALSE(Child<QToolButton>("TodayBtn")->toolTip().isEmpty());

    SetDate(2020, 1, 10);
    Child<QWidget>("CalendarPanel")->hide();
    Child<QWidget>("SchedulePanel")->show();
    ASSERT_EQ(Form->VisibleView(), tViewKind::Schedule);
    for (const char* item : {"smCalNextMon", "smCalPrevYear", "smCalToday", "smEditChooseYear"}) {
        Action(item)->trigger();
    }
    EXPECT_EQ(Shown(), (tDate{2020, 1, 10}));
    EXPECT_FALSE(Child<QWidget>("YearPopupPanel")->isVisibleTo(Form.get()));
}

// The month pop-up holds twelve items in month order, with long names and the month number as
// data. Choosing February from 31 January 2024 clamps the day to 29.
TEST_F(MainWindowTest, MonthPopupListsLongNamesAndClampsTheDay) {
    MakeForm();
    auto* months = Child<QMenu>("MonthsPopupMenu");
    const QList<QAction*> items = months->actions();
    ASSERT_EQ(items.size(), 12);
    for (int month = 1; month <= 12; ++month) {
        EXPECT_EQ(items[month - 1]->text(), Form->locale().monthName(month, QLocale::LongFormat));
        EXPECT_EQ(items[month - 1]->data().toInt(), month);
    }
    SetDate(2024, 1, 31);
    items[1]->trigger();
    EXPECT_EQ(Shown(), (tDate{2024, 2, 29}));
    EXPECT_EQ(Child<QToolButton>("MonthLabelBtn")->text(),
              Form->locale().monthName(2, QLocale::ShortFormat));
}

// The spinner runs from 1 to 9999 without wrapping, and the edit takes at most four characters.
// The year button applies the typed year and keeps the pop-up open; Return applies and closes. An
// empty entry changes nothing and resets the spinner, Escape closes without applying, and a click
// on the calendar hides the pop-up.
TEST_F(MainWindowTest, YearPopupAppliesTypedYearsAndRefusesBadOnes) {
    TVelmarCalendarForm& form = MakeForm();
    // The form is shown and made active so that the focus and visibility checks below reflect a
    // real on-screen window.
    form.show();
    QApplication::setActiveWindow(&form);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    auto* popup = Child<QWidget>("YearPopupPanel");
    auto* edit = Child<QLineEdit>("YearEditPopup");
    auto* spin = Child<QSpinBox>("YearSpinBtn");
    EXPECT_EQ(spin->minimum(), 1);
    EXPECT_EQ(spin->maximum(), 9999);
    EXPECT_FALSE(spin->wrapping());
    EXPECT_EQ(edit->maxLength(), 4);

    SetDate(2024, 2, 29);
    Action("smEditChooseYear")->trigger();
    ASSERT_TRUE(popup->isVisible());
    EXPECT_EQ(edit->text(), QString("2024"));
    EXPECT_TRUE(edit->hasFocus());

    // The year button applies the year and leaves the pop-up open.
    edit->setText("2031");
    Child<QToolButton>("YearLabelBtn")->click();
    // Applying 2031 to 29 February 2024 clamps the day to 28.
    EXPECT_EQ(Shown(), (tDate{2031, 2, 28}));
    EXPECT_TRUE(popup->isVisible());

    // Enter applies and closes.
    edit->setText("1950");
    QTest::keyClick(spin, Qt::Key_Return);
    EXPECT_EQ(Shown(), (tDate{1950, 2, 28}));
    EXPECT_FALSE(popup->isVisible());

    // Not a number: the spinner returns to the calendar's year and the pop-up closes.
    Child<QToolButton>("YearLabelBtn")->click();
    ASSERT_TRUE(popup->isVisible());
    edit->clear();
    QTest::keyClick(spin, Qt::Key_Return);
    EXPECT_EQ(Shown(), (tDate{1950, 2, 28}));
    EXPECT_EQ(spin->value(), 1950);
    EXPECT_FALSE(popup->isVisible());

    // Esc closes without applying.
    Child<QToolButton>("YearLabelBtn")->click();
    edit->setText("1977");
    QTest::keyClick(spin, Qt::Key_Escape);
    EXPECT_FALSE(popup->isVisible());
    EXPECT_EQ(Shown().Year, 1950);

    // A click on the calendar hides it too.
    Child<QToolButton>("YearLabelBtn")->click();
    ASSERT_TRUE(popup->isVisible());
    QTest::mouseClick(&Cal(), Qt::LeftButton, {}, Cal().CellRect(3, 3).center());
    EXPECT_FALSE(popup->isVisible());
}

// SelectCell refuses the blank cell before day 1 and the header cell. A click on cell (0, 6) gives
// −5 + 0 + 35 = 30. Arrow moves that would leave the month are ignored: Up from the 2nd would
// reach −5, and Left from the 1st would reach 0. Down from the 1st gives 8.
TEST_F(MainWindowTest, OnlyDayCellsCanBeSelected) {
    MakeForm();
    SetDate(2024, 6, 15);  // June 2024: day 1 in the last column of the first row
    EXPECT_FALSE(Cal().SelectCell(0, 1));
    EXPECT_FALSE(Cal().SelectCell(3, 0));
    EXPECT_EQ(Shown(), (tDate{2024, 6, 15}));
    QTest::mouseClick(&Cal(), Qt::LeftButton, {}, Cal().CellRect(1, 6).center());  // blank
    EXPECT_EQ(Shown(), (tDate{2024, 6, 15}));
    QTest::mouseClick(&Cal(), Qt::LeftButton, {}, Cal().CellRect(0, 6).center());
    EXPECT_EQ(Shown(), (tDate{2024, 6, 30}));

    // Arrow keys stay inside the month.
    Cal().SetDate(EncodeDay(2024, 6, 2));
    QTest::keyClick(&Cal(), Qt::Key_Up);
    EXPECT_EQ(Shown(), (tDate{2024, 6, 2}));
    QTest::keyClick(&Cal(), Qt::Key_Left);
    QTest::keyClick(&Cal(), Qt::Key_Left);
    EXPECT_EQ(Shown(), (tDate{2024, 6, 1}));
    QTest::keyClick(&Cal(), Qt::Key_Down);
    EXPECT_EQ(Shown(), (tDate{2024, 6, 8}));
}

// The default schedule marks 1 January and 1 May in every year from 1950 to 9999, and no day in
// June or before 1950.
TEST_F(MainWindowTest, DefaultScheduleHighlightsNewYearAndMayDayFrom1950) {
    MakeForm();
    EXPECT_EQ(HighlightedDays(2024, 1), std::vector<int>{1});
    EXPECT_EQ(HighlightedDays(2024, 5), std::vector<int>{1});
    EXPECT_EQ(HighlightedDays(1950, 1), std::vector<int>{1});
    EXPECT_EQ(HighlightedDays(2024, 6), std::vector<int>{});
    EXPECT_EQ(HighlightedDays(1949, 1), std::vector<int>{});
    EXPECT_EQ(HighlightedDays(9999, 5), std::vector<int>{1});
}

// A double-click on a blank cell does nothing. On cell (2, 3) it selects −5 + 2 + 14 = 11 June and
// emits OpenWeekRequested once. Return counts only on release with Ctrl held.
TEST_F(MainWindowTest, DoubleClickOrCtrlEnterOnADayAsksForTheWeek) {
    MakeForm();
    SetDate(2024, 6, 15);
    QSignalSpy asks(&Cal(), &tVelmarCalendar::OpenWeekRequested);
    QTest::mouseDClick(&Cal(), Qt::LeftButton, {}, Cal().CellRect(0, 1).center());  // blank
    EXPECT_EQ(asks.count(), 0);
    QTest::mouseDClick(&Cal(), Qt::LeftButton, {}, Cal().CellRect(2, 3).center());
    EXPECT_EQ(asks.count(), 1);
    EXPECT_EQ(Shown(), (tDate{2024, 6, 11}));
    QTest::keyRelease(&Cal(), Qt::Key_Return);
    EXPECT_EQ(asks.count(), 1);
    QTest::keyRelease(&Cal(), Qt::Key_Return, Qt::ControlModifier);
    EXPECT_EQ(asks.count(), 2);
}

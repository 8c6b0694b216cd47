// The week view in the window: entering it from the calendar and from a schedule row, the 7-day
// steps and their limits, and its copy.
#include <QClipboard>
#include <QGuiApplication>
#include <QToolButton>

#include "ListViewsFixture.h"

using Cells = std::vector<std::string>;

TEST_F(ListViewsTest, DoubleClickOnADayListsItsWeek) {
    MakeShownForm();
    SetDate(2010, 3, 1);
    const QRect day = Cal().CellRect(Cal().SelectedCol(), Cal().SelectedRow());
    QTest::mouseDClick(&Cal(), Qt::LeftButton, Qt::NoModifier, day.center());
    ASSERT_EQ(Form->VisibleView(), tViewKind::Week);
    EXPECT_TRUE(Child<QToolButton>("NextWeekSBtn")->isVisible());
    EXPECT_TRUE(Child<QToolButton>("PrevWeekSBtn")->isVisible());

    // Monday 1 to Sunday 7 March 2010: the weekly entry on its Wednesday only; every day keeps a
    // row with its date.
    EXPECT_EQ(Column(WeekGrid(), 1), (Cells{"", "", "Club night", "", "", "", "", ""}));
    const Cells dates = Column(WeekGrid(), 0);
    for (int row = 1; row <= 7; ++row) {
        EXPECT_EQ(dates[static_cast<std::size_t>(row - 1)],
                  DayText(EncodeDay(2010, 3, row), false, false, Form->LocaleTexts()));
    }
    EXPECT_EQ(dates[7], "");
    EXPECT_EQ(CellText(WeekGrid(), 3, 4), Form->LocaleTexts().ShortDayName(4));
    EXPECT_EQ(WeekGrid().SelectedRow(), 1);
}

TEST_F(ListViewsTest, WeekFromAScheduleRowStartsOnItsDay) {
    // Boston at Miami, 14 March 2010 8:00 PM: row 4 of the whole list, row 2 under Soccer.
    struct Case {
        int scheduleItem;
        int row;
    };
    for (const Case& c : {Case{0, 4}, Case{1, 2}}) {
        SCOPED_TRACE(c.scheduleItem);
        MakeShownForm();
        ViewSchedule();
        ChooseSchedule(c.scheduleItem);
        Grid().SelectRow(c.row);
        ASSERT_EQ(CellText(Grid(), c.row, 1), "Boston at Miami");
        emit Grid().OpenWeekRequested();
        ASSERT_EQ(Form->VisibleView(), tViewKind::Week);
        EXPECT_EQ(Shown(), (tDate{2010, 3, 14}));
        EXPECT_EQ(Child<QToolButton>("MonthLabelBtn")->text(),
                  QLocale().monthName(3, QLocale::ShortFormat));
        // The week view shows every schedule: Sunday 14 holds three entries, the date on the
        // first of them.
        EXPECT_EQ(Column(WeekGrid(), 1), (Cells{"Open day", "Boston at Miami", "Dallas at unknown",
                                                "Final", "", "Club night", "", "", "", ""}));
        EXPECT_FALSE(CellText(WeekGrid(), 1, 0).empty());
        EXPECT_EQ(CellText(WeekGrid(), 2, 0), "");
        EXPECT_EQ(CellText(WeekGrid(), 2, 3), "Cup; Final");
        EXPECT_EQ(CellText(WeekGrid(), 2, 4), "");  // one-time entries have no repeat text here
        Form.reset();
    }
}

TEST_F(ListViewsTest, RowWithoutADateCannotOpenAWeek) {
    MakeShownForm();
    ViewSchedule();
    Grid().SelectRow(7);  // the blank last row
    QTest::mouseDClick(Grid().viewport(), Qt::LeftButton, Qt::NoModifier,
                       Grid().visualRect(Grid().model()->index(6, 1)).center());
    EXPECT_EQ(Prompts.ErrorNumbers(), std::vector<int>{-45});
    EXPECT_EQ(Form->VisibleView(), tViewKind::Schedule);

    // Ctrl+Enter on the blank row of a list that no entry passes: entries of a no-name schedule
    // never count as having an unknown name.
    Prompts.Clear();
    Form->ScheduleListView()->SetFilter({1, 0});
    Form->ScheduleListView()->BuildScheduleList(false, true);
    ASSERT_EQ(Grid().GridRowCount(), 2);
    Grid().SelectRow(1);
    QTest::keyRelease(&Grid(), Qt::Key_Return, Qt::ControlModifier);
    EXPECT_EQ(Prompts.ErrorNumbers(), std::vector<int>{-45});
    EXPECT_EQ(Form->VisibleView(), tViewKind::Schedule);
}

TEST_F(ListViewsTest, SevenDayStepsStopAtTheEndsOfTheCalendar) {
    struct Case {
        tDate from;
        const char* command;
        tDate to;
        int listedDays;
    };
    const Case cases[] = {
        {{2009, 3, 1}, "smWeekNext7", {2009, 3, 8}, 7},
        {{2009, 3, 1}, "PopWeekPrev7", {2009, 2, 22}, 7},
        {{9999, 12, 28}, "PopWeekNext7", {9999, 12, 31}, 0},  // that day is never listed
        {{9999, 12, 24}, "smWeekNext7", {9999, 12, 31}, 0},
        {{1, 1, 3}, "smWeekPrev7", {1, 1, 1}, 7},
    };
    MakeShownForm();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.command);
        Action("smCalView")->trigger();
        SetDate(c.from.Year, c.from.Month, c.from.Day);
        Action("smWeekView")->trigger();
        ASSERT_EQ(Form->VisibleView(), tViewKind::Week);
        Action(c.command)->trigger();
        EXPECT_EQ(Shown(), c.to);
        EXPECT_EQ(WeekGrid().GridRowCount(), c.listedDays + 2);
    }
    // The toolbar buttons step as well; in the calendar view the commands do nothing.
    SetDate(2010, 3, 1);
    Form->RefreshWeekView();
    Child<QToolButton>("NextWeekSBtn")->click();
    EXPECT_EQ(Shown(), (tDate{2010, 3, 8}));
    Child<QToolButton>("PrevWeekSBtn")->click();
    EXPECT_EQ(Shown(), (tDate{2010, 3, 1}));
    Action("smCalView")->trigger();
    Action("smWeekNext7")->trigger();
    EXPECT_EQ(Shown(), (tDate{2010, 3, 1}));
}

TEST_F(ListViewsTest, WeekCopyIsTheWholeWeekOrTheSelectedDates) {
    MakeShownForm();
    SetDate(2010, 3, 14);
    Action("smWeekView")->trigger();
    Action("smEditCopy")->trigger();
    const int rows = WeekGrid().GridRowCount();
    EXPECT_EQ(
        QGuiApplication::clipboard()->text().toStdString(),
        " Velmar Calendar: Games/Events: One Week\r\n\r\n" + Lines(WeekGrid(), 1, rows - 1, 0, 4));

    WeekGrid().selectionModel()->select(
        QItemSelection(WeekGrid().model()->index(0, 0), WeekGrid().model()->index(1, 1)),
        QItemSelectionModel::ClearAndSelect);
    Action("PopCopy")->trigger();
    EXPECT_EQ(QGuiApplication::clipboard()->text().toStdString(),
              " Velmar Calendar: Games/Events: Selected Dates\r\n\r\n" +
                  CellText(WeekGrid(), 1, 0) + "\tOpen day\r\n\tBoston at Miami\r\n");
}

// The schedule list in the window: rows and their dates, the two filters, search and copy.
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>

#include "ListViewsFixture.h"
#include "mainwin/TFindDlg.h"
#include "widgets/TListGridModel.h"

using Cells = std::vector<std::string>;

TEST_F(ListViewsTest, ScheduleListShowsEachDayOnItsFirstRowOnly) {
    MakeShownForm();
    // The list is built only when the schedule view is first shown, so it stays stale until then.
    EXPECT_TRUE(Form->ScheduleListView()->Stale());
    ViewSchedule();
    ASSERT_EQ(Form->VisibleView(), tViewKind::Schedule);
    EXPECT_FALSE(Form->ScheduleListView()->Stale());
    EXPECT_TRUE(Grid().isVisible());

    // Seven rows: six games and events, then a blank last row.
    EXPECT_EQ(Column(Grid(), 1), (Cells{"Club night", "Miami at Dallas", "Open day",
                                        "Boston at Miami", "Dallas at unknown", "Final", ""}));
    const Cells dates = Column(Grid(), 0);
    // Only the first row of each day carries a date. Rows 4 and 5 share row 3's day, and row 7 is
    // the blank row.
    for (int row : {1, 2, 3, 6}) {
        EXPECT_FALSE(dates[row - 1].empty()) << "row " << row;
    }
    for (int row : {4, 5, 7}) {
        EXPECT_TRUE(dates[row - 1].empty()) << "row " << row;
    }
    // A row's tags are joined with "; ".
    EXPECT_EQ(CellText(Grid(), 4, 3), "Cup; Final");
    EXPECT_EQ(CellText(Grid(), 2, 2), "");  // no time
    EXPECT_FALSE(CellText(Grid(), 4, 2).empty());
    EXPECT_EQ(CellText(Grid(), 1, 4), Form->LocaleTexts().ShortDayName(4));  // weekly on Wednesday
    EXPECT_EQ(CellText(Grid(), 2, 4), "");                                   // one-time

    // The fixed header row carries the two column titles.
    const QAbstractItemModel* model = Grid().model();
    EXPECT_EQ(model->headerData(3, Qt::Horizontal).toString(), QString("Tags"));
    EXPECT_EQ(model->headerData(4, Qt::Horizontal).toString(), QString("Repeats on..."));
    // The header row is one font line high plus 4 pixels.
    EXPECT_EQ(Grid().rowHeight(0), Grid().fontMetrics().height() + 4);
}

// Without grid lines the header row is hidden and its titles become model row 0. The count grows
// by one and the first game moves to row 1.
TEST_F(ListViewsTest, WithoutGridLinesTheHeaderIsAnOrdinaryRow) {
    MakeShownForm();
    ViewSchedule();
    const int rows = Grid().model()->rowCount();
    Form->Prefs().ScheduleViewPrefs.GridLines = false;
    // The pref is changed directly; ApplyGridLines reads it for the given view.
    Form->ApplyGridLines(tViewKind::Schedule);
    EXPECT_FALSE(Grid().horizontalHeader()->isVisible());
    EXPECT_FALSE(Grid().showGrid());
    EXPECT_EQ(Grid().model()->rowCount(), rows + 1);
    EXPECT_EQ(CellText(Grid(), 0, 3), "Tags");
    EXPECT_EQ(CellText(Grid(), 1, 1), "Club night");
}

TEST_F(ListViewsTest, ScheduleFilterShowsTheDateOnTheFirstRowThatPasses) {
    MakeShownForm();
    ViewSchedule();
    QComboBox* schedules = Form->ScheduleListView()->ScheduleTypeBox();
    QComboBox* teams = Form->ScheduleListView()->SelectTeamBox();
    ASSERT_EQ(schedules->count(), 3);
    EXPECT_EQ(schedules->itemText(0), QString("All Schedules"));
    EXPECT_EQ(schedules->itemText(1), QString("Soccer"));
    EXPECT_EQ(schedules->toolTip(), QString("Choose All or Specific Schedule"));
    EXPECT_EQ(teams->toolTip(), QString("Pick all games/events or specific team's schedule"));
    EXPECT_FALSE(teams->isEnabled());

    ChooseSchedule(1);
    // Box index 0 is "All Schedules", so box index 1 is schedule 0; -1 stands for all. Team
    // choices follow the same rule.
    EXPECT_EQ(Form->ScheduleListView()->Filter().SelectedSchedule, 0);
    EXPECT_EQ(Column(Grid(), 1),
              (Cells{"Miami at Dallas", "Boston at Miami", "Dallas at unknown", ""}));
    // "Open day" of 14 March was filtered out, so Boston at Miami carries the date.
    const Cells dates = Column(Grid(), 0);
    EXPECT_FALSE(dates[1].empty());
    EXPECT_TRUE(dates[2].empty());
    // After a new filter, the first list row is selected.
    EXPECT_EQ(Grid().SelectedRow(), 1);

    ASSERT_TRUE(teams->isEnabled());
    ASSERT_EQ(teams->count(), 5);
    EXPECT_EQ(teams->itemText(1), QString("unknown"));
    ChooseTeam(1);
    EXPECT_EQ(Form->ScheduleListView()->Filter().SelectedTeam, 0);
    EXPECT_EQ(Column(Grid(), 1), (Cells{"Dallas at unknown", ""}));

    // A no-name schedule offers no names to filter by.
    ChooseSchedule(2);
    // Choosing another schedule resets the team to -1 and leaves only the "all" entry in the team
    // box.
    EXPECT_EQ(Form->ScheduleListView()->Filter().SelectedTeam, -1);
    EXPECT_EQ(teams->count(), 1);
    EXPECT_EQ(Column(Grid(), 1), (Cells{"Club night", "Open day", "Final", ""}));
}

TEST_F(ListViewsTest, ChoosingTheChosenScheduleAgainOnlyScrollsToTheTop) {
    MakeShownForm();
    ViewSchedule();
    ChooseSchedule(1);
    Grid().SelectRow(3);
    // Each refill resets the model, so counting modelReset shows whether a choice rebuilt the
    // list.
    QSignalSpy refills(Grid().model(), &QAbstractItemModel::modelReset);
    ChooseSchedule(1);
    EXPECT_EQ(refills.count(), 0);
    // Choosing the same schedule again only moves the selection back to the first row.
    EXPECT_EQ(Grid().SelectedRow(), 1);
    ChooseTeam(0);  // "All Games/Events" is the chosen team already
    EXPECT_EQ(refills.count(), 0);
    ChooseTeam(2);
    EXPECT_EQ(refills.count(), 1);
}

TEST_F(ListViewsTest, ReloadRefillsTheVisibleListAndMarksAHiddenOneStale) {
    MakeShownForm();
    ViewSchedule();
    ChooseSchedule(1);
    Form->SetShownScheduleList({"Chess.vks"});
    Form->LoadShownSchedules(false);
    // A reload clears the schedule filter to all, and the box offers the one loaded schedule plus
    // "All Schedules".
    EXPECT_EQ(Form->ScheduleListView()->Filter().SelectedSchedule, -1);
    EXPECT_EQ(Form->ScheduleListView()->ScheduleTypeBox()->count(), 2);
    EXPECT_EQ(Column(Grid(), 1), (Cells{"Club night", "Open day", "Final", ""}));

    // A reload in another view must not leave the old schedules in the list.
    Action("smCalView")->trigger();
    Form->SetShownScheduleList({"Soccer.vks"});
    Form->LoadShownSchedules(false);
    EXPECT_TRUE(Form->ScheduleListView()->Stale());
    ViewSchedule();
    EXPECT_EQ(Column(Grid(), 1),
              (Cells{"Miami at Dallas", "Boston at Miami", "Dallas at unknown", ""}));
}

TEST_F(ListViewsTest, SettingsChangeRefillsABuiltListAndKeepsItsFilter) {
    MakeShownForm();
    // A list never built waits for the schedule view, which then builds its filter lists too.
    Form->AppTimerTimer();
    EXPECT_TRUE(Form->ScheduleListView()->Stale());
    ViewSchedule();
    EXPECT_EQ(Form->ScheduleListView()->ScheduleTypeBox()->count(), 3);

    ChooseSchedule(1);
    QSignalSpy refills(Grid().model(), &QAbstractItemModel::modelReset);
    Form->AppTimerTimer();
    // A built list is refilled at least once, and the chosen schedule, 0, survives the refill.
    EXPECT_GE(refills.count(), 1);
    EXPECT_EQ(Form->ScheduleListView()->Filter().SelectedSchedule, 0);
    EXPECT_EQ(Column(Grid(), 1),
              (Cells{"Miami at Dallas", "Boston at Miami", "Dallas at unknown", ""}));
}

TEST_F(ListViewsTest, SearchAdvancesRowByRowThroughDescriptionsAndTimes) {
    MakeShownForm();
    ViewSchedule();
    auto& view = *Form->ScheduleListView();
    Grid().SelectRow(1);

    // The search starts below the selected row and matches "at" case-insensitively, so rows 2, 4
    // and 5 are found in turn. Each match makes column 3 current and selects columns 0 to 3 of its
    // row.
    for (int expected : {2, 4, 5}) {
        ASSERT_TRUE(view.FindNext("at", false)) << expected;
        EXPECT_EQ(Grid().CurrentCell(), (tGridCell{expected, 3}));
        const tGridRect selected = Grid().Selection();
        EXPECT_EQ((std::array{selected.Left, selected.Top, selected.Right, selected.Bottom}),
                  (std::array{0, expected, 3, expected}));
    }
    EXPECT_FALSE(view.FindNext("at", false));
    // Past the last match FindNext returns false, reports error -15 once, and leaves the selection
    // as it was.
    EXPECT_EQ(Prompts.ErrorNumbers(), std::vector<int>{-15});
    EXPECT_EQ(Grid().CurrentCell(), (tGridCell{5, 3}));  // the selection stays

    Prompts.Clear();
    Grid().SelectRow(1);
    // With match case on, "AT" matches none of the lower-case "at" texts.
    EXPECT_FALSE(view.FindNext("AT", true));
    // Dates are never searched.
    Grid().SelectRow(1);
    EXPECT_FALSE(view.FindNext(QString::fromStdString(CellText(Grid(), 3, 0)), false));
    // The blank last row finds nothing, even for a text above it.
    Grid().SelectRow(7);
    EXPECT_FALSE(view.FindNext("Final", false));
    // Each of the three failed searches reports -15 once.
    EXPECT_EQ(Prompts.ErrorNumbers(), (std::vector<int>{-15, -15, -15}));
}

TEST_F(ListViewsTest, FindDialogSearchesAndClosesWhenTheViewChanges) {
    MakeShownForm();
    ViewSchedule();
    Action("smEditSchedSearch")->trigger();
    TFindDlg* find = Form->FindDialog();
    ASSERT_NE(find, nullptr);
    EXPECT_TRUE(find->isVisible());
    EXPECT_TRUE(Form->FindDlgOpen());
    EXPECT_FALSE(find->isModal());
    // The dialog opens at the top-left corner of the central widget, in screen coordinates.
    EXPECT_EQ(find->pos(), Form->centralWidget()->mapToGlobal(QPoint(0, 0)));

    Grid().SelectRow(1);
    find->findChild<QLineEdit*>("FindWhatEdit")->setText("dallas");
    // "dallas" without match case finds row 2, "Miami at Dallas".
    find->findChild<QPushButton*>("FindNextBtn")->click();
    EXPECT_EQ(Grid().SelectedRow(), 2);
    find->findChild<QCheckBox*>("MatchCaseCB")->setChecked(true);
    find->findChild<QPushButton*>("FindNextBtn")->click();
    // With match case on, lower-case "dallas" matches nothing below row 2, so -15 is reported.
    EXPECT_EQ(Prompts.ErrorNumbers(), std::vector<int>{-15});

    Action("smCalView")->trigger();
    EXPECT_FALSE(find->isVisible());
    EXPECT_FALSE(Form->FindDlgOpen());

    // Closing it by its own button clears the flag too.
    ViewSchedule();
    Action("smEditSchedSearch")->trigger();
    find->findChild<QPushButton*>("CloseBtn")->click();
    EXPECT_FALSE(Form->FindDlgOpen());
}

TEST_F(ListViewsTest, CopyPutsTheWholeListOnTheClipboard) {
    MakeShownForm();
    ViewSchedule();
    Grid().SelectRow(2);
    Action("smEditCopy")->trigger();
    // The copy is a title line, each shown schedule indented four spaces, and a blank line. Rows 1
    // to 7, columns 0 to 4, follow, with tabs between cells and CRLF line ends, whatever is
    // selected.
    const std::string expected = " Velmar Calendar: Schedules\r\n    Soccer\r\n    Chess\r\n\r\n" +
                                 Lines(Grid(), 1, 7, 0, 4);
    EXPECT_EQ(QGuiApplication::clipboard()->text().toStdString(), expected);
    // The blank row still gives five empty cells, so four tabs.
    EXPECT_TRUE(expected.ends_with("\t\t\t\t\r\n"));  // the blank last row
    EXPECT_TRUE(Prompts.Errors.empty());
}

TEST_F(ListViewsTest, CopyOfASelectedBlockUnderOneScheduleAndTeam) {
    MakeShownForm();
    ViewSchedule();
    // Model rows are one less than the grid's row numbers: model rows 2 to 4 are grid rows 3 to 5,
    // "Open day" to "Dallas at unknown". Only columns 1 and 2 are copied, and "(Selected Dates)"
    // joins the title.
    Grid().selectionModel()->select(
        QItemSelection(Grid().model()->index(2, 1), Grid().model()->index(4, 2)),
        QItemSelectionModel::ClearAndSelect);
    Action("PopCopy")->trigger();
    EXPECT_EQ(QGuiApplication::clipboard()->text().toStdString(),
              " Velmar Calendar: Schedules (Selected Dates)\r\n    Soccer\r\n    Chess\r\n\r\n"
              "Open day\t\r\nBoston at Miami\t" +
                  CellText(Grid(), 4, 2) + "\r\nDallas at unknown\t" + CellText(Grid(), 5, 2) +
                  "\r\n");

    ChooseSchedule(1);
    ChooseTeam(3);  // Dallas
    Action("smEditCopy")->trigger();
    // With a schedule and a team chosen, the title names "Soccer: Dallas", and only the three
    // filtered rows are copied.
    EXPECT_EQ(
        QGuiApplication::clipboard()->text().toStdString(),
        " Velmar Calendar: Schedules\r\n    Soccer: Dallas\r\n\r\n" + Lines(Grid(), 1, 3, 0, 4));
}

TEST_F(ListViewsTest, CopyInTheCalendarViewDoesNothing) {
    MakeShownForm();
    QGuiApplication::clipboard()->setText("kept");
    // In the calendar view, copy leaves the clipboard's text as it was.
    Action("smEditCopy")->trigger();
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QString("kept"));
}

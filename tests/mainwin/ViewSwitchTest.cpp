// Switching between the calendar, the schedule list and the week view: each view keeps its own
// window geometry, menu and toolbar.
#include <QMenuBar>
#include <QSignalSpy>

#include "ListViewsFixture.h"

// The calendar is resized to 520x430; the schedule view opens at its own 485x290, and the week
// view at 640x380 from its section, while each return to the calendar restores 520x430.
TEST_F(ListViewsTest, EachViewKeepsItsOwnWindowGeometry) {
    MakeShownForm("[ViewWeek]\nWidth=640\nHeight=380\n");
    Form->resize(520, 430);
    const QSize calendar = Form->size();

    ViewSchedule();
    EXPECT_FALSE(Form->isMaximized());
    EXPECT_EQ(Form->size(), QSize(485, 290));  // the schedule view's own default
    Form->setWindowState(Qt::WindowMaximized);

    Action("smCalView")->trigger();
    EXPECT_FALSE(Form->isMaximized());
    EXPECT_EQ(Form->size(), calendar);
    // Leaving the maximised schedule view records the maximised state, so returning to it
    // maximises again.
    EXPECT_EQ(Form->Prefs().ScheduleViewPrefs.WindowState, wsMaximized);

    ViewSchedule();
    EXPECT_TRUE(Form->isMaximized());

    // The week view from the schedule list, then back to the calendar.
    Grid().SelectRow(1);
    // A row is selected first so the week view opens from the schedule list.
    Action("smWeekView")->trigger();
    ASSERT_EQ(Form->VisibleView(), tViewKind::Week);
    EXPECT_FALSE(Form->isMaximized());
    EXPECT_EQ(Form->size(), QSize(640, 380));
    Action("PopViewCalendar")->trigger();
    EXPECT_EQ(Form->size(), calendar);
    EXPECT_FALSE(Form->ViewWeekGrid()->isVisible());
}

// Menu=0 and Toolbar=0 under [Schedule] hide the menu bar and both toolbars there; the week view,
// whose section sets only its toolbar, brings the menu bar back; the calendar shows its toolbar
// but not the week step button.
TEST_F(ListViewsTest, EachViewShowsItsOwnMenuAndToolbar) {
    MakeShownForm("[Schedule]\nMenu=0\nToolbar=0\n[ViewWeek]\nToolbar=0\n");
    auto* toolbar = Child<QWidget>("CalToolbarPanel");
    ViewSchedule();
    EXPECT_FALSE(Form->menuBar()->isVisible());
    EXPECT_FALSE(toolbar->isVisible());
    EXPECT_FALSE(Form->ScheduleListView()->Toolbar()->isVisible());
    // Entering the schedule view gives the grid the focus; the calendar takes it back later.
    EXPECT_EQ(Form->focusWidget(), &Grid());

    Action("smWeekView")->trigger();
    EXPECT_TRUE(Form->menuBar()->isVisible());
    EXPECT_FALSE(toolbar->isVisible());

    Action("smCalView")->trigger();
    EXPECT_TRUE(toolbar->isVisible());
    EXPECT_FALSE(Child<QWidget>("NextWeekSBtn")->isVisible());
    EXPECT_EQ(Form->focusWidget(), &Cal());
}

// Asking again for the view already shown resets no model and keeps a manual resize; the same
// holds for View Week in the week view, whose date also stays.
TEST_F(ListViewsTest, ViewScheduleWhileShownDoesNothing) {
    MakeShownForm();
    ViewSchedule();
    Form->resize(600, 350);
    QSignalSpy refills(Grid().model(), &QAbstractItemModel::modelReset);
    Action("PopViewSchedule")->trigger();
    ViewSchedule();
    EXPECT_EQ(refills.count(), 0);
    EXPECT_EQ(Form->size(), QSize(600, 350));

    // Nor does View Week in the week view.
    Action("smWeekView")->trigger();
    const std::int32_t day = Cal().Date();
    QSignalSpy weekRefills(WeekGrid().model(), &QAbstractItemModel::modelReset);
    Action("PopViewWeek")->trigger();
    EXPECT_EQ(weekRefills.count(), 0);
    EXPECT_EQ(Cal().Date(), day);
}

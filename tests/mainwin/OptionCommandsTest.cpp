// The Options commands: each changes the settings of the view it acts on and redraws that view;
// cancelled dialogs and unchanged choices leave everything alone; the menus show what the visible
// view uses.
#include <gtest/gtest.h>

#include <QAbstractItemModel>
#include <QApplication>
#include <QHelpEvent>
#include <QImage>
#include <QMenu>
#include <QMenuBar>
#include <QToolButton>
#include <algorithm>

#include "WidgetPromptsFixture.h"
#include "mainwin/TScheduleView.h"
#include "model/Records.h"
#include "prefs/PrefsRec.h"
#include "widgets/PrefLook.h"
#include "widgets/TListGrid.h"

namespace {

// Gives each view a short label for SCOPED_TRACE, so a failure inside a loop over views names the
// view it came from; a value outside the three cases gives "?".
const char* ViewName(tViewKind view) {
    switch (view) {
        case tViewKind::Calendar:
            return "calendar";
        case tViewKind::Schedule:
            return "schedule";
        case tViewKind::Week:
            return "week";
    }
    return "?";
}

// How many pixels of an image inside a rectangle have exactly this colour.
int PixelsOf(const QImage& image, const QRect& rect, const QColor& colour) {
    // QRect's right() and bottom() are inclusive, so both loops use <= and every pixel of the
    // rectangle is checked once. QColor::rgb() is always opaque, so alpha never affects the match.
    int count = 0;
    for (int y = rect.top(); y <= rect.bottom(); ++y) {
        for (int x = rect.left(); x <= rect.right(); ++x) {
            count += image.pixelColor(x, y).rgb() == colour.rgb() ? 1 : 0;
        }
    }
    return count;
}

}  // namespace

// Helpers for the option tests. They open the window on a sample schedule in a chosen view and
// reach that view's grid. They also capture what the visible view looks like, and read or scramble
// the order of the master schedule's games. UI supplies scripted font and colour answers and
// records what each dialog was offered.
class OptionCommandsTest : public WidgetPromptsTest {
  protected:
    // The window over the sample two-name schedule, in the given view.
    void MakeFormIn(tViewKind view, const std::string& morePrefs = "") {
        ShowSamples({"Hoops.vks"}, {"Hoops.vks", "Hoops.vkn"}, morePrefs);
        // Extra settings in morePrefs are passed to ShowSamples before MakeForm builds the window,
        // so the window starts with them.
        MakeForm();
        ASSERT_TRUE(Form->HaveSchedules());
        // The calendar colour test relies on this date: cell (2, 1) must be the 3rd and (4, 1) the
        // 5th.
        SetDate(2026, 11, 3);
        ShowView(view);
    }
    // Calendar triggers no action, so asking for it only passes when the calendar is already
    // showing. ASSERT_EQ in a void helper ends only the helper, not the calling test.
    void ShowView(tViewKind view) {
        if (view == tViewKind::Schedule) {
            Action("smSchedView")->trigger();
        } else if (view == tViewKind::Week) {
            Action("smWeekView")->trigger();
        }
        ASSERT_EQ(Form->VisibleView(), view);
    }
    TListGrid* Grid(tViewKind view) {
        // Every view but Schedule, the calendar included, gives the week grid, so callers use this
        // only for the two list views.
        return view == tViewKind::Schedule ? Form->ScheduleGrid() : Form->ViewWeekGrid();
    }
    // The text of a cell as the grid numbers its rows.
    static std::string CellText(TListGrid* grid, int row, int col) {
        return grid->Rows().Cell(row, col);
    }
    // What the visible view looks like. The first grab of the hidden window lays it out, so the
    // second shows it at the size it keeps.
    QImage Look() {
        // The calendar is grabbed whole, but a list only through its grid's viewport, so images
        // compare just the painted cells.
        QWidget* view = Form->VisibleView() == tViewKind::Calendar
                            ? static_cast<QWidget*>(Form->Calendar())
                            : Grid(Form->VisibleView())->viewport();
        view->grab();
        return view->grab().toImage();
    }
    std::vector<const tGameRec*> GameOrder() {
        // These are pointers into the master list, so comparing two orders tells whether the games
        // were moved, not whether their contents changed.
        std::vector<const tGameRec*> order;
        for (const auto& game : Form->MasterSchedule()->Games) {
            order.push_back(game.get());
        }
        return order;
    }
    void ReverseGames() {
        // MasterSchedule() hands out a const pointer, hence the cast. Reversing in place leaves a
        // known wrong order that only a re-sort puts back.
        auto& games = const_cast<tMasterSchedule*>(Form->MasterSchedule())->Games;
        std::reverse(games.begin(), games.end());
    }
};

// For each view, the font dialog must start from that view's font, and its answer must go into
// that view's record alone.
TEST_F(OptionCommandsTest, FontDialogStartsFromTheVisibleViewAndOkRestylesOnlyIt) {
    for (const tViewKind view : {tViewKind::Calendar, tViewKind::Schedule, tViewKind::Week}) {
        SCOPED_TRACE(ViewName(view));
        // Schedule and week get different sizes, 9 and 10, so the offered size shows which record
        // the dialog read. The calendar is expected to offer 8.
        MakeFormIn(view, "[Schedule]\nFont Size=9\n[ViewWeek]\nFont Size=10\n");
        const tPrefsRec before = Form->Prefs();
        // Row 1 is the first list row, since row 0 is the fixed header row.
        const int rowHeight = view == tViewKind::Calendar ? 0 : Grid(view)->rowHeight(1);
        QFont chosen("Liberation Serif", 19);
        chosen.setBold(true);
        chosen.setItalic(true);
        // One scripted answer, returned as if OK were pressed. Clearing FontsOffered means the one
        // entry found afterwards is this trigger's offer.
        UI.FontAnswers = {RecordingWidgetPrompts::FontChoice{chosen, QColor(0x10, 0x20, 0x30)}};
        UI.FontsOffered.clear();

        // The week view goes through its popup item and the others through the main menu, so both
        // routes reach the same handler.
        Action(view == tViewKind::Week ? "PopFont" : "smOptionsFont")->trigger();

        ASSERT_EQ(UI.FontsOffered.size(), 1u);
        const int offeredSize = UI.FontsOffered[0].Font.pointSize();
        EXPECT_EQ(offeredSize, view == tViewKind::Calendar   ? 8
                               : view == tViewKind::Schedule ? 9
                                                             : 10);
        // The whole record is compared, so a change to another view's record or any unrelated
        // setting fails the test.
        tPrefsRec expected = before;
        auto expect = [&](auto& record) {
            record.FontName = "Liberation Serif";
            record.FontSize = 19;
            record.FontStyle = fsBold | fsItalic;
            // The colour is stored with red in the low byte: QColor(0x10, 0x20, 0x30) becomes
            // 0x302010.
            record.FontColor = 0x302010;
        };
        if (view == tViewKind::Calendar) {
            expect(expected.CalendarViewPrefs);
            EXPECT_EQ(Cal().CalendarFont().pointSize(), 19);
            EXPECT_EQ(Cal().FontColor(), QColor(0x10, 0x20, 0x30));
        } else {
            expect(view == tViewKind::Schedule ? expected.ScheduleViewPrefs
                                               : expected.WeekViewPrefs);
            EXPECT_EQ(Grid(view)->GridFont().pointSize(), 19);
            EXPECT_EQ(Grid(view)->FontColor(), QColor(0x10, 0x20, 0x30));
            // The rows grow with the font, or the new text would be cut off.
            EXPECT_GT(Grid(view)->rowHeight(1), rowHeight);
        }
        EXPECT_EQ(Form->Prefs(), expected);
    }
}

// No answers are scripted here, so each dialog is offered once and returns with nothing chosen.
TEST_F(OptionCommandsTest, CancellingTheFontOrColourDialogChangesNothing) {
    struct Case {
        tViewKind View;
        const char* Item;
    } const cases[] = {
        {tViewKind::Calendar, "smOptionsFont"},
        {tViewKind::Schedule, "PopFont"},
        {tViewKind::Week, "smOptionsFont"},
        {tViewKind::Calendar, "smOptionsCalColorHighlight"},
        {tViewKind::Calendar, "PopOptionsColorsBackground"},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(std::string(ViewName(test.View)) + " " + test.Item);
        MakeFormIn(test.View);
        const tPrefsRec before = Form->Prefs();
        // Taken before the trigger, so even a redraw with other values would make the later image
        // differ.
        const QImage look = Look();
        UI.FontsOffered.clear();
        UI.ColoursOffered.clear();

        Action(test.Item)->trigger();

        // Each item may open exactly one dialog: a font item must not also ask for a colour, nor a
        // colour item for a font.
        EXPECT_EQ(UI.FontsOffered.size() + UI.ColoursOffered.size(), 1u);
        EXPECT_EQ(Form->Prefs(), before);
        EXPECT_EQ(Look(), look);
    }
}

// For both calendar colours, the dialog starts from the colour in use, and the answer is stored
// and painted in the right cells.
TEST_F(OptionCommandsTest, CalendarColoursAreStoredAndPainted) {
    const QColor chosen(0x10, 0x80, 0x30);
    for (const bool highlight : {true, false}) {
        SCOPED_TRACE(highlight ? "highlight" : "background");
        MakeFormIn(tViewKind::Calendar);
        const QImage before = Look();
        // 3 November 2026 holds games, the 5th nothing.
        const QRect gameDay = Cal().CellRect(2, 1);
        const QRect quietDay = Cal().CellRect(4, 1);
        // CellRect and DayOfCell take the column first: (2, 1) is day 3 in the first week row, and
        // (4, 1) is two columns on, the 5th.
        ASSERT_EQ(Cal().DayOfCell(2, 1), 3);
        ASSERT_TRUE(Cal().IsCellHighlighted(2, 1));
        ASSERT_FALSE(Cal().IsCellHighlighted(4, 1));
        const QColor offered = highlight ? Cal().HighlightColor() : Cal().CellColor();
        // The chosen colour appears nowhere beforehand, so every pixel of it counted afterwards
        // comes from this change.
        ASSERT_EQ(PixelsOf(before, before.rect(), chosen), 0);
        UI.ColoursOffered.clear();
        UI.ColourAnswers = {chosen};

        Action(highlight ? "PopOptionsColorsHighlight" : "smOptionsCalColorBackground")->trigger();

        ASSERT_EQ(UI.ColoursOffered.size(), 1u);
        EXPECT_EQ(UI.ColoursOffered[0], offered);
        const tCalendarViewPrefs& prefs = Form->Prefs().CalendarViewPrefs;
        // The same low-red byte order: QColor(0x10, 0x80, 0x30) is stored as 0x308010.
        EXPECT_EQ(highlight ? prefs.HighlightColor : prefs.BackgroundColor, 0x308010);
        const QImage look = Look();
        // The game day's badge, or the quiet day's whole cell.
        EXPECT_GT(PixelsOf(look, gameDay, chosen), 20);
        // A background change fills more than half of the quiet day's cell. A highlight change
        // must leave that cell, which has no games, mostly untouched.
        EXPECT_EQ(PixelsOf(look, quietDay, chosen) > quietDay.width() * quietDay.height() / 2,
                  !highlight);
        // The header row takes the background colour too.
        EXPECT_EQ(PixelsOf(look, Cal().CellRect(3, 0), chosen) > 0, !highlight);
    }
}

// Grid lines start on in every view. One toggle turns off only the visible view's lines and clears
// both check marks, and a second toggle puts everything back.
TEST_F(OptionCommandsTest, GridLinesToggleTheVisibleViewOnly) {
    for (const tViewKind view : {tViewKind::Calendar, tViewKind::Schedule, tViewKind::Week}) {
        SCOPED_TRACE(ViewName(view));
        MakeFormIn(view);
        const tPrefsRec before = Form->Prefs();
        auto shown = [&] {
            return view == tViewKind::Calendar ? Cal().GridLines() : Grid(view)->GridLines();
        };
        ASSERT_TRUE(shown());

        // The schedule view toggles through its popup item and the others through the main menu;
        // the restoring toggle further down always uses the main menu.
        Action(view == tViewKind::Schedule ? "PopGridLines" : "smOptionsGridLines")->trigger();

        tPrefsRec expected = before;
        (view == tViewKind::Calendar   ? expected.CalendarViewPrefs.GridLines
         : view == tViewKind::Schedule ? expected.ScheduleViewPrefs.GridLines
                                       : expected.WeekViewPrefs.GridLines) = false;
        EXPECT_EQ(Form->Prefs(), expected);
        EXPECT_FALSE(shown());
        EXPECT_FALSE(Action("smOptionsGridLines")->isChecked());
        EXPECT_FALSE(Action("PopGridLines")->isChecked());

        Action("smOptionsGridLines")->trigger();
        // Toggling again must give back exactly the starting prefs, not just the flag.
        EXPECT_EQ(Form->Prefs(), before);
        EXPECT_TRUE(shown());
    }
}

TEST_F(OptionCommandsTest, ToolbarShowsTheWeekButtonsOnlyInTheWeekView) {
    for (const tViewKind view : {tViewKind::Calendar, tViewKind::Week}) {
        SCOPED_TRACE(ViewName(view));
        MakeFormIn(view);
        // isVisibleTo asks whether the widget would show with the window, which holds whether or
        // not the window itself is on screen.
        auto visible = [&](const char* name) { return Child<QWidget>(name)->isVisibleTo(&*Form); };

        // The toolbar starts on, so this first trigger hides it, and the popup item's check mark
        // must follow.
        Action("smOptionsToolbar")->trigger();
        EXPECT_FALSE(visible("CalToolbarPanel"));
        EXPECT_FALSE(Action("PopToolbar")->isChecked());

        Action("PopToolbar")->trigger();
        EXPECT_TRUE(visible("CalToolbarPanel"));
        EXPECT_TRUE(Action("smOptionsToolbar")->isChecked());
        EXPECT_EQ(visible("PrevWeekSBtn"), view == tViewKind::Week);
        EXPECT_EQ(visible("NextWeekSBtn"), view == tViewKind::Week);
        // Both records are expected to end on, whichever of the calendar or week view was showing.
        EXPECT_EQ(Form->Prefs().CalendarViewPrefs.Toolbar, true);
        EXPECT_EQ(Form->Prefs().WeekViewPrefs.Toolbar, true);
    }
    // The schedule view's toolbar is a separate widget with its own record, so hiding it leaves
    // the calendar's setting on.
    MakeFormIn(tViewKind::Schedule);
    Action("smOptionsToolbar")->trigger();
    EXPECT_FALSE(Child<QWidget>("ScheduleToolbar")->isVisibleTo(&*Form));
    EXPECT_FALSE(Form->Prefs().ScheduleViewPrefs.Toolbar);
    EXPECT_TRUE(Form->Prefs().CalendarViewPrefs.Toolbar);
}

TEST_F(OptionCommandsTest, NamesReSortOnlyWhenANamedScheduleIsShownAndTheChoiceChanges) {
    // Names is 1 for place, 2 for team and 3 for combined names, matching the tag order of the
    // menu arrays below. Events.vks is a schedule without names: the choice is stored there, but
    // nothing is re-sorted.
    struct Case {
        const char* Schedule;
        const char* Item;
        int Names;
        bool Resorted;
    } const cases[] = {
        {"Hoops.vks", "PopTeamNames", 2, true},
        {"Hoops.vks", "smOptionsPlaceNames", 1, false},  // already checked
        {"Events.vks", "smOptionsCombinedNames", 3, false},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(std::string(test.Schedule) + " " + test.Item);
        ShowSamples({test.Schedule}, {test.Schedule, "Hoops.vkn"});
        MakeForm();
        // Only one schedule may be loaded, so the game order reflects just the one under test.
        ASSERT_EQ(Form->MasterSchedule()->Schedules.size(), 1u);
        ShowView(tViewKind::Week);
        const std::vector<const tGameRec*> sorted = GameOrder();
        ASSERT_GT(sorted.size(), 1u);
        // Reversing gives an order a re-sort would undo. The list is stale because the week view,
        // not the schedule list, is showing.
        ReverseGames();
        const std::vector<const tGameRec*> reversed = GameOrder();
        ASSERT_TRUE(Form->ScheduleListView()->Stale());

        Action(test.Item)->trigger();

        EXPECT_EQ(Form->Prefs().Names, test.Names);
        // Without a re-sort the games stay reversed, so an unneeded sort would fail this check.
        EXPECT_EQ(GameOrder(), test.Resorted ? sorted : reversed);
        // A re-sort refills the schedule list at once.
        EXPECT_EQ(Form->ScheduleListView()->Stale(), !test.Resorted);
        const char* const main[] = {"smOptionsPlaceNames", "smOptionsTeamNames",
                                    "smOptionsCombinedNames"};
        const char* const pop[] = {"PopPlaceNames", "PopTeamNames", "PopCombinedNames"};
        // Tags run from 1 to 3 and index the arrays with tag - 1. In both menus exactly the item
        // matching Names must be checked.
        for (int tag = 1; tag <= 3; ++tag) {
            EXPECT_EQ(Action(main[tag - 1])->isChecked(), tag == test.Names);
            EXPECT_EQ(Action(pop[tag - 1])->isChecked(), tag == test.Names);
        }
    }
}

// Short and long dates each keep their own column widths in both grids. Switching restores the set
// of the style switched to, the date text changes, and the selected row stays.
TEST_F(OptionCommandsTest, LongDatesOnAndOffRestoreEachStylesColumnWidths) {
    using tWidths = std::array<std::int32_t, 5>;
    for (const tViewKind view : {tViewKind::Schedule, tViewKind::Week}) {
        SCOPED_TRACE(ViewName(view));
        MakeFormIn(view);
        TListGrid* schedule = Form->ScheduleGrid();
        TListGrid* week = Form->ViewWeekGrid();
        // The user's own widths for short dates, in both grids.
        const tWidths scheduleShort{70, 150, 50, 95, 75};
        const tWidths weekShort{66, 171, 46, 51, 71};
        schedule->SetColumnWidths(scheduleShort);
        week->SetColumnWidths(weekShort);
        // Row 3 is selected so the test can check that the refill keeps the selection.
        Grid(view)->SelectRow(3);
        const std::string shortDate = CellText(Grid(view), 3, 0);

        Action("smOptionsLongDates")->trigger();
        EXPECT_TRUE(Form->Prefs().LongDates);
        EXPECT_TRUE(Action("PopLongDates")->isChecked());
        // The long-date set as started (defaults widened where this locale's dates need it).
        EXPECT_EQ(schedule->ColumnWidths(), Form->Prefs().ScheduleViewPrefs.LongDateWidths);
        EXPECT_EQ(week->ColumnWidths(), Form->Prefs().WeekViewPrefs.LongDateWidths);
        EXPECT_GE(schedule->ColumnWidths()[0], 105);
        EXPECT_EQ(Grid(view)->SelectedRow(), 3);
        EXPECT_GT(CellText(Grid(view), 3, 0).size(), shortDate.size());
        // Only the visible list is refilled, so the schedule list stays stale while the week view
        // shows.
        EXPECT_EQ(Form->ScheduleListView()->Stale(), view != tViewKind::Schedule);

        // Widths set while long dates are on become the long set, so they are the widths that
        // return at the next switch back.
        const tWidths scheduleLong{120, 141, 46, 91, 71};
        schedule->SetColumnWidths(scheduleLong);
        Action("PopLongDates")->trigger();
        EXPECT_FALSE(Action("smOptionsLongDates")->isChecked());
        // The user's short widths come back in both grids, even though only the visible list is
        // shown.
        EXPECT_EQ(schedule->ColumnWidths(), scheduleShort);
        EXPECT_EQ(week->ColumnWidths(), weekShort);
        EXPECT_EQ(CellText(Grid(view), 3, 0), shortDate);

        Action("smOptionsLongDates")->trigger();
        EXPECT_EQ(schedule->ColumnWidths(), scheduleLong);
    }
}

TEST_F(OptionCommandsTest, DayNamesRefillTheVisibleListAndKeepTheRow) {
    for (const tViewKind view : {tViewKind::Schedule, tViewKind::Week}) {
        SCOPED_TRACE(ViewName(view));
        MakeFormIn(view);
        Grid(view)->SelectRow(3);
        const std::string before = CellText(Grid(view), 3, 0);

        // Turning day names on must change the date text of row 3, keep that row selected, and
        // refill only the visible list.
        Action("PopShowDayNames")->trigger();

        EXPECT_TRUE(Form->Prefs().ShowDayNames);
        EXPECT_TRUE(Action("smOptionsShowDayNames")->isChecked());
        EXPECT_NE(CellText(Grid(view), 3, 0), before);
        EXPECT_EQ(Grid(view)->SelectedRow(), 3);
        EXPECT_EQ(Form->ScheduleListView()->Stale(), view != tViewKind::Schedule);
    }
}

TEST_F(OptionCommandsTest, MenusShowWhatTheVisibleViewUses) {
    struct Case {
        const char* Title;
        tViewKind View;
        bool TopMenu;
        std::vector<std::pair<const char*, bool>> Items;
    };
    // Each item is paired with whether it must be visible after the menus update. Items not listed
    // are not checked.
    const std::vector<Case> cases = {
        {"schedule view",
         tViewKind::Schedule,
         true,
         {{"smCalNextMon", false},
          {"ViewDividingLine", false},
          {"smWeekNext7", false},
          {"smWeekView", true},
          {"smSchedView", false},
          {"smCalView", true},
          {"smOptionsLongDates", true},
          {"smOptionsTeamNames", true},
          {"smOptionsCalColorsItem", false},
          {"PopFile", false},
          {"PopCopy", true},
          {"PopEditDividingLine", true},
          {"PopViewCalendar", true},
          {"PopViewSchedule", false},
          {"PopSearchSchedule", true},
          {"PopChooseYear", false},
          {"PopDividingLine", false},
          {"PopWeekPrev7", false},
          {"PopShowDayNames", true},
          {"PopOptionsColors", false}}},
        {"week view without the top menu",
         tViewKind::Week,
         false,
         {{"smCalNextMon", true},
          {"smWeekPrev7", true},
          {"smWeekView", false},
          {"smSchedView", true},
          {"smCalView", true},
          {"smOptionsCombinedNames", true},
          {"smOptionsCalColorsItem", false},
          {"PopFile", true},
          {"PopEdit", true},
          {"PopHelp", true},
          {"PopCopy", true},
          {"PopViewWeek", false},
          {"PopSearchSchedule", false},
          {"PopToday", true},
          {"PopChooseMonth", true},
          {"PopWeekNext7", true},
          {"PopLongDates", true}}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.Title);
        MakeFormIn(test.View);
        if (!test.TopMenu) {
            // Hiding the top menu in the week view clears only the week record's Menu; the
            // calendar's stays on.
            Action("smOptionsMainMenu")->trigger();
            EXPECT_FALSE(Form->Prefs().WeekViewPrefs.Menu);
            EXPECT_TRUE(Form->Prefs().CalendarViewPrefs.Menu);
        }
        for (const char* menu : {"mmView", "mmOptions", "MainPopupMenu", "PopOptionsMenu"}) {
            // The menus are never popped up, so aboutToShow is emitted by hand to run the code
            // that sets each item's visibility.
            emit Child<QMenu>(menu)->aboutToShow();
        }
        for (const auto& [item, visible] : test.Items) {
            EXPECT_EQ(Action(item)->isVisible(), visible) << item;
        }
    }

    // Nothing loaded at all: no view but the calendar to switch to.
    WritePrefsFile("[Master Schedule]\nCount=1\nFile1=\n");
    MakeForm();
    ASSERT_FALSE(Form->HaveSchedules());
    emit Child<QMenu>("mmView")->aboutToShow();
    emit Child<QMenu>("MainPopupMenu")->aboutToShow();
    for (const char* item : {"smWeekView", "smSchedView", "PopViewWeek", "PopViewSchedule"}) {
        EXPECT_FALSE(Action(item)->isVisible()) << item;
    }
}

TEST_F(OptionCommandsTest, OptionsMenuChecksFollowTheVisibleView) {
    // The schedule view has grid lines and toolbar off but its menu on. The calendar is expected
    // to show all three on.
    MakeFormIn(tViewKind::Calendar,
               "[Schedule]\nGrid Lines=0\nToolbar=0\nMenu=1\n[ViewWeek]\nGrid Lines=1\n");
    for (const tViewKind view : {tViewKind::Calendar, tViewKind::Schedule}) {
        SCOPED_TRACE(ViewName(view));
        ShowView(view);
        emit Child<QMenu>("mmOptions")->aboutToShow();
        emit Child<QMenu>("PopOptionsMenu")->aboutToShow();
        const bool calendar = view == tViewKind::Calendar;
        for (const char* item :
             {"smOptionsGridLines", "PopGridLines", "smOptionsToolbar", "PopToolbar"}) {
            // The four check marks read true in the calendar and false in the schedule view, so
            // they follow the visible view's record.
            EXPECT_EQ(Action(item)->isChecked(), calendar) << item;
        }
        EXPECT_TRUE(Action("PopMainMenu")->isChecked());
    }
}

TEST_F(OptionCommandsTest, HintsOptionSwitchesFlyByHintsOnAndOff) {
    MakeFormIn(tViewKind::Calendar);
    auto* button = Child<QToolButton>("TodayBtn");
    // Counts the hint requests that reach the button, past the window's application-wide filter.
    struct tHintCounter : QObject {
        int Count = 0;
        bool eventFilter(QObject*, QEvent* event) override {
            Count += event->type() == QEvent::ToolTip ? 1 : 0;
            // Returning true swallows every event, so nothing further handles it. Count only grows
            // when a ToolTip event gets past the window's filter.
            return true;
        }
    } counter;
    button->installEventFilter(&counter);
    auto hintReachesButton = [&] {
        const int before = counter.Count;
        // A help event at a point inside the button, sent directly so no mouse movement is needed.
        QHelpEvent event(QEvent::ToolTip, QPoint(2, 2), button->mapToGlobal(QPoint(2, 2)));
        QApplication::sendEvent(button, &event);
        return counter.Count > before;
    };
    // Hints start on, so the first request reaches the button.
    ASSERT_TRUE(hintReachesButton());

    Action("PopHints")->trigger();
    EXPECT_FALSE(Form->Prefs().FlyBy);
    EXPECT_FALSE(Action("smOptionsHints")->isChecked());
    EXPECT_FALSE(hintReachesButton());

    Action("smOptionsHints")->trigger();
    EXPECT_TRUE(Action("PopHints")->isChecked());
    EXPECT_TRUE(hintReachesButton());
}

TEST_F(OptionCommandsTest, ChangedLookComesBackAfterTheNextStart) {
    MakeFormIn(tViewKind::Calendar);
    QFont chosen("Liberation Mono", 13);
    chosen.setUnderline(true);
    UI.FontAnswers = {RecordingWidgetPrompts::FontChoice{chosen, QColor(0x40, 0x00, 0x80)}};
    // Colour answers are used in order: the first for the highlight, the second for the
    // background.
    UI.ColourAnswers = {QColor(0x60, 0xC0, 0xFF), QColor(0xF4, 0xF0, 0xE6)};
    Action("smOptionsFont")->trigger();
    Action("smOptionsCalColorHighlight")->trigger();
    Action("smOptionsCalColorBackground")->trigger();
    // The settings the next MakeForm reads are expected to be stored when the window closes.
    Form->close();

    MakeForm();
    EXPECT_EQ(Cal().CalendarFont().family(), "Liberation Mono");
    EXPECT_EQ(Cal().CalendarFont().pointSize(), 13);
    EXPECT_TRUE(Cal().CalendarFont().underline());
    EXPECT_EQ(Cal().FontColor(), QColor(0x40, 0x00, 0x80));
    EXPECT_EQ(Cal().HighlightColor(), QColor(0x60, 0xC0, 0xFF));
    EXPECT_EQ(Cal().CellColor(), QColor(0xF4, 0xF0, 0xE6));
}

// The Options commands of the main window and the visibility rules of its View, Options and
// pop-up menus. Every command changes the settings record at once and redraws what it affects;
// the record reaches the preferences file when the window closes.
#include <QAction>
#include <QApplication>
#include <QFrame>
#include <QMenuBar>
#include <QToolButton>
#include <QToolTip>
#include <algorithm>
#include <utility>

#include "mainwin/TScheduleView.h"
#include "mainwin/TVelmarCalendarForm.h"
#include "model/EntryOrder.h"
#include "model/Records.h"
#include "platform/TextCodec.h"
#include "prefs/PrefsRec.h"
#include "widgets/PrefLook.h"
#include "widgets/TListGrid.h"
#include "widgets/WidgetPrompts.h"
#include "widgets/tVelmarCalendar.h"

namespace {

// Both items of a command (main menu and pop-up) show the same check.
void CheckPair(QAction* mainItem, QAction* popItem, bool on) {
    mainItem->setChecked(on);
    popItem->setChecked(on);
}

// The chosen font and colour into a view's record. A family name that the preferences file
// cannot hold (not Windows-1252) keeps the stored name; the view still shows the chosen font.
template <typename tViewPrefs>
void StoreFont(tViewPrefs& view, const QFont& font, const QColor& colour) {
    std::string name;
    if (FromQString(font.family(), name) && !name.empty()) {
        view.FontName = name;
    }
    if (font.pointSize() > 0) {
        view.FontSize = font.pointSize();
    }
    view.FontStyle = StyleFromFont(font);
    view.FontColor = PrefFromColor(colour);
}

}  // namespace

void TVelmarCalendarForm::ConnectOptionCommands() {
    const std::pair<const char*, void (TVelmarCalendarForm::*)()> commands[] = {
        {"smOptionsLongDates", &TVelmarCalendarForm::smOptionsLongDatesClick},
        {"PopLongDates", &TVelmarCalendarForm::smOptionsLongDatesClick},
        {"smOptionsShowDayNames", &TVelmarCalendarForm::smOptionsShowDayNamesClick},
        {"PopShowDayNames", &TVelmarCalendarForm::smOptionsShowDayNamesClick},
        {"smOptionsFont", &TVelmarCalendarForm::smOptionsFontClick},
        {"PopFont", &TVelmarCalendarForm::smOptionsFontClick},
        {"smOptionsCalColorHighlight", &TVelmarCalendarForm::smOptionsCalColorHighlightClick},
        {"PopOptionsColorsHighlight", &TVelmarCalendarForm::smOptionsCalColorHighlightClick},
        {"smOptionsCalColorBackground", &TVelmarCalendarForm::smOptionsCalColorBackgroundClick},
        {"PopOptionsColorsBackground", &TVelmarCalendarForm::smOptionsCalColorBackgroundClick},
    };
    for (const auto& [name, handler] : commands) {
        connect(Item(name), &QAction::triggered, this, handler);
    }
}

void TVelmarCalendarForm::smOptionsNamesClick(int tag) {
    tPrefsRec& prefs = Prefs();
    if (tag != prefs.Names) {
        prefs.Names = tag;
        tMasterSchedule* master = EditableMaster();
        const bool withNames =
            HaveSchedules && master != nullptr &&
            std::any_of(master->Schedules.begin(), master->Schedules.end(),
                        [](const auto& schedule) { return schedule->Kind != skNoName; });
        if (withNames) {
            // Entries at the same moment are ordered by the names shown.
            SortMasterGames(*master, LocaleTexts());
            BuildScheduleList(true, true);
            if (VisibleView() == tViewKind::Week) {
                RefreshWeekView();
            }
        }
    }
    const char* const items[][2] = {{"smOptionsPlaceNames", "PopPlaceNames"},
                                    {"smOptionsTeamNames", "PopTeamNames"},
                                    {"smOptionsCombinedNames", "PopCombinedNames"}};
    for (int index = 0; index < 3; ++index) {
        CheckPair(Item(items[index][0]), Item(items[index][1]), prefs.Names == index + 1);
    }
}

void TVelmarCalendarForm::smOptionsLongDatesClick() {
    tPrefsRec& prefs = Prefs();
    const bool scheduleShown = VisibleView() == tViewKind::Schedule;
    const int row = (scheduleShown ? ScheduleGrid() : ViewWeekGrid())->SelectedRow();
    // Both grids keep the widths the user gave them for the date style being left: the new
    // style's widths replace those of both grids below, whichever view is visible.
    const std::pair<TListGrid*, tListViewPrefs*> grids[] = {
        {ScheduleGrid(), &prefs.ScheduleViewPrefs}, {ViewWeekGrid(), &prefs.WeekViewPrefs}};
    for (const auto& [grid, view] : grids) {
        (prefs.LongDates ? view->LongDateWidths : view->ShortDateWidths) = grid->ColumnWidths();
    }
    prefs.LongDates = !prefs.LongDates;
    CheckPair(Item("smOptionsLongDates"), Item("PopLongDates"), prefs.LongDates);
    for (const auto& [grid, view] : grids) {
        grid->SetColumnWidths(prefs.LongDates ? view->LongDateWidths : view->ShortDateWidths);
    }
    if (HaveSchedules) {
        RefillListView(false, row);
    }
}

void TVelmarCalendarForm::smOptionsShowDayNamesClick() {
    tPrefsRec& prefs = Prefs();
    const int row =
        (VisibleView() == tViewKind::Schedule ? ScheduleGrid() : ViewWeekGrid())->SelectedRow();
    prefs.ShowDayNames = !prefs.ShowDayNames;
    CheckPair(Item("smOptionsShowDayNames"), Item("PopShowDayNames"), prefs.ShowDayNames);
    if (HaveSchedules) {
        RefillListView(true, row);
    }
}

// After a change of the date texts: the schedule view refills its list at once; otherwise the
// week view refills and the list waits until it is next shown. A remembered row other than the
// header is selected again.
void TVelmarCalendarForm::RefillListView(bool rebuild, int row) {
    if (VisibleView() == tViewKind::Schedule) {
        ScheduleGrid()->viewport()->update();
        BuildScheduleList(rebuild, true);
        if (row != 0) {
            ScheduleGrid()->SelectRow(row);
        }
    } else {
        ScheduleListStale = true;
        ViewWeekGrid()->viewport()->update();
        RefreshWeekView();
        if (row != 0) {
            ViewWeekGrid()->SelectRow(row);
        }
    }
}

void TVelmarCalendarForm::smOptionsFontClick() {
    WidgetPrompts* prompts = WidgetPrompts::Installed();
    if (prompts == nullptr) {
        return;
    }
    tPrefsRec& prefs = Prefs();
    const tViewKind view = VisibleView();
    if (view == tViewKind::Calendar) {
        QFont font = velmarCalendar_->CalendarFont();
        QColor colour = velmarCalendar_->FontColor();
        if (!prompts->ChooseFont(font, colour)) {
            return;
        }
        StoreFont(prefs.CalendarViewPrefs, font, colour);
        velmarCalendar_->SetCalendarFont(font, colour);
        velmarCalendar_->update();
        return;
    }
    TListGrid* grid = view == tViewKind::Schedule ? ScheduleGrid() : ViewWeekGrid();
    const int row = grid->SelectedRow();
    QFont font = grid->GridFont();
    QColor colour = grid->FontColor();
    if (!prompts->ChooseFont(font, colour)) {
        return;
    }
    StoreFont(view == tViewKind::Schedule ? prefs.ScheduleViewPrefs : prefs.WeekViewPrefs, font,
              colour);
    grid->SetGridFont(font, colour);
    grid->viewport()->update();
    if (view == tViewKind::Schedule) {
        if (!HaveSchedules) {
            return;
        }
        // Row heights follow the font, and only a rebuild sets them.
        BuildScheduleList(true, true);
    } else {
        RefreshWeekView();
    }
    if (row != 0) {
        grid->SelectRow(row);
    }
}

void TVelmarCalendarForm::smOptionsCalColorHighlightClick() {
    WidgetPrompts* prompts = WidgetPrompts::Installed();
    QColor colour = velmarCalendar_->HighlightColor();
    if (prompts == nullptr || !prompts->ChooseColour(colour)) {
        return;
    }
    Prefs().CalendarViewPrefs.HighlightColor = PrefFromColor(colour);
    velmarCalendar_->SetHighlightColor(colour);
    velmarCalendar_->update();
}

void TVelmarCalendarForm::smOptionsCalColorBackgroundClick() {
    WidgetPrompts* prompts = WidgetPrompts::Installed();
    QColor colour = velmarCalendar_->CellColor();
    if (prompts == nullptr || !prompts->ChooseColour(colour)) {
        return;
    }
    Prefs().CalendarViewPrefs.BackgroundColor = PrefFromColor(colour);
    velmarCalendar_->SetCellColor(colour);
    velmarCalendar_->SetHeaderColor(colour);
    velmarCalendar_->update();
}

// The option commands act on the settings of the visible view.
void TVelmarCalendarForm::smOptionsToolbarClick() {
    tPrefsRec& prefs = Prefs();
    bool on = false;
    switch (VisibleView()) {
        case tViewKind::Calendar:
            on = prefs.CalendarViewPrefs.Toolbar = !prefs.CalendarViewPrefs.Toolbar;
            calToolbarPanel_->setVisible(on);
            prevWeekSBtn_->setVisible(false);
            nextWeekSBtn_->setVisible(false);
            break;
        case tViewKind::Schedule:
            on = prefs.ScheduleViewPrefs.Toolbar = !prefs.ScheduleViewPrefs.Toolbar;
            ScheduleListView()->Toolbar()->setVisible(on);
            break;
        case tViewKind::Week:
            // The week view shares the calendar's toolbar and adds its 7-day buttons to it.
            on = prefs.WeekViewPrefs.Toolbar = !prefs.WeekViewPrefs.Toolbar;
            calToolbarPanel_->setVisible(on);
            prevWeekSBtn_->setVisible(on);
            nextWeekSBtn_->setVisible(on);
            break;
    }
    CheckPair(Item("smOptionsToolbar"), Item("PopToolbar"), on);
}

void TVelmarCalendarForm::smOptionsMainMenuClick() {
    tPrefsRec& prefs = Prefs();
    bool* menu = &prefs.CalendarViewPrefs.Menu;
    if (VisibleView() == tViewKind::Schedule) {
        menu = &prefs.ScheduleViewPrefs.Menu;
    } else if (VisibleView() == tViewKind::Week) {
        menu = &prefs.WeekViewPrefs.Menu;
    }
    *menu = !*menu;
    CheckPair(Item("smOptionsMainMenu"), Item("PopMainMenu"), *menu);
    mainMenu_->setVisible(*menu);
}

void TVelmarCalendarForm::smOptionsHintsClick() {
    tPrefsRec& prefs = Prefs();
    prefs.FlyBy = !prefs.FlyBy;
    CheckPair(Item("smOptionsHints"), Item("PopHints"), prefs.FlyBy);
    if (!prefs.FlyBy) {
        QToolTip::hideText();
    }
}

void TVelmarCalendarForm::smOptionsGridLinesClick() {
    tPrefsRec& prefs = Prefs();
    const tViewKind view = VisibleView();
    bool& on = view == tViewKind::Schedule ? prefs.ScheduleViewPrefs.GridLines
               : view == tViewKind::Week   ? prefs.WeekViewPrefs.GridLines
                                           : prefs.CalendarViewPrefs.GridLines;
    on = !on;
    CheckPair(Item("smOptionsGridLines"), Item("PopGridLines"), on);
    ApplyGridLines(view);
}

void TVelmarCalendarForm::OptionsMenuShow(bool popup) {
    const tViewKind view = VisibleView();
    const bool lists = view != tViewKind::Calendar;
    const char* const listItems[][2] = {
        {"smOptionsPlaceNames", "PopPlaceNames"},
        {"smOptionsTeamNames", "PopTeamNames"},
        {"smOptionsCombinedNames", "PopCombinedNames"},
        {"smOptionsLongDates", "PopLongDates"},
        {"smOptionsShowDayNames", "PopShowDayNames"},
        {"OptionsNamesDividingLine", "PopOptionsNamesDividingLine"},
        {"OptionsDatesDividingLine", "PopOptionsDatesDividingLine"}};
    for (const auto& names : listItems) {
        Item(names[popup ? 1 : 0])->setVisible(lists);
    }
    Item(popup ? "PopOptionsColors" : "smOptionsCalColorsItem")->setVisible(!lists);
    const tPrefsRec& prefs = Prefs();
    bool grid = prefs.CalendarViewPrefs.GridLines;
    bool toolbar = prefs.CalendarViewPrefs.Toolbar;
    bool menu = prefs.CalendarViewPrefs.Menu;
    if (view == tViewKind::Schedule) {
        grid = prefs.ScheduleViewPrefs.GridLines;
        toolbar = prefs.ScheduleViewPrefs.Toolbar;
        menu = prefs.ScheduleViewPrefs.Menu;
    } else if (view == tViewKind::Week) {
        grid = prefs.WeekViewPrefs.GridLines;
        toolbar = prefs.WeekViewPrefs.Toolbar;
        menu = prefs.WeekViewPrefs.Menu;
    }
    Item(popup ? "PopGridLines" : "smOptionsGridLines")->setChecked(grid);
    Item(popup ? "PopToolbar" : "smOptionsToolbar")->setChecked(toolbar);
    Item(popup ? "PopMainMenu" : "smOptionsMainMenu")->setChecked(menu);
}

void TVelmarCalendarForm::ViewMenuShow() {
    const tViewKind view = VisibleView();
    for (const char* name : {"smCalNextMon", "smCalPrevMon", "smCalNextYear", "smCalPrevYear",
                             "smCalToday", "ViewDividingLine"}) {
        Item(name)->setVisible(view != tViewKind::Schedule);
    }
    Item("smWeekPrev7")->setVisible(view == tViewKind::Week);
    Item("smWeekNext7")->setVisible(view == tViewKind::Week);
    Item("smWeekView")->setVisible(HaveSchedules && view != tViewKind::Week);
    Item("smSchedView")->setVisible(HaveSchedules && view != tViewKind::Schedule);
    Item("smCalView")->setVisible(view != tViewKind::Calendar);
}

void TVelmarCalendarForm::PopupMenuShow() {
    const tViewKind view = VisibleView();
    const bool noTopMenu = mainMenu_->isHidden();
    for (const char* name : {"PopFile", "PopEdit", "PopHelp", "PopFileDividingLine"}) {
        Item(name)->setVisible(noTopMenu);
    }
    for (const char* name : {"PopCopy", "PopViewCalendar", "PopEditDividingLine"}) {
        Item(name)->setVisible(view != tViewKind::Calendar);
    }
    Item("PopViewWeek")->setVisible(HaveSchedules && view != tViewKind::Week);
    Item("PopViewSchedule")->setVisible(HaveSchedules && view != tViewKind::Schedule);
    Item("PopSearchSchedule")->setVisible(view == tViewKind::Schedule);
    for (const char* name :
         {"PopNextMonth", "PopPreviousMonth", "PopNextYear", "PopPreviousYear", "PopToday",
          "PopChooseMonth", "PopChooseYear", "PopChooseDividingLine", "PopDividingLine"}) {
        Item(name)->setVisible(view != tViewKind::Schedule);
    }
    Item("PopWeekPrev7")->setVisible(view == tViewKind::Week);
    Item("PopWeekNext7")->setVisible(view == tViewKind::Week);
}

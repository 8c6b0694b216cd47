// The Options commands of the main window. Every command changes the settings record at once and
// redraws what it affects; the record reaches the preferences file when the window closes. The
// command table checks the items from the settings after each command.
#include <QMenuBar>
#include <QToolTip>
#include <algorithm>
#include <utility>

#include "mainwin/TCalendarToolbar.h"
#include "mainwin/TScheduleView.h"
#include "mainwin/TVelmarCalendarForm.h"
#include "mainwin/TWeekView.h"
#include "model/EntryOrder.h"
#include "model/Records.h"
#include "platform/TextCodec.h"
#include "widgets/PrefLook.h"
#include "widgets/TListGrid.h"
#include "widgets/WidgetPrompts.h"
#include "widgets/tVelmarCalendar.h"

namespace {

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

void TVelmarCalendarForm::smOptionsNamesClick(int tag) {
    tPrefsRec& prefs = Prefs();
    if (tag == prefs.Names) {
        return;
    }
    prefs.Names = tag;
    FeedViews();
    tMasterSchedule* master = EditableMaster();
    const bool withNames =
        haveSchedules_ && master != nullptr &&
        std::any_of(master->Schedules.begin(), master->Schedules.end(),
                    [](const auto& schedule) { return schedule->Kind != skNoName; });
    if (withNames) {
        // Entries at the same moment are ordered by the names shown.
        SortMasterGames(*master, LocaleTexts());
        scheduleView_->BuildScheduleList(true, true);
        RefreshWeekIfVisible();
    }
}

void TVelmarCalendarForm::smOptionsLongDatesClick() {
    tPrefsRec& prefs = Prefs();
    const int row =
        (VisibleView() == tViewKind::Schedule ? ScheduleGrid() : ViewWeekGrid())->SelectedRow();
    // Both grids keep the widths the user gave them for the date style being left: the new
    // style's widths replace those of both grids below, whichever view is visible.
    const std::pair<TListGrid*, tListViewPrefs*> grids[] = {
        {ScheduleGrid(), &prefs.ScheduleViewPrefs}, {ViewWeekGrid(), &prefs.WeekViewPrefs}};
    for (const auto& [grid, view] : grids) {
        (prefs.LongDates ? view->LongDateWidths : view->ShortDateWidths) = grid->ColumnWidths();
    }
    prefs.LongDates = !prefs.LongDates;
    FeedViews();
    for (const auto& [grid, view] : grids) {
        grid->SetColumnWidths(prefs.LongDates ? view->LongDateWidths : view->ShortDateWidths);
    }
    if (haveSchedules_) {
        RefillListView(false, row);
    }
}

void TVelmarCalendarForm::smOptionsShowDayNamesClick() {
    tPrefsRec& prefs = Prefs();
    const int row =
        (VisibleView() == tViewKind::Schedule ? ScheduleGrid() : ViewWeekGrid())->SelectedRow();
    prefs.ShowDayNames = !prefs.ShowDayNames;
    FeedViews();
    if (haveSchedules_) {
        RefillListView(true, row);
    }
}

// After a change of the date texts: the schedule view refills its list at once; otherwise the
// week view refills and the list waits until it is next shown. A remembered row other than the
// header is selected again.
void TVelmarCalendarForm::RefillListView(bool rebuild, int row) {
    if (VisibleView() == tViewKind::Schedule) {
        ScheduleGrid()->viewport()->update();
        scheduleView_->BuildScheduleList(rebuild, true);
        if (row != 0) {
            ScheduleGrid()->SelectRow(row);
        }
    } else {
        scheduleView_->MarkStale();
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
        tVelmarCalendar* calendar = Calendar();
        QFont font = calendar->CalendarFont();
        QColor colour = calendar->FontColor();
        if (!prompts->ChooseFont(font, colour)) {
            return;
        }
        StoreFont(prefs.CalendarViewPrefs, font, colour);
        calendar->SetCalendarFont(font, colour);
        calendar->update();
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
        if (!haveSchedules_) {
            return;
        }
        // Row heights follow the font, and only a rebuild sets them.
        scheduleView_->BuildScheduleList(true, true);
    } else {
        RefreshWeekView();
    }
    if (row != 0) {
        grid->SelectRow(row);
    }
}

void TVelmarCalendarForm::smOptionsCalColorHighlightClick() {
    WidgetPrompts* prompts = WidgetPrompts::Installed();
    QColor colour = Calendar()->HighlightColor();
    if (prompts == nullptr || !prompts->ChooseColour(colour)) {
        return;
    }
    Prefs().CalendarViewPrefs.HighlightColor = PrefFromColor(colour);
    Calendar()->SetHighlightColor(colour);
    Calendar()->update();
}

void TVelmarCalendarForm::smOptionsCalColorBackgroundClick() {
    WidgetPrompts* prompts = WidgetPrompts::Installed();
    QColor colour = Calendar()->CellColor();
    if (prompts == nullptr || !prompts->ChooseColour(colour)) {
        return;
    }
    Prefs().CalendarViewPrefs.BackgroundColor = PrefFromColor(colour);
    Calendar()->SetCellColor(colour);
    Calendar()->SetHeaderColor(colour);
    Calendar()->update();
}

// The option commands below act on the settings of the visible view.
void TVelmarCalendarForm::smOptionsToolbarClick() {
    const tViewKind view = VisibleView();
    WithViewPrefs(Prefs(), view, [](auto& prefs) { prefs.Toolbar = !prefs.Toolbar; });
    ShowViewToolbar(view);
}

void TVelmarCalendarForm::smOptionsMainMenuClick() {
    mainMenu_->setVisible(WithViewPrefs(Prefs(), VisibleView(), [](auto& prefs) {
        prefs.Menu = !prefs.Menu;
        return prefs.Menu;
    }));
}

void TVelmarCalendarForm::smOptionsHintsClick() {
    tPrefsRec& prefs = Prefs();
    prefs.FlyBy = !prefs.FlyBy;
    if (!prefs.FlyBy) {
        QToolTip::hideText();
    }
}

void TVelmarCalendarForm::smOptionsGridLinesClick() {
    const tViewKind view = VisibleView();
    WithViewPrefs(Prefs(), view, [](auto& prefs) { prefs.GridLines = !prefs.GridLines; });
    ApplyGridLines(view);
}

// The File commands: choosing what the main window shows, where its files are, printing, and
// interchange with other calendars.
#include "interchange/InterchangeCommands.h"
#include "mainwin/SelectSchedules.h"
#include "mainwin/TLocationsDlg.h"
#include "mainwin/TScheduleView.h"
#include "mainwin/TVelmarCalendarForm.h"
#include "prefs/PrefsFile.h"
#include "prefs/PrefsRec.h"
#include "printing/PrintCommands.h"
#include "widgets/ModalRunner.h"
#include "widgets/TListGrid.h"
#include "widgets/tVelmarCalendar.h"

// The hooks let the selection dialog reload the shown schedules and repaint. SelectShownSchedules
// works on shownScheduleList_ and the master schedule.
void TVelmarCalendarForm::smFileAddRemoveSchedsClick() {
    tSelectSchedulesHooks hooks;
    // The schedule view refills itself inside the load.
    hooks.Reload = [this] { LoadShownSchedules(true); };
    // The calendar widget is repainted directly only when it is the visible view; the week view
    // refreshes through RefreshWeekIfVisible.
    hooks.Repaint = [this] {
        if (VisibleView() == tViewKind::Calendar) {
            Calendar()->update();
        }
        RefreshWeekIfVisible();
    };
    SelectShownSchedules(shownScheduleList_, MasterSchedule(), hooks, this);
}

void TVelmarCalendarForm::smFileLocationsClick() {
    RunModal(*locationsDlg_);
}

// Each view passes its own data to printing; preview chooses between preview and print.
void TVelmarCalendarForm::PrintPreviewClick(bool preview) {
    const bool hints = Prefs().FlyBy;
    switch (VisibleView()) {
        case tViewKind::Calendar:
            PrintPreviewCalendarClick(this, Calendar()->Year(), Calendar()->Month(), LocaleTexts(),
                                      PrintLayouts(), hints, preview);
            break;
        case tViewKind::Week:
            PrintPreviewWeekClick(this, ViewWeekGrid()->Rows(), ViewWeekGrid()->Selection(),
                                  PrintLayouts(), hints, preview);
            break;
        case tViewKind::Schedule:
            if (!MasterSchedule()) {
                return;
            }
            // A stale schedule list is rebuilt first, so the grid rows handed to printing come
            // from current data.
            if (scheduleView_->Stale()) {
                scheduleView_->BuildScheduleList(true, true);
            }
            PrintPreviewScheduleClick(this, ScheduleGrid()->Rows(), ScheduleGrid()->Selection(),
                                      *MasterSchedule(), scheduleView_->Filter(), Prefs().Names,
                                      PrintLayouts(), hints, preview);
            break;
    }
}

void TVelmarCalendarForm::ExportICalendarClick() {
    if (const tMasterSchedule* master = MasterSchedule()) {
        // Without a progress_ object, the export runs with NoProgress.
        ExportToICalendarCommand(*master, Prefs().Names, progress_ ? *progress_ : NoProgress());
    }
}

void TVelmarCalendarForm::ImportICalendarClick() {
    // An empty name means no schedule was imported.
    const std::string name = ImportFromICalendarCommand(progress_ ? *progress_ : NoProgress());
    if (name.empty()) {
        return;
    }
    // The new schedule is shown at once, as if the user had chosen it in Select Schedules.
    shownScheduleList_.push_back(name);
    LoadShownSchedules(true);
    // WriteMasterList saves the extended list once LoadShownSchedules has read it.
    WriteMasterList(shownScheduleList_);
    if (VisibleView() == tViewKind::Calendar) {
        Calendar()->update();
    }
    RefreshWeekIfVisible();
}

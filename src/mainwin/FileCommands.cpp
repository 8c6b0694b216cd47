// The File commands that choose what the main window shows and tell where its files are.
#include "mainwin/SelectSchedules.h"
#include "mainwin/TLocationsDlg.h"
#include "mainwin/TVelmarCalendarForm.h"
#include "widgets/ModalRunner.h"
#include "widgets/tVelmarCalendar.h"

void TVelmarCalendarForm::smFileAddRemoveSchedsClick() {
    tSelectSchedulesHooks hooks;
    // The schedule view refills itself inside the load.
    hooks.Reload = [this] { LoadShownSchedules(true); };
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

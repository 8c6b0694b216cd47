// The File commands that choose what the main window shows and tell where its files are.
#include <QAction>

#include "mainwin/SelectSchedules.h"
#include "mainwin/TLocationsDlg.h"
#include "mainwin/TVelmarCalendarForm.h"
#include "widgets/ModalRunner.h"
#include "widgets/tVelmarCalendar.h"

void TVelmarCalendarForm::ConnectFileCommands() {
    for (const char* name : {"smFileAddScheds", "PopFileAddSchedules"}) {
        QAction* item = Item(name);
        item->setProperty("HelpContext", 412);
        connect(item, &QAction::triggered, this, &TVelmarCalendarForm::smFileAddRemoveSchedsClick);
    }
    connect(Item("smFileLocations"), &QAction::triggered, this,
            &TVelmarCalendarForm::smFileLocationsClick);
}

void TVelmarCalendarForm::smFileAddRemoveSchedsClick() {
    tSelectSchedulesHooks hooks;
    // The schedule view refills itself inside the load.
    hooks.Reload = [this] { LoadShownSchedules(true); };
    hooks.Repaint = [this] {
        if (VisibleView() == tViewKind::Calendar) {
            velmarCalendar_->update();
        }
        RefreshWeekIfVisible();
    };
    SelectShownSchedules(ShownScheduleList, MasterSchedule(), hooks, this);
}

void TVelmarCalendarForm::smFileLocationsClick() {
    RunModal(*locationsDlg_);
}

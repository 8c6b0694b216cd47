// The Edit menu's editor commands: the schedule editor and the names editor, then a reload when
// a shown schedule's file (or its names file) changed while the editor ran.
#include "mainwin/TVelmarCalendarForm.h"
#include "names_editor/RunNamesEditor.h"
#include "prefs/PrefsRec.h"
#include "sched_editor/RunScheduleEditor.h"
#include "widgets/tWaitCursor.h"

void TVelmarCalendarForm::RunEditor(tEditorKind editor, bool editing) {
    const bool schedules = editor == tEditorKind::Schedule;
    {
        // The editors read their files with their own hourglass; this one covers the stamps.
        tWaitCursor hourglass;
        TakeAges(!schedules, false);
    }
    const bool saved = schedules ? RunScheduleEditor(editing, Prefs().Names, this)
                                 : RunNamesEditor(!editing, this);
    if (saved) {
        ReloadIfFilesChanged(schedules);
    }
}

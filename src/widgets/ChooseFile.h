#pragma once
// The program's own file chooser: the valid schedule files (scheduleMode) or names files of
// SchedulesFolder, listed by description.
//
//     tFileChoice choice;
//     if (ChooseFile(true, 300, choice)) {
//         ReadSchedule(SchedulesFolder + choice.FileName, schedule, false);
//     }

#include "model/FileScan.h"

// Shows the chooser with helpContext on its Help button. True when the user picked a file and
// pressed OK; choice then holds its file name (no folder), description and, in schedule mode,
// its kind and names-file name. False on Cancel, and after error -13 (no valid schedule file),
// -41 (no valid names file) or 8 (a matching file could not be opened, or the chooser failed).
bool ChooseFile(bool scheduleMode, int helpContext, tFileChoice& choice);

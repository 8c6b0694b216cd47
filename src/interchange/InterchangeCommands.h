#pragma once
// The main window's File commands "Export to iCalendar..." and "Import from iCalendar...": the
// file dialog through the prompts seam, the progress window while the file is converted, and the
// outcome (errors through the prompts seam, the import report in its dialog).

#include <string>

#include "model/Progress.h"
#include "model/Records.h"

// Asks for an .ics file to write and exports every entry of master (the shown schedules), names
// shown by namesOption. True when the file was written; false on Cancel or failure (shown).
bool ExportToICalendarCommand(const tMasterSchedule& master, int namesOption, tProgress& progress);

// Asks for an .ics file to read and imports it into a new no-name schedule file in
// SchedulesFolder, then shows the import report. Returns the new file's name (no folder, UTF-8),
// or empty on Cancel or failure (shown). The window adds the name to its shown schedules and
// reloads when the user should see the new schedule.
std::string ImportFromICalendarCommand(tProgress& progress);

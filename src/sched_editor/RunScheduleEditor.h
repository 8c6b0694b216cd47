#pragma once
// Opens the schedule editor for a new schedule or for one the user picks in SchedulesFolder.
//
//     TakeAges(false, false);                             // schedule files of the shown schedules
//     if (RunScheduleEditor(true, NameDisplay, this)) {   // "Edit Schedule..."
//         ReloadIfFilesChanged(true);
//     }

class QWidget;

// editingExisting: the file chooser asks which schedule to edit; otherwise the kind and
// properties dialogs start a new one. nameDisplay (1 place, 2 team, 3 combined names) is the
// main window's names setting. Returns true when the schedule file was written at least once
// (any Cancel, or a file that cannot be read, ends with false after the error was shown).
bool RunScheduleEditor(bool editingExisting, int nameDisplay, QWidget* parent = nullptr);

#pragma once
// Opens the names editor for a new names file or for one the user picks in SchedulesFolder.
//
//     TakeAges(true, false);                 // names files of the shown schedules
//     if (RunNamesEditor(false, this)) {     // "Edit Names File..."
//         ReloadIfFilesChanged(false);
//     }

class QWidget;

// createNew: start an empty file ("Create Names File..."); otherwise the file chooser of names
// files asks which one to edit (Cancel, an empty folder or an unreadable file end here, any
// error already reported). Returns true when names were saved at least once, so the caller can
// reload the schedules whose names file changed.
bool RunNamesEditor(bool createNew, QWidget* parent = nullptr);

#pragma once
// The preferences file "VelmrCal.cfg" in DataFolder: general options, the look and geometry of the
// three views, the four print layouts and the list of shown schedules. No window is needed: the
// command-line companion reads it too. The main window owns the records and applies them to
// itself; these functions only move them between memory and the file.
//
// Start-up:
//     tPrefsRec prefs; tPrintLayouts layouts; std::vector<std::string> shown;
//     if (ReadPrefs(prefs, layouts, shown)) {
//         // apply prefs.CalendarViewPrefs.WindowState and, unless wsMaximized, its
//         // Top, Left, Height and Width to the window
//     }
// Close: store the visible view's geometry and the grids' column widths (into LongDateWidths when
// LongDates is on, else ShortDateWidths) into prefs, then WritePrefs(prefs, layouts).
// After the user changed the shown schedules: WriteMasterList(shown).
//
// Every failure is reported here through SayError; callers add no message of their own.

#include <string>
#include <vector>

#include "prefs/PrefsRec.h"
#include "prefs/PrintLayoutRec.h"

// DataFolder + "VelmrCal.cfg".
std::string PrefsFilePath();

// True when the user's locale measures in inches (the U.S. measurement system), the unit the page
// printer then uses and in which print layout margins are held in memory.
bool LocaleUsesInches();

// Reads every setting. Missing keys and values that do not parse give the defaults; a missing file
// gives all defaults without a message. Font sizes, column widths, window positions and sizes and
// margins are brought into ranges the windows can use (a size of zero or less, or a margin beyond
// any paper, takes the key's default). SizeFromFile and WidthsFromFile tell which views got their
// size and column widths from the file. Margins are converted to the locale's unit and each
// layout's MarginsInInches is set accordingly. shownScheduleList is replaced by the "Master
// Schedule" entries (UTF-8 file names, no folder; an entry without a file key is empty).
// Returns true when the file was read (the caller then applies the calendar view's geometry).
// When the file cannot be read: error -6, every setting gets its fallback value (the layouts'
// GridLines and shownScheduleList are left as they were), and false.
bool ReadPrefs(tPrefsRec& prefs, tPrintLayouts& layouts,
               std::vector<std::string>& shownScheduleList);

// Writes every section but "Master Schedule", keeping everything else in the file. Values are
// brought into range as on reading first, so the file never receives one that would not read back.
// Margins are written in millimetres with "." whatever the locale. On failure: error -5 and false.
bool WritePrefs(const tPrefsRec& prefs, const tPrintLayouts& layouts);

// Rewrites the "Master Schedule" section: the non-empty entries numbered File1, File2, ... and
// their Count. On failure: error -14 and false.
bool WriteMasterList(const std::vector<std::string>& shownScheduleList);

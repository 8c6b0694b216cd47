#pragma once
// The main window's Print Preview, Print and Printer Setup commands, one function a view. The
// window passes what its view shows and its print layouts; the font and page set-up chosen in
// the preview change those layouts in place (they reach the preferences file when the window
// closes, with the other records).

#include "model/CopyText.h"
#include "model/GridRows.h"
#include "model/LocaleTexts.h"
#include "model/Records.h"
#include "model/ScheduleFilter.h"
#include "prefs/PrintLayoutRec.h"

class QWidget;

// The calendar: the twelve months of the shown year, titled with the shown month ("June 2010").
// preview: the preview items (smFilePreview, PopPreview); else print at once. True when the
// report was made.
bool PrintPreviewCalendarClick(QWidget* window, int year, int month, const tLocaleTexts& locale,
                               tPrintLayouts& layouts, bool showHints, bool preview);

// The week: the week grid's rows and its selection.
bool PrintPreviewWeekClick(QWidget* window, const tGridRows& rows, const tGridRect& selection,
                           tPrintLayouts& layouts, bool showHints, bool preview);

// The schedule list: asks for one or two columns a page first (Cancel prints nothing and gives
// false), then prints the list's rows and selection titled by its filters.
bool PrintPreviewScheduleClick(QWidget* window, const tGridRows& rows, const tGridRect& selection,
                               const tMasterSchedule& master, const tScheduleFilter& filter,
                               int namesOption, tPrintLayouts& layouts, bool showHints,
                               bool preview);

// Printer Setup: the platform's printer set-up dialog on the program's printer.
void smFilePrinterSetupClick();

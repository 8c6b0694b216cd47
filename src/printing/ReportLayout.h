#pragma once
// What the three reports share: which layout record of the preferences a report uses, its page
// style applied to the engine, and the font and page set-up chosen in the preview stored back.

#include "prefs/PrintLayoutRec.h"
#include "printing/tPagePrinterEngine.h"

enum class tReportKind { Calendar, Week, Schedule };

// The report's layout record: CalendarLayout, WeekLayout, or ScheduleLayouts[columns - 1].
tPrintLayoutRec& ReportLayout(tPrintLayouts& layouts, tReportKind kind, int columns);
const tPrintLayoutRec& ReportLayout(const tPrintLayouts& layouts, tReportKind kind, int columns);

// The engine's unit (the record's: inches or millimetres), font, orientation and the four margins
// (top, bottom, left, right) from a layout record.
void ApplyPageStyle(tPagePrinterEngine& engine, const tPrintLayoutRec& layout);

// The font dialog's choice into a record: name, size, style and colour.
void StoreFont(tPrintLayoutRec& layout, const tPrinterFont& font);
// The page set-up's result into a record: the engine's orientation and margins, converted to the
// record's unit.
void StoreMarginsAndOrientation(tPrintLayoutRec& layout, const tPagePrinterEngine& engine);

// An inch in the engine's unit: the fixed widths of the reports are inches on every paper.
double Inches(const tPagePrinterEngine& engine, double inches);
// The page width less the left and right margins, in the engine's unit.
double PrintableWidth(const tPagePrinterEngine& engine);

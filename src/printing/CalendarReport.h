#pragma once
// The calendar report: the twelve months of a year, one a page, as a ruled wall calendar. The
// month header is large and bold above a bordered text area, the weekday names in a band across
// the top, then six week rows of seven boxes with the day number at the top left of each box and
// "Velmar Calendar" in the bottom margin.

#include <QStringList>

#include "model/LocaleTexts.h"
#include "prefs/PrintLayoutRec.h"
#include "printing/tPagePrinterEngine.h"

// 96 rows, 8 a month from January: the header ("June 2010"), the short weekday names from
// Sunday, then the six week rows of day numbers (blank cells empty). Each row is seven cells each
// followed by "|". Made from the month layout, so no calendar widget is stepped.
QStringList BuildCalendarText(int year, const tLocaleTexts& locale);

// The engine set up for the calendar: borders on all sides, no wrapping, no grid, no automatic
// page breaks, the title "Velmar Calendar: " + title, the header, the footer and the text.
void SetUpCalendarReport(tPagePrinterEngine& engine, const QStringList& text, const QString& title);

// Generates the twelve pages in the layout's font, orientation and margins. Throws what the
// engine throws; the callers report it.
void PrintTheCalendar(tPagePrinterEngine& engine, const tPrintLayoutRec& layout);

#pragma once
// One report of any kind, as the preview dialog and vkcal hold it: what it prints from, its
// set-up and its generation with the errors reported as the program reports them.

#include <QString>
#include <QStringList>

#include "model/CopyText.h"
#include "model/GridRows.h"
#include "prefs/PrintLayoutRec.h"
#include "printing/ReportLayout.h"
#include "printing/tPagePrinterEngine.h"

struct tReportSource {
    tReportKind Kind = tReportKind::Calendar;
    // Calendar: the 96 rows of BuildCalendarText.
    QStringList CalendarText;
    // Calendar: the shown month's header ("June 2010"); schedule: the list's filter title.
    QString Title;
    // Week and schedule: the grid's rows (not owned; they outlive the report) and selection.
    const tGridRows* Rows = nullptr;
    tGridRect Selection;
    // Schedule: table columns a page, 1 or 2.
    int Columns = 1;
};

// The engine's set-up for the report (before the first generation).
void SetUpReport(tPagePrinterEngine& engine, const tReportSource& source);

// Generates the pages in the layout record of the report. A failure is reported as error -39
// ("Error previewing.") for a preview, else -7 ("Error printing."), with the cause; false then,
// and the engine keeps whatever pages were made.
bool GenerateReport(tPagePrinterEngine& engine, const tReportSource& source,
                    const tPrintLayouts& layouts, bool preview);

/*
 * Dispatches a report source to the set-up and generation routines for its kind. The layout record
 * is chosen by kind and column count, and any std::exception raised during generation becomes a
 * numbered error message.
 */
#include "printing/PrintReport.h"

#include <exception>

#include "model/Errors.h"
#include "printing/CalendarReport.h"
#include "printing/PrintErrors.h"
#include "printing/TableReport.h"

void SetUpReport(tPagePrinterEngine& engine, const tReportSource& source) {
    switch (source.Kind) {
        case tReportKind::Calendar:
            SetUpCalendarReport(engine, source.CalendarText, source.Title);
            break;
        case tReportKind::Week:
            SetUpWeekReport(engine, source.Selection);
            break;
        case tReportKind::Schedule:
            SetUpScheduleReport(engine, source.Selection, source.Title);
            break;
    }
}

bool GenerateReport(tPagePrinterEngine& engine, const tReportSource& source,
                    const tPrintLayouts& layouts, bool preview) {
    const tPrintLayoutRec& layout = ReportLayout(layouts, source.Kind, source.Columns);
    try {
        if (source.Kind == tReportKind::Calendar) {
            PrintTheCalendar(engine, layout);
        } else if (source.Rows == nullptr) {
            throw EPagePrinter("There are no rows to print");
        } else if (source.Kind == tReportKind::Week) {
            PrintTheWeek(engine, *source.Rows, source.Selection, layout);
        } else {
            PrintTheSchedule(engine, *source.Rows, source.Selection, source.Columns, layout);
        }
        return true;
    } catch (const std::exception& failure) {
        // A document left open by the failure is closed, so the engine stops printing before the
        // error is shown.
        if (engine.Printing()) {
            engine.EndDoc();
        }
        SayError(preview ? -39 : -7, failure.what());
        return false;
    }
}

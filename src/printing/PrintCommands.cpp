/*
 * Connects the main window's print commands to the schedule print dialog. Each function builds a
 * dialog on the window's layouts and asks it to print or preview one view. Printer Setup hands the
 * shared application printer to the installed prompts.
 */
#include "printing/PrintCommands.h"

#include "printing/CalendarReport.h"
#include "printing/PrintTarget.h"
#include "printing/THowManyColsDlg.h"
#include "printing/TPrintSchedDlg.h"
#include "printing/TableReport.h"
#include "widgets/WidgetPrompts.h"

bool PrintPreviewCalendarClick(QWidget* window, int year, int month, const tLocaleTexts& locale,
                               tPrintLayouts& layouts, bool showHints, bool preview) {
    const QStringList text = BuildCalendarText(year, locale);
    TPrintSchedDlg dialog(layouts, window);
    // The title is the calendar text row at (month-1)*8, for example row 40 for June; value()
    // gives an empty string when that index is out of range.
    return dialog.PrintCalendar(text, text.value((month - 1) * 8), showHints, preview);
}

bool PrintPreviewWeekClick(QWidget* window, const tGridRows& rows, const tGridRect& selection,
                           tPrintLayouts& layouts, bool showHints, bool preview) {
    TPrintSchedDlg dialog(layouts, window);
    return dialog.PrintWeek(rows, selection, preview, showHints);
}

bool PrintPreviewScheduleClick(QWidget* window, const tGridRows& rows, const tGridRect& selection,
                               const tMasterSchedule& master, const tScheduleFilter& filter,
                               int namesOption, tPrintLayouts& layouts, bool showHints,
                               bool preview) {
    // A result of 0 is taken as Cancel, so no dialog is built.
    const int columns = RunHowManyCols(window);
    if (columns == 0) {
        return false;
    }
    TPrintSchedDlg dialog(layouts, window);
    return dialog.PrintSchedule(rows, selection, columns, showHints, preview,
                                ScheduleReportTitle(master, filter, namesOption));
}

void smFilePrinterSetupClick() {
    // Without installed prompts the command does nothing.
    if (WidgetPrompts* prompts = WidgetPrompts::Installed()) {
        prompts->PrinterSetup(ApplicationPrinter());
    }
}

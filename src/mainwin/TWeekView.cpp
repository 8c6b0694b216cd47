#include "mainwin/TWeekView.h"

#include <QFrame>
#include <QVBoxLayout>

#include "mainwin/TVelmarCalendarForm.h"
#include "model/CopyText.h"
#include "model/WeekRows.h"
#include "prefs/PrefsRec.h"
#include "widgets/TListGrid.h"
#include "widgets/tVelmarCalendar.h"

TWeekView::TWeekView(TVelmarCalendarForm& form, QFrame* panel) : QObject(panel), Form(form) {
    auto* layout = static_cast<QVBoxLayout*>(panel->layout());
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    ViewWeekGrid = new TListGrid("ViewWeekGrid", panel);
    layout->addWidget(ViewWeekGrid, 1);
}

void TWeekView::RefreshWeekView() {
    ViewWeekGrid->UpdateRowHeight();
    const tMasterSchedule* master = Form.MasterSchedule();
    if (master == nullptr) {
        ViewWeekGrid->SetRows(nullptr);
        return;
    }
    const tPrefsRec& prefs = Form.Prefs();
    ViewWeekGrid->SetRows(std::make_unique<tWeekRows>(
        ::RefreshWeekView(*master, Form.DayTables(), Form.Calendar()->Date(), Form.LocaleTexts(),
                          {prefs.Names, prefs.LongDates, prefs.ShowDayNames})));
    ViewWeekGrid->ScrollToFirstRow();
    ViewWeekGrid->SelectRow(1);
    ViewWeekGrid->viewport()->update();
}

void TWeekView::ClearRows() {
    ViewWeekGrid->SetRows(nullptr);
}

std::string TWeekView::CopyText() const {
    return WeekCopyText(ViewWeekGrid->Rows(), ViewWeekGrid->Selection(),
                        Form.windowTitle().toStdString());
}

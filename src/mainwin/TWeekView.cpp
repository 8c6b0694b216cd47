#include "mainwin/TWeekView.h"

#include <QFrame>
#include <QVBoxLayout>

#include "mainwin/TVelmarCalendarForm.h"
#include "model/CopyText.h"
#include "model/WeekRows.h"
#include "prefs/PrefsRec.h"
#include "widgets/TListGrid.h"
#include "widgets/tVelmarCalendar.h"

TWeekView::TWeekView(TVelmarCalendarForm& form, QFrame* panel) : QObject(panel), form_(form) {
    auto* layout = static_cast<QVBoxLayout*>(panel->layout());
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    viewWeekGrid_ = new TListGrid("ViewWeekGrid", panel);
    layout->addWidget(viewWeekGrid_, 1);
}

void TWeekView::RefreshWeekView() {
    viewWeekGrid_->UpdateRowHeight();
    const tMasterSchedule* master = form_.MasterSchedule();
    if (master == nullptr) {
        viewWeekGrid_->SetRows(nullptr);
        return;
    }
    const tPrefsRec& prefs = form_.Prefs();
    viewWeekGrid_->SetRows(std::make_unique<tWeekRows>(
        ::RefreshWeekView(*master, form_.DayTables(), form_.Calendar()->Date(), form_.LocaleTexts(),
                          {prefs.Names, prefs.LongDates, prefs.ShowDayNames})));
    viewWeekGrid_->ScrollToFirstRow();
    viewWeekGrid_->SelectRow(1);
    viewWeekGrid_->viewport()->update();
}

void TWeekView::ClearRows() {
    viewWeekGrid_->SetRows(nullptr);
}

std::string TWeekView::CopyText() const {
    return WeekCopyText(viewWeekGrid_->Rows(), viewWeekGrid_->Selection(),
                        form_.windowTitle().toStdString());
}

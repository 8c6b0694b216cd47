/*
 * Shows the week list in one grid. SetSource records the master schedule, day tables, locale and
 * options. RefreshWeekView builds the rows from them for a given first day. CopyText turns the
 * shown rows and selection into text.
 */
#include "mainwin/TWeekView.h"

#include <QVBoxLayout>

#include "model/CopyText.h"
#include "model/WeekRows.h"
#include "widgets/TListGrid.h"

TWeekView::TWeekView(QWidget* parent) : TMainView(parent) {
    setObjectName("ViewWeekPanel");
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    viewWeekGrid_ = new TListGrid("ViewWeekGrid", this);
    layout->addWidget(viewWeekGrid_, 1);
}

void TWeekView::SetSource(const tViewSource& source) {
    // The rows point into the master schedule and locale they were made from.
    if (source.Master != source_.Master || source.Locale != source_.Locale) {
        viewWeekGrid_->SetRows(nullptr);
    }
    source_ = source;
}

QWidget* TWeekView::FocusTarget() const {
    return viewWeekGrid_;
}

void TWeekView::SetGridLines(bool on) {
    viewWeekGrid_->SetGridLines(on);
}

void TWeekView::RefreshWeekView(std::int32_t firstDay) {
    // The row height is updated even when there is no master to build rows from.
    viewWeekGrid_->UpdateRowHeight();
    if (source_.Master == nullptr) {
        viewWeekGrid_->SetRows(nullptr);
        return;
    }
    // The grid takes ownership of the new rows and scrolls to the top, with row 1 selected.
    viewWeekGrid_->SetRows(std::make_unique<tWeekRows>(::RefreshWeekView(
        *source_.Master, *source_.Tables, firstDay, *source_.Locale, source_.Options)));
    viewWeekGrid_->ScrollToFirstRow();
    viewWeekGrid_->SelectRow(1);
    viewWeekGrid_->viewport()->update();
}

std::optional<std::string> TWeekView::CopyText(const std::string& caption) const {
    // Works from the grid's rows and selection rather than from source_, so it copies what is
    // shown.
    return WeekCopyText(viewWeekGrid_->Rows(), viewWeekGrid_->Selection(), caption);
}

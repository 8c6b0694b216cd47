#include "mainwin/TScheduleView.h"

#include <QComboBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QVBoxLayout>

#include "mainwin/TVelmarCalendarForm.h"
#include "model/CopyText.h"
#include "model/Errors.h"
#include "model/GridSearch.h"
#include "model/ScheduleFilter.h"
#include "model/ScheduleListRows.h"
#include "prefs/PrefsRec.h"
#include "widgets/TListGrid.h"
#include "widgets/TListGridModel.h"

namespace {

void FillBox(QComboBox* box, const std::vector<std::string>& items) {
    box->clear();
    for (const std::string& item : items) {
        box->addItem(QString::fromStdString(item));
    }
}

}  // namespace

TScheduleView::TScheduleView(TVelmarCalendarForm& form, QFrame* panel)
    : QObject(panel), form_(form), panel_(panel) {
    auto* layout = static_cast<QVBoxLayout*>(panel->layout());
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    scheduleToolbar_ = new QFrame(panel);
    scheduleToolbar_->setObjectName("ScheduleToolbar");
    scheduleToolbar_->setFixedHeight(28);
    auto* tools = new QHBoxLayout(scheduleToolbar_);
    tools->setContentsMargins(4, 2, 4, 2);
    tools->setSpacing(6);
    scheduleTypeCB_ = new QComboBox(scheduleToolbar_);
    scheduleTypeCB_->setObjectName("ScheduleTypeCB");
    scheduleTypeCB_->setToolTip("Choose All or Specific Schedule");
    scheduleTypeCB_->setMaxVisibleItems(15);
    scheduleTypeCB_->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    scheduleTypeCB_->setMinimumContentsLength(22);
    selectTeamCB_ = new QComboBox(scheduleToolbar_);
    selectTeamCB_->setObjectName("SelectTeamCB");
    selectTeamCB_->setToolTip("Pick all games/events or specific team's schedule");
    selectTeamCB_->setMaxVisibleItems(20);
    selectTeamCB_->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    selectTeamCB_->setMinimumContentsLength(22);
    selectTeamCB_->setEnabled(false);
    tools->addWidget(scheduleTypeCB_);
    tools->addWidget(selectTeamCB_);
    tools->addStretch(1);
    layout->addWidget(scheduleToolbar_);

    // The caption shows through while the grid is hidden during a refill.
    waitLabel_ = new QLabel("One moment please...", panel);
    waitLabel_->setObjectName("ScheduleWaitLabel");
    waitLabel_->setAlignment(Qt::AlignCenter);
    waitLabel_->setVisible(false);
    layout->addWidget(waitLabel_, 1);

    scheduleGrid_ = new TListGrid("ScheduleGrid", panel);
    layout->addWidget(scheduleGrid_, 1);

    // activated, not currentIndexChanged: choosing the chosen item again also counts.
    connect(scheduleTypeCB_, &QComboBox::activated, this, &TScheduleView::ScheduleTypeCBChange);
    connect(selectTeamCB_, &QComboBox::activated, this, &TScheduleView::SelectTeamCBChange);
    connect(scheduleGrid_, &TListGrid::OpenWeekRequested, this, [this] {
        if (form_.MasterSchedule() != nullptr) {
            emit OpenWeekRequested();
        }
    });
}

const tScheduleListRows* TScheduleView::Rows() const {
    if (!scheduleGrid_->Model().HasRows()) {
        return nullptr;
    }
    return static_cast<const tScheduleListRows*>(&scheduleGrid_->Rows());
}

void TScheduleView::ClearRows() {
    scheduleGrid_->SetRows(nullptr);
}

void TScheduleView::BuildScheduleList(bool rebuild, bool show) {
    scheduleGrid_->hide();
    waitLabel_->show();
    panel_->repaint();

    const tMasterSchedule* master = form_.MasterSchedule();
    if (rebuild) {
        FillBox(scheduleTypeCB_,
                master != nullptr ? ScheduleFilterItems(*master) : std::vector<std::string>{});
        scheduleTypeCB_->setCurrentIndex(form_.SelectedSchedule + 1);
        FillTeamList();
        scheduleGrid_->UpdateRowHeight();
    }
    if (master != nullptr) {
        const tPrefsRec& prefs = form_.Prefs();
        const tScheduleFilter filter{form_.SelectedSchedule, form_.SelectedTeam};
        scheduleGrid_->SetRows(std::make_unique<tScheduleListRows>(
            ::BuildScheduleList(*master, filter, form_.LocaleTexts(),
                                {prefs.Names, prefs.LongDates, prefs.ShowDayNames})));
    } else {
        scheduleGrid_->SetRows(nullptr);
    }

    if (show) {
        waitLabel_->hide();
        scheduleGrid_->show();
    }
    form_.ScheduleListStale = false;
}

void TScheduleView::FillTeamList() {
    const tMasterSchedule* master = form_.MasterSchedule();
    if (master == nullptr || form_.SelectedSchedule == -1) {
        FillBox(selectTeamCB_, {"All Games/Events"});
        selectTeamCB_->setCurrentIndex(0);
        selectTeamCB_->setEnabled(false);
        return;
    }
    const tScheduleFilter filter{form_.SelectedSchedule, form_.SelectedTeam};
    FillBox(selectTeamCB_, TeamFilterItems(*master, filter, form_.Prefs().Names));
    selectTeamCB_->setEnabled(true);
    selectTeamCB_->setCurrentIndex(TeamFilterItemIndex(*master, filter));
}

void TScheduleView::ScrollToFirstRow() {
    scheduleGrid_->ScrollToFirstRow();
    scheduleGrid_->SelectRow(1);
}

void TScheduleView::ScheduleTypeCBChange() {
    const std::int32_t chosen = scheduleTypeCB_->currentIndex() - 1;
    if (chosen != form_.SelectedSchedule) {
        form_.SelectedSchedule = chosen;
        form_.SelectedTeam = -1;
        selectTeamCB_->setCurrentIndex(0);
        FillTeamList();
        BuildScheduleList(false, true);
    }
    ScrollToFirstRow();
}

void TScheduleView::SelectTeamCBChange() {
    const tMasterSchedule* master = form_.MasterSchedule();
    if (master == nullptr) {
        return;
    }
    const std::int32_t old = form_.SelectedTeam;
    const tScheduleFilter filter{form_.SelectedSchedule, form_.SelectedTeam};
    form_.SelectedTeam = TeamOfFilterItem(*master, filter, selectTeamCB_->currentIndex());
    if (form_.SelectedTeam == old) {
        ScrollToFirstRow();
        return;
    }
    BuildScheduleList(false, true);
    ScrollToFirstRow();
}

std::optional<std::int32_t> TScheduleView::SelectedRowDay() const {
    const tScheduleListRows* rows = Rows();
    if (rows == nullptr) {
        return std::nullopt;
    }
    return rows->DayOfRow(scheduleGrid_->SelectedRow());
}

bool TScheduleView::FindNext(const QString& text, bool matchCase) {
    const tUpperCase upperCase = [](const std::string& utf8) {
        return QLocale().toUpper(QString::fromStdString(utf8)).toStdString();
    };
    const std::optional<int> row = FindInGrid(scheduleGrid_->Rows(), text.toStdString(), matchCase,
                                              upperCase, scheduleGrid_->CurrentCell());
    if (!row) {
        SayError(-15);
        return false;
    }
    scheduleGrid_->SelectCells(*row, 0, 3, 3);
    scheduleGrid_->setFocus();
    scheduleGrid_->ShowRow(*row);
    return true;
}

std::string TScheduleView::CopyText() const {
    std::vector<std::string> scheduleItems;
    for (int item = 0; item < scheduleTypeCB_->count(); ++item) {
        scheduleItems.push_back(scheduleTypeCB_->itemText(item).toStdString());
    }
    return ScheduleCopyText(
        scheduleGrid_->Rows(), scheduleGrid_->Selection(), form_.windowTitle().toStdString(),
        scheduleItems, scheduleTypeCB_->currentIndex(), selectTeamCB_->currentText().toStdString());
}

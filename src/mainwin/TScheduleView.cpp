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
    : QObject(panel), Form(form), Panel(panel) {
    auto* layout = static_cast<QVBoxLayout*>(panel->layout());
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    ScheduleToolbar = new QFrame(panel);
    ScheduleToolbar->setObjectName("ScheduleToolbar");
    ScheduleToolbar->setFixedHeight(28);
    auto* tools = new QHBoxLayout(ScheduleToolbar);
    tools->setContentsMargins(4, 2, 4, 2);
    tools->setSpacing(6);
    ScheduleTypeCB = new QComboBox(ScheduleToolbar);
    ScheduleTypeCB->setObjectName("ScheduleTypeCB");
    ScheduleTypeCB->setToolTip("Choose All or Specific Schedule");
    ScheduleTypeCB->setMaxVisibleItems(15);
    ScheduleTypeCB->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    ScheduleTypeCB->setMinimumContentsLength(22);
    SelectTeamCB = new QComboBox(ScheduleToolbar);
    SelectTeamCB->setObjectName("SelectTeamCB");
    SelectTeamCB->setToolTip("Pick all games/events or specific team's schedule");
    SelectTeamCB->setMaxVisibleItems(20);
    SelectTeamCB->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    SelectTeamCB->setMinimumContentsLength(22);
    SelectTeamCB->setEnabled(false);
    tools->addWidget(ScheduleTypeCB);
    tools->addWidget(SelectTeamCB);
    tools->addStretch(1);
    layout->addWidget(ScheduleToolbar);

    // The caption shows through while the grid is hidden during a refill.
    WaitLabel = new QLabel("One moment please...", panel);
    WaitLabel->setObjectName("ScheduleWaitLabel");
    WaitLabel->setAlignment(Qt::AlignCenter);
    WaitLabel->setVisible(false);
    layout->addWidget(WaitLabel, 1);

    ScheduleGrid = new TListGrid("ScheduleGrid", panel);
    layout->addWidget(ScheduleGrid, 1);

    // activated, not currentIndexChanged: choosing the chosen item again also counts.
    connect(ScheduleTypeCB, &QComboBox::activated, this, &TScheduleView::ScheduleTypeCBChange);
    connect(SelectTeamCB, &QComboBox::activated, this, &TScheduleView::SelectTeamCBChange);
    connect(ScheduleGrid, &TListGrid::OpenWeekRequested, this, [this] {
        if (Form.MasterSchedule() != nullptr) {
            emit OpenWeekRequested();
        }
    });
}

const tScheduleListRows* TScheduleView::Rows() const {
    if (!ScheduleGrid->Model().HasRows()) {
        return nullptr;
    }
    return static_cast<const tScheduleListRows*>(&ScheduleGrid->Rows());
}

void TScheduleView::ClearRows() {
    ScheduleGrid->SetRows(nullptr);
}

void TScheduleView::BuildScheduleList(bool rebuild, bool show) {
    ScheduleGrid->hide();
    WaitLabel->show();
    Panel->repaint();

    const tMasterSchedule* master = Form.MasterSchedule();
    if (rebuild) {
        FillBox(ScheduleTypeCB,
                master != nullptr ? ScheduleFilterItems(*master) : std::vector<std::string>{});
        ScheduleTypeCB->setCurrentIndex(Form.SelectedSchedule + 1);
        FillTeamList();
        ScheduleGrid->UpdateRowHeight();
    }
    if (master != nullptr) {
        const tPrefsRec& prefs = Form.Prefs();
        const tScheduleFilter filter{Form.SelectedSchedule, Form.SelectedTeam};
        ScheduleGrid->SetRows(std::make_unique<tScheduleListRows>(
            ::BuildScheduleList(*master, filter, Form.LocaleTexts(),
                                {prefs.Names, prefs.LongDates, prefs.ShowDayNames})));
    } else {
        ScheduleGrid->SetRows(nullptr);
    }

    if (show) {
        WaitLabel->hide();
        ScheduleGrid->show();
    }
    Form.ScheduleListStale = false;
}

void TScheduleView::FillTeamList() {
    const tMasterSchedule* master = Form.MasterSchedule();
    if (master == nullptr || Form.SelectedSchedule == -1) {
        FillBox(SelectTeamCB, {"All Games/Events"});
        SelectTeamCB->setCurrentIndex(0);
        SelectTeamCB->setEnabled(false);
        return;
    }
    const tScheduleFilter filter{Form.SelectedSchedule, Form.SelectedTeam};
    FillBox(SelectTeamCB, TeamFilterItems(*master, filter, Form.Prefs().Names));
    SelectTeamCB->setEnabled(true);
    SelectTeamCB->setCurrentIndex(TeamFilterItemIndex(*master, filter));
}

void TScheduleView::ScrollToFirstRow() {
    ScheduleGrid->ScrollToFirstRow();
    ScheduleGrid->SelectRow(1);
}

void TScheduleView::ScheduleTypeCBChange() {
    const std::int32_t chosen = ScheduleTypeCB->currentIndex() - 1;
    if (chosen != Form.SelectedSchedule) {
        Form.SelectedSchedule = chosen;
        Form.SelectedTeam = -1;
        SelectTeamCB->setCurrentIndex(0);
        FillTeamList();
        BuildScheduleList(false, true);
    }
    ScrollToFirstRow();
}

void TScheduleView::SelectTeamCBChange() {
    const tMasterSchedule* master = Form.MasterSchedule();
    if (master == nullptr) {
        return;
    }
    const std::int32_t old = Form.SelectedTeam;
    const tScheduleFilter filter{Form.SelectedSchedule, Form.SelectedTeam};
    Form.SelectedTeam = TeamOfFilterItem(*master, filter, SelectTeamCB->currentIndex());
    if (Form.SelectedTeam == old) {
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
    return rows->DayOfRow(ScheduleGrid->SelectedRow());
}

bool TScheduleView::FindNext(const QString& text, bool matchCase) {
    const tUpperCase upperCase = [](const std::string& utf8) {
        return QLocale().toUpper(QString::fromStdString(utf8)).toStdString();
    };
    const std::optional<int> row = FindInGrid(ScheduleGrid->Rows(), text.toStdString(), matchCase,
                                              upperCase, ScheduleGrid->CurrentCell());
    if (!row) {
        SayError(-15);
        return false;
    }
    ScheduleGrid->SelectCells(*row, 0, 3, 3);
    ScheduleGrid->setFocus();
    ScheduleGrid->ShowRow(*row);
    return true;
}

std::string TScheduleView::CopyText() const {
    std::vector<std::string> scheduleItems;
    for (int item = 0; item < ScheduleTypeCB->count(); ++item) {
        scheduleItems.push_back(ScheduleTypeCB->itemText(item).toStdString());
    }
    return ScheduleCopyText(
        ScheduleGrid->Rows(), ScheduleGrid->Selection(), Form.windowTitle().toStdString(),
        scheduleItems, ScheduleTypeCB->currentIndex(), SelectTeamCB->currentText().toStdString());
}

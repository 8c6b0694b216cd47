/*
 * The schedule list view: a toolbar with two filter boxes over a TListGrid of rows built from the
 * master schedule. filter_ holds the chosen schedule, where -1 means all and the value is the box
 * index minus one, and the chosen team. Changing either box rebuilds the rows through
 * BuildScheduleList and scrolls to the top. SetSource drops rows whose master schedule or locale
 * has changed, and BuildScheduleList refills them and clears stale_. Find, week requests, the
 * highlighted row's area and the copy text all work from the grid's current rows and selection.
 */
#include "mainwin/TScheduleView.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QVBoxLayout>

#include "model/CopyText.h"
#include "model/Errors.h"
#include "model/GridSearch.h"
#include "model/ScheduleListRows.h"
#include "widgets/TListGrid.h"
#include "widgets/TListGridModel.h"

namespace {

void FillBox(QComboBox* box, const std::vector<std::string>& items) {
    // Clears first, so box indexes match the positions in items.
    box->clear();
    for (const std::string& item : items) {
        box->addItem(QString::fromStdString(item));
    }
}

QComboBox* FilterBox(QWidget* parent, const char* name, const char* hint, int visibleItems) {
    auto* box = new QComboBox(parent);
    box->setObjectName(name);
    box->setToolTip(hint);
    box->setMaxVisibleItems(visibleItems);
    box->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    // A width of 22 characters, so the box does not resize with its items.
    box->setMinimumContentsLength(22);
    return box;
}

}  // namespace

TScheduleView::TScheduleView(QWidget* parent) : TMainView(parent) {
    setObjectName("SchedulePanel");
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    scheduleToolbar_ = new QFrame(this);
    scheduleToolbar_->setObjectName("ScheduleToolbar");
    scheduleToolbar_->setFixedHeight(28);
    auto* tools = new QHBoxLayout(scheduleToolbar_);
    tools->setContentsMargins(4, 2, 4, 2);
    tools->setSpacing(6);
    scheduleTypeCB_ =
        FilterBox(scheduleToolbar_, "ScheduleTypeCB", "Choose All or Specific Schedule", 15);
    selectTeamCB_ = FilterBox(scheduleToolbar_, "SelectTeamCB",
                              "Pick all games/events or specific team's schedule", 20);
    // Enabled only once a specific schedule is chosen; FillTeamList decides that.
    selectTeamCB_->setEnabled(false);
    tools->addWidget(scheduleTypeCB_);
    tools->addWidget(selectTeamCB_);
    tools->addStretch(1);
    layout->addWidget(scheduleToolbar_);

    // The caption shows through while the grid is hidden during a refill.
    waitLabel_ = new QLabel("One moment please...", this);
    waitLabel_->setObjectName("ScheduleWaitLabel");
    waitLabel_->setAlignment(Qt::AlignCenter);
    waitLabel_->setVisible(false);
    // The label and the grid both stretch; only one of them shows at a time.
    layout->addWidget(waitLabel_, 1);

    scheduleGrid_ = new TListGrid("ScheduleGrid", this);
    layout->addWidget(scheduleGrid_, 1);

    // activated, not currentIndexChanged: choosing the chosen item again also counts.
    connect(scheduleTypeCB_, &QComboBox::activated, this, &TScheduleView::ScheduleTypeCBChange);
    connect(selectTeamCB_, &QComboBox::activated, this, &TScheduleView::SelectTeamCBChange);
    connect(scheduleGrid_, &TListGrid::OpenWeekRequested, this, [this] {
        // Without a master schedule there are no days to open.
        if (source_.Master != nullptr) {
            RequestWeek();
        }
    });
}

void TScheduleView::SetSource(const tViewSource& source) {
    // The rows point into the master schedule and locale they were made from.
    if (source.Master != source_.Master || source.Locale != source_.Locale) {
        // When only the list options change, the old rows stay until the next build.
        scheduleGrid_->SetRows(nullptr);
    }
    source_ = source;
}

QWidget* TScheduleView::FocusTarget() const {
    return scheduleGrid_;
}

void TScheduleView::SetGridLines(bool on) {
    scheduleGrid_->SetGridLines(on);
}

void TScheduleView::ApplyLook(const tListViewPrefs& prefs, bool longDates) {
    scheduleGrid_->ApplyLook(prefs, longDates);
    scheduleToolbar_->setVisible(prefs.Toolbar);
}

const tScheduleListRows* TScheduleView::Rows() const {
    // Null while the grid has no rows. The cast holds because this view only hands the grid
    // tScheduleListRows or nullptr.
    if (!scheduleGrid_->Model().HasRows()) {
        return nullptr;
    }
    return static_cast<const tScheduleListRows*>(&scheduleGrid_->Rows());
}

void TScheduleView::BuildScheduleList(bool rebuild, bool show) {
    scheduleGrid_->hide();
    waitLabel_->show();
    // The build below runs synchronously, so the wait label is painted right away rather than
    // after it.
    repaint();

    const tMasterSchedule* master = source_.Master;
    if (rebuild) {
        FillBox(scheduleTypeCB_,
                master != nullptr ? ScheduleFilterItems(*master) : std::vector<std::string>{});
        // Item 0 is the "all" entry (SelectedSchedule -1); for example, schedule 2 is item 3.
        scheduleTypeCB_->setCurrentIndex(filter_.SelectedSchedule + 1);
        FillTeamList();
        scheduleGrid_->UpdateRowHeight();
    }
    if (master != nullptr) {
        // Precondition: Locale is set whenever Master is.
        scheduleGrid_->SetRows(std::make_unique<tScheduleListRows>(
            ::BuildScheduleList(*master, filter_, *source_.Locale, source_.Options)));
    } else {
        scheduleGrid_->SetRows(nullptr);
    }

    // With show false, the grid stays hidden behind the wait label.
    if (show) {
        waitLabel_->hide();
        scheduleGrid_->show();
    }
    stale_ = false;
}

void TScheduleView::FillTeamList() {
    const tMasterSchedule* master = source_.Master;
    // With no master schedule or with all schedules chosen, the team box holds one fixed item and
    // stays disabled.
    if (master == nullptr || filter_.SelectedSchedule == -1) {
        FillBox(selectTeamCB_, {"All Games/Events"});
        selectTeamCB_->setCurrentIndex(0);
        selectTeamCB_->setEnabled(false);
        return;
    }
    FillBox(selectTeamCB_, TeamFilterItems(*master, filter_, source_.Options.NamesOption));
    selectTeamCB_->setEnabled(true);
    selectTeamCB_->setCurrentIndex(TeamFilterItemIndex(*master, filter_));
}

void TScheduleView::ScrollToFirstRow() {
    scheduleGrid_->ScrollToFirstRow();
    scheduleGrid_->SelectRow(1);
}

void TScheduleView::ScheduleTypeCBChange() {
    // Index 0 gives -1, all schedules.
    const std::int32_t chosen = scheduleTypeCB_->currentIndex() - 1;
    if (chosen != filter_.SelectedSchedule) {
        // A new schedule resets the team to -1 before the team list is refilled.
        filter_ = {chosen, -1};
        selectTeamCB_->setCurrentIndex(0);
        FillTeamList();
        BuildScheduleList(false, true);
    }
    // Runs even when the same item is chosen again, since activated fires every time.
    ScrollToFirstRow();
}

void TScheduleView::SelectTeamCBChange() {
    const tMasterSchedule* master = source_.Master;
    if (master == nullptr) {
        return;
    }
    const std::int32_t old = filter_.SelectedTeam;
    // Maps the box index to a team through the current filter.
    filter_.SelectedTeam = TeamOfFilterItem(*master, filter_, selectTeamCB_->currentIndex());
    if (filter_.SelectedTeam != old) {
        BuildScheduleList(false, true);
    }
    ScrollToFirstRow();
}

std::optional<std::int32_t> TScheduleView::SelectedRowDay() const {
    const tScheduleListRows* rows = Rows();
    if (rows == nullptr) {
        return std::nullopt;
    }
    return rows->DayOfRow(scheduleGrid_->SelectedRow());
}

void TScheduleView::RequestWeek() {
    const std::optional<std::int32_t> day = SelectedRowDay();
    if (!day) {
        // With no rows, or a selected row without a day, error -45 is shown and no week opens.
        SayError(-45);
        return;
    }
    emit OpenWeekAt(*day);
}

bool TScheduleView::FindNext(const QString& text, bool matchCase) {
    // Case-insensitive search upper-cases with the default locale's rules.
    const tUpperCase upperCase = [](const std::string& utf8) {
        return QLocale().toUpper(QString::fromStdString(utf8)).toStdString();
    };
    // The search starts from the grid's current cell; no match shows error -15.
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

QRect TScheduleView::CurrentRowArea() const {
    // Maps the selected row to a model row, joins its cells' rectangles, clips them to the
    // viewport and returns them in global coordinates. A row scrolled out of view gives an empty
    // area.
    const int row = scheduleGrid_->Model().ModelRow(scheduleGrid_->SelectedRow());
    QRect area;
    for (int column = 0; column < scheduleGrid_->model()->columnCount(); ++column) {
        area |= scheduleGrid_->visualRect(scheduleGrid_->model()->index(row, column));
    }
    area &= scheduleGrid_->viewport()->rect();
    return QRect(scheduleGrid_->viewport()->mapToGlobal(area.topLeft()), area.size());
}

std::optional<std::string> TScheduleView::CopyText(const std::string& caption) const {
    std::vector<std::string> scheduleItems;
    // Every schedule item's text is passed along with the current index, so the copied text can
    // name the chosen schedule and team.
    for (int item = 0; item < scheduleTypeCB_->count(); ++item) {
        scheduleItems.push_back(scheduleTypeCB_->itemText(item).toStdString());
    }
    return ScheduleCopyText(scheduleGrid_->Rows(), scheduleGrid_->Selection(), caption,
                            scheduleItems, scheduleTypeCB_->currentIndex(),
                            selectTeamCB_->currentText().toStdString());
}

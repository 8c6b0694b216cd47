/*
 * Sets up the schedule editor dialog, switches its controls for the editor mode, and handles
 * closing and dialog-wide keys. The constructor builds the rows and controls. DoSetupStuff then
 * fills the names, column widths and entry controls, and LoadSchedule or SetNewSchedule gives the
 * schedule its contents. EnableDisableControls applies the states the model computes for the
 * current mode. Rows are numbered as in tEditorRows, with 0 for the titles, and map to view rows
 * by subtracting one.
 */
#include "sched_editor/TMakeScheduleDlg.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QFontMetrics>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTableView>
#include <QToolButton>
#include <algorithm>

#include "model/Clock.h"
#include "model/Cp1252.h"
#include "model/EntryValidation.h"
#include "model/Errors.h"
#include "model/Folders.h"
#include "model/Prompts.h"
#include "model/ScheduleFile.h"
#include "platform/QtLocaleTexts.h"
#include "platform/TextCodec.h"
#include "sched_editor/TEntryControlGroup.h"
#include "sched_editor/TEntryGridModel.h"
#include "widgets/tVelmarCalendar.h"
#include "widgets/tWaitCursor.h"

TMakeScheduleDlg::TMakeScheduleDlg(bool editingExisting, std::int32_t kind, int nameDisplay,
                                   QWidget* parent)
    : QDialog(parent),
      editingExisting_(editingExisting),
      locale_(std::make_unique<tQtLocaleTexts>(QLocale())) {
    setObjectName("TMakeScheduleDlg");
    setWindowTitle(" Create/Edit Schedule");
    setFont(QFont("Arial", 9));
    setSizeGripEnabled(true);
    setWindowFlag(Qt::WindowMaximizeButtonHint, true);
    setProperty("HelpContext", HelpContext);
    schedule_.Schedule.Kind = kind;
    // Other values are brought into 1-3; for example, 0 becomes 1 and 7 becomes 3.
    schedule_.NameDisplay = std::clamp(nameDisplay, 1, 3);
    use24_ = locale_->Use24HourClock();
    // Built only after the kind and name display are set and after locale_ exists, since it is
    // made from both.
    rows_ = std::make_unique<tEditorRows>(schedule_, *locale_);
    BuildControls();
    BuildPopupMenu();
    ShapeForKind();
    // These states give EditSBtn and its action the same Commands state as Add and Delete, so the
    // next lines override it.
    EnableDisableControls(false);
    // Edit is offered at opening only for an existing file; the first return to idle enables it.
    EditSBtn->setEnabled(editingExisting_);
    findChild<QAction*>("MainPopEdit")->setEnabled(editingExisting_);
    // Installed on the whole application, so events for every widget pass through eventFilter,
    // which ignores those outside this window. The destructor removes it.
    qApp->installEventFilter(this);
}

TMakeScheduleDlg::~TMakeScheduleDlg() {
    qApp->removeEventFilter(this);
    // The grid's model and delegate read the rows, which go before the dialog's children do.
    delete ScheduleGrid;
    ScheduleGrid = nullptr;
}

bool TMakeScheduleDlg::DoSetupStuff(const std::string& namesFile) {
    // The wait cursor lasts until return, including the early false return when the names file
    // cannot be read.
    tWaitCursor wait;
    const std::int32_t kind = schedule_.Schedule.Kind;
    if (kind != skNoName) {
        if (!schedule_.ReadNames(namesFile)) {
            return false;
        }
        AddNamesToListBoxes();
    }
    schedule_.Schedule.NamesCount = 0;
    const QFontMetrics metrics(ScheduleGrid->font());
    // Each row is the font height plus 4 pixels, leaving room for the 2-pixel offset at which the
    // delegate draws text.
    ScheduleGrid->verticalHeader()->setDefaultSectionSize(metrics.height() + 4);
    int nameWidth = 0;
    if (kind != skNoName) {
        const std::vector<std::string>& names = schedule_.CurrentNames();
        // Starts at 1 because names[0] is the list's title row. Each name is measured with one
        // extra M, and the widest gets another M. For example, names 60 and 80 pixels wide with M
        // at 10 give 90, then 100.
        for (std::size_t row = 1; row < names.size(); ++row) {
            nameWidth = std::max(nameWidth, metrics.horizontalAdvance(ToQString(names[row]) + "M"));
        }
        nameWidth += metrics.horizontalAdvance("M");
        // Two lists sit side by side: twice the width plus 10, capped at 420. One list gets the
        // width plus 5, capped at 240. A width of 100 gives 210 or 105.
        NamesPanel->setMinimumWidth(kind == skTwoName ? std::min(2 * nameWidth + 10, 420)
                                                      : std::min(nameWidth + 5, 240));
    }
    // The reset lets the header learn the columns before SetColumnWidths sizes them.
    GridModel->Refill();
    SetColumnWidths(nameWidth);

    entry_->FillHours(use24_);
    const tLocalTime now = ClockNow();
    tEntryControls controls;
    SetInitialTime(controls, kind, now.Hour, now.Minute, use24_);
    // loading_ makes Entering() false, so change signals fired by GoToToday and ShowControls are
    // not taken as the user composing an entry.
    loading_ = true;
    TheCal->GoToToday();
    controls.Day = TheCal->Date();
    ShowControls(controls);
    loading_ = false;
    SetMonthAndDate();
    return true;
}

// Widths are measured from sample strings in the grid's font, so they follow the font. A column
// index below 0 is one this kind of schedule lacks, and it is skipped.
void TMakeScheduleDlg::SetColumnWidths(int nameWidth) {
    const QFontMetrics metrics(ScheduleGrid->font());
    const tEditorColumns columns = rows_->Columns();
    QHeaderView* header = ScheduleGrid->horizontalHeader();
    const auto width = [&](const char* sample) { return metrics.horizontalAdvance(sample); };
    header->resizeSection(0, width("MMM"));
    if (columns.Name1 >= 0) {
        header->resizeSection(columns.Name1, nameWidth);
    }
    if (columns.Name2 >= 0) {
        // The column just before the second name gets the width of the sample " atM".
        header->resizeSection(columns.Name2 - 1, width(" atM"));
        header->resizeSection(columns.Name2, nameWidth);
    }
    if (columns.Event >= 0) {
        header->resizeSection(columns.Event, width("Important meeting with Johnson"));
    }
    header->resizeSection(columns.Date, width(" MMM MMM MM MMMM"));
    header->resizeSection(columns.Time, width(" MMMMMM"));
    header->resizeSection(columns.Tags, width(" Special; SpecialMM"));
    header->resizeSection(columns.Repeat, width(" Repeats on...MM"));
}

void TMakeScheduleDlg::AddNamesToListBoxes() {
    entry_->FillNames(schedule_.CurrentNames(), schedule_.Schedule.Kind == skTwoName);
}

bool TMakeScheduleDlg::LoadSchedule(const std::string& path) {
    // A failed read returns false at once, before the wait cursor or any display change.
    if (!ReadSchedule(path, schedule_.Schedule, false)) {
        return false;
    }
    tWaitCursor wait;
    FillTags();
    // The editor keeps the file name as the user's text (UTF-8).
    schedule_.Schedule.FileName = Cp1252ToUtf8(schedule_.Schedule.FileName);
    // ScheduleFileText() returns this same UTF-8 text.
    scheduleFileText_ = schedule_.Schedule.FileName;
    RedisplayScheduleGrid(true);
    SetCaption();
    return true;
}

void TMakeScheduleDlg::SetNewSchedule(const std::string& namesFilename,
                                      const std::array<std::string, 6>& tags,
                                      const std::string& description, const std::string& fileText,
                                      std::int32_t namesCount) {
    // Only the given properties are stored. The title names no file here, unlike the one
    // SetCaption words.
    tSchedule& schedule = schedule_.Schedule;
    schedule.NamesFilename = namesFilename;
    schedule.Tags = tags;
    schedule.Description = description;
    schedule.NamesCount = namesCount;
    schedule.FileName = fileText;
    scheduleFileText_ = fileText;
    FillTags();
    setWindowTitle(" Create Schedule");
}

void TMakeScheduleDlg::SetCaption() {
    // A saved file in the schedules folder goes by its name alone, as the names editor shows
    // its file; a file elsewhere by its full path.
    std::string shown = schedule_.Schedule.FileName;
    // With folder F, a file F + "x.sch" is shown as "x.sch", while F + "sub/x.sch" keeps its full
    // path because a '/' follows the folder.
    if (shown.starts_with(SchedulesFolder) &&
        shown.find('/', SchedulesFolder.size()) == std::string::npos) {
        shown.erase(0, SchedulesFolder.size());
    }
    setWindowTitle(QString(editingExisting_ ? " Edit Schedule: " : " Create Schedule: ") +
                   PathToQString(shown));
}

void TMakeScheduleDlg::FillTags() {
    entry_->FillTags(schedule_.Schedule.Tags);
}

// Closes the find box first. Then one tEditorControlStates, computed from the mode, the busy flag,
// the kind and whether the hour list is at its first entry or has none, sets every control.
void TMakeScheduleDlg::EnableDisableControls(bool busy) {
    FindDlgClose();
    const tEditorControlStates states = EditorControlStates(
        editorMode_, busy, schedule_.Schedule.Kind, HourCB->currentIndex() <= 0);
    ScheduleGrid->setEnabled(states.GridEnabled);
    // When the states say the grid keeps its selection, its selection behaviour stays as it was.
    if (!states.GridKeepsSelection) {
        ScheduleGrid->setSelectionBehavior(states.GridRowSelect ? QAbstractItemView::SelectRows
                                                                : QAbstractItemView::SelectItems);
    }
    // Buttons and their popup actions are set from the same state, so keyboard, mouse and menu
    // agree.
    for (QWidget* widget : std::initializer_list<QWidget*>{OKBtn, CancelBtn}) {
        widget->setEnabled(states.OkCancel);
    }
    findChild<QAction*>("MainPopOK")->setEnabled(states.OkCancel);
    findChild<QAction*>("MainPopCancel")->setEnabled(states.OkCancel);
    for (QWidget* widget :
         std::initializer_list<QWidget*>{TheCal, PrevMonthBtn, MonthLabelBtn, NextMonthBtn,
                                         PrevYearBtn, YearLabelBtn, NextYearBtn}) {
        widget->setEnabled(states.EntryControls);
    }
    entry_->SetEntryEnabled(states.EntryControls);
    entry_->SetTimeDetailEnabled(states.TimeDetail);
    for (QWidget* widget : std::initializer_list<QWidget*>{AddSBtn, EditSBtn, DeleteSBtn, SaveSBtn,
                                                           SearchSBtn, CloseSBtn, PropertiesSBtn}) {
        widget->setEnabled(states.Commands);
    }
    for (const char* name :
         {"MainPopAdd", "MainPopEdit", "MainPopDelete", "MainPopSave", "MainPopSearch",
          "MainPopExit", "MainPopProperties", "MainPopNames", "MainPopAutoSort"}) {
        findChild<QAction*>(name)->setEnabled(states.Commands);
    }
    PurgeSBtn->setEnabled(states.Purge);
    findChild<QAction*>("MainPopPurge")->setEnabled(states.Purge);
    ExamineSBtn->setEnabled(states.Examine);
    findChild<QAction*>("MainPopExamine")->setEnabled(states.Examine);
    ActionLabel->setVisible(states.ActionLabelShown);
    ActionLabel->setText(QString::fromStdString(states.ActionCaption));
    // The delegate reads the pending row at paint time, so a repaint brings the grid's colours up
    // to date.
    ScheduleGrid->viewport()->update();
}

void TMakeScheduleDlg::SetOkCancelWording(int mode) {
    // Any mode other than adding or editing is worded as Delete. Adding gets Alt-key tooltips; the
    // others name their verb, e.g. "Edit OK".
    const char* verb = mode == emAdding ? "Add" : (mode == emEditing ? "Edit" : "Delete");
    findChild<QAction*>("MainPopOK")->setText(QString(verb) + " O&K");
    findChild<QAction*>("MainPopCancel")->setText(QString(verb) + " &Cancel");
    if (mode == emAdding) {
        OKBtn->setToolTip("OK (Alt+K)");
        CancelBtn->setToolTip("Cancel (Alt+C)");
    } else {
        OKBtn->setToolTip(QString(verb) + " OK");
        CancelBtn->setToolTip(QString(verb) + " cancel");
    }
}

bool TMakeScheduleDlg::Entering() const {
    // True only while composing an add or edit, and not while loading_ is set during setup.
    return !loading_ && (editorMode_ == emAdding || editorMode_ == emEditing);
}

int TMakeScheduleDlg::CurrentRow() const {
    const QModelIndex current = ScheduleGrid->currentIndex();
    // With no current cell, grid row 1 is returned, which is the first entry row.
    return current.isValid() ? current.row() + 1 : 1;
}

int TMakeScheduleDlg::CurrentColumn() const {
    const QModelIndex current = ScheduleGrid->currentIndex();
    return current.isValid() ? current.column() : 0;
}

void TMakeScheduleDlg::SetCurrentCell(int row, int column) {
    const QModelIndex index = GridModel->index(row - 1, column);
    // Rows outside the model, grid row 0 included, leave the current cell unchanged.
    if (!index.isValid()) {
        return;
    }
    // In row-select mode the whole row is selected. Otherwise NoUpdate adds no flag, so
    // ClearAndSelect selects just the cell.
    ScheduleGrid->selectionModel()->setCurrentIndex(
        index, QItemSelectionModel::ClearAndSelect |
                   (ScheduleGrid->selectionBehavior() == QAbstractItemView::SelectRows
                        ? QItemSelectionModel::Rows
                        : QItemSelectionModel::NoUpdate));
}

void TMakeScheduleDlg::ShowCell(int row, int column) {
    SetCurrentCell(row, column);
    ScheduleGrid->scrollTo(GridModel->index(row - 1, column));
}

bool TMakeScheduleDlg::RowIsBlank(int error) {
    // Grid row BlankRow and rows after it hold no entry, and neither does row 0. Either case
    // reports the error and returns true so the caller stops.
    if (CurrentRow() >= rows_->BlankRow() || CurrentRow() < 1) {
        SayError(error);
        return true;
    }
    return false;
}

bool TMakeScheduleDlg::OnlyOneBlankLine(bool report) const {
    // Empty means no entries and a blank date cell in row 1. Error -26 is reported only when
    // report is true.
    const bool empty = schedule_.EntryCount() == 0 && rows_->Cell(1, rows_->Columns().Date).empty();
    if (empty && report) {
        SayError(-26);
    }
    return empty;
}

void TMakeScheduleDlg::CloseSBtnClick() {
    reject();
}

void TMakeScheduleDlg::reject() {
    FindDlgClose();
    // Closing is refused while the mode is a pending add, edit or delete.
    if (IsPendingMode(editorMode_)) {
        SayError(-36);
        return;
    }
    // A brand-new schedule that never got an entry closes silently, unless it was saved once:
    // after a save, changes since are asked about like any others.
    const bool nothingMade = !editingExisting_ && !schedule_.SavedOnce && OnlyOneBlankLine(false);
    // If the confirmation is declined, the dialog stays open.
    if (!nothingMade && schedule_.Modified && !ConfirmAction(11, "")) {
        return;
    }
    QDialog::reject();
}

void TMakeScheduleDlg::ShowPopupMenu() {
    // Opens one pixel in from the dialog's top-left corner.
    MainPopupMenu->popup(mapToGlobal(QPoint(1, 1)));
}

bool TMakeScheduleDlg::eventFilter(QObject* watched, QEvent* event) {
    // The filter sees the whole application's events, so events for non-widgets and for widgets of
    // other windows go on untouched.
    if (!watched->isWidgetType() || static_cast<QWidget*>(watched)->window() != this) {
        return QDialog::eventFilter(watched, event);
    }
    // With hints switched off, tooltip events are swallowed and no tooltip appears.
    if (event->type() == QEvent::ToolTip && !hintsShown_) {
        return true;
    }
    // A press outside the open year panel and its label button also runs EverybodyMouseClick. The
    // press is not consumed, so it still reaches its widget.
    if (event->type() == QEvent::MouseButtonPress && YearPopupPanel->isVisible() &&
        !YearPopupPanel->isAncestorOf(static_cast<QWidget*>(watched)) &&
        watched != YearPopupPanel && watched != YearLabelBtn) {
        EverybodyMouseClick();
    }
    if (event->type() != QEvent::KeyPress) {
        return QDialog::eventFilter(watched, event);
    }
    auto* key = static_cast<QKeyEvent*>(event);
    // The keypad flag is dropped, so keypad keys match their plain forms.
    const Qt::KeyboardModifiers modifiers = key->modifiers() & ~Qt::KeypadModifier;
    const int code = key->key();
    // While the year panel is shown, Return or Enter typed inside it applies the typed year.
    // Escape, or either key typed elsewhere, only hides the panel, and the key is consumed.
    if (YearPopupPanel->isVisible() &&
        (code == Qt::Key_Return || code == Qt::Key_Enter || code == Qt::Key_Escape)) {
        if (code != Qt::Key_Escape &&
            YearPopupPanel->isAncestorOf(static_cast<QWidget*>(watched))) {
            ApplyTypedYear();
        }
        YearPopupPanel->hide();
        return true;
    }
    // Alt+F10 opens the popup menu, as the keyboard's way to reach it.
    if (code == Qt::Key_F10 && modifiers == Qt::AltModifier) {
        ShowPopupMenu();
        return true;
    }
    // F1 with no modifier asks for help on this dialog's help context and is consumed.
    if (code == Qt::Key_F1 && modifiers == Qt::NoModifier) {
        CurrentPrompts().RequestHelp(HelpContext);
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

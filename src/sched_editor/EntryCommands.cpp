/*
 * While an entry is composed, each control handler writes one cell of the current grid row through
 * rows_->SetCell, then GridModel->RowChanged repaints the row and SetCurrentCell moves the cursor
 * to that column. AddEditDeleteClick moves editorMode_ from emIdle into a pending mode and
 * prepares the row; OKCancelBtnClick either restores the row or validates the controls and stores
 * the game, then returns to emIdle. Grid rows count from 1, so grid row n is
 * schedule_.Schedule.Games[n - 1]. loading_ is raised around every change the code makes to the
 * controls itself.
 */
#include "sched_editor/TMakeScheduleDlg.h"

// Composing entries: add, edit and delete with their OK and Cancel steps, and the entry
// controls writing into the current row. They write only while an entry is composed: in any
// other mode they are disabled, and set-up or loading an entry sets them without writing.

#include <QComboBox>
#include <QListWidget>
#include <QPushButton>
#include <QTableView>
#include <algorithm>

#include "model/EntryValidation.h"
#include "model/Errors.h"
#include "sched_editor/TEntryControlGroup.h"
#include "sched_editor/TEntryGridModel.h"
#include "sched_editor/TEntryTextEdit.h"
#include "widgets/tVelmarCalendar.h"

tEntryControls TMakeScheduleDlg::ReadControls() const {
    tEntryControls controls;
    // Only the day comes from the calendar; every other field is read by the entry control group.
    controls.Day = TheCal->Date();
    entry_->Read(controls);
    return controls;
}

void TMakeScheduleDlg::ShowControls(const tEntryControls& controls) {
    // loading_ is restored rather than cleared, so a caller that already raised it, as
    // AddEditDeleteClick does, keeps it raised.
    const bool wasLoading = loading_;
    loading_ = true;
    TheCal->SetDate(controls.Day);
    SetMonthAndDate();
    entry_->Show(controls);
    loading_ = wasLoading;
}

void TMakeScheduleDlg::TimeCheckBoxesChange() {
    if (!Entering()) {
        return;
    }
    const tEditorColumns columns = rows_->Columns();
    const int row = CurrentRow();
    // Hour index 0, or -1 with nothing chosen, means no time: the minute and AM/PM controls are
    // disabled and the Time cell becomes empty.
    const bool na = HourCB->currentIndex() <= 0;
    entry_->SetTimeDetailEnabled(!na);
    tEntryControls controls = ReadControls();
    const tEntryControls before = controls;
    ApplyHourChoice(controls, use24_);
    // ApplyHourChoice can adjust the minute and PM; only then are those combo boxes set to match,
    // under loading_.
    if (controls.Minute != before.Minute || controls.PM != before.PM) {
        loading_ = true;
        MinuteCB->setCurrentIndex(controls.Minute);
        AMPMCB->setCurrentIndex(controls.PM ? 1 : 0);
        loading_ = false;
    }
    const tControlsTime time = ControlsTime(controls, use24_);
    rows_->SetCell(row, columns.Time,
                   time.NoTime ? std::string() : locale_->ShortTimeText(time.Hour, time.Minute));
    GridModel->RowChanged(row);
    SetCurrentCell(row, columns.Time);
}

void TMakeScheduleDlg::TeamListBoxesClick(bool second) {
    if (!Entering()) {
        return;
    }
    QListWidget* list = second ? SecondTeamListBox : FirstTeamListBox;
    const tEditorColumns columns = rows_->Columns();
    const int column = second ? columns.Name2 : columns.Name1;
    const int row = CurrentRow();
    QListWidgetItem* item = list->currentItem();
    if (item != nullptr && !item->isSelected()) {
        item->setSelected(true);  // an arrow key can make an item current without selecting it
    }
    // With no current item the cell is cleared.
    rows_->SetCell(row, column, item != nullptr ? item->text().toStdString() : std::string());
    GridModel->RowChanged(row);
    SetCurrentCell(row, column);
}

void TMakeScheduleDlg::EventEditKeyPress() {
    const tEditorColumns columns = rows_->Columns();
    // A negative Event column means the schedule has no event column, so typing writes nothing.
    if (columns.Event < 0 || !Entering()) {
        return;
    }
    const int row = CurrentRow();
    rows_->SetCell(row, columns.Event, EventEdit->text().toStdString());
    GridModel->RowChanged(row);
    SetCurrentCell(row, columns.Event);
}

void TMakeScheduleDlg::TagCheckBoxesClick() {
    if (!Entering()) {
        return;
    }
    const int row = CurrentRow();
    const int column = rows_->Columns().Tags;
    // The Tags cell is built from the schedule's tag names and the boxes now ticked.
    rows_->SetCell(row, column, MakeTagStrings(schedule_.Schedule.Tags, ReadControls().Tags));
    GridModel->RowChanged(row);
    SetCurrentCell(row, column);
}

void TMakeScheduleDlg::RepeatCBChange() {
    if (Entering()) {
        // A change of repeat leaves the cursor on the Repeat column; a calendar change, through
        // TheCalChange, leaves it on the Date column.
        SetScheduleToCal(true);
    }
}

void TMakeScheduleDlg::TheCalChange() {
    SetMonthAndDate();
    // The labels follow the calendar in every mode; the row changes only while an entry is
    // composed.
    if (Entering()) {
        SetScheduleToCal(false);
    }
}

void TMakeScheduleDlg::SetScheduleToCal(bool repeatColumn) {
    const tEditorColumns columns = rows_->Columns();
    const int row = CurrentRow();
    const std::int32_t day = TheCal->Date();
    rows_->SetCell(row, columns.Date, EditorDateText(day, *locale_));
    // Repeat text depends on the day as well, so both cells are rewritten together; an index of -1
    // is treated as 0.
    rows_->SetCell(row, columns.Repeat,
                   RepeatCellText(std::max(RepeatCB->currentIndex(), 0), day, *locale_));
    GridModel->RowChanged(row);
    SetCurrentCell(row, repeatColumn ? columns.Repeat : columns.Date);
}

void TMakeScheduleDlg::AddEditDeleteClick(int mode) {
    // A second Add, Edit or Delete while one is pending is ignored.
    if (editorMode_ != emIdle) {
        return;
    }
    EverybodyMouseClick();
    editorMode_ = mode;
    if (mode == emAdding) {
        SetOkCancelWording(mode);
        EnableDisableControls(true);
        const int blank = rows_->BlankRow();
        SetCurrentCell(blank, 1);
        ScheduleGrid->scrollTo(GridModel->index(blank - 1, 1));
        SetScheduleToCal(false);
        const tEditorColumns columns = rows_->Columns();
        const tControlsTime time = ControlsTime(ReadControls(), use24_);
        // Date and Repeat come from SetScheduleToCal; Time is written only when the controls
        // already hold a time.
        if (!time.NoTime) {
            rows_->SetCell(blank, columns.Time, locale_->ShortTimeText(time.Hour, time.Minute));
        }
        rows_->SetCell(blank, columns.Tags,
                       MakeTagStrings(schedule_.Schedule.Tags, ReadControls().Tags));
        GridModel->RowChanged(blank);
        loading_ = true;
        entry_->ClearNameChoice();
        loading_ = false;
        SetCurrentCell(blank, 1);
        TheCal->setFocus();
        return;
    }
    // Editing and deleting need a filled current row; each mode passes its own error code to
    // RowIsBlank, and a blank row puts the mode back to idle.
    if (RowIsBlank(mode == emEditing ? -12 : -28)) {
        editorMode_ = emIdle;
        return;
    }
    EnableDisableControls(true);
    SetOkCancelWording(mode);
    const int row = CurrentRow();
    if (mode == emEditing) {
        loading_ = true;
        // Grid row n loads schedule_.Entry(n - 1) into the controls.
        ShowControls(ControlsFromGame(schedule_.Entry(row - 1), schedule_.Schedule.Kind,
                                      schedule_.IndexByID, use24_));
        loading_ = false;
        // The time detail is enabled from the loaded hour, by the same rule as
        // TimeCheckBoxesChange.
        const bool timed = HourCB->currentIndex() > 0;
        entry_->SetTimeDetailEnabled(timed);
        SetCurrentCell(row, 1);
        TheCal->setFocus();
    } else {
        SetCurrentCell(row, 1);
    }
    ScheduleGrid->viewport()->update();
}

void TMakeScheduleDlg::OKCancelBtnClick(bool ok) {
    if (!IsPendingMode(editorMode_)) {
        return;
    }
    const int row = CurrentRow();
    const tEditorColumns columns = rows_->Columns();
    const std::int32_t kind = schedule_.Schedule.Kind;
    // Cancel clears an added row, redisplays an edited row from its stored game, and only repaints
    // a row marked for deletion.
    if (!ok) {
        if (editorMode_ == emAdding) {
            rows_->ClearRow(row);
        } else if (editorMode_ == emEditing) {
            rows_->RedisplayRow(row);
        }
        GridModel->RowChanged(row);
    } else {
        // The Event cell is written from EventEdit before validation, so ValidateEntry sees the
        // edit's current text.
        if (columns.Event >= 0) {
            rows_->SetCell(row, columns.Event, EventEdit->text().toStdString());
            GridModel->RowChanged(row);
        }
        // Deletion skips validation. The probe record is filled only to get the two name IDs; on a
        // problem the error is shown, the cursor moves to its column and the mode stays pending.
        if (editorMode_ != emDeleting) {
            tGameRec probe;
            FillGameRec(ReadControls(), kind, schedule_.IndexByRow, use24_, probe);
            if (const auto problem =
                    ValidateEntry(editorMode_, *rows_, row, probe.Name1ID, probe.Name2ID)) {
                SayError(problem->Error);
                SetCurrentCell(row, problem->Column);
                return;
            }
        }
        tGameList& games = schedule_.Schedule.Games;
        if (editorMode_ == emAdding) {
            auto game = std::make_unique<tGameRec>();
            FillGameRec(ReadControls(), kind, schedule_.IndexByRow, use24_, *game);
            games.push_back(std::move(game));
            rows_->RedisplayRow(row);
        } else if (editorMode_ == emEditing) {
            FillGameRec(ReadControls(), kind, schedule_.IndexByRow, use24_,
                        *games[static_cast<std::size_t>(row - 1)]);
            rows_->RedisplayRow(row);
        } else {
            // Deleting shifts every later row up by one, so all rows are redisplayed.
            games.erase(games.begin() + (row - 1));
            rows_->RedisplayAll();
        }
        schedule_.Modified = true;
        GridModel->Refill();
        SortIfAuto();
        // The row is clamped to the blank row, since a deletion can leave it past the last game.
        SetCurrentCell(std::min(row, rows_->BlankRow()), 1);
    }
    // Shared by OK and Cancel: the controls are disabled, the mode returns to idle and the edit
    // actions are enabled again.
    EnableDisableControls(false);
    if (columns.Event >= 0) {
        EventEdit->clear();
    }
    editorMode_ = emIdle;
    EditSBtn->setEnabled(true);
    findChild<QAction*>("MainPopEdit")->setEnabled(true);
    ScheduleGrid->viewport()->update();
}

void TMakeScheduleDlg::SortIfAuto() {
    if (schedule_.AutoSort) {
        // Sorting can move any row, so the whole grid is redisplayed.
        schedule_.Sort(*locale_);
        RedisplayScheduleGrid(true);
    }
}

void TMakeScheduleDlg::RedisplayScheduleGrid(bool allRows) {
    if (allRows) {
        rows_->RedisplayAll();
        // Row and column are read before Refill and set again after it, with the row clamped
        // because the row count may have shrunk.
        const int row = CurrentRow();
        const int column = CurrentColumn();
        GridModel->Refill();
        SetCurrentCell(std::min(row, rows_->BlankRow()), column);
    } else {
        rows_->RedisplayRow(CurrentRow());
        GridModel->RowChanged(CurrentRow());
    }
}

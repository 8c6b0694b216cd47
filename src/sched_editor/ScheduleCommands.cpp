/*
 * Implements the editor dialog's whole-schedule commands: toggling auto-sort, examining, purging,
 * saving and editing properties. Every command except auto-sort returns at once unless editorMode_
 * is emIdle, and then calls EverybodyMouseClick. Examine, Purge and Save also set a busy mode and
 * call EnableDisableControls(true) before they work, then restore emIdle when done. Save and
 * Properties share two helpers: PrepareProperties fills a TSchedulePropertiesDlg from schedule_
 * and scheduleFileText_, and ApplyTagsAndDescription copies the edits back, setting
 * schedule_.Modified only for fields that differ.
 */
#include "sched_editor/TMakeScheduleDlg.h"

// The whole-schedule commands: auto-sort, examine, purge, save and properties.

#include <QAction>
#include <QLabel>

#include "model/Errors.h"
#include "model/ExamineSchedule.h"
#include "model/Prompts.h"
#include "model/SaveLocation.h"
#include "model/ScheduleFile.h"
#include "model/ScheduleProperties.h"
#include "sched_editor/TEntryGridModel.h"
#include "sched_editor/TSchedulePropertiesDlg.h"
#include "sched_editor/ThrottledProgress.h"
#include "widgets/ModalRunner.h"
#include "widgets/TProgressDlg.h"
#include "widgets/tWaitCursor.h"

// Flips the flag and keeps the menu check mark in step with it. Turning it on sorts the entries at
// once under the editor locale and redraws the grid; turning it off leaves the current order as it
// is.
void TMakeScheduleDlg::MainPopAutoSortClick() {
    schedule_.AutoSort = !schedule_.AutoSort;
    findChild<QAction*>("MainPopAutoSort")->setChecked(schedule_.AutoSort);
    if (schedule_.AutoSort) {
        tWaitCursor wait;
        schedule_.Sort(*locale_);
        RedisplayScheduleGrid(true);
    }
}

void TMakeScheduleDlg::ExamineButtonClick() {
    // Examine is offered only for two-name schedules, and only while no other command is running.
    if (editorMode_ != emIdle || schedule_.Schedule.Kind != skTwoName) {
        return;
    }
    EverybodyMouseClick();
    // With fewer than two entries the error is shown before the mode changes, so nothing has to be
    // restored.
    if (schedule_.EntryCount() < 2) {
        SayError(-35);
        return;
    }
    editorMode_ = emExamining;
    EnableDisableControls(true);
    tGridCell selected;
    bool ok = false;
    {
        tWaitCursor wait;
        tThrottledProgress progress(*Progress);
        ok = ExamineSchedule(schedule_, *rows_, *locale_, progress, selected);
        GridModel->Refill();
    }
    EnableDisableControls(false);
    editorMode_ = emIdle;
    // When ExamineSchedule fails, it leaves in selected the cell that is then brought into view.
    if (ok) {
        CurrentPrompts().ShowInformation("The schedule is OK");
    } else {
        ShowCell(selected.Row, selected.Column);
    }
}

void TMakeScheduleDlg::PurgeSBtnClick() {
    if (editorMode_ != emIdle || schedule_.Schedule.Kind == skNoName) {
        return;
    }
    EverybodyMouseClick();
    editorMode_ = emPurging;
    EnableDisableControls(true);
    // Purge returns how many entries it removed, and the grid is redrawn only when that count is
    // above zero.
    const int removed = schedule_.Purge();
    if (removed > 0) {
        RedisplayScheduleGrid(true);
        CurrentPrompts().ShowInformation(std::to_string(removed) +
                                         " \"unknown\" schedule entries purged.");
    } else {
        CurrentPrompts().ShowInformation("No \"unknown\" schedule entries found.");
    }
    EnableDisableControls(false);
    editorMode_ = emIdle;
}

void TMakeScheduleDlg::SaveBtnClick() {
    if (editorMode_ != emIdle) {
        return;
    }
    EverybodyMouseClick();
    // This test runs before any mode change, so a stop here needs no undoing.
    if (OnlyOneBlankLine(true)) {
        return;
    }
    editorMode_ = emSaving;
    EnableDisableControls(true);
    // Its destructor restores the controls and emIdle on every return below, including the
    // cancelled properties dialog and the error returns.
    struct tBackToIdle {
        TMakeScheduleDlg& dialog;
        ~tBackToIdle() {
            dialog.EnableDisableControls(false);
            dialog.editorMode_ = emIdle;
        }
    } backToIdle{*this};
    tSchedule& schedule = schedule_.Schedule;
    // A missing file name or description opens the properties dialog in save mode. Error -29 is
    // shown when the file name is empty, otherwise -33.
    if (schedule.FileName.empty() || schedule.Description.empty()) {
        SayError(schedule.FileName.empty() ? -29 : -33);
        TSchedulePropertiesDlg dialog(TSchedulePropertiesDlg::ppSave, false, this);
        PrepareProperties(dialog);
        if (RunModal(dialog) != QDialog::Accepted) {
            return;
        }
        ApplyTagsAndDescription(dialog);
        scheduleFileText_ = dialog.ScheduleFileText;
        if (schedule.FileName != scheduleFileText_) {
            schedule_.Modified = true;
            schedule.FileName = scheduleFileText_;
        }
    }
    // Checked again after the dialog, because the user can accept it with either field still
    // empty.
    if (schedule.FileName.empty()) {
        SayError(-29);
        return;
    }
    if (schedule.Description.empty()) {
        SayError(-33);
        return;
    }
    // From here on, FileName holds the path that ScheduleFullPath resolves, and that path is where
    // the write goes.
    schedule.FileName = ScheduleFullPath(schedule.FileName);
    {
        // Entries are sorted before every write, whatever AutoSort says. ActionLabel names each
        // phase, and the mode is left at emSaving for the write.
        tWaitCursor wait;
        editorMode_ = emSorting;
        ActionLabel->setText(QString::fromStdString(EditorModeCaption(emSorting)));
        schedule_.Sort(*locale_);
        editorMode_ = emSaving;
        ActionLabel->setText(QString::fromStdString(EditorModeCaption(emSaving)));
    }
    // SavedOnce is set and Modified cleared only when WriteSchedule succeeds; the grid is redrawn
    // either way.
    if (WriteSchedule(schedule, schedule_.NamesOffered(), schedule.FileName, *Progress)) {
        schedule_.SavedOnce = true;
        schedule_.Modified = false;
        SetCaption();
    }
    RedisplayScheduleGrid(true);
}

// The file field comes from scheduleFileText_ rather than Schedule.FileName, because SaveBtnClick
// overwrites FileName with the full path.
void TMakeScheduleDlg::PrepareProperties(TSchedulePropertiesDlg& dialog) const {
    dialog.SetTags(schedule_.Schedule.Tags);
    dialog.SetDescription(schedule_.Schedule.Description);
    dialog.SetFileField(scheduleFileText_);
    dialog.ScheduleFileText = scheduleFileText_;
}

// Copies the description and tags back and marks the schedule modified for each one that changed.
// Returns true only when the tags changed, since only then does FillTags run and the caller
// redraws the grid.
bool TMakeScheduleDlg::ApplyTagsAndDescription(const TSchedulePropertiesDlg& dialog) {
    tSchedule& schedule = schedule_.Schedule;
    if (dialog.DescriptionField() != schedule.Description) {
        schedule_.Modified = true;
        schedule.Description = dialog.DescriptionField();
    }
    if (dialog.TagFields() == schedule.Tags) {
        return false;
    }
    schedule_.Modified = true;
    schedule.Tags = dialog.TagFields();
    FillTags();
    return true;
}

void TMakeScheduleDlg::PropertiesBtnClick() {
    if (editorMode_ != emIdle) {
        return;
    }
    EverybodyMouseClick();
    bool redisplay = false;
    tSchedule& schedule = schedule_.Schedule;
    // names is passed to the dialog and also gates the names-file handling below.
    const bool names = schedule.Kind != skNoName;
    TSchedulePropertiesDlg dialog(TSchedulePropertiesDlg::ppProperties, names, this);
    dialog.SetNamesField(schedule.NamesFilename);
    PrepareProperties(dialog);
    if (RunModal(dialog) != QDialog::Accepted) {
        return;
    }
    // A different names file replaces every name table by moving it out of dialog.Names. The grid
    // is redrawn only if there are entries to show the new names.
    if (names && dialog.Names.NamesFilename != schedule.NamesFilename) {
        tPropertiesNames& read = dialog.Names;
        schedule_.SetNames(std::move(read.PlaceNames), std::move(read.TeamNames),
                           std::move(read.CombinedNames), std::move(read.IndexByRow));
        schedule.NamesFilename = read.NamesFilename;
        schedule.NamesCount = dialog.NamesCount;
        schedule_.Modified = true;
        AddNamesToListBoxes();
        redisplay = schedule_.EntryCount() > 0;
    }
    if (ApplyTagsAndDescription(dialog)) {
        redisplay = true;
    }
    // The dialog's file text is always kept. Modified is set only when the full paths differ, so
    // two spellings of the same file leave the schedule unmodified, although FileName and the
    // caption still take the new text.
    scheduleFileText_ = dialog.ScheduleFileText;
    if (schedule.FileName != scheduleFileText_) {
        if (ScheduleFullPath(scheduleFileText_) != ScheduleFullPath(schedule.FileName)) {
            schedule_.Modified = true;
        }
        schedule.FileName = scheduleFileText_;
        SetCaption();
    }
    if (redisplay) {
        RedisplayScheduleGrid(true);
    }
}

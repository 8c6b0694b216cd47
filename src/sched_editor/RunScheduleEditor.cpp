/*
 * Runs one session of the schedule editor: a new schedule first asks for its kind and properties,
 * and an existing one asks for a file. It then builds TMakeScheduleDlg, sets it up with the names
 * file, loads the chosen schedule from SchedulesFolder or gives it the new schedule's answers, and
 * shows it modally. An exception from the new-schedule dialogs is reported as error 5 and one from
 * building or setting up the editor as error 3, and either ends the run with false. The result is
 * the editor's SavedOnce, not how the dialog was closed.
 */
#include "sched_editor/RunScheduleEditor.h"

#include <QApplication>
#include <exception>
#include <memory>

#include "model/Errors.h"
#include "model/Folders.h"
#include "model/Records.h"
#include "platform/TextCodec.h"
#include "sched_editor/TMakeScheduleDlg.h"
#include "sched_editor/TSchedulePropertiesDlg.h"
#include "sched_editor/TWhichKindOfScheduleDlg.h"
#include "widgets/ChooseFile.h"
#include "widgets/ModalRunner.h"

namespace {

// The answers of the two new-schedule dialogs, carried to SetNewSchedule.
struct tNewSchedule {
    std::int32_t Kind = skNoName;
    std::string NamesFilename;
    std::array<std::string, 6> Tags;
    std::string Description;
    std::string FileText;
    std::int32_t NamesCount = 0;
};

// The kind and properties dialogs of a new schedule; false on Cancel.
bool AskNewSchedule(QWidget* parent, tNewSchedule& answer) {
    TWhichKindOfScheduleDlg kindDlg(parent);
    if (RunModal(kindDlg) != QDialog::Accepted) {
        return false;
    }
    answer.Kind = kindDlg.Kind();
    // The second argument tells the properties dialog whether a kind other than skNoName was
    // chosen.
    TSchedulePropertiesDlg properties(TSchedulePropertiesDlg::ppNewSchedule,
                                      answer.Kind != skNoName, parent);
    if (RunModal(properties) != QDialog::Accepted) {
        return false;
    }
    answer.NamesFilename = properties.Names.NamesFilename;
    answer.Tags = properties.TagFields();
    answer.Description = properties.DescriptionField();
    answer.FileText = properties.ScheduleFileText;
    answer.NamesCount = properties.NamesCount;
    return true;
}

}  // namespace

bool RunScheduleEditor(bool editingExisting, int nameDisplay, QWidget* parent) {
    tNewSchedule created;
    try {
        // Editing an existing schedule skips these questions.
        if (!editingExisting && !AskNewSchedule(parent, created)) {
            return false;
        }
    } catch (const std::exception& failure) {
        SayError(5, failure.what());
        return false;
    }
    tFileChoice choice;
    // The chosen file gives the kind, the names file and the schedule's file name.
    if (editingExisting && !ChooseFile(true, TMakeScheduleDlg::HelpContext, choice)) {
        return false;
    }
    std::unique_ptr<TMakeScheduleDlg> dialog;
    try {
        const std::int32_t kind = editingExisting ? choice.Kind : created.Kind;
        dialog = std::make_unique<TMakeScheduleDlg>(editingExisting, kind, nameDisplay, parent);
        const std::string namesFile =
            editingExisting ? choice.NamesFilename : created.NamesFilename;
        // A false from set-up ends the run before the dialog is shown.
        if (!dialog->DoSetupStuff(namesFile)) {
            return false;
        }
    } catch (const std::exception& failure) {
        SayError(3, failure.what());
        return false;
    }
    if (editingExisting) {
        // A failed load also ends the run with false.
        if (!dialog->LoadSchedule(SchedulesFolder + choice.FileName)) {
            return false;
        }
    } else {
        dialog->SetNewSchedule(created.NamesFilename, created.Tags, created.Description,
                               created.FileText, created.NamesCount);
    }
    // The modal result is not used; only SavedOnce decides the return value.
    RunModal(*dialog);
    return dialog->SavedOnce();
}

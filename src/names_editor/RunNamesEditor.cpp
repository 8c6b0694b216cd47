/*
 * Runs the names editor as a modal dialog. For an existing file the chooser picks one first, the
 * file is read under a wait cursor, and only then is the dialog shown.
 */
#include "names_editor/RunNamesEditor.h"

#include <QApplication>
#include <exception>

#include "model/Errors.h"
#include "names_editor/TEditNamesDlg.h"
#include "widgets/ChooseFile.h"
#include "widgets/ModalRunner.h"
#include "widgets/tWaitCursor.h"

bool RunNamesEditor(bool createNew, QWidget* parent) {
    tFileChoice choice;
    if (!createNew && !ChooseFile(false, TEditNamesDlg::HelpContext, choice)) {
        return false;
    }
    try {
        TEditNamesDlg dialog(createNew, parent);
        if (!createNew) {
            tWaitCursor wait;
            if (!dialog.OpenFile(choice.FileName, choice.Description)) {
                return false;
            }
        }
        RunModal(dialog);
        return dialog.NamesSaved();
    } catch (const std::exception& failure) {
        // A std::exception from building, reading or running the dialog ends here. It is reported
        // and counts as nothing saved.
        SayError(6, failure.what());
        return false;
    }
}

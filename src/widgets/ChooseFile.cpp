/*
 * Scans the schedules folder for files of the requested kind and fills the chooser with one row
 * per file, using the file's place in the scan result as the row's index. It then copies the
 * picked entry back to the caller. Any std::exception thrown along the way is reported as error 8
 * and yields false.
 */
#include "widgets/ChooseFile.h"

#include <QDialog>
#include <QListWidget>
#include <exception>
#include <vector>

#include "model/Errors.h"
#include "platform/TextCodec.h"
#include "widgets/ModalRunner.h"
#include "widgets/TGetFilenameDlg.h"
#include "widgets/tWaitCursor.h"

bool ChooseFile(bool scheduleMode, int helpContext, tFileChoice& choice) {
    try {
        TGetFilenameDlg dialog;
        // The wait cursor covers the scan and filling the list, and is restored before the dialog
        // shows, so the user picks with a normal cursor.
        tWaitCursor hourglass;
        dialog.setWindowTitle(scheduleMode ? " Choose a Schedule File" : " Choose a Names File");

        std::vector<tFileChoice> files;
        if (!ScanSchedulesFolder(scheduleMode, files)) {
            return false;  // error 8 is shown
        }
        if (files.empty()) {
            SayError(scheduleMode ? -13 : -41);
            return false;
        }

        dialog.HelpContext = helpContext;
        for (std::size_t i = 0; i < files.size(); ++i) {
            dialog.AddFile(ToQString(files[i].Description), PathToQString(files[i].FileName),
                           static_cast<int>(i));
        }
        // The first row is selected, so pressing OK at once picks the first file.
        dialog.SelectRow(0);
        hourglass.Restore();

        if (RunModal(dialog) != QDialog::Accepted) {
            return false;
        }
        const int index = dialog.SelectedFileIndex();
        // OK with no row selected picks nothing.
        if (index < 0 || static_cast<std::size_t>(index) >= files.size()) {
            return false;
        }
        choice = files[static_cast<std::size_t>(index)];
        // In names mode, Kind and NamesFilename are cleared, so the caller gets only the file name
        // and description.
        if (!scheduleMode) {
            choice.Kind = 0;
            choice.NamesFilename.clear();
        }
        return true;
    } catch (const std::exception& failure) {
        SayError(8, failure.what());
        return false;
    }
}

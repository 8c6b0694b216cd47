/*
 * Runs the window's two iCalendar commands. Each one asks for a path through ChooseIcs. It then
 * converts inside an inner block that holds a wait cursor and a tShownProgress, so the cursor is
 * restored and the progress window is hidden before any message or report appears. The caller's
 * progress is passed on only for large jobs; smaller ones get NoProgress(). Errors are shown
 * through CurrentPrompts only when the conversion left error text.
 */
#include "interchange/InterchangeCommands.h"

#include <QDir>
#include <QFileInfo>
#include <QString>
#include <filesystem>
#include <vector>

#include "interchange/InterchangeFiles.h"
#include "interchange/TImportReportDlg.h"
#include "model/Folders.h"
#include "model/Prompts.h"
#include "platform/TextCodec.h"
#include "widgets/WidgetPrompts.h"
#include "widgets/tWaitCursor.h"

namespace {

// From these sizes on the conversion takes long enough to show the progress window.
constexpr std::size_t kLargeEntries = 5000;
// One MiB (1048576 bytes). Import measures the .ics file's size against it, while export counts
// entries against kLargeEntries.
constexpr std::uintmax_t kLargeFileBytes = 1024 * 1024;

const QString kFilter = "iCalendar files (*.ics);;All files (*)";

// The file dialog of the installed window prompts; without them (no window) nothing is chosen.
bool ChooseIcs(const QString& caption, bool save, QString& path) {
    // Without installed prompts the && stops at the null check and returns false, which the
    // commands treat like Cancel.
    WidgetPrompts* prompts = WidgetPrompts::Installed();
    return prompts != nullptr && prompts->ChooseFileName(caption, kFilter, "ics", save, path);
}

// Shows the progress window for the conversion, hides it again whatever happens.
class tShownProgress {
  public:
    // The text is set and the position reset before Show, so the window opens at zero with this
    // command's text rather than what it last held.
    tShownProgress(tProgress& progress, const std::string& text) : progress_(progress) {
        progress_.SetText(text);
        progress_.SetPosition(0);
        progress_.Show();
    }
    // Hiding in the destructor covers every exit from the block, including an exception out of the
    // conversion. Copying is deleted so that only one object hides the window.
    ~tShownProgress() { progress_.Hide(); }
    tShownProgress(const tShownProgress&) = delete;
    tShownProgress& operator=(const tShownProgress&) = delete;

  private:
    tProgress& progress_;
};

}  // namespace

bool ExportToICalendarCommand(const tMasterSchedule& master, int namesOption, tProgress& progress) {
    // The default file name is kept when several schedules are shown or the only one is the
    // default schedule. A single named schedule suggests its own base name, e.g. "Club.vks" ->
    // "<home>/Club.ics".
    QString path = QDir::homePath() + "/Velmar Calendar.ics";
    if (master.Schedules.size() == 1 && master.Schedules[0]->FileName != DefaultScheduleName) {
        path = QDir::homePath() + "/" +
               QFileInfo(ToQString(master.Schedules[0]->FileName)).completeBaseName() + ".ics";
    }
    if (!ChooseIcs("Export to iCalendar", true, path)) {
        return false;
    }
    std::string error;
    bool written = false;
    {
        tWaitCursor wait;
        // For export, size means entry count: 5000 or more entries get the real progress.
        tProgress& shownProgress = master.Games.size() >= kLargeEntries ? progress : NoProgress();
        tShownProgress shown(shownProgress, " Exporting to iCalendar...");
        written =
            ExportICalendarFile(master, namesOption, QStringToPath(path), error, shownProgress);
    }
    // Cancel has already returned above, so false with an empty error means the writer has already
    // shown its own numbered error.
    if (!written && !error.empty()) {
        CurrentPrompts().ShowInformation(error);
    }
    return written;
}

std::string ImportFromICalendarCommand(tProgress& progress) {
    QString path = QDir::homePath();
    if (!ChooseIcs("Import from iCalendar", false, path)) {
        return {};
    }
    const std::string icsPath = QStringToPath(path);
    // The target name is fixed before converting, from the .ics file's stem, and it avoids names
    // already taken in SchedulesFolder.
    const std::string fileName = NewScheduleFileName(SchedulesFolder, icsPath);
    std::vector<std::string> report;
    std::string error;
    bool imported = false;
    {
        tWaitCursor wait;
        // These calls use the error_code overloads, so they never throw. On failure, file_size
        // returns (uintmax_t)-1, which counts as large; the read itself then reports the problem.
        std::error_code ignored;
        const bool large = std::filesystem::file_size(icsPath, ignored) >= kLargeFileBytes;
        tProgress& shownProgress = large ? progress : NoProgress();
        tShownProgress shown(shownProgress, " Importing from iCalendar...");
        std::filesystem::create_directories(SchedulesFolder, ignored);
        // An empty description lets the import fall back to the calendar's name or the file's
        // stem.
        imported = ImportICalendarFile(icsPath, SchedulesFolder + fileName, "", report, error,
                                       shownProgress);
    }
    if (!imported) {
        if (!error.empty()) {
            CurrentPrompts().ShowInformation(error);
        }
        return {};
    }
    // The report appears only after the progress block has closed and the file is written.
    ShowImportReport(QString("The calendar was imported into the schedule file \"%1\".")
                         .arg(PathToQString(fileName)),
                     report);
    return fileName;
}

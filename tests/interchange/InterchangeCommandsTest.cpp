// The window commands: the file dialog through the prompts seam, the new schedule file, the
// report dialog, and Cancel leaving everything as it was.

#include <gtest/gtest.h>

#include <QLabel>
#include <QPlainTextEdit>
#include <filesystem>
#include <fstream>

#include "interchange/InterchangeCommands.h"
#include "interchange/TImportReportDlg.h"
#include "model/EntryTexts.h"
#include "model/ScheduleFile.h"
#include "model/ScheduleLoader.h"
#include "support/RecordingWidgetPrompts.h"
#include "support/ScratchSchedulesFolder.h"
#include "widgets/ModalRunner.h"

namespace {

// X-WR-CALNAME gives the new schedule's description "Club". COUNT=3 cannot be kept, so the report
// gets a line for it.
const char* const kCalendar =
    "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//Test//Test//EN\r\nX-WR-CALNAME:Club\r\n"
    "BEGIN:VEVENT\r\nUID:a@test\r\nDTSTAMP:20270101T000000Z\r\nDTSTART:20270314T200000\r\n"
    "SUMMARY:Final\r\nRRULE:FREQ=WEEKLY;COUNT=3\r\nEND:VEVENT\r\n"
    "END:VCALENDAR\r\n";

// What the report dialog showed, copied inside the runner callback while the dialog still exists,
// and how many times a dialog was run.
struct ShownReport {
    QString Summary;
    QString Lines;
    int Count = 0;
};

// The new file takes its name from the .ics file's base name; because Club.vks is already taken,
// "Club 2.vks" is chosen. The command returns that name and shows the report once, and the file it
// writes can be read back with the calendar's description and its single event.
TEST(InterchangeCommandsTest, ImportWritesANewScheduleAndShowsTheReport) {
    ScratchSchedulesFolder folder;
    ScopedRecordingWidgetPrompts prompts;
    const std::string ics = folder.Root() + "Club.ics";
    std::ofstream(ics, std::ios::binary) << kCalendar;
    folder.Schedule("Club.vks", "taken");  // the import must not replace it
    ShownReport shown;
    // The runner callback receives each dialog the command runs modally; it records the report's
    // summary and lines, and answers Accepted.
    ScopedModalRunner runner([&](QDialog& dialog) {
        auto& report = dynamic_cast<TImportReportDlg&>(dialog);
        shown.Summary = report.SummaryLabel->text();
        shown.Lines = report.ReportMemo->toPlainText();
        ++shown.Count;
        return int(QDialog::Accepted);
    });
    // The queued answer is the file name the open dialog returns to the command.
    prompts.FileNameAnswers.push_back(QString::fromStdString(ics));

    EXPECT_EQ(ImportFromICalendarCommand(NoProgress()), "Club 2.vks");
    EXPECT_TRUE(prompts.Errors.empty());
    ASSERT_EQ(shown.Count, 1);
    EXPECT_TRUE(shown.Summary.contains("Club 2.vks"));
    EXPECT_TRUE(shown.Lines.contains("COUNT=3 cannot be kept; imported once, on 2027-03-14"));
    tSchedule schedule;
    ASSERT_TRUE(ReadSchedule(SchedulesFolder + "Club 2.vks", schedule, false));
    EXPECT_EQ(schedule.Description, "Club");
    ASSERT_EQ(schedule.Games.size(), 1u);
    EXPECT_EQ(schedule.Games[0]->EventText, "Final");
}

// Neither a cancelled file dialog nor a file that is not a calendar shows the report dialog or
// writes anything into the schedules folder; both return an empty name.
TEST(InterchangeCommandsTest, CancelAndFailuresWriteNothing) {
    ScratchSchedulesFolder folder;
    ScopedRecordingWidgetPrompts prompts;
    int dialogs = 0;
    ScopedModalRunner runner([&](QDialog&) { return ++dialogs, int(QDialog::Accepted); });
    // std::nullopt is the file dialog's answer for Cancel.
    prompts.FileNameAnswers.push_back(std::nullopt);
    EXPECT_EQ(ImportFromICalendarCommand(NoProgress()), "");
    const std::string notCalendar = folder.Root() + "notes.ics";
    std::ofstream(notCalendar) << "shopping list";
    prompts.FileNameAnswers.push_back(QString::fromStdString(notCalendar));
    EXPECT_EQ(ImportFromICalendarCommand(NoProgress()), "");
    // A file with no VCALENDAR is refused with an information message, not an error.
    EXPECT_EQ(prompts.Informations,
              std::vector<std::string>{"The file is not an iCalendar file (no VCALENDAR)."});
    EXPECT_EQ(dialogs, 0);
    EXPECT_TRUE(std::filesystem::is_empty(SchedulesFolder));
}

// The save dialog offers a name built from the shown schedule's file, with the .ics extension. The
// command writes the events there and returns true.
TEST(InterchangeCommandsTest, ExportWritesTheShownSchedulesToTheChosenFile) {
    ScratchSchedulesFolder folder;
    ScopedRecordingWidgetPrompts prompts;
    folder.Schedule("Club.vks", "Club");
    std::vector<std::string> shown = {"Club.vks"};
    tMasterSchedule master;
    ASSERT_TRUE(LoadOneSchedule(shown, 0, master));
    const std::string out = folder.Root() + "out.ics";
    prompts.FileNameAnswers.push_back(QString::fromStdString(out));
    EXPECT_TRUE(ExportToICalendarCommand(master, NamesOptionCombined, NoProgress()));
    ASSERT_EQ(prompts.FileNamesOffered.size(), 1u);
    EXPECT_TRUE(prompts.FileNamesOffered[0].second.endsWith("/Club.ics"));
    std::ifstream in(out);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_NE(text.find("SUMMARY:Opening day\r\n"), std::string::npos);

    // Cancelling the save dialog makes the command return false.
    prompts.FileNameAnswers.push_back(std::nullopt);
    EXPECT_FALSE(ExportToICalendarCommand(master, NamesOptionCombined, NoProgress()));
}

}  // namespace

// The kind and properties dialogs, saving, and the whole way from nothing to a saved schedule
// that loads as the main window loads it.
#include <QAction>
#include <QButtonGroup>
#include <QFileDialog>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <filesystem>
#include <fstream>

#include "EditorFixture.h"
#include "model/DayTables.h"
#include "model/EnglishLocaleTexts.h"
#include "model/EntryTexts.h"
#include "model/ScheduleLoader.h"
#include "sched_editor/RunScheduleEditor.h"
#include "sched_editor/TEntryTextEdit.h"
#include "sched_editor/TSchedulePropertiesDlg.h"
#include "sched_editor/TWhichKindOfScheduleDlg.h"
#include "widgets/TGetFilenameDlg.h"

namespace {

// Reads the whole file in binary mode so the checks compare exact bytes. A file that cannot be
// opened gives an empty string.
std::string FileBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// One dialog per constructor form. With ppNewSchedule, true shows the names band and the
// fill-in-later label, and false hides the band and gives a shorter size hint. ppSave hides both.
// OK is then refused until a names file is named.
TEST_F(EditorTest, PropertiesDialogPreparations) {
    TSchedulePropertiesDlg withNames(TSchedulePropertiesDlg::ppNewSchedule, true);
    TSchedulePropertiesDlg noNames(TSchedulePropertiesDlg::ppNewSchedule, false);
    TSchedulePropertiesDlg reduced(TSchedulePropertiesDlg::ppSave, true);
    withNames.adjustSize();
    noNames.adjustSize();
    reduced.adjustSize();
    EXPECT_TRUE(withNames.NamesBand->isVisibleTo(&withNames));
    EXPECT_FALSE(noNames.NamesBand->isVisibleTo(&noNames));
    EXPECT_LT(noNames.sizeHint().height(), withNames.sizeHint().height());
    EXPECT_FALSE(reduced.NamesBand->isVisibleTo(&reduced));
    EXPECT_FALSE(reduced.FillInlaterLabel->isVisibleTo(&reduced));
    EXPECT_TRUE(withNames.FillInlaterLabel->isVisibleTo(&withNames));
    // Index 5 is the sixth tag field. A new schedule's tags read "Tag 1" to "Tag 6", as the saved
    // tags of the end-to-end test also show.
    EXPECT_EQ(withNames.TagFields()[5], "Tag 6");
    EXPECT_EQ(withNames.windowTitle(), " Schedule Properties");

    // An empty names field: -19 with an empty detail; the dialog stays open.
    withNames.OKBtnClick();
    EXPECT_EQ(prompts_.ErrorNumbers(), std::vector<int>{-19});
    EXPECT_EQ(withNames.result(), QDialog::Rejected);
    // Once a names file is named, OK reads it and takes its count. With Teams.vkn that count is 4.
    withNames.NamesFilenameEdit->setText("Teams.vkn");
    withNames.OKBtnClick();
    EXPECT_EQ(withNames.result(), QDialog::Accepted);
    EXPECT_EQ(withNames.NamesCount, 4);

    noNames.OKBtnClick();  // never reads a names file
    EXPECT_EQ(noNames.result(), QDialog::Accepted);
    EXPECT_EQ(noNames.NamesCount, 0);
}

// Both browse buttons open a modal dialog, so one runner answers both and tells them apart by
// type. Anything that is not the names chooser must be the QFileDialog, or the reference
// dynamic_cast throws std::bad_cast.
TEST_F(EditorTest, BrowseButtonsFillTheFields) {
    TSchedulePropertiesDlg dialog(TSchedulePropertiesDlg::ppNewSchedule, true);
    ScopedModalRunner runner([](QDialog& shown) {
        if (auto* chooser = dynamic_cast<TGetFilenameDlg*>(&shown)) {
            EXPECT_EQ(chooser->HelpContext, 310);
            EXPECT_EQ(chooser->windowTitle(), " Choose a Names File");
            // Choosing row 0 is what puts "Teams.vkn" into the names field, as checked below.
            chooser->SelectRow(0);
            return int(QDialog::Accepted);
        }
        auto& save = dynamic_cast<QFileDialog&>(shown);
        EXPECT_EQ(save.objectName(), "SaveDlg");
        EXPECT_EQ(save.windowTitle(), " Velmar Calendar: Schedule File Name?");
        // absolutePath has no trailing slash, so one is appended to compare with SchedulesFolder.
        EXPECT_EQ(save.directory().absolutePath() + "/", QString::fromStdString(SchedulesFolder));
        save.selectFile(QString::fromStdString(SchedulesFolder + "Picked.vks"));
        return int(QDialog::Accepted);
    });
    dialog.NamesFilenameBrowseBtn->click();
    dialog.ScheduleFilenameBrowseBtn->click();
    EXPECT_EQ(dialog.NamesFilenameEdit->text(), "Teams.vkn");
    EXPECT_EQ(dialog.ScheduleFilenameEdit->text().toStdString(), SchedulesFolder + "Picked.vks");
    dialog.OKBtnClick();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_TRUE(prompts_.Questions.empty());  // in the schedules folder, with .vks: no question
}

// The Properties command on a two-name schedule with one entry. The runner changes the names file,
// the second tag, the description and the file name. The editor must then reload its lists, rename
// the grid cells and count the schedule as modified.
TEST_F(EditorTest, PropertiesCommandChangesNamesTagsDescriptionAndFile) {
    // Other.vkn holds a single name under ID 7, the second name of the entry added below. That
    // cell becomes Denver, while the first name, ID 6, becomes unknown.
    WriteNamesFile(SchedulesFolder + "Other.vkn", "Other", {{7, "Denver", "Nuggets", "DN"}}, 8);
    auto dialog = NewEditor(skTwoName);
    AddEntry(*dialog, {2026, 3, 7}, 13, 0, 0, 1);  // Miami at Dallas
    // Clearing Modified after the add means the later Modified check proves the properties change
    // alone set it.
    dialog->Schedule().Modified = false;
    ScopedModalRunner runner([](QDialog& shown) {
        auto& properties = dynamic_cast<TSchedulePropertiesDlg&>(shown);
        // Opened from the command, the dialog shows the current names file and hides the
        // fill-in-later label.
        EXPECT_FALSE(properties.FillInlaterLabel->isVisibleTo(&properties));
        EXPECT_EQ(properties.NamesFilenameEdit->text(), "Teams.vkn");
        properties.NamesFilenameEdit->setText("Other.vkn");
        properties.TagEdits[1]->setText("Road");
        properties.DescriptionTextEdit->setText("Season");
        // The name is given bare. The title shows it as typed until Save adds .vks, as the two
        // title checks show.
        properties.ScheduleFilenameEdit->setText("Season26");
        properties.OKBtnClick();
        return properties.result();
    });
    dialog->PropertiesBtnClick();
    EXPECT_TRUE(dialog->Modified());
    EXPECT_EQ(dialog->Schedule().Schedule.NamesFilename, "Other.vkn");
    // The first list is refilled from Other.vkn, so it holds just its one name.
    EXPECT_EQ(dialog->FirstTeamListBox->count(), 1);
    EXPECT_EQ(dialog->Rows().Cell(1, 1), "unknown");  // ID 6 is not in the new file
    EXPECT_EQ(dialog->Rows().Cell(1, 3), "Denver");
    EXPECT_EQ(dialog->TagsCheckListBox->item(1)->text(), "Road");
    EXPECT_EQ(dialog->Schedule().Schedule.Description, "Season");
    EXPECT_EQ(dialog->windowTitle(), " Create Schedule: Season26");
    // The new name is the current file: Save writes there.
    dialog->SaveBtnClick();
    // Save writes under the new name and leaves no file under the default name Games.
    EXPECT_TRUE(std::filesystem::exists(SchedulesFolder + "Season26.vks"));
    EXPECT_FALSE(std::filesystem::exists(SchedulesFolder + "Games.vks"));
    EXPECT_EQ(dialog->windowTitle(), " Create Schedule: Season26.vks");
}

// Save on an empty schedule is refused with -26 before any dialog opens. With entries but no
// description, Save opens the reduced properties dialog, with no names band and the file name
// prefilled as "Games". Cancelling it gives -33 and writes nothing; filling it in saves.
TEST_F(EditorTest, SaveAsksForWhatIsMissingAndWritesTheNamesCount) {
    auto dialog = NewEditor(skTwoName);
    dialog->SaveBtnClick();
    EXPECT_EQ(prompts_.ErrorNumbers(), std::vector<int>{-26});
    AddEntry(*dialog, {2026, 3, 9}, 13, 0, 0, 1);
    // Entries go in out of date order, 9 March then 7 March, so the row check after saving shows
    // that Save sorts.
    AddEntry(*dialog, {2026, 3, 7}, 0, 0, 2, 0);
    // An empty description is what makes Save ask for properties.
    dialog->Schedule().Schedule.Description.clear();
    int shown = 0;
    {
        ScopedModalRunner cancel([&](QDialog& properties) {
            ++shown;
            auto& dlg = dynamic_cast<TSchedulePropertiesDlg&>(properties);
            EXPECT_FALSE(dlg.NamesBand->isVisibleTo(&dlg));
            EXPECT_EQ(dlg.ScheduleFilenameEdit->text(), "Games");
            return int(QDialog::Rejected);
        });
        dialog->SaveBtnClick();
    }
    EXPECT_EQ(prompts_.ErrorNumbers().back(), -33);
    EXPECT_FALSE(std::filesystem::exists(SchedulesFolder + "Games.vks"));
    EXPECT_EQ(dialog->EditorMode(), emIdle);
    {
        ScopedModalRunner fill([&](QDialog& properties) {
            ++shown;
            auto& dlg = dynamic_cast<TSchedulePropertiesDlg&>(properties);
            dlg.DescriptionTextEdit->setText("Spring games");
            dlg.OKBtnClick();
            return dlg.result();
        });
        dialog->SaveBtnClick();
    }
    // One properties dialog per Save attempt: the cancelled one and the filled one.
    EXPECT_EQ(shown, 2);
    EXPECT_TRUE(dialog->SavedOnce());
    EXPECT_FALSE(dialog->Modified());
    EXPECT_EQ(dialog->Rows().Cell(1, 4), "7 Mar 2026 Sat");  // sorted, although Auto-sort is off
    tSchedule saved;
    ASSERT_TRUE(ReadSchedule(SchedulesFolder + "Games.vks", saved, false));
    EXPECT_EQ(saved.Description, "Spring games");
    EXPECT_EQ(saved.NamesCount, 3);  // the names offered, not N + 1
    EXPECT_EQ(saved.Games.size(), 2u);
}

TEST_F(EditorTest, AFailedSaveLeavesTheOldFileAndItsBackup) {
    // A name so long that the temporary file beside it cannot be made.
    const std::string name(240, 'g');
    // 240 characters plus ".vks" make a 244-character file name.
    const std::string path = SchedulesFolder + name + ".vks";
    // The files are written before the editor opens, so the byte checks below can tell whether the
    // failed save touched them.
    folder_.Raw(name + ".vks", "old file");
    folder_.Raw(name + ".sBK", "old backup");
    auto dialog = NewEditor(skNoName);
    // The name is set without an extension, as with "Games" and "Season26" elsewhere.
    dialog->Schedule().Schedule.FileName = name;
    // One event is added so the schedule is not empty. An empty schedule would stop at -26 before
    // any write.
    dialog->AddEditDeleteClick(emAdding);
    dialog->EventEdit->setText("Concert");
    dialog->OKCancelBtnClick(true);
    dialog->SaveBtnClick();
    EXPECT_EQ(prompts_.ErrorNumbers(), std::vector<int>{-18});
    EXPECT_FALSE(dialog->SavedOnce());
    EXPECT_TRUE(dialog->Modified());
    EXPECT_EQ(FileBytes(path), "old file");
    EXPECT_EQ(FileBytes(SchedulesFolder + name + ".sBK"), "old backup");
}

// From nothing to a saved two-name schedule through the controls, then loaded as the main
// window loads shown schedules.
TEST_F(EditorTest, CreateATwoNameScheduleEndToEnd) {
    // One runner answers all three dialogs as they open: the kind chooser, then the properties
    // dialog, then the editor itself.
    ScopedModalRunner runner([](QDialog& shown) {
        if (auto* kind = dynamic_cast<TWhichKindOfScheduleDlg*>(&shown)) {
            EXPECT_EQ(kind->Kind(), skNoName);  // the first item is chosen at opening
            // Item 2 picks the two-name kind, as saved.Kind confirms below.
            kind->SetItemIndex(2);
            return int(QDialog::Accepted);
        }
        if (auto* properties = dynamic_cast<TSchedulePropertiesDlg*>(&shown)) {
            properties->NamesFilenameEdit->setText("Teams.vkn");
            // Given bare, this becomes League.vks when saved.
            properties->ScheduleFilenameEdit->setText("League");
            properties->DescriptionTextEdit->setText("League games");
            properties->TagEdits[0]->setText("Playoff");
            properties->OKBtnClick();
            return properties->result();
        }
        auto& editor = dynamic_cast<TMakeScheduleDlg&>(shown);
        EXPECT_EQ(editor.windowTitle(), " Create Schedule");
        // Called through the class name because the lambda captures nothing.
        EditorTest::AddEntry(editor, {2026, 4, 11}, 7, 30, 1, 0);  // 7:30 PM Dallas at Miami
        // The second entry is composed control by control instead of through AddEntry, so its tag,
        // weekly repeat and inactive state can be set before OK.
        editor.AddEditDeleteClick(emAdding);
        Compose(editor, {2026, 4, 4}, 0, 0, 2, 1);  // no time: Boston at Dallas
        editor.TagsCheckListBox->item(0)->setCheckState(Qt::Checked);
        editor.RepeatCB->setCurrentIndex(rcWeekly);
        editor.InactiveCB->setChecked(true);
        editor.OKCancelBtnClick(true);
        editor.SaveBtnClick();
        editor.CloseSBtnClick();
        // Save then Close ends the editor's modal run. The return value is the runner's answer for
        // that dialog.
        return int(QDialog::Rejected);
    });
    // With false, the editor creates a new schedule through the kind and properties dialogs. With
    // true it opens the file chooser, as the existing-file test shows.
    ASSERT_TRUE(RunScheduleEditor(false, 1));

    tSchedule saved;
    ASSERT_TRUE(ReadSchedule(SchedulesFolder + "League.vks", saved, false));
    EXPECT_EQ(saved.Kind, skTwoName);
    EXPECT_EQ(saved.Description, "League games");
    EXPECT_EQ(saved.NamesFilename, "Teams.vkn");
    EXPECT_EQ(saved.NamesCount, 3);
    EXPECT_EQ(saved.Tags,
              (std::array<std::string, 6>{"Playoff", "Tag 2", "Tag 3", "Tag 4", "Tag 5", "Tag 6"}));
    ASSERT_EQ(saved.Games.size(), 2u);
    // Games[0] is the 4 April entry although it was added second, so the file is written in date
    // order.
    const tGameRec& first = *saved.Games[0];
    EXPECT_EQ(first.Name1ID, 2);
    EXPECT_EQ(first.Name2ID, 7);
    EXPECT_EQ(first.DateTime, EncodeDay(2026, 4, 4));
    EXPECT_EQ(first.Flags, static_cast<std::uint32_t>(skTwoName) | gfWeekly | 7 | gfNoTime |
                               gfInactive | gfTag1);
    const tGameRec& second = *saved.Games[1];
    EXPECT_EQ(second.Name1ID, 7);
    EXPECT_EQ(second.Name2ID, 6);
    // The 7:30 PM entry is stored as hour 19, minute 30.
    EXPECT_EQ(second.DateTime, ComposeDateTime(EncodeDay(2026, 4, 11), 19, 30));
    EXPECT_EQ(second.Flags, static_cast<std::uint32_t>(skTwoName) | gfOnce);

#ifdef VKCAL_BINARY
    // vkcal reads it back the same way.
    QProcess dump;
    // Runs only when the build defines VKCAL_BINARY. The dump is given 30 seconds to finish.
    dump.start(VKCAL_BINARY, {"dump", QString::fromStdString(SchedulesFolder + "League.vks")});
    ASSERT_TRUE(dump.waitForFinished(30000));
    const QString json = QString::fromUtf8(dump.readAllStandardOutput());
    EXPECT_TRUE(json.contains("\"kind\": \"two-name\"")) << json.toStdString();
    EXPECT_TRUE(json.contains("\"date\": \"2026-04-04\"")) << json.toStdString();
    EXPECT_TRUE(json.contains("\"date\": \"2026-04-11T19:30\"")) << json.toStdString();
    EXPECT_TRUE(json.contains("\"repeat\": \"weekly\"")) << json.toStdString();
#endif

    // The main window's load skips the inactive entry and names the teams.
    tMasterSchedule master;
    tDayTables tables;
    // File names are given without a folder, as the main window lists its shown schedules.
    std::vector<std::string> shown{"League.vks"};
    ASSERT_TRUE(
        LoadShownSchedules(shown, master, tables, NoProgress(), false, tEnglishLocaleTexts()));
    ASSERT_EQ(master.Games.size(), 1u);
    // Only the active 11 April entry is loaded. Name1ID 7 and Name2ID 6 read as "Dallas at Miami".
    EXPECT_EQ(EntryDescription(master, *master.Games[0], 1), "Dallas at Miami");
}

// An existing file: picked in the chooser, read with its inactive entries, changed and saved.
// Entries that are all inactive save, and load in the main window as an empty schedule.
TEST_F(EditorTest, EditAnExistingScheduleWhoseEntriesAreAllInactive) {
    // The file is built directly with WriteSchedule, with one one-name entry already inactive and
    // a names count of 3, so the editor opens an existing file.
    tSchedule schedule;
    schedule.Kind = skOneName;
    schedule.Description = "Calls";
    schedule.NamesFilename = "Teams.vkn";
    auto game = std::make_unique<tGameRec>();
    game->Name1ID = 2;
    game->EventText = "Called";
    game->Flags = static_cast<std::uint32_t>(skOneName) | gfOnce | gfInactive;
    game->DateTime = EncodeDay(2026, 5, 1);
    schedule.Games.push_back(std::move(game));
    ASSERT_TRUE(WriteSchedule(schedule, 3, SchedulesFolder + "Calls.vks", NoProgress()));
    ScopedModalRunner runner([](QDialog& shown) {
        if (auto* chooser = dynamic_cast<TGetFilenameDlg*>(&shown)) {
            // The schedule chooser uses help context 300; the names chooser uses 310.
            EXPECT_EQ(chooser->HelpContext, 300);
            chooser->SelectRow(0);
            return int(QDialog::Accepted);
        }
        auto& editor = dynamic_cast<TMakeScheduleDlg&>(shown);
        EXPECT_EQ(editor.windowTitle(), " Edit Schedule: Calls.vks");
        EXPECT_TRUE(editor.EditSBtn->isEnabled());
        // Name1ID 2 shows as Boston, and the row is flagged inactive.
        EXPECT_EQ(editor.Rows().Cell(1, 1), "Boston");
        EXPECT_TRUE(editor.Rows().RowInactive(1));
        editor.SetCurrentCell(1, 1);
        editor.AddEditDeleteClick(emEditing);
        // Editing loads the inactive flag into the checkbox. Leaving it checked keeps gfInactive
        // in the saved record.
        EXPECT_TRUE(editor.InactiveCB->isChecked());
        editor.EventEdit->setText("Called back");
        editor.OKCancelBtnClick(true);
        editor.SaveBtnClick();
        editor.CloseSBtnClick();
        return int(QDialog::Rejected);
    });
    ASSERT_TRUE(RunScheduleEditor(true, 1));
    tSchedule saved;
    ASSERT_TRUE(ReadSchedule(SchedulesFolder + "Calls.vks", saved, false));
    ASSERT_EQ(saved.Games.size(), 1u);
    EXPECT_EQ(saved.Games[0]->EventText, "Called back");
    EXPECT_NE(saved.Games[0]->Flags & gfInactive, 0u);
    tMasterSchedule master;
    tDayTables tables;
    std::vector<std::string> shown{"Calls.vks"};
    EXPECT_TRUE(
        LoadShownSchedules(shown, master, tables, NoProgress(), false, tEnglishLocaleTexts()));
    // The schedule itself is loaded, but none of its games, because every entry is inactive.
    EXPECT_EQ(master.Schedules.size(), 1u);
    EXPECT_TRUE(master.Games.empty());
}

// The runner rejects every dialog. The new-schedule path returns false at the kind chooser. The
// open path finds no schedule file and reports -13.
TEST_F(EditorTest, CancelAnywhereWritesNothing) {
    {
        ScopedModalRunner runner([](QDialog&) { return int(QDialog::Rejected); });
        EXPECT_FALSE(RunScheduleEditor(false, 1));
        EXPECT_FALSE(RunScheduleEditor(true, 1));  // no schedule file: -13
    }
    EXPECT_EQ(prompts_.ErrorNumbers(), std::vector<int>{-13});
    // Passes if the folder is empty or at least holds no Games.vks.
    EXPECT_TRUE(std::filesystem::is_empty(SchedulesFolder) ||
                !std::filesystem::exists(SchedulesFolder + "Games.vks"));
}

}  // namespace

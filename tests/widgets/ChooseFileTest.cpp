// The file chooser: which files it offers, how its rows read and sort, what a pick returns.
#include "widgets/ChooseFile.h"

#include <gtest/gtest.h>

#include <QListWidget>
#include <QPushButton>
#include <filesystem>

#include "support/RecordingPrompts.h"
#include "support/ScratchSchedulesFolder.h"
#include "widgets/ModalRunner.h"
#include "widgets/TGetFilenameDlg.h"

namespace {

// What the user saw when the chooser opened.
struct Seen {
    bool Shown = false;
    QString Caption;
    QStringList Rows;
    // Stays -1 when the dialog never opened.
    int CurrentRow = -1;
};

// Records the dialog, then picks the row rowToPick (-1: keep the selection) and answers.
tModalRunner Pick(Seen& seen, int rowToPick, int answer = QDialog::Accepted) {
    // seen is captured by reference, so it has to outlive every dialog that the runner answers.
    return [&seen, rowToPick, answer](QDialog& dialog) {
        EXPECT_NE(dynamic_cast<TGetFilenameDlg*>(&dialog), nullptr);
        auto* list = dialog.findChild<QListWidget*>("FilenamesLB");
        seen.Shown = true;
        seen.Caption = dialog.windowTitle();
        // The rows and the current row are read before any pick, so they show the dialog as it
        // opened.
        for (int row = 0; row < list->count(); ++row) {
            seen.Rows << list->item(row)->text();
        }
        seen.CurrentRow = list->currentRow();
        if (rowToPick >= 0) {
            list->setCurrentRow(rowToPick);
        }
        return answer;
    };
}

class ChooseFileTest : public ::testing::Test {
  protected:
    ScratchSchedulesFolder Folder;
    ScopedRecordingPrompts Prompts;
    Seen Dialog;
};

// Only the three readable schedules are listed. The names file, the later and earlier versions,
// the uncompressed and empty files, and a names file renamed to .vks are all left out. Rows read
// "description     [file]" and are ordered without regard to case, so Zulu follows both alpha
// rows. Picking row 2 therefore returns b.vks with its kind and names file.
TEST_F(ChooseFileTest, OffersValidSchedulesSortedByDescriptionAndReturnsThePickedOne) {
    Folder.Schedule("b.vks", "Zulu league", skTwoName, "Teams.vkn");
    Folder.Schedule("a.vks", "Alpha cup", skOneName, "People.vkn");
    Folder.Schedule("c.VKS", "alpha cup");  // same description but for case: still its own row
    Folder.Names("Teams.vkn", "Teams");
    Folder.ScheduleOfVersion("new.vks", "From a later version", 2.0);
    Folder.ScheduleOfVersion("old.vks", "From before version 1", 0.9);
    Folder.Raw("plain.vks", "VKSchedule\r not compressed");
    Folder.Raw("empty.vks", "");
    std::filesystem::copy_file(SchedulesFolder + "Teams.vkn", SchedulesFolder + "names.vks");

    ScopedModalRunner runner(Pick(Dialog, 2));
    tFileChoice choice;
    ASSERT_TRUE(ChooseFile(true, 300, choice));

    EXPECT_EQ(Dialog.Caption, " Choose a Schedule File");
    EXPECT_EQ(Dialog.Rows, (QStringList{"Alpha cup     [a.vks]", "alpha cup     [c.VKS]",
                                        "Zulu league     [b.vks]"}));
    // The first row is selected when the dialog opens.
    EXPECT_EQ(Dialog.CurrentRow, 0);
    EXPECT_EQ(choice.FileName, "b.vks");
    EXPECT_EQ(choice.Description, "Zulu league");
    EXPECT_EQ(choice.Kind, skTwoName);
    EXPECT_EQ(choice.NamesFilename, "Teams.vkn");
    EXPECT_TRUE(Prompts.Errors.empty());
}

// Only .vkn files are listed, whatever the case of their extension. Keeping the first selection
// (-1) returns Alpha.VKN, because "Chess club" sorts first, and names files report no names file
// of their own.
TEST_F(ChooseFileTest, NamesModeOffersNamesFilesOnly) {
    Folder.Names("Teams.vkn", "Teams");
    Folder.Names("Alpha.VKN", "Chess club");
    Folder.Schedule("Soccer.vks", "Soccer", skTwoName, "Teams.vkn");

    ScopedModalRunner runner(Pick(Dialog, -1));
    tFileChoice choice;
    ASSERT_TRUE(ChooseFile(false, 320, choice));

    EXPECT_EQ(Dialog.Caption, " Choose a Names File");
    EXPECT_EQ(Dialog.Rows, (QStringList{"Chess club     [Alpha.VKN]", "Teams     [Teams.vkn]"}));
    EXPECT_EQ(choice.FileName, "Alpha.VKN");
    EXPECT_EQ(choice.Description, "Chess club");
    EXPECT_EQ(choice.NamesFilename, "");
}

// The help button passes the caller's topic (310) to the prompts, and rejecting the dialog then
// returns false.
TEST_F(ChooseFileTest, HelpButtonAsksForTheCallersTopic) {
    Folder.Names("Teams.vkn", "Teams");
    ScopedModalRunner runner([](QDialog& dialog) {
        dialog.findChild<QPushButton*>("HelpBtn")->click();
        return int(QDialog::Rejected);
    });
    tFileChoice choice;
    EXPECT_FALSE(ChooseFile(false, 310, choice));
    EXPECT_EQ(Prompts.HelpRequests, std::vector<int>{310});
}

// Cancel returns false and leaves the FileName already set in choice unchanged.
TEST_F(ChooseFileTest, CancelLeavesTheOutValuesAlone) {
    Folder.Schedule("a.vks", "Alpha");
    ScopedModalRunner runner(Pick(Dialog, -1, QDialog::Rejected));
    tFileChoice choice;
    choice.FileName = "before.vks";
    EXPECT_FALSE(ChooseFile(true, 300, choice));
    EXPECT_TRUE(Dialog.Shown);
    EXPECT_EQ(choice.FileName, "before.vks");
    EXPECT_TRUE(Prompts.Errors.empty());
}

// With nothing to choose, the dialog never opens and one error is shown: -13 in schedule mode and
// -41 in names mode.
TEST_F(ChooseFileTest, NothingToChooseIsReportedWithoutShowingTheDialog) {
    struct Case {
        const char* Name;
        bool ScheduleMode;
        void (*Fill)(const ScratchSchedulesFolder&);
        int Error;
    };
    const Case cases[] = {
        {"no files at all", true, [](const ScratchSchedulesFolder&) {}, -13},
        {"only a names file", true, [](const ScratchSchedulesFolder& f) { f.Names("T.vkn", "T"); },
         -13},
        {"only a foreign file", true,
         [](const ScratchSchedulesFolder& f) { f.Raw("junk.vks", "not a container"); }, -13},
        {"only a schedule", false,
         [](const ScratchSchedulesFolder& f) { f.Schedule("Soccer.vks", "Soccer"); }, -41},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        // Emptying and recreating the folder keeps each case's files out of the next case.
        std::filesystem::remove_all(SchedulesFolder);
        std::filesystem::create_directories(SchedulesFolder);
        c.Fill(Folder);
        Prompts.Clear();
        Seen seen;
        ScopedModalRunner runner(Pick(seen, -1));
        tFileChoice choice;
        EXPECT_FALSE(ChooseFile(c.ScheduleMode, 300, choice));
        EXPECT_FALSE(seen.Shown);
        EXPECT_EQ(Prompts.ErrorNumbers(), std::vector<int>{c.Error});
    }
}

// A symlink to a missing file makes the chooser fail with error 8 before the dialog opens, even
// though a valid a.vks sits beside it.
TEST_F(ChooseFileTest, AFileThatCannotBeOpenedEndsTheChooserWithError8) {
    Folder.Schedule("a.vks", "Alpha");
    std::filesystem::create_symlink(Folder.Root() + "gone.vks", SchedulesFolder + "broken.vks");
    ScopedModalRunner runner(Pick(Dialog, -1));
    tFileChoice choice;
    EXPECT_FALSE(ChooseFile(true, 300, choice));
    EXPECT_FALSE(Dialog.Shown);
    EXPECT_EQ(Prompts.ErrorNumbers(), std::vector<int>{8});
}

}  // namespace

// Choosing the shown schedules: what the check list offers and checks, and what a confirmed
// change does to the shown list, the master schedule and the preferences file.
#include "mainwin/SelectSchedules.h"

#include <gtest/gtest.h>

#include <QListWidget>
#include <QPushButton>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>

#include "mainwin/TAddRemoveDlg.h"
#include "model/Records.h"
#include "prefs/PrefsFile.h"
#include "support/RecordingPrompts.h"
#include "support/ScratchSchedulesFolder.h"
#include "widgets/ModalRunner.h"

namespace {

using Strings = std::vector<std::string>;

// One row of the check list as the user sees it.
struct Row {
    // The label the row shows: in these tests the description, two spaces and the file name in
    // brackets, such as "Alpha  [b.vks]".
    QString Text;
    bool Checked;
    // Defaulted equality lets EXPECT_EQ compare whole vectors of rows, text and check state
    // together.
    bool operator==(const Row&) const = default;
};

// gtest finds this printer by argument-dependent lookup in the same namespace, so a failed
// comparison prints rows as "Alpha  [b.vks] [ ]" rather than raw bytes.
void PrintTo(const Row& row, std::ostream* out) {
    *out << row.Text.toStdString() << (row.Checked ? " [x]" : " [ ]");
}

class SelectSchedulesTest : public ::testing::Test {
  protected:
    // A master schedule that shows these files (the default schedule by its marker name).
    void Showing(const Strings& fileNames) {
        // A fresh master schedule on each call, so a loop that calls this again starts without the
        // entries of the earlier case.
        Master = std::make_unique<tMasterSchedule>();
        for (const std::string& name : fileNames) {
            auto info = std::make_unique<tIndSchedInfo>();
            info->FileName = name;
            Master->Schedules.push_back(std::move(info));
        }
        // Shown starts equal to the master's file names; SelectShownSchedules takes it by
        // reference, and the tests read it back as the new list.
        Shown = fileNames;
    }

    // Runs the command; the user sees the rows, then toggles the rows whose text starts with one
    // of toggle and answers.
    bool Run(const std::vector<QString>& toggle, int answer = QDialog::Accepted) {
        // The callback stands in for the user: it receives the modal dialog, records every row,
        // toggles the matching ones and returns the answer the dialog's exec would give; it runs
        // only if the dialog opens, which is what DialogShown records.
        ScopedModalRunner runner([&](QDialog& dialog) {
            auto& list = *dialog.findChild<QListWidget*>("ARCheckListBox");
            DialogShown = true;
            for (int i = 0; i < list.count(); ++i) {
                QListWidgetItem* item = list.item(i);
                // Recorded before any toggle, so Rows holds the rows and checks as first offered.
                Rows.push_back({item->text(), item->checkState() == Qt::Checked});
                // Each matching prefix toggles the row once, so naming the same prefix twice
                // leaves the row as it was.
                for (const QString& prefix : toggle) {
                    if (item->text().startsWith(prefix)) {
                        item->setCheckState(item->checkState() == Qt::Checked ? Qt::Unchecked
                                                                              : Qt::Checked);
                    }
                }
            }
            // Accepted stands for OK and Rejected for Cancel.
            return answer;
        });
        // The first hook counts reloads and notes whether the preferences file existed at that
        // moment, which shows the order of reload and write; the second counts repaints.
        tSelectSchedulesHooks hooks{[this] {
                                        ++Reloads;
                                        PrefsWrittenBeforeReload =
                                            std::filesystem::exists(PrefsFilePath());
                                    },
                                    [this] { ++Repaints; }};
        return SelectShownSchedules(Shown, Master.get(), hooks);
    }

    // The shown list as the preferences file holds it, or nullopt without a file.
    std::optional<Strings> SavedList() const {
        // With no file the result is nullopt, which keeps "never written" apart from "written with
        // an empty list".
        if (!std::filesystem::exists(PrefsFilePath())) {
            return std::nullopt;
        }
        tPrefsRec prefs;
        tPrintLayouts layouts;
        Strings shown;
        // ReadPrefs fills all three; only the shown list is compared.
        ReadPrefs(prefs, layouts, shown);
        return shown;
    }

    // A scratch schedules folder the tests fill with schedule, names and raw files.
    ScratchSchedulesFolder Folder;
    // Records error numbers and help requests instead of showing them.
    ScopedRecordingPrompts Prompts;
    std::unique_ptr<tMasterSchedule> Master;
    Strings Shown;
    bool DialogShown = false;
    // Every row the dialog offered, in the list's order.
    std::vector<Row> Rows;
    int Reloads = 0;
    int Repaints = 0;
    // False after a change means the reload ran before the preferences file was written.
    bool PrefsWrittenBeforeReload = false;
};

// b.vks is described "Alpha" and a.vks "Zulu": the rows sort by description, so b.vks comes first,
// and the new list follows the rows, giving b.vks then a.vks; the default schedule has no row, so
// nothing starts checked.
TEST_F(SelectSchedulesTest, RowsSortByDescriptionAndTheNewListFollowsThem) {
    Folder.Schedule("b.vks", "Alpha");
    Folder.Schedule("a.vks", "Zulu");
    Showing({DefaultScheduleName});

    EXPECT_TRUE(Run({"Alpha", "Zulu"}));

    EXPECT_EQ(Rows, (std::vector<Row>{{"Alpha  [b.vks]", false}, {"Zulu  [a.vks]", false}}));
    EXPECT_EQ(Shown, (Strings{"b.vks", "a.vks"}));
    EXPECT_EQ(Reloads, 1);
    EXPECT_FALSE(PrefsWrittenBeforeReload);
    EXPECT_EQ(SavedList(), (Strings{"b.vks", "a.vks"}));
    EXPECT_EQ(Repaints, 1);
    EXPECT_TRUE(Prompts.Errors.empty());
}

// "Soccer.VKS" matches the folder's "soccer.vks" whatever the case, so that row starts checked.
TEST_F(SelectSchedulesTest, ShownNamesMatchFolderFilesWhateverTheirCase) {
    Folder.Schedule("soccer.vks", "Soccer");
    Folder.Schedule("CHESS.VKS", "Chess");
    Showing({"Soccer.VKS"});

    EXPECT_TRUE(Run({"Chess"}));

    EXPECT_EQ(Rows,
              (std::vector<Row>{{"Chess  [CHESS.VKS]", false}, {"Soccer  [soccer.vks]", true}}));
    // The folder's own spelling is kept, so the file can be found again on this file system.
    EXPECT_EQ(Shown, (Strings{"CHESS.VKS", "soccer.vks"}));
}

// Beta toggled twice ends as it began, so OK brings no change: the call returns false, with no
// reload, no repaint and no preferences file.
TEST_F(SelectSchedulesTest, OkWithoutAChangeNeitherReloadsNorWrites) {
    Folder.Schedule("a.vks", "Alpha");
    Folder.Schedule("b.vks", "Beta");
    Showing({"b.vks"});

    // Toggling a row twice leaves it as it was.
    EXPECT_FALSE(Run({"Beta", "Beta"}));

    EXPECT_TRUE(DialogShown);
    EXPECT_EQ(Shown, Strings{"b.vks"});
    EXPECT_EQ(Reloads, 0);
    EXPECT_EQ(Repaints, 0);
    EXPECT_EQ(SavedList(), std::nullopt);
}

// The Rejected answer throws away the check given to Alpha.
TEST_F(SelectSchedulesTest, CancelKeepsEverythingEvenAfterChecksChanged) {
    Folder.Schedule("a.vks", "Alpha");
    Showing({});

    EXPECT_FALSE(Run({"Alpha"}, QDialog::Rejected));

    EXPECT_TRUE(Shown.empty());
    EXPECT_EQ(Reloads, 0);
    EXPECT_EQ(SavedList(), std::nullopt);
}

// gone.vks has no row, so the new list is built from the checked rows only.
TEST_F(SelectSchedulesTest, AShownFileGoneFromTheFolderIsDroppedByAChange) {
    Folder.Schedule("a.vks", "Alpha");
    Folder.Schedule("b.vks", "Beta");
    Showing({"gone.vks", "b.vks"});

    EXPECT_TRUE(Run({"Alpha"}));

    EXPECT_EQ(Rows, (std::vector<Row>{{"Alpha  [a.vks]", false}, {"Beta  [b.vks]", true}}));
    EXPECT_EQ(Shown, (Strings{"a.vks", "b.vks"}));
    EXPECT_EQ(SavedList(), (Strings{"a.vks", "b.vks"}));
}

// Even an empty list is written: SavedList gives an empty vector, not nullopt.
TEST_F(SelectSchedulesTest, UncheckingEverythingSavesAnEmptyList) {
    Folder.Schedule("a.vks", "Alpha");
    Showing({"a.vks"});

    EXPECT_TRUE(Run({"Alpha"}));

    EXPECT_TRUE(Shown.empty());
    EXPECT_EQ(Reloads, 1);
    EXPECT_EQ(SavedList(), Strings{});
}

// Only good.vks and v199.vks are offered; a later version, a names file even under a .vks name, a
// file holding just the given text, a dangling link and a folder named .vks are all left out,
// without an error prompt.
TEST_F(SelectSchedulesTest, OnlyReadableSchedulesOfThisVersionAreOffered) {
    Folder.Schedule("good.vks", "Good");
    Folder.ScheduleOfVersion("v2.vks", "Version two", 2.0);
    Folder.ScheduleOfVersion("v199.vks", "Version one point nine nine", 1.99);
    Folder.Names("Teams.vkn", "Teams");
    std::filesystem::copy_file(SchedulesFolder + "Teams.vkn", SchedulesFolder + "names.vks");
    Folder.Raw("plain.vks", "VKSchedule\r");
    std::filesystem::create_symlink(Folder.Root() + "nowhere.vks",
                                    SchedulesFolder + "dangling.vks");
    std::filesystem::create_directory(SchedulesFolder + "folder.vks");
    Showing({});

    EXPECT_FALSE(Run({}));

    EXPECT_EQ(Rows, (std::vector<Row>{{"Good  [good.vks]", false},
                                      {"Version one point nine nine  [v199.vks]", false}}));
    EXPECT_TRUE(Prompts.Errors.empty());
}

TEST_F(SelectSchedulesTest, NoValidScheduleFileIsError13WithoutTheDialog) {
    struct Case {
        const char* Name;
        // A plain function pointer is enough because none of the lambdas captures anything.
        void (*Fill)(const ScratchSchedulesFolder&);
    };
    const Case cases[] = {
        {"an empty folder", [](const ScratchSchedulesFolder&) {}},
        {"a missing folder",
         [](const ScratchSchedulesFolder&) { std::filesystem::remove_all(SchedulesFolder); }},
        {"only names files", [](const ScratchSchedulesFolder& f) { f.Names("T.vkn", "Teams"); }},
        {"only a later version",
         [](const ScratchSchedulesFolder& f) { f.ScheduleOfVersion("v2.vks", "Two", 2.0); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        // The folder is rebuilt for each case so no file from one case reaches the next; the
        // missing-folder case removes it again.
        std::filesystem::remove_all(SchedulesFolder);
        std::filesystem::create_directories(SchedulesFolder);
        c.Fill(Folder);
        // Prompts and DialogShown are reset so each case checks only its own run.
        Prompts.Clear();
        DialogShown = false;
        // A shown schedule whose file is gone does not count as something to offer.
        Showing({"gone.vks"});

        EXPECT_FALSE(Run({}));

        EXPECT_FALSE(DialogShown);
        // With nothing to offer, error -13 is reported and the dialog never opens; Shown keeps the
        // missing file.
        EXPECT_EQ(Prompts.ErrorNumbers(), std::vector<int>{-13});
        EXPECT_EQ(Shown, Strings{"gone.vks"});
        EXPECT_EQ(Reloads, 0);
    }
}

// Min and max size are equal, so the dialog is fixed-size; Help asks for topic 412 through the
// recording prompts.
TEST(TAddRemoveDlgTest, LooksAndHelpsAsItShould) {
    ScopedRecordingPrompts prompts;
    TAddRemoveDlg dialog;
    EXPECT_EQ(dialog.windowTitle(), " Select Schedule(s)");
    EXPECT_EQ(dialog.minimumSize(), dialog.maximumSize());
    EXPECT_TRUE(dialog.findChild<QPushButton*>("OkBtn")->isDefault());
    EXPECT_EQ(dialog.findChild<QPushButton*>("HelpBtn")->text(), "&Help");
    dialog.findChild<QPushButton*>("HelpBtn")->click();
    EXPECT_EQ(prompts.HelpRequests, std::vector<int>{412});
}

}  // namespace

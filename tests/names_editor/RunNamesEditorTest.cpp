// RunNamesEditor from the file chooser to the saved file, and a schedule that shows the new
// names once it is loaded again, as the main window does after the editor reports a save.
#include "names_editor/RunNamesEditor.h"

#include <QListWidget>

#include "NamesEditorFixture.h"
#include "model/EnglishLocaleTexts.h"
#include "model/EntryTexts.h"
#include "model/ScheduleLoader.h"
#include "widgets/TGetFilenameDlg.h"

namespace {

// Picks the first names file in the chooser, then lets edit change the open editor.
tModalRunner PickAndEdit(std::function<void(TEditNamesDlg&)> edit) {
    return [edit](QDialog& dialog) {
        if (auto* chooser = dynamic_cast<TGetFilenameDlg*>(&dialog)) {
            EXPECT_EQ(chooser->HelpContext, 320);
            chooser->findChild<QListWidget*>()->setCurrentRow(0);
            return int(QDialog::Accepted);
        }
        auto& editor = dynamic_cast<TEditNamesDlg&>(dialog);
        edit(editor);
        return int(QDialog::Rejected);
    };
}

std::string FirstEntry(std::vector<std::string> shown) {
    tMasterSchedule master;
    tDayTables tables;
    LoadShownSchedules(shown, master, tables, NoProgress(), false, tEnglishLocaleTexts());
    return master.Games.empty() ? "" : EntryDescription(master, *master.Games[0], 3);
}

TEST_F(NamesEditorTest, ASavedNamesFileChangesTheNamesASheduleShows) {
    WriteNames("Teams.vkn", {{1, "Miami", "Heat", "Miami Heat"}, {2, "Dallas", "Stars", "DS"}}, 3);
    tSchedule schedule;
    schedule.Description = "Games";
    schedule.Kind = skTwoName;
    schedule.NamesFilename = "Teams.vkn";
    auto game = std::make_unique<tGameRec>();
    game->Name1ID = 1;
    game->Name2ID = 2;
    game->Flags = gfOnce | static_cast<std::uint32_t>(skTwoName);
    game->DateTime = 45000;
    schedule.Games.push_back(std::move(game));
    ASSERT_TRUE(WriteSchedule(schedule, 2, SchedulesFolder + "Games.vks", NoProgress()));
    EXPECT_EQ(FirstEntry({"Games.vks"}), "Miami Heat at DS");

    {
        ScopedModalRunner runner(PickAndEdit([](TEditNamesDlg& editor) {
            EXPECT_EQ(editor.windowTitle(), " Edit Names File: Teams.vkn");
            // Sorting moves the rows but not their IDs: the schedule still finds its teams.
            editor.PopSortClick(1);
            editor.CombinedClick(cmFirstLast);
            editor.SaveBtnClick();
            editor.CloseSBtnClick();
        }));
        EXPECT_TRUE(RunNamesEditor(false));
    }
    EXPECT_EQ(FirstEntry({"Games.vks"}), "Miami Heat at Dallas Stars");

    // A later run that saves nothing reports no save.
    ScopedModalRunner runner(PickAndEdit([](TEditNamesDlg&) {}));
    EXPECT_FALSE(RunNamesEditor(false));
    EXPECT_TRUE(Prompts.Errors.empty());
}

TEST_F(NamesEditorTest, NoNamesFileOrACancelledChoiceOpensNothing) {
    int editors = 0;
    ScopedModalRunner runner([&](QDialog& dialog) {
        editors += dynamic_cast<TEditNamesDlg*>(&dialog) != nullptr;
        return int(QDialog::Rejected);
    });
    EXPECT_FALSE(RunNamesEditor(false));
    EXPECT_EQ(Prompts.ErrorNumbers(), std::vector<int>{-41});
    WriteNames("Teams.vkn", {{1, "Miami", "Heat", "Miami Heat"}}, 2);
    EXPECT_FALSE(RunNamesEditor(false));
    EXPECT_EQ(editors, 0);
    EXPECT_FALSE(RunNamesEditor(true));
    EXPECT_EQ(editors, 1);
}

}  // namespace

// The Edit menu's editors and the File menu's printing and calendar interchange, run from the
// main window: what an editor saved shows at once, and what it did not touch causes no reload.
#include <QListWidget>

#include "ListViewsFixture.h"
#include "model/EntryTexts.h"
#include "names_editor/TEditNamesDlg.h"
#include "sched_editor/TMakeScheduleDlg.h"
#include "widgets/ModalRunner.h"
#include "widgets/TGetFilenameDlg.h"

namespace {

// Picks the named file in the editor's chooser (its items end in "[file]"), then lets work
// change the open editor.
template <typename Editor>
tModalRunner PickAndEdit(const QString& file, std::function<void(Editor&)> work) {
    return [file, work](QDialog& dialog) {
        if (auto* chooser = dynamic_cast<TGetFilenameDlg*>(&dialog)) {
            auto* list = chooser->findChild<QListWidget*>();
            const auto found = list->findItems("[" + file + "]", Qt::MatchEndsWith);
            EXPECT_EQ(found.size(), 1) << file.toStdString();
            if (found.empty()) {
                return int(QDialog::Rejected);
            }
            list->setCurrentItem(found.front());
            return int(QDialog::Accepted);
        }
        work(dynamic_cast<Editor&>(dialog));
        return int(QDialog::Rejected);
    };
}

class EditorCommandsTest : public ListViewsTest {
  protected:
    // The first Soccer game as the window's master schedule describes it with combined names.
    std::string FirstGame() {
        const tMasterSchedule& master = *Form->MasterSchedule();
        for (const auto& game : master.Games) {
            if (master.Schedules[game->SchedIndex]->FileName == "Soccer.vks") {
                return EntryDescription(master, *game, 3);
            }
        }
        return "";
    }
};

}  // namespace

TEST_F(EditorCommandsTest, EveryEditorPrintingAndInterchangeItemIsEnabled) {
    MakeShownForm();
    for (const char* name :
         {"smEditCreateSchedule", "smEditEditSchedule", "smEditCreateNames", "smEditEditNames",
          "smFilePreview", "smFilePrint", "smFilePrinterSetup", "PopCreateSchedule",
          "PopEditSchedule", "PopCreateNames", "PopEditNames", "PopPreview", "PopPrint",
          "PopFilePrinterSetup", "smFileExportICalendar", "smFileImportICalendar"}) {
        QAction* item = Action(name);
        ASSERT_NE(item, nullptr) << name;
        EXPECT_TRUE(item->isEnabled()) << name;
    }
}

TEST_F(EditorCommandsTest, SavingTheNamesFileOfAShownScheduleShowsTheNewNames) {
    MakeShownForm();
    EXPECT_EQ(FirstGame(), "Miami Heat at Dallas Stars");
    {
        ScopedModalRunner runner(PickAndEdit<TEditNamesDlg>("Teams.vkn", [](TEditNamesDlg& editor) {
            editor.CombinedClick(cmLastFirst);
            editor.SaveBtnClick();
            editor.CloseSBtnClick();
        }));
        Action("smEditEditNames")->trigger();
    }
    EXPECT_EQ(FirstGame(), "Heat, Miami at Stars, Dallas");
    EXPECT_TRUE(Prompts.Errors.empty());
}

TEST_F(EditorCommandsTest, AnEditorThatSavesNothingCausesNoReload) {
    MakeShownForm();
    const tMasterSchedule* before = Form->MasterSchedule();
    {
        ScopedModalRunner runner(PickAndEdit<TMakeScheduleDlg>(
            "Soccer.vks", [](TMakeScheduleDlg& editor) { editor.CloseSBtnClick(); }));
        Action("PopEditSchedule")->trigger();
    }
    // The same master schedule object: nothing was loaded again.
    EXPECT_EQ(Form->MasterSchedule(), before);
    EXPECT_EQ(FirstGame(), "Miami Heat at Dallas Stars");
}

TEST_F(EditorCommandsTest, ASavedShownScheduleIsLoadedAgain) {
    MakeShownForm();
    {
        ScopedModalRunner runner(
            PickAndEdit<TMakeScheduleDlg>("Soccer.vks", [](TMakeScheduleDlg& editor) {
                // Delete the first entry and save.
                editor.SetCurrentCell(1, 1);
                editor.AddEditDeleteClick(emDeleting);
                editor.OKCancelBtnClick(true);
                editor.SaveBtnClick();
                editor.CloseSBtnClick();
            }));
        Action("smEditEditSchedule")->trigger();
    }
    EXPECT_EQ(FirstGame(), "Boston Bears at Miami Heat");
    EXPECT_TRUE(Prompts.Errors.empty());
}

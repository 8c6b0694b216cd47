// The File menu's choosers as the main window runs them: Select Schedules changes what is shown
// and reloads; File Locations shows the one dialog made at start-up.
#include <gtest/gtest.h>

#include <QListWidget>

#include "WidgetPromptsFixture.h"
#include "mainwin/TAddRemoveDlg.h"
#include "mainwin/TLocationsDlg.h"
#include "widgets/ModalRunner.h"

TEST_F(WidgetPromptsTest, SelectSchedulesFromEitherMenuReloadsWhatIsShown) {
    ShowSamples({}, {"Hoops.vks", "Hoops.vkn", "Events.vks"});
    MakeForm();
    ASSERT_EQ(HighlightedDays(2026, 11), (std::vector<int>{}));
    // Each time, the user toggles the row of the hoops schedule.
    ScopedModalRunner runner([](QDialog& dialog) {
        QListWidget& list = *dialog.findChild<QListWidget*>("ARCheckListBox");
        for (int row = 0; row < list.count(); ++row) {
            QListWidgetItem* item = list.item(row);
            if (item->text().endsWith("[Hoops.vks]")) {
                item->setCheckState(item->checkState() == Qt::Checked ? Qt::Unchecked
                                                                      : Qt::Checked);
            }
        }
        return int(QDialog::Accepted);
    });

    Action("smFileAddScheds")->trigger();
    EXPECT_EQ(Form->ShownScheduleList(), std::vector<std::string>{"Hoops.vks"});
    EXPECT_EQ(HighlightedDays(2026, 11), (std::vector<int>{3, 4, 10, 15, 22, 29}));

    Action("PopFileAddSchedules")->trigger();
    EXPECT_TRUE(Form->ShownScheduleList().empty());
    EXPECT_EQ(HighlightedDays(2026, 11), (std::vector<int>{}));
    EXPECT_TRUE(UI.Errors.empty());
}

TEST_F(WidgetPromptsTest, FileLocationsShowsTheDialogMadeAtStartUp) {
    MakeForm();
    std::vector<QDialog*> shown;
    ScopedModalRunner runner([&](QDialog& dialog) {
        shown.push_back(&dialog);
        return int(QDialog::Accepted);
    });
    Action("smFileLocations")->trigger();
    Action("smFileLocations")->trigger();
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[0], shown[1]);
    EXPECT_NE(dynamic_cast<TLocationsDlg*>(shown[0]), nullptr);
    EXPECT_EQ(shown[0]->parent(), Form.get());
}

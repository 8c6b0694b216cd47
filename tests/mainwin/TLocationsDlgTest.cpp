// The file locations dialog: each place shown when it exists at creation, "Unknown" otherwise.
#include "mainwin/TLocationsDlg.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QLabel>
#include <QPushButton>
#include <filesystem>
#include <fstream>

#include "model/Folders.h"
#include "prefs/PrefsFile.h"
#include "support/ScratchSchedulesFolder.h"

namespace {

class TLocationsDlgTest : public ::testing::Test {
  protected:
    void SetUp() override { ProgramFolder = Folder.Root() + "program/"; }
    void TearDown() override { ProgramFolder = PreviousProgram; }

    std::string PreviousProgram = ProgramFolder;
    ScratchSchedulesFolder Folder;
};

TEST_F(TLocationsDlgTest, PlacesThatDoNotExistShowUnknown) {
    std::filesystem::remove_all(SchedulesFolder);
    TLocationsDlg dialog;

    EXPECT_EQ(dialog.windowTitle(), " File Locations");
    EXPECT_EQ(dialog.ProgLabel->text(), QCoreApplication::applicationFilePath());
    EXPECT_EQ(dialog.HelpLabel->text(), "Unknown");
    EXPECT_EQ(dialog.ConfigLabel->text(), "Unknown");
    EXPECT_EQ(dialog.ScheduleLabel->text(), "Unknown");
}

TEST_F(TLocationsDlgTest, ExistingPlacesShowTheirFullPathsTakenOnceAtCreation) {
    std::filesystem::create_directories(ProgramFolder + "help");
    std::ofstream(ProgramFolder + "help/index.html") << "<html></html>";
    std::ofstream(PrefsFilePath()) << "[Master Schedule]\nCount=0\n";
    TLocationsDlg dialog;

    EXPECT_EQ(dialog.HelpLabel->text().toStdString(), ProgramFolder + "help/index.html");
    EXPECT_EQ(dialog.ConfigLabel->text().toStdString(), Folder.Root() + "VelmrCal.cfg");
    EXPECT_EQ(dialog.ScheduleLabel->text().toStdString(), Folder.Root() + "Schedules/");
    EXPECT_TRUE(dialog.ConfigLabel->textInteractionFlags() & Qt::TextSelectableByMouse);

    std::filesystem::remove(PrefsFilePath());
    dialog.show();
    EXPECT_EQ(dialog.ConfigLabel->text().toStdString(), Folder.Root() + "VelmrCal.cfg");
    dialog.CloseBtn->click();
    EXPECT_FALSE(dialog.isVisible());
}

}  // namespace

// The file locations dialog: each place shown when it exists at creation, "Unknown" otherwise;
// and the find dialog's frame.
#include "mainwin/TLocationsDlg.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <filesystem>
#include <fstream>

#include "mainwin/TFindDlg.h"
#include "model/Folders.h"
#include "prefs/PrefsFile.h"
#include "support/ScratchSchedulesFolder.h"

namespace {

// EXPECT rather than ASSERT, since gtest's ASSERT macros only work in functions returning void;
// the failure message carries the name.
const QLabel* Label(const TLocationsDlg& dialog, const char* name) {
    const auto* label = dialog.findChild<QLabel*>(name);
    EXPECT_NE(label, nullptr) << name;
    return label;
}

class TLocationsDlgTest : public ::testing::Test {
  protected:
    // ProgramFolder is the global the dialog uses for the help file; pointing it into the scratch
    // root puts the help file under the test's control, and TearDown puts the old value back.
    void SetUp() override { ProgramFolder = Folder.Root() + "program/"; }
    void TearDown() override { ProgramFolder = PreviousProgram; }

    // Set when the fixture is built, before SetUp changes ProgramFolder, so it holds the value to
    // restore.
    std::string PreviousProgram = ProgramFolder;
    ScratchSchedulesFolder Folder;
};

// With the schedules folder removed and no help or config file, three labels read "Unknown"; the
// program path is always the running executable's.
TEST_F(TLocationsDlgTest, PlacesThatDoNotExistShowUnknown) {
    std::filesystem::remove_all(SchedulesFolder);
    TLocationsDlg dialog;

    EXPECT_EQ(dialog.windowTitle(), " File Locations");
    EXPECT_EQ(Label(dialog, "ProgLabel")->text(), QCoreApplication::applicationFilePath());
    EXPECT_EQ(Label(dialog, "HelpLabel")->text(), "Unknown");
    EXPECT_EQ(Label(dialog, "ConfigLabel")->text(), "Unknown");
    EXPECT_EQ(Label(dialog, "ScheduleLabel")->text(), "Unknown");
}

// Files made before the dialog show their full paths; the config file removed afterwards still
// shows its path, because the labels are filled once when the dialog is created.
TEST_F(TLocationsDlgTest, ExistingPlacesShowTheirFullPathsTakenOnceAtCreation) {
    std::filesystem::create_directories(ProgramFolder + "help");
    std::ofstream(ProgramFolder + "help/index.html") << "<html></html>";
    std::ofstream(PrefsFilePath()) << "[Master Schedule]\nCount=0\n";
    TLocationsDlg dialog;

    EXPECT_EQ(Label(dialog, "HelpLabel")->text().toStdString(), ProgramFolder + "help/index.html");
    EXPECT_EQ(Label(dialog, "ConfigLabel")->text().toStdString(), Folder.Root() + "VelmrCal.cfg");
    EXPECT_EQ(Label(dialog, "ScheduleLabel")->text().toStdString(), Folder.Root() + "Schedules/");
    // Selectable so the user can copy a path.
    EXPECT_TRUE(Label(dialog, "ConfigLabel")->textInteractionFlags() & Qt::TextSelectableByMouse);

    std::filesystem::remove(PrefsFilePath());
    dialog.show();
    EXPECT_EQ(Label(dialog, "ConfigLabel")->text().toStdString(), Folder.Root() + "VelmrCal.cfg");
    // Close hides the dialog.
    dialog.findChild<QPushButton*>("CloseBtn")->click();
    EXPECT_FALSE(dialog.isVisible());
}

// A layout in the application font, a fixed size, a Close button inside a button box, and the four
// caption labels found by name.
TEST_F(TLocationsDlgTest, LaidOutWithAButtonBoxInTheApplicationFont) {
    TLocationsDlg dialog;
    EXPECT_NE(dialog.layout(), nullptr);
    EXPECT_EQ(dialog.font(), QApplication::font());
    EXPECT_EQ(dialog.minimumSize(), dialog.maximumSize());
    const auto* close = dialog.findChild<QPushButton*>("CloseBtn");
    ASSERT_NE(close, nullptr);
    EXPECT_EQ(close->text(), "Close");
    EXPECT_NE(qobject_cast<QDialogButtonBox*>(close->parentWidget()), nullptr);
    for (const char* caption :
         {"ProgCaptionLabel", "HelpCaptionLabel", "ConfigCaptionLabel", "ScheduleCaptionLabel"}) {
        EXPECT_NE(dialog.findChild<QLabel*>(caption), nullptr) << caption;
    }
    // A path longer than the screen is cut at the dialog's edge, not the dialog off the screen.
    EXPECT_LE(dialog.width(), QGuiApplication::primaryScreen()->availableGeometry().width());
}

// Find Next stays disabled until the edit holds text; a click then emits Find once, and FindText
// returns what the edit holds.
TEST(TFindDlgTest, LaidOutWithAButtonBoxAndFindNextOnlyWithAText) {
    TFindDlg dialog;
    EXPECT_NE(dialog.layout(), nullptr);
    EXPECT_EQ(dialog.font(), QApplication::font());
    auto* findNext = dialog.findChild<QPushButton*>("FindNextBtn");
    auto* close = dialog.findChild<QPushButton*>("CloseBtn");
    ASSERT_NE(findNext, nullptr);
    ASSERT_NE(close, nullptr);
    EXPECT_NE(qobject_cast<QDialogButtonBox*>(findNext->parentWidget()), nullptr);
    EXPECT_FALSE(findNext->isEnabled());
    dialog.findChild<QLineEdit*>("FindWhatEdit")->setText("at");
    EXPECT_TRUE(findNext->isEnabled());
    int finds = 0;
    // Counts each emission of Find.
    QObject::connect(&dialog, &TFindDlg::Find, [&finds] { ++finds; });
    findNext->click();
    EXPECT_EQ(finds, 1);
    EXPECT_EQ(dialog.FindText(), "at");
    dialog.show();
    // Close hides the dialog as in the locations dialog.
    close->click();
    EXPECT_FALSE(dialog.isVisible());
}

}  // namespace

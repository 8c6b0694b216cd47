// Start-up with and without shown schedules, the settings-change refresh, the editors' time
// stamps and the orderly close.
#include <QCoreApplication>
#include <QEvent>
#include <QMenu>
#include <QTimer>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "MainWindowFixture.h"
#include "mainwin/TScheduleView.h"
#include "model/Records.h"
#include "platform/AppFolders.h"
#include "platform/FileAge.h"
#include "prefs/PrefsRec.h"

namespace {

// An unopenable file yields "", so a missing preferences file fails the section checks below
// instead of throwing.
std::string ReadText(const std::string& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

}  // namespace

TEST_F(MainWindowTest, FoldersComeFromTheEnvironment) {
    MakeForm();
    // SetUp pointed VELMAR_CALENDAR_DATA at Temp/data/, so DataFolder equals Data exactly,
    // trailing slash included.
    EXPECT_EQ(DataFolder, Data);
    EXPECT_EQ(SchedulesFolder, Data + "Schedules/");
    EXPECT_EQ(ProgramFolder.back(), '/');
    EXPECT_TRUE(std::filesystem::exists(ProgramFolder + "mainwin_tests"));
    // Nothing is created before something is written.
    EXPECT_FALSE(std::filesystem::exists(Data));

    // A value without a trailing slash gets one appended; with the variable unset, the default
    // ends in Velmar/Calendar/.
    qputenv("VELMAR_CALENDAR_DATA", "/tmp/no-slash");
    EXPECT_EQ(DefaultDataFolder(), "/tmp/no-slash/");
    qunsetenv("VELMAR_CALENDAR_DATA");
    EXPECT_TRUE(DefaultDataFolder().ends_with("/Velmar/Calendar/"));
}

TEST_F(MainWindowTest, CloseWritesThePreferencesWithoutTheScheduleList) {
    TVelmarCalendarForm& form = MakeForm();
    EXPECT_TRUE(form.HaveSchedules());
    // A fresh window has schedules, its schedule list view reports Stale, and no schedule is
    // selected (-1).
    EXPECT_TRUE(form.ScheduleListView()->Stale());
    EXPECT_EQ(form.ScheduleListView()->Filter().SelectedSchedule, -1);
    form.resize(420, 380);
    // 0x00112233 is 1122867 in decimal, the form in which the Highlight Color line is looked for
    // below.
    form.Prefs().CalendarViewPrefs.HighlightColor = 0x00112233;
    EXPECT_TRUE(form.close());

    const std::string text = ReadText(Data + "VelmrCal.cfg");
    for (const char* section : {"[General]", "[Calendar]", "[Schedule]", "[ViewWeek]", "[Print]"}) {
        EXPECT_NE(text.find(section), std::string::npos) << section;
    }
    // The shown-schedule list is left out of the file even though the window has schedules.
    EXPECT_EQ(text.find("[Master Schedule]"), std::string::npos);
    EXPECT_NE(text.find("Width=420"), std::string::npos);
    EXPECT_NE(text.find("Highlight Color=1122867"), std::string::npos);
    EXPECT_TRUE(Prompts.Errors.empty());
}

TEST_F(MainWindowTest, SavedLookAndSizeApplyAtStart) {
    // Highlight Color=255 must read back as red (255, 0, 0) and 16777215 as white, so red is the
    // lowest byte of the stored number.
    WritePrefsFile(
        "[General]\nFlyBy=0\n[Calendar]\nLeft=30\nTop=40\nWidth=500\nHeight=450\n"
        "Grid Lines=0\nToolbar=0\nMenu=0\nHighlight Color=255\nBackground Color=16777215\n");
    TVelmarCalendarForm& form = MakeForm();
    EXPECT_EQ(form.size(), QSize(500, 450));
    EXPECT_FALSE(Cal().GridLines());
    EXPECT_EQ(Cal().HighlightColor(), QColor(255, 0, 0));
    EXPECT_EQ(Cal().CellColor(), QColor(255, 255, 255));
    EXPECT_FALSE(Child<QWidget>("CalToolbarPanel")->isVisibleTo(&form));
    EXPECT_FALSE(Child<QWidget>("MainMenu")->isVisibleTo(&form));
    EXPECT_FALSE(Action("smOptionsHints")->isChecked());

    // The option commands toggle the visible view's settings and what they show.
    Action("PopToolbar")->trigger();
    EXPECT_TRUE(Child<QWidget>("CalToolbarPanel")->isVisibleTo(&form));
    // The toolbar comes back without the week buttons, because the calendar view is the one shown.
    EXPECT_FALSE(Child<QWidget>("PrevWeekSBtn")->isVisibleTo(&form));
    EXPECT_TRUE(Action("smOptionsToolbar")->isChecked());
    Action("smOptionsGridLines")->trigger();
    EXPECT_TRUE(Cal().GridLines());
    EXPECT_TRUE(form.Prefs().CalendarViewPrefs.GridLines);
}

TEST_F(MainWindowTest, ShownScheduleIsLoadedAndItsRepeatsHighlighted) {
    std::filesystem::create_directories(Data + "Schedules");
    std::filesystem::copy_file(std::string(VELMAR_FIXTURES) + "Events.vks",
                               Data + "Schedules/Events.vks");
    WritePrefsFile("[Master Schedule]\nCount=1\nFile1=Events.vks\n");
    TVelmarCalendarForm& form = MakeForm();
    ASSERT_TRUE(Prompts.Errors.empty());
    EXPECT_EQ(form.ShownScheduleList(), std::vector<std::string>{"Events.vks"});
    // Wednesday 3 March 2010 starts a weekly entry; 31 January 2010 a monthly one on the 31st;
    // 29 February 2004 a yearly one.
    EXPECT_EQ(HighlightedDays(2010, 2), std::vector<int>{});
    EXPECT_EQ(HighlightedDays(2010, 3), (std::vector<int>{3, 4, 10, 17, 24, 31}));
    // April 2011 has only the weekly Wednesdays, because with 30 days it has no 31st for the
    // monthly entry. February 2012 includes the 29th, which is a Wednesday.
    EXPECT_EQ(HighlightedDays(2011, 4), (std::vector<int>{6, 13, 20, 27}));
    EXPECT_EQ(HighlightedDays(2012, 2), (std::vector<int>{1, 8, 15, 22, 29}));
    // January 2004 is empty because the yearly entry only starts on 29 February 2004.
    EXPECT_EQ(HighlightedDays(2004, 1), std::vector<int>{});
}

TEST_F(MainWindowTest, EditorStampsReloadOnlyWhenAFileChanged) {
    std::filesystem::create_directories(Data + "Schedules");
    const std::string path = Data + "Schedules/Events.vks";
    std::filesystem::copy_file(std::string(VELMAR_FIXTURES) + "Events.vks", path);
    WritePrefsFile("[Master Schedule]\nCount=1\nFile1=Events.vks\n");
    TVelmarCalendarForm& form = MakeForm();
    const tMasterSchedule* before = form.MasterSchedule();
    ASSERT_NE(before, nullptr);

    // TakeAges stores each schedule file's age in AgeBefore, and ReloadIfFilesChanged compares the
    // files against it, keeping the same master schedule object when none differs.
    form.TakeAges(false, false);
    EXPECT_NE(before->Schedules[0]->AgeBefore, 0);
    form.ReloadIfFilesChanged(true);
    EXPECT_EQ(form.MasterSchedule(), before);  // nothing changed: no reload

    form.TakeAges(false, false);
    std::ofstream(path, std::ios::app) << 'x';  // the same second, one byte longer
    form.ReloadIfFilesChanged(true);
    // A new master schedule object shows a reload happened, even though the file only grew by one
    // byte within the same second.
    EXPECT_NE(form.MasterSchedule(), before);
}

TEST_F(MainWindowTest, FileAgeSeesRewritesAndMissingFiles) {
    const std::string path = Temp.path().toStdString() + "/stamp.txt";
    // FileAge returns -1 for a path that does not exist, and also for a folder, as checked at the
    // end.
    EXPECT_EQ(FileAge(path), -1);
    std::ofstream(path) << "one";
    const std::int32_t first = FileAge(path);
    EXPECT_NE(first, -1);
    EXPECT_EQ(FileAge(path), first);
    std::ofstream(path) << "three";
    EXPECT_NE(FileAge(path), first);
    EXPECT_EQ(FileAge(Temp.path().toStdString()), -1);  // a folder is no file
}

TEST_F(MainWindowTest, SettingsChangesRefreshOnceAfterTheyCalmDown) {
    TVelmarCalendarForm& form = MakeForm();
    auto* timer = form.findChild<QTimer*>("AppTimer");
    ASSERT_NE(timer, nullptr);
    EXPECT_EQ(timer->interval(), 1000);
    EXPECT_TRUE(timer->isSingleShot());
    EXPECT_FALSE(timer->isActive());
    SetDate(1990, 3, 3);
    // Two changes in a row only start the one-second single-shot timer, and the calendar is not
    // moved yet, so a burst of setting changes costs one refresh.
    QEvent change(QEvent::LocaleChange);
    QCoreApplication::sendEvent(&form, &change);
    QCoreApplication::sendEvent(&form, &change);
    EXPECT_TRUE(timer->isActive());
    EXPECT_EQ(Shown(), (tDate{1990, 3, 3}));  // nothing at once

    // Calling the timer's slot directly runs the refresh without waiting. It returns the calendar
    // to the fixed today, 15 June 2024, and leaves twelve items in the months menu.
    form.AppTimerTimer();
    EXPECT_FALSE(timer->isActive());
    EXPECT_EQ(Shown(), (tDate{2024, 6, 15}));
    EXPECT_EQ(Child<QMenu>("MonthsPopupMenu")->actions().size(), 12);
}

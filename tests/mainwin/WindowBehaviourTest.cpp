// The window as a user meets it: geometry that survives a close and a maximise, a window pulled
// back from an unplugged screen, the first-start size, right-click and Ctrl+T, the month in the
// title while the toolbar is hidden, and the find dialog that never hides what it found.
#include <QClipboard>
#include <QContextMenuEvent>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "ListViewsFixture.h"
#include "mainwin/TFindDlg.h"
#include "mainwin/TScheduleView.h"
#include "mainwin/ViewGeometry.h"

namespace {

// The geometry keys a section of the preferences file holds.
std::string GeometryKeys(const std::string& path, const std::string& section) {
    // Reads the file line by line and collects the Left, Top, Width, Height and State lines of the
    // named section, each followed by a space, such as "Left=40 Top=60 Width=500 Height=400
    // State=0 ".
    std::ifstream in(path);
    std::string line;
    std::string keys;
    bool inSection = false;
    while (std::getline(in, line)) {
        // A trailing carriage return is dropped so files with CRLF line ends compare the same.
        if (line.ends_with('\r')) {
            line.pop_back();
        }
        if (line.starts_with('[')) {
            // Every header resets the flag, so only the lines up to the next header count.
            inSection = line == "[" + section + "]";
        } else if (inSection && (line.starts_with("Left=") || line.starts_with("Top=") ||
                                 line.starts_with("Width=") || line.starts_with("Height=") ||
                                 line.starts_with("State="))) {
            keys += line + " ";
        }
    }
    return keys;
}

// Qt's available geometry of the primary screen, without the areas the desktop reserves.
QRect Screen() {
    return QGuiApplication::primaryScreen()->availableGeometry();
}

}  // namespace

// Frame margins are 1 left, 20 top, 1 right, 1 bottom. A client at x 99999 ends up at 1280-1-560 =
// 719; one below the bottom at 900-1-460 = 439; one top at 10 moves to 20 so the title bar starts
// at 0; a client too large shrinks to 1280-2 by 900-21 at (1,20); with no screens nothing moves.
TEST(PullOnScreen, MovesAWindowOntoTheNearestScreenWithItsTitleBar) {
    const QList<QRect> one = {QRect(0, 0, 1280, 900)};
    const QList<QRect> two = {QRect(0, 0, 1280, 900), QRect(1280, 0, 1024, 768)};
    const QMargins frame(1, 20, 1, 1);
    struct Case {
        const char* Title;
        QRect Client;
        QList<QRect> Screens;
        QRect Expected;
    } const cases[] = {
        {"on screen stays", QRect(41, 80, 560, 460), one, QRect(41, 80, 560, 460)},
        {"title bar above the top", QRect(11, 10, 560, 460), one, QRect(11, 20, 560, 460)},
        {"unplugged right screen", QRect(99999, 60, 560, 460), one, QRect(719, 60, 560, 460)},
        {"far up and left", QRect(-5000, -5000, 560, 460), one, QRect(1, 20, 560, 460)},
        {"below the bottom", QRect(100, 2000, 560, 460), one, QRect(100, 439, 560, 460)},
        {"nearest of two screens", QRect(3000, 100, 560, 460), two, QRect(1743, 100, 560, 460)},
        {"mostly on the second", QRect(1200, 100, 560, 460), two, QRect(1281, 100, 560, 460)},
        {"larger than the screen", QRect(50, 50, 2000, 1200), one, QRect(1, 20, 1278, 879)},
        {"no screens", QRect(99999, 60, 560, 460), {}, QRect(99999, 60, 560, 460)},
    };
    for (const Case& test : cases) {
        // The case title is printed with any failure.
        EXPECT_EQ(PullOnScreen(test.Client, frame, test.Screens), test.Expected) << test.Title;
    }
}

// The spaced keys become newline-separated lines for the file; after show and close GeometryKeys
// must return the same string, so an untouched window writes back what it read, State=2 being the
// maximised case.
TEST_F(MainWindowTest, AnUnchangedWindowWritesBackTheSameGeometry) {
    struct Case {
        const char* Keys;
        bool Maximized;
    } const cases[] = {
        {"Left=40 Top=60 Width=500 Height=400 State=0 ", false},
        // Maximised, it still keeps the normal rectangle it returns to.
        {"Left=40 Top=60 Width=500 Height=400 State=2 ", true},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.Keys);
        std::string keys = test.Keys;
        std::replace(keys.begin(), keys.end(), ' ', '\n');
        WritePrefsFile("[Calendar]\n" + keys);
        MakeForm().show();
        EXPECT_EQ(Form->isMaximized(), test.Maximized);
        Form->close();
        EXPECT_EQ(GeometryKeys(Data + "VelmrCal.cfg", "Calendar"), test.Keys);
        // Reset so the next case builds a new window from its own file.
        Form.reset();
    }
}

// Switching from the maximised schedule view to the calendar three times gives the calendar its
// own frame at (40,60) and size 520x430 each time, and each return maximises the schedule view
// again.
TEST_F(ListViewsTest, AMaximisedViewKeepsItsOwnNormalGeometry) {
    MakeShownForm(
        "[Calendar]\nLeft=40\nTop=60\nWidth=520\nHeight=430\n"
        "[Schedule]\nLeft=100\nTop=80\nWidth=600\nHeight=350\n");
    ViewSchedule();
    Form->setWindowState(Qt::WindowMaximized);
    for (int round = 0; round < 3; ++round) {
        Action("smCalView")->trigger();
        EXPECT_EQ(Form->frameGeometry().topLeft(), QPoint(40, 60));
        EXPECT_EQ(Form->size(), QSize(520, 430));
        ViewSchedule();
        ASSERT_TRUE(Form->isMaximized());
    }
    // Un-maximised it returns to the schedule view's own rectangle, not the calendar's.
    Form->setWindowState(Qt::WindowNoState);
    // Un-maximised, the schedule view takes its own (100,80) and 600x350; closing while maximised
    // writes that rectangle with State=2.
    EXPECT_EQ(Form->frameGeometry().topLeft(), QPoint(100, 80));
    EXPECT_EQ(Form->size(), QSize(600, 350));
    Form->setWindowState(Qt::WindowMaximized);
    Form->close();
    EXPECT_EQ(GeometryKeys(Data + "VelmrCal.cfg", "Schedule"),
              "Left=100 Top=80 Width=600 Height=350 State=2 ");
}

// Left=99999 and Top=-4000 are off every screen; the whole frame comes back inside the primary
// screen's available area, keeping its 500x400.
TEST_F(MainWindowTest, AWindowSavedOffEveryScreenComesBackOnOne) {
    WritePrefsFile("[Calendar]\nLeft=99999\nTop=-4000\nWidth=500\nHeight=400\n");
    MakeForm().show();
    EXPECT_TRUE(Screen().contains(Form->frameGeometry())) << Form->x() << "," << Form->y();
    EXPECT_EQ(Form->size(), QSize(500, 400));
}

// No file, a file without the section, and a section with only Left and Top all lack Width and
// Height and give FirstStartSize; the empty case writes no file at all.
TEST_F(MainWindowTest, MissingSizeKeysGiveTheRoomyFirstStartSize) {
    for (const char* prefs : {"", "[General]\nNames=2\n", "[Calendar]\nLeft=30\nTop=40\n"}) {
        SCOPED_TRACE(prefs);
        if (*prefs != '\0') {
            WritePrefsFile(prefs);
        }
        MakeForm();
        EXPECT_EQ(Form->size(), TVelmarCalendarForm::FirstStartSize);
        Form.reset();
    }
    WritePrefsFile("[Calendar]\nWidth=500\nHeight=450\n");
    EXPECT_EQ(MakeForm().size(), QSize(500, 450));
}

TEST_F(ListViewsTest, RightClickAnywhereInAViewOpensThePopupMenu) {
    MakeShownForm();
    auto* popup = Child<QMenu>("MainPopupMenu");
    // Sends a mouse context-menu event at (5,5), reports whether the popup opened at that point's
    // global position, and hides it so the next call starts closed.
    auto rightClick = [&](QWidget* widget) {
        const QPoint at(5, 5);
        QContextMenuEvent event(QContextMenuEvent::Mouse, at, widget->mapToGlobal(at));
        QApplication::sendEvent(widget, &event);
        const bool opened = popup->isVisible();
        EXPECT_EQ(popup->pos(), widget->mapToGlobal(at));
        popup->hide();
        return opened;
    };
    EXPECT_TRUE(rightClick(&Cal()));
    EXPECT_TRUE(rightClick(Child<QWidget>("CalToolbarPanel")));
    ViewSchedule();
    EXPECT_TRUE(rightClick(Grid().viewport()));
    EXPECT_TRUE(rightClick(Child<QWidget>("ScheduleToolbar")));
    Action("smWeekView")->trigger();
    EXPECT_TRUE(rightClick(WeekGrid().viewport()));
}

// The window must be active for the key presses to reach its shortcuts; both Ctrl+T and Alt+T move
// from 3 March 1999 to the fixture's today, 15 June 2024.
TEST_F(MainWindowTest, CtrlTShowsTodayAsAltTDoes) {
    TVelmarCalendarForm& form = MakeForm();
    form.show();
    QApplication::setActiveWindow(&form);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    for (const QKeyCombination key :
         {Qt::ControlModifier | Qt::Key_T, Qt::AltModifier | Qt::Key_T}) {
        SetDate(1999, 3, 3);
        QTest::keyClick(&form, key.key(), key.keyboardModifiers());
        EXPECT_EQ(Shown(), (tDate{2024, 6, 15}));
    }
}

// Hiding the calendar toolbar adds " - <month> <year>" to the title, which follows the year steps;
// the schedule view shows the plain title; in the week view PopToolbar shows the week toolbar and
// the title turns plain.
TEST_F(ListViewsTest, WithoutTheToolbarTheTitleShowsMonthAndYear) {
    MakeShownForm("[ViewWeek]\nToolbar=0\n");
    const QString plain = " Velmar Calendar";
    const QString june = plain + " - " + QLocale().standaloneMonthName(6) + " 2024";
    EXPECT_EQ(Form->windowTitle(), plain);
    Action("smOptionsToolbar")->trigger();
    EXPECT_EQ(Form->windowTitle(), june);
    Action("smCalNextYear")->trigger();
    EXPECT_EQ(Form->windowTitle(), plain + " - " + QLocale().standaloneMonthName(6) + " 2025");
    Action("smCalPrevYear")->trigger();
    // The schedule view shows no month at all; the week view keeps its own toolbar choice.
    ViewSchedule();
    EXPECT_EQ(Form->windowTitle(), plain);
    Action("smCalView")->trigger();
    EXPECT_EQ(Form->windowTitle(), june);
    Action("smWeekView")->trigger();
    EXPECT_EQ(Form->windowTitle(), june);
    Action("PopToolbar")->trigger();
    EXPECT_EQ(Form->windowTitle(), plain);
    // The copies stay headed by the plain caption.
    Action("smOptionsToolbar")->trigger();
    Action("smEditCopy")->trigger();
    EXPECT_TRUE(QGuiApplication::clipboard()->text().startsWith(plain + ": Games/Events"));
}

// The find dialog's frame starts no higher than the menu bar's bottom; searching "dallas" from row
// 1 selects row 2, then row 5, and neither time does the dialog's frame overlap the selected row's
// area.
TEST_F(ListViewsTest, FindDialogStaysClearOfTheMenuBarAndTheRowItFound) {
    MakeShownForm("[Schedule]\nLeft=40\nTop=60\nWidth=600\nHeight=350\n");
    ViewSchedule();
    Action("smEditSchedSearch")->trigger();
    TFindDlg* find = Form->FindDialog();
    ASSERT_NE(find, nullptr);
    const QWidget* menuBar = Form->menuBar();
    EXPECT_GE(find->frameGeometry().top(), menuBar->mapToGlobal(QPoint(0, menuBar->height())).y());
    Grid().SelectRow(1);
    find->findChild<QLineEdit*>("FindWhatEdit")->setText("dallas");
    for (int expected : {2, 5}) {
        find->findChild<QPushButton*>("FindNextBtn")->click();
        ASSERT_EQ(Grid().SelectedRow(), expected);
        const QRect row = Form->ScheduleListView()->CurrentRowArea();
        ASSERT_FALSE(row.isEmpty());
        EXPECT_FALSE(find->frameGeometry().intersects(row)) << "row " << expected;
    }
}

// Paused holds one event flagged inactive; it still loads without error, is the third choice in
// the schedule box and stays in the shown list.
TEST_F(ListViewsTest, AScheduleWhoseEntriesAreAllInactiveIsInTheFilter) {
    WriteSchedules();
    tSchedule paused;
    paused.Kind = skNoName;
    paused.Description = "Paused";
    paused.Games.push_back(Event("Rest", gfOnce, 2010, 3, 1));
    paused.Games.back()->Flags |= gfInactive;
    ASSERT_TRUE(WriteSchedule(paused, 0, Data + "Schedules/Paused.vks", NoProgress()));
    WritePrefsFile("[Master Schedule]\nCount=2\nFile1=Chess.vks\nFile2=Paused.vks\n");
    MakeForm();
    EXPECT_TRUE(Prompts.Errors.empty());
    ViewSchedule();
    QComboBox* schedules = Form->ScheduleListView()->ScheduleTypeBox();
    ASSERT_EQ(schedules->count(), 3);
    EXPECT_EQ(schedules->itemText(2), "Paused");
    ChooseSchedule(2);
    // Choosing Paused lists only the blank row, since its single entry is inactive.
    EXPECT_EQ(Column(Grid(), 1), std::vector<std::string>{""});
    EXPECT_EQ(Form->ShownScheduleList(), (std::vector<std::string>{"Chess.vks", "Paused.vks"}));
}

// The main menu and the pop-up menu: every item, caption and short-cut, and the keys reaching
// the right command whichever menu shows them.
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QTest>

#include "MainWindowFixture.h"
#include "prefs/PrefsRec.h"

namespace {

// One expected menu entry: the object name, the caption with & before its mnemonic, the key text
// that QKeySequence parses, and whether the item can be checked.
struct tItem {
    const char* Name;
    const char* Caption;
    const char* Shortcut;  // portable text, "" for none
    bool Checkable;
};

// Each item here must be reachable from the MainMenu bar through its submenus. Help contents,
// overview, About and similar items are only checked to exist.
const tItem MainItems[] = {
    {"smFileAddScheds", "&Select Schedules...", "", false},
    {"smFilePreview", "Print Pre&view...", "", false},
    {"smFilePrint", "&Print...", "", false},
    {"smFilePrinterSetup", "Printer Set&up...", "", false},
    {"smFileLocations", "File &Locations...", "", false},
    {"smFileExit", "E&xit", "Alt+X", false},
    {"smEditCreateSchedule", "Create S&chedule...", "", false},
    {"smEditEditSchedule", "Edit &Schedule...", "", false},
    {"smEditCreateNames", "Create N&ames File...", "", false},
    {"smEditEditNames", "Edit &Names File...", "", false},
    {"smEditCopy", "&Copy", "", false},
    {"smEditSchedSearch", "Searc&h Schedule", "", false},
    {"smEditChooseMonth", "Choose Month...", "F11", false},
    {"smEditChooseYear", "Choose Year...", "F12", false},
    {"smCalView", "&Calendar", "Ctrl+C", false},
    {"smSchedView", "&Schedule", "Ctrl+S", false},
    {"smWeekView", "&Week", "Ctrl+W", false},
    {"smCalNextMon", "Next Mont&h", "Alt+M", false},
    {"smCalPrevMon", "Previous &Month", "Shift+Alt+M", false},
    {"smCalNextYear", "Next Yea&r", "Alt+Y", false},
    {"smCalPrevYear", "Previous &Year", "Shift+Alt+Y", false},
    {"smCalToday", "&Today", "Alt+T", false},
    {"smWeekPrev7", "Previous 7 &Days", "Shift+Alt+D", false},
    {"smWeekNext7", "Next 7 D&ays", "Alt+D", false},
    {"smOptionsPlaceNames", "First/&Place Names", "", true},
    {"smOptionsTeamNames", "Last/&Team Names", "", true},
    {"smOptionsCombinedNames", "&Combined Names", "", true},
    {"smOptionsLongDates", "&Long Dates", "", true},
    {"smOptionsShowDayNames", "Show &Day Names", "", true},
    {"smOptionsFont", "&Font...", "", false},
    {"smOptionsCalColorHighlight", "&Highlight Color...", "", false},
    {"smOptionsCalColorBackground", "&Background Color...", "", false},
    {"smOptionsGridLines", "&Grid Lines", "", true},
    {"smOptionsToolbar", "Show Tool&bar", "", true},
    {"smOptionsMainMenu", "Show Top &Menu", "", true},
    {"smOptionsHints", "Show Fly-by &Hints", "", true},
    {"smHelpVisitWeb", "&Visit Web Site...", "", false},
};

// The pop-up repeats many main-menu commands under Pop names, sometimes with a different caption
// ("Pre&view..." against "Print Pre&view..."), and adds F1 on PopHelpHelp. Each must be reachable
// from MainPopupMenu.
const tItem PopupItems[] = {
    {"PopFileAddSchedules", "&Select Schedules...", "", false},
    {"PopPreview", "Pre&view...", "", false},
    {"PopPrint", "&Print...", "", false},
    {"PopFilePrinterSetup", "Printer &Setup...", "", false},
    {"PopFileExit", "E&xit", "Alt+X", false},
    {"PopCreateSchedule", "Create S&chedule...", "", false},
    {"PopEditSchedule", "Edit &Schedule...", "", false},
    {"PopCreateNames", "Create N&ames File...", "", false},
    {"PopEditNames", "Edit &Names File...", "", false},
    {"PopHelpHelp", "&Help", "F1", false},
    {"PopCopy", "Cop&y", "", false},
    {"PopSearchSchedule", "Searc&h...", "", false},
    {"PopViewCalendar", "View &Calendar", "Ctrl+C", false},
    {"PopViewSchedule", "View &Schedule", "Ctrl+S", false},
    {"PopViewWeek", "View &Week", "Ctrl+W", false},
    {"PopNextMonth", "Next Mont&h", "Alt+M", false},
    {"PopPreviousMonth", "Previous &Month", "Shift+Alt+M", false},
    {"PopNextYear", "Next Yea&r", "Alt+Y", false},
    {"PopPreviousYear", "Previous &Year", "Shift+Alt+Y", false},
    {"PopToday", "&Today", "Alt+T", false},
    {"PopWeekPrev7", "Previous 7 &Days", "Shift+Alt+D", false},
    {"PopWeekNext7", "Next 7 D&ays", "Alt+D", false},
    {"PopChooseMonth", "Choose Month...", "F11", false},
    {"PopChooseYear", "Choose Year...", "F12", false},
    {"PopPlaceNames", "First/&Place Names", "", true},
    {"PopTeamNames", "Last/&Team Names", "", true},
    {"PopCombinedNames", "&Combined Names", "", true},
    {"PopLongDates", "&Long Dates", "", true},
    {"PopShowDayNames", "Show &Day Names", "", true},
    {"PopFont", "&Font...", "", false},
    {"PopOptionsColorsHighlight", "&Highlight Color...", "", false},
    {"PopOptionsColorsBackground", "&Background Color...", "", false},
    {"PopGridLines", "&Grid Lines", "", true},
    {"PopToolbar", "Show Tool&bar", "", true},
    {"PopMainMenu", "Show Top &Menu", "", true},
    {"PopHints", "Show Fly-by &Hints", "", true},
};

// Every action reachable from a menu bar or menu, through its submenus.
QList<QAction*> Reachable(const QWidget* menu) {
    // Each action is listed before the actions of its submenu, and submenus are followed to any
    // depth, so an item inside File or Options counts as reachable from the bar.
    QList<QAction*> found;
    for (QAction* action : menu->actions()) {
        found.append(action);
        if (action->menu() != nullptr) {
            found.append(Reachable(action->menu()));
        }
    }
    return found;
}

}  // namespace

TEST_F(MainWindowTest, EveryMenuItemHasItsCaptionShortcutAndKind) {
    MakeForm();
    auto* mainMenu = Child<QMenuBar>("MainMenu");
    auto* popup = Child<QMenu>("MainPopupMenu");
    // The item is found by name anywhere on the form and then checked against the given menu, so a
    // correctly named item attached to the wrong menu still fails.
    auto check = [&](const tItem& item, const QWidget* menu) {
        SCOPED_TRACE(item.Name);
        QAction* action = Action(item.Name);
        ASSERT_NE(action, nullptr);
        EXPECT_EQ(action->text(), QString(item.Caption));
        // QKeySequence("") is empty, so items listed with no short-cut must have none set.
        EXPECT_EQ(action->shortcut(), QKeySequence(item.Shortcut));
        EXPECT_EQ(action->isCheckable(), item.Checkable);
        EXPECT_TRUE(Reachable(menu).contains(action));
    };
    for (const tItem& item : MainItems) {
        check(item, mainMenu);
    }
    for (const tItem& item : PopupItems) {
        check(item, popup);
    }
    for (const char* name : {"smHelpContents", "smHelpOverview", "smHelpCommands",
                             "smHelpOnCalHelp", "smHelpAbout", "PopAbout"}) {
        EXPECT_NE(Action(name), nullptr) << name;
    }
}

TEST_F(MainWindowTest, NameItemsAreExclusiveAndFollowThePreference) {
    // Names=2 checks Last/Team Names in both menus. Fly-by Hints shows as checked although the
    // file does not mention it.
    WritePrefsFile("[General]\nNames=2\nLong Dates=1\n");
    MakeForm();
    EXPECT_TRUE(Action("smOptionsTeamNames")->isChecked());
    EXPECT_TRUE(Action("PopTeamNames")->isChecked());
    EXPECT_FALSE(Action("smOptionsPlaceNames")->isChecked());
    EXPECT_TRUE(Action("smOptionsLongDates")->isChecked());
    EXPECT_FALSE(Action("PopShowDayNames")->isChecked());
    EXPECT_TRUE(Action("smOptionsHints")->isChecked());
    // Choosing Combined Names sets the preference to 3 and unchecks Team Names in both menus, so
    // the name items act as one exclusive choice kept in step across the two menus.
    Action("smOptionsCombinedNames")->trigger();
    EXPECT_EQ(Form->Prefs().Names, 3);
    EXPECT_FALSE(Action("smOptionsTeamNames")->isChecked());
    EXPECT_TRUE(Action("PopCombinedNames")->isChecked());
    EXPECT_FALSE(Action("PopTeamNames")->isChecked());
}

// Both menus show the same keys; only one of each pair may own it, or neither would fire.
TEST_F(MainWindowTest, ShortcutsStepTheCalendarWithOrWithoutTheTopMenu) {
    TVelmarCalendarForm& form = MakeForm();
    form.show();
    // The form must be the active window for key clicks to reach its short-cuts.
    QApplication::setActiveWindow(&form);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    SetDate(2024, 6, 15);
    // Alt+M steps 15 June 2024 to 15 July 2024; Shift+Alt+Y then goes back to 15 July 2023.
    QTest::keyClick(&form, Qt::Key_M, Qt::AltModifier);
    EXPECT_EQ(Shown(), (tDate{2024, 7, 15}));
    QTest::keyClick(&form, Qt::Key_Y, Qt::AltModifier | Qt::ShiftModifier);
    EXPECT_EQ(Shown(), (tDate{2023, 7, 15}));

    // With the menu bar hidden, Alt+T must still work, returning to the fixed today, 15 June 2024.
    Action("smOptionsMainMenu")->trigger();
    ASSERT_TRUE(Child<QMenuBar>("MainMenu")->isHidden());
    QTest::keyClick(&form, Qt::Key_T, Qt::AltModifier);
    EXPECT_EQ(Shown(), (tDate{2024, 6, 15}));
}

TEST_F(MainWindowTest, MenusShowOnlyWhatTheCalendarViewUses) {
    MakeForm();
    // Emitting aboutToShow runs each menu's visibility update without opening it. In the calendar
    // view, its own view item, the week commands, Copy and Long Dates are hidden, while month
    // stepping, Choose Year and the colours submenu stay visible.
    emit Child<QMenu>("mmView")->aboutToShow();
    EXPECT_FALSE(Action("smCalView")->isVisible());
    EXPECT_TRUE(Action("smSchedView")->isVisible());  // the default schedule is loaded
    EXPECT_TRUE(Action("smCalNextMon")->isVisible());
    EXPECT_FALSE(Action("smWeekNext7")->isVisible());
    emit Child<QMenu>("mmEdit")->aboutToShow();
    EXPECT_FALSE(Action("smEditCopy")->isVisible());
    EXPECT_TRUE(Action("smEditChooseYear")->isVisible());
    emit Child<QMenu>("mmOptions")->aboutToShow();
    EXPECT_FALSE(Action("smOptionsLongDates")->isVisible());
    EXPECT_TRUE(Action("smOptionsCalColorsItem")->isVisible());
    emit Child<QMenu>("MainPopupMenu")->aboutToShow();
    EXPECT_FALSE(Action("PopFile")->isVisible());  // the top menu is shown
    EXPECT_FALSE(Action("PopCopy")->isVisible());
    EXPECT_TRUE(Action("PopChooseMonth")->isVisible());
}

TEST_F(MainWindowTest, AltF10OpensThePopupMenuAtTheViewsCorner) {
    TVelmarCalendarForm& form = MakeForm();
    form.show();
    QApplication::setActiveWindow(&form);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    auto* popup = Child<QMenu>("MainPopupMenu");
    // Only a release of Alt+F10 is sent to the calendar. The pop-up must open at point (1, 1) of
    // the views area in global coordinates.
    QTest::keyRelease(Form->Calendar(), Qt::Key_F10, Qt::AltModifier);
    ASSERT_TRUE(popup->isVisible());
    EXPECT_EQ(popup->pos(), Child<QWidget>("ViewsArea")->mapToGlobal(QPoint(1, 1)));
    // The pop-up is hidden again so it does not stay open after the test.
    popup->hide();
}

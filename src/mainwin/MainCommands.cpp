// The main window's command table and the places of its items in the main menu and the pop-up
// menu. A command is one row: its main-menu item and pop-up twin, captions, short-cuts, the rules
// that show and check them, and what it does.
#include <QAction>
#include <QMenu>
#include <QMenuBar>

#include "mainwin/TCommandTable.h"
#include "mainwin/TVelmarCalendarForm.h"
#include "platform/HelpViewer.h"
#include "printing/PrintCommands.h"

namespace {

// True in the week and schedule views, the two list views. Items such as Copy and the name and
// date options show only there.
bool Lists(const tCommandState& s) {
    return s.View != tViewKind::Calendar;
}
// Governs the Calendar Colors submenu entry, so its two color commands are reachable only in the
// calendar view.
bool CalendarOnly(const tCommandState& s) {
    return s.View == tViewKind::Calendar;
}
// Only the schedule view can be searched.
bool ScheduleOnly(const tCommandState& s) {
    return s.View == tViewKind::Schedule;
}
// The seven-day steps belong to the week view alone.
bool WeekOnly(const tCommandState& s) {
    return s.View == tViewKind::Week;
}
// Keeps the month, year and today commands out of the schedule view, where StepCalendar would
// return without doing anything anyway.
bool NotSchedule(const tCommandState& s) {
    return s.View != tViewKind::Schedule;
}
// TopMenu is filled in by the state lambda of BuildMenus as "the main menu bar is not hidden". The
// pop-up's own File, Edit and Help therefore appear exactly when the bar is gone.
bool NoTopMenu(const tCommandState& s) {
    return !s.TopMenu;
}
// The checks of the options that belong to the visible view.
bool GridLinesOn(const tCommandState& s) {
    // WithViewPrefs hands the prefs record of s.View to the generic lambda, so each view keeps its
    // own grid-lines, toolbar and menu setting. The check follows whichever view is visible.
    // s.Prefs is dereferenced, so it must not be null.
    return WithViewPrefs(*s.Prefs, s.View, [](const auto& view) { return view.GridLines; });
}
bool ToolbarOn(const tCommandState& s) {
    return WithViewPrefs(*s.Prefs, s.View, [](const auto& view) { return view.Toolbar; });
}
bool MenuOn(const tCommandState& s) {
    return WithViewPrefs(*s.Prefs, s.View, [](const auto& view) { return view.Menu; });
}

}  // namespace

// Each row names its main-menu item in Main and its pop-up twin in Pop, where an empty string
// means no item on that side; BuildMenus places items by these names. A row with a null Caption
// and no Handler stands for a dividing line or submenu entry that BuildMenus creates under the
// same name, so only its Visible rule concerns it. Some rows carry a second text in PopCaption,
// such as "Pre&view..." beside "Print Pre&view...". In the three name options, Checked compares
// Prefs->Names with the same 1, 2 or 3 that the handler passes to smOptionsNamesClick.
std::vector<tCommand> TVelmarCalendarForm::CommandRows() {
    return {
        // File
        {.Main = "smFileAddScheds",
         .Pop = "PopFileAddSchedules",
         .Caption = "&Select Schedules...",
         .HelpContext = 412,
         .Handler = [this] { smFileAddRemoveSchedsClick(); }},
        {.Main = "smFilePreview",
         .Pop = "PopPreview",
         .Caption = "Print Pre&view...",
         .PopCaption = "Pre&view...",
         .Handler = [this] { PrintPreviewClick(true); }},
        {.Main = "smFilePrint",
         .Pop = "PopPrint",
         .Caption = "&Print...",
         .Handler = [this] { PrintPreviewClick(false); }},
        {.Main = "smFilePrinterSetup",
         .Pop = "PopFilePrinterSetup",
         .Caption = "Printer Set&up...",
         .PopCaption = "Printer &Setup...",
         .Handler = [] { smFilePrinterSetupClick(); }},
        {.Main = "smFileLocations",
         .Pop = "",
         .Caption = "File &Locations...",
         .Handler = [this] { smFileLocationsClick(); }},
        // Interchange with other calendars: placed after the File menu's own items.
        {.Main = "smFileExportICalendar",
         .Pop = "",
         .Caption = "&Export to iCalendar...",
         .Handler = [this] { ExportICalendarClick(); }},
        {.Main = "smFileImportICalendar",
         .Pop = "",
         .Caption = "&Import from iCalendar...",
         .Handler = [this] { ImportICalendarClick(); }},
        {.Main = "smFileExit",
         .Pop = "PopFileExit",
         .Caption = "E&xit",
         .Keys = "Alt+X",
         .Handler = [this] { close(); }},
        // Edit
        {.Main = "smEditCreateSchedule",
         .Pop = "PopCreateSchedule",
         .Caption = "Create S&chedule...",
         .Handler = [this] { RunEditor(tEditorKind::Schedule, false); }},
        {.Main = "smEditEditSchedule",
         .Pop = "PopEditSchedule",
         .Caption = "Edit &Schedule...",
         .Handler = [this] { RunEditor(tEditorKind::Schedule, true); }},
        {.Main = "smEditCreateNames",
         .Pop = "PopCreateNames",
         .Caption = "Create N&ames File...",
         .Handler = [this] { RunEditor(tEditorKind::Names, false); }},
        {.Main = "smEditEditNames",
         .Pop = "PopEditNames",
         .Caption = "Edit &Names File...",
         .Handler = [this] { RunEditor(tEditorKind::Names, true); }},
        {.Main = "EditDividingLine",
         .Pop = "PopEditDividingLine",
         .Caption = nullptr,
         .Visible = Lists},
        {.Main = "smEditCopy",
         .Pop = "PopCopy",
         .Caption = "&Copy",
         .PopCaption = "Cop&y",
         .Visible = Lists,
         .Handler = [this] { CopyClick(); }},
        {.Main = "smEditSchedSearch",
         .Pop = "PopSearchSchedule",
         .Caption = "Searc&h Schedule",
         .PopCaption = "Searc&h...",
         .Visible = ScheduleOnly,
         .Handler = [this] { SearchScheduleClick(); }},
        {.Main = "smEditChooseDividingLine",
         .Pop = "PopChooseDividingLine",
         .Caption = nullptr,
         .Visible = NotSchedule},
        {.Main = "smEditChooseMonth",
         .Pop = "PopChooseMonth",
         .Caption = "Choose Month...",
         .Keys = "F11",
         .Visible = NotSchedule,
         .Handler = [this] { MonthLabelBtnClick(); }},
        {.Main = "smEditChooseYear",
         .Pop = "PopChooseYear",
         .Caption = "Choose Year...",
         .Keys = "F12",
         .Visible = NotSchedule,
         .Handler = [this] { YearLabelBtnClick(); }},
        // View
        {.Main = "smCalView",
         .Pop = "PopViewCalendar",
         .Caption = "&Calendar",
         .PopCaption = "View &Calendar",
         .Keys = "Ctrl+C",
         .Visible = Lists,
         .Handler = [this] { smViewCalSched(2); }},
        {.Main = "smSchedView",
         .Pop = "PopViewSchedule",
         .Caption = "&Schedule",
         .PopCaption = "View &Schedule",
         .Keys = "Ctrl+S",
         .Visible =
             [](const tCommandState& s) {
                 // The schedule and week views are offered only while schedules are loaded and
                 // that view is not already showing. The calendar row uses Lists instead, so it is
                 // offered from either list view whether or not schedules are loaded.
                 return s.HaveSchedules && s.View != tViewKind::Schedule;
             },
         .Handler = [this] { smViewCalSched(1); }},
        {.Main = "smWeekView",
         .Pop = "PopViewWeek",
         .Caption = "&Week",
         .PopCaption = "View &Week",
         .Keys = "Ctrl+W",
         .Visible =
             [](const tCommandState& s) { return s.HaveSchedules && s.View != tViewKind::Week; },
         .Handler = [this] { smViewWeekClick(); }},
        {.Main = "ViewDividingLine",
         .Pop = "PopDividingLine",
         .Caption = nullptr,
         .Visible = NotSchedule},
        {.Main = "smCalNextMon",
         .Pop = "PopNextMonth",
         .Caption = "Next Mont&h",
         .Keys = "Alt+M",
         .Visible = NotSchedule,
         .Handler = [this] { NextMonthClick(); }},
        {.Main = "smCalPrevMon",
         .Pop = "PopPreviousMonth",
         .Caption = "Previous &Month",
         .Keys = "Shift+Alt+M",
         .Visible = NotSchedule,
         .Handler = [this] { PrevMonthClick(); }},
        {.Main = "smCalNextYear",
         .Pop = "PopNextYear",
         .Caption = "Next Yea&r",
         .Keys = "Alt+Y",
         .Visible = NotSchedule,
         .Handler = [this] { NextYearClick(); }},
        {.Main = "smCalPrevYear",
         .Pop = "PopPreviousYear",
         .Caption = "Previous &Year",
         .Keys = "Shift+Alt+Y",
         .Visible = NotSchedule,
         .Handler = [this] { PrevYearClick(); }},
        {.Main = "smCalToday",
         .Pop = "PopToday",
         .Caption = "&Today",
         .Keys = "Alt+T; Ctrl+T",  // the Today button's hint names Ctrl+T
         .Visible = NotSchedule,
         .Handler = [this] { TodayBtnClick(); }},
        {.Main = "smWeekPrev7",
         .Pop = "PopWeekPrev7",
         .Caption = "Previous 7 &Days",
         .Keys = "Shift+Alt+D",
         .Visible = WeekOnly,
         .Handler = [this] { smWeekNextPrev7Days(false); }},
        {.Main = "smWeekNext7",
         .Pop = "PopWeekNext7",
         .Caption = "Next 7 D&ays",
         .Keys = "Alt+D",
         .Visible = WeekOnly,
         .Handler = [this] { smWeekNextPrev7Days(true); }},
        // Options
        {.Main = "smOptionsPlaceNames",
         .Pop = "PopPlaceNames",
         .Caption = "First/&Place Names",
         .Visible = Lists,
         .Checked = [](const tCommandState& s) { return s.Prefs->Names == 1; },
         .Radio = true,
         .Handler = [this] { smOptionsNamesClick(1); }},
        {.Main = "smOptionsTeamNames",
         .Pop = "PopTeamNames",
         .Caption = "Last/&Team Names",
         .Visible = Lists,
         .Checked = [](const tCommandState& s) { return s.Prefs->Names == 2; },
         .Radio = true,
         .Handler = [this] { smOptionsNamesClick(2); }},
        {.Main = "smOptionsCombinedNames",
         .Pop = "PopCombinedNames",
         .Caption = "&Combined Names",
         .Visible = Lists,
         .Checked = [](const tCommandState& s) { return s.Prefs->Names == 3; },
         .Radio = true,
         .Handler = [this] { smOptionsNamesClick(3); }},
        {.Main = "OptionsNamesDividingLine",
         .Pop = "PopOptionsNamesDividingLine",
         .Caption = nullptr,
         .Visible = Lists},
        {.Main = "smOptionsLongDates",
         .Pop = "PopLongDates",
         .Caption = "&Long Dates",
         .Visible = Lists,
         .Checked = [](const tCommandState& s) { return s.Prefs->LongDates; },
         .Handler = [this] { smOptionsLongDatesClick(); }},
        {.Main = "smOptionsShowDayNames",
         .Pop = "PopShowDayNames",
         .Caption = "Show &Day Names",
         .Visible = Lists,
         .Checked = [](const tCommandState& s) { return s.Prefs->ShowDayNames; },
         .Handler = [this] { smOptionsShowDayNamesClick(); }},
        {.Main = "OptionsDatesDividingLine",
         .Pop = "PopOptionsDatesDividingLine",
         .Caption = nullptr,
         .Visible = Lists},
        {.Main = "smOptionsFont",
         .Pop = "PopFont",
         .Caption = "&Font...",
         .Handler = [this] { smOptionsFontClick(); }},
        {.Main = "smOptionsCalColorsItem",
         .Pop = "PopOptionsColors",
         .Caption = nullptr,
         .Visible = CalendarOnly},
        {.Main = "smOptionsCalColorHighlight",
         .Pop = "PopOptionsColorsHighlight",
         .Caption = "&Highlight Color...",
         .Handler = [this] { smOptionsCalColorHighlightClick(); }},
        {.Main = "smOptionsCalColorBackground",
         .Pop = "PopOptionsColorsBackground",
         .Caption = "&Background Color...",
         .Handler = [this] { smOptionsCalColorBackgroundClick(); }},
        {.Main = "smOptionsGridLines",
         .Pop = "PopGridLines",
         .Caption = "&Grid Lines",
         .Checked = GridLinesOn,
         .Handler = [this] { smOptionsGridLinesClick(); }},
        {.Main = "smOptionsToolbar",
         .Pop = "PopToolbar",
         .Caption = "Show Tool&bar",
         .Checked = ToolbarOn,
         .Handler = [this] { smOptionsToolbarClick(); }},
        {.Main = "smOptionsMainMenu",
         .Pop = "PopMainMenu",
         .Caption = "Show Top &Menu",
         .Checked = MenuOn,
         .Handler = [this] { smOptionsMainMenuClick(); }},
        {.Main = "smOptionsHints",
         .Pop = "PopHints",
         .Caption = "Show Fly-by &Hints",
         .Checked = [](const tCommandState& s) { return s.Prefs->FlyBy; },
         .Handler = [this] { smOptionsHintsClick(); }},
        // Help
        {.Main = "smHelpContents",
         .Pop = "",
         .Caption = "&Contents",
         .Handler = [] { ShowHelpContents(); }},
        {.Main = "smHelpOverview",
         .Pop = "",
         .Caption = "&Overview",
         .Handler = [] { ShowHelpOverview(); }},
        {.Main = "smHelpCommands",
         .Pop = "",
         .Caption = "&Menu Commands",
         .Handler = [] { ShowHelpCommands(); }},
        {.Main = "smHelpOnCalHelp",
         .Pop = "",
         .Caption = "Help on Calendar &Help",
         .Handler = [] { ShowHelpOnHelp(); }},
        {.Main = "",
         .Pop = "PopHelpHelp",
         .Caption = "&Help",
         .Keys = "F1",
         .Handler = [] { ShowHelpContents(); }},
        {.Main = "smHelpVisitWeb",
         .Pop = "",
         .Caption = "&Visit Web Site...",
         .Handler = [this] { smHelpVisitWebClick(); }},
        {.Main = "smHelpAbout",
         .Pop = "PopAbout",
         .Caption = "&About Velmar Calendar...",
         .Handler = [this] { smHelpAboutClick(); }},
        // The pop-up menu's own File, Edit and Help stand in for a hidden top menu.
        {.Main = "", .Pop = "PopFile", .Caption = nullptr, .Visible = NoTopMenu},
        {.Main = "", .Pop = "PopEdit", .Caption = nullptr, .Visible = NoTopMenu},
        {.Main = "", .Pop = "PopHelp", .Caption = nullptr, .Visible = NoTopMenu},
        {.Main = "", .Pop = "PopFileDividingLine", .Caption = nullptr, .Visible = NoTopMenu},
    };
}

// Creates the command table, then the menu bar and the pop-up menu, and places each row's item by
// name into its menu. The order of Place calls on one menu is the order in which their items
// appear.
void TVelmarCalendarForm::BuildMenus() {
    // Each call of the state lambda builds a fresh state from the visible view, haveSchedules_,
    // whether the bar is hidden, and the current prefs. It reads mainMenu_, which is set only a
    // few lines below, so the lambda may be called only after that point.
    commands_ = new TCommandTable(this, CommandRows(), [this] {
        return tCommandState{VisibleView(), haveSchedules_, !mainMenu_->isHidden(), &Prefs()};
    });
    TCommandTable& table = *commands_;

    mainMenu_ = new QMenuBar(this);
    mainMenu_->setObjectName("MainMenu");
    setMenuBar(mainMenu_);
    // Adds a top-level menu with the given caption to the bar and gives it an object name.
    auto menu = [this](const char* name, const char* caption) {
        QMenu* made = mainMenu_->addMenu(caption);
        made->setObjectName(name);
        return made;
    };
    // A submenu whose item is named itemName.
    auto submenu = [](QMenu* parent, const char* caption, const QString& name,
                      const char* itemName) {
        QMenu* made = parent->addMenu(caption);
        made->setObjectName(name);
        made->menuAction()->setObjectName(itemName);
        return made;
    };
    // A leading '-' asks for a dividing line named by the rest of the text. "-EditDividingLine"
    // further down matches the caption-less row that shares Copy's Lists rule, while lines such as
    // "-FileExitDividingLine" match no row. The iCalendar items follow Exit behind their own line.
    table.Place(menu("mmFile", "&File"),
                {"smFileAddScheds", "-FilePrintDividingLine", "smFilePreview", "smFilePrint",
                 "smFilePrinterSetup", "-FileLocationsDividingLine", "smFileLocations",
                 "-FileExitDividingLine", "smFileExit", "-FileInterchangeDividingLine",
                 "smFileExportICalendar", "smFileImportICalendar"});
    table.Place(menu("mmEdit", "&Edit"),
                {"smEditCreateSchedule", "smEditEditSchedule", "smEditCreateNames",
                 "smEditEditNames", "-EditDividingLine", "smEditCopy", "smEditSchedSearch",
                 "-smEditChooseDividingLine", "smEditChooseMonth", "smEditChooseYear"});
    // The seven-day steps close the View menu after Today and show only in the week view.
    table.Place(menu("mmView", "&View"),
                {"smCalView", "smSchedView", "smWeekView", "-ViewDividingLine", "smCalNextMon",
                 "smCalPrevMon", "smCalNextYear", "smCalPrevYear", "smCalToday", "smWeekPrev7",
                 "smWeekNext7"});
    // Options is filled by three Place calls so that the Calendar Colors submenu lands between
    // Font and Grid Lines.
    QMenu* options = menu("mmOptions", "&Options");
    table.Place(options, {"smOptionsPlaceNames", "smOptionsTeamNames", "smOptionsCombinedNames",
                          "-OptionsNamesDividingLine", "smOptionsLongDates",
                          "smOptionsShowDayNames", "-OptionsDatesDividingLine", "smOptionsFont"});
    table.Place(
        submenu(options, "Calendar C&olors", "smOptionsCalColors", "smOptionsCalColorsItem"),
        {"smOptionsCalColorHighlight", "smOptionsCalColorBackground"});
    // "-OptionsShowDividingLine" matches no row.
    table.Place(options, {"smOptionsGridLines", "-OptionsShowDividingLine", "smOptionsToolbar",
                          "smOptionsMainMenu", "smOptionsHints"});
    // The Help menu's web and About items each sit behind their own dividing line.
    table.Place(
        menu("mmHelp", "&Help"),
        {"smHelpContents", "smHelpOverview", "smHelpCommands", "smHelpOnCalHelp",
         "-HelpWebDividingLine", "smHelpVisitWeb", "-HelpAboutDividingLine", "smHelpAbout"});

    // The pop-up holds its own File, Edit and Help submenus first, then the flat commands, then
    // Options at the end.
    mainPopupMenu_ = new QMenu(this);
    mainPopupMenu_->setObjectName("MainPopupMenu");
    // The QMenu is named with "Menu" appended, and its entry takes the bare name, so "PopFile" is
    // the entry that its NoTopMenu row governs.
    auto popSubmenu = [&](const char* name, const char* caption) {
        return submenu(mainPopupMenu_, caption, QString(name) + "Menu", name);
    };
    table.Place(popSubmenu("PopFile", "&File"),
                {"PopFileAddSchedules", "-PopFilePrintDividingLine", "PopPreview", "PopPrint",
                 "PopFilePrinterSetup", "-PopFileExitDividingLine", "PopFileExit"});
    table.Place(popSubmenu("PopEdit", "&Edit"),
                {"PopCreateSchedule", "PopEditSchedule", "PopCreateNames", "PopEditNames"});
    // This Help holds only the F1 contents item and About; the F1 row has no main-menu side.
    table.Place(popSubmenu("PopHelp", "Help"), {"PopHelpHelp", "PopAbout"});
    // "-PopFileDividingLine" opens the flat part and shares the NoTopMenu rule, so it belongs with
    // the three submenus above it. "-PopOptionsDividingLine" matches no row.
    table.Place(mainPopupMenu_,
                {"-PopFileDividingLine", "PopCopy", "PopSearchSchedule", "-PopEditDividingLine",
                 "PopViewCalendar", "PopViewSchedule", "PopViewWeek", "-PopDividingLine",
                 "PopNextMonth", "PopPreviousMonth", "PopNextYear", "PopPreviousYear", "PopToday",
                 "PopWeekPrev7", "PopWeekNext7", "-PopChooseDividingLine", "PopChooseMonth",
                 "PopChooseYear", "-PopOptionsDividingLine"});
    QMenu* popOptions = popSubmenu("PopOptions", "&Options");
    table.Place(popOptions, {"PopPlaceNames", "PopTeamNames", "PopCombinedNames",
                             "-PopOptionsNamesDividingLine", "PopLongDates", "PopShowDayNames",
                             "-PopOptionsDatesDividingLine", "PopFont"});
    // Follows the same pattern as the main Options menu: the "PopOptionsColors" entry matches the
    // row with the CalendarOnly rule.
    table.Place(submenu(popOptions, "Calendar C&olors", "PopOptionsColorsMenu", "PopOptionsColors"),
                {"PopOptionsColorsHighlight", "PopOptionsColorsBackground"});
    table.Place(popOptions, {"PopGridLines", "-PopOptionsShowDividingLine", "PopToolbar",
                             "PopMainMenu", "PopHints"});
}

// Dereferences commands_, which BuildMenus creates, so it must not run before BuildMenus.
void TVelmarCalendarForm::UpdateCommands() {
    commands_->Update();
}

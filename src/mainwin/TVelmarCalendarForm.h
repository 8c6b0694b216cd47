#pragma once
// The main window: it owns the master schedule, its day tables, the shown-schedule list and the
// settings records, feeds the three views (calendar, schedule list, week) and routes the commands
// of its menus, toolbar and keys. Start-up loading and the orderly close live here; the command
// table in MainCommands.cpp, the calendar commands in CalendarCommands.cpp, view switching,
// search and copy in ViewCommands.cpp, the options in OptionCommands.cpp, the file commands in
// FileCommands.cpp, the editors in EditorCommands.cpp and help in HelpCommands.cpp.

#include <QMainWindow>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "mainwin/TMainView.h"

class QAction;
class QMenu;
class QMenuBar;
class QTimer;
class TCalendarToolbar;
class TCalendarView;
class TCommandTable;
class TFindDlg;
class THelpKeyFilter;
class TListGrid;
class TLocationsDlg;
class TScheduleView;
class TWeekView;
class TYearPopup;
class WidgetPrompts;
struct tCommand;
struct tPrefsRec;
struct tPrintLayouts;
class tProgress;
class tVelmarCalendar;

class TVelmarCalendarForm : public QMainWindow {
    Q_OBJECT
  public:
    // Builds the window and runs FormCreate; progress is the program's progress window (none in
    // tests).
    explicit TVelmarCalendarForm(tProgress* progress = nullptr, QWidget* parent = nullptr);
    ~TVelmarCalendarForm() override;

    // The settings records; they reach the preferences file when the window closes.
    tPrefsRec& Prefs();
    tPrintLayouts& PrintLayouts();
    // Null when no master schedule exists.
    const tMasterSchedule* MasterSchedule() const;
    const tDayTables& DayTables() const;
    const tLocaleTexts& LocaleTexts() const;
    // True when the master schedule holds at least one schedule.
    bool HaveSchedules() const { return haveSchedules_; }
    // True when the locale's time format is a 24-hour one.
    bool Use24HourClock() const { return use24HourClock_; }
    // File names of the schedules chosen to show; a file that could not be read is blanked.
    const std::vector<std::string>& ShownScheduleList() const { return shownScheduleList_; }
    void SetShownScheduleList(std::vector<std::string> list);

    tViewKind VisibleView() const;
    tVelmarCalendar* Calendar() const;
    TScheduleView* ScheduleListView() const { return scheduleView_; }
    TWeekView* WeekListView() const { return weekView_; }
    TListGrid* ScheduleGrid() const;
    TListGrid* ViewWeekGrid() const;

    // Rebuilds the master schedule from the shown-schedule list and feeds the views.
    void LoadShownSchedules(bool showProgress);
    // Refills the week view for seven days from the calendar's selected day.
    void RefreshWeekView();
    // Applies a view's grid-lines preference to it.
    void ApplyGridLines(tViewKind view);
    // Hides the year pop-up when it is open.
    void EverybodyMouseClick();
    // Deferred refresh after the regional settings changed.
    void AppTimerTimer();

    bool FindDlgOpen() const { return findDlgOpen_; }
    TFindDlg* FindDialog() const { return findDlg_; }

    // Time stamps of the shown schedules' files (names files when namesFiles) into AgeBefore or
    // AgeAfter; the default schedule, and for names files a schedule without names, get 0.
    void TakeAges(bool namesFiles, bool after);
    // True when any shown schedule's AgeBefore differs from its AgeAfter.
    bool AgesChanged() const;
    // Runs after an editor reported a save: reloads when a stamped file changed.
    void ReloadIfFilesChanged(bool scheduleEditor);

    // The window's caption; the copies of the lists are headed by it.
    static constexpr const char* Caption = " Velmar Calendar";
    // The calendar view's size when the preferences give none.
    static constexpr QSize FirstStartSize{560, 460};
    // F1 over the main window itself asks for this topic (the overview).
    static constexpr int HelpContext = 10;
    // The web address the "Visit Web Site" command opens.
    static const char* const WebSiteAddress;

  protected:
    bool event(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    struct tData;

    void FormCreate();
    void FormClose();
    void BuildPanels();
    void ApplyPrefs();
    // Lets every view forget what it was given, before the master schedule or locale goes.
    void DropViewRows();
    // Hands the master schedule, day tables, locale and list options to every view.
    void FeedViews();
    TMainView* View(tViewKind view) const;
    void RefreshWeekIfVisible();
    void SetMonthAndDate();
    // The plain caption, or with the calendar's month and year while the view's toolbar that
    // shows them is hidden.
    void UpdateTitle();

    // The command table and the menus (MainCommands.cpp).
    std::vector<tCommand> CommandRows();
    void BuildMenus();
    void UpdateCommands();
    void ShowPopupMenu();

    // Calendar commands (CalendarCommands.cpp): nothing in the schedule view.
    void StepCalendar(const std::function<void()>& step);
    void PrevMonthClick();
    void NextMonthClick();
    void PrevYearClick();
    void NextYearClick();
    void TodayBtnClick();
    void MonthLabelBtnClick();
    void YearLabelBtnClick();
    void MonthPopupItemsClick(int month);
    void YearChosen(int year);

    // View switching, search and copy (ViewCommands.cpp).
    void smViewCalSched(int tag);
    void smViewWeekClick();
    void ShowWeekFromCalendar();
    void ShowWeekFromScheduleRow(std::int32_t day);
    void EnterWeekView();
    void smWeekNextPrev7Days(bool forward);
    void SaveViewGeometry(tViewKind view);
    void ApplyViewGeometry(tViewKind view);
    void CopyClick();
    void PutOnClipboard(const std::string& text);
    void SearchScheduleClick();
    void FindDlgFind();
    // Pixels between the find dialog and the row it found.
    static constexpr int FindDlgGap = 4;
    void CloseFindDlg();

    // Option commands (OptionCommands.cpp).
    void smOptionsNamesClick(int tag);
    void smOptionsLongDatesClick();
    void smOptionsShowDayNamesClick();
    void RefillListView(bool rebuild, int row);
    void smOptionsFontClick();
    void smOptionsCalColorHighlightClick();
    void smOptionsCalColorBackgroundClick();
    void smOptionsGridLinesClick();
    void smOptionsToolbarClick();
    void smOptionsMainMenuClick();
    void smOptionsHintsClick();
    // The toolbars of the visible view as its settings say.
    void ShowViewToolbar(tViewKind view);
    // The master schedule for the commands that re-sort it; null when none exists.
    tMasterSchedule* EditableMaster();

    // The editors (EditorCommands.cpp).
    enum class tEditorKind { Schedule, Names };
    void RunEditor(tEditorKind editor, bool editing);
    // File and help commands; printing and calendar interchange (FileCommands.cpp).
    void PrintPreviewClick(bool preview);
    void ExportICalendarClick();
    void ImportICalendarClick();
    void smFileAddRemoveSchedsClick();
    void smFileLocationsClick();
    void smHelpAboutClick();
    void smHelpVisitWebClick();
    void InstallHelp();
    void RemoveHelp();

    std::unique_ptr<tData> d_;
    tProgress* progress_;
    std::vector<std::string> shownScheduleList_;
    bool haveSchedules_ = false;
    // Where the client area lies in the frame of the normal window, as last seen.
    QPoint frameOffset_;
    bool use24HourClock_ = false;

    QWidget* viewsArea_ = nullptr;
    TCalendarToolbar* calToolbar_ = nullptr;
    TCalendarView* calendarView_ = nullptr;
    TScheduleView* scheduleView_ = nullptr;
    TWeekView* weekView_ = nullptr;
    TYearPopup* yearPopup_ = nullptr;
    QMenuBar* mainMenu_ = nullptr;
    QMenu* mainPopupMenu_ = nullptr;
    TCommandTable* commands_ = nullptr;
    THelpKeyFilter* helpKeys_ = nullptr;
    QTimer* appTimer_ = nullptr;
    TFindDlg* findDlg_ = nullptr;
    bool findDlgOpen_ = false;
    // Where the find dialog's frame goes when it opens, until it has been put there.
    std::optional<QPoint> findDlgCorner_;
    TLocationsDlg* locationsDlg_ = nullptr;
    // The prompts the help handler was installed on, and the handler it replaced.
    WidgetPrompts* helpPrompts_ = nullptr;
    std::function<void(int)> previousHelpHandler_;
};

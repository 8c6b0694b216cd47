#pragma once
// The main window: the month calendar, schedule list and week views, the menus and toolbar,
// start-up loading of the shown schedules and the orderly close.

#include <QMainWindow>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class QAction;
class QActionGroup;
class QFrame;
class QKeyEvent;
class QLabel;
class QLineEdit;
class QMenu;
class QMenuBar;
class QSpinBox;
class QTimer;
class TFindDlg;
class TListGrid;
class TScheduleView;
class TWeekView;
class QToolButton;
class TLocationsDlg;
class WidgetPrompts;
struct tDayTables;
class tLocaleTexts;
class tMasterSchedule;
class tProgress;
class tVelmarCalendar;
struct tPrefsRec;
struct tPrintLayouts;

enum class tViewKind { Calendar, Schedule, Week };

class TVelmarCalendarForm : public QMainWindow {
    Q_OBJECT
  public:
    // Builds the window and runs FormCreate; progress is the program's progress window (none in
    // tests).
    explicit TVelmarCalendarForm(tProgress* progress = nullptr, QWidget* parent = nullptr);
    ~TVelmarCalendarForm() override;

    // State the whole window shares.
    std::vector<std::string> ShownScheduleList;
    bool HaveSchedules = false;
    bool ScheduleListStale = false;
    std::int32_t SelectedSchedule = -1;
    std::int32_t SelectedTeam = -1;
    bool Use24HourClock = false;

    tVelmarCalendar* Calendar() const { return velmarCalendar_; }
    // The settings records; they reach the preferences file when the window closes.
    tPrefsRec& Prefs();
    tPrintLayouts& PrintLayouts();
    // Null when no master schedule exists.
    const tMasterSchedule* MasterSchedule() const;
    const tDayTables& DayTables() const;
    const tLocaleTexts& LocaleTexts() const;
    tViewKind VisibleView() const;

    // The schedule list and the week view (ViewCommands.cpp).
    // Refills the schedule list; rebuild also refills its two filter lists; show shows the grid.
    void BuildScheduleList(bool rebuild, bool show);
    // Refills the week view for seven days from the calendar's selected day.
    void RefreshWeekView();
    // Applies a view's grid-lines preference to its grid (the calendar's to the calendar).
    void ApplyGridLines(tViewKind view);
    TListGrid* ScheduleGrid() const;
    TListGrid* ViewWeekGrid() const;
    TScheduleView* ScheduleListView() const { return scheduleViewPart_; }
    TWeekView* WeekListView() const { return weekViewPart_; }

    // View switching: tag 2 = calendar, 1 = schedule.
    void smViewCalSched(int tag);
    void smViewWeekClick();
    // Double-click or Ctrl+Enter on a day, View Week in the calendar view.
    void ShowWeekFromCalendar();
    // Double-click or Ctrl+Enter on a schedule row, View Week in the schedule view.
    void ShowWeekFromScheduleRow();
    void smWeekNextPrev7Days(bool forward);

    // Search and clipboard copy.
    void CopyClick();
    void CopyScheduleClick();
    void CopyWeekClick();
    void SearchScheduleClick();
    void FindDlgFind();
    void FindDlgClose();
    bool FindDlgOpen() const { return findDlgOpen_; }
    TFindDlg* FindDialog() const { return findDlg_; }

    // Rebuilds the master schedule from ShownScheduleList.
    void LoadShownSchedules(bool showProgress);
    // Month and year captions and the year spinner follow the calendar's date.
    void SetMonthAndDate();
    // Hides the year pop-up when it is open.
    void EverybodyMouseClick();

    // Calendar commands.
    void PrevMonthClick();
    void NextMonthClick();
    void PrevYearClick();
    void NextYearClick();
    void TodayBtnClick();
    void MonthLabelBtnClick();
    void YearLabelBtnClick();
    void MonthPopupItemsClick(QAction* item);

    // Deferred refresh after the regional settings changed.
    void AppTimerTimer();

    // Time stamps of the shown schedules' files (names files when namesFiles) into AgeBefore or
    // AgeAfter; the default schedule, and for names files a schedule without names, get 0.
    void TakeAges(bool namesFiles, bool after);
    // True when any shown schedule's AgeBefore differs from its AgeAfter.
    bool AgesChanged() const;
    // Runs after an editor reported a save: reloads when a stamped file changed.
    void ReloadIfFilesChanged(bool scheduleEditor);

    void smFileExitClick();
    // Choosing the shown schedules, and the file locations dialog (FileCommands.cpp).
    void smFileAddRemoveSchedsClick();
    void smFileLocationsClick();
    // F1 over the main window itself asks for this topic (the overview).
    static constexpr int HelpContext = 10;
    void smHelpAboutClick();
    void smHelpVisitWebClick();
    // The web address the "Visit Web Site" command opens.
    static const char* const WebSiteAddress;

  protected:
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    struct tData;

    void FormCreate();
    void FormClose();
    void BuildPanels();
    void BuildToolbar();
    void BuildYearPopup();
    void BuildMainMenu();
    void BuildPopupMenu();
    void ApplyPrefs();
    void ApplyCalendarLook();
    void SizeMonthButton();
    void FillMonthsPopupMenu();
    void PlaceYearPopup();
    void ApplyYearFromEdit();
    void RefreshWeekIfVisible();
    // View switching, search and copy (ViewCommands.cpp).
    void BuildViews();
    void ConnectViewCommands();
    void ApplyListLooks();
    void CloseFindDlg();
    void SaveViewGeometry(tViewKind view);
    void ApplyViewGeometry(tViewKind view);
    void EnterWeekView();
    void DropListRows();
    void PutOnClipboard(const std::string& text);
    void OptionsMenuShow(bool popup);
    void ViewMenuShow();
    void mmEditClick();
    void PopupMenuShow();
    void ShowPopupMenu();
    void smOptionsNamesClick(int tag);
    void smOptionsToolbarClick();
    void smOptionsMainMenuClick();
    void smOptionsHintsClick();
    void smOptionsGridLinesClick();
    // Option commands (OptionCommands.cpp).
    void ConnectOptionCommands();
    void smOptionsLongDatesClick();
    void smOptionsShowDayNamesClick();
    void smOptionsFontClick();
    void RefillListView(bool rebuild, int row);
    void smOptionsCalColorHighlightClick();
    void smOptionsCalColorBackgroundClick();
    // Help (HelpCommands.cpp): the application-wide handler, the book, F1 and the Help menus.
    void InstallHelp();
    void RemoveHelp();
    void ConnectHelpCommands();
    bool HelpKeyPress(QWidget* receiver, const QKeyEvent& key);
    void PopHelpHelpClick();
    void ConnectFileCommands();
    QAction* Item(const char* name) const;
    // The master schedule for the commands that re-sort it; null when none exists.
    tMasterSchedule* EditableMaster();
    QAction* AddItem(QMenu* menu, const char* name, const QString& caption,
                     const QKeySequence& shortcut = QKeySequence(), bool popup = false);

    std::unique_ptr<tData> d_;
    tProgress* progress_;

    tVelmarCalendar* velmarCalendar_ = nullptr;
    QWidget* viewsArea_ = nullptr;
    QFrame* calendarPanel_ = nullptr;
    QFrame* schedulePanel_ = nullptr;
    QFrame* viewWeekPanel_ = nullptr;
    QFrame* calToolbarPanel_ = nullptr;
    QWidget* calToolbarLeft_ = nullptr;
    QWidget* calToolbarRight_ = nullptr;
    QToolButton* prevMonthBtn_ = nullptr;
    QToolButton* monthLabelBtn_ = nullptr;
    QToolButton* nextMonthBtn_ = nullptr;
    QToolButton* todayBtn_ = nullptr;
    QToolButton* prevYearBtn_ = nullptr;
    QToolButton* yearLabelBtn_ = nullptr;
    QToolButton* nextYearBtn_ = nullptr;
    QToolButton* prevWeekSBtn_ = nullptr;
    QToolButton* nextWeekSBtn_ = nullptr;
    QFrame* yearPopupPanel_ = nullptr;
    QLineEdit* yearEditPopup_ = nullptr;
    QSpinBox* yearSpinBtn_ = nullptr;
    QMenuBar* mainMenu_ = nullptr;
    QMenu* mainPopupMenu_ = nullptr;
    QMenu* monthsPopupMenu_ = nullptr;
    QTimer* appTimer_ = nullptr;
    TScheduleView* scheduleViewPart_ = nullptr;
    TWeekView* weekViewPart_ = nullptr;
    TFindDlg* findDlg_ = nullptr;
    bool findDlgOpen_ = false;
    TLocationsDlg* locationsDlg_ = nullptr;
    // The prompts the help handler was installed on, and the handler it replaced.
    WidgetPrompts* helpPrompts_ = nullptr;
    std::function<void(int)> previousHelpHandler_;
};

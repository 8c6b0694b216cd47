/*
 * Builds the main window, loads the shown schedules into one master schedule and keeps the
 * calendar, schedule list and week views in step with it and with the locale. The constructor runs
 * FormCreate once. It reads the preferences, builds the panels and menus, loads the schedules and
 * installs an application-wide event filter last. Every replacement of the master schedule or
 * locale keeps one order: DropViewRows, then the replacement, then FeedViews to hand the new
 * pointers to each view, then the visible list is rebuilt or marked stale. FormClose saves
 * geometry, column widths and preferences before it releases the schedule data.
 */
#include "mainwin/TVelmarCalendarForm.h"

#include <QApplication>
#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QLocale>
#include <QMenu>
#include <QMenuBar>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

#include "mainwin/TCalendarToolbar.h"
#include "mainwin/TCalendarView.h"
#include "mainwin/TCommandTable.h"
#include "mainwin/TFindDlg.h"
#include "mainwin/THelpKeyFilter.h"
#include "mainwin/TLocationsDlg.h"
#include "mainwin/TScheduleView.h"
#include "mainwin/TWeekView.h"
#include "mainwin/TYearPopup.h"
#include "model/Cp1252.h"
#include "model/DayTables.h"
#include "model/Errors.h"
#include "model/Folders.h"
#include "model/Progress.h"
#include "model/Records.h"
#include "model/ScheduleLoader.h"
#include "platform/AppFolders.h"
#include "platform/FileAge.h"
#include "platform/HelpViewer.h"
#include "platform/QtLocaleTexts.h"
#include "prefs/PrefsFile.h"
#include "widgets/FitColumnWidths.h"
#include "widgets/TListGrid.h"
#include "widgets/tVelmarCalendar.h"

// The data the views point into. Master is null until the first load, after a failed allocation
// and after FormClose. Locale is replaced only in AppTimerTimer, after DropViewRows.
struct TVelmarCalendarForm::tData {
    std::unique_ptr<tMasterSchedule> Master;
    tDayTables Tables;
    tPrefsRec Prefs;
    tPrintLayouts Layouts;
    std::unique_ptr<tLocaleTexts> Locale = std::make_unique<tQtLocaleTexts>();
};

// progress may be null. LoadShownSchedules then uses NoProgress and never shows progress.
TVelmarCalendarForm::TVelmarCalendarForm(tProgress* progress, QWidget* parent)
    : QMainWindow(parent), d_(std::make_unique<tData>()), progress_(progress) {
    setObjectName("VelmarCalendarForm");
    FormCreate();
}

TVelmarCalendarForm::~TVelmarCalendarForm() {
    // Removed first, so that no application event reaches this window's filter while it is being
    // destroyed.
    qApp->removeEventFilter(this);
    RemoveHelp();
}

void TVelmarCalendarForm::FormCreate() {
    setWindowTitle(Caption);
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // The local object's destructor restores the cursor however FormCreate is left, including by
    // an exception.
    struct tRestoreCursor {
        ~tRestoreCursor() { QApplication::restoreOverrideCursor(); }
    } restoreCursor;

    // A short time format that contains "AP" in any case means a 12-hour clock. For example, "h:mm
    // AP" gives false.
    use24HourClock_ =
        !QLocale().timeFormat(QLocale::ShortFormat).contains("AP", Qt::CaseInsensitive);
    SetAppFolders();
    InstallHelp();
    locationsDlg_ = new TLocationsDlg(this);
    // The list starts empty before ApplyPrefs hands it to ReadPrefs.
    shownScheduleList_.clear();

    // BuildPanels and BuildMenus come first. THelpKeyFilter receives mainPopupMenu_ as it stands
    // here, and ApplyPrefs uses mainMenu_ and calToolbar_.
    BuildPanels();
    BuildMenus();
    helpKeys_ = new THelpKeyFilter(this, mainPopupMenu_, HelpContext);

    // Single-shot, one second. Each LocaleChange restarts it, so a burst of changes leads to one
    // AppTimerTimer call a second after the last change.
    appTimer_ = new QTimer(this);
    appTimer_->setObjectName("AppTimer");
    appTimer_->setInterval(1000);
    appTimer_->setSingleShot(true);
    connect(appTimer_, &QTimer::timeout, this, &TVelmarCalendarForm::AppTimerTimer);

    // The views' looks and grid lines read the preferences loaded here, so they follow it.
    ApplyPrefs();
    const tPrefsRec& prefs = d_->Prefs;
    calendarView_->ApplyLook(prefs.CalendarViewPrefs);
    scheduleView_->ApplyLook(prefs.ScheduleViewPrefs, prefs.LongDates);
    ViewWeekGrid()->ApplyLook(prefs.WeekViewPrefs, prefs.LongDates);
    ApplyGridLines(tViewKind::Week);
    ApplyGridLines(tViewKind::Schedule);

    // The first load shows no progress. The list is built with its filter lists when the schedule
    // view is first entered.
    LoadShownSchedules(false);
    scheduleView_->MarkStale();
    SetMonthAndDate();
    calToolbar_->ApplyLocale(locale());
    UpdateCommands();

    // Installed last, so the filter sees no event before the panels and menus exist.
    qApp->installEventFilter(this);
}

// The toolbar sits above viewsArea_, which stacks the three views in one layout. Only the calendar
// starts visible. VisibleView finds the shown view by its hidden state.
void TVelmarCalendarForm::BuildPanels() {
    auto* central = new QWidget(this);
    central->setObjectName("CentralArea");
    auto* layout = new QVBoxLayout(central);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    calToolbar_ = new TCalendarToolbar(central);
    layout->addWidget(calToolbar_);

    viewsArea_ = new QWidget(central);
    viewsArea_->setObjectName("ViewsArea");
    auto* views = new QVBoxLayout(viewsArea_);
    views->setContentsMargins(0, 0, 0, 0);
    views->setSpacing(0);
    layout->addWidget(viewsArea_, 1);
    calendarView_ = new TCalendarView(viewsArea_);
    scheduleView_ = new TScheduleView(viewsArea_);
    weekView_ = new TWeekView(viewsArea_);
    // The casts give the initializer list one element type.
    for (TMainView* view :
         {static_cast<TMainView*>(calendarView_), static_cast<TMainView*>(scheduleView_),
          static_cast<TMainView*>(weekView_)}) {
        views->addWidget(view);
        view->setVisible(view == calendarView_);
    }
    setCentralWidget(central);
    // The year pop-up is parented to the central area. eventFilter excludes its widgets from the
    // right-click menu.
    yearPopup_ = new TYearPopup(central);

    connect(calendarView_, &TCalendarView::Clicked, this,
            &TVelmarCalendarForm::EverybodyMouseClick);
    connect(calendarView_, &TCalendarView::OpenWeekRequested, this,
            &TVelmarCalendarForm::ShowWeekFromCalendar);
    connect(scheduleView_, &TScheduleView::OpenWeekAt, this,
            &TVelmarCalendarForm::ShowWeekFromScheduleRow);
    // The week view's Ctrl+Enter and double-click have no week to open: it is the week.
    connect(yearPopup_, &TYearPopup::YearChosen, this, &TVelmarCalendarForm::YearChosen);
    connect(calToolbar_, &TCalendarToolbar::MonthChosen, this,
            &TVelmarCalendarForm::MonthPopupItemsClick);
    // Each toolbar command goes to its handler. PrevWeek and NextWeek step the week by seven days
    // backward or forward.
    connect(calToolbar_, &TCalendarToolbar::Clicked, this,
            [this](TCalendarToolbar::tCommand command) {
                using tCommand = TCalendarToolbar::tCommand;
                switch (command) {
                    case tCommand::PrevMonth:
                        return PrevMonthClick();
                    case tCommand::NextMonth:
                        return NextMonthClick();
                    case tCommand::Today:
                        return TodayBtnClick();
                    case tCommand::PrevYear:
                        return PrevYearClick();
                    case tCommand::NextYear:
                        return NextYearClick();
                    case tCommand::ChooseMonth:
                        return MonthLabelBtnClick();
                    case tCommand::ChooseYear:
                        return YearLabelBtnClick();
                    case tCommand::PrevWeek:
                        return smWeekNextPrev7Days(false);
                    case tCommand::NextWeek:
                        return smWeekNextPrev7Days(true);
                }
            });
}

tPrefsRec& TVelmarCalendarForm::Prefs() {
    return d_->Prefs;
}

tPrintLayouts& TVelmarCalendarForm::PrintLayouts() {
    return d_->Layouts;
}

const tMasterSchedule* TVelmarCalendarForm::MasterSchedule() const {
    return d_->Master.get();
}

tMasterSchedule* TVelmarCalendarForm::EditableMaster() {
    return d_->Master.get();
}

const tDayTables& TVelmarCalendarForm::DayTables() const {
    return d_->Tables;
}

const tLocaleTexts& TVelmarCalendarForm::LocaleTexts() const {
    return *d_->Locale;
}

void TVelmarCalendarForm::SetShownScheduleList(std::vector<std::string> list) {
    shownScheduleList_ = std::move(list);
}

tVelmarCalendar* TVelmarCalendarForm::Calendar() const {
    return calendarView_->Calendar();
}

TListGrid* TVelmarCalendarForm::ScheduleGrid() const {
    return scheduleView_->Grid();
}

TListGrid* TVelmarCalendarForm::ViewWeekGrid() const {
    return weekView_->Grid();
}

// Calendar is also returned for any value the switch does not name, because the Calendar case
// breaks out to it.
TMainView* TVelmarCalendarForm::View(tViewKind view) const {
    switch (view) {
        case tViewKind::Schedule:
            return scheduleView_;
        case tViewKind::Week:
            return weekView_;
        case tViewKind::Calendar:
            break;
    }
    return calendarView_;
}

// Schedule is tested before Week. When neither is shown, the calendar is taken as visible.
tViewKind TVelmarCalendarForm::VisibleView() const {
    if (!scheduleView_->isHidden()) {
        return tViewKind::Schedule;
    }
    if (!weekView_->isHidden()) {
        return tViewKind::Week;
    }
    return tViewKind::Calendar;
}

void TVelmarCalendarForm::ApplyPrefs() {
    tPrefsRec& prefs = d_->Prefs;
    tCalendarViewPrefs& calendar = prefs.CalendarViewPrefs;
    // The read result is kept, because a failed read must also get the first-start size below.
    const bool read = ReadPrefs(prefs, d_->Layouts, shownScheduleList_);
    // Default column widths that would cut this locale's dates or times are widened.
    FitDefaultColumnWidths(prefs.ScheduleViewPrefs, prefs.ShowDayNames, LocaleTexts());
    FitDefaultColumnWidths(prefs.WeekViewPrefs, prefs.ShowDayNames, LocaleTexts());
    // With no readable preferences, or no size from the file, the calendar view gets 560 x 460.
    if (!read || !calendar.SizeFromFile) {
        // The stored default size was made for much smaller screens (the menu bar would not
        // fit): without a saved size the window gets room to read the month. The size the user
        // leaves is saved at close as usual.
        calendar.Width = FirstStartSize.width();
        calendar.Height = FirstStartSize.height();
    }
    // Applied after the width and height are settled, so the first-start size takes effect.
    ApplyViewGeometry(tViewKind::Calendar);
    mainMenu_->setVisible(calendar.Menu);
    calToolbar_->setVisible(calendar.Toolbar);
}

void TVelmarCalendarForm::ApplyGridLines(tViewKind view) {
    // WithViewPrefs picks the given view's preferences record, and the lambda reads its GridLines
    // flag.
    View(view)->SetGridLines(
        WithViewPrefs(d_->Prefs, view, [](const auto& prefs) { return prefs.GridLines; }));
}

void TVelmarCalendarForm::DropViewRows() {
    for (const tViewKind view : {tViewKind::Calendar, tViewKind::Schedule, tViewKind::Week}) {
        // An empty source has a null master and locale. A view that compares pointers, as
        // TWeekView does, then drops its rows.
        View(view)->SetSource({});
    }
}

void TVelmarCalendarForm::FeedViews() {
    const tPrefsRec& prefs = d_->Prefs;
    // Every view gets the same pointers into d_. They stay valid until the next DropViewRows and
    // replacement.
    const tViewSource source{d_->Master.get(),
                             &d_->Tables,
                             d_->Locale.get(),
                             {prefs.Names, prefs.LongDates, prefs.ShowDayNames}};
    for (const tViewKind view : {tViewKind::Calendar, tViewKind::Schedule, tViewKind::Week}) {
        View(view)->SetSource(source);
    }
}

void TVelmarCalendarForm::LoadShownSchedules(bool showProgress) {
    // The views' rows point into the master schedule that is replaced here.
    DropViewRows();
    // On allocation failure there is no master. haveSchedules_ is false, error 3 is reported, and
    // the views keep their empty sources.
    try {
        d_->Master = std::make_unique<tMasterSchedule>();
    } catch (const std::bad_alloc&) {
        d_->Master.reset();
        haveSchedules_ = false;
        SayError(3);
        return;
    }
    // Progress is shown only when asked and a progress window exists.
    haveSchedules_ = ::LoadShownSchedules(shownScheduleList_, *d_->Master, d_->Tables,
                                          progress_ != nullptr ? *progress_ : NoProgress(),
                                          showProgress && progress_ != nullptr, *d_->Locale);
    // Only SelectedTeam carries over to the new schedules. The other filter field is reset to -1.
    scheduleView_->SetFilter({-1, scheduleView_->Filter().SelectedTeam});
    FeedViews();
    if (VisibleView() == tViewKind::Schedule) {
        scheduleView_->BuildScheduleList(true, true);
    } else {
        // Built when the schedule view is next entered, so it never shows the old schedules.
        scheduleView_->MarkStale();
    }
    RefreshWeekIfVisible();
    UpdateCommands();
}

void TVelmarCalendarForm::RefreshWeekView() {
    // The week starts at the calendar's selected date.
    weekView_->RefreshWeekView(Calendar()->Date());
}

void TVelmarCalendarForm::RefreshWeekIfVisible() {
    if (VisibleView() == tViewKind::Week) {
        RefreshWeekView();
    }
}

void TVelmarCalendarForm::AppTimerTimer() {
    // Stopped explicitly, because the method is public and may be called without a timeout.
    appTimer_->stop();
    // The views' rows make their texts with the locale that is replaced here.
    DropViewRows();
    d_->Locale = std::make_unique<tQtLocaleTexts>();
    FeedViews();
    calToolbar_->ApplyLocale(locale());
    SetMonthAndDate();
    TodayBtnClick();
    // A list never built keeps waiting for the schedule view to be entered, so that it is then
    // built with its filter lists.
    if (!scheduleView_->Stale()) {
        // rebuild false keeps the filter lists and row height. Only the rows are remade with the
        // new locale.
        scheduleView_->BuildScheduleList(false, true);
    }
    RefreshWeekIfVisible();
}

// For each schedule with file name F, the age is FileAge(SchedulesFolder + F), or the names file
// name after conversion from CP1252 to UTF-8. The default schedule always gets 0. With namesFiles
// set, an skNoName schedule gets 0 too.
void TVelmarCalendarForm::TakeAges(bool namesFiles, bool after) {
    if (!d_->Master) {
        return;
    }
    for (const auto& schedule : d_->Master->Schedules) {
        std::int32_t age = 0;
        const bool isDefault = schedule->FileName == DefaultScheduleName;
        if (!isDefault && !(namesFiles && schedule->Kind == skNoName)) {
            // File names from the list are UTF-8; a names file name comes from a schedule file.
            age = FileAge(SchedulesFolder + (namesFiles ? Cp1252ToUtf8(schedule->NamesFilename)
                                                        : schedule->FileName));
        }
        (after ? schedule->AgeAfter : schedule->AgeBefore) = age;
    }
}

bool TVelmarCalendarForm::AgesChanged() const {
    if (!d_->Master) {
        return false;
    }
    // True as soon as one schedule's two stamps differ.
    return std::any_of(
        d_->Master->Schedules.begin(), d_->Master->Schedules.end(),
        [](const auto& schedule) { return schedule->AgeBefore != schedule->AgeAfter; });
}

// It compares against AgeBefore stamps from an earlier TakeAges call of the same kind. The
// schedule editor checks the schedule files, and the names editor checks the names files.
void TVelmarCalendarForm::ReloadIfFilesChanged(bool scheduleEditor) {
    TakeAges(!scheduleEditor, true);
    if (!AgesChanged()) {
        return;
    }
    // The load repaints the calendar and refills the visible list.
    LoadShownSchedules(true);
}

void TVelmarCalendarForm::ShowPopupMenu() {
    // Opened at the views area's top-left, since a key-driven call has no mouse position.
    mainPopupMenu_->popup(viewsArea_->mapToGlobal(QPoint(1, 1)));
}

void TVelmarCalendarForm::FormClose() {
    CloseHelpWindow();
    tPrefsRec& prefs = d_->Prefs;
    // Saved while the views still exist and the visible one is known.
    SaveViewGeometry(VisibleView());
    CloseFindDlg();
    // The column widths go into the set of the date style in use.
    (prefs.LongDates ? prefs.ScheduleViewPrefs.LongDateWidths
                     : prefs.ScheduleViewPrefs.ShortDateWidths) = ScheduleGrid()->ColumnWidths();
    (prefs.LongDates ? prefs.WeekViewPrefs.LongDateWidths : prefs.WeekViewPrefs.ShortDateWidths) =
        ViewWeekGrid()->ColumnWidths();
    WritePrefs(prefs, d_->Layouts);
    // The views drop their rows before the master they point into is released.
    DropViewRows();
    d_->Master.reset();
    d_->Tables = tDayTables{};
    shownScheduleList_.clear();
}

bool TVelmarCalendarForm::event(QEvent* event) {
    const QEvent::Type type = event->type();
    // Measured only in the normal state, on a move, resize or show.
    if ((type == QEvent::Move || type == QEvent::Resize || type == QEvent::Show) &&
        windowState() == Qt::WindowNoState) {
        // A maximised frame may lose its borders, and the window manager may report the state
        // before the frame: the largest offset seen is the normal frame's.
        const QPoint offset = geometry().topLeft() - frameGeometry().topLeft();
        // Each axis keeps its largest offset. For example, (8,31) then (0,0) keeps (8,31).
        frameOffset_ =
            QPoint(std::max(frameOffset_.x(), offset.x()), std::max(frameOffset_.y(), offset.y()));
    }
    return QMainWindow::event(event);
}

void TVelmarCalendarForm::closeEvent(QCloseEvent* event) {
    FormClose();
    event->accept();
}

void TVelmarCalendarForm::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LocaleChange) {
        // Settings often change in bursts; refresh once they have settled.
        appTimer_->start();
    }
    QMainWindow::changeEvent(event);
}

bool TVelmarCalendarForm::eventFilter(QObject* watched, QEvent* event) {
    auto* widget = qobject_cast<QWidget*>(watched);
    // This runs on the find dialog's first activation after a corner was set. findDlgCorner_ is
    // then cleared, so later moves by the user are left alone.
    if (widget != nullptr && widget == findDlg_ && event->type() == QEvent::WindowActivate &&
        findDlgCorner_) {
        // Shown and framed by now: its frame's corner goes where it was asked for.
        if (findDlg_->frameGeometry().topLeft() != *findDlgCorner_) {
            findDlg_->move(*findDlgCorner_);
        }
        findDlgCorner_.reset();
    }
    // The filter is installed on the application, so events for widgets of other windows pass
    // straight on.
    if (widget == nullptr || widget->window() != this) {
        return QMainWindow::eventFilter(watched, event);
    }
    // A right-click in the year pop-up keeps its own handling.
    if (event->type() == QEvent::ContextMenu && centralWidget()->isAncestorOf(widget) &&
        !yearPopup_->isAncestorOf(widget)) {
        // A right-click anywhere in a view opens the pop-up menu, as Alt+F10 does.
        mainPopupMenu_->popup(static_cast<QContextMenuEvent*>(event)->globalPos());
        return true;
    }
    if (event->type() == QEvent::ToolTip) {
        // Hints only when wanted, and only over controls that can be used.
        if (!d_->Prefs.FlyBy || !widget->isEnabled()) {
            // Consuming the ToolTip event suppresses the hint.
            return true;
        }
    } else if (event->type() == QEvent::KeyRelease) {
        // Every key reaches the window first; act once, at the widget that has the focus.
        QWidget* first =
            QApplication::focusWidget() != nullptr ? QApplication::focusWidget() : this;
        auto* key = static_cast<QKeyEvent*>(event);
        // The menu opens once, on release, for a non-repeated Alt+F10.
        if (widget == first && !key->isAutoRepeat() && key->key() == Qt::Key_F10 &&
            (key->modifiers() & Qt::AltModifier)) {
            ShowPopupMenu();
            return true;
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

#include "mainwin/TVelmarCalendarForm.h"

#include <QAbstractSpinBox>
#include <QActionGroup>
#include <QApplication>
#include <QCloseEvent>
#include <QDesktopServices>
#include <QFrame>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPainterPath>
#include <QSpinBox>
#include <QTimer>
#include <QToolButton>
#include <QUrl>
#include <QVBoxLayout>
#include <algorithm>
#include <filesystem>

#include "mainwin/TLocationsDlg.h"
#include "model/Cp1252.h"
#include "model/DayTables.h"
#include "model/EntryOrder.h"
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
#include "widgets/PrefLook.h"
#include "widgets/TAboutBox.h"
#include "widgets/TListGrid.h"
#include "widgets/tVelmarCalendar.h"

const char* const TVelmarCalendarForm::WebSiteAddress = "https://velmar.example/calendar";

struct TVelmarCalendarForm::tData {
    std::unique_ptr<tMasterSchedule> Master;
    tDayTables Tables;
    tPrefsRec Prefs;
    tPrintLayouts Layouts;
    std::unique_ptr<tLocaleTexts> Locale = std::make_unique<tQtLocaleTexts>();
    QActionGroup* MainNames = nullptr;
    QActionGroup* PopNames = nullptr;
};

namespace {

// A spinner whose text field is a line edit the window names and watches itself.
class tYearSpin : public QSpinBox {
  public:
    explicit tYearSpin(QWidget* parent) : QSpinBox(parent) {}
    void UseEdit(QLineEdit* edit) { setLineEdit(edit); }
};

// Chevron glyphs for the toolbar: count arrows pointing left or right, a bar for the 7-day steps.
QIcon ArrowIcon(int count, bool left, bool bar, const QColor& color) {
    const qreal scale = 2.0;
    QPixmap pixmap(QSize(18, 18) * scale);
    pixmap.setDevicePixelRatio(scale);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(color, 1.8, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    const qreal width = 4.5;
    const qreal gap = 4.5;
    const qreal total = width + gap * (count - 1) + (bar ? 3.5 : 0);
    qreal x = 9 - total / 2;
    auto chevron = [&](qreal at) {
        QPainterPath path;
        if (left) {
            path.moveTo(at + width, 4.5);
            path.lineTo(at, 9);
            path.lineTo(at + width, 13.5);
        } else {
            path.moveTo(at, 4.5);
            path.lineTo(at + width, 9);
            path.lineTo(at, 13.5);
        }
        painter.drawPath(path);
    };
    if (bar && left) {
        painter.drawLine(QPointF(x, 4.5), QPointF(x, 13.5));
        x += 3.5;
    }
    for (int i = 0; i < count; ++i) {
        chevron(x + gap * i);
    }
    if (bar && !left) {
        const qreal end = x + gap * (count - 1) + width + 3;
        painter.drawLine(QPointF(end, 4.5), QPointF(end, 13.5));
    }
    return QIcon(pixmap);
}

QToolButton* ToolButton(QWidget* parent, const char* name, const QString& hint) {
    auto* button = new QToolButton(parent);
    button->setObjectName(name);
    button->setToolTip(hint);
    button->setAutoRaise(true);
    button->setFocusPolicy(Qt::NoFocus);
    button->setIconSize(QSize(18, 18));
    button->setMinimumHeight(28);
    return button;
}

}  // namespace

TVelmarCalendarForm::TVelmarCalendarForm(tProgress* progress, QWidget* parent)
    : QMainWindow(parent), d_(std::make_unique<tData>()), progress_(progress) {
    setObjectName("VelmarCalendarForm");
    FormCreate();
}

TVelmarCalendarForm::~TVelmarCalendarForm() {
    qApp->removeEventFilter(this);
    RemoveHelp();
}

void TVelmarCalendarForm::FormCreate() {
    setWindowTitle(" Velmar Calendar");
    QApplication::setOverrideCursor(Qt::WaitCursor);
    struct tRestoreCursor {
        ~tRestoreCursor() { QApplication::restoreOverrideCursor(); }
    } restoreCursor;

    Use24HourClock =
        !QLocale().timeFormat(QLocale::ShortFormat).contains("AP", Qt::CaseInsensitive);
    SetAppFolders();
    InstallHelp();
    locationsDlg_ = new TLocationsDlg(this);
    ShownScheduleList.clear();

    BuildPanels();
    BuildToolbar();
    BuildYearPopup();
    BuildMainMenu();
    BuildPopupMenu();
    ConnectOptionCommands();
    ConnectHelpCommands();
    ConnectFileCommands();
    ConnectViewCommands();

    appTimer_ = new QTimer(this);
    appTimer_->setObjectName("AppTimer");
    appTimer_->setInterval(1000);
    appTimer_->setSingleShot(true);
    connect(appTimer_, &QTimer::timeout, this, &TVelmarCalendarForm::AppTimerTimer);

    ApplyPrefs();
    ApplyCalendarLook();
    ApplyListLooks();

    LoadShownSchedules(false);
    ScheduleListStale = true;
    SetMonthAndDate();
    SizeMonthButton();
    FillMonthsPopupMenu();

    qApp->installEventFilter(this);
}

void TVelmarCalendarForm::BuildPanels() {
    auto* central = new QWidget(this);
    central->setObjectName("CentralArea");
    auto* layout = new QVBoxLayout(central);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    calToolbarPanel_ = new QFrame(central);
    calToolbarPanel_->setObjectName("CalToolbarPanel");
    layout->addWidget(calToolbarPanel_);

    viewsArea_ = new QWidget(central);
    viewsArea_->setObjectName("ViewsArea");
    auto* views = new QVBoxLayout(viewsArea_);
    views->setContentsMargins(0, 0, 0, 0);
    views->setSpacing(0);
    layout->addWidget(viewsArea_, 1);

    calendarPanel_ = new QFrame(viewsArea_);
    calendarPanel_->setObjectName("CalendarPanel");
    auto* calendarLayout = new QVBoxLayout(calendarPanel_);
    calendarLayout->setContentsMargins(6, 2, 6, 6);
    velmarCalendar_ = new tVelmarCalendar(calendarPanel_);
    calendarLayout->addWidget(velmarCalendar_);
    views->addWidget(calendarPanel_);

    schedulePanel_ = new QFrame(viewsArea_);
    schedulePanel_->setObjectName("SchedulePanel");
    new QVBoxLayout(schedulePanel_);
    schedulePanel_->setVisible(false);
    views->addWidget(schedulePanel_);

    viewWeekPanel_ = new QFrame(viewsArea_);
    viewWeekPanel_->setObjectName("ViewWeekPanel");
    new QVBoxLayout(viewWeekPanel_);
    viewWeekPanel_->setVisible(false);
    views->addWidget(viewWeekPanel_);

    setCentralWidget(central);
    BuildViews();

    connect(velmarCalendar_, &tVelmarCalendar::Clicked, this,
            &TVelmarCalendarForm::EverybodyMouseClick);
    connect(velmarCalendar_, &tVelmarCalendar::OpenWeekRequested, this,
            &TVelmarCalendarForm::ShowWeekFromCalendar);
    velmarCalendar_->SetDayTest([this](int year, int month, int day, int) {
        return DayHasEntry(d_->Master.get(), d_->Tables, year, month, day);
    });
}

void TVelmarCalendarForm::BuildToolbar() {
    const QColor ink = palette().color(QPalette::ButtonText);
    auto* layout = new QHBoxLayout(calToolbarPanel_);
    layout->setContentsMargins(6, 4, 6, 2);
    layout->setSpacing(2);

    calToolbarLeft_ = new QWidget(calToolbarPanel_);
    calToolbarLeft_->setObjectName("CalToolbarLeft");
    auto* left = new QHBoxLayout(calToolbarLeft_);
    left->setContentsMargins(0, 0, 0, 0);
    left->setSpacing(0);
    prevMonthBtn_ = ToolButton(calToolbarLeft_, "PrevMonthBtn", "Previous Month (Shift+Alt+M)");
    prevMonthBtn_->setIcon(ArrowIcon(1, true, false, ink));
    monthLabelBtn_ = ToolButton(calToolbarLeft_, "MonthLabelBtn", "Choose Month (F11)");
    QFont labelFont = monthLabelBtn_->font();
    labelFont.setBold(true);
    labelFont.setPointSizeF(labelFont.pointSizeF() * 1.15);
    monthLabelBtn_->setFont(labelFont);
    left->addWidget(prevMonthBtn_);
    left->addWidget(monthLabelBtn_);
    layout->addWidget(calToolbarLeft_);

    calToolbarRight_ = new QWidget(calToolbarPanel_);
    calToolbarRight_->setObjectName("CalToolbarRight");
    auto* right = new QHBoxLayout(calToolbarRight_);
    right->setContentsMargins(0, 0, 0, 0);
    right->setSpacing(2);
    nextMonthBtn_ = ToolButton(calToolbarRight_, "NextMonthBtn", "Next Month (Alt+M)");
    nextMonthBtn_->setIcon(ArrowIcon(1, false, false, ink));
    todayBtn_ = ToolButton(calToolbarRight_, "TodayBtn", "Show Today (Ctrl+T)");
    todayBtn_->setText("Today");
    QFont todayFont = todayBtn_->font();
    todayFont.setBold(true);
    todayBtn_->setFont(todayFont);
    todayBtn_->setStyleSheet("QToolButton#TodayBtn { color: #1a56c4; padding: 0 8px; }");
    prevYearBtn_ = ToolButton(calToolbarRight_, "PrevYearBtn", "Previous Year (Shift+Alt+Y)");
    prevYearBtn_->setIcon(ArrowIcon(2, true, false, ink));
    yearLabelBtn_ = ToolButton(calToolbarRight_, "YearLabelBtn", "Choose Year (F12)");
    yearLabelBtn_->setFont(labelFont);
    nextYearBtn_ = ToolButton(calToolbarRight_, "NextYearBtn", "Next Year (Alt+Y)");
    nextYearBtn_->setIcon(ArrowIcon(2, false, false, ink));
    prevWeekSBtn_ = ToolButton(calToolbarRight_, "PrevWeekSBtn", "Previous 7 days (Shift+Alt+D)");
    prevWeekSBtn_->setIcon(ArrowIcon(1, true, true, ink));
    nextWeekSBtn_ = ToolButton(calToolbarRight_, "NextWeekSBtn", "Next 7 days (Alt+D)");
    nextWeekSBtn_->setIcon(ArrowIcon(1, false, true, ink));
    prevWeekSBtn_->setVisible(false);
    nextWeekSBtn_->setVisible(false);
    right->addWidget(nextMonthBtn_);
    right->addStretch(1);
    right->addWidget(todayBtn_);
    right->addSpacing(6);
    right->addWidget(prevYearBtn_);
    right->addWidget(yearLabelBtn_);
    right->addWidget(nextYearBtn_);
    right->addWidget(prevWeekSBtn_);
    right->addWidget(nextWeekSBtn_);
    layout->addWidget(calToolbarRight_, 1);

    connect(prevMonthBtn_, &QToolButton::clicked, this, &TVelmarCalendarForm::PrevMonthClick);
    connect(nextMonthBtn_, &QToolButton::clicked, this, &TVelmarCalendarForm::NextMonthClick);
    connect(todayBtn_, &QToolButton::clicked, this, &TVelmarCalendarForm::TodayBtnClick);
    connect(prevYearBtn_, &QToolButton::clicked, this, &TVelmarCalendarForm::PrevYearClick);
    connect(nextYearBtn_, &QToolButton::clicked, this, &TVelmarCalendarForm::NextYearClick);
    connect(monthLabelBtn_, &QToolButton::clicked, this, &TVelmarCalendarForm::MonthLabelBtnClick);
    connect(yearLabelBtn_, &QToolButton::clicked, this, &TVelmarCalendarForm::YearLabelBtnClick);

    monthsPopupMenu_ = new QMenu(this);
    monthsPopupMenu_->setObjectName("MonthsPopupMenu");
    connect(monthsPopupMenu_, &QMenu::triggered, this, &TVelmarCalendarForm::MonthPopupItemsClick);
}

void TVelmarCalendarForm::BuildYearPopup() {
    yearPopupPanel_ = new QFrame(centralWidget());
    yearPopupPanel_->setObjectName("YearPopupPanel");
    yearPopupPanel_->setFrameShape(QFrame::StyledPanel);
    yearPopupPanel_->setAutoFillBackground(true);
    auto* layout = new QHBoxLayout(yearPopupPanel_);
    layout->setContentsMargins(4, 4, 4, 4);
    auto* spin = new tYearSpin(yearPopupPanel_);
    yearEditPopup_ = new QLineEdit(spin);
    yearEditPopup_->setObjectName("YearEditPopup");
    spin->UseEdit(yearEditPopup_);
    yearEditPopup_->setMaxLength(4);
    yearSpinBtn_ = spin;
    yearSpinBtn_->setObjectName("YearSpinBtn");
    yearSpinBtn_->setRange(1, 9999);
    yearSpinBtn_->setSingleStep(1);
    yearSpinBtn_->setWrapping(false);
    yearSpinBtn_->setGroupSeparatorShown(false);
    yearSpinBtn_->setKeyboardTracking(false);
    yearSpinBtn_->setMinimumWidth(yearSpinBtn_->fontMetrics().horizontalAdvance("99999") + 40);
    layout->addWidget(yearSpinBtn_);
    yearPopupPanel_->adjustSize();
    yearPopupPanel_->setVisible(false);
    yearEditPopup_->installEventFilter(this);
}

QAction* TVelmarCalendarForm::AddItem(QMenu* menu, const char* name, const QString& caption,
                                      const QKeySequence& shortcut, bool popup) {
    QAction* item = menu->addAction(caption);
    item->setObjectName(name);
    if (!shortcut.isEmpty()) {
        item->setShortcut(shortcut);
        if (popup) {
            // The pop-up item shows the key; the main-menu twin owns it, so the two never clash.
            item->setShortcutContext(Qt::WidgetShortcut);
        } else {
            // Kept on the window so the keys still work while the top menu is hidden.
            addAction(item);
        }
    }
    return item;
}

QAction* TVelmarCalendarForm::Item(const char* name) const {
    return findChild<QAction*>(name);
}

void TVelmarCalendarForm::BuildMainMenu() {
    mainMenu_ = new QMenuBar(this);
    mainMenu_->setObjectName("MainMenu");
    setMenuBar(mainMenu_);
    auto separator = [](QMenu* menu, const char* name) {
        menu->addSeparator()->setObjectName(name);
    };

    QMenu* file = mainMenu_->addMenu("&File");
    file->setObjectName("mmFile");
    AddItem(file, "smFileAddScheds", "&Select Schedules...");
    separator(file, "FilePrintDividingLine");
    AddItem(file, "smFilePreview", "Print Pre&view...");
    AddItem(file, "smFilePrint", "&Print...");
    AddItem(file, "smFilePrinterSetup", "Printer Set&up...");
    separator(file, "FileLocationsDividingLine");
    AddItem(file, "smFileLocations", "File &Locations...");
    separator(file, "FileExitDividingLine");
    connect(AddItem(file, "smFileExit", "E&xit", QKeySequence("Alt+X")), &QAction::triggered, this,
            &TVelmarCalendarForm::smFileExitClick);

    QMenu* edit = mainMenu_->addMenu("&Edit");
    edit->setObjectName("mmEdit");
    AddItem(edit, "smEditCreateSchedule", "Create S&chedule...");
    AddItem(edit, "smEditEditSchedule", "Edit &Schedule...");
    AddItem(edit, "smEditCreateNames", "Create N&ames File...");
    AddItem(edit, "smEditEditNames", "Edit &Names File...");
    separator(edit, "EditDividingLine");
    AddItem(edit, "smEditCopy", "&Copy");
    AddItem(edit, "smEditSchedSearch", "Searc&h Schedule");
    separator(edit, "smEditChooseDividingLine");
    connect(AddItem(edit, "smEditChooseMonth", "Choose Month...", QKeySequence(Qt::Key_F11)),
            &QAction::triggered, this, &TVelmarCalendarForm::MonthLabelBtnClick);
    connect(AddItem(edit, "smEditChooseYear", "Choose Year...", QKeySequence(Qt::Key_F12)),
            &QAction::triggered, this, &TVelmarCalendarForm::YearLabelBtnClick);
    connect(edit, &QMenu::aboutToShow, this, &TVelmarCalendarForm::mmEditClick);

    QMenu* view = mainMenu_->addMenu("&View");
    view->setObjectName("mmView");
    AddItem(view, "smCalView", "&Calendar", QKeySequence("Ctrl+C"))->setData(2);
    AddItem(view, "smSchedView", "&Schedule", QKeySequence("Ctrl+S"))->setData(1);
    AddItem(view, "smWeekView", "&Week", QKeySequence("Ctrl+W"));
    separator(view, "ViewDividingLine");
    connect(AddItem(view, "smCalNextMon", "Next Mont&h", QKeySequence("Alt+M")),
            &QAction::triggered, this, &TVelmarCalendarForm::NextMonthClick);
    connect(AddItem(view, "smCalPrevMon", "Previous &Month", QKeySequence("Shift+Alt+M")),
            &QAction::triggered, this, &TVelmarCalendarForm::PrevMonthClick);
    connect(AddItem(view, "smCalNextYear", "Next Yea&r", QKeySequence("Alt+Y")),
            &QAction::triggered, this, &TVelmarCalendarForm::NextYearClick);
    connect(AddItem(view, "smCalPrevYear", "Previous &Year", QKeySequence("Shift+Alt+Y")),
            &QAction::triggered, this, &TVelmarCalendarForm::PrevYearClick);
    connect(AddItem(view, "smCalToday", "&Today", QKeySequence("Alt+T")), &QAction::triggered, this,
            &TVelmarCalendarForm::TodayBtnClick);
    AddItem(view, "smWeekPrev7", "Previous 7 &Days", QKeySequence("Shift+Alt+D"));
    AddItem(view, "smWeekNext7", "Next 7 D&ays", QKeySequence("Alt+D"));
    connect(view, &QMenu::aboutToShow, this, &TVelmarCalendarForm::ViewMenuShow);

    QMenu* options = mainMenu_->addMenu("&Options");
    options->setObjectName("mmOptions");
    d_->MainNames = new QActionGroup(this);
    const char* const nameItems[] = {"smOptionsPlaceNames", "smOptionsTeamNames",
                                     "smOptionsCombinedNames"};
    const char* const nameCaptions[] = {"First/&Place Names", "Last/&Team Names",
                                        "&Combined Names"};
    for (int tag = 1; tag <= 3; ++tag) {
        QAction* item = AddItem(options, nameItems[tag - 1], nameCaptions[tag - 1]);
        item->setCheckable(true);
        item->setData(tag);
        d_->MainNames->addAction(item);
        connect(item, &QAction::triggered, this, [this, tag] { smOptionsNamesClick(tag); });
    }
    separator(options, "OptionsNamesDividingLine");
    AddItem(options, "smOptionsLongDates", "&Long Dates")->setCheckable(true);
    AddItem(options, "smOptionsShowDayNames", "Show &Day Names")->setCheckable(true);
    separator(options, "OptionsDatesDividingLine");
    AddItem(options, "smOptionsFont", "&Font...");
    QMenu* colors = options->addMenu("Calendar C&olors");
    colors->setObjectName("smOptionsCalColors");
    colors->menuAction()->setObjectName("smOptionsCalColorsItem");
    AddItem(colors, "smOptionsCalColorHighlight", "&Highlight Color...");
    AddItem(colors, "smOptionsCalColorBackground", "&Background Color...");
    QAction* grid = AddItem(options, "smOptionsGridLines", "&Grid Lines");
    grid->setCheckable(true);
    connect(grid, &QAction::triggered, this, &TVelmarCalendarForm::smOptionsGridLinesClick);
    separator(options, "OptionsShowDividingLine");
    QAction* toolbar = AddItem(options, "smOptionsToolbar", "Show Tool&bar");
    toolbar->setCheckable(true);
    connect(toolbar, &QAction::triggered, this, &TVelmarCalendarForm::smOptionsToolbarClick);
    QAction* menu = AddItem(options, "smOptionsMainMenu", "Show Top &Menu");
    menu->setCheckable(true);
    connect(menu, &QAction::triggered, this, &TVelmarCalendarForm::smOptionsMainMenuClick);
    QAction* hints = AddItem(options, "smOptionsHints", "Show Fly-by &Hints");
    hints->setCheckable(true);
    connect(hints, &QAction::triggered, this, &TVelmarCalendarForm::smOptionsHintsClick);
    connect(options, &QMenu::aboutToShow, this, [this] { OptionsMenuShow(false); });

    QMenu* help = mainMenu_->addMenu("&Help");
    help->setObjectName("mmHelp");
    AddItem(help, "smHelpContents", "&Contents");
    AddItem(help, "smHelpOverview", "&Overview");
    AddItem(help, "smHelpCommands", "&Menu Commands");
    AddItem(help, "smHelpOnCalHelp", "Help on Calendar &Help");
    separator(help, "HelpWebDividingLine");
    connect(AddItem(help, "smHelpVisitWeb", "&Visit Web Site..."), &QAction::triggered, this,
            &TVelmarCalendarForm::smHelpVisitWebClick);
    separator(help, "HelpAboutDividingLine");
    connect(AddItem(help, "smHelpAbout", "&About Velmar Calendar..."), &QAction::triggered, this,
            &TVelmarCalendarForm::smHelpAboutClick);
}

void TVelmarCalendarForm::BuildPopupMenu() {
    mainPopupMenu_ = new QMenu(this);
    mainPopupMenu_->setObjectName("MainPopupMenu");
    auto separator = [](QMenu* menu, const char* name) {
        menu->addSeparator()->setObjectName(name);
    };
    auto submenu = [this](const char* name, const QString& caption) {
        QMenu* menu = mainPopupMenu_->addMenu(caption);
        menu->setObjectName(QString(name) + "Menu");
        menu->menuAction()->setObjectName(name);
        return menu;
    };

    QMenu* file = submenu("PopFile", "&File");
    AddItem(file, "PopFileAddSchedules", "&Select Schedules...", {}, true);
    separator(file, "PopFilePrintDividingLine");
    AddItem(file, "PopPreview", "Pre&view...", {}, true);
    AddItem(file, "PopPrint", "&Print...", {}, true);
    AddItem(file, "PopFilePrinterSetup", "Printer &Setup...", {}, true);
    separator(file, "PopFileExitDividingLine");
    connect(AddItem(file, "PopFileExit", "E&xit", QKeySequence("Alt+X"), true), &QAction::triggered,
            this, &TVelmarCalendarForm::smFileExitClick);

    QMenu* edit = submenu("PopEdit", "&Edit");
    AddItem(edit, "PopCreateSchedule", "Create S&chedule...", {}, true);
    AddItem(edit, "PopEditSchedule", "Edit &Schedule...", {}, true);
    AddItem(edit, "PopCreateNames", "Create N&ames File...", {}, true);
    AddItem(edit, "PopEditNames", "Edit &Names File...", {}, true);

    QMenu* help = submenu("PopHelp", "Help");
    AddItem(help, "PopHelpHelp", "&Help", QKeySequence(Qt::Key_F1), true);
    connect(AddItem(help, "PopAbout", "&About Velmar Calendar...", {}, true), &QAction::triggered,
            this, &TVelmarCalendarForm::smHelpAboutClick);

    separator(mainPopupMenu_, "PopFileDividingLine");
    AddItem(mainPopupMenu_, "PopCopy", "Cop&y", {}, true);
    AddItem(mainPopupMenu_, "PopSearchSchedule", "Searc&h...", {}, true);
    separator(mainPopupMenu_, "PopEditDividingLine");
    AddItem(mainPopupMenu_, "PopViewCalendar", "View &Calendar", QKeySequence("Ctrl+C"), true)
        ->setData(2);
    AddItem(mainPopupMenu_, "PopViewSchedule", "View &Schedule", QKeySequence("Ctrl+S"), true)
        ->setData(1);
    AddItem(mainPopupMenu_, "PopViewWeek", "View &Week", QKeySequence("Ctrl+W"), true);
    separator(mainPopupMenu_, "PopDividingLine");
    connect(AddItem(mainPopupMenu_, "PopNextMonth", "Next Mont&h", QKeySequence("Alt+M"), true),
            &QAction::triggered, this, &TVelmarCalendarForm::NextMonthClick);
    connect(AddItem(mainPopupMenu_, "PopPreviousMonth", "Previous &Month",
                    QKeySequence("Shift+Alt+M"), true),
            &QAction::triggered, this, &TVelmarCalendarForm::PrevMonthClick);
    connect(AddItem(mainPopupMenu_, "PopNextYear", "Next Yea&r", QKeySequence("Alt+Y"), true),
            &QAction::triggered, this, &TVelmarCalendarForm::NextYearClick);
    connect(AddItem(mainPopupMenu_, "PopPreviousYear", "Previous &Year",
                    QKeySequence("Shift+Alt+Y"), true),
            &QAction::triggered, this, &TVelmarCalendarForm::PrevYearClick);
    connect(AddItem(mainPopupMenu_, "PopToday", "&Today", QKeySequence("Alt+T"), true),
            &QAction::triggered, this, &TVelmarCalendarForm::TodayBtnClick);
    AddItem(mainPopupMenu_, "PopWeekPrev7", "Previous 7 &Days", QKeySequence("Shift+Alt+D"), true);
    AddItem(mainPopupMenu_, "PopWeekNext7", "Next 7 D&ays", QKeySequence("Alt+D"), true);
    separator(mainPopupMenu_, "PopChooseDividingLine");
    connect(AddItem(mainPopupMenu_, "PopChooseMonth", "Choose Month...", QKeySequence(Qt::Key_F11),
                    true),
            &QAction::triggered, this, &TVelmarCalendarForm::MonthLabelBtnClick);
    connect(
        AddItem(mainPopupMenu_, "PopChooseYear", "Choose Year...", QKeySequence(Qt::Key_F12), true),
        &QAction::triggered, this, &TVelmarCalendarForm::YearLabelBtnClick);
    separator(mainPopupMenu_, "PopOptionsDividingLine");

    QMenu* options = submenu("PopOptions", "&Options");
    d_->PopNames = new QActionGroup(this);
    const char* const nameItems[] = {"PopPlaceNames", "PopTeamNames", "PopCombinedNames"};
    const char* const nameCaptions[] = {"First/&Place Names", "Last/&Team Names",
                                        "&Combined Names"};
    for (int tag = 1; tag <= 3; ++tag) {
        QAction* item = AddItem(options, nameItems[tag - 1], nameCaptions[tag - 1], {}, true);
        item->setCheckable(true);
        item->setData(tag);
        d_->PopNames->addAction(item);
        connect(item, &QAction::triggered, this, [this, tag] { smOptionsNamesClick(tag); });
    }
    separator(options, "PopOptionsNamesDividingLine");
    AddItem(options, "PopLongDates", "&Long Dates", {}, true)->setCheckable(true);
    AddItem(options, "PopShowDayNames", "Show &Day Names", {}, true)->setCheckable(true);
    separator(options, "PopOptionsDatesDividingLine");
    AddItem(options, "PopFont", "&Font...", {}, true);
    QMenu* colors = options->addMenu("Calendar C&olors");
    colors->setObjectName("PopOptionsColorsMenu");
    colors->menuAction()->setObjectName("PopOptionsColors");
    AddItem(colors, "PopOptionsColorsHighlight", "&Highlight Color...", {}, true);
    AddItem(colors, "PopOptionsColorsBackground", "&Background Color...", {}, true);
    QAction* grid = AddItem(options, "PopGridLines", "&Grid Lines", {}, true);
    grid->setCheckable(true);
    connect(grid, &QAction::triggered, this, &TVelmarCalendarForm::smOptionsGridLinesClick);
    separator(options, "PopOptionsShowDividingLine");
    QAction* toolbar = AddItem(options, "PopToolbar", "Show Tool&bar", {}, true);
    toolbar->setCheckable(true);
    connect(toolbar, &QAction::triggered, this, &TVelmarCalendarForm::smOptionsToolbarClick);
    QAction* menu = AddItem(options, "PopMainMenu", "Show Top &Menu", {}, true);
    menu->setCheckable(true);
    connect(menu, &QAction::triggered, this, &TVelmarCalendarForm::smOptionsMainMenuClick);
    QAction* hints = AddItem(options, "PopHints", "Show Fly-by &Hints", {}, true);
    hints->setCheckable(true);
    connect(hints, &QAction::triggered, this, &TVelmarCalendarForm::smOptionsHintsClick);
    connect(options, &QMenu::aboutToShow, this, [this] { OptionsMenuShow(true); });
    connect(mainPopupMenu_, &QMenu::aboutToShow, this, &TVelmarCalendarForm::PopupMenuShow);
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

tViewKind TVelmarCalendarForm::VisibleView() const {
    if (!schedulePanel_->isHidden()) {
        return tViewKind::Schedule;
    }
    if (!viewWeekPanel_->isHidden()) {
        return tViewKind::Week;
    }
    return tViewKind::Calendar;
}

void TVelmarCalendarForm::ApplyPrefs() {
    tPrefsRec& prefs = d_->Prefs;
    const tCalendarViewPrefs& calendar = prefs.CalendarViewPrefs;
    const bool firstRun = !std::filesystem::exists(PrefsFilePath());
    const bool read = ReadPrefs(prefs, d_->Layouts, ShownScheduleList);
    // Default column widths that would cut this locale's dates or times are widened.
    FitDefaultColumnWidths(prefs.ScheduleViewPrefs, prefs.ShowDayNames, LocaleTexts());
    FitDefaultColumnWidths(prefs.WeekViewPrefs, prefs.ShowDayNames, LocaleTexts());
    if (read && firstRun) {
        // The stored default size was made for much smaller screens; a first start gets room to
        // read the month. The size the user leaves is saved at close as usual.
        resize(560, 460);
    } else if (read) {
        if (calendar.WindowState == wsMaximized) {
            setWindowState(Qt::WindowMaximized);
        } else {
            if (calendar.WindowState == wsMinimized) {
                setWindowState(Qt::WindowMinimized);
            }
            move(calendar.Left, calendar.Top);
            resize(calendar.Width, calendar.Height);
        }
    }
    mainMenu_->setVisible(calendar.Menu);
    calToolbarPanel_->setVisible(calendar.Toolbar);
    for (const char* name : {"smOptionsHints", "PopHints"}) {
        Item(name)->setChecked(prefs.FlyBy);
    }
    for (QActionGroup* group : {d_->MainNames, d_->PopNames}) {
        for (QAction* item : group->actions()) {
            item->setChecked(item->data().toInt() == prefs.Names);
        }
    }
    for (const char* name : {"smOptionsLongDates", "PopLongDates"}) {
        Item(name)->setChecked(prefs.LongDates);
    }
    for (const char* name : {"smOptionsShowDayNames", "PopShowDayNames"}) {
        Item(name)->setChecked(prefs.ShowDayNames);
    }
}

void TVelmarCalendarForm::ApplyCalendarLook() {
    const tCalendarViewPrefs& calendar = d_->Prefs.CalendarViewPrefs;
    velmarCalendar_->SetCalendarFont(
        FontFromPrefs(calendar.FontName, calendar.FontSize, calendar.FontStyle),
        ColorFromPref(calendar.FontColor));
    velmarCalendar_->SetCellColor(ColorFromPref(calendar.BackgroundColor));
    velmarCalendar_->SetHeaderColor(ColorFromPref(calendar.BackgroundColor));
    velmarCalendar_->SetHighlightColor(ColorFromPref(calendar.HighlightColor));
    velmarCalendar_->SetGridLines(calendar.GridLines);
}

void TVelmarCalendarForm::LoadShownSchedules(bool showProgress) {
    // The list rows point into the master schedule that is replaced here.
    DropListRows();
    try {
        d_->Master = std::make_unique<tMasterSchedule>();
    } catch (const std::bad_alloc&) {
        d_->Master.reset();
        HaveSchedules = false;
        SayError(3);
        return;
    }
    HaveSchedules = ::LoadShownSchedules(ShownScheduleList, *d_->Master, d_->Tables,
                                         progress_ != nullptr ? *progress_ : NoProgress(),
                                         showProgress && progress_ != nullptr, *d_->Locale);
    SelectedSchedule = -1;
    velmarCalendar_->update();
    if (VisibleView() == tViewKind::Schedule) {
        BuildScheduleList(true, true);
    } else {
        // Built when the schedule view is next entered, so it never shows the old schedules.
        ScheduleListStale = true;
    }
    RefreshWeekIfVisible();
}

void TVelmarCalendarForm::SetMonthAndDate() {
    monthLabelBtn_->setText(locale().monthName(velmarCalendar_->Month(), QLocale::ShortFormat));
    yearLabelBtn_->setText(QString::number(velmarCalendar_->Year()));
    yearSpinBtn_->setValue(velmarCalendar_->Year());
}

void TVelmarCalendarForm::SizeMonthButton() {
    const QFontMetrics metrics(monthLabelBtn_->font());
    int widest = 0;
    for (int month = 1; month <= 12; ++month) {
        widest = std::max(
            widest, metrics.horizontalAdvance(locale().monthName(month, QLocale::ShortFormat)));
    }
    // Room for the longest name plus the button's own padding, so the toolbar never jumps.
    monthLabelBtn_->setFixedWidth(widest + 8 + 12);
    calToolbarLeft_->setFixedWidth(monthLabelBtn_->width() + prevMonthBtn_->sizeHint().width());
}

void TVelmarCalendarForm::FillMonthsPopupMenu() {
    monthsPopupMenu_->clear();
    for (int month = 1; month <= 12; ++month) {
        QAction* item = monthsPopupMenu_->addAction(locale().monthName(month, QLocale::LongFormat));
        item->setData(month);
        item->setProperty("HelpContext", 434);
    }
}

void TVelmarCalendarForm::EverybodyMouseClick() {
    if (yearPopupPanel_->isVisible()) {
        yearPopupPanel_->hide();
    }
}

void TVelmarCalendarForm::RefreshWeekIfVisible() {
    if (VisibleView() == tViewKind::Week) {
        RefreshWeekView();
    }
}

namespace {
// Every month and year step behaves alike; only the date operation differs.
template <typename tStep>
void StepCalendar(TVelmarCalendarForm& form, tStep step) {
    if (form.VisibleView() == tViewKind::Schedule) {
        return;
    }
    step();
    form.SetMonthAndDate();
    form.EverybodyMouseClick();
}
}  // namespace

void TVelmarCalendarForm::PrevMonthClick() {
    StepCalendar(*this, [this] { velmarCalendar_->ChangeMonth(-1); });
    RefreshWeekIfVisible();
}

void TVelmarCalendarForm::NextMonthClick() {
    StepCalendar(*this, [this] { velmarCalendar_->ChangeMonth(1); });
    RefreshWeekIfVisible();
}

void TVelmarCalendarForm::PrevYearClick() {
    StepCalendar(*this, [this] { velmarCalendar_->PrevYear(); });
    RefreshWeekIfVisible();
}

void TVelmarCalendarForm::NextYearClick() {
    StepCalendar(*this, [this] { velmarCalendar_->NextYear(); });
    RefreshWeekIfVisible();
}

void TVelmarCalendarForm::TodayBtnClick() {
    StepCalendar(*this, [this] { velmarCalendar_->GoToToday(); });
    RefreshWeekIfVisible();
}

void TVelmarCalendarForm::MonthLabelBtnClick() {
    if (VisibleView() == tViewKind::Schedule) {
        return;
    }
    EverybodyMouseClick();
    monthsPopupMenu_->popup(monthLabelBtn_->mapToGlobal(QPoint(10, monthLabelBtn_->height())));
}

void TVelmarCalendarForm::MonthPopupItemsClick(QAction* item) {
    velmarCalendar_->SetElement(tVelmarCalendar::tDateElement::Month, item->data().toInt());
    SetMonthAndDate();
    RefreshWeekIfVisible();
}

void TVelmarCalendarForm::PlaceYearPopup() {
    yearPopupPanel_->adjustSize();
    const QPoint under = yearLabelBtn_->mapTo(centralWidget(), QPoint(0, yearLabelBtn_->height()));
    int x = under.x() + (yearLabelBtn_->width() - yearPopupPanel_->width()) / 2;
    x = std::clamp(x, 0, std::max(0, centralWidget()->width() - yearPopupPanel_->width()));
    yearPopupPanel_->move(x, calToolbarPanel_->isVisible() ? under.y() + 2 : 2);
}

void TVelmarCalendarForm::ApplyYearFromEdit() {
    bool isNumber = false;
    const int year = yearEditPopup_->text().trimmed().toInt(&isNumber);
    if (!isNumber) {
        yearSpinBtn_->setValue(velmarCalendar_->Year());
        yearEditPopup_->setText(QString::number(velmarCalendar_->Year()));
        yearPopupPanel_->hide();
        return;
    }
    velmarCalendar_->SetElement(tVelmarCalendar::tDateElement::Year, year);
    SetMonthAndDate();
    RefreshWeekIfVisible();
}

void TVelmarCalendarForm::YearLabelBtnClick() {
    if (VisibleView() == tViewKind::Schedule) {
        return;
    }
    if (yearPopupPanel_->isVisible()) {
        ApplyYearFromEdit();
        return;
    }
    PlaceYearPopup();
    yearPopupPanel_->show();
    yearPopupPanel_->raise();
    yearSpinBtn_->setValue(velmarCalendar_->Year());
    yearEditPopup_->setText(QString::number(velmarCalendar_->Year()));
    yearEditPopup_->setFocus();
    yearEditPopup_->selectAll();
}

void TVelmarCalendarForm::AppTimerTimer() {
    appTimer_->stop();
    // The list rows make their texts with the locale that is replaced here.
    DropListRows();
    d_->Locale = std::make_unique<tQtLocaleTexts>();
    SizeMonthButton();
    FillMonthsPopupMenu();
    velmarCalendar_->update();
    SetMonthAndDate();
    TodayBtnClick();
    // A list never built keeps waiting for the schedule view to be entered, so that it is then
    // built with its filter lists.
    if (!ScheduleListStale) {
        BuildScheduleList(false, true);
    }
    RefreshWeekIfVisible();
}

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
    return std::any_of(
        d_->Master->Schedules.begin(), d_->Master->Schedules.end(),
        [](const auto& schedule) { return schedule->AgeBefore != schedule->AgeAfter; });
}

void TVelmarCalendarForm::ReloadIfFilesChanged(bool scheduleEditor) {
    TakeAges(!scheduleEditor, true);
    if (!AgesChanged()) {
        return;
    }
    LoadShownSchedules(true);
    if (scheduleEditor && VisibleView() == tViewKind::Calendar) {
        velmarCalendar_->update();
    }
    RefreshWeekIfVisible();
}

void TVelmarCalendarForm::smFileExitClick() {
    close();
}

void TVelmarCalendarForm::smHelpAboutClick() {
    try {
        TAboutBox about(this);
        about.exec();
    } catch (const std::exception&) {
        SayError(1);
    }
}

void TVelmarCalendarForm::smHelpVisitWebClick() {
    if (!QDesktopServices::openUrl(QUrl(WebSiteAddress))) {
        SayError(-46);
    }
}

void TVelmarCalendarForm::mmEditClick() {
    const tViewKind view = VisibleView();
    Item("smEditSchedSearch")->setVisible(view == tViewKind::Schedule);
    Item("smEditCopy")->setVisible(view != tViewKind::Calendar);
    Item("EditDividingLine")->setVisible(view != tViewKind::Calendar);
    for (const char* name : {"smEditChooseMonth", "smEditChooseYear", "smEditChooseDividingLine"}) {
        Item(name)->setVisible(view != tViewKind::Schedule);
    }
}

void TVelmarCalendarForm::ShowPopupMenu() {
    mainPopupMenu_->popup(viewsArea_->mapToGlobal(QPoint(1, 1)));
}

void TVelmarCalendarForm::FormClose() {
    CloseHelpWindow();
    tPrefsRec& prefs = d_->Prefs;
    tCalendarViewPrefs& calendar = prefs.CalendarViewPrefs;
    tListViewPrefs* list = nullptr;
    if (VisibleView() == tViewKind::Schedule) {
        list = &prefs.ScheduleViewPrefs;
    } else if (VisibleView() == tViewKind::Week) {
        list = &prefs.WeekViewPrefs;
    }
    const tWindowState state = isMaximized() ? wsMaximized : isMinimized() ? wsMinimized : wsNormal;
    // A maximised or minimised window keeps the size it will return to.
    const QRect normal = (state == wsNormal) ? QRect(pos(), size()) : normalGeometry();
    auto store = [&](auto& view) {
        view.WindowState = state;
        view.Left = normal.x();
        view.Top = normal.y();
        view.Width = normal.width();
        view.Height = normal.height();
    };
    if (list != nullptr) {
        store(*list);
    } else {
        store(calendar);
    }
    CloseFindDlg();
    // The column widths go into the set of the date style in use.
    (prefs.LongDates ? prefs.ScheduleViewPrefs.LongDateWidths
                     : prefs.ScheduleViewPrefs.ShortDateWidths) = ScheduleGrid()->ColumnWidths();
    (prefs.LongDates ? prefs.WeekViewPrefs.LongDateWidths : prefs.WeekViewPrefs.ShortDateWidths) =
        ViewWeekGrid()->ColumnWidths();
    WritePrefs(prefs, d_->Layouts);
    DropListRows();
    d_->Master.reset();
    d_->Tables = tDayTables{};
    ShownScheduleList.clear();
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
    if (widget != nullptr && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_F1 &&
        HelpKeyPress(widget, *static_cast<QKeyEvent*>(event))) {
        return true;
    }
    if (widget == nullptr || widget->window() != this) {
        return QMainWindow::eventFilter(watched, event);
    }
    switch (event->type()) {
        case QEvent::ToolTip:
            // Hints only when wanted, and only over controls that can be used.
            if (!d_->Prefs.FlyBy || !widget->isEnabled()) {
                return true;
            }
            break;
        case QEvent::FocusOut:
            if ((watched == yearEditPopup_ || watched == yearSpinBtn_) &&
                yearPopupPanel_->isVisible()) {
                auto* focus = static_cast<QFocusEvent*>(event);
                if (focus->reason() != Qt::PopupFocusReason &&
                    focus->reason() != Qt::ActiveWindowFocusReason) {
                    EverybodyMouseClick();
                }
            }
            break;
        case QEvent::MouseButtonPress:
            if (yearPopupPanel_->isVisible() && !yearPopupPanel_->isAncestorOf(widget) &&
                widget != yearPopupPanel_ && widget != yearLabelBtn_) {
                EverybodyMouseClick();
            }
            break;
        case QEvent::KeyRelease: {
            // Every key reaches the window first; act once, at the widget that has the focus.
            QWidget* first =
                QApplication::focusWidget() != nullptr ? QApplication::focusWidget() : this;
            if (widget != first) {
                break;
            }
            auto* key = static_cast<QKeyEvent*>(event);
            if (key->isAutoRepeat()) {
                break;
            }
            if (key->key() == Qt::Key_F10 && (key->modifiers() & Qt::AltModifier)) {
                ShowPopupMenu();
                return true;
            }
            const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
            if ((enter || key->key() == Qt::Key_Escape) && yearPopupPanel_->isVisible()) {
                if (enter && (widget == yearEditPopup_ || yearPopupPanel_->isAncestorOf(widget))) {
                    ApplyYearFromEdit();
                }
                yearPopupPanel_->hide();
                return true;
            }
            break;
        }
        default:
            break;
    }
    return QMainWindow::eventFilter(watched, event);
}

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
    : QMainWindow(parent), D(std::make_unique<tData>()), FProgress(progress) {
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
    LocationsDlg = new TLocationsDlg(this);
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

    AppTimer = new QTimer(this);
    AppTimer->setObjectName("AppTimer");
    AppTimer->setInterval(1000);
    AppTimer->setSingleShot(true);
    connect(AppTimer, &QTimer::timeout, this, &TVelmarCalendarForm::AppTimerTimer);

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

    CalToolbarPanel = new QFrame(central);
    CalToolbarPanel->setObjectName("CalToolbarPanel");
    layout->addWidget(CalToolbarPanel);

    ViewsArea = new QWidget(central);
    ViewsArea->setObjectName("ViewsArea");
    auto* views = new QVBoxLayout(ViewsArea);
    views->setContentsMargins(0, 0, 0, 0);
    views->setSpacing(0);
    layout->addWidget(ViewsArea, 1);

    CalendarPanel = new QFrame(ViewsArea);
    CalendarPanel->setObjectName("CalendarPanel");
    auto* calendarLayout = new QVBoxLayout(CalendarPanel);
    calendarLayout->setContentsMargins(6, 2, 6, 6);
    VelmarCalendar = new tVelmarCalendar(CalendarPanel);
    calendarLayout->addWidget(VelmarCalendar);
    views->addWidget(CalendarPanel);

    SchedulePanel = new QFrame(ViewsArea);
    SchedulePanel->setObjectName("SchedulePanel");
    new QVBoxLayout(SchedulePanel);
    SchedulePanel->setVisible(false);
    views->addWidget(SchedulePanel);

    ViewWeekPanel = new QFrame(ViewsArea);
    ViewWeekPanel->setObjectName("ViewWeekPanel");
    new QVBoxLayout(ViewWeekPanel);
    ViewWeekPanel->setVisible(false);
    views->addWidget(ViewWeekPanel);

    setCentralWidget(central);
    BuildViews();

    connect(VelmarCalendar, &tVelmarCalendar::Clicked, this,
            &TVelmarCalendarForm::EverybodyMouseClick);
    connect(VelmarCalendar, &tVelmarCalendar::OpenWeekRequested, this,
            &TVelmarCalendarForm::ShowWeekFromCalendar);
    VelmarCalendar->SetDayTest([this](int year, int month, int day, int) {
        return DayHasEntry(D->Master.get(), D->Tables, year, month, day);
    });
}

void TVelmarCalendarForm::BuildToolbar() {
    const QColor ink = palette().color(QPalette::ButtonText);
    auto* layout = new QHBoxLayout(CalToolbarPanel);
    layout->setContentsMargins(6, 4, 6, 2);
    layout->setSpacing(2);

    CalToolbarLeft = new QWidget(CalToolbarPanel);
    CalToolbarLeft->setObjectName("CalToolbarLeft");
    auto* left = new QHBoxLayout(CalToolbarLeft);
    left->setContentsMargins(0, 0, 0, 0);
    left->setSpacing(0);
    PrevMonthBtn = ToolButton(CalToolbarLeft, "PrevMonthBtn", "Previous Month (Shift+Alt+M)");
    PrevMonthBtn->setIcon(ArrowIcon(1, true, false, ink));
    MonthLabelBtn = ToolButton(CalToolbarLeft, "MonthLabelBtn", "Choose Month (F11)");
    QFont labelFont = MonthLabelBtn->font();
    labelFont.setBold(true);
    labelFont.setPointSizeF(labelFont.pointSizeF() * 1.15);
    MonthLabelBtn->setFont(labelFont);
    left->addWidget(PrevMonthBtn);
    left->addWidget(MonthLabelBtn);
    layout->addWidget(CalToolbarLeft);

    CalToolbarRight = new QWidget(CalToolbarPanel);
    CalToolbarRight->setObjectName("CalToolbarRight");
    auto* right = new QHBoxLayout(CalToolbarRight);
    right->setContentsMargins(0, 0, 0, 0);
    right->setSpacing(2);
    NextMonthBtn = ToolButton(CalToolbarRight, "NextMonthBtn", "Next Month (Alt+M)");
    NextMonthBtn->setIcon(ArrowIcon(1, false, false, ink));
    TodayBtn = ToolButton(CalToolbarRight, "TodayBtn", "Show Today (Ctrl+T)");
    TodayBtn->setText("Today");
    QFont todayFont = TodayBtn->font();
    todayFont.setBold(true);
    TodayBtn->setFont(todayFont);
    TodayBtn->setStyleSheet("QToolButton#TodayBtn { color: #1a56c4; padding: 0 8px; }");
    PrevYearBtn = ToolButton(CalToolbarRight, "PrevYearBtn", "Previous Year (Shift+Alt+Y)");
    PrevYearBtn->setIcon(ArrowIcon(2, true, false, ink));
    YearLabelBtn = ToolButton(CalToolbarRight, "YearLabelBtn", "Choose Year (F12)");
    YearLabelBtn->setFont(labelFont);
    NextYearBtn = ToolButton(CalToolbarRight, "NextYearBtn", "Next Year (Alt+Y)");
    NextYearBtn->setIcon(ArrowIcon(2, false, false, ink));
    PrevWeekSBtn = ToolButton(CalToolbarRight, "PrevWeekSBtn", "Previous 7 days (Shift+Alt+D)");
    PrevWeekSBtn->setIcon(ArrowIcon(1, true, true, ink));
    NextWeekSBtn = ToolButton(CalToolbarRight, "NextWeekSBtn", "Next 7 days (Alt+D)");
    NextWeekSBtn->setIcon(ArrowIcon(1, false, true, ink));
    PrevWeekSBtn->setVisible(false);
    NextWeekSBtn->setVisible(false);
    right->addWidget(NextMonthBtn);
    right->addStretch(1);
    right->addWidget(TodayBtn);
    right->addSpacing(6);
    right->addWidget(PrevYearBtn);
    right->addWidget(YearLabelBtn);
    right->addWidget(NextYearBtn);
    right->addWidget(PrevWeekSBtn);
    right->addWidget(NextWeekSBtn);
    layout->addWidget(CalToolbarRight, 1);

    connect(PrevMonthBtn, &QToolButton::clicked, this, &TVelmarCalendarForm::PrevMonthClick);
    connect(NextMonthBtn, &QToolButton::clicked, this, &TVelmarCalendarForm::NextMonthClick);
    connect(TodayBtn, &QToolButton::clicked, this, &TVelmarCalendarForm::TodayBtnClick);
    connect(PrevYearBtn, &QToolButton::clicked, this, &TVelmarCalendarForm::PrevYearClick);
    connect(NextYearBtn, &QToolButton::clicked, this, &TVelmarCalendarForm::NextYearClick);
    connect(MonthLabelBtn, &QToolButton::clicked, this, &TVelmarCalendarForm::MonthLabelBtnClick);
    connect(YearLabelBtn, &QToolButton::clicked, this, &TVelmarCalendarForm::YearLabelBtnClick);

    MonthsPopupMenu = new QMenu(this);
    MonthsPopupMenu->setObjectName("MonthsPopupMenu");
    connect(MonthsPopupMenu, &QMenu::triggered, this, &TVelmarCalendarForm::MonthPopupItemsClick);
}

void TVelmarCalendarForm::BuildYearPopup() {
    YearPopupPanel = new QFrame(centralWidget());
    YearPopupPanel->setObjectName("YearPopupPanel");
    YearPopupPanel->setFrameShape(QFrame::StyledPanel);
    YearPopupPanel->setAutoFillBackground(true);
    auto* layout = new QHBoxLayout(YearPopupPanel);
    layout->setContentsMargins(4, 4, 4, 4);
    auto* spin = new tYearSpin(YearPopupPanel);
    YearEditPopup = new QLineEdit(spin);
    YearEditPopup->setObjectName("YearEditPopup");
    spin->UseEdit(YearEditPopup);
    YearEditPopup->setMaxLength(4);
    YearSpinBtn = spin;
    YearSpinBtn->setObjectName("YearSpinBtn");
    YearSpinBtn->setRange(1, 9999);
    YearSpinBtn->setSingleStep(1);
    YearSpinBtn->setWrapping(false);
    YearSpinBtn->setGroupSeparatorShown(false);
    YearSpinBtn->setKeyboardTracking(false);
    YearSpinBtn->setMinimumWidth(YearSpinBtn->fontMetrics().horizontalAdvance("99999") + 40);
    layout->addWidget(YearSpinBtn);
    YearPopupPanel->adjustSize();
    YearPopupPanel->setVisible(false);
    YearEditPopup->installEventFilter(this);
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
    MainMenu = new QMenuBar(this);
    MainMenu->setObjectName("MainMenu");
    setMenuBar(MainMenu);
    auto separator = [](QMenu* menu, const char* name) {
        menu->addSeparator()->setObjectName(name);
    };

    QMenu* file = MainMenu->addMenu("&File");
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

    QMenu* edit = MainMenu->addMenu("&Edit");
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

    QMenu* view = MainMenu->addMenu("&View");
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

    QMenu* options = MainMenu->addMenu("&Options");
    options->setObjectName("mmOptions");
    D->MainNames = new QActionGroup(this);
    const char* const nameItems[] = {"smOptionsPlaceNames", "smOptionsTeamNames",
                                     "smOptionsCombinedNames"};
    const char* const nameCaptions[] = {"First/&Place Names", "Last/&Team Names",
                                        "&Combined Names"};
    for (int tag = 1; tag <= 3; ++tag) {
        QAction* item = AddItem(options, nameItems[tag - 1], nameCaptions[tag - 1]);
        item->setCheckable(true);
        item->setData(tag);
        D->MainNames->addAction(item);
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

    QMenu* help = MainMenu->addMenu("&Help");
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
    MainPopupMenu = new QMenu(this);
    MainPopupMenu->setObjectName("MainPopupMenu");
    auto separator = [](QMenu* menu, const char* name) {
        menu->addSeparator()->setObjectName(name);
    };
    auto submenu = [this](const char* name, const QString& caption) {
        QMenu* menu = MainPopupMenu->addMenu(caption);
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

    separator(MainPopupMenu, "PopFileDividingLine");
    AddItem(MainPopupMenu, "PopCopy", "Cop&y", {}, true);
    AddItem(MainPopupMenu, "PopSearchSchedule", "Searc&h...", {}, true);
    separator(MainPopupMenu, "PopEditDividingLine");
    AddItem(MainPopupMenu, "PopViewCalendar", "View &Calendar", QKeySequence("Ctrl+C"), true)
        ->setData(2);
    AddItem(MainPopupMenu, "PopViewSchedule", "View &Schedule", QKeySequence("Ctrl+S"), true)
        ->setData(1);
    AddItem(MainPopupMenu, "PopViewWeek", "View &Week", QKeySequence("Ctrl+W"), true);
    separator(MainPopupMenu, "PopDividingLine");
    connect(AddItem(MainPopupMenu, "PopNextMonth", "Next Mont&h", QKeySequence("Alt+M"), true),
            &QAction::triggered, this, &TVelmarCalendarForm::NextMonthClick);
    connect(AddItem(MainPopupMenu, "PopPreviousMonth", "Previous &Month",
                    QKeySequence("Shift+Alt+M"), true),
            &QAction::triggered, this, &TVelmarCalendarForm::PrevMonthClick);
    connect(AddItem(MainPopupMenu, "PopNextYear", "Next Yea&r", QKeySequence("Alt+Y"), true),
            &QAction::triggered, this, &TVelmarCalendarForm::NextYearClick);
    connect(AddItem(MainPopupMenu, "PopPreviousYear", "Previous &Year", QKeySequence("Shift+Alt+Y"),
                    true),
            &QAction::triggered, this, &TVelmarCalendarForm::PrevYearClick);
    connect(AddItem(MainPopupMenu, "PopToday", "&Today", QKeySequence("Alt+T"), true),
            &QAction::triggered, this, &TVelmarCalendarForm::TodayBtnClick);
    AddItem(MainPopupMenu, "PopWeekPrev7", "Previous 7 &Days", QKeySequence("Shift+Alt+D"), true);
    AddItem(MainPopupMenu, "PopWeekNext7", "Next 7 D&ays", QKeySequence("Alt+D"), true);
    separator(MainPopupMenu, "PopChooseDividingLine");
    connect(AddItem(MainPopupMenu, "PopChooseMonth", "Choose Month...", QKeySequence(Qt::Key_F11),
                    true),
            &QAction::triggered, this, &TVelmarCalendarForm::MonthLabelBtnClick);
    connect(
        AddItem(MainPopupMenu, "PopChooseYear", "Choose Year...", QKeySequence(Qt::Key_F12), true),
        &QAction::triggered, this, &TVelmarCalendarForm::YearLabelBtnClick);
    separator(MainPopupMenu, "PopOptionsDividingLine");

    QMenu* options = submenu("PopOptions", "&Options");
    D->PopNames = new QActionGroup(this);
    const char* const nameItems[] = {"PopPlaceNames", "PopTeamNames", "PopCombinedNames"};
    const char* const nameCaptions[] = {"First/&Place Names", "Last/&Team Names",
                                        "&Combined Names"};
    for (int tag = 1; tag <= 3; ++tag) {
        QAction* item = AddItem(options, nameItems[tag - 1], nameCaptions[tag - 1], {}, true);
        item->setCheckable(true);
        item->setData(tag);
        D->PopNames->addAction(item);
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
    connect(MainPopupMenu, &QMenu::aboutToShow, this, &TVelmarCalendarForm::PopupMenuShow);
}

tPrefsRec& TVelmarCalendarForm::Prefs() {
    return D->Prefs;
}

tPrintLayouts& TVelmarCalendarForm::PrintLayouts() {
    return D->Layouts;
}

const tMasterSchedule* TVelmarCalendarForm::MasterSchedule() const {
    return D->Master.get();
}

tMasterSchedule* TVelmarCalendarForm::EditableMaster() {
    return D->Master.get();
}

const tDayTables& TVelmarCalendarForm::DayTables() const {
    return D->Tables;
}

const tLocaleTexts& TVelmarCalendarForm::LocaleTexts() const {
    return *D->Locale;
}

tViewKind TVelmarCalendarForm::VisibleView() const {
    if (!SchedulePanel->isHidden()) {
        return tViewKind::Schedule;
    }
    if (!ViewWeekPanel->isHidden()) {
        return tViewKind::Week;
    }
    return tViewKind::Calendar;
}

void TVelmarCalendarForm::ApplyPrefs() {
    tPrefsRec& prefs = D->Prefs;
    const tCalendarViewPrefs& calendar = prefs.CalendarViewPrefs;
    const bool firstRun = !std::filesystem::exists(PrefsFilePath());
    const bool read = ReadPrefs(prefs, D->Layouts, ShownScheduleList);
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
    MainMenu->setVisible(calendar.Menu);
    CalToolbarPanel->setVisible(calendar.Toolbar);
    for (const char* name : {"smOptionsHints", "PopHints"}) {
        Item(name)->setChecked(prefs.FlyBy);
    }
    for (QActionGroup* group : {D->MainNames, D->PopNames}) {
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
    const tCalendarViewPrefs& calendar = D->Prefs.CalendarViewPrefs;
    VelmarCalendar->SetCalendarFont(
        FontFromPrefs(calendar.FontName, calendar.FontSize, calendar.FontStyle),
        ColorFromPref(calendar.FontColor));
    VelmarCalendar->SetCellColor(ColorFromPref(calendar.BackgroundColor));
    VelmarCalendar->SetHeaderColor(ColorFromPref(calendar.BackgroundColor));
    VelmarCalendar->SetHighlightColor(ColorFromPref(calendar.HighlightColor));
    VelmarCalendar->SetGridLines(calendar.GridLines);
}

void TVelmarCalendarForm::LoadShownSchedules(bool showProgress) {
    // The list rows point into the master schedule that is replaced here.
    DropListRows();
    try {
        D->Master = std::make_unique<tMasterSchedule>();
    } catch (const std::bad_alloc&) {
        D->Master.reset();
        HaveSchedules = false;
        SayError(3);
        return;
    }
    HaveSchedules = ::LoadShownSchedules(ShownScheduleList, *D->Master, D->Tables,
                                         FProgress != nullptr ? *FProgress : NoProgress(),
                                         showProgress && FProgress != nullptr, *D->Locale);
    SelectedSchedule = -1;
    VelmarCalendar->update();
    if (VisibleView() == tViewKind::Schedule) {
        BuildScheduleList(true, true);
    } else {
        // Built when the schedule view is next entered, so it never shows the old schedules.
        ScheduleListStale = true;
    }
    RefreshWeekIfVisible();
}

void TVelmarCalendarForm::SetMonthAndDate() {
    MonthLabelBtn->setText(locale().monthName(VelmarCalendar->Month(), QLocale::ShortFormat));
    YearLabelBtn->setText(QString::number(VelmarCalendar->Year()));
    YearSpinBtn->setValue(VelmarCalendar->Year());
}

void TVelmarCalendarForm::SizeMonthButton() {
    const QFontMetrics metrics(MonthLabelBtn->font());
    int widest = 0;
    for (int month = 1; month <= 12; ++month) {
        widest = std::max(
            widest, metrics.horizontalAdvance(locale().monthName(month, QLocale::ShortFormat)));
    }
    // Room for the longest name plus the button's own padding, so the toolbar never jumps.
    MonthLabelBtn->setFixedWidth(widest + 8 + 12);
    CalToolbarLeft->setFixedWidth(MonthLabelBtn->width() + PrevMonthBtn->sizeHint().width());
}

void TVelmarCalendarForm::FillMonthsPopupMenu() {
    MonthsPopupMenu->clear();
    for (int month = 1; month <= 12; ++month) {
        QAction* item = MonthsPopupMenu->addAction(locale().monthName(month, QLocale::LongFormat));
        item->setData(month);
        item->setProperty("HelpContext", 434);
    }
}

void TVelmarCalendarForm::EverybodyMouseClick() {
    if (YearPopupPanel->isVisible()) {
        YearPopupPanel->hide();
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
    StepCalendar(*this, [this] { VelmarCalendar->ChangeMonth(-1); });
    RefreshWeekIfVisible();
}

void TVelmarCalendarForm::NextMonthClick() {
    StepCalendar(*this, [this] { VelmarCalendar->ChangeMonth(1); });
    RefreshWeekIfVisible();
}

void TVelmarCalendarForm::PrevYearClick() {
    StepCalendar(*this, [this] { VelmarCalendar->PrevYear(); });
    RefreshWeekIfVisible();
}

void TVelmarCalendarForm::NextYearClick() {
    StepCalendar(*this, [this] { VelmarCalendar->NextYear(); });
    RefreshWeekIfVisible();
}

void TVelmarCalendarForm::TodayBtnClick() {
    StepCalendar(*this, [this] { VelmarCalendar->GoToToday(); });
    RefreshWeekIfVisible();
}

void TVelmarCalendarForm::MonthLabelBtnClick() {
    if (VisibleView() == tViewKind::Schedule) {
        return;
    }
    EverybodyMouseClick();
    MonthsPopupMenu->popup(MonthLabelBtn->mapToGlobal(QPoint(10, MonthLabelBtn->height())));
}

void TVelmarCalendarForm::MonthPopupItemsClick(QAction* item) {
    VelmarCalendar->SetElement(tVelmarCalendar::tDateElement::Month, item->data().toInt());
    SetMonthAndDate();
    RefreshWeekIfVisible();
}

void TVelmarCalendarForm::PlaceYearPopup() {
    YearPopupPanel->adjustSize();
    const QPoint under = YearLabelBtn->mapTo(centralWidget(), QPoint(0, YearLabelBtn->height()));
    int x = under.x() + (YearLabelBtn->width() - YearPopupPanel->width()) / 2;
    x = std::clamp(x, 0, std::max(0, centralWidget()->width() - YearPopupPanel->width()));
    YearPopupPanel->move(x, CalToolbarPanel->isVisible() ? under.y() + 2 : 2);
}

void TVelmarCalendarForm::ApplyYearFromEdit() {
    bool isNumber = false;
    const int year = YearEditPopup->text().trimmed().toInt(&isNumber);
    if (!isNumber) {
        YearSpinBtn->setValue(VelmarCalendar->Year());
        YearEditPopup->setText(QString::number(VelmarCalendar->Year()));
        YearPopupPanel->hide();
        return;
    }
    VelmarCalendar->SetElement(tVelmarCalendar::tDateElement::Year, year);
    SetMonthAndDate();
    RefreshWeekIfVisible();
}

void TVelmarCalendarForm::YearLabelBtnClick() {
    if (VisibleView() == tViewKind::Schedule) {
        return;
    }
    if (YearPopupPanel->isVisible()) {
        ApplyYearFromEdit();
        return;
    }
    PlaceYearPopup();
    YearPopupPanel->show();
    YearPopupPanel->raise();
    YearSpinBtn->setValue(VelmarCalendar->Year());
    YearEditPopup->setText(QString::number(VelmarCalendar->Year()));
    YearEditPopup->setFocus();
    YearEditPopup->selectAll();
}

void TVelmarCalendarForm::AppTimerTimer() {
    AppTimer->stop();
    // The list rows make their texts with the locale that is replaced here.
    DropListRows();
    D->Locale = std::make_unique<tQtLocaleTexts>();
    SizeMonthButton();
    FillMonthsPopupMenu();
    VelmarCalendar->update();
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
    if (!D->Master) {
        return;
    }
    for (const auto& schedule : D->Master->Schedules) {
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
    if (!D->Master) {
        return false;
    }
    return std::any_of(
        D->Master->Schedules.begin(), D->Master->Schedules.end(),
        [](const auto& schedule) { return schedule->AgeBefore != schedule->AgeAfter; });
}

void TVelmarCalendarForm::ReloadIfFilesChanged(bool scheduleEditor) {
    TakeAges(!scheduleEditor, true);
    if (!AgesChanged()) {
        return;
    }
    LoadShownSchedules(true);
    if (scheduleEditor && VisibleView() == tViewKind::Calendar) {
        VelmarCalendar->update();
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
    MainPopupMenu->popup(ViewsArea->mapToGlobal(QPoint(1, 1)));
}

void TVelmarCalendarForm::FormClose() {
    CloseHelpWindow();
    tPrefsRec& prefs = D->Prefs;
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
    WritePrefs(prefs, D->Layouts);
    DropListRows();
    D->Master.reset();
    D->Tables = tDayTables{};
    ShownScheduleList.clear();
}

void TVelmarCalendarForm::closeEvent(QCloseEvent* event) {
    FormClose();
    event->accept();
}

void TVelmarCalendarForm::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LocaleChange) {
        // Settings often change in bursts; refresh once they have settled.
        AppTimer->start();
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
            if (!D->Prefs.FlyBy || !widget->isEnabled()) {
                return true;
            }
            break;
        case QEvent::FocusOut:
            if ((watched == YearEditPopup || watched == YearSpinBtn) &&
                YearPopupPanel->isVisible()) {
                auto* focus = static_cast<QFocusEvent*>(event);
                if (focus->reason() != Qt::PopupFocusReason &&
                    focus->reason() != Qt::ActiveWindowFocusReason) {
                    EverybodyMouseClick();
                }
            }
            break;
        case QEvent::MouseButtonPress:
            if (YearPopupPanel->isVisible() && !YearPopupPanel->isAncestorOf(widget) &&
                widget != YearPopupPanel && widget != YearLabelBtn) {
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
            if ((enter || key->key() == Qt::Key_Escape) && YearPopupPanel->isVisible()) {
                if (enter && (widget == YearEditPopup || YearPopupPanel->isAncestorOf(widget))) {
                    ApplyYearFromEdit();
                }
                YearPopupPanel->hide();
                return true;
            }
            break;
        }
        default:
            break;
    }
    return QMainWindow::eventFilter(watched, event);
}

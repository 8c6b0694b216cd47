#include "sched_editor/TMakeScheduleDlg.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QEvent>
#include <QFontMetrics>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QShortcut>
#include <QSpinBox>
#include <QSplitter>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

#include "model/Clock.h"
#include "model/Cp1252.h"
#include "model/Cp1252Upper.h"
#include "model/DayCount.h"
#include "model/EditorSearch.h"
#include "model/EntryValidation.h"
#include "model/Errors.h"
#include "model/ExamineSchedule.h"
#include "model/Folders.h"
#include "model/Prompts.h"
#include "model/SaveLocation.h"
#include "model/ScheduleFile.h"
#include "model/ScheduleProperties.h"
#include "platform/QtLocaleTexts.h"
#include "platform/TextCodec.h"
#include "sched_editor/TEntryGridDelegate.h"
#include "sched_editor/TEntryGridModel.h"
#include "sched_editor/TEntryTextEdit.h"
#include "sched_editor/TSchedulePropertiesDlg.h"
#include "sched_editor/ThrottledProgress.h"
#include "widgets/ModalRunner.h"
#include "widgets/TGridFindDlg.h"
#include "widgets/TProgressDlg.h"
#include "widgets/WidgetPrompts.h"
#include "widgets/tVelmarCalendar.h"
#include "widgets/tWaitCursor.h"

namespace {

QToolButton* NavButton(const char* name, const QString& text, const QString& hint,
                       QWidget* parent) {
    auto* button = new QToolButton(parent);
    button->setObjectName(name);
    button->setText(text);
    button->setToolTip(hint);
    return button;
}

QAction* MenuItem(QMenu* menu, const char* name, const QString& text) {
    QAction* item = menu->addAction(text);
    item->setObjectName(name);
    return item;
}

}  // namespace

TMakeScheduleDlg::TMakeScheduleDlg(bool editingExisting, std::int32_t kind, int nameDisplay,
                                   QWidget* parent)
    : QDialog(parent),
      editingExisting_(editingExisting),
      locale_(std::make_unique<tQtLocaleTexts>(QLocale())) {
    setObjectName("TMakeScheduleDlg");
    setWindowTitle(" Create/Edit Schedule");
    setFont(QFont("Arial", 9));
    setSizeGripEnabled(true);
    setWindowFlag(Qt::WindowMaximizeButtonHint, true);
    setProperty("HelpContext", HelpContext);
    schedule_.Schedule.Kind = kind;
    schedule_.NameDisplay = std::clamp(nameDisplay, 1, 3);
    use24_ = locale_->Use24HourClock();
    rows_ = std::make_unique<tEditorRows>(schedule_, *locale_);
    BuildControls();
    BuildPopupMenu();
    ShapeForKind();
    EnableDisableControls(false);
    // Edit is offered at opening only for an existing file; the first return to idle enables it.
    EditSBtn->setEnabled(editingExisting_);
    findChild<QAction*>("MainPopEdit")->setEnabled(editingExisting_);
    qApp->installEventFilter(this);
}

TMakeScheduleDlg::~TMakeScheduleDlg() {
    qApp->removeEventFilter(this);
    // The grid's model and delegate read the rows, which go before the dialog's children do.
    delete ScheduleGrid;
    ScheduleGrid = nullptr;
}

QPushButton* TMakeScheduleDlg::AddButton(const char* name, const QString& text,
                                         const QString& hint) {
    auto* button = new QPushButton(text, this);
    button->setObjectName(name);
    button->setToolTip(hint);
    // Enter belongs to the event field and the year panel, never to a default button.
    button->setAutoDefault(false);
    button->setDefault(false);
    return button;
}

void TMakeScheduleDlg::BuildControls() {
    // The calendar band.
    PrevMonthBtn = NavButton("PrevMonthBtn", "<", "Previous Month", this);
    MonthLabelBtn = NavButton("MonthLabelBtn", "", "Choose Month", this);
    NextMonthBtn = NavButton("NextMonthBtn", ">", "Next Month", this);
    PrevYearBtn = NavButton("PrevYearBtn", "<", "Previous Year", this);
    YearLabelBtn = NavButton("YearLabelBtn", "", "Choose Year", this);
    NextYearBtn = NavButton("NextYearBtn", ">", "Next Year", this);
    MonthLabelBtn->setMinimumWidth(90);
    MonthsPopupMenu = new QMenu(this);
    MonthsPopupMenu->setObjectName("MonthsPopupMenu");
    for (int month = 1; month <= 12; ++month) {
        QAction* item =
            MonthsPopupMenu->addAction(QString::fromStdString(locale_->LongMonthName(month)));
        connect(item, &QAction::triggered, this, [this, month] { MonthPopupItemsClick(month); });
    }
    YearPopupPanel = new QFrame(this);
    YearPopupPanel->setObjectName("YearPopupPanel");
    YearPopupPanel->setFrameShape(QFrame::Box);
    YearPopupPanel->setAutoFillBackground(true);
    YearEdit = new QLineEdit(YearPopupPanel);
    YearEdit->setObjectName("YearEdit");
    YearEdit->setMaxLength(4);
    YearEdit->setFixedWidth(48);
    YearUpDown = new QSpinBox(YearPopupPanel);
    YearUpDown->setObjectName("YearUpDown");
    YearUpDown->setRange(1, 9999);
    YearUpDown->setButtonSymbols(QAbstractSpinBox::UpDownArrows);
    YearUpDown->setFixedWidth(18);
    YearUpDown->setStyleSheet("QSpinBox { color: transparent; }");
    auto* yearLayout = new QHBoxLayout(YearPopupPanel);
    yearLayout->setContentsMargins(2, 2, 2, 2);
    yearLayout->addWidget(YearEdit);
    yearLayout->addWidget(YearUpDown);
    YearPopupPanel->hide();
    connect(YearUpDown, &QSpinBox::valueChanged, this,
            [this](int year) { YearEdit->setText(QString::number(year)); });

    TheCal = new tVelmarCalendar(this);
    TheCal->setObjectName("TheCal");
    TheCal->setMinimumSize(190, 120);

    auto* navigation = new QHBoxLayout;
    navigation->setSpacing(1);
    for (QToolButton* button :
         {PrevMonthBtn, MonthLabelBtn, NextMonthBtn, PrevYearBtn, YearLabelBtn, NextYearBtn}) {
        navigation->addWidget(button);
    }
    navigation->addStretch();

    // Time, repeat, inactive.
    HourCB = new QComboBox(this);
    HourCB->setObjectName("HourCB");
    HourCB->setToolTip("Hour");
    T00Btn = AddButton("T00Btn", "00", "On the hour");
    T30Btn = AddButton("T30Btn", "30", "On the half hour");
    T00Btn->setFixedWidth(30);
    T30Btn->setFixedWidth(30);
    MinuteCB = new QComboBox(this);
    MinuteCB->setObjectName("MinuteCB");
    MinuteCB->setToolTip("Minutes");
    for (int minute = 0; minute < 60; ++minute) {
        MinuteCB->addItem(QString("%1").arg(minute, 2, 10, QChar('0')));
    }
    AMPMCB = new QComboBox(this);
    AMPMCB->setObjectName("AMPMCB");
    AMPMCB->setToolTip("AM/PM");
    AMPMCB->addItems({"AM", "PM"});
    RepeatCB = new QComboBox(this);
    RepeatCB->setObjectName("RepeatCB");
    RepeatCB->addItems({"No", "Weekly", "Monthly", "Yearly"});
    RepeatCB->setToolTip(
        "Should the game/event appear on the calendar at some repeating interval?");
    InactiveCB = new QCheckBox("&Inactive", this);
    InactiveCB->setObjectName("InactiveCB");
    InactiveCB->setToolTip("Inactivate the game/event");
    auto* hourLabel = new QLabel("&Time:", this);
    hourLabel->setBuddy(HourCB);
    auto* repeatLabel = new QLabel("&Repeat:", this);
    repeatLabel->setBuddy(RepeatCB);
    auto* timeRow = new QHBoxLayout;
    timeRow->addWidget(hourLabel);
    for (QWidget* widget :
         std::initializer_list<QWidget*>{HourCB, MinuteCB, AMPMCB, T00Btn, T30Btn}) {
        timeRow->addWidget(widget);
    }
    timeRow->addStretch();
    auto* repeatRow = new QHBoxLayout;
    repeatRow->addWidget(repeatLabel);
    repeatRow->addWidget(RepeatCB);
    repeatRow->addWidget(InactiveCB);
    repeatRow->addStretch();

    TagsCheckListBox = new QListWidget(this);
    TagsCheckListBox->setObjectName("TagsCheckListBox");
    TagsCheckListBox->setToolTip("Select tag(s)");
    TagsCheckListBox->setMaximumWidth(150);

    // Commands.
    AddSBtn = AddButton("AddSBtn", "&Add", "Add game to the schedule (Alt+A)");
    EditSBtn = AddButton("EditSBtn", "&Edit", "Edit the highlighted gamet (Alt+E)");
    DeleteSBtn = AddButton("DeleteSBtn", "&Delete", "Delete the highlighted game (Alt+D)");
    OKBtn = AddButton("OKBtn", "O&K", "OK (Alt+K)");
    CancelBtn = AddButton("CancelBtn", "&Cancel", "Cancel (Alt+C)");
    SearchSBtn = AddButton("SearchSBtn", "&Find...", "Search the schedule (Alt+F)");
    PropertiesSBtn = AddButton("PropertiesSBtn", "&Properties...",
                               "View/change the schedule's properties (Alt+P)");
    PurgeSBtn = AddButton("PurgeSBtn", "Pur&ge", "Purge \"unknown\" schedule entries (Alt+G)");
    ExamineSBtn = AddButton("ExamineSBtn", "Exami&ne", "Examine the schedule for errors (Alt+N)");
    SaveSBtn = AddButton("SaveSBtn", "&Save", "Save the schedule to disk (Alt+S)");
    CloseSBtn = AddButton("CloseSBtn", "E&xit", "Stop editing/creating a schedule (Alt+X)");
    HelpSBtn = AddButton("HelpSBtn", "&Help", "Help (F1)");
    ActionLabel = new QLabel(this);
    ActionLabel->setObjectName("ActionLabel");
    ActionLabel->setAutoFillBackground(true);
    ActionLabel->setAlignment(Qt::AlignCenter);
    QFont actionFont("Arial", 12);
    ActionLabel->setFont(actionFont);
    QPalette actionPalette = ActionLabel->palette();
    actionPalette.setColor(QPalette::Window, actionPalette.color(QPalette::Highlight));
    actionPalette.setColor(QPalette::WindowText, actionPalette.color(QPalette::HighlightedText));
    ActionLabel->setPalette(actionPalette);
    // The buttons stay where they are when the label comes and goes.
    QSizePolicy actionPolicy = ActionLabel->sizePolicy();
    actionPolicy.setRetainSizeWhenHidden(true);
    ActionLabel->setSizePolicy(actionPolicy);
    ActionLabel->hide();
    auto* commands = new QGridLayout;
    commands->addWidget(ActionLabel, 0, 0, 1, 3);
    commands->addWidget(AddSBtn, 1, 0);
    commands->addWidget(EditSBtn, 1, 1);
    commands->addWidget(DeleteSBtn, 1, 2);
    commands->addWidget(OKBtn, 2, 0);
    commands->addWidget(CancelBtn, 2, 1);
    commands->addWidget(SearchSBtn, 2, 2);
    commands->addWidget(PropertiesSBtn, 3, 0);
    commands->addWidget(PurgeSBtn, 3, 1);
    commands->addWidget(ExamineSBtn, 3, 2);
    commands->addWidget(SaveSBtn, 4, 0);
    commands->addWidget(CloseSBtn, 4, 1);
    commands->addWidget(HelpSBtn, 4, 2);

    EventLabel = new QLabel("E&vent: ", this);
    EventLabel->setObjectName("EventLabel");
    EventEdit = new TEntryTextEdit("EventEdit", this);
    EventEdit->setToolTip("Enter event text");
    EventLabel->setBuddy(EventEdit);
    auto* eventRow = new QHBoxLayout;
    eventRow->addWidget(EventLabel);
    eventRow->addWidget(EventEdit, 1);

    // The name lists.
    NamesPanel = new QWidget(this);
    NamesPanel->setObjectName("NamesPanel");
    NamesSplitter = new QSplitter(Qt::Horizontal, NamesPanel);
    NamesSplitter->setObjectName("NamesSplitter");
    // Each list under a label whose Alt letter reaches it from the keyboard.
    const auto namesList = [this](const char* name, const QString& caption, QLabel*& label) {
        auto* box = new QWidget(NamesSplitter);
        auto* list = new QListWidget(box);
        list->setObjectName(name);
        label = new QLabel(caption, box);
        label->setBuddy(list);
        auto* boxLayout = new QVBoxLayout(box);
        boxLayout->setContentsMargins(0, 0, 0, 0);
        boxLayout->addWidget(label);
        boxLayout->addWidget(list, 1);
        return list;
    };
    FirstTeamListBox = namesList("FirstTeamListBox", "Team &1 (away):", firstNamesLabel_);
    FirstTeamListBox->setToolTip("Choose Away Team");
    SecondTeamListBox = namesList("SecondTeamListBox", "Team &2 (home):", secondNamesLabel_);
    SecondTeamListBox->setToolTip("Choose Home Team");
    FirstTeamListBox->setMinimumWidth(50);
    SecondTeamListBox->setMinimumWidth(50);
    auto* namesLayout = new QVBoxLayout(NamesPanel);
    namesLayout->setContentsMargins(0, 0, 0, 0);
    namesLayout->addWidget(NamesSplitter);

    // The grid.
    ScheduleGrid = new QTableView(this);
    ScheduleGrid->setObjectName("ScheduleGrid");
    GridModel = new TEntryGridModel(*rows_, ScheduleGrid);
    ScheduleGrid->setModel(GridModel);
    ScheduleGrid->setItemDelegate(new TEntryGridDelegate(
        *rows_, [this] { return IsPendingMode(editorMode_) ? CurrentRow() : -1; }, ScheduleGrid));
    ScheduleGrid->verticalHeader()->hide();
    ScheduleGrid->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    ScheduleGrid->horizontalHeader()->setHighlightSections(false);
    ScheduleGrid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    ScheduleGrid->setSelectionMode(QAbstractItemView::SingleSelection);
    ScheduleGrid->setWordWrap(false);

    // Arrangement: calendar and time on the left of the top band, commands in the middle, the
    // name lists on the right; the grid below a splitter.
    auto* top = new QWidget(this);
    auto* left = new QVBoxLayout;
    left->addLayout(navigation);
    left->addWidget(TheCal, 1);
    left->addLayout(timeRow);
    left->addLayout(repeatRow);
    auto* middle = new QVBoxLayout;
    middle->addLayout(commands);
    middle->addWidget(TagsCheckListBox, 1);
    auto* topLayout = new QHBoxLayout(top);
    topLayout->setContentsMargins(0, 0, 0, 0);
    topLayout->addLayout(left);
    topLayout->addLayout(middle);
    topLayout->addWidget(NamesPanel, 1);
    auto* upper = new QWidget(this);
    auto* upperLayout = new QVBoxLayout(upper);
    upperLayout->setContentsMargins(0, 0, 0, 0);
    upperLayout->addWidget(top, 1);
    upperLayout->addLayout(eventRow);
    MainSplitter = new QSplitter(Qt::Vertical, this);
    MainSplitter->setObjectName("MainSplitter");
    MainSplitter->addWidget(upper);
    MainSplitter->addWidget(ScheduleGrid);
    MainSplitter->setStretchFactor(1, 1);
    // A small window still shows a few entries below the controls.
    MainSplitter->setChildrenCollapsible(false);
    ScheduleGrid->setMinimumHeight(110);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(MainSplitter);
    resize(860, 620);

    Progress = new TProgressDlg(this);

    // Wiring.
    connect(PrevMonthBtn, &QToolButton::clicked, this, [this] { MonthChangeClick(-1); });
    connect(NextMonthBtn, &QToolButton::clicked, this, [this] { MonthChangeClick(1); });
    connect(PrevYearBtn, &QToolButton::clicked, this, [this] { YearChangeClick(-1); });
    connect(NextYearBtn, &QToolButton::clicked, this, [this] { YearChangeClick(1); });
    connect(MonthLabelBtn, &QToolButton::clicked, this, [this] {
        EverybodyMouseClick();
        MonthsPopupMenu->popup(MonthLabelBtn->mapToGlobal(QPoint(0, MonthLabelBtn->height())));
    });
    connect(YearLabelBtn, &QToolButton::clicked, this, &TMakeScheduleDlg::YearLabelBtnClick);
    connect(TheCal, &tVelmarCalendar::Change, this, &TMakeScheduleDlg::TheCalChange);
    connect(HourCB, &QComboBox::currentIndexChanged, this, &TMakeScheduleDlg::TimeCheckBoxesChange);
    connect(MinuteCB, &QComboBox::currentIndexChanged, this,
            &TMakeScheduleDlg::TimeCheckBoxesChange);
    connect(AMPMCB, &QComboBox::currentIndexChanged, this, &TMakeScheduleDlg::TimeCheckBoxesChange);
    connect(T00Btn, &QPushButton::clicked, this, [this] { T0030BtnsClick(0); });
    connect(T30Btn, &QPushButton::clicked, this, [this] { T0030BtnsClick(30); });
    connect(RepeatCB, &QComboBox::currentIndexChanged, this, &TMakeScheduleDlg::RepeatCBChange);
    connect(TagsCheckListBox, &QListWidget::itemChanged, this,
            &TMakeScheduleDlg::TagCheckBoxesClick);
    // A click or the arrow keys choose a name.
    connect(FirstTeamListBox, &QListWidget::currentRowChanged, this,
            [this] { TeamListBoxesClick(false); });
    connect(SecondTeamListBox, &QListWidget::currentRowChanged, this,
            [this] { TeamListBoxesClick(true); });
    connect(EventEdit, &QLineEdit::returnPressed, this, &TMakeScheduleDlg::EventEditKeyPress);
    connect(AddSBtn, &QPushButton::clicked, this, [this] { AddEditDeleteClick(emAdding); });
    connect(EditSBtn, &QPushButton::clicked, this, [this] { AddEditDeleteClick(emEditing); });
    connect(DeleteSBtn, &QPushButton::clicked, this, [this] { AddEditDeleteClick(emDeleting); });
    connect(OKBtn, &QPushButton::clicked, this, [this] { OKCancelBtnClick(true); });
    connect(CancelBtn, &QPushButton::clicked, this, [this] { OKCancelBtnClick(false); });
    connect(SearchSBtn, &QPushButton::clicked, this, &TMakeScheduleDlg::SearchSBtnClick);
    connect(PropertiesSBtn, &QPushButton::clicked, this, &TMakeScheduleDlg::PropertiesBtnClick);
    connect(PurgeSBtn, &QPushButton::clicked, this, &TMakeScheduleDlg::PurgeSBtnClick);
    connect(ExamineSBtn, &QPushButton::clicked, this, &TMakeScheduleDlg::ExamineButtonClick);
    connect(SaveSBtn, &QPushButton::clicked, this, &TMakeScheduleDlg::SaveBtnClick);
    connect(CloseSBtn, &QPushButton::clicked, this, &TMakeScheduleDlg::CloseSBtnClick);
    connect(HelpSBtn, &QPushButton::clicked, this,
            [] { CurrentPrompts().RequestHelp(HelpContext); });

    // Month and year steps work from anywhere in the dialog, their menu items being hidden.
    const std::pair<QKeySequence, std::function<void()>> steps[] = {
        {QKeySequence(Qt::ALT | Qt::Key_M), [this] { MonthChangeClick(1); }},
        {QKeySequence(Qt::ALT | Qt::SHIFT | Qt::Key_M), [this] { MonthChangeClick(-1); }},
        {QKeySequence(Qt::ALT | Qt::Key_Y), [this] { YearChangeClick(1); }},
        {QKeySequence(Qt::ALT | Qt::SHIFT | Qt::Key_Y), [this] { YearChangeClick(-1); }},
    };
    for (const auto& [keys, step] : steps) {
        auto* shortcut = new QShortcut(keys, this);
        connect(shortcut, &QShortcut::activated, this, step);
    }
    setContextMenuPolicy(Qt::CustomContextMenu);
    connect(this, &QWidget::customContextMenuRequested, this, [this](const QPoint& at) {
        EverybodyMouseClick();
        MainPopupMenu->popup(mapToGlobal(at));
    });
}

void TMakeScheduleDlg::BuildPopupMenu() {
    MainPopupMenu = new QMenu(this);
    MainPopupMenu->setObjectName("MainPopupMenu");
    QMenu* menu = MainPopupMenu;
    connect(MenuItem(menu, "MainPopAdd", "&Add Game"), &QAction::triggered, this,
            [this] { AddEditDeleteClick(emAdding); });
    connect(MenuItem(menu, "MainPopEdit", "&Edit Game"), &QAction::triggered, this,
            [this] { AddEditDeleteClick(emEditing); });
    connect(MenuItem(menu, "MainPopDelete", "&Delete Game"), &QAction::triggered, this,
            [this] { AddEditDeleteClick(emDeleting); });
    connect(MenuItem(menu, "MainPopOK", "Add O&K"), &QAction::triggered, this,
            [this] { OKCancelBtnClick(true); });
    connect(MenuItem(menu, "MainPopCancel", "Add &Cancel"), &QAction::triggered, this,
            [this] { OKCancelBtnClick(false); });
    menu->addSeparator();
    connect(MenuItem(menu, "MainPopProperties", "&Properties..."), &QAction::triggered, this,
            &TMakeScheduleDlg::PropertiesBtnClick);
    connect(MenuItem(menu, "MainPopSearch", "&Find..."), &QAction::triggered, this,
            &TMakeScheduleDlg::SearchSBtnClick);
    connect(MenuItem(menu, "MainPopSave", "&Save..."), &QAction::triggered, this,
            &TMakeScheduleDlg::SaveBtnClick);
    connect(MenuItem(menu, "MainPopExamine", "Exami&ne Schedule"), &QAction::triggered, this,
            &TMakeScheduleDlg::ExamineButtonClick);
    connect(MenuItem(menu, "MainPopPurge", "Pur&ge"), &QAction::triggered, this,
            &TMakeScheduleDlg::PurgeSBtnClick);
    menu->addSeparator();
    QMenu* names = menu->addMenu("Names");
    names->setObjectName("MainPopNamesMenu");
    names->menuAction()->setObjectName("MainPopNames");
    auto* group = new QActionGroup(names);
    const char* nameItems[] = {"MainPopPlaceNames", "MainPopTeamNames", "MainPopCombinedNames"};
    const char* nameTexts[] = {"Place Names", "Team Names", "Combined Names"};
    for (int k = 1; k <= 3; ++k) {
        QAction* item = MenuItem(names, nameItems[k - 1], nameTexts[k - 1]);
        item->setCheckable(true);
        item->setChecked(k == schedule_.NameDisplay);
        group->addAction(item);
        connect(item, &QAction::triggered, this, [this, k] { NamesClick(k); });
    }
    QAction* hints = MenuItem(menu, "MainPopHints", "Show Fly-By Hints");
    hints->setCheckable(true);
    hints->setChecked(true);
    connect(hints, &QAction::triggered, this, &TMakeScheduleDlg::MainPopHintsClick);
    QAction* autoSort = MenuItem(menu, "MainPopAutoSort", "Auto-sort");
    autoSort->setCheckable(true);
    connect(autoSort, &QAction::triggered, this, &TMakeScheduleDlg::MainPopAutoSortClick);
    connect(MenuItem(menu, "MainPopFont", "Font..."), &QAction::triggered, this,
            &TMakeScheduleDlg::FontClick);
    QAction* calGrid = MenuItem(menu, "MainPopCalGrid", "Calendar Grid");
    calGrid->setCheckable(true);
    calGrid->setChecked(true);
    connect(calGrid, &QAction::triggered, this, &TMakeScheduleDlg::CalGridClick);
    QAction* gridLines = MenuItem(menu, "MainPopScheduleGrid", "ScheduleGrid");
    gridLines->setCheckable(true);
    gridLines->setChecked(true);
    connect(gridLines, &QAction::triggered, this, &TMakeScheduleDlg::ScheduleGridLinesClick);
    menu->addSeparator();
    QAction* copy = MenuItem(menu, "MainPopCopy", "Copy");
    copy->setEnabled(false);
    connect(copy, &QAction::triggered, this, &TMakeScheduleDlg::MainPopCopyClick);
    QAction* paste = MenuItem(menu, "MainPopPaste", "Paste");
    paste->setEnabled(false);
    connect(paste, &QAction::triggered, this, &TMakeScheduleDlg::MainPopPasteClick);
    const std::pair<const char*, std::function<void()>> steps[] = {
        {"MainPopNextMonth", [this] { MonthChangeClick(1); }},
        {"MainPopPrevMonth", [this] { MonthChangeClick(-1); }},
        {"MainPopNextYear", [this] { YearChangeClick(1); }},
        {"MainPopPrevYear", [this] { YearChangeClick(-1); }},
    };
    for (const auto& [name, step] : steps) {
        QAction* item = MenuItem(menu, name, name);
        item->setVisible(false);
        connect(item, &QAction::triggered, this, step);
    }
    menu->addSeparator();
    connect(MenuItem(menu, "MainPopHelp", "&Help"), &QAction::triggered, this,
            [] { CurrentPrompts().RequestHelp(HelpContext); });
    connect(MenuItem(menu, "MainPopExit", "E&xit"), &QAction::triggered, this,
            &TMakeScheduleDlg::CloseSBtnClick);
    connect(menu, &QMenu::aboutToShow, this, [this] {
        YearPopupPanel->hide();
        const bool inEvent = EventEdit->hasFocus();
        findChild<QAction*>("MainPopCopy")->setEnabled(inEvent);
        findChild<QAction*>("MainPopPaste")
            ->setEnabled(inEvent && !QApplication::clipboard()->text().isEmpty());
    });
}

void TMakeScheduleDlg::ShapeForKind() {
    const std::int32_t kind = schedule_.Schedule.Kind;
    QAction* names = findChild<QAction*>("MainPopNames");
    if (kind == skNoName) {
        NamesPanel->hide();
        PurgeSBtn->hide();
        findChild<QAction*>("MainPopPurge")->setVisible(false);
        names->setVisible(false);
    }
    if (kind == skOneName) {
        SecondTeamListBox->parentWidget()->hide();
        firstNamesLabel_->setText("Name (&1):");
        FirstTeamListBox->setToolTip("Choose a name");
        findChild<QAction*>("MainPopPlaceNames")->setText("First Names");
        findChild<QAction*>("MainPopTeamNames")->setText("Last Names");
    }
    if (kind == skTwoName) {
        EventLabel->hide();
        EventEdit->hide();
    } else {
        ExamineSBtn->hide();
        findChild<QAction*>("MainPopExamine")->setVisible(false);
        findChild<QAction*>("MainPopAdd")->setText("&Add Event");
        findChild<QAction*>("MainPopEdit")->setText("&Edit Event");
        findChild<QAction*>("MainPopDelete")->setText("&Delete Event");
        AddSBtn->setToolTip("Add an event to the schedule (Alt+A)");
        EditSBtn->setToolTip("Edit the highlighted event (Alt+E)");
        DeleteSBtn->setToolTip("Delete the highlighted event (Alt+D)");
    }
}

bool TMakeScheduleDlg::DoSetupStuff(const std::string& namesFile) {
    tWaitCursor wait;
    const std::int32_t kind = schedule_.Schedule.Kind;
    if (kind != skNoName) {
        if (!schedule_.ReadNames(namesFile)) {
            return false;
        }
        AddNamesToListBoxes();
    }
    schedule_.Schedule.NamesCount = 0;
    const QFontMetrics metrics(ScheduleGrid->font());
    ScheduleGrid->verticalHeader()->setDefaultSectionSize(metrics.height() + 4);
    int nameWidth = 0;
    if (kind != skNoName) {
        const std::vector<std::string>& names = schedule_.CurrentNames();
        for (std::size_t row = 1; row < names.size(); ++row) {
            nameWidth = std::max(nameWidth, metrics.horizontalAdvance(ToQString(names[row]) + "M"));
        }
        nameWidth += metrics.horizontalAdvance("M");
        NamesPanel->setMinimumWidth(kind == skTwoName ? std::min(2 * nameWidth + 10, 420)
                                                      : std::min(nameWidth + 5, 240));
    }
    GridModel->Refill();
    SetColumnWidths(nameWidth);

    HourCB->blockSignals(true);
    for (const std::string& item : HourItems(use24_)) {
        HourCB->addItem(QString::fromStdString(item));
    }
    HourCB->blockSignals(false);
    AMPMCB->setVisible(!use24_);
    const tLocalTime now = ClockNow();
    tEntryControls controls;
    SetInitialTime(controls, kind, now.Hour, now.Minute, use24_);
    loading_ = true;
    TheCal->GoToToday();
    controls.Day = TheCal->Date();
    ShowControls(controls);
    loading_ = false;
    SetMonthAndDate();
    return true;
}

void TMakeScheduleDlg::SetColumnWidths(int nameWidth) {
    const QFontMetrics metrics(ScheduleGrid->font());
    const tEditorColumns columns = rows_->Columns();
    QHeaderView* header = ScheduleGrid->horizontalHeader();
    const auto width = [&](const char* sample) { return metrics.horizontalAdvance(sample); };
    header->resizeSection(0, width("MMM"));
    if (columns.Name1 >= 0) {
        header->resizeSection(columns.Name1, nameWidth);
    }
    if (columns.Name2 >= 0) {
        header->resizeSection(columns.Name2 - 1, width(" atM"));
        header->resizeSection(columns.Name2, nameWidth);
    }
    if (columns.Event >= 0) {
        header->resizeSection(columns.Event, width("Important meeting with Johnson"));
    }
    header->resizeSection(columns.Date, width(" MMM MMM MM MMMM"));
    header->resizeSection(columns.Time, width(" MMMMMM"));
    header->resizeSection(columns.Tags, width(" Special; SpecialMM"));
    header->resizeSection(columns.Repeat, width(" Repeats on...MM"));
}

void TMakeScheduleDlg::AddNamesToListBoxes() {
    FirstTeamListBox->blockSignals(true);
    SecondTeamListBox->blockSignals(true);
    FirstTeamListBox->clear();
    SecondTeamListBox->clear();
    const std::vector<std::string>& names = schedule_.CurrentNames();
    QStringList items;
    for (std::size_t row = 1; row < names.size(); ++row) {
        items << ToQString(names[row]);
    }
    FirstTeamListBox->addItems(items);
    if (schedule_.Schedule.Kind == skTwoName) {
        SecondTeamListBox->addItems(items);
    }
    FirstTeamListBox->setCurrentRow(-1);
    SecondTeamListBox->setCurrentRow(-1);
    FirstTeamListBox->blockSignals(false);
    SecondTeamListBox->blockSignals(false);
}

bool TMakeScheduleDlg::LoadSchedule(const std::string& path) {
    if (!ReadSchedule(path, schedule_.Schedule, false)) {
        return false;
    }
    tWaitCursor wait;
    FillTags();
    // The editor keeps the file name as the user's text (UTF-8).
    schedule_.Schedule.FileName = Cp1252ToUtf8(schedule_.Schedule.FileName);
    scheduleFileText_ = schedule_.Schedule.FileName;
    RedisplayScheduleGrid(true);
    SetCaption();
    return true;
}

void TMakeScheduleDlg::SetNewSchedule(const std::string& namesFilename,
                                      const std::array<std::string, 6>& tags,
                                      const std::string& description, const std::string& fileText,
                                      std::int32_t namesCount) {
    tSchedule& schedule = schedule_.Schedule;
    schedule.NamesFilename = namesFilename;
    schedule.Tags = tags;
    schedule.Description = description;
    schedule.NamesCount = namesCount;
    schedule.FileName = fileText;
    scheduleFileText_ = fileText;
    FillTags();
    setWindowTitle(" Create Schedule");
}

void TMakeScheduleDlg::SetCaption() {
    setWindowTitle(QString(editingExisting_ ? " Edit Schedule: " : " Create Schedule: ") +
                   PathToQString(schedule_.Schedule.FileName));
}

void TMakeScheduleDlg::FillTags() {
    TagsCheckListBox->blockSignals(true);
    TagsCheckListBox->clear();
    for (std::size_t tag = 0; tag < 6; ++tag) {
        auto* item = new QListWidgetItem(ToQString(schedule_.Schedule.Tags[tag]), TagsCheckListBox);
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable | Qt::ItemIsSelectable);
        item->setCheckState(Qt::Unchecked);
    }
    TagsCheckListBox->blockSignals(false);
}

// ---- modes ----

void TMakeScheduleDlg::EnableDisableControls(bool busy) {
    FindDlgClose();
    const tEditorControlStates states = EditorControlStates(
        editorMode_, busy, schedule_.Schedule.Kind, HourCB->currentIndex() <= 0);
    ScheduleGrid->setEnabled(states.GridEnabled);
    if (!states.GridKeepsSelection) {
        ScheduleGrid->setSelectionBehavior(states.GridRowSelect ? QAbstractItemView::SelectRows
                                                                : QAbstractItemView::SelectItems);
    }
    for (QWidget* widget : std::initializer_list<QWidget*>{OKBtn, CancelBtn}) {
        widget->setEnabled(states.OkCancel);
    }
    findChild<QAction*>("MainPopOK")->setEnabled(states.OkCancel);
    findChild<QAction*>("MainPopCancel")->setEnabled(states.OkCancel);
    for (QWidget* widget : std::initializer_list<QWidget*>{
             TheCal, PrevMonthBtn, MonthLabelBtn, NextMonthBtn, PrevYearBtn, YearLabelBtn,
             NextYearBtn, EventLabel, EventEdit, TagsCheckListBox, RepeatCB, InactiveCB,
             FirstTeamListBox, SecondTeamListBox, HourCB}) {
        widget->setEnabled(states.EntryControls);
    }
    for (QWidget* widget : std::initializer_list<QWidget*>{MinuteCB, AMPMCB, T00Btn, T30Btn}) {
        widget->setEnabled(states.TimeDetail);
    }
    for (QWidget* widget : std::initializer_list<QWidget*>{AddSBtn, EditSBtn, DeleteSBtn, SaveSBtn,
                                                           SearchSBtn, CloseSBtn, PropertiesSBtn}) {
        widget->setEnabled(states.Commands);
    }
    for (const char* name :
         {"MainPopAdd", "MainPopEdit", "MainPopDelete", "MainPopSave", "MainPopSearch",
          "MainPopExit", "MainPopProperties", "MainPopNames", "MainPopAutoSort"}) {
        findChild<QAction*>(name)->setEnabled(states.Commands);
    }
    PurgeSBtn->setEnabled(states.Purge);
    findChild<QAction*>("MainPopPurge")->setEnabled(states.Purge);
    ExamineSBtn->setEnabled(states.Examine);
    findChild<QAction*>("MainPopExamine")->setEnabled(states.Examine);
    ActionLabel->setVisible(states.ActionLabelShown);
    ActionLabel->setText(QString::fromStdString(states.ActionCaption));
    ScheduleGrid->viewport()->update();
}

void TMakeScheduleDlg::SetOkCancelWording(int mode) {
    const char* verb = mode == emAdding ? "Add" : (mode == emEditing ? "Edit" : "Delete");
    findChild<QAction*>("MainPopOK")->setText(QString(verb) + " O&K");
    findChild<QAction*>("MainPopCancel")->setText(QString(verb) + " &Cancel");
    if (mode == emAdding) {
        OKBtn->setToolTip("OK (Alt+K)");
        CancelBtn->setToolTip("Cancel (Alt+C)");
    } else {
        OKBtn->setToolTip(QString(verb) + " OK");
        CancelBtn->setToolTip(QString(verb) + " cancel");
    }
}

bool TMakeScheduleDlg::Entering() const {
    return !loading_ && (editorMode_ == emAdding || editorMode_ == emEditing);
}

int TMakeScheduleDlg::CurrentRow() const {
    const QModelIndex current = ScheduleGrid->currentIndex();
    return current.isValid() ? current.row() + 1 : 1;
}

int TMakeScheduleDlg::CurrentColumn() const {
    const QModelIndex current = ScheduleGrid->currentIndex();
    return current.isValid() ? current.column() : 0;
}

void TMakeScheduleDlg::SetCurrentCell(int row, int column) {
    const QModelIndex index = GridModel->index(row - 1, column);
    if (!index.isValid()) {
        return;
    }
    ScheduleGrid->selectionModel()->setCurrentIndex(
        index, QItemSelectionModel::ClearAndSelect |
                   (ScheduleGrid->selectionBehavior() == QAbstractItemView::SelectRows
                        ? QItemSelectionModel::Rows
                        : QItemSelectionModel::NoUpdate));
}

void TMakeScheduleDlg::ShowCell(int row, int column) {
    SetCurrentCell(row, column);
    ScheduleGrid->scrollTo(GridModel->index(row - 1, column));
}

bool TMakeScheduleDlg::RowIsBlank(int error) {
    if (CurrentRow() >= rows_->BlankRow() || CurrentRow() < 1) {
        SayError(error);
        return true;
    }
    return false;
}

// ---- entry controls ----
// The controls write into the current row only while an entry is composed: in any other mode
// they are disabled, and set-up or loading an entry sets them without writing.

tEntryControls TMakeScheduleDlg::ReadControls() const {
    tEntryControls controls;
    controls.Day = TheCal->Date();
    controls.HourIndex = std::max(HourCB->currentIndex(), 0);
    controls.Minute = std::max(MinuteCB->currentIndex(), 0);
    controls.PM = AMPMCB->currentIndex() == 1;
    controls.Repeat = std::max(RepeatCB->currentIndex(), 0);
    controls.Inactive = InactiveCB->isChecked();
    for (int tag = 0; tag < 6 && tag < TagsCheckListBox->count(); ++tag) {
        controls.Tags[static_cast<std::size_t>(tag)] =
            TagsCheckListBox->item(tag)->checkState() == Qt::Checked;
    }
    // The current item is the choice, however it became current (click or arrow keys).
    controls.Name1Item = FirstTeamListBox->currentRow();
    controls.Name2Item = SecondTeamListBox->currentRow();
    FromQString(EventEdit->text(), controls.EventText);
    return controls;
}

void TMakeScheduleDlg::ShowControls(const tEntryControls& controls) {
    const bool wasLoading = loading_;
    loading_ = true;
    TheCal->SetDate(controls.Day);
    SetMonthAndDate();
    HourCB->setCurrentIndex(controls.HourIndex);
    MinuteCB->setCurrentIndex(controls.Minute);
    AMPMCB->setCurrentIndex(controls.PM ? 1 : 0);
    RepeatCB->setCurrentIndex(controls.Repeat);
    InactiveCB->setChecked(controls.Inactive);
    TagsCheckListBox->blockSignals(true);
    for (int tag = 0; tag < TagsCheckListBox->count() && tag < 6; ++tag) {
        TagsCheckListBox->item(tag)->setCheckState(
            controls.Tags[static_cast<std::size_t>(tag)] ? Qt::Checked : Qt::Unchecked);
    }
    TagsCheckListBox->blockSignals(false);
    const auto select = [](QListWidget* list, int item) {
        list->blockSignals(true);
        list->setCurrentRow(item);
        if (item < 0) {
            list->clearSelection();
        }
        list->blockSignals(false);
    };
    select(FirstTeamListBox, controls.Name1Item);
    select(SecondTeamListBox, controls.Name2Item);
    EventEdit->setText(ToQString(controls.EventText));
    loading_ = wasLoading;
}

void TMakeScheduleDlg::TimeCheckBoxesChange() {
    if (!Entering()) {
        return;
    }
    const tEditorColumns columns = rows_->Columns();
    const int row = CurrentRow();
    const bool na = HourCB->currentIndex() <= 0;
    for (QWidget* widget : std::initializer_list<QWidget*>{MinuteCB, AMPMCB, T00Btn, T30Btn}) {
        widget->setEnabled(!na);
    }
    tEntryControls controls = ReadControls();
    const tEntryControls before = controls;
    ApplyHourChoice(controls, use24_);
    if (controls.Minute != before.Minute || controls.PM != before.PM) {
        loading_ = true;
        MinuteCB->setCurrentIndex(controls.Minute);
        AMPMCB->setCurrentIndex(controls.PM ? 1 : 0);
        loading_ = false;
    }
    const tControlsTime time = ControlsTime(controls, use24_);
    rows_->SetCell(row, columns.Time,
                   time.NoTime ? std::string() : locale_->ShortTimeText(time.Hour, time.Minute));
    GridModel->RowChanged(row);
    SetCurrentCell(row, columns.Time);
}

void TMakeScheduleDlg::T0030BtnsClick(int minute) {
    MinuteCB->setCurrentIndex(minute);
}

void TMakeScheduleDlg::TeamListBoxesClick(bool second) {
    if (!Entering()) {
        return;
    }
    QListWidget* list = second ? SecondTeamListBox : FirstTeamListBox;
    const tEditorColumns columns = rows_->Columns();
    const int column = second ? columns.Name2 : columns.Name1;
    const int row = CurrentRow();
    QListWidgetItem* item = list->currentItem();
    if (item != nullptr && !item->isSelected()) {
        item->setSelected(true);  // an arrow key can make an item current without selecting it
    }
    rows_->SetCell(row, column, item != nullptr ? item->text().toStdString() : std::string());
    GridModel->RowChanged(row);
    SetCurrentCell(row, column);
}

void TMakeScheduleDlg::EventEditKeyPress() {
    const tEditorColumns columns = rows_->Columns();
    if (columns.Event < 0 || !Entering()) {
        return;
    }
    const int row = CurrentRow();
    rows_->SetCell(row, columns.Event, EventEdit->text().toStdString());
    GridModel->RowChanged(row);
    SetCurrentCell(row, columns.Event);
}

void TMakeScheduleDlg::TagCheckBoxesClick() {
    if (!Entering()) {
        return;
    }
    const int row = CurrentRow();
    const int column = rows_->Columns().Tags;
    rows_->SetCell(row, column, MakeTagStrings(schedule_.Schedule.Tags, ReadControls().Tags));
    GridModel->RowChanged(row);
    SetCurrentCell(row, column);
}

void TMakeScheduleDlg::RepeatCBChange() {
    if (Entering()) {
        SetScheduleToCal(true);
    }
}

void TMakeScheduleDlg::TheCalChange() {
    SetMonthAndDate();
    if (Entering()) {
        SetScheduleToCal(false);
    }
}

void TMakeScheduleDlg::SetScheduleToCal(bool repeatColumn) {
    const tEditorColumns columns = rows_->Columns();
    const int row = CurrentRow();
    const std::int32_t day = TheCal->Date();
    rows_->SetCell(row, columns.Date, EditorDateText(day, *locale_));
    rows_->SetCell(row, columns.Repeat,
                   RepeatCellText(std::max(RepeatCB->currentIndex(), 0), day, *locale_));
    GridModel->RowChanged(row);
    SetCurrentCell(row, repeatColumn ? columns.Repeat : columns.Date);
}

void TMakeScheduleDlg::SetMonthAndDate() {
    MonthLabelBtn->setText(QString::fromStdString(locale_->LongMonthName(TheCal->Month())));
    YearLabelBtn->setText(QString::number(TheCal->Year()));
    YearUpDown->blockSignals(true);
    YearUpDown->setValue(TheCal->Year());
    YearUpDown->blockSignals(false);
}

// ---- calendar navigation ----

void TMakeScheduleDlg::EverybodyMouseClick() {
    YearPopupPanel->hide();
}

void TMakeScheduleDlg::MonthChangeClick(int delta) {
    if (editorMode_ != emAdding && editorMode_ != emEditing) {
        return;
    }
    TheCal->ChangeMonth(delta);
    EverybodyMouseClick();
}

void TMakeScheduleDlg::YearChangeClick(int delta) {
    if (editorMode_ != emAdding && editorMode_ != emEditing) {
        return;
    }
    if (delta > 0) {
        TheCal->NextYear();
    } else {
        TheCal->PrevYear();
    }
    EverybodyMouseClick();
}

void TMakeScheduleDlg::MonthPopupItemsClick(int month) {
    TheCal->SetElement(tVelmarCalendar::tDateElement::Month, month);
}

void TMakeScheduleDlg::YearLabelBtnClick() {
    if (YearPopupPanel->isVisible()) {
        ApplyTypedYear();
        YearPopupPanel->hide();
        return;
    }
    YearPopupPanel->move(YearLabelBtn->mapTo(this, QPoint(0, YearLabelBtn->height())));
    YearPopupPanel->adjustSize();
    YearPopupPanel->show();
    YearPopupPanel->raise();
    YearUpDown->setValue(TheCal->Year());
    YearEdit->setText(QString::number(TheCal->Year()));
    YearEdit->setFocus();
    YearEdit->selectAll();
}

void TMakeScheduleDlg::ApplyTypedYear() {
    bool number = false;
    const int year = YearEdit->text().trimmed().toInt(&number);
    if (!number) {
        YearEdit->setText(QString::number(TheCal->Year()));
        return;
    }
    TheCal->SetElement(tVelmarCalendar::tDateElement::Year, year);
}

// ---- add, edit, delete ----

void TMakeScheduleDlg::AddEditDeleteClick(int mode) {
    if (editorMode_ != emIdle) {
        return;
    }
    EverybodyMouseClick();
    editorMode_ = mode;
    if (mode == emAdding) {
        SetOkCancelWording(mode);
        EnableDisableControls(true);
        const int blank = rows_->BlankRow();
        SetCurrentCell(blank, 1);
        ScheduleGrid->scrollTo(GridModel->index(blank - 1, 1));
        SetScheduleToCal(false);
        const tEditorColumns columns = rows_->Columns();
        const tControlsTime time = ControlsTime(ReadControls(), use24_);
        if (!time.NoTime) {
            rows_->SetCell(blank, columns.Time, locale_->ShortTimeText(time.Hour, time.Minute));
        }
        rows_->SetCell(blank, columns.Tags,
                       MakeTagStrings(schedule_.Schedule.Tags, ReadControls().Tags));
        GridModel->RowChanged(blank);
        loading_ = true;
        FirstTeamListBox->clearSelection();
        SecondTeamListBox->clearSelection();
        FirstTeamListBox->setCurrentRow(-1);
        SecondTeamListBox->setCurrentRow(-1);
        loading_ = false;
        SetCurrentCell(blank, 1);
        TheCal->setFocus();
        return;
    }
    if (RowIsBlank(mode == emEditing ? -12 : -28)) {
        editorMode_ = emIdle;
        return;
    }
    EnableDisableControls(true);
    SetOkCancelWording(mode);
    const int row = CurrentRow();
    if (mode == emEditing) {
        loading_ = true;
        ShowControls(ControlsFromGame(schedule_.Entry(row - 1), schedule_.Schedule.Kind,
                                      schedule_.IndexByID, use24_));
        loading_ = false;
        const bool timed = HourCB->currentIndex() > 0;
        for (QWidget* widget : std::initializer_list<QWidget*>{MinuteCB, AMPMCB, T00Btn, T30Btn}) {
            widget->setEnabled(timed);
        }
        SetCurrentCell(row, 1);
        TheCal->setFocus();
    } else {
        SetCurrentCell(row, 1);
    }
    ScheduleGrid->viewport()->update();
}

void TMakeScheduleDlg::OKCancelBtnClick(bool ok) {
    if (!IsPendingMode(editorMode_)) {
        return;
    }
    const int row = CurrentRow();
    const tEditorColumns columns = rows_->Columns();
    const std::int32_t kind = schedule_.Schedule.Kind;
    if (!ok) {
        if (editorMode_ == emAdding) {
            rows_->ClearRow(row);
        } else if (editorMode_ == emEditing) {
            rows_->RedisplayRow(row);
        }
        GridModel->RowChanged(row);
    } else {
        if (columns.Event >= 0) {
            rows_->SetCell(row, columns.Event, EventEdit->text().toStdString());
            GridModel->RowChanged(row);
        }
        if (editorMode_ != emDeleting) {
            tGameRec probe;
            FillGameRec(ReadControls(), kind, schedule_.IndexByRow, use24_, probe);
            if (const auto problem =
                    ValidateEntry(editorMode_, *rows_, row, probe.Name1ID, probe.Name2ID)) {
                SayError(problem->Error);
                SetCurrentCell(row, problem->Column);
                return;
            }
        }
        tGameList& games = schedule_.Schedule.Games;
        if (editorMode_ == emAdding) {
            auto game = std::make_unique<tGameRec>();
            FillGameRec(ReadControls(), kind, schedule_.IndexByRow, use24_, *game);
            games.push_back(std::move(game));
            rows_->RedisplayRow(row);
        } else if (editorMode_ == emEditing) {
            FillGameRec(ReadControls(), kind, schedule_.IndexByRow, use24_,
                        *games[static_cast<std::size_t>(row - 1)]);
            rows_->RedisplayRow(row);
        } else {
            games.erase(games.begin() + (row - 1));
            rows_->RedisplayAll();
        }
        schedule_.Modified = true;
        GridModel->Refill();
        SortIfAuto();
        SetCurrentCell(std::min(row, rows_->BlankRow()), 1);
    }
    EnableDisableControls(false);
    if (columns.Event >= 0) {
        EventEdit->clear();
    }
    editorMode_ = emIdle;
    EditSBtn->setEnabled(true);
    findChild<QAction*>("MainPopEdit")->setEnabled(true);
    ScheduleGrid->viewport()->update();
}

void TMakeScheduleDlg::SortIfAuto() {
    if (schedule_.AutoSort) {
        schedule_.Sort(*locale_);
        RedisplayScheduleGrid(true);
    }
}

void TMakeScheduleDlg::RedisplayScheduleGrid(bool allRows) {
    if (allRows) {
        rows_->RedisplayAll();
        const int row = CurrentRow();
        const int column = CurrentColumn();
        GridModel->Refill();
        SetCurrentCell(std::min(row, rows_->BlankRow()), column);
    } else {
        rows_->RedisplayRow(CurrentRow());
        GridModel->RowChanged(CurrentRow());
    }
}

// ---- whole-schedule commands ----

void TMakeScheduleDlg::MainPopAutoSortClick() {
    schedule_.AutoSort = !schedule_.AutoSort;
    findChild<QAction*>("MainPopAutoSort")->setChecked(schedule_.AutoSort);
    if (schedule_.AutoSort) {
        tWaitCursor wait;
        schedule_.Sort(*locale_);
        RedisplayScheduleGrid(true);
    }
}

void TMakeScheduleDlg::ExamineButtonClick() {
    if (editorMode_ != emIdle || schedule_.Schedule.Kind != skTwoName) {
        return;
    }
    EverybodyMouseClick();
    if (schedule_.EntryCount() < 2) {
        SayError(-35);
        return;
    }
    editorMode_ = emExamining;
    EnableDisableControls(true);
    tGridCell selected;
    bool ok = false;
    {
        tWaitCursor wait;
        tThrottledProgress progress(*Progress);
        ok = ExamineSchedule(schedule_, *rows_, *locale_, progress, selected);
        GridModel->Refill();
    }
    EnableDisableControls(false);
    editorMode_ = emIdle;
    if (ok) {
        CurrentPrompts().ShowInformation("The schedule is OK");
    } else {
        ShowCell(selected.Row, selected.Column);
    }
}

void TMakeScheduleDlg::PurgeSBtnClick() {
    if (editorMode_ != emIdle || schedule_.Schedule.Kind == skNoName) {
        return;
    }
    EverybodyMouseClick();
    editorMode_ = emPurging;
    EnableDisableControls(true);
    const int removed = schedule_.Purge();
    if (removed > 0) {
        RedisplayScheduleGrid(true);
        CurrentPrompts().ShowInformation(std::to_string(removed) +
                                         " \"unknown\" schedule entries purged.");
    } else {
        CurrentPrompts().ShowInformation("No \"unknown\" schedule entries found.");
    }
    EnableDisableControls(false);
    editorMode_ = emIdle;
}

bool TMakeScheduleDlg::OnlyOneBlankLine(bool report) const {
    const bool empty = schedule_.EntryCount() == 0 && rows_->Cell(1, rows_->Columns().Date).empty();
    if (empty && report) {
        SayError(-26);
    }
    return empty;
}

void TMakeScheduleDlg::SaveBtnClick() {
    if (editorMode_ != emIdle) {
        return;
    }
    EverybodyMouseClick();
    if (OnlyOneBlankLine(true)) {
        return;
    }
    editorMode_ = emSaving;
    EnableDisableControls(true);
    struct tBackToIdle {
        TMakeScheduleDlg& dialog;
        ~tBackToIdle() {
            dialog.EnableDisableControls(false);
            dialog.editorMode_ = emIdle;
        }
    } backToIdle{*this};
    tSchedule& schedule = schedule_.Schedule;
    if (schedule.FileName.empty() || schedule.Description.empty()) {
        SayError(schedule.FileName.empty() ? -29 : -33);
        TSchedulePropertiesDlg dialog(TSchedulePropertiesDlg::ppSave, false, this);
        PrepareProperties(dialog);
        if (RunModal(dialog) != QDialog::Accepted) {
            return;
        }
        ApplyTagsAndDescription(dialog);
        scheduleFileText_ = dialog.ScheduleFileText;
        if (schedule.FileName != scheduleFileText_) {
            schedule_.Modified = true;
            schedule.FileName = scheduleFileText_;
        }
    }
    if (schedule.FileName.empty()) {
        SayError(-29);
        return;
    }
    if (schedule.Description.empty()) {
        SayError(-33);
        return;
    }
    schedule.FileName = ScheduleFullPath(schedule.FileName);
    {
        tWaitCursor wait;
        editorMode_ = emSorting;
        ActionLabel->setText(QString::fromStdString(EditorModeCaption(emSorting)));
        schedule_.Sort(*locale_);
        editorMode_ = emSaving;
        ActionLabel->setText(QString::fromStdString(EditorModeCaption(emSaving)));
    }
    if (WriteSchedule(schedule, schedule_.NamesOffered(), schedule.FileName, *Progress)) {
        schedule_.SavedOnce = true;
        schedule_.Modified = false;
        SetCaption();
    }
    RedisplayScheduleGrid(true);
}

void TMakeScheduleDlg::PrepareProperties(TSchedulePropertiesDlg& dialog) const {
    dialog.SetTags(schedule_.Schedule.Tags);
    dialog.SetDescription(schedule_.Schedule.Description);
    dialog.SetFileField(scheduleFileText_);
    dialog.ScheduleFileText = scheduleFileText_;
}

bool TMakeScheduleDlg::ApplyTagsAndDescription(const TSchedulePropertiesDlg& dialog) {
    tSchedule& schedule = schedule_.Schedule;
    if (dialog.DescriptionField() != schedule.Description) {
        schedule_.Modified = true;
        schedule.Description = dialog.DescriptionField();
    }
    if (dialog.TagFields() == schedule.Tags) {
        return false;
    }
    schedule_.Modified = true;
    schedule.Tags = dialog.TagFields();
    FillTags();
    return true;
}

void TMakeScheduleDlg::PropertiesBtnClick() {
    if (editorMode_ != emIdle) {
        return;
    }
    EverybodyMouseClick();
    bool redisplay = false;
    tSchedule& schedule = schedule_.Schedule;
    const bool names = schedule.Kind != skNoName;
    TSchedulePropertiesDlg dialog(TSchedulePropertiesDlg::ppProperties, names, this);
    dialog.SetNamesField(schedule.NamesFilename);
    PrepareProperties(dialog);
    if (RunModal(dialog) != QDialog::Accepted) {
        return;
    }
    if (names && dialog.Names.NamesFilename != schedule.NamesFilename) {
        tPropertiesNames& read = dialog.Names;
        schedule_.SetNames(std::move(read.PlaceNames), std::move(read.TeamNames),
                           std::move(read.CombinedNames), std::move(read.IndexByRow));
        schedule.NamesFilename = read.NamesFilename;
        schedule.NamesCount = dialog.NamesCount;
        schedule_.Modified = true;
        AddNamesToListBoxes();
        redisplay = schedule_.EntryCount() > 0;
    }
    if (ApplyTagsAndDescription(dialog)) {
        redisplay = true;
    }
    scheduleFileText_ = dialog.ScheduleFileText;
    if (schedule.FileName != scheduleFileText_) {
        if (ScheduleFullPath(scheduleFileText_) != ScheduleFullPath(schedule.FileName)) {
            schedule_.Modified = true;
        }
        schedule.FileName = scheduleFileText_;
        SetCaption();
    }
    if (redisplay) {
        RedisplayScheduleGrid(true);
    }
}

void TMakeScheduleDlg::NamesClick(int nameDisplay) {
    if (nameDisplay == schedule_.NameDisplay) {
        return;
    }
    const char* items[] = {"MainPopPlaceNames", "MainPopTeamNames", "MainPopCombinedNames"};
    findChild<QAction*>(items[nameDisplay - 1])->setChecked(true);
    schedule_.NameDisplay = nameDisplay;
    AddNamesToListBoxes();
    RedisplayScheduleGrid(true);
}

void TMakeScheduleDlg::MainPopHintsClick() {
    hintsShown_ = !hintsShown_;
    findChild<QAction*>("MainPopHints")->setChecked(hintsShown_);
}

void TMakeScheduleDlg::FontClick() {
    WidgetPrompts* prompts = WidgetPrompts::Installed();
    if (prompts == nullptr) {
        return;
    }
    QFont font = ScheduleGrid->font();
    QColor colour = ScheduleGrid->palette().color(QPalette::Text);
    if (!prompts->ChooseFont(font, colour)) {
        return;
    }
    for (QWidget* widget :
         std::initializer_list<QWidget*>{FirstTeamListBox, SecondTeamListBox, ScheduleGrid}) {
        widget->setFont(font);
        QPalette palette = widget->palette();
        palette.setColor(QPalette::Text, colour);
        widget->setPalette(palette);
    }
    const QFontMetrics metrics(font);
    ScheduleGrid->verticalHeader()->setDefaultSectionSize(metrics.height() + 4);
    ScheduleGrid->horizontalHeader()->resizeSection(0, metrics.horizontalAdvance(" MMM"));
}

void TMakeScheduleDlg::CalGridClick() {
    TheCal->SetGridLines(!TheCal->GridLines());
    findChild<QAction*>("MainPopCalGrid")->setChecked(TheCal->GridLines());
}

void TMakeScheduleDlg::ScheduleGridLinesClick() {
    ScheduleGrid->setShowGrid(!ScheduleGrid->showGrid());
    findChild<QAction*>("MainPopScheduleGrid")->setChecked(ScheduleGrid->showGrid());
}

void TMakeScheduleDlg::MainPopCopyClick() {
    EventEdit->copy();
}

void TMakeScheduleDlg::MainPopPasteClick() {
    EventEdit->paste();
}

// ---- search ----

void TMakeScheduleDlg::SearchSBtnClick() {
    if (editorMode_ != emIdle) {
        return;
    }
    EverybodyMouseClick();
    if (FindDlg == nullptr) {
        FindDlg = new TGridFindDlg(this);
        connect(FindDlg, &TGridFindDlg::Find, this, &TMakeScheduleDlg::FindDlgFind);
    }
    FindDlg->ShowAt(PrevMonthBtn->mapToGlobal(QPoint(0, 0)));
}

void TMakeScheduleDlg::FindDlgFind() {
    if (FindDlg == nullptr) {
        return;
    }
    const std::string pattern = FindDlg->FindText().toStdString();
    const tUpperCase upper = [](const std::string& text) {
        return QString::fromStdString(text).toUpper().toStdString();
    };
    const std::optional<int> row =
        FindInEditorRows(*rows_, pattern, FindDlg->MatchCase(), upper, CurrentRow());
    if (!row) {
        SayError(-15);
        return;
    }
    ShowCell(*row, std::max(CurrentColumn(), 1));
    ScheduleGrid->setFocus();
}

void TMakeScheduleDlg::FindDlgClose() {
    if (FindDlg != nullptr && FindDlg->isVisible()) {
        FindDlg->hide();
    }
}

// ---- closing, keys, hints ----

void TMakeScheduleDlg::CloseSBtnClick() {
    reject();
}

void TMakeScheduleDlg::reject() {
    FindDlgClose();
    if (IsPendingMode(editorMode_)) {
        SayError(-36);
        return;
    }
    // A brand-new schedule that never got an entry closes silently, unless it was saved once:
    // after a save, changes since are asked about like any others.
    const bool nothingMade = !editingExisting_ && !schedule_.SavedOnce && OnlyOneBlankLine(false);
    if (!nothingMade && schedule_.Modified && !ConfirmAction(11, "")) {
        return;
    }
    QDialog::reject();
}

void TMakeScheduleDlg::ShowPopupMenu() {
    MainPopupMenu->popup(mapToGlobal(QPoint(1, 1)));
}

bool TMakeScheduleDlg::eventFilter(QObject* watched, QEvent* event) {
    if (!watched->isWidgetType() || static_cast<QWidget*>(watched)->window() != this) {
        return QDialog::eventFilter(watched, event);
    }
    if (event->type() == QEvent::ToolTip && !hintsShown_) {
        return true;
    }
    if (event->type() == QEvent::MouseButtonPress && YearPopupPanel->isVisible() &&
        !YearPopupPanel->isAncestorOf(static_cast<QWidget*>(watched)) &&
        watched != YearPopupPanel && watched != YearLabelBtn) {
        EverybodyMouseClick();
    }
    if (event->type() != QEvent::KeyPress) {
        return QDialog::eventFilter(watched, event);
    }
    auto* key = static_cast<QKeyEvent*>(event);
    const Qt::KeyboardModifiers modifiers = key->modifiers() & ~Qt::KeypadModifier;
    const int code = key->key();
    if (YearPopupPanel->isVisible() &&
        (code == Qt::Key_Return || code == Qt::Key_Enter || code == Qt::Key_Escape)) {
        if (code != Qt::Key_Escape &&
            YearPopupPanel->isAncestorOf(static_cast<QWidget*>(watched))) {
            ApplyTypedYear();
        }
        YearPopupPanel->hide();
        return true;
    }
    if (code == Qt::Key_F10 && modifiers == Qt::AltModifier) {
        ShowPopupMenu();
        return true;
    }
    if (code == Qt::Key_F1 && modifiers == Qt::NoModifier) {
        CurrentPrompts().RequestHelp(HelpContext);
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

/*
 * Builds the schedule editor dialog's widgets and connects them to the handler methods.
 * BuildControls makes the calendar navigation, borrows the entry controls from a
 * TEntryControlGroup, creates the command buttons and the grid, lays them out in a vertical
 * splitter and wires their signals. BuildPopupMenu makes the right-click menu, whose actions are
 * later found by object name. ShapeForKind hides or renames controls and menu items to suit the
 * schedule kind. ShapeForKind, the menu's aboutToShow handler and MainPopAutoSortClick all look
 * actions up with findChild, so BuildPopupMenu must run before they are used, and the object names
 * here must match those lookups.
 */
#include "sched_editor/TMakeScheduleDlg.h"

// The editor's controls: made, named, placed and wired; the pop-up menu; the shape per kind.

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QClipboard>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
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
#include <functional>
#include <iterator>

#include "model/Prompts.h"
#include "sched_editor/EditorButton.h"
#include "sched_editor/TEntryControlGroup.h"
#include "sched_editor/TEntryGridDelegate.h"
#include "sched_editor/TEntryGridModel.h"
#include "sched_editor/TEntryTextEdit.h"
#include "widgets/TProgressDlg.h"
#include "widgets/tVelmarCalendar.h"

namespace {

// Makes a named tool button parented to the dialog, so Qt deletes it along with the dialog.
QToolButton* NavButton(const char* name, const QString& text, const QString& hint,
                       QWidget* parent) {
    auto* button = new QToolButton(parent);
    button->setObjectName(name);
    button->setText(text);
    button->setToolTip(hint);
    return button;
}

// Adds an action and gives it an object name, which is the key that findChild lookups elsewhere
// use to reach it.
QAction* MenuItem(QMenu* menu, const char* name, const QString& text) {
    QAction* item = menu->addAction(text);
    item->setObjectName(name);
    return item;
}

}  // namespace

void TMakeScheduleDlg::BuildControls() {
    // The calendar band.
    PrevMonthBtn = NavButton("PrevMonthBtn", "<", "Previous Month", this);
    MonthLabelBtn = NavButton("MonthLabelBtn", "", "Choose Month", this);
    NextMonthBtn = NavButton("NextMonthBtn", ">", "Next Month", this);
    PrevYearBtn = NavButton("PrevYearBtn", "<", "Previous Year", this);
    YearLabelBtn = NavButton("YearLabelBtn", "", "Choose Year", this);
    NextYearBtn = NavButton("NextYearBtn", ">", "Next Year", this);
    // Its text is empty at this point, so the minimum width gives it room before a month name is
    // set.
    MonthLabelBtn->setMinimumWidth(90);
    MonthsPopupMenu = new QMenu(this);
    MonthsPopupMenu->setObjectName("MonthsPopupMenu");
    // One item for each month from 1 to 12, labelled with the locale's long name; each item passes
    // its month number to MonthPopupItemsClick.
    for (int month = 1; month <= 12; ++month) {
        QAction* item =
            MonthsPopupMenu->addAction(QString::fromStdString(locale_->LongMonthName(month)));
        connect(item, &QAction::triggered, this, [this, month] { MonthPopupItemsClick(month); });
    }
    // A framed panel holding a year field and a spin box. It is created hidden, and the popup
    // menu's aboutToShow hides it again.
    YearPopupPanel = new QFrame(this);
    YearPopupPanel->setObjectName("YearPopupPanel");
    YearPopupPanel->setFrameShape(QFrame::Box);
    YearPopupPanel->setAutoFillBackground(true);
    YearEdit = new QLineEdit(YearPopupPanel);
    YearEdit->setObjectName("YearEdit");
    // Four characters cover the spin box range of 1 to 9999.
    YearEdit->setMaxLength(4);
    YearEdit->setFixedWidth(48);
    YearUpDown = new QSpinBox(YearPopupPanel);
    YearUpDown->setObjectName("YearUpDown");
    YearUpDown->setRange(1, 9999);
    YearUpDown->setButtonSymbols(QAbstractSpinBox::UpDownArrows);
    // The spin box is squeezed down to its arrows and its own number made transparent, so only
    // YearEdit shows the year. Each step writes the new value into YearEdit as text.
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

    // The group builds the entry controls, and their pointers are copied into the dialog's fields.
    // The group's TimeChanged, RepeatChanged and similar signals, wired below, are how changes
    // reach the dialog.
    entry_ = new TEntryControlGroup(this);
    HourCB = entry_->HourCB;
    T00Btn = entry_->T00Btn;
    T30Btn = entry_->T30Btn;
    MinuteCB = entry_->MinuteCB;
    AMPMCB = entry_->AMPMCB;
    RepeatCB = entry_->RepeatCB;
    InactiveCB = entry_->InactiveCB;
    TagsCheckListBox = entry_->TagsCheckListBox;
    EventLabel = entry_->EventLabel;
    EventEdit = entry_->EventEdit;
    NamesPanel = entry_->NamesPanel;
    NamesSplitter = entry_->NamesSplitter;
    FirstTeamListBox = entry_->FirstTeamListBox;
    SecondTeamListBox = entry_->SecondTeamListBox;

    // Commands.
    AddSBtn = EditorButton("AddSBtn", "&Add", "Add game to the schedule (Alt+A)", this);
    EditSBtn = EditorButton("EditSBtn", "&Edit", "Edit the highlighted gamet (Alt+E)", this);
    DeleteSBtn = EditorButton("DeleteSBtn", "&Delete", "Delete the highlighted game (Alt+D)", this);
    OKBtn = EditorButton("OKBtn", "O&K", "OK (Alt+K)", this);
    CancelBtn = EditorButton("CancelBtn", "&Cancel", "Cancel (Alt+C)", this);
    SearchSBtn = EditorButton("SearchSBtn", "&Find...", "Search the schedule (Alt+F)", this);
    PropertiesSBtn = EditorButton("PropertiesSBtn", "&Properties...",
                                  "View/change the schedule's properties (Alt+P)", this);
    PurgeSBtn =
        EditorButton("PurgeSBtn", "Pur&ge", "Purge \"unknown\" schedule entries (Alt+G)", this);
    ExamineSBtn =
        EditorButton("ExamineSBtn", "Exami&ne", "Examine the schedule for errors (Alt+N)", this);
    SaveSBtn = EditorButton("SaveSBtn", "&Save", "Save the schedule to disk (Alt+S)", this);
    CloseSBtn =
        EditorButton("CloseSBtn", "E&xit", "Stop editing/creating a schedule (Alt+X)", this);
    HelpSBtn = EditorButton("HelpSBtn", "&Help", "Help (F1)", this);
    // Painted in the palette's highlight colors. It shows the caption for the current mode, as
    // SaveBtnClick sets it during a save.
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
    // Tab goes from the tags through the commands to the event field and the name lists, as
    // the controls stand on screen, though the entry controls are all made before the commands.
    QWidget* tabOrder[] = {
        TagsCheckListBox, AddSBtn,        EditSBtn,         DeleteSBtn,       OKBtn,    CancelBtn,
        SearchSBtn,       PropertiesSBtn, PurgeSBtn,        ExamineSBtn,      SaveSBtn, CloseSBtn,
        HelpSBtn,         EventEdit,      FirstTeamListBox, SecondTeamListBox};
    // Starts at 1 so that each step links the previous widget to the current one, chaining the
    // whole array in order.
    for (std::size_t k = 1; k < std::size(tabOrder); ++k) {
        QWidget::setTabOrder(tabOrder[k - 1], tabOrder[k]);
    }
    // Row 0 spans all three columns for ActionLabel, above four rows of three buttons each.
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

    // The grid.
    ScheduleGrid = new QTableView(this);
    ScheduleGrid->setObjectName("ScheduleGrid");
    // Both the model and the delegate read rows_, so rows_ must be valid before BuildControls
    // runs. The delegate's callback returns CurrentRow while the editor is in a pending mode and
    // -1 otherwise.
    GridModel = new TEntryGridModel(*rows_, ScheduleGrid);
    ScheduleGrid->setModel(GridModel);
    ScheduleGrid->setItemDelegate(new TEntryGridDelegate(
        *rows_, [this] { return IsPendingMode(editorMode_) ? CurrentRow() : -1; }, ScheduleGrid));
    // Entries are edited through the entry controls, so the grid is read-only, single-select and
    // has no row header.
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
    left->addLayout(entry_->TimeRow());
    left->addLayout(entry_->RepeatRow());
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
    upperLayout->addLayout(entry_->EventRow());
    MainSplitter = new QSplitter(Qt::Vertical, this);
    MainSplitter->setObjectName("MainSplitter");
    MainSplitter->addWidget(upper);
    MainSplitter->addWidget(ScheduleGrid);
    // Extra height goes to the grid, the splitter's second widget, rather than to the controls.
    MainSplitter->setStretchFactor(1, 1);
    // A small window still shows a few entries below the controls.
    MainSplitter->setChildrenCollapsible(false);
    ScheduleGrid->setMinimumHeight(110);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(MainSplitter);
    resize(860, 620);

    // This progress dialog is used by ExamineButtonClick through the throttled progress, and by
    // SaveBtnClick when it calls WriteSchedule.
    Progress = new TProgressDlg(this);

    // Wiring.
    connect(PrevMonthBtn, &QToolButton::clicked, this, [this] { MonthChangeClick(-1); });
    connect(NextMonthBtn, &QToolButton::clicked, this, [this] { MonthChangeClick(1); });
    connect(PrevYearBtn, &QToolButton::clicked, this, [this] { YearChangeClick(-1); });
    connect(NextYearBtn, &QToolButton::clicked, this, [this] { YearChangeClick(1); });
    // Opens the month menu just below the button, after the same EverybodyMouseClick that the
    // commands run first.
    connect(MonthLabelBtn, &QToolButton::clicked, this, [this] {
        EverybodyMouseClick();
        MonthsPopupMenu->popup(MonthLabelBtn->mapToGlobal(QPoint(0, MonthLabelBtn->height())));
    });
    connect(YearLabelBtn, &QToolButton::clicked, this, &TMakeScheduleDlg::YearLabelBtnClick);
    connect(TheCal, &tVelmarCalendar::Change, this, &TMakeScheduleDlg::TheCalChange);
    connect(entry_, &TEntryControlGroup::TimeChanged, this,
            &TMakeScheduleDlg::TimeCheckBoxesChange);
    connect(entry_, &TEntryControlGroup::RepeatChanged, this, &TMakeScheduleDlg::RepeatCBChange);
    connect(entry_, &TEntryControlGroup::TagsChanged, this, &TMakeScheduleDlg::TagCheckBoxesClick);
    connect(entry_, &TEntryControlGroup::NameChosen, this, &TMakeScheduleDlg::TeamListBoxesClick);
    connect(entry_, &TEntryControlGroup::EventEntered, this, &TMakeScheduleDlg::EventEditKeyPress);
    // Add, Edit and Delete share one handler that is told which mode to enter; OK and Cancel share
    // another, told whether to accept.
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
    // The lambda is copied into each connection, so steps can go out of scope when the function
    // ends.
    for (const auto& [keys, step] : steps) {
        auto* shortcut = new QShortcut(keys, this);
        connect(shortcut, &QShortcut::activated, this, step);
    }
    // A right-click anywhere on the dialog opens MainPopupMenu at the pointer. MainPopupMenu is
    // read only when the signal fires, so BuildPopupMenu only has to run before the first
    // right-click.
    setContextMenuPolicy(Qt::CustomContextMenu);
    connect(this, &QWidget::customContextMenuRequested, this, [this](const QPoint& at) {
        EverybodyMouseClick();
        MainPopupMenu->popup(mapToGlobal(at));
    });
}

// The texts here use the two-name wording, which ShapeForKind changes for the other kinds.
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
    // The submenu's own action is named too, so ShapeForKind can hide the whole Names submenu at
    // once.
    names->menuAction()->setObjectName("MainPopNames");
    // The group makes the three choices exclusive. k runs from 1 to 3 to match NameDisplay's
    // numbering, and the item equal to schedule_.NameDisplay starts checked; for example,
    // NameDisplay 2 checks Team Names.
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
    // Starts unchecked here. MainPopAutoSortClick sets the check from schedule_.AutoSort on each
    // click.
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
    // Copy and Paste start disabled; the aboutToShow handler below sets them afresh each time the
    // menu opens.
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
    // These are made invisible, so they never show in the menu, and their text is simply their
    // object name.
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
    // Before each opening, hides the year panel and enables Copy only while EventEdit has focus.
    // Paste is enabled only when EventEdit has focus and the clipboard also holds text.
    connect(menu, &QMenu::aboutToShow, this, [this] {
        YearPopupPanel->hide();
        const bool inEvent = EventEdit->hasFocus();
        findChild<QAction*>("MainPopCopy")->setEnabled(inEvent);
        findChild<QAction*>("MainPopPaste")
            ->setEnabled(inEvent && !QApplication::clipboard()->text().isEmpty());
    });
}

// Only hides or retexts controls and never shows them again, so a later call with another kind
// does not bring back what an earlier call hid.
void TMakeScheduleDlg::ShapeForKind() {
    const std::int32_t kind = schedule_.Schedule.Kind;
    entry_->ShapeForKind(kind);
    if (kind == skNoName) {
        PurgeSBtn->hide();
        findChild<QAction*>("MainPopPurge")->setVisible(false);
        findChild<QAction*>("MainPopNames")->setVisible(false);
    }
    // One-name schedules relabel the first two Names choices.
    if (kind == skOneName) {
        findChild<QAction*>("MainPopPlaceNames")->setText("First Names");
        findChild<QAction*>("MainPopTeamNames")->setText("Last Names");
    }
    // Every kind except two-name loses Examine, and its entries are called events instead of
    // games.
    if (kind != skTwoName) {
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

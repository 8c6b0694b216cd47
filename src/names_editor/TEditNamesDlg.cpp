/*
 * Builds and drives the names editor dialog: a description field, a duplicates check box, a row of
 * command buttons, a grid over a names model, and a pop-up menu that repeats the commands. Each
 * command that reads the grid first commits any open cell edit, then asks the model to change or
 * report, then puts the current cell back, clamped to column 1 or later where the column comes
 * from the grid. Examine and both saves run the blank-table check and then VerifyNames before
 * anything is written. Save writes to currentPath_ and falls back to Save As while it is empty,
 * and a successful save records the path, marks the table saved and retitles the window. For its
 * lifetime the dialog is an application-wide event filter that handles the keys of its own window.
 */
#include "names_editor/TEditNamesDlg.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QCheckBox>
#include <QContextMenuEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QScrollBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

#include "model/Cp1252.h"
#include "model/Errors.h"
#include "model/FindInNames.h"
#include "model/Folders.h"
#include "model/NamesFile.h"
#include "model/Prompts.h"
#include "model/VerifyNames.h"
#include "names_editor/TNameCellDelegate.h"
#include "names_editor/TNameValidator.h"
#include "names_editor/TNamesGrid.h"
#include "names_editor/TNamesGridModel.h"
#include "platform/TextCodec.h"
#include "widgets/ModalRunner.h"
#include "widgets/TGridFindDlg.h"
#include "widgets/TProgressDlg.h"
#include "widgets/WidgetPrompts.h"

namespace {

// The hint of a widget or item, kept while hints are switched off.
constexpr const char* HintProperty = "VelmarHint";

// BuildPopupMenu indexes this by mode minus 1 for modes cmFirstLast to cmNeither, so the order
// must follow those mode constants.
const char* const CombineItems[] = {"First Last (Place Team)", "Last, First (Team, Place)",
                                    "Neither"};
// Indexed by column minus 1 for columns 1 to 3; the same column number is passed to PopSortClick
// and so to the model's Sort.
const char* const SortItems[] = {"Place/First", "Team/Last", "Combined"};

}  // namespace

TEditNamesDlg::TEditNamesDlg(bool createNew, QWidget* parent)
    : QDialog(parent), editingExisting_(!createNew) {
    setObjectName("TEditNamesDlg");
    setWindowTitle(" Create/Edit Names");
    setProperty("HelpContext", HelpContext);
    setSizeGripEnabled(true);
    // The controls come before the pop-up menu, whose Combine and Sort items are built after the
    // grid and model exist.
    BuildControls();
    BuildPopupMenu();
    progress_ = new TProgressDlg(this);
    // The title set above stays only when an existing file is edited; OpenFile replaces it with
    // the file name.
    if (createNew) {
        setWindowTitle(" Create Names File");
    }
    // The first widths come from the column titles alone, because no names have been read yet.
    SetStartWidths(false);
    grid_->setFocus();
    grid_->setCurrentIndex(model_->index(0, 1));
    // Installed on the application, so the filter sees events of every widget; eventFilter keeps
    // only those of this window. The destructor removes it again.
    qApp->installEventFilter(this);
}

TEditNamesDlg::~TEditNamesDlg() {
    qApp->removeEventFilter(this);
}

const tNamesTable& TEditNamesDlg::Table() const {
    return model_->Table();
}

// Tab focus only: a mouse click on a button does not take the focus from the grid or the cell
// being edited.
QToolButton* TEditNamesDlg::AddButton(const char* name, const QString& text, const QString& hint) {
    auto* button = new QToolButton(this);
    button->setObjectName(name);
    button->setText(text);
    button->setToolButtonStyle(Qt::ToolButtonTextOnly);
    button->setAutoRaise(false);
    button->setFocusPolicy(Qt::TabFocus);
    button->setToolTip(hint);
    return button;
}

void TEditNamesDlg::BuildControls() {
    auto* descriptionLabel = new QLabel("Des&cription:", this);
    descriptionLabel->setObjectName("Descriptionlabel");
    descriptionEdit_ = new QLineEdit(this);
    descriptionEdit_->setObjectName("DescriptionEdit");
    descriptionEdit_->setToolTip("Enter a brief description of the names file");
    // The description is held to the same MaxNameLength as a name; OpenFile finds this validator
    // again as a child of the edit.
    descriptionEdit_->setValidator(
        new TNameValidator(static_cast<int>(MaxNameLength), descriptionEdit_));
    descriptionLabel->setBuddy(descriptionEdit_);
    duplicatesCB_ = new QCheckBox("Allow Du&plicate Names", this);
    duplicatesCB_->setObjectName("DuplicatesCB");
    duplicatesCB_->setToolTip("If not checked all names must be unique");

    auto* top = new QHBoxLayout();
    top->addWidget(descriptionLabel);
    top->addWidget(descriptionEdit_, 1);
    top->addWidget(duplicatesCB_);

    // Each button's caption carries the letter of its Alt shortcut.
    auto* buttons = new QHBoxLayout();
    buttons->setSpacing(2);
    // Makes a button, wires its click to the given member handler and places it in the row; the
    // order of calls below is the order on screen.
    const auto add = [&](const char* name, const char* text, const char* hint, auto handler) {
        QToolButton* button = AddButton(name, text, hint);
        connect(button, &QToolButton::clicked, this, handler);
        buttons->addWidget(button);
    };
    add("AddRowSBtn", "&Add", "Add a blank row (Alt+A)", &TEditNamesDlg::AddRowClick);
    add("InsertRowSBtn", "&Insert", "Insert a row (Alt+I)", &TEditNamesDlg::InsertRowClick);
    add("ClearRowSBtn", "Cl&ear", "Clear the row (Alt+E)", &TEditNamesDlg::ClearRowClick);
    add("DeleteRowSBtn", "&Delete", "Delete the row (Alt+D)", &TEditNamesDlg::DeleteRowClick);
    buttons->addSpacing(8);
    add("SearchSBtn", "&Find", "Search the names (Alt+F)", &TEditNamesDlg::SearchSBtnClick);
    add("ExamineSBtn", "Exami&ne", "Examine names for errors/Create combined names (Alt+N)",
        &TEditNamesDlg::ExamineSBtnClick);
    buttons->addSpacing(8);
    add("SaveSBtn", "&Save", "Save the names to disk (Alt+S)", &TEditNamesDlg::SaveBtnClick);
    add("SaveAsSBtn", "Sa&ve As", "Save the names to disk as... (Alt+V)",
        &TEditNamesDlg::SaveAsBtnClick);
    buttons->addStretch(1);
    add("HelpSBtn", "&Help", "Help (F1)", &TEditNamesDlg::HelpBtnClick);
    add("CloseSBtn", "E&xit", "Stop editing/creating names (Alt+X)",
        &TEditNamesDlg::CloseSBtnClick);

    grid_ = new TNamesGrid(this);
    model_ = new TNamesGridModel(this);
    grid_->setModel(model_);
    // The delegate gives each cell a line edit with the name validator.
    grid_->setItemDelegate(new TNameCellDelegate(grid_));
    grid_->horizontalHeader()->setToolTip("Click to sort names");
    grid_->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(grid_->horizontalHeader(), &QHeaderView::sectionClicked, this,
            &TEditNamesDlg::NamesGridHeaderSectionClick);
    // A row dragged in the grid is moved in the model by MoveRow, and the current cell follows it.
    connect(grid_, &TNamesGrid::RowDragged, this, &TEditNamesDlg::MoveRow);
    // The request position is in viewport coordinates, so it is mapped through the viewport, not
    // the grid, to place the menu under the mouse.
    connect(grid_, &QWidget::customContextMenuRequested, this, [this](const QPoint& at) {
        mainPopupMenu_->popup(grid_->viewport()->mapToGlobal(at));
    });

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 6, 6, 6);
    layout->addLayout(top);
    layout->addLayout(buttons);
    layout->addWidget(grid_, 1);
    // Tab runs from the grid to the description and then to the check box.
    setTabOrder(grid_, descriptionEdit_);
    setTabOrder(descriptionEdit_, duplicatesCB_);
}

void TEditNamesDlg::BuildPopupMenu() {
    mainPopupMenu_ = new QMenu(this);
    mainPopupMenu_->setObjectName("MainPopupMenu");
    // Adds a named action to a menu and connects it to a member handler; the action is returned so
    // a shortcut or check state can be set on it.
    const auto item = [this](QMenu* menu, const char* name, const char* text, auto handler) {
        QAction* action = menu->addAction(text);
        action->setObjectName(name);
        connect(action, &QAction::triggered, this, handler);
        return action;
    };
    // The row keys work in the grid (see KeyPress); the menu only shows them.
    item(mainPopupMenu_, "PopAddRow", "&Add Row", &TEditNamesDlg::AddRowClick)
        ->setShortcut(QKeySequence(Qt::ALT | Qt::Key_Return));
    // Alt+Insert, like Alt+Return above and Alt+Delete below, is handled by KeyPress when the grid
    // has the focus.
    item(mainPopupMenu_, "PopInsertRow", "&Insert Row", &TEditNamesDlg::InsertRowClick)
        ->setShortcut(QKeySequence(Qt::ALT | Qt::Key_Insert));
    item(mainPopupMenu_, "PopClearRow", "Cl&ear Row", &TEditNamesDlg::ClearRowClick);
    item(mainPopupMenu_, "PopDeleteRow", "&Delete Row", &TEditNamesDlg::DeleteRowClick)
        ->setShortcut(QKeySequence(Qt::ALT | Qt::Key_Delete));
    // Widget shortcut context makes these keys act only while the menu itself has the focus, so
    // they do not also fire as window shortcuts beside KeyPress.
    for (QAction* action : mainPopupMenu_->actions()) {
        action->setShortcutContext(Qt::WidgetShortcut);
    }
    mainPopupMenu_->addSeparator();
    item(mainPopupMenu_, "PopExamine", "Exami&ne Names", &TEditNamesDlg::ExamineSBtnClick);
    QMenu* combine = mainPopupMenu_->addMenu("Combine Names");
    combine->setObjectName("PopCombine");
    // A QActionGroup is exclusive by default, so checking one combine mode unchecks the other two.
    combineGroup_ = new QActionGroup(this);
    static const char* const combineNames[] = {"PopCombineFirstLast", "PopCombineLastFirst",
                                               "PopCombineNeither"};
    for (int mode = cmFirstLast; mode <= cmNeither; ++mode) {
        QAction* action = combine->addAction(CombineItems[mode - 1]);
        action->setObjectName(combineNames[mode - 1]);
        action->setCheckable(true);
        // Neither starts checked, matching the cmNeither default of combineMode_.
        action->setChecked(mode == cmNeither);
        combineGroup_->addAction(action);
        // mode is captured by value, so each action passes its own mode.
        connect(action, &QAction::triggered, this, [this, mode] { CombinedClick(mode); });
    }
    item(mainPopupMenu_, "PopFind", "&Find...", &TEditNamesDlg::SearchSBtnClick);
    QMenu* sort = mainPopupMenu_->addMenu("Sort");
    sort->setObjectName("PopSort");
    static const char* const sortNames[] = {"PopSortPlace", "PopSortTeam", "PopSortCombined"};
    for (int column = 1; column <= 3; ++column) {
        QAction* action = sort->addAction(SortItems[column - 1]);
        action->setObjectName(sortNames[column - 1]);
        connect(action, &QAction::triggered, this, [this, column] { PopSortClick(column); });
    }
    mainPopupMenu_->addSeparator();
    item(mainPopupMenu_, "PopSave", "&Save", &TEditNamesDlg::SaveBtnClick);
    item(mainPopupMenu_, "PopSaveAs", "Sa&ve As...", &TEditNamesDlg::SaveAsBtnClick);
    mainPopupMenu_->addSeparator();
    item(mainPopupMenu_, "PopFont", "Font...", &TEditNamesDlg::FontBtnClick);
    // Starts checked to match hintsShown_ being true.
    hintsItem_ = item(mainPopupMenu_, "MainPopHints", "Show Fly-By Hints",
                      &TEditNamesDlg::MainPopHintsClick);
    hintsItem_->setCheckable(true);
    hintsItem_->setChecked(true);
    item(mainPopupMenu_, "PopHelp", "&Help", &TEditNamesDlg::HelpBtnClick);
    item(mainPopupMenu_, "PopExit", "E&xit", &TEditNamesDlg::CloseSBtnClick);
}

// Dialog width from the columns' sum: under 420 gives 420, 420 to 639 adds 20, above that 639. For
// example, 300 gives 420, 500 gives 520, 700 gives 639. The height is kept but at least 400.
void TEditNamesDlg::SetStartWidths(bool fromNames) {
    const int sum = FitColumns(fromNames);
    resize(sum < 420 ? 420 : sum <= 639 ? sum + 20 : 639, std::max(height(), 400));
}

// Column 0 is measured for "MMMM" and the names columns for their titles. With fromNames, each
// name plus one "M" of margin can widen its column, scanning all rows of columns 1 to 3.
int TEditNamesDlg::FitColumns(bool fromNames) {
    const QFontMetrics metrics(grid_->font());
    grid_->verticalHeader()->setMinimumSectionSize(1);
    // The row height follows the font: its line height plus 4 pixels.
    grid_->verticalHeader()->setDefaultSectionSize(metrics.height() + 4);
    const int least = metrics.horizontalAdvance("MPlace/FirstM");
    int widths[4] = {metrics.horizontalAdvance("MMMM"), least, least, least};
    if (fromNames) {
        const tNamesTable& table = model_->Table();
        for (int c = 1; c <= 3; ++c) {
            for (int r = 0; r < table.RowCount(); ++r) {
                widths[c] = std::max(widths[c],
                                     metrics.horizontalAdvance(ToQString(table.Name(r, c)) + "M"));
            }
        }
    }
    int sum = 0;
    for (int c = 0; c < 4; ++c) {
        // Each column is set one pixel wider than measured; the sum returned leaves that pixel
        // out.
        grid_->setColumnWidth(c, widths[c] + 1);
        sum += widths[c];
    }
    return sum;
}

// The file name is converted, read by the reader, loaded into the model, and only then are the
// path, description, title and widths set. A failure at either of the first two steps leaves the
// dialog as constructed.
bool TEditNamesDlg::OpenFile(const std::string& fileName, const std::string& description) {
    std::string name;
    std::vector<std::string> place, team, combined;
    std::int32_t next = 0;
    tNamesIndexArray index;
    // The reader takes names as schedules store them, in Windows-1252.
    if (!Utf8ToCp1252(fileName, name)) {
        // The error shows the full path of the file that could not be named in Windows-1252.
        SayError(-2, " [" + SchedulesFolder + fileName + "]");
        return false;
    }
    if (!ReadNamesFile(name, place, team, combined, next, index)) {
        return false;
    }
    model_->Open(place, team, combined, index, next);
    // From here on Save writes back to this file without asking for a name.
    currentPath_ = SchedulesFolder + fileName;
    if (auto* validator = descriptionEdit_->findChild<TNameValidator*>()) {
        // The description edit's validator is told the length of the stored description before
        // that text is set.
        validator->AllowLength(static_cast<int>(description.size()));
    }
    descriptionEdit_->setText(ToQString(description));
    setWindowTitle(" Edit Names File: " + PathToQString(fileName));
    SetStartWidths(true);
    grid_->setCurrentIndex(model_->index(0, 1));
    return true;
}

// The open edit is committed before the row count changes, so typed text lands in the row it was
// typed in.
void TEditNamesDlg::AddRowClick() {
    grid_->CommitEdit();
    if (model_->AddRow()) {
        grid_->setFocus();
        // The new row is last, and its first names column becomes current.
        grid_->SetCurrentCell(model_->rowCount() - 1, 1);
    }
}

void TEditNamesDlg::InsertRowClick() {
    grid_->CommitEdit();
    const int row = grid_->CurrentRow();
    // The new row takes the current row's index, and the current cell stays on that index, now the
    // new row.
    if (model_->InsertRow(row)) {
        grid_->setFocus();
        grid_->SetCurrentCell(row, 1);
    }
}

void TEditNamesDlg::DeleteRowClick() {
    grid_->CommitEdit();
    const int row = grid_->CurrentRow();
    // Read before the delete; column 0 is never kept as the current column.
    const int column = std::max(grid_->CurrentColumn(), 1);
    model_->DeleteRow(row);
    grid_->setFocus();
    // After a delete the row index is clamped to the last row. For example, deleting row 4 of 5
    // rows leaves 4 rows and makes row 3 current.
    grid_->SetCurrentCell(std::min(row, model_->rowCount() - 1), column);
}

void TEditNamesDlg::ClearRowClick() {
    grid_->CommitEdit();
    const int row = grid_->CurrentRow();
    model_->ClearRow(row);
    // Unlike the other row commands, this one does not move the focus to the grid.
    grid_->SetCurrentCell(row, std::max(grid_->CurrentColumn(), 1));
}

void TEditNamesDlg::MoveRow(int from, int to) {
    model_->MoveRow(from, to);
    // The moved row's first names column becomes current at its new place.
    grid_->SetCurrentCell(to, 1);
}

void TEditNamesDlg::CombinedClick(int mode) {
    combineMode_ = mode;
    // The action is checked by mode minus 1, so a call made other than from the menu also keeps
    // the menu in step.
    combineGroup_->actions().at(mode - 1)->setChecked(true);
}

void TEditNamesDlg::PopSortClick(int column) {
    grid_->CommitEdit();
    const int row = grid_->CurrentRow();
    const int current = grid_->CurrentColumn();
    // The current cell keeps its row and column numbers, not its name; after the sort it shows
    // whatever name sorted into that row.
    model_->Sort(column);
    grid_->SetCurrentCell(row, std::max(current, 1));
}

void TEditNamesDlg::NamesGridHeaderSectionClick(int section) {
    // Only the three names columns sort from the header, and only when there is more than one row.
    if (section >= 1 && section <= 3 && model_->rowCount() > 1) {
        PopSortClick(section);
    }
}

// Used by the check's hooks to point at a cell. The model refreshes first, the view scrolls back
// to the left edge, and the cell is put at the top of the view.
void TEditNamesDlg::ShowCell(int row, int column) {
    model_->NamesChanged();
    grid_->horizontalScrollBar()->setValue(0);
    grid_->SetCurrentCell(row, column);
    grid_->scrollTo(model_->index(row, column), QAbstractItemView::PositionAtTop);
}

bool TEditNamesDlg::VerifyNames() {
    grid_->CommitEdit();
    std::string description;
    // A false return is ignored here; the description edit's validator is relied on to keep the
    // text convertible.
    FromQString(descriptionEdit_->text(), description);  // the validator kept it to Windows-1252
    tVerifyHooks hooks;
    hooks.ShowCell = [this](int row, int column) { ShowCell(row, column); };
    hooks.FocusDescription = [this] { descriptionEdit_->setFocus(); };
    hooks.FocusGrid = [this] { grid_->setFocus(); };
    const bool ok = ::VerifyNames(description, model_->Table(), combineMode_,
                                  duplicatesCB_->isChecked(), *progress_, hooks);
    // The model refreshes after the check whatever its result.
    model_->NamesChanged();
    return ok;
}

// True when the table has only one blank line. Only with report is the error shown; Examine passes
// false and shows its own message.
bool TEditNamesDlg::OnlyOneBlankLine(bool report) {
    grid_->CommitEdit();
    const bool blank = model_->Table().OnlyOneBlankLine();
    if (blank && report) {
        SayError(-25);
    }
    return blank;
}

bool TEditNamesDlg::ModifiedNamesNotSaved() const {
    // The open edit is committed even in this const method, so text still in a cell editor counts
    // as a change.
    grid_->CommitEdit();
    return model_->Table().ModifiedNamesNotSaved();
}

void TEditNamesDlg::ExamineSBtnClick() {
    // A blank table is not examined.
    if (OnlyOneBlankLine(false)) {
        SayError(-35);
        return;
    }
    if (VerifyNames()) {
        CurrentPrompts().ShowInformation("All names are OK");
    }
}

void TEditNamesDlg::SaveBtnClick() {
    // A new file not saved yet has no path, so Save becomes Save As.
    if (currentPath_.empty()) {
        SaveAsBtnClick();
        return;
    }
    if (OnlyOneBlankLine(true) || !VerifyNames()) {
        return;
    }
    // The file was chosen at opening or confirmed by Save As: no location questions again.
    std::string description;
    FromQString(descriptionEdit_->text(), description);
    // NextNameID is written with the rows, so IDs given later go on from it.
    if (WriteNamesFile(currentPath_, description, model_->Table().Rows(),
                       model_->Table().NextNameID())) {
        SetSavedCaption();
    }
}

void TEditNamesDlg::SaveAsBtnClick() {
    // The checks come before the file dialog, so no name is asked for when the names would be
    // rejected.
    if (OnlyOneBlankLine(true) || !VerifyNames()) {
        return;
    }
    QFileDialog dialog(this, " Velmar Calendar: Save Names As", PathToQString(SchedulesFolder),
                       "Names Files (*.vkn);;All Files (*)");
    dialog.setObjectName("SaveAsDlg");
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    // A typed name without a suffix gets .vkn, so "club" is saved as "club.vkn".
    dialog.setDefaultSuffix("vkn");
    if (RunModal(dialog) != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        return;
    }
    QFileInfo chosen(dialog.selectedFiles().first());
    std::string typed = QStringToPath(chosen.absoluteFilePath());
    // The same folder reached by another spelling (a link) is still the schedules folder.
    if (QFileInfo(chosen.absolutePath()).canonicalFilePath() ==
        QFileInfo(PathToQString(SchedulesFolder)).canonicalFilePath()) {
        // Spelt with SchedulesFolder as prefix, so SetSavedCaption later shows only the file name.
        typed = SchedulesFolder + QStringToPath(chosen.fileName());
    }
    // A failed save leaves currentPath_ and the title as they were.
    SaveNamesToFile(typed);
}

bool TEditNamesDlg::SaveNamesToFile(const std::string& typedName) {
    std::string description;
    FromQString(descriptionEdit_->text(), description);
    std::string path;
    // The library function reports the path it wrote through the last argument; only on success is
    // it kept.
    if (!::SaveNamesToFile(typedName, description, model_->Table().Rows(),
                           model_->Table().NextNameID(), &path)) {
        return false;
    }
    // Later saves go to the file just written.
    currentPath_ = path;
    SetSavedCaption();
    return true;
}

void TEditNamesDlg::SetSavedCaption() {
    namesSaved_ = true;
    model_->Table().MarkSaved();
    // True only when the path starts with SchedulesFolder and has no '/' after it, that is, the
    // file is directly in that folder. With SchedulesFolder "/s/", "/s/club.vkn" shows "club.vkn",
    // but "/s/sub/club.vkn" shows the full path.
    const bool inSchedules = currentPath_.rfind(SchedulesFolder, 0) == 0 &&
                             currentPath_.find('/', SchedulesFolder.size()) == std::string::npos;
    const std::string shown =
        inSchedules ? currentPath_.substr(SchedulesFolder.size()) : currentPath_;
    setWindowTitle(QString(editingExisting_ ? " Edit Names File: " : " Create Names File: ") +
                   PathToQString(shown));
}

void TEditNamesDlg::SearchSBtnClick() {
    // The find dialog is made and connected once, then reused, so its text and options stay
    // between searches.
    if (findDlg_ == nullptr) {
        findDlg_ = new TGridFindDlg(this);
        connect(findDlg_, &TGridFindDlg::Find, this, &TEditNamesDlg::FindDlgFind);
    }
    // It appears at the description field's top-left corner, on screen coordinates.
    findDlg_->ShowAt(descriptionEdit_->mapToGlobal(QPoint(0, 0)));
}

void TEditNamesDlg::FindDlgFind() {
    grid_->CommitEdit();
    std::string pattern;
    std::optional<tNameCell> found;
    // A pattern that cannot be converted is not searched and gives the same not-found error.
    if (FromQString(findDlg_->FindText(), pattern)) {
        found = FindInNames(model_->Table(), pattern, findDlg_->MatchCase(),
                            {grid_->CurrentRow(), grid_->CurrentColumn()});
    }
    if (!found) {
        SayError(-15);
        return;
    }
    grid_->SetCurrentCell(found->Row, found->Column);
    grid_->scrollTo(model_->index(found->Row, found->Column));
    grid_->setFocus();
}

void TEditNamesDlg::FindDlgClose() {
    if (findDlg_ != nullptr) {
        findDlg_->close();
    }
}

void TEditNamesDlg::FontBtnClick() {
    WidgetPrompts* prompts = WidgetPrompts::Installed();
    // Without installed prompts the font command does nothing.
    if (prompts == nullptr) {
        return;
    }
    QFont font = grid_->font();
    QColor colour = grid_->palette().color(QPalette::Text);
    if (!prompts->ChooseFont(font, colour)) {
        return;
    }
    grid_->setFont(font);
    QPalette palette = grid_->palette();
    palette.setColor(QPalette::Text, colour);
    grid_->setPalette(palette);
    // The names are measured again, so a larger font does not cut them short.
    FitColumns(true);
    // Column 0 is set after FitColumns and overrides its width, measured on " MMM" in the new
    // font.
    grid_->setColumnWidth(0, QFontMetrics(font).horizontalAdvance(" MMM"));
}

void TEditNamesDlg::MainPopHintsClick() {
    // Hints off: each child widget's non-empty tooltip is moved into HintProperty and cleared.
    // Hints on: any stored hint is put back. A widget never given a tooltip is left alone both
    // ways.
    hintsShown_ = !hintsShown_;
    hintsItem_->setChecked(hintsShown_);
    QList<QWidget*> widgets = findChildren<QWidget*>();
    for (QWidget* widget : widgets) {
        if (hintsShown_) {
            if (widget->property(HintProperty).isValid()) {
                widget->setToolTip(widget->property(HintProperty).toString());
            }
        } else if (!widget->toolTip().isEmpty()) {
            widget->setProperty(HintProperty, widget->toolTip());
            widget->setToolTip(QString());
        }
    }
}

void TEditNamesDlg::HelpBtnClick() {
    CurrentPrompts().RequestHelp(HelpContext);
}

void TEditNamesDlg::CloseSBtnClick() {
    reject();
}

void TEditNamesDlg::reject() {
    // The find dialog is closed first; it stays closed even when the user then keeps the editor
    // open.
    FindDlgClose();
    // Unsaved changes need confirmation; a refusal returns without closing.
    if (ModifiedNamesNotSaved() && !ConfirmAction(1, "")) {
        return;
    }
    QDialog::reject();
}

void TEditNamesDlg::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    grid_->setFocus();
    // The current cell is moved off column 0 if it was there.
    grid_->SetCurrentCell(grid_->CurrentRow(), std::max(grid_->CurrentColumn(), 1));
}

void TEditNamesDlg::ShowPopupMenu() {
    // While the menu is shown, another menu key does not open it again.
    if (mainPopupMenu_->isVisible()) {
        return;
    }
    mainPopupMenu_->popup(mapToGlobal(QPoint(1, 1)));
}

bool TEditNamesDlg::KeyPress(QWidget* target, QKeyEvent* key) {
    // The keypad flag is dropped, so Alt with the keypad Enter counts like Alt with Return.
    const Qt::KeyboardModifiers modifiers = key->modifiers() & ~Qt::KeypadModifier;
    const int code = key->key();
    // Menu keys and F1 work anywhere in the window; the row keys below only when the key goes to
    // the grid or a widget inside it, such as a cell editor.
    if ((code == Qt::Key_F10 && (modifiers == Qt::AltModifier || modifiers == Qt::ShiftModifier)) ||
        (code == Qt::Key_Menu && modifiers == Qt::NoModifier)) {
        ShowPopupMenu();
        return true;
    }
    if (code == Qt::Key_F1 && modifiers == Qt::NoModifier) {
        HelpBtnClick();
        return true;
    }
    const bool inGrid = target == grid_ || grid_->isAncestorOf(target);
    if (!inGrid) {
        return false;
    }
    if (modifiers == Qt::AltModifier) {
        switch (code) {
            case Qt::Key_Return:
            case Qt::Key_Enter:
                AddRowClick();
                return true;
            case Qt::Key_Insert:
                InsertRowClick();
                return true;
            case Qt::Key_Delete:
                DeleteRowClick();
                return true;
            default:
                return false;
        }
    }
    // Esc undoes the typing in a cell (the cell editor does that); it never closes the editor.
    return code == Qt::Key_Escape && !grid_->Editing();
}

bool TEditNamesDlg::eventFilter(QObject* watched, QEvent* event) {
    // Keeps the application-wide filter to widgets whose window is this dialog; events of other
    // windows pass on untouched.
    if (!watched->isWidgetType() || static_cast<QWidget*>(watched)->window() != this) {
        return QDialog::eventFilter(watched, event);
    }
    auto* target = static_cast<QWidget*>(watched);
    // A key that KeyPress handles is consumed and never reaches its widget.
    if (event->type() == QEvent::KeyPress && KeyPress(target, static_cast<QKeyEvent*>(event))) {
        return true;
    }
    // Some window systems turn the Menu key into a context-menu request of their own; a cell
    // being edited would show its text menu instead of the editor's.
    if (event->type() == QEvent::ContextMenu &&
        static_cast<QContextMenuEvent*>(event)->reason() == QContextMenuEvent::Keyboard) {
        ShowPopupMenu();
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

#pragma once
// The names editor: a grid of rows of names with their permanent IDs, a description, and the
// commands to add, insert, clear, delete, examine, sort, search and save them. RunNamesEditor
// opens it; the rules live in the names table (model/NamesTable.h) and its checks.

#include <QDialog>
#include <string>

#include "model/NamesTable.h"

class QAction;
class QActionGroup;
class QCheckBox;
class QLineEdit;
class QMenu;
class QToolButton;
class TGridFindDlg;
class TNamesGrid;
class TNamesGridModel;
class TProgressDlg;

class TEditNamesDlg : public QDialog {
    Q_OBJECT
  public:
    // The help topic of the editor and of its file chooser.
    static constexpr int HelpContext = 320;

    // createNew: a new file is created (false: an existing one is edited).
    explicit TEditNamesDlg(bool createNew, QWidget* parent = nullptr);
    ~TEditNamesDlg() override;

    // Reads a names file of SchedulesFolder (fileName UTF-8, no folder) into the grid. False,
    // after the reader reported why, when it cannot be read.
    bool OpenFile(const std::string& fileName, const std::string& description);

    // True once names were written since the dialog opened.
    bool NamesSaved() const { return namesSaved_; }
    // The full path Save writes to; empty for a new file not saved yet.
    const std::string& CurrentNamesFile() const { return currentPath_; }
    int CombineMode() const { return combineMode_; }
    const tNamesTable& Table() const;
    TNamesGrid* Grid() const { return grid_; }

    // Commands (buttons, pop-up menu and keys).
    void AddRowClick();
    void InsertRowClick();
    void DeleteRowClick();
    void ClearRowClick();
    void ExamineSBtnClick();
    void CombinedClick(int mode);
    void PopSortClick(int column);
    void NamesGridHeaderSectionClick(int section);
    void SaveBtnClick();
    void SaveAsBtnClick();
    void SearchSBtnClick();
    void FindDlgFind();
    void FindDlgClose();
    void FontBtnClick();
    void MainPopHintsClick();
    void HelpBtnClick();
    void CloseSBtnClick();
    // Opens the pop-up menu at the dialog's top-left corner (Alt+F10, Shift+F10, the Menu key).
    void ShowPopupMenu();

    // The checks before examining and saving.
    bool VerifyNames();
    bool OnlyOneBlankLine(bool report);
    bool ModifiedNamesNotSaved() const;

  protected:
    // Closing by any way (the close box, Esc, Exit) asks before changes are lost.
    void reject() override;
    // The grid has the focus, its current cell being edited, when the dialog appears.
    void showEvent(QShowEvent* event) override;
    // The dialog sees keys first.
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void BuildControls();
    void BuildPopupMenu();
    QToolButton* AddButton(const char* name, const QString& text, const QString& hint);
    // Row height and column widths for the grid's font: the names columns as wide as their
    // longest name (fromNames) and at least as wide as their titles. Returns the widths' sum.
    int FitColumns(bool fromNames);
    // The same, and the dialog's width from the columns.
    void SetStartWidths(bool fromNames);
    void ShowCell(int row, int column);
    void MoveRow(int from, int to);
    bool SaveNamesToFile(const std::string& typedName);
    void SetSavedCaption();
    bool KeyPress(QWidget* target, QKeyEvent* key);

    bool editingExisting_;
    std::string currentPath_;
    int combineMode_ = cmNeither;
    bool namesSaved_ = false;
    bool hintsShown_ = true;

    QLineEdit* descriptionEdit_ = nullptr;
    QCheckBox* duplicatesCB_ = nullptr;
    TNamesGrid* grid_ = nullptr;
    TNamesGridModel* model_ = nullptr;
    QMenu* mainPopupMenu_ = nullptr;
    QAction* hintsItem_ = nullptr;
    QActionGroup* combineGroup_ = nullptr;
    TGridFindDlg* findDlg_ = nullptr;
    TProgressDlg* progress_ = nullptr;
};

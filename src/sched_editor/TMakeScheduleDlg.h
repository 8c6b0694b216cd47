#pragma once
// The schedule editor: one schedule in memory, its entries in a grid, and the calendar and entry
// controls (TEntryControlGroup) from which entries are composed. The rules live in the model
// (EditorMode, EntryControls, EditorRows, EntryValidation, CompareEditorEntries,
// ExamineSchedule, ScheduleProperties); this class places the controls and routes commands.
// Its parts: ScheduleEditorLayout.cpp builds and wires the controls, EntryCommands.cpp composes
// entries (add, edit, delete), ScheduleCommands.cpp the whole-schedule commands,
// CalendarCommands.cpp the calendar's navigation, ViewCommands.cpp the view options and
// SearchCommands.cpp the find box; this file sets up, switches modes and closes.

#include <QDialog>
#include <array>
#include <memory>
#include <string>

#include "model/EditorMode.h"
#include "model/EditorRows.h"
#include "model/EditorSchedule.h"
#include "model/EntryControls.h"
#include "model/LocaleTexts.h"

class QAction;
class QActionGroup;
class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QListWidget;
class QMenu;
class QPushButton;
class QSpinBox;
class QSplitter;
class QTableView;
class QToolButton;
class TEntryControlGroup;
class TEntryGridModel;
class TEntryTextEdit;
class TProgressDlg;
class TGridFindDlg;
class TSchedulePropertiesDlg;
class tVelmarCalendar;

class TMakeScheduleDlg : public QDialog {
    Q_OBJECT
  public:
    static constexpr int HelpContext = 300;

    // kind is fixed while the dialog is open; nameDisplay 1-3 picks the shown name list.
    TMakeScheduleDlg(bool editingExisting, std::int32_t kind, int nameDisplay,
                     QWidget* parent = nullptr);
    ~TMakeScheduleDlg() override;

    // Reads the names file (no-name: nothing), builds the lists, the hour list and the columns.
    bool DoSetupStuff(const std::string& namesFile);
    // Editing: reads the schedule file (UTF-8 path), inactive entries included.
    bool LoadSchedule(const std::string& path);
    // Creating: the properties the new-schedule dialog gave.
    void SetNewSchedule(const std::string& namesFilename, const std::array<std::string, 6>& tags,
                        const std::string& description, const std::string& fileText,
                        std::int32_t namesCount);

    tEditorSchedule& Schedule() { return schedule_; }
    const tEditorRows& Rows() const { return *rows_; }
    int EditorMode() const { return editorMode_; }
    bool SavedOnce() const { return schedule_.SavedOnce; }
    bool Modified() const { return schedule_.Modified; }
    const std::string& ScheduleFileText() const { return scheduleFileText_; }
    // The grid's current cell as the grid numbers it (row 0 = titles).
    int CurrentRow() const;
    int CurrentColumn() const;
    void SetCurrentCell(int row, int column);
    // What the entry controls hold now.
    tEntryControls ReadControls() const;

    // Commands.
    void AddEditDeleteClick(int mode);  // emAdding, emEditing or emDeleting
    void OKCancelBtnClick(bool ok);
    void PropertiesBtnClick();
    void SearchSBtnClick();
    void FindDlgFind();
    void FindDlgClose();
    void PurgeSBtnClick();
    void ExamineButtonClick();
    void SaveBtnClick();
    void MainPopAutoSortClick();
    void NamesClick(int nameDisplay);
    void MainPopHintsClick();
    void FontClick();
    void CalGridClick();
    void ScheduleGridLinesClick();
    void MainPopCopyClick();
    void MainPopPasteClick();
    void CloseSBtnClick();
    void MonthChangeClick(int delta);
    void YearChangeClick(int delta);
    void MonthPopupItemsClick(int month);
    void YearLabelBtnClick();
    void ApplyTypedYear();
    void ShowPopupMenu();
    void EverybodyMouseClick();

    // The grid's commands after the dialog closed cannot run: tests check the state the
    // closing rules leave.
    bool OnlyOneBlankLine(bool report) const;

    // The dialog sees keys first (the year panel, Alt+F10, F1) and swallows hints when they are
    // switched off.
    bool eventFilter(QObject* watched, QEvent* event) override;

  protected:
    void reject() override;

  private:
    void BuildControls();
    void BuildPopupMenu();
    void EnableDisableControls(bool busy);
    void SetOkCancelWording(int mode);
    void ShapeForKind();
    void AddNamesToListBoxes();
    void SetColumnWidths(int nameWidth);
    void ShowControls(const tEntryControls& controls);
    void RedisplayScheduleGrid(bool allRows);
    void SetScheduleToCal(bool repeatColumn);
    void SetMonthAndDate();
    void FillTags();
    void SetCaption();
    void SortIfAuto();
    // The properties dialog starts from the schedule's tags, description and file text.
    void PrepareProperties(TSchedulePropertiesDlg& dialog) const;
    // Takes changed tags (true: the tag cells need redisplay) and description from the dialog.
    bool ApplyTagsAndDescription(const TSchedulePropertiesDlg& dialog);
    void ShowCell(int row, int column);
    bool RowIsBlank(int error);
    // Handlers of the entry controls: each writes its cell of the current row.
    void TimeCheckBoxesChange();
    void TeamListBoxesClick(bool second);
    void EventEditKeyPress();
    void TagCheckBoxesClick();
    void RepeatCBChange();
    void TheCalChange();
    bool Entering() const;

    bool editingExisting_;
    int editorMode_ = emIdle;
    bool hintsShown_ = true;
    bool loading_ = false;
    std::string scheduleFileText_;
    tEditorSchedule schedule_;
    std::unique_ptr<tLocaleTexts> locale_;
    bool use24_ = false;
    std::unique_ptr<tEditorRows> rows_;
    TEntryControlGroup* entry_ = nullptr;

  public:
    // Controls, by their object names (the entry controls are entry_'s, named here as well).
    QToolButton* PrevMonthBtn = nullptr;
    QToolButton* MonthLabelBtn = nullptr;
    QToolButton* NextMonthBtn = nullptr;
    QToolButton* PrevYearBtn = nullptr;
    QToolButton* YearLabelBtn = nullptr;
    QToolButton* NextYearBtn = nullptr;
    QMenu* MonthsPopupMenu = nullptr;
    QFrame* YearPopupPanel = nullptr;
    QSpinBox* YearUpDown = nullptr;
    tVelmarCalendar* TheCal = nullptr;
    QComboBox* HourCB = nullptr;
    QPushButton* T00Btn = nullptr;
    QPushButton* T30Btn = nullptr;
    QComboBox* MinuteCB = nullptr;
    QComboBox* AMPMCB = nullptr;
    QComboBox* RepeatCB = nullptr;
    QCheckBox* InactiveCB = nullptr;
    QListWidget* TagsCheckListBox = nullptr;
    QPushButton* AddSBtn = nullptr;
    QPushButton* EditSBtn = nullptr;
    QPushButton* DeleteSBtn = nullptr;
    QPushButton* OKBtn = nullptr;
    QPushButton* CancelBtn = nullptr;
    QLabel* ActionLabel = nullptr;
    QPushButton* SearchSBtn = nullptr;
    QPushButton* PropertiesSBtn = nullptr;
    QPushButton* PurgeSBtn = nullptr;
    QPushButton* ExamineSBtn = nullptr;
    QPushButton* SaveSBtn = nullptr;
    QPushButton* CloseSBtn = nullptr;
    QPushButton* HelpSBtn = nullptr;
    QLabel* EventLabel = nullptr;
    TEntryTextEdit* EventEdit = nullptr;
    QWidget* NamesPanel = nullptr;
    QSplitter* NamesSplitter = nullptr;
    QListWidget* FirstTeamListBox = nullptr;
    QListWidget* SecondTeamListBox = nullptr;
    QSplitter* MainSplitter = nullptr;
    QTableView* ScheduleGrid = nullptr;
    TEntryGridModel* GridModel = nullptr;
    QMenu* MainPopupMenu = nullptr;
    TGridFindDlg* FindDlg = nullptr;
    TProgressDlg* Progress = nullptr;
    QLineEdit* YearEdit = nullptr;
};

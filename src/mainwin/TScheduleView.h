#pragma once
// The schedule list view inside SchedulePanel: scheduleToolbar_ with the schedule and name
// filters (scheduleTypeCB_, selectTeamCB_) over scheduleGrid_, which lists the master schedule's
// entries that pass the filters.

#include <QObject>
#include <cstdint>
#include <optional>
#include <string>

class QComboBox;
class QFrame;
class QLabel;
class TListGrid;
class TVelmarCalendarForm;
class tScheduleListRows;

class TScheduleView : public QObject {
    Q_OBJECT
  public:
    // Builds the view's controls into panel, which already has a vertical layout.
    TScheduleView(TVelmarCalendarForm& form, QFrame* panel);

    TListGrid* Grid() const { return scheduleGrid_; }
    QFrame* Toolbar() const { return scheduleToolbar_; }
    QComboBox* ScheduleTypeBox() const { return scheduleTypeCB_; }
    QComboBox* SelectTeamBox() const { return selectTeamCB_; }

    // Refills the grid; rebuild also refills both filter lists and sets the row height; show
    // shows the grid afterwards. Clears the form's ScheduleListStale.
    void BuildScheduleList(bool rebuild, bool show);
    // Forgets the rows, which refer to a master schedule or locale about to be replaced.
    void ClearRows();
    // The rows shown, or null before the first refill.
    const tScheduleListRows* Rows() const;

    void FillTeamList();
    void ScheduleTypeCBChange();
    void SelectTeamCBChange();

    // The day of the selected row's entry; nullopt for a row without a date.
    std::optional<std::int32_t> SelectedRowDay() const;
    // The find dialog's find-next from the current cell; false (after error -15) when the text
    // is not found.
    bool FindNext(const QString& text, bool matchCase);
    // The clipboard text of the whole list, or of the selected block (UTF-8).
    std::string CopyText() const;

  signals:
    // Double-click or Ctrl+Enter on the grid.
    void OpenWeekRequested();

  private:
    void ScrollToFirstRow();

    TVelmarCalendarForm& form_;
    QFrame* panel_;
    QFrame* scheduleToolbar_;
    QComboBox* scheduleTypeCB_;
    QComboBox* selectTeamCB_;
    QLabel* waitLabel_;
    TListGrid* scheduleGrid_;
};

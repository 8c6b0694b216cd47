#pragma once
// The schedule list view (SchedulePanel): scheduleToolbar_ with the schedule and name filters
// (scheduleTypeCB_, selectTeamCB_) over scheduleGrid_, which lists the entries of the master
// schedule that pass the filters. The view keeps its filters and knows when its list is stale.

#include <cstdint>
#include <optional>
#include <string>

#include "mainwin/TMainView.h"
#include "model/ScheduleFilter.h"

class QComboBox;
class QLabel;
class TListGrid;
class tScheduleListRows;

class TScheduleView : public TMainView {
    Q_OBJECT
  public:
    explicit TScheduleView(QWidget* parent);

    TListGrid* Grid() const { return scheduleGrid_; }
    QFrame* Toolbar() const { return scheduleToolbar_; }
    QComboBox* ScheduleTypeBox() const { return scheduleTypeCB_; }
    QComboBox* SelectTeamBox() const { return selectTeamCB_; }

    tViewKind Kind() const override { return tViewKind::Schedule; }
    // A new master schedule or locale drops the rows made from the old ones; the window then
    // refills the list or marks it stale.
    void SetSource(const tViewSource& source) override;
    QWidget* FocusTarget() const override;
    void SetGridLines(bool on) override;
    std::optional<std::string> CopyText(const std::string& caption) const override;
    // Font, column widths of the date style and toolbar from the schedule view's preferences.
    void ApplyLook(const tListViewPrefs& prefs, bool longDates);

    // Refills the grid; rebuild also refills both filter lists and sets the row height; show
    // shows the grid afterwards. The list is no longer stale.
    void BuildScheduleList(bool rebuild, bool show);
    // True when the list must be refilled before it is shown.
    bool Stale() const { return stale_; }
    void MarkStale() { stale_ = true; }
    // The rows shown, or null before the first refill.
    const tScheduleListRows* Rows() const;

    const tScheduleFilter& Filter() const { return filter_; }
    // A new filter; shown at the next refill.
    void SetFilter(const tScheduleFilter& filter) { filter_ = filter; }
    void FillTeamList();
    void ScheduleTypeCBChange();
    void SelectTeamCBChange();

    // The day of the selected row's entry; nullopt for a row without a date.
    std::optional<std::int32_t> SelectedRowDay() const;
    // Asks for the week of the selected row: error -45 when the row has no date.
    void RequestWeek();
    // The find dialog's find-next from the current cell; false (after error -15) when the text
    // is not found.
    bool FindNext(const QString& text, bool matchCase);
    // The visible part of the current row, in screen coordinates.
    QRect CurrentRowArea() const;

  signals:
    // Open the week view at this day (double-click, Ctrl+Enter or View Week on a dated row).
    void OpenWeekAt(std::int32_t day);

  private:
    void ScrollToFirstRow();

    tViewSource source_;
    tScheduleFilter filter_;
    bool stale_ = true;
    QFrame* scheduleToolbar_;
    QComboBox* scheduleTypeCB_;
    QComboBox* selectTeamCB_;
    QLabel* waitLabel_;
    TListGrid* scheduleGrid_;
};

#pragma once
// The calendar view inside CalendarPanel: the month grid, highlighting the days on which an
// entry of the master schedule falls.

#include "mainwin/TMainView.h"

class tVelmarCalendar;

class TCalendarView : public TMainView {
    Q_OBJECT
  public:
    explicit TCalendarView(QWidget* parent);

    tVelmarCalendar* Calendar() const { return velmarCalendar_; }

    tViewKind Kind() const override { return tViewKind::Calendar; }
    void SetSource(const tViewSource& source) override;
    QWidget* FocusTarget() const override;
    void SetGridLines(bool on) override;
    std::optional<std::string> CopyText(const std::string&) const override { return std::nullopt; }
    // Font, colours and grid lines from the calendar view's preferences.
    void ApplyLook(const tCalendarViewPrefs& prefs);

  signals:
    // Double-click on a day or Ctrl+Enter, while a master schedule exists.
    void OpenWeekRequested();
    // A click anywhere on the grid.
    void Clicked();

  private:
    tVelmarCalendar* velmarCalendar_;
    tViewSource source_;
};

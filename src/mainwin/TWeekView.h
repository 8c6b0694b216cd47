#pragma once
// The week view inside ViewWeekPanel: viewWeekGrid_ lists seven days from the calendar's selected
// day with every entry that falls on each of them.

#include <QObject>
#include <string>

class QFrame;
class TListGrid;
class TVelmarCalendarForm;

class TWeekView : public QObject {
    Q_OBJECT
  public:
    // Builds the grid into panel, which already has a vertical layout.
    TWeekView(TVelmarCalendarForm& form, QFrame* panel);

    TListGrid* Grid() const { return viewWeekGrid_; }

    // Refills the grid for the seven days from the calendar's selected day and selects row 1.
    void RefreshWeekView();
    // Forgets the rows, which refer to a master schedule or locale about to be replaced.
    void ClearRows();
    // The clipboard text of the whole week, or of the selected block (UTF-8).
    std::string CopyText() const;

  private:
    TVelmarCalendarForm& form_;
    TListGrid* viewWeekGrid_;
};

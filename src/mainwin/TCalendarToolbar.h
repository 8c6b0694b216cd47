#pragma once
// The calendar toolbar (CalToolbarPanel), shared by the calendar and week views: month and year
// steps, today, the month and year choosers and, in the week view, the 7-day steps. It also owns
// the month chooser's menu (MonthsPopupMenu). Clicks are passed on as commands; the window
// decides what they do.

#include <QFrame>

class QMenu;
class QToolButton;

class TCalendarToolbar : public QFrame {
    Q_OBJECT
  public:
    enum class tCommand {
        PrevMonth,
        NextMonth,
        Today,
        PrevYear,
        NextYear,
        ChooseMonth,
        ChooseYear,
        PrevWeek,
        NextWeek
    };

    explicit TCalendarToolbar(QWidget* parent);

    // The captions of the month and year buttons.
    void ShowMonthAndYear(const QString& shortMonth, int year);
    // The 7-day buttons show in the week view only.
    void ShowWeekSteps(bool on);
    // Sizes the month button for the widest short month name of the locale, so the toolbar never
    // jumps, and fills the month menu with the long names.
    void ApplyLocale(const QLocale& locale);
    // Opens the month menu just below the month button.
    void OpenMonthsMenu();
    QToolButton* YearButton() const { return yearLabelBtn_; }

  signals:
    void Clicked(tCommand command);
    // A month (1-12) chosen in the month menu.
    void MonthChosen(int month);

  private:
    QWidget* calToolbarLeft_;
    QToolButton* monthLabelBtn_;
    QToolButton* prevMonthBtn_;
    QToolButton* yearLabelBtn_;
    QToolButton* prevWeekSBtn_;
    QToolButton* nextWeekSBtn_;
    QMenu* monthsPopupMenu_;
};

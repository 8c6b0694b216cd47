#pragma once
// The month grid of the main window: seven columns (Sunday first) and a header row of day names
// over six week rows. Days on which an entry falls are drawn highlighted.

#include <QColor>
#include <QFont>
#include <QWidget>
#include <cstdint>
#include <functional>

class QPainter;
class tMasterSchedule;
struct tDayTables;

class tVelmarCalendar : public QWidget {
    Q_OBJECT
  public:
    static constexpr int ColCount = 7;
    static constexpr int RowCount = 7;  // header row + six week rows

    enum class tDateElement { Year, Month, Day };

    // Answers whether an entry falls on a day; weekKey is the day of week (1 = Sunday).
    using tDayTest = std::function<bool(int year, int month, int day, int weekKey)>;

    explicit tVelmarCalendar(QWidget* parent = nullptr);

    // The selected day as a day count, and its parts.
    std::int32_t Date() const { return date_; }
    int Year() const { return year_; }
    int Month() const { return month_; }
    int Day() const { return day_; }
    bool UseCurrentDate() const { return useCurrentDate_; }

    // Stores a day (clamped to the valid range), lays the month out and signals a change.
    void SetDate(std::int32_t day);
    // Replaces one element of the date; refused silently when out of range or unchanged.
    void SetElement(tDateElement element, int value);
    // One month forward (+1) or back (-1); nothing happens beyond years 1 and 9999.
    void ChangeMonth(int delta);
    // A year forward or back; 29 February becomes 28 February first.
    void NextYear();
    void PrevYear();
    // The clock's today.
    void GoToToday();

    // The number placed in the first cell so that day 1 lands under its weekday.
    int MonthOffset() const { return monthOffset_; }
    // The day number shown in a cell, or -1 for the header row and blank cells.
    int DayOfCell(int col, int row) const;
    // The cell's text; also records it as the cell day.
    QString CellText(int col, int row);
    int CellDay() const { return cellDay_; }
    int SelectedCol() const;
    int SelectedRow() const;
    // Selects a cell that shows a day (sets the day element to it); false for other cells.
    bool SelectCell(int col, int row);
    // True when the cell shows a day on which an entry falls.
    bool IsCellHighlighted(int col, int row) const;
    QRect CellRect(int col, int row) const;

    void SetDayTest(tDayTest test);
    // Rebuilds the master schedule's day tables and repaints the highlights; false when a day
    // could not be marked (the error was shown).
    bool SetBits(tMasterSchedule& master, tDayTables& tables);
    bool HasDayTest() const { return static_cast<bool>(dayTest_); }

    void SetCellColor(const QColor& color);
    void SetHeaderColor(const QColor& color);
    void SetHighlightColor(const QColor& color);
    QColor CellColor() const { return cellColor_; }
    QColor HighlightColor() const { return highlightColor_; }
    void SetCalendarFont(const QFont& font, const QColor& color);
    QFont CalendarFont() const { return font_; }
    QColor FontColor() const { return fontColor_; }
    void SetGridLines(bool on);
    bool GridLines() const { return gridLines_; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

  signals:
    // The date changed.
    void Change();
    // A click anywhere on the grid (the window hides its year pop-up).
    void Clicked();
    // Double-click on a day, or Ctrl+Enter: the window opens the week at the selected day.
    void OpenWeekRequested();

  protected:
    // Paints one cell; every cell goes through here.
    virtual void DrawCell(QPainter& painter, int col, int row, const QRect& rect);

    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void changeEvent(QEvent* event) override;

  private:
    void StoreDate(std::int32_t day);
    void LayoutMonth();
    bool CellAt(const QPoint& point, int& col, int& row) const;
    int HeaderHeight() const;
    QFont CellFont(const QRect& rect, bool header) const;
    void VelmarCalDblClick();
    void VelmarCalKeyUp(QKeyEvent* event);

    std::int32_t date_ = 0;
    int year_ = 1;
    int month_ = 1;
    int day_ = 1;
    int monthLength_ = 31;
    int monthOffset_ = 1;
    int cellDay_ = -1;
    bool useCurrentDate_ = true;
    tDayTest dayTest_;
    QColor cellColor_;
    QColor headerColor_;
    QColor highlightColor_{255, 255, 0};
    QFont font_;
    QColor fontColor_{0, 0, 0};
    bool gridLines_ = true;
};

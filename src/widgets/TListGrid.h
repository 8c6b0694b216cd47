#pragma once
// A five-column list grid (ScheduleGrid, ViewWeekGrid): a table view over a TListGridModel,
// painted by TGridCellDelegate. Rows and cells are addressed as the grid numbers them: row 0 is
// the header row, whether it is fixed (grid lines on) or scrolls with the others (grid lines off).

#include <QTableView>
#include <array>
#include <cstdint>
#include <memory>

#include "model/CopyText.h"
#include "model/GridRows.h"
#include "model/GridSearch.h"

class TListGridModel;
struct tListViewPrefs;

class TListGrid : public QTableView {
    Q_OBJECT
  public:
    TListGrid(const char* name, QWidget* parent);

    TListGridModel& Model() const { return *model_; }
    const tGridRows& Rows() const;
    // Shows new rows and keeps the current cell where it was (within the new rows).
    void SetRows(std::unique_ptr<tGridRows> rows);
    int GridRowCount() const;

    // The current cell; row 1 column 0 when the grid has none.
    tGridCell CurrentCell() const;
    int SelectedRow() const { return CurrentCell().Row; }
    // Makes a cell current and the only one selected; a row outside the grid changes nothing.
    void SelectRow(int row);
    // Selects columns left..right of a row and makes column current of that row current, without
    // scrolling (the search then calls ShowRow).
    void SelectCells(int row, int left, int right, int current);
    // The selected rectangle; a single cell when nothing larger is selected.
    tGridRect Selection() const;
    void ScrollToFirstRow();
    // Scrolls so that a row becomes the top row, unless it is visible already.
    void ShowRow(int row);

    // Grid lines on: a fixed header row and lines between cells; off: neither.
    void SetGridLines(bool on);
    bool GridLines() const;

    std::array<std::int32_t, 5> ColumnWidths() const;
    void SetColumnWidths(const std::array<std::int32_t, 5>& widths);
    void SetGridFont(const QFont& font, const QColor& color);
    QFont GridFont() const { return font(); }
    QColor FontColor() const;
    // Font, colour and the column widths of the date style from a view's preferences.
    void ApplyLook(const tListViewPrefs& prefs, bool longDates);
    // Row height: the text height of "Ty" in the grid's font + 4 pixels.
    void UpdateRowHeight();

  signals:
    // Double-click, or Ctrl+Enter released: open the week of the current row.
    void OpenWeekRequested();

  protected:
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;

  private:
    QModelIndex IndexOf(int row, int column) const;
    void SelectCell(int row, int column);

    TListGridModel* model_;
};

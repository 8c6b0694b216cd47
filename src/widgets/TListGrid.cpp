/*
 * Sets up a read-only table view over its own TListGridModel and translates between grid rows,
 * where row 0 is the header row, and model rows through the model's GridRow and ModelRow.
 * Selection helpers take grid rows, and a grid row with no model row, such as the fixed header,
 * changes nothing. The look comes from a view's preferences, and a double-click or Ctrl+Enter
 * emits OpenWeekRequested.
 */
#include "widgets/TListGrid.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <algorithm>

#include "prefs/PrefsRec.h"
#include "widgets/PrefLook.h"
#include "widgets/TGridCellDelegate.h"
#include "widgets/TListGridModel.h"

TListGrid::TListGrid(const char* name, QWidget* parent)
    : QTableView(parent), model_(new TListGridModel(this)) {
    setObjectName(name);
    setModel(model_);
    setItemDelegate(new TGridCellDelegate(this));
    setSelectionBehavior(QAbstractItemView::SelectItems);
    // Contiguous selection keeps the user's choice to one rectangle of cells.
    setSelectionMode(QAbstractItemView::ContiguousSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setAlternatingRowColors(true);
    setWordWrap(false);
    setCornerButtonEnabled(false);
    setTabKeyNavigation(false);
    verticalHeader()->hide();
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    QHeaderView* header = horizontalHeader();
    header->setSectionResizeMode(QHeaderView::Interactive);
    header->setSectionsClickable(false);
    header->setHighlightSections(false);
    header->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    header->setMinimumSectionSize(4);
    setStyleSheet(
        "QHeaderView { background: #e8ecf2; border: none; border-bottom: 1px solid #aeb7c6; }"
        "QHeaderView::section { background: #e8ecf2; color: #1f2a3c;"
        " border: none; border-right: 1px solid #c8cfda; border-bottom: 1px solid #aeb7c6;"
        " padding: 0 2px; }");
    // Quiet stripes that keep long rows easy to follow across the columns.
    QPalette colors = palette();
    colors.setColor(QPalette::AlternateBase, QColor(0xf2, 0xf5, 0xf9));
    colors.setColor(QPalette::Base, Qt::white);
    setPalette(colors);
    UpdateRowHeight();
}

const tGridRows& TListGrid::Rows() const {
    return model_->Rows();
}

int TListGrid::GridRowCount() const {
    return Rows().RowCount();
}

QModelIndex TListGrid::IndexOf(int row, int column) const {
    // With a fixed header, grid row 0 is model row -1, which gives an invalid index; callers test
    // for that.
    return model_->index(model_->ModelRow(row), column);
}

void TListGrid::SetRows(std::unique_ptr<tGridRows> rows) {
    const tGridCell was = CurrentCell();
    model_->SetRows(std::move(rows));
    // The old row is kept within the new rows: row 7 with 5 new rows becomes row 4; with no rows
    // the clamp gives row 1, which has no cell, so nothing is selected.
    SelectCell(std::clamp(was.Row, 1, std::max(1, GridRowCount() - 1)), was.Column);
}

tGridCell TListGrid::CurrentCell() const {
    const QModelIndex current = currentIndex();
    if (!current.isValid()) {
        return {1, 0};
    }
    return {model_->GridRow(current.row()), current.column()};
}

void TListGrid::SelectRow(int row) {
    // With no current cell the column is -1, taken as 0.
    SelectCell(row, std::max(0, currentIndex().column()));
}

void TListGrid::SelectCell(int row, int column) {
    const QModelIndex cell = IndexOf(row, column);
    if (!cell.isValid()) {
        return;
    }
    selectionModel()->setCurrentIndex(cell, QItemSelectionModel::ClearAndSelect);
}

void TListGrid::SelectCells(int row, int left, int right, int current) {
    const QModelIndex first = IndexOf(row, left);
    const QModelIndex last = IndexOf(row, right);
    if (!first.isValid() || !last.isValid()) {
        return;
    }
    // A new current cell would scroll itself just into view, to the bottom row; the caller
    // decides where the row goes (ShowRow puts a far one at the top).
    const bool scrolls = hasAutoScroll();
    setAutoScroll(false);
    // NoUpdate moves the current cell without touching the selection, which the next call replaces
    // with just the given columns.
    selectionModel()->setCurrentIndex(IndexOf(row, current), QItemSelectionModel::NoUpdate);
    selectionModel()->select(QItemSelection(first, last), QItemSelectionModel::ClearAndSelect);
    setAutoScroll(scrolls);
}

tGridRect TListGrid::Selection() const {
    const tGridCell current = CurrentCell();
    tGridRect rect{current.Column, current.Row, current.Column, current.Row};
    const QItemSelection selection = selectionModel()->selection();
    if (selection.isEmpty()) {
        return rect;
    }
    // One contiguous range at a time; its bounding rectangle is what the user dragged.
    const QItemSelectionRange& range = selection.first();
    rect.Left = range.left();
    rect.Right = range.right();
    rect.Top = model_->GridRow(range.top());
    rect.Bottom = model_->GridRow(range.bottom());
    // The result is the bounding box of all ranges, in grid rows: model rows 3 to 5 with a fixed
    // header give Top 4 and Bottom 6.
    for (const QItemSelectionRange& more : selection) {
        rect.Left = std::min(rect.Left, more.left());
        rect.Right = std::max(rect.Right, more.right());
        rect.Top = std::min(rect.Top, model_->GridRow(more.top()));
        rect.Bottom = std::max(rect.Bottom, model_->GridRow(more.bottom()));
    }
    return rect;
}

void TListGrid::ScrollToFirstRow() {
    scrollToTop();
}

void TListGrid::ShowRow(int row) {
    const QModelIndex cell = IndexOf(row, 0);
    if (!cell.isValid()) {
        return;
    }
    const QRect place = visualRect(cell);
    // A partly visible row also counts as not visible and is scrolled to the top.
    if (!viewport()->rect().contains(place)) {
        scrollTo(cell, QAbstractItemView::PositionAtTop);
    }
}

void TListGrid::SetGridLines(bool on) {
    const tGridCell was = CurrentCell();
    // Switching the header resets the model and loses the current cell, so it was saved before and
    // is restored after.
    model_->SetFixedHeader(on);
    horizontalHeader()->setVisible(on);
    setShowGrid(on);
    // Kept as the same grid row; if that is row 0 and the header is now fixed, it has no cell and
    // none is made current.
    SelectCell(std::clamp(was.Row, 0, std::max(0, GridRowCount() - 1)), was.Column);
}

bool TListGrid::GridLines() const {
    return model_->FixedHeader();
}

std::array<std::int32_t, 5> TListGrid::ColumnWidths() const {
    std::array<std::int32_t, 5> widths{};
    for (int column = 0; column < GridColumnCount; ++column) {
        widths[static_cast<std::size_t>(column)] = columnWidth(column);
    }
    return widths;
}

void TListGrid::SetColumnWidths(const std::array<std::int32_t, 5>& widths) {
    for (int column = 0; column < GridColumnCount; ++column) {
        setColumnWidth(column, std::max(0, widths[static_cast<std::size_t>(column)]));
    }
}

void TListGrid::SetGridFont(const QFont& font, const QColor& color) {
    setFont(font);
    // The header texts are sized by the same font as the cells, so the column widths fit both.
    // The header paints on its viewport, whose font the style sheet fixed when it was polished.
    horizontalHeader()->setFont(font);
    horizontalHeader()->viewport()->setFont(font);
    QPalette colors = palette();
    colors.setColor(QPalette::Text, color);
    setPalette(colors);
    // A new font changes the text height, so the row height follows.
    UpdateRowHeight();
}

QColor TListGrid::FontColor() const {
    return palette().color(QPalette::Text);
}

void TListGrid::ApplyLook(const tListViewPrefs& prefs, bool longDates) {
    SetGridFont(FontFromPrefs(prefs.FontName, prefs.FontSize, prefs.FontStyle),
                ColorFromPref(prefs.FontColor));
    // The preferences hold one set of column widths for long dates and one for short.
    SetColumnWidths(longDates ? prefs.LongDateWidths : prefs.ShortDateWidths);
}

void TListGrid::UpdateRowHeight() {
    const int height = QFontMetrics(font()).height() + 4;
    verticalHeader()->setMinimumSectionSize(height);
    verticalHeader()->setDefaultSectionSize(height);
    // Example: a font height of 16 gives rows of 20 pixels and a header of 22.
    horizontalHeader()->setFixedHeight(height + 2);
}

void TListGrid::mouseDoubleClickEvent(QMouseEvent* event) {
    // The base class runs first so the click has already set the current cell when the signal goes
    // out; only the left button opens a week.
    QTableView::mouseDoubleClickEvent(event);
    if (event->button() == Qt::LeftButton) {
        emit OpenWeekRequested();
    }
}

void TListGrid::keyReleaseEvent(QKeyEvent* event) {
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    // Acting on the release, not the press, and skipping auto-repeat emits once per key stroke;
    // this key is then not passed to the base class.
    if (enter && (event->modifiers() & Qt::ControlModifier) != 0 && !event->isAutoRepeat()) {
        emit OpenWeekRequested();
        return;
    }
    QTableView::keyReleaseEvent(event);
}

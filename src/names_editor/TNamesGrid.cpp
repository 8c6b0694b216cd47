/*
 * A table view that keeps the current cell in the three name columns and keeps it in editing. Tab
 * wraps across rows, other moves are pushed off column 0, and a left press on column 0 starts a
 * row drag. The drag holds the row in dragRow_ from press to release and highlights the row under
 * the mouse while it moves. On release it emits RowDragged, or reopens that row's first name cell
 * when the row is dropped back on itself.
 */
#include "names_editor/TNamesGrid.h"

#include <QHeaderView>
#include <QLineEdit>
#include <QMouseEvent>

TNamesGrid::TNamesGrid(QWidget* parent) : QTableView(parent) {
    setObjectName("NamesGrid");
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectItems);
    // Any trigger opens an editor, so typing in the current cell goes straight into it.
    setEditTriggers(QAbstractItemView::AllEditTriggers);
    setTabKeyNavigation(true);
    setWordWrap(false);
    verticalHeader()->hide();
    horizontalHeader()->setObjectName("NamesGridHeader");
    horizontalHeader()->setHighlightSections(false);
    horizontalHeader()->setSectionsClickable(true);
    // The combined names take what the window has to spare.
    horizontalHeader()->setStretchLastSection(true);
}

void TNamesGrid::CommitEdit() {
    // Only shown editors hold live typing; hidden line edits in the viewport are skipped.
    for (QLineEdit* editor : viewport()->findChildren<QLineEdit*>()) {
        if (editor->isVisible()) {
            commitData(editor);
        }
    }
}

void TNamesGrid::SetCurrentCell(int row, int column) {
    const QModelIndex cell = model()->index(row, column);
    if (!cell.isValid()) {
        return;
    }
    setCurrentIndex(cell);
    // An editor is opened only when none is open already.
    if (state() != EditingState) {
        edit(cell);
    }
}

int TNamesGrid::CurrentRow() const {
    // With no current cell these fall back to row 0 and column 1, the first name column.
    return currentIndex().isValid() ? currentIndex().row() : 0;
}

int TNamesGrid::CurrentColumn() const {
    return currentIndex().isValid() ? currentIndex().column() : 1;
}

QModelIndex TNamesGrid::moveCursor(CursorAction cursorAction, Qt::KeyboardModifiers modifiers) {
    const QModelIndex current = currentIndex();
    const int rows = model()->rowCount();
    // Tab walks the name cells row by row and stops at the ends of the grid.
    if (current.isValid() && (cursorAction == MoveNext || cursorAction == MovePrevious)) {
        int row = current.row();
        // From row 2 column 3, MoveNext gives column 4, which wraps to row 3 column 1; from row 0
        // column 1, MovePrevious gives row -1, so the current cell is kept.
        int column = current.column() + (cursorAction == MoveNext ? 1 : -1);
        if (column > 3) {
            row += 1;
            column = 1;
        } else if (column < 1) {
            row -= 1;
            column = 3;
        }
        return row >= 0 && row < rows ? model()->index(row, column) : current;
    }
    QModelIndex next = QTableView::moveCursor(cursorAction, modifiers);
    // Other moves can land on the ID column; they are shifted to the first name column of the same
    // row.
    if (next.isValid() && next.column() == 0) {
        next = model()->index(next.row(), 1);
    }
    return next;
}

void TNamesGrid::mousePressEvent(QMouseEvent* event) {
    const QModelIndex cell = indexAt(event->position().toPoint());
    if (event->button() == Qt::LeftButton && cell.isValid() && cell.column() == 0) {
        // Text being typed is committed first, so it moves with its row.
        CommitEdit();
        dragRow_ = cell.row();
        viewport()->setCursor(Qt::SizeVerCursor);
        event->accept();
        return;
    }
    QTableView::mousePressEvent(event);
}

void TNamesGrid::mouseMoveEvent(QMouseEvent* event) {
    if (dragRow_ >= 0) {
        // The row under the mouse shows where the dragged row goes.
        const QModelIndex cell = indexAt(event->position().toPoint());
        if (cell.isValid()) {
            selectionModel()->select(cell.siblingAtColumn(1), QItemSelectionModel::ClearAndSelect);
        }
        event->accept();
        return;
    }
    QTableView::mouseMoveEvent(event);
}

void TNamesGrid::mouseReleaseEvent(QMouseEvent* event) {
    if (dragRow_ >= 0) {
        const int from = dragRow_;
        dragRow_ = -1;
        viewport()->unsetCursor();
        const QPoint at = event->position().toPoint();
        int to = rowAt(at.y());
        if (to < 0) {
            // When the release is off the rows, a point above the grid goes to the first row and
            // any other point goes to the last row.
            to = at.y() < 0 ? 0 : model()->rowCount() - 1;
        }
        if (to != from) {
            emit RowDragged(from, to);
        } else {
            SetCurrentCell(from, 1);
        }
        event->accept();
        return;
    }
    QTableView::mouseReleaseEvent(event);
}

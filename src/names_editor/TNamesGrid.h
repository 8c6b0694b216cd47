#pragma once
// The names grid: the current name cell is always being edited, Tab and the arrow keys move
// between name cells (the ID column is never current), Esc undoes the typing in the cell, and a
// row is dragged to a new place by its ID cell.

#include <QTableView>

class TNamesGrid : public QTableView {
    Q_OBJECT
  public:
    explicit TNamesGrid(QWidget* parent = nullptr);

    // Puts the text being typed into the cell, so a check or a save sees it.
    void CommitEdit();
    // Makes a name cell current (and edited).
    void SetCurrentCell(int row, int column);
    int CurrentRow() const;
    int CurrentColumn() const;
    // True while a cell is being edited.
    bool Editing() const { return state() == EditingState; }

  signals:
    // A row was dragged from one position to another.
    void RowDragged(int from, int to);

  protected:
    QModelIndex moveCursor(CursorAction cursorAction, Qt::KeyboardModifiers modifiers) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

  private:
    int dragRow_ = -1;
};

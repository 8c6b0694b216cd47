#pragma once
// Paints the cells of the list grids: an opaque cell background, then the text 2 pixels right of
// the cell's left edge and 2 pixels below its top edge, clipped to the cell.

#include <QStyledItemDelegate>

class TGridCellDelegate : public QStyledItemDelegate {
    Q_OBJECT
  public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;

    // Where a cell's text starts, relative to the cell's top-left corner.
    static constexpr int TextIndent = 2;
};

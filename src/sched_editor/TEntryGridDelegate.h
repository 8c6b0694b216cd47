#pragma once
// Paints the entry grid's cells: inactive entries struck out, the row of a pending add, edit or
// delete in reversed highlight colours (except its selected cell), the text 2 pixels right of
// and below the cell's corner, clipped to the cell.

#include <QStyledItemDelegate>
#include <functional>

#include "model/EditorRows.h"

class TEntryGridDelegate : public QStyledItemDelegate {
    Q_OBJECT
  public:
    // pendingRow gives the grid row of a pending operation, or -1.
    TEntryGridDelegate(const tEditorRows& rows, std::function<int()> pendingRow,
                       QObject* parent = nullptr);

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;

  private:
    const tEditorRows& rows_;
    std::function<int()> pendingRow_;
};

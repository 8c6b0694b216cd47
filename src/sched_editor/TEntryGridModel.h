#pragma once
// The schedule editor's entry grid as a Qt table: the view's header shows row 0 (the titles),
// model row r is grid row r + 1. Cells come from the editor's rows when the view asks, so a
// schedule of 100,000 entries costs no widget and no text per row.

#include <QAbstractTableModel>

#include "model/EditorRows.h"

class TEntryGridModel : public QAbstractTableModel {
    Q_OBJECT
  public:
    TEntryGridModel(const tEditorRows& rows, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;

    // After rows were added, removed or reordered.
    void Refill();
    // After the texts of one grid row changed.
    void RowChanged(int gridRow);

    const tEditorRows& Rows() const { return rows_; }

  private:
    const tEditorRows& rows_;
};

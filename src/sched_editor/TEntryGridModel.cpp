/*
 * Serves cells straight from the shared rows each time the view asks, shifted by one row because
 * grid row 0 is the header. A model reset or a dataChanged signal tells the view when to ask
 * again.
 */
#include "sched_editor/TEntryGridModel.h"

TEntryGridModel::TEntryGridModel(const tEditorRows& rows, QObject* parent)
    : QAbstractTableModel(parent), rows_(rows) {}

int TEntryGridModel::rowCount(const QModelIndex& parent) const {
    // One less than the rows' count, because row 0 is the header. For example, 5 grid rows give 4
    // model rows; a valid parent gets 0, since a table has no children.
    return parent.isValid() ? 0 : rows_.RowCount() - 1;
}

int TEntryGridModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : rows_.ColumnCount();
}

QVariant TEntryGridModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || role != Qt::DisplayRole) {
        return {};
    }
    return QString::fromStdString(rows_.Cell(index.row() + 1, index.column()));
}

QVariant TEntryGridModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole) {
        return {};
    }
    return QString::fromStdString(rows_.Cell(0, section));
}

void TEntryGridModel::Refill() {
    beginResetModel();
    endResetModel();
}

void TEntryGridModel::RowChanged(int gridRow) {
    const int row = gridRow - 1;
    // Grid row 0 (the titles), or a row past the end, signals nothing.
    if (row >= 0 && row < rowCount()) {
        emit dataChanged(index(row, 0), index(row, columnCount() - 1));
    }
}

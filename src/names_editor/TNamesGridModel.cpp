/*
 * Presents a tNamesTable as a four-column Qt model and wraps each table change in the matching
 * begin/end or dataChanged signals, so attached views stay in step. Column 0 is the row ID:
 * right-aligned on the button colour, enabled but neither selectable nor editable. Columns 1-3 are
 * names, converted between the table's byte strings and QString.
 */
#include "names_editor/TNamesGridModel.h"

#include <QApplication>
#include <QPalette>

#include "model/SortNames.h"
#include "platform/TextCodec.h"

TNamesGridModel::TNamesGridModel(QObject* parent) : QAbstractTableModel(parent) {
    // The table is filled before any view can be attached, so no reset signals are needed here.
    table_.StartNew();
}

int TNamesGridModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : table_.RowCount();
}

int TNamesGridModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : 4;
}

QVariant TNamesGridModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= table_.RowCount()) {
        return {};
    }
    const bool idColumn = index.column() == 0;
    switch (role) {
        case Qt::DisplayRole:
        case Qt::EditRole:
            return idColumn ? QString::number(table_.Row(index.row()).ID)
                            : ToQString(table_.Name(index.row(), index.column()));
        case Qt::BackgroundRole:
            // The ID column looks like the fixed column it is.
            return idColumn ? QVariant(QApplication::palette().button()) : QVariant();
        case Qt::TextAlignmentRole:
            return idColumn ? QVariant(Qt::AlignRight | Qt::AlignVCenter) : QVariant();
        default:
            return {};
    }
}

bool TNamesGridModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    if (role != Qt::EditRole || !index.isValid() || index.column() == 0) {
        return false;
    }
    std::string name;
    // A value is stored only when it converts to bytes and the table's SetName accepts it; on
    // either failure nothing changes and no signal is sent.
    if (!FromQString(value.toString(), name) ||
        !table_.SetName(index.row(), index.column(), name)) {
        return false;
    }
    emit dataChanged(index, index);
    return true;
}

Qt::ItemFlags TNamesGridModel::flags(const QModelIndex& index) const {
    if (!index.isValid()) {
        return Qt::NoItemFlags;
    }
    if (index.column() == 0) {
        return Qt::ItemIsEnabled;
    }
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsEditable;
}

QVariant TNamesGridModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal) {
        return {};
    }
    if (role == Qt::DisplayRole) {
        static const char* const titles[] = {" ", "Place/First", "Team/Last", "Combined"};
        // Sections outside 0-3 get an empty title instead of reading past the array.
        return section >= 0 && section < 4 ? QString(titles[section]) : QString();
    }
    return {};
}

void TNamesGridModel::StartNew() {
    beginResetModel();
    table_.StartNew();
    endResetModel();
}

void TNamesGridModel::Open(const std::vector<std::string>& placeNames,
                           const std::vector<std::string>& teamNames,
                           const std::vector<std::string>& combinedNames,
                           const tNamesIndexArray& index, std::int32_t storedNext) {
    beginResetModel();
    table_.Open(placeNames, teamNames, combinedNames, index, storedNext);
    endResetModel();
}

bool TNamesGridModel::AddRow() {
    return InsertRow(table_.RowCount());
}

bool TNamesGridModel::InsertRow(int row) {
    // When the next ID is past MaxNextNameID, the table's own InsertRow runs without insert
    // signals and its result is returned.
    if (table_.NextNameID() > MaxNextNameID) {
        return table_.InsertRow(row);  // reports the limit
    }
    beginInsertRows({}, row, row);
    table_.InsertRow(row);
    endInsertRows();
    return true;
}

void TNamesGridModel::DeleteRow(int row) {
    // A lone row is cleared instead of removed, so the grid keeps one row.
    if (table_.RowCount() == 1) {
        ClearRow(0);
        return;
    }
    beginRemoveRows({}, row, row);
    table_.DeleteRow(row);
    endRemoveRows();
}

void TNamesGridModel::ClearRow(int row) {
    table_.ClearRow(row);
    emit dataChanged(index(row, 1), index(row, 3));
}

void TNamesGridModel::MoveRow(int from, int to) {
    if (from == to || from < 0 || to < 0 || from >= table_.RowCount() || to >= table_.RowCount()) {
        return;
    }
    // Qt counts the destination as the row the moved one is put before.
    beginMoveRows({}, from, from, {}, to > from ? to + 1 : to);
    table_.MoveRow(from, to);
    endMoveRows();
}

bool TNamesGridModel::Sort(int column) {
    // The layout signals let views keep their persistent indexes across the reorder; whether
    // SortNames moved anything is passed on.
    emit layoutAboutToBeChanged();
    const bool moved = SortNames(table_, column);
    emit layoutChanged();
    return moved;
}

void TNamesGridModel::NamesChanged() {
    // Refreshes the name cells of every row; the ID column is left out.
    emit dataChanged(index(0, 1), index(table_.RowCount() - 1, 3));
}

#include "widgets/TListGridModel.h"

#include <algorithm>

namespace {

class tNoRows : public tGridRows {
  public:
    int RowCount() const override { return 0; }
    std::string Cell(int, int) const override { return {}; }
};

const tNoRows NoRows;

}  // namespace

TListGridModel::TListGridModel(QObject* parent) : QAbstractTableModel(parent) {}

TListGridModel::~TListGridModel() = default;

void TListGridModel::SetRows(std::unique_ptr<tGridRows> rows) {
    beginResetModel();
    rows_ = std::move(rows);
    endResetModel();
}

const tGridRows& TListGridModel::Rows() const {
    return rows_ ? *rows_ : static_cast<const tGridRows&>(NoRows);
}

void TListGridModel::SetFixedHeader(bool fixed) {
    if (fixed == fixedHeader_) {
        return;
    }
    beginResetModel();
    fixedHeader_ = fixed;
    endResetModel();
}

int TListGridModel::rowCount(const QModelIndex& parent) const {
    if (parent.isValid()) {
        return 0;
    }
    return std::max(0, ModelRow(Rows().RowCount()));
}

int TListGridModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : GridColumnCount;
}

QVariant TListGridModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || role != Qt::DisplayRole) {
        return {};
    }
    return QString::fromStdString(Rows().Cell(GridRow(index.row()), index.column()));
}

QVariant TListGridModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole) {
        return {};
    }
    if (Rows().RowCount() == 0) {
        return QString();
    }
    return QString::fromStdString(Rows().Cell(0, section));
}

Qt::ItemFlags TListGridModel::flags(const QModelIndex& index) const {
    // Read-only cells: the lists show the master schedule, they do not edit it.
    return index.isValid() ? Qt::ItemIsEnabled | Qt::ItemIsSelectable : Qt::NoItemFlags;
}

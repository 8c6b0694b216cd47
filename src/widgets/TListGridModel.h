#pragma once
// A table model over the rows of a five-column list grid (the schedule list or the week view).
// The rows make their cell texts when asked, so the view builds and paints only what is visible.
//
// With a fixed header row, grid row 0 is shown by the view's header and model row r is grid row
// r + 1; without it, the header row is an ordinary row that scrolls with the others.

#include <QAbstractTableModel>
#include <memory>

#include "model/GridRows.h"

class TListGridModel : public QAbstractTableModel {
    Q_OBJECT
  public:
    explicit TListGridModel(QObject* parent = nullptr);
    ~TListGridModel() override;

    // Shows new rows; null shows an empty grid.
    void SetRows(std::unique_ptr<tGridRows> rows);
    // The rows shown; never null (an empty grid when nothing was set).
    const tGridRows& Rows() const;
    bool HasRows() const { return static_cast<bool>(rows_); }

    void SetFixedHeader(bool fixed);
    bool FixedHeader() const { return fixedHeader_; }
    // Grid row of a model row and back.
    int GridRow(int modelRow) const { return modelRow + (fixedHeader_ ? 1 : 0); }
    int ModelRow(int gridRow) const { return gridRow - (fixedHeader_ ? 1 : 0); }

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

  private:
    std::unique_ptr<tGridRows> rows_;
    bool fixedHeader_ = true;
};

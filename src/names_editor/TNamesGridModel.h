#pragma once
// The names grid's rows as a Qt table: column 0 the row's ID (read only), columns 1-3 its
// first/place, last/team and combined names. Every change goes through the names table, so
// the IDs follow their rows.

#include <QAbstractTableModel>

#include "model/NamesTable.h"

class TNamesGridModel : public QAbstractTableModel {
    Q_OBJECT
  public:
    explicit TNamesGridModel(QObject* parent = nullptr);

    tNamesTable& Table() { return table_; }
    const tNamesTable& Table() const { return table_; }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    // Refuses text that is not a name: a character Windows-1252 lacks, a line break, or more
    // than MaxNameLength characters.
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

    // The table's row operations, told to the views.
    void StartNew();
    void Open(const std::vector<std::string>& placeNames, const std::vector<std::string>& teamNames,
              const std::vector<std::string>& combinedNames, const tNamesIndexArray& index,
              std::int32_t storedNext);
    bool AddRow();
    bool InsertRow(int row);
    void DeleteRow(int row);
    void ClearRow(int row);
    void MoveRow(int from, int to);
    bool Sort(int column);
    // After the table changed names behind the model's back (combined names built).
    void NamesChanged();

  private:
    tNamesTable table_;
};

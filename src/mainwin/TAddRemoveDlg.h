#pragma once
// The check list of the schedule files the main window can show: one row per valid file,
// "description  [file name]", sorted, checked while the file is shown.

#include "widgets/TListChoiceDlg.h"

class TAddRemoveDlg : public TListChoiceDlg {
    Q_OBJECT

  public:
    static constexpr int HelpContext = 412;

    explicit TAddRemoveDlg(QWidget* parent = nullptr);

    // Adds the row of a file; fileIndex is its index in the caller's list of valid files.
    void AddSchedule(const QString& description, const QString& fileName, int fileIndex,
                     bool checked);
    int RowCount() const;
    // The file index and the check of a row in displayed order.
    int RowFileIndex(int row) const;
    bool IsRowChecked(int row) const;

  protected:
    int HelpTopic() const override { return HelpContext; }
};

#pragma once
// The chooser of a schedule or names file in the schedules folder: one row per valid file,
// "description     [file name]", sorted. ChooseFile fills and runs it.

#include "widgets/TListChoiceDlg.h"

class TGetFilenameDlg : public TListChoiceDlg {
    Q_OBJECT

  public:
    explicit TGetFilenameDlg(QWidget* parent = nullptr);

    // Adds the row of a file; fileIndex is its index in the caller's list of files.
    void AddFile(const QString& description, const QString& fileName, int fileIndex);
    // Selects a row in displayed order.
    void SelectRow(int row);
    // The index of the file of the selected row, or -1 when no row is selected.
    int SelectedFileIndex() const;

    // The topic the Help button requests.
    int HelpContext = 0;

  protected:
    int HelpTopic() const override { return HelpContext; }
};

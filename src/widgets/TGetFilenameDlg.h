#pragma once
// The chooser of a schedule or names file in the schedules folder: one row per valid file,
// "description     [file name]", sorted. ChooseFile fills and runs it.

#include <QDialog>

class QListWidget;
class QPushButton;

class TGetFilenameDlg : public QDialog {
    Q_OBJECT

  public:
    explicit TGetFilenameDlg(QWidget* parent = nullptr);

    // Adds the row of a file; fileIndex is its index in the caller's list of files.
    void AddFile(const QString& description, const QString& fileName, int fileIndex);
    // The index of the file of the selected row, or -1 when no row is selected.
    int SelectedFileIndex() const;

    // The topic the Help button requests.
    int HelpContext = 0;

    QListWidget* FilenamesLB;
    QPushButton* OKBtn;
    QPushButton* CancelBtn;
    QPushButton* HelpBtn;

    void OKBtnClick();
    void CancelBtnClick();
    void HelpBtnClick();
};

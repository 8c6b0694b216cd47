#pragma once
// Where the program, its help book, its preferences file and the schedules folder are. The
// paths are taken once, when the dialog is created at start-up; a place that does not exist
// then shows "Unknown".

#include <QDialog>

class QLabel;

class TLocationsDlg : public QDialog {
    Q_OBJECT

  public:
    explicit TLocationsDlg(QWidget* parent = nullptr);

    void CloseBtnClick();

  private:
    void FillLabels();

    QLabel* progLabel_;
    QLabel* helpLabel_;
    QLabel* configLabel_;
    QLabel* scheduleLabel_;
};

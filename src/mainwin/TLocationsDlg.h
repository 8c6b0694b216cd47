#pragma once
// Where the program, its help book, its preferences file and the schedules folder are. The
// paths are taken once, when the dialog is created at start-up; a place that does not exist
// then shows "Unknown".

#include <QDialog>

class QLabel;
class QPushButton;

class TLocationsDlg : public QDialog {
    Q_OBJECT

  public:
    explicit TLocationsDlg(QWidget* parent = nullptr);

    QLabel* ProgCaptionLabel;
    QLabel* HelpCaptionLabel;
    QLabel* ConfigCaptionLabel;
    QLabel* ScheduleCaptionLabel;
    QLabel* ProgLabel;
    QLabel* HelpLabel;
    QLabel* ConfigLabel;
    QLabel* ScheduleLabel;
    QPushButton* CloseBtn;

    void CloseBtnClick();

  private:
    void FillLabels();
    void LayOut();
};

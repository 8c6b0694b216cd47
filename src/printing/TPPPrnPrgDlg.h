#pragma once
// The "Print Progress" window of a print job: status line, page line, progress bar and Cancel.

#include <QDialog>
#include <functional>

#include "printing/PrintJob.h"

class QLabel;
class QProgressBar;
class QPushButton;

class TPPPrnPrgDlg : public QDialog, public tPrintProgress {
    Q_OBJECT
  public:
    // onCancel runs when Cancel is pressed (the job stops before its next page).
    explicit TPPPrnPrgDlg(std::function<void()> onCancel, QWidget* parent = nullptr);

    void Start(const QString& title, const QString& status, int steps, bool showCancel) override;
    void Step(const QString& pageText) override;
    void Finish() override;

    QLabel* lblStatus;
    QLabel* lblPageNumber;
    QProgressBar* ProgBar;
    QPushButton* btnCancel;

  protected:
    void closeEvent(QCloseEvent* event) override;
    void reject() override;

  private:
    std::function<void()> onCancel_;
    bool finished_ = false;
};

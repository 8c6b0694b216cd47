#pragma once
// The small progress window shown while schedules load and while the editors save.

#include <QFrame>

#include "model/Progress.h"

class QLabel;
class QProgressBar;

class TProgressDlg : public QFrame, public tProgress {
    Q_OBJECT
  public:
    explicit TProgressDlg(QWidget* parent = nullptr);

    void Show() override;
    void Hide() override;
    void SetText(const std::string& text) override;
    void SetMaximum(int maximum) override;
    void SetPosition(int position) override;
    void IncProgressBar() override;
    void IncProgressBarTen() override;

    QLabel* MsgLabel() const { return msgLabel_; }
    QProgressBar* ProgressBar() const { return progressBar_; }

  private:
    // Lets the window paint now: the work that follows keeps the event loop busy.
    void PaintNow();

    QLabel* msgLabel_;
    QProgressBar* progressBar_;
};

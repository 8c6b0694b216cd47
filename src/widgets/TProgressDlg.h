#pragma once
// The small progress window shown while schedules load and while the editors save. It steps
// aside while a message or dialog shows and comes back afterwards (tModalShield).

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

  private:
    // Lets the window paint now: the work that follows keeps the event loop busy.
    void PaintNow();

    QLabel* msgLabel_;
    QProgressBar* progressBar_;
};

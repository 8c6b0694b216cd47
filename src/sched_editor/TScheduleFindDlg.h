#pragma once
// The schedule editor's modeless search box: a text and a match-case choice. The search runs
// forward only, so there is no direction or whole-word choice.

#include <QDialog>

class QCheckBox;
class QLineEdit;
class QPushButton;

class TScheduleFindDlg : public QDialog {
    Q_OBJECT
  public:
    explicit TScheduleFindDlg(QWidget* parent = nullptr);

    QLineEdit* FindEdit;
    QCheckBox* MatchCaseCB;
    QPushButton* FindNextBtn;

  signals:
    void Find();
    void Closed();

  protected:
    void done(int result) override;
};

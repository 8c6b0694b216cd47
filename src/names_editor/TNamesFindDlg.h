#pragma once
// The names editor's modeless search box: a text and a match-case choice; the search always
// runs forward, so there is no direction or whole-word choice.

#include <QDialog>

class QCheckBox;
class QLineEdit;
class QPushButton;

class TNamesFindDlg : public QDialog {
    Q_OBJECT
  public:
    explicit TNamesFindDlg(QWidget* parent = nullptr);

    QLineEdit* FindEdit;
    QCheckBox* MatchCaseCB;
    QPushButton* FindNextBtn;

  signals:
    void Find();
};

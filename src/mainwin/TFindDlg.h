#pragma once
// The modeless find dialog of the schedule list: a text to find and a match-case choice. The
// search always runs forward, so there is no direction or whole-word choice.

#include <QDialog>

class QCheckBox;
class QLineEdit;
class QPushButton;

class TFindDlg : public QDialog {
    Q_OBJECT
  public:
    explicit TFindDlg(QWidget* parent = nullptr);

    QString FindText() const;
    bool MatchCase() const;

  signals:
    // Each press of "Find Next".
    void Find();

  private:
    QLineEdit* findEdit_;
    QCheckBox* matchCase_;
    QPushButton* findNext_;
};

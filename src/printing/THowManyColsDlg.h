#pragma once
// Asks how many table columns a page the schedule report gets.

#include <QDialog>

class QRadioButton;
class QPushButton;

class THowManyColsDlg : public QDialog {
    Q_OBJECT
  public:
    static constexpr int HelpContext = 414;

    explicit THowManyColsDlg(QWidget* parent = nullptr);
    // 1 or 2, as chosen.
    int Columns() const;
    void HelpBtnClick();

  private:
    QRadioButton* oneColRB_;
    QRadioButton* twoColsRB_;
};

// Runs the dialog: 1 or 2 on OK, 0 on Cancel.
int RunHowManyCols(QWidget* parent);

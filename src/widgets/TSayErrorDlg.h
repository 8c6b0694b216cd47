#pragma once
// The numbered error dialog: "Error: N", the message, and a Help button for the errors topic.

#include <QDialog>

class QFrame;
class QLabel;
class QPushButton;

class TSayErrorDlg : public QDialog {
    Q_OBJECT

  public:
    static constexpr int HelpContext = 610;

    TSayErrorDlg(int number, const QString& message, bool helpEnabled, QWidget* parent = nullptr);

    QFrame* Bevel;
    QLabel* ErrNumLabel;
    QLabel* ErrMsgLabel;
    QLabel* MoreInfoLabel;
    QPushButton* OKBtn;
    QPushButton* HelpBtn;

    void OKBtnClick();
    void HelpBtnClick();

  protected:
    void keyPressEvent(QKeyEvent* event) override;
};

#pragma once
// The numbered error dialog: "Error: N", the message, and a Help button for the errors topic.

#include <QDialog>

class QPushButton;

class TSayErrorDlg : public QDialog {
    Q_OBJECT

  public:
    static constexpr int HelpContext = 610;

    TSayErrorDlg(int number, const QString& message, bool helpEnabled, QWidget* parent = nullptr);

    void OKBtnClick();
    void HelpBtnClick();

  protected:
    void keyPressEvent(QKeyEvent* event) override;

  private:
    QPushButton* helpBtn_;
};

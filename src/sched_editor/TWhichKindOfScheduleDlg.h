#pragma once
// Asks which kind of schedule a new schedule is to be.

#include <QDialog>
#include <cstdint>

class QButtonGroup;
class QGroupBox;
class QPushButton;

class TWhichKindOfScheduleDlg : public QDialog {
    Q_OBJECT
  public:
    static constexpr int HelpContext = 300;

    explicit TWhichKindOfScheduleDlg(QWidget* parent = nullptr);

    // skNoName, skOneName or skTwoName for the chosen item.
    std::int32_t Kind() const;
    // Chooses item 0, 1 or 2.
    void SetItemIndex(int item);

    QGroupBox* WhichKindRadioGroup;
    QButtonGroup* Items;
    QPushButton* OKBtn;
    QPushButton* CancelBtn;
    QPushButton* HelpBtn;
};

#pragma once
// The year chooser (YearPopupPanel): a spinner (YearSpinBtn) whose text field is YearEditPopup,
// shown under the toolbar's year button. Enter applies the year, Esc closes it, and leaving it or
// clicking elsewhere in its window hides it. The year goes to the window by signal.

#include <QFrame>

class QLineEdit;
class QSpinBox;

class TYearPopup : public QFrame {
    Q_OBJECT
  public:
    // parent is the window's central area, in which the pop-up floats.
    explicit TYearPopup(QWidget* parent);
    ~TYearPopup() override;

    // The calendar's year: shown when the pop-up opens, and restored over a text that is no
    // number.
    void SetYear(int year);
    // Opens under anchor (the year button) with the focus in the edit.
    void Open(const QWidget* anchor);
    // Applies the edit's year (YearChosen); a text that is no number restores the calendar's
    // year and closes the pop-up.
    void ApplyYear();

  signals:
    void YearChosen(int year);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    QLineEdit* yearEditPopup_;
    QSpinBox* yearSpinBtn_;
    const QWidget* anchor_ = nullptr;
    int year_ = 1;
};

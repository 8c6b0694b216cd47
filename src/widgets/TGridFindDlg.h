#pragma once
// The editors' modeless search box over their grids: a text and a match-case choice. The
// searches run forward only, so there is no direction or whole-word choice. The owner places and
// shows it and runs the search on Find.

#include <QDialog>
#include <QString>

class QCheckBox;
class QLineEdit;
class QPushButton;

class TGridFindDlg : public QDialog {
    Q_OBJECT
  public:
    explicit TGridFindDlg(QWidget* parent = nullptr);

    // Shows the box with its frame's top-left corner at topLeft (global), in front and active.
    void ShowAt(const QPoint& topLeft);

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

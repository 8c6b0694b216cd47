#pragma once
// F1 anywhere in the main window or its dialogs: the help topic of what the user is looking at.
// In the pop-up menu the contents; in another menu of the window the highlighted item's topic,
// else the menu's, else the window's; in a dialog whatever its Help button asks for (nothing while
// that button is disabled); elsewhere in the window the focused control's topic, else the
// window's. Keys over other windows (the help window itself) are left alone.

#include <QObject>

class QKeyEvent;
class QMenu;
class QWidget;

class THelpKeyFilter : public QObject {
    Q_OBJECT
  public:
    // Watches every key of the application for as long as it lives.
    THelpKeyFilter(QWidget* window, QMenu* popupMenu, int windowContext);
    ~THelpKeyFilter() override;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    bool HelpKeyPress(QWidget* receiver, const QKeyEvent& key);

    QWidget* window_;
    QMenu* popupMenu_;
    int windowContext_;
};

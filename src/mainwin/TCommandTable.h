#pragma once
// The commands of the main menu and the pop-up menu as one table: each row is one command with
// its main-menu item and pop-up twin (object names, captions, short-cuts), the rules that show
// and check them, and its handler. One loop builds and connects the items; one loop updates them
// whenever a menu opens or a command has run.

#include <QObject>
#include <functional>
#include <initializer_list>
#include <vector>

#include "mainwin/TMainView.h"

class QAction;
class QMenu;
class QWidget;

// What the rules look at.
struct tCommandState {
    tViewKind View = tViewKind::Calendar;
    bool HaveSchedules = false;
    bool TopMenu = true;
    const tPrefsRec* Prefs = nullptr;
};
using tCommandRule = bool (*)(const tCommandState&);

struct tCommand {
    const char* Main = "";  // main-menu item, "" when only the pop-up has it
    const char* Pop = "";   // pop-up item, "" when only the main menu has it
    // nullptr for a separator or submenu that the menu layout makes: the row gives its rule only.
    const char* Caption = nullptr;
    const char* PopCaption = nullptr;  // nullptr: the same as Caption
    const char* Keys = "";             // short-cuts separated by "; "; the first one is shown
    tCommandRule Visible = nullptr;    // nullptr: always visible
    tCommandRule Checked = nullptr;    // nullptr: not checkable
    bool Radio = false;                // one of the exclusive group of its menu
    int HelpContext = 0;
    // Empty: the item shows disabled until its command lands.
    std::function<void()> Handler = {};
};

class TCommandTable : public QObject {
    Q_OBJECT
  public:
    // Makes the items of every row with a caption, as children of window; state tells the rules
    // what they look at.
    TCommandTable(QWidget* window, std::vector<tCommand> rows,
                  std::function<tCommandState()> state);

    // Adds items to a menu in this order; "-Name" adds a separator named Name. The menu brings
    // the items up to date whenever it opens.
    void Place(QMenu* menu, std::initializer_list<const char*> items);
    // Shows, hides and checks every item by its row's rules.
    void Update();
    QAction* Item(const char* name) const;

  private:
    QWidget* window_;
    std::vector<tCommand> rows_;
    std::function<tCommandState()> state_;
};

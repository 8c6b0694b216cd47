#pragma once
// What the main window asks of each of its three views (calendar, schedule list, week), so that a
// command acts on "the visible view" without asking which one it is. The views read the data
// they are given and ask for things by signal; the window decides.

#include <QFrame>
#include <optional>
#include <string>

#include "model/ListTextOptions.h"
#include "prefs/PrefsRec.h"

struct tDayTables;
class tLocaleTexts;
class tMasterSchedule;

enum class tViewKind { Calendar, Schedule, Week };

// What the views show. The window hands it to every view after each reload, locale change and
// change of the list options; the pointers stay valid until the next hand-over.
struct tViewSource {
    const tMasterSchedule* Master = nullptr;  // null when no master schedule exists
    const tDayTables* Tables = nullptr;
    const tLocaleTexts* Locale = nullptr;
    tListTextOptions Options;
};

class TMainView : public QFrame {
  public:
    using QFrame::QFrame;

    virtual tViewKind Kind() const = 0;
    // Takes what the view shows; it is drawn or refilled when the window asks.
    virtual void SetSource(const tViewSource& source) = 0;
    // The control that gets the focus when the view is entered.
    virtual QWidget* FocusTarget() const = 0;
    virtual void SetGridLines(bool on) = 0;
    // The clipboard text (UTF-8) under the window's caption; nullopt where nothing is copied.
    virtual std::optional<std::string> CopyText(const std::string& caption) const = 0;
};

// Calls act with the settings record of a view: tCalendarViewPrefs or tListViewPrefs, which share
// the window, toolbar, menu and grid-line fields.
template <typename tPrefs, typename tAct>
decltype(auto) WithViewPrefs(tPrefs& prefs, tViewKind view, tAct&& act) {
    switch (view) {
        case tViewKind::Schedule:
            return act(prefs.ScheduleViewPrefs);
        case tViewKind::Week:
            return act(prefs.WeekViewPrefs);
        case tViewKind::Calendar:
            break;
    }
    return act(prefs.CalendarViewPrefs);
}

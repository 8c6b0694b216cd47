#pragma once
// The "Select Schedules..." command: the user checks which schedule files of SchedulesFolder
// the main window shows. Only a confirmed change reloads the master schedule and rewrites the
// shown list in the preferences file.
//
// The main window's handler:
//     SelectShownSchedules(ShownScheduleList, MasterSchedule(),
//                          {[this] { LoadShownSchedules(true); }, [this] { ...repaint... }}, this);

#include <functional>
#include <string>
#include <vector>

class QWidget;
class TAddRemoveDlg;
class tMasterSchedule;

// A schedule file the dialog can offer.
struct tScheduleOffer {
    std::string FileName;     // UTF-8, without folder
    std::string Description;  // Windows-1252
    bool Shown = false;       // the file is one of the shown schedules
};

// The schedule files of SchedulesFolder (".vks" in any case) whose header is valid, sorted by
// file name ignoring case, each marked when master shows it (names compared ignoring case).
// Unreadable, foreign and wrong-version files are left out silently. False after error -13 when
// no file is left.
bool CollectScheduleOffers(const tMasterSchedule* master, std::vector<tScheduleOffer>& offers);

// One row per offer, tagged with its index and checked when shown.
void FillAddRemoveDlg(TAddRemoveDlg& dialog, const std::vector<tScheduleOffer>& offers);

// True when a row's check differs from its file's shown mark; newShown then holds the files of
// the checked rows in the dialog's (sorted) order.
bool CheckedSchedules(const TAddRemoveDlg& dialog, const std::vector<tScheduleOffer>& offers,
                      std::vector<std::string>& newShown);

// What the main window does after the shown list changed.
struct tSelectSchedulesHooks {
    std::function<void()> Reload;   // rebuild the master schedule (with progress) and its views
    std::function<void()> Repaint;  // repaint the calendar or refill the week view if visible
};

// The whole command. After a confirmed change: shownScheduleList replaced, Reload, the list
// written to the preferences, Repaint, and true. Cancel or OK without a change: false, nothing
// touched.
bool SelectShownSchedules(std::vector<std::string>& shownScheduleList,
                          const tMasterSchedule* master, const tSelectSchedulesHooks& hooks,
                          QWidget* parent = nullptr);

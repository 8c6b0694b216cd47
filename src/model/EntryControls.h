#pragma once
// What the schedule editor's entry controls hold, turned into an entry (FillGameRec) and back
// (loading an entry for editing), without any window.
//
// The hour list is "NA", the hours ("0".."23" on a 24-hour clock, "1".."12" otherwise), "Noon"
// and "Midnight". Name list item i stands for name row i + 1 (row 0, "unknown", is never offered).

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "model/Records.h"

// RepeatCB items.
enum tRepeatChoice { rcNo = 0, rcWeekly = 1, rcMonthly = 2, rcYearly = 3 };

struct tEntryControls {
    std::int32_t Day = 0;   // the calendar's date
    int HourIndex = 0;      // HourCB item
    int Minute = 0;         // MinuteCB item, 0..59
    bool PM = false;        // AMPMCB "PM"
    int Repeat = rcNo;      // RepeatCB item
    bool Inactive = false;  // InactiveCB
    std::array<bool, 6> Tags{};
    int Name1Item = -1;     // FirstTeamListBox's selected item; -1 for none
    int Name2Item = -1;     // SecondTeamListBox's selected item; -1 for none
    std::string EventText;  // EventEdit, Windows-1252
};

// The items of HourCB (27 with a 24-hour clock, 15 without).
std::vector<std::string> HourItems(bool use24HourClock);
int NoonIndex(bool use24HourClock);
int MidnightIndex(bool use24HourClock);

// The hour item showing hour (0..23): item hour + 1 on a 24-hour clock; else "12" for 0 and 12,
// otherwise hour mod 12. Never Noon or Midnight.
int HourIndexOf(int hour, bool use24HourClock);

// The time the controls give, as hour and minute of the day; NoTime for "NA" (time 0:00).
struct tControlsTime {
    bool NoTime = false;
    int Hour = 0;
    int Minute = 0;
    friend bool operator==(const tControlsTime&, const tControlsTime&) = default;
};
tControlsTime ControlsTime(const tEntryControls& controls, bool use24HourClock);

// After the hour changed: "Midnight" sets minute 0 and AM, "Noon" minute 0 and PM.
void ApplyHourChoice(tEntryControls& controls, bool use24HourClock);

// The time proposed when the editor opens: the current time of day for no-name and one-name
// schedules, 1:00 PM for two-name schedules.
void SetInitialTime(tEntryControls& controls, std::int32_t kind, int hour, int minute,
                    bool use24HourClock);

// Fills an entry from the controls. Names come from indexByRow (list item + 1; no selection is
// row 0, ID 0); the date and time are composed as the files store them, so an entry before 1900
// stays on its day.
void FillGameRec(const tEntryControls& controls, std::int32_t kind,
                 const tNamesIndexArray& indexByRow, bool use24HourClock, tGameRec& game);

// The controls showing an entry for editing: a name not in the names file leaves its list
// without selection; 12:00 shows "12" PM and 0:00 "12" AM (or "0"), never Noon or Midnight.
tEntryControls ControlsFromGame(const tGameRec& game, std::int32_t kind,
                                const tNamesIndexArray& indexByID, bool use24HourClock);

// The repeat choice an entry's flags stand for ("No" when none is set).
int RepeatChoiceOf(std::uint32_t flags);

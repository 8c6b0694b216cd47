/*
 * Converts between the schedule editor's entry controls and an entry record. HourItems lays out
 * the hour list, and NoonIndex, MidnightIndex and HourIndexOf compute positions in it.
 * ControlsTime reads a time back from those positions. FillGameRec writes the controls into a
 * tGameRec's names, text, date-time and flags, and ControlsFromGame reads them back. Name list
 * items map to names-file rows one higher.
 */
#include "model/EntryControls.h"

#include "model/DayCount.h"

std::vector<std::string> HourItems(bool use24HourClock) {
    // "NA" is item 0. On a 12-hour clock, "1" to "12" are items 1 to 12, then Noon 13 and Midnight
    // 14. On a 24-hour clock, "0" to "23" are items 1 to 24, then Noon 25 and Midnight 26.
    // NoonIndex and MidnightIndex must match this layout.
    std::vector<std::string> items{"NA"};
    const int first = use24HourClock ? 0 : 1;
    const int last = use24HourClock ? 23 : 12;
    for (int hour = first; hour <= last; ++hour) {
        items.push_back(std::to_string(hour));
    }
    items.emplace_back("Noon");
    items.emplace_back("Midnight");
    return items;
}

int NoonIndex(bool use24HourClock) {
    return use24HourClock ? 25 : 13;
}

int MidnightIndex(bool use24HourClock) {
    return use24HourClock ? 26 : 14;
}

int HourIndexOf(int hour, bool use24HourClock) {
    if (use24HourClock) {
        return hour + 1;
    }
    // Hour 0 and hour 12 both map to the "12" item, and 15 maps to 3. Whether it is AM or PM is
    // kept separately in PM.
    return hour % 12 == 0 ? 12 : hour % 12;
}

tControlsTime ControlsTime(const tEntryControls& controls, bool use24HourClock) {
    // Item 0 ("NA"), or a negative index for no selection, means no time and stores 0:00.
    if (controls.HourIndex <= 0) {
        return {true, 0, 0};
    }
    // Midnight and Noon must be tested before the numeric hours. Otherwise, on a 12-hour clock,
    // Midnight's item 14 would be read as hour 14, or as 26 with PM set.
    if (controls.HourIndex == MidnightIndex(use24HourClock)) {
        return {false, 0, 0};
    }
    if (controls.HourIndex == NoonIndex(use24HourClock)) {
        return {false, 12, 0};
    }
    int hour = 0;
    if (use24HourClock) {
        hour = controls.HourIndex - 1;
    } else {
        hour = controls.HourIndex;
        // Examples: "12" AM gives 0, "12" PM gives 12, "3" PM gives 15 and "3" AM gives 3.
        if (hour == 12 && !controls.PM) {
            hour = 0;
        } else if (hour != 12 && controls.PM) {
            hour += 12;
        }
    }
    return {false, hour, controls.Minute};
}

void ApplyHourChoice(tEntryControls& controls, bool use24HourClock) {
    // Picking any other hour leaves the minute and AM/PM unchanged.
    if (controls.HourIndex == MidnightIndex(use24HourClock)) {
        controls.Minute = 0;
        controls.PM = false;
    } else if (controls.HourIndex == NoonIndex(use24HourClock)) {
        controls.Minute = 0;
        controls.PM = true;
    }
}

void SetInitialTime(tEntryControls& controls, std::int32_t kind, int hour, int minute,
                    bool use24HourClock) {
    // Two-name schedules always start at 13:00, whatever time is passed in.
    if (kind == skTwoName) {
        hour = 13;
        minute = 0;
    }
    controls.HourIndex = HourIndexOf(hour, use24HourClock);
    controls.Minute = minute;
    // PM is set even on a 24-hour clock, where ControlsTime ignores it.
    controls.PM = hour >= 12;
}

namespace {

std::int32_t IdOfItem(const tNamesIndexArray& indexByRow, int item) {
    // Item i refers to row i + 1, whose first element is the ID. An item of -1, or one past the
    // end of the index, gives ID 0.
    const auto row = static_cast<std::size_t>(item + 1);
    return item >= 0 && row < indexByRow.size() ? indexByRow[row][0] : 0;
}

int ItemOfId(const tNamesIndexArray& indexByID, std::int32_t id) {
    // A row of 0 gives item -1, which means no selection.
    return FindNameRow(indexByID, id) - 1;
}

// Indexed by tRepeatChoice: rcNo maps to gfOnce, rcWeekly to gfWeekly, and so on.
constexpr std::array<std::uint32_t, 4> RepeatFlags = {gfOnce, gfWeekly, gfMonthly, gfYearly};

}  // namespace

void FillGameRec(const tEntryControls& controls, std::int32_t kind,
                 const tNamesIndexArray& indexByRow, bool use24HourClock, tGameRec& game) {
    if (kind == skOneName) {
        game.Name1ID = IdOfItem(indexByRow, controls.Name1Item);
        game.EventText = controls.EventText;
    } else if (kind == skTwoName) {
        game.Name1ID = IdOfItem(indexByRow, controls.Name1Item);
        game.Name2ID = IdOfItem(indexByRow, controls.Name2Item);
    } else {
        game.EventText = controls.EventText;
    }
    // The kind is written into the flags as their starting value, where readers find it through
    // skKindMask.
    std::uint32_t flags = static_cast<std::uint32_t>(kind);
    const tControlsTime time = ControlsTime(controls, use24HourClock);
    if (time.NoTime) {
        flags |= gfNoTime;
    }
    game.DateTime = ComposeDateTime(controls.Day, time.Hour, time.Minute);
    const int repeat =
        controls.Repeat >= rcNo && controls.Repeat <= rcYearly ? controls.Repeat : rcNo;
    const std::uint32_t repeatFlag = RepeatFlags[static_cast<std::size_t>(repeat)];
    flags |= repeatFlag | RepeatKey(repeatFlag, game.DateTime);
    if (controls.Inactive) {
        flags |= gfInactive;
    }
    for (std::size_t tag = 0; tag < gfTags.size(); ++tag) {
        if (controls.Tags[tag]) {
            flags |= gfTags[tag];
        }
    }
    game.Flags = flags;
}

int RepeatChoiceOf(std::uint32_t flags) {
    // Bits are tested from gfOnce down, so flags with several repeat bits give the first match.
    if ((flags & gfOnce) != 0) {
        return rcNo;
    }
    if ((flags & gfWeekly) != 0) {
        return rcWeekly;
    }
    if ((flags & gfMonthly) != 0) {
        return rcMonthly;
    }
    if ((flags & gfYearly) != 0) {
        return rcYearly;
    }
    return rcNo;
}

tEntryControls ControlsFromGame(const tGameRec& game, std::int32_t kind,
                                const tNamesIndexArray& indexByID, bool use24HourClock) {
    tEntryControls controls;
    if (kind == skOneName || kind == skTwoName) {
        controls.Name1Item = ItemOfId(indexByID, game.Name1ID);
    }
    if (kind == skTwoName) {
        controls.Name2Item = ItemOfId(indexByID, game.Name2ID);
    }
    if (kind != skTwoName) {
        controls.EventText = game.EventText;
    }
    controls.Repeat = RepeatChoiceOf(game.Flags);
    controls.Day = DayPart(game.DateTime);
    const int minuteOfDay = MinuteOfDay(game.DateTime);
    const int hour = minuteOfDay / 60;
    controls.Minute = minuteOfDay % 60;
    controls.PM = hour > 11;
    // With gfNoTime set, the hour shows "NA", but Minute and PM still come from the stored time.
    controls.HourIndex = (game.Flags & gfNoTime) != 0 ? 0 : HourIndexOf(hour, use24HourClock);
    controls.Inactive = (game.Flags & gfInactive) != 0;
    for (std::size_t tag = 0; tag < gfTags.size(); ++tag) {
        controls.Tags[tag] = (game.Flags & gfTags[tag]) != 0;
    }
    return controls;
}

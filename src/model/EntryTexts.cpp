/*
 * Builds the UTF-8 texts shown for a master-schedule entry: its description from names and event
 * text, its time, its tags and its repeat pattern. Names and tag captions come from the schedule
 * that the entry's SchedIndex selects in master.Schedules. ScheduleOf gives null for an index out
 * of range, and callers then return empty text. The names option chooses which of that schedule's
 * name lists is read.
 */
#include "model/EntryTexts.h"

#include "model/Cp1252.h"
#include "model/DayCount.h"

namespace {

const tIndSchedInfo* ScheduleOf(const tMasterSchedule& master, const tGameRec& entry) {
    // A negative SchedIndex, or one at or past the end of Schedules, has no schedule.
    if (entry.SchedIndex < 0 ||
        static_cast<std::size_t>(entry.SchedIndex) >= master.Schedules.size()) {
        return nullptr;
    }
    return master.Schedules[static_cast<std::size_t>(entry.SchedIndex)].get();
}

}  // namespace

const std::vector<std::string>& NamesOptionList(const tIndSchedInfo& info, int namesOption) {
    switch (namesOption) {
        case NamesOptionPlace:
            return info.PlaceNames;
        case NamesOptionTeam:
            return info.TeamNames;
        default:
            // Covers NamesOptionCombined and every unrecognized option value.
            return info.CombinedNames;
    }
}

std::string NameText(const tIndSchedInfo& info, std::int32_t id, int namesOption) {
    const std::vector<std::string>& names = NamesOptionList(info, namesOption);
    // The row from FindNameRow is used directly as an index into the chosen list.
    const auto row = static_cast<std::size_t>(FindNameRow(info.IndexByID, id));
    if (row < names.size()) {
        return Cp1252ToUtf8(names[row]);
    }
    // A names list shorter than its index: fall back to the "unknown" row.
    return names.empty() ? std::string("unknown") : Cp1252ToUtf8(names[0]);
}

std::string EntryDescription(const tMasterSchedule& master, const tGameRec& entry,
                             int namesOption) {
    const std::uint32_t kind = entry.Flags & skKindMask;
    // No-name entries need no schedule, so they are handled before the lookup and are shown even
    // when their schedule is missing.
    if (kind == static_cast<std::uint32_t>(skNoName)) {
        return Cp1252ToUtf8(entry.EventText);
    }
    const tIndSchedInfo* info = ScheduleOf(master, entry);
    if (info == nullptr) {
        return {};
    }
    if (kind == static_cast<std::uint32_t>(skOneName)) {
        std::string text = NameText(*info, entry.Name1ID, namesOption);
        // A one-name entry with empty text shows just the name, with no colon.
        if (!entry.EventText.empty()) {
            text += ": " + Cp1252ToUtf8(entry.EventText);
        }
        return text;
    }
    if (kind == static_cast<std::uint32_t>(skTwoName)) {
        return NameText(*info, entry.Name1ID, namesOption) + " at " +
               NameText(*info, entry.Name2ID, namesOption);
    }
    // A kind value other than the three known kinds gives empty text.
    return {};
}

std::string EntryTimeText(const tGameRec& entry, const tLocaleTexts& locale) {
    if ((entry.Flags & gfNoTime) != 0) {
        return {};
    }
    const int minute = MinuteOfDay(entry.DateTime);
    // Example: minute 1170 gives hour 19 and minute 30, which the English locale shows as "7:30
    // PM".
    return locale.ShortTimeText(minute / 60, minute % 60);
}

std::string EntryTagText(const tMasterSchedule& master, const tGameRec& entry) {
    const tIndSchedInfo* info = ScheduleOf(master, entry);
    if (info == nullptr) {
        return {};
    }
    std::string text;
    for (std::size_t tag = 0; tag < gfTags.size(); ++tag) {
        if ((entry.Flags & gfTags[tag]) != 0) {
            if (!text.empty()) {
                text += "; ";
            }
            text += Cp1252ToUtf8(info->Tags[tag]);
        }
    }
    return text;
}

std::string EntryRepeatText(const tGameRec& entry, const tLocaleTexts& locale) {
    const std::int32_t day = DayPart(entry.DateTime);
    // gfOnce is tested first, so a one-time entry shows nothing even when its date is out of
    // range.
    if ((entry.Flags & gfOnce) != 0) {
        return {};
    }
    if ((entry.Flags & (gfWeekly | gfMonthly | gfYearly)) != 0 &&
        !IsDayCountInRange(entry.DateTime)) {
        return "error";
    }
    if ((entry.Flags & gfWeekly) != 0) {
        return locale.ShortDayName(DayOfWeek(day));
    }
    const tDate date = DecodeDay(day);
    if ((entry.Flags & gfMonthly) != 0) {
        return "Day " + std::to_string(date.Day);
    }
    if ((entry.Flags & gfYearly) != 0) {
        return locale.ShortMonthName(date.Month) + " " + std::to_string(date.Day);
    }
    // Reached only when no repeat bit is set at all.
    return "error";
}

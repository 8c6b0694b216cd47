/*
 * Builds the UTF-8 texts of the schedule editor's entry grid: the column layout and row-0 titles
 * for each schedule kind, and the texts of the date, repeat and tag cells. Date and repeat cells
 * decode a day count and ask the locale for month and day names. Tag cells join the captions of
 * the set tags after converting them from Windows-1252.
 */
#include "model/EditorTexts.h"

#include "model/Cp1252.h"
#include "model/DayCount.h"
#include "model/EntryControls.h"

tEditorColumns EditorColumns(std::int32_t kind) {
    if (kind == skOneName) {
        // One-name layout has 7 columns: Name1 at 1, no Name2, then Event 2 through Repeat 6,
        // matching the seven titles below.
        return {7, 1, -1, 2, 3, 4, 5, 6};
    }
    if (kind == skTwoName) {
        // Two-name layout has 8 columns: Name1 at 1, the "at" title at 2, Name2 at 3, and no Event
        // column.
        return {8, 1, 3, -1, 4, 5, 6, 7};
    }
    // The default layout (6 columns, Event at 1, no names) serves the no-name kind and any unknown
    // kind.
    return {};
}

std::vector<std::string> EditorColumnTitles(std::int32_t kind) {
    if (kind == skOneName) {
        return {"", "Name", "Event", "Date", "Time", "Tags", "Repeats on..."};
    }
    if (kind == skTwoName) {
        return {"", "Team 1", "at", "Team 2", "Date", "Time", "Tags", "Repeats on..."};
    }
    return {"", "Event", "Date", "Time", "Tags", "Repeats on..."};
}

std::string EditorDateText(std::int32_t day, const tLocaleTexts& locale) {
    // A day outside the day-count range gives an empty cell rather than being decoded.
    if (day < MinDayCount || day > MaxDayCount) {
        return {};
    }
    const tDate date = DecodeDay(day);
    return std::to_string(date.Day) + " " + locale.ShortMonthName(date.Month) + " " +
           std::to_string(date.Year) + " " + locale.ShortDayName(DayOfWeek(day));
}

std::string RepeatCellText(int repeatChoice, std::int32_t day, const tLocaleTexts& locale) {
    if (repeatChoice == rcNo || day < MinDayCount || day > MaxDayCount) {
        return {};
    }
    if (repeatChoice == rcWeekly) {
        return locale.ShortDayName(DayOfWeek(day));
    }
    const tDate date = DecodeDay(day);
    if (repeatChoice == rcMonthly) {
        return "Day " + std::to_string(date.Day);
    }
    // Any choice other than no, weekly or monthly is shown as yearly.
    return locale.ShortMonthName(date.Month) + " " + std::to_string(date.Day);
}

std::string MakeTagStrings(const std::array<std::string, 6>& captions,
                           const std::array<bool, 6>& set) {
    std::string text;
    for (std::size_t tag = 0; tag < captions.size(); ++tag) {
        if (set[tag]) {
            if (!text.empty()) {
                text += "; ";
            }
            text += Cp1252ToUtf8(captions[tag]);
        }
    }
    return text;
}

std::string MakeTagStrings(const std::array<std::string, 6>& captions, std::uint32_t flags) {
    std::array<bool, 6> set{};
    for (std::size_t tag = 0; tag < gfTags.size(); ++tag) {
        // Tag i is set when its bit in gfTags is on, so flags holding only the first and third tag
        // bits list the first and third captions.
        set[tag] = (flags & gfTags[tag]) != 0;
    }
    return MakeTagStrings(captions, set);
}

// vkcal list and vkcal week: the schedule list and the week view of the shown schedules, printed
// exactly as the window's Copy command puts a full copy on the clipboard, with LF line ends.

#include <charconv>
#include <iostream>
#include <string>
#include <string_view>
#include <vector>

#include "VkcalCommand.h"
#include "VkcalMonth.h"
#include "VkcalViews.h"
#include "model/CopyText.h"
#include "model/DayCount.h"
#include "model/ScheduleFilter.h"
#include "model/ScheduleListRows.h"
#include "model/ScheduleLoader.h"
#include "model/WeekRows.h"
#include "platform/QtLocaleTexts.h"
#include "prefs/PrefsFile.h"

namespace {

// A full copy is what Copy does while a single cell is selected.
constexpr tGridRect kSingleCell{0, 1, 0, 1};
// Passed as the line end to both copy-text builders, so each printed line ends in a single LF.
constexpr std::string_view kLineEnd = "\n";

// Succeeds only when the whole text is one base-10 number that fits in 32 bits, such as "-1" or
// "2024". Empty text, a leading '+' or space, overflow, and trailing characters as in "12a" all
// fail, because end must reach the text's end.
bool ParseInteger(std::string_view text, std::int32_t& value) {
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return !text.empty() && error == std::errc() && end == text.data() + text.size();
}

}  // namespace

// ReadPrefs fills the shown list and Layouts first. A non-empty --show list then replaces the
// shown list. An empty one keeps the preferences' list, so --show can replace the list but never
// clear it.
tShownViews::tShownViews() {
    tPrefsRec prefs;
    std::vector<std::string> shown;
    ReadPrefs(prefs, Layouts, shown);
    if (!VkcalShowOptions().empty()) {
        shown = VkcalShowOptions();
    }
    Options = {prefs.Names, prefs.LongDates, prefs.ShowDayNames};
    // Master and Tables are filled here from the chosen file names, so they are ready when the
    // constructor returns.
    LoadShownSchedules(shown, Master, Tables, NoProgress(), false, Locale);
}

// "YYYY-MM-DD" of a valid day, 0001-01-01 to 9999-12-31.
bool ParseDay(const std::string& text, std::int32_t& day) {
    // The dashes split year, month and day. The year takes 1 to 4 characters: first == 0 rejects
    // "-5-1" and first > 4 rejects "20245-1-1". Month and day take at most 2 characters each, so
    // "2024-3-7" passes this check. An empty month, as in "2024--7", passes here but fails in
    // ParseInteger.
    const std::size_t first = text.find('-');
    const std::size_t second = first == std::string::npos ? first : text.find('-', first + 1);
    if (second == std::string::npos || first == 0 || first > 4 || second - first - 1 > 2 ||
        text.size() - second - 1 > 2) {
        return false;
    }
    const std::string_view view(text);
    std::int32_t year = 0;
    std::int32_t month = 0;
    std::int32_t dayOfMonth = 0;
    // The digits alone let "2023-02-30" through; IsValidDate then decides whether that day exists.
    if (!ParseInteger(view.substr(0, first), year) ||
        !ParseInteger(view.substr(first + 1, second - first - 1), month) ||
        !ParseInteger(view.substr(second + 1), dayOfMonth) ||
        !IsValidDate(year, month, dayOfMonth)) {
        return false;
    }
    // The day count is what RefreshWeekView takes as the first day of the week.
    day = EncodeDay(year, month, dayOfMonth);
    return true;
}

// The filter a choice in the two filter lists can make; anything else is refused.
void CheckFilter(const tMasterSchedule& master, const tScheduleFilter& filter,
                 const std::string& command) {
    // The valid range is -1 (all) to size-1. With 3 schedules loaded, that is -1 to 2 and the
    // message adds ", or 0 to 2". With none loaded, only -1 passes and the message adds nothing.
    if (filter.SelectedSchedule < -1 ||
        filter.SelectedSchedule >= static_cast<std::int32_t>(master.Schedules.size())) {
        const std::string range = master.Schedules.empty()
                                      ? std::string()
                                      : ", or 0 to " + std::to_string(master.Schedules.size() - 1);
        throw VkcalFailure(command + ": --schedule " + std::to_string(filter.SelectedSchedule) +
                           " is not a loaded schedule (-1 for all" + range + ")");
    }
    // A name of -1 means no name filter, so there is nothing more to check.
    if (filter.SelectedTeam == -1) {
        return;
    }
    if (filter.SelectedSchedule == -1) {
        throw VkcalFailure(command + ": --name needs --schedule");
    }
    const tIndSchedInfo& info =
        *master.Schedules[static_cast<std::size_t>(filter.SelectedSchedule)];
    if (info.Kind == skNoName) {
        throw VkcalFailure(command + ": --schedule " + std::to_string(filter.SelectedSchedule) +
                           " has no names, so --name cannot choose one");
    }
    // 0 is accepted without a lookup because it stands for unknown names. Any other ID must give a
    // non-zero row from FindNameRow.
    const bool known =
        filter.SelectedTeam == 0 || FindNameRow(info.IndexByID, filter.SelectedTeam) != 0;
    if (!known) {
        throw VkcalFailure(command + ": --name " + std::to_string(filter.SelectedTeam) +
                           " is not a name of the schedule (0 for unknown names)");
    }
}

namespace {

// The value after an option at arguments[i]; i moves past it.
std::int32_t OptionValue(const std::vector<std::string>& arguments, std::size_t& i) {
    std::int32_t value = 0;
    // This fails when the option is the last argument or its value is not a whole number. The
    // message always starts with "list:" because only RunList calls this.
    if (i + 1 >= arguments.size() || !ParseInteger(arguments[i + 1], value)) {
        throw VkcalFailure("list: " + arguments[i] + " needs a whole number");
    }
    // Stepping past the value lets the caller's ++i land on the next option. For
    // ["--schedule","2"] at i 0, this returns 2 with i 1, and the loop then ends. If an option is
    // repeated, the later value wins.
    ++i;
    return value;
}

int RunList(const std::vector<std::string>& arguments) {
    tScheduleFilter filter;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        if (arguments[i] == "--schedule") {
            filter.SelectedSchedule = OptionValue(arguments, i);
        } else if (arguments[i] == "--name") {
            filter.SelectedTeam = OptionValue(arguments, i);
        } else {
            throw VkcalFailure("list: unexpected argument " + arguments[i] +
                               " (see vkcal list --help)");
        }
    }
    // Loading happens only after the arguments parse, so a bad command line fails before any file
    // is read.
    const tShownViews views;
    CheckFilter(views.Master, filter, "list");
    const tScheduleListRows rows =
        BuildScheduleList(views.Master, filter, views.Locale, views.Options);
    const std::vector<std::string> teams =
        TeamFilterItems(views.Master, filter, views.Options.NamesOption);
    // The cast to size_t turns a negative index into a huge one. That index fails the bound check
    // below, and an empty name text is used.
    const auto teamItem = static_cast<std::size_t>(TeamFilterItemIndex(views.Master, filter));
    // SelectedSchedule + 1 picks the schedule list item: -1 (all) becomes item 0 and schedule 2
    // becomes item 3.
    std::cout << ScheduleCopyText(rows, kSingleCell, MainWindowCaption,
                                  ScheduleFilterItems(views.Master), filter.SelectedSchedule + 1,
                                  teamItem < teams.size() ? teams[teamItem] : std::string(),
                                  kLineEnd);
    return 0;
}

int RunWeek(const std::vector<std::string>& arguments) {
    std::int32_t day = 0;
    // The command needs exactly one argument, a valid day. Anything else is refused before files
    // are loaded.
    if (arguments.size() != 1 || !ParseDay(arguments[0], day)) {
        throw VkcalFailure("week needs one day as YYYY-MM-DD, 0001-01-01 to 9999-12-31");
    }
    const tShownViews views;
    const tWeekRows rows =
        RefreshWeekView(views.Master, views.Tables, day, views.Locale, views.Options);
    std::cout << WeekCopyText(rows, kSingleCell, MainWindowCaption, kLineEnd);
    return 0;
}

// These objects are built during static initialization, before main runs, and each one adds its
// command to VkcalCommands().
const VkcalRegistration list{{"list", "[--schedule N] [--name ID]",
                              "print the schedule list as the Copy command copies it", RunList}};
const VkcalRegistration week{{"week", "YYYY-MM-DD",
                              "print the seven days from a day as the week view's Copy copies them",
                              RunWeek}};

}  // namespace

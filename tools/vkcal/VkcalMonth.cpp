// vkcal month YYYY-MM: the month as the calendar shows it, for the shown schedules, loaded the
// way the window program loads them (the default schedule when nothing is chosen).
//
// Output, tab-separated, in the system locale's texts:
//   January 2027
//   Sun  Mon  Tue  Wed  Thu  Fri  Sat
//   six week rows of seven cells: empty, the day number, or the day number and "*" when an entry
//   falls on that day

#include "VkcalMonth.h"

#include <charconv>
#include <iostream>

#include "VkcalCommand.h"
#include "model/DayTables.h"
#include "model/MonthLayout.h"
#include "model/ScheduleLoader.h"
#include "platform/QtLocaleTexts.h"
#include "prefs/PrefsFile.h"

std::vector<std::string>& VkcalShowOptions() {
    static std::vector<std::string> shown;
    return shown;
}

namespace {

bool ParseNumber(std::string_view text, int& value) {
    if (text.empty() || text.size() > 4) {
        return false;
    }
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size();
}

// "YYYY-MM" with a year of 1..9999 and a month of 1..12.
bool ParseMonth(const std::string& text, int& year, int& month) {
    const std::size_t dash = text.find('-');
    if (dash == std::string::npos) {
        return false;
    }
    const std::string_view view(text);
    return ParseNumber(view.substr(0, dash), year) && ParseNumber(view.substr(dash + 1), month) &&
           view.substr(dash + 1).size() <= 2 && year >= 1 && year <= 9999 && month >= 1 &&
           month <= 12;
}

int RunMonth(const std::vector<std::string>& arguments) {
    int year = 0;
    int month = 0;
    if (arguments.size() != 1 || !ParseMonth(arguments[0], year, month)) {
        throw VkcalFailure("month needs one month as YYYY-MM, 0001-01 to 9999-12");
    }
    std::vector<std::string> shown = VkcalShowOptions();
    if (shown.empty()) {
        tPrefsRec prefs;
        tPrintLayouts layouts;
        ReadPrefs(prefs, layouts, shown);
    }
    const tQtLocaleTexts locale;
    tMasterSchedule master;
    tDayTables tables;
    const bool haveSchedules =
        LoadShownSchedules(shown, master, tables, NoProgress(), false, locale);

    std::cout << locale.LongMonthName(month) << " " << year << "\n";
    for (int day = 1; day <= 7; ++day) {
        std::cout << locale.ShortDayName(day) << (day < 7 ? "\t" : "\n");
    }
    const tMonthLayout layout = MonthLayout(year, month);
    for (const auto& week : layout.Days) {
        for (std::size_t column = 0; column < week.size(); ++column) {
            if (week[column] != 0) {
                std::cout << week[column];
                if (haveSchedules && DayHasEntry(&master, tables, year, month, week[column])) {
                    std::cout << "*";
                }
            }
            std::cout << (column + 1 < week.size() ? "\t" : "\n");
        }
    }
    return 0;
}

const VkcalRegistration month{
    {"month", "YYYY-MM", "print a month as the calendar shows it, \"*\" on days with an entry",
     RunMonth}};

}  // namespace

#pragma once
// What vkcal's view commands share: the shown schedules loaded as the window loads them, a day
// argument and the schedule list's filters checked as the two filter lists allow them.

#include <cstdint>
#include <string>

#include "model/DayTables.h"
#include "model/ListTextOptions.h"
#include "model/Records.h"
#include "model/ScheduleFilter.h"
#include "platform/QtLocaleTexts.h"
#include "prefs/PrintLayoutRec.h"

// The shown schedules (--show, else the preferences' list) loaded as the window loads them, with
// the preferences that decide how rows are written and the print layouts.
struct tShownViews {
    tQtLocaleTexts Locale;
    tMasterSchedule Master;
    tDayTables Tables;
    tListTextOptions Options;
    tPrintLayouts Layouts;

    tShownViews();
};

// "YYYY-MM-DD" of a valid day, 0001-01-01 to 9999-12-31, as a day count.
bool ParseDay(const std::string& text, std::int32_t& day);

// Throws VkcalFailure for a filter the two filter lists cannot choose; the message starts with
// the command's word ("list: ...").
void CheckFilter(const tMasterSchedule& master, const tScheduleFilter& filter,
                 const std::string& command);

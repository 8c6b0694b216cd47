#pragma once
// iCalendar (RFC 5545, parsed by libical) into a no-name schedule. What the program can hold is
// kept exactly; whatever it cannot (rules other than plain weekly, monthly on a day and yearly on
// a day, exceptions, changed occurrences, categories beyond six, characters Windows-1252 lacks)
// is imported as near as the program allows and listed in the report, never dropped unsaid.

#include <string>
#include <vector>

#include "model/Progress.h"
#include "model/Records.h"

struct tICalendarImport {
    // A no-name schedule, entries in date order; Description from X-WR-CALNAME when the calendar
    // has one (else empty for the caller to set); FileName empty.
    tSchedule Schedule;
    // One UTF-8 line per thing that was not imported as it stood.
    std::vector<std::string> Report;
};

// Converts an iCalendar text. False, with error set (UTF-8), when the text is not a calendar or
// holds no event that can be imported; the result is then not to be saved.
bool ImportICalendar(const std::string& icsText, tICalendarImport& result, std::string& error,
                     tProgress& progress);

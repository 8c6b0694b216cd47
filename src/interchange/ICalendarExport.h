#pragma once
// Schedules out to iCalendar (RFC 5545, written by libical): one VEVENT per active entry of a
// master schedule, with the entry's description as SUMMARY, its tag captions as CATEGORIES and its
// repeat as an RRULE that means exactly what the program means by it. Times are floating (local,
// no zone) as the program keeps them; entries without a time are all-day events.

#include <cstdint>
#include <string>

#include "model/Progress.h"
#include "model/Records.h"

// The UID of an entry: a hash of the schedule's file name, the entry's date, flags, text and name
// IDs, so the same entry of the same file gets the same UID in every export and a subscribing
// calendar updates instead of duplicating. occurrence counts identical entries of one file
// (1 for the first) and is added from the second on.
std::string EntryUid(const std::string& fileName, const tGameRec& entry, int occurrence);

// The calendar (UTF-8, CR LF lines) of every entry of master, SUMMARY shown by the names option
// (NamesOptionPlace, NamesOptionTeam or NamesOptionCombined). progress advances per entry.
std::string ExportICalendar(const tMasterSchedule& master, int namesOption, tProgress& progress);

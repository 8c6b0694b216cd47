#pragma once
// Schedules as CSV, UTF-8 with a header row: "Date" (YYYY-MM-DD), "Time" (HH:MM, empty when the
// entry has none), "Repeat" (once, weekly, monthly, yearly), "Tags" (captions joined with "; "),
// "Inactive" (yes or empty), then by kind "Name 1 ID", "Name 1", "Name 2 ID", "Name 2" (names by
// their names-file ID and combined name) and/or "Event text".

#include <string>
#include <vector>

#include "model/NamesFile.h"
#include "model/Records.h"

// Every entry in file order, inactive ones included. names: the rows of the schedule's names file
// (empty for a no-name schedule); an ID it lacks shows the name "unknown".
std::string ScheduleToCsv(const tSchedule& schedule, const std::vector<tNameRow>& names);

// Reads entries into schedule (Kind, Games in date order, Tags; the caller sets Description,
// NamesFilename and the file name). The kind follows the columns: "Name 2"/"Name 2 ID" make a
// two-name schedule, "Name 1"/"Name 1 ID" a one-name schedule, else no-name. A name is found by
// its ID, else by its combined name (ignoring case); both given must agree. hasNames: a names
// file was named (names are its rows); a schedule with names needs one. False, with one line per
// bad row in problems (UTF-8, names the file lacks listed), when any row cannot be taken.
bool ScheduleFromCsv(const std::string& csv, const std::vector<tNameRow>& names, bool hasNames,
                     tSchedule& schedule, std::vector<std::string>& problems);

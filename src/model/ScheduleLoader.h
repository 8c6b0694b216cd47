#pragma once
// Builds the master schedule from the schedules the user chose to show, with the built-in
// default schedule when nothing can be shown, and its day tables.

#include <cstddef>
#include <string>
#include <vector>

#include "model/DayTables.h"
#include "model/LocaleTexts.h"
#include "model/Progress.h"
#include "model/Records.h"

// Rebuilds master from nothing: reads every non-empty entry of shown (file names in
// SchedulesFolder) in order, blanking the entries that could not be read; adds the default
// schedule when the list is empty, or when nothing was loaded and the last entry tried failed;
// sorts the entries and rebuilds the day tables. Returns HaveSchedules: at least one schedule is
// loaded. The caller resets its schedule filter to all schedules and refills its views.
bool LoadShownSchedules(std::vector<std::string>& shown, tMasterSchedule& master,
                        tDayTables& tables, tProgress& progress, bool showProgress,
                        const tLocaleTexts& locale);

// Reads shown[index] (and, for schedules with names, its names file) and appends it to master.
// False, with the reader's error shown and master unchanged, when a file could not be read.
bool LoadOneSchedule(const std::vector<std::string>& shown, std::size_t index,
                     tMasterSchedule& master);

// Appends the default schedule: "New Year" on 1 January and "May Day" on 1 May, yearly from 1950.
void MakeDefaultSchedule(tMasterSchedule& master);

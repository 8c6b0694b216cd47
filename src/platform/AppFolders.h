#pragma once
// Where the program and its data live. Shared by the window program and the command-line
// companion so that both read the same preferences and schedules.

#include <string>

// The folder that holds the running executable, ending with "/".
std::string ExecutableFolder();
// $VELMAR_CALENDAR_DATA when set and not empty, else the user's data folder + "Velmar/Calendar/";
// always ending with "/". Nothing is created.
std::string DefaultDataFolder();
// Sets ProgramFolder, DataFolder and SchedulesFolder (= DataFolder + "Schedules/").
void SetAppFolders();

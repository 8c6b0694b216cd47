#pragma once
// The program's folders, fixed at start-up. UTF-8 paths that end with "/".

#include <string>

extern std::string ProgramFolder;
extern std::string DataFolder;
extern std::string SchedulesFolder;

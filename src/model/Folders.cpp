/*
 * Holds the three folder paths, which stay empty until start-up assigns them.
 */
#include "model/Folders.h"

std::string ProgramFolder;
std::string DataFolder;
std::string SchedulesFolder;

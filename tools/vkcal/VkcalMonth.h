#pragma once
// vkcal month: one month as the calendar lays it out, days with an entry marked.

#include <string>
#include <vector>

// The schedules named by --show (file names in the schedules folder, in order). When empty, the
// shown schedules come from the preferences file.
std::vector<std::string>& VkcalShowOptions();

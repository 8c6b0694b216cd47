#pragma once
// The date shown in column 0 of the schedule list and the week view (UTF-8).

#include <cstdint>
#include <string>

#include "model/LocaleTexts.h"

// Long dates: the locale's long date, with day names followed by the full day name. Otherwise the
// short date, with day names followed by the abbreviated day name. Empty for a day out of range.
std::string DayText(std::int32_t day, bool longDates, bool showDayNames,
                    const tLocaleTexts& locale);

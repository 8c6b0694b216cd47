/*
 * Formats a day count as the editor's date text: the locale's long or short date, followed, when
 * showDayNames is set, by a space and the matching day name for DayOfWeek (1 Sunday .. 7
 * Saturday).
 */
#include "model/DayText.h"

#include "model/DayCount.h"

std::string DayText(std::int32_t day, bool longDates, bool showDayNames,
                    const tLocaleTexts& locale) {
    if (day < MinDayCount || day > MaxDayCount) {
        return {};
    }
    const tDate date = DecodeDay(day);
    std::string text = longDates ? locale.LongDateText(date) : locale.ShortDateText(date);
    if (showDayNames) {
        const int dayOfWeek = DayOfWeek(day);
        text += ' ';
        text += longDates ? locale.LongDayName(dayOfWeek) : locale.ShortDayName(dayOfWeek);
    }
    return text;
}

#pragma once
// First-start column widths of the list grids. The stored defaults were chosen for one font and
// one locale; elsewhere they cut the longest date or time ("Wednesday, September 30, 2026",
// "12:00 PM") or a header text ("Repeats on..."). Widths the user has set are never touched.

#include <array>
#include <cstdint>

#include "prefs/PrefsRec.h"

class QFont;
class tLocaleTexts;

// The least width of each column that shows, in font, the header texts, the widest date of the
// date style in column 0 and the widest time in column 2.
std::array<std::int32_t, 5> LeastColumnWidths(const QFont& font, bool longDates, bool showDayNames,
                                              const tLocaleTexts& locale);

// When the view's widths did not come from the preferences file, widens every column of both
// width sets that is narrower than LeastColumnWidths in the view's own font. Nothing is narrowed.
void FitDefaultColumnWidths(tListViewPrefs& view, bool showDayNames, const tLocaleTexts& locale);

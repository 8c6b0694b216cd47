#pragma once
// The order of the schedule editor's entries: by day and minute of the day (comparing the two
// parts rather than the stored double, so entries before 1900 and times that differ in the last
// bit order as they read), an untimed entry before a timed one at the same moment, then (names
// schedules) by the row of the first name in the names file ("unknown" first), then (no-name and
// one-name schedules) by event text ignoring case in the locale's collation.

#include <cstdint>

#include "model/LocaleTexts.h"
#include "model/Records.h"

// Negative, 0 or positive as a comes before, together with or after b.
int CompareEditorEntries(const tGameRec& a, const tGameRec& b, std::int32_t kind,
                         const tNamesIndexArray& indexByID, const tLocaleTexts& locale);

// Sorts games into that order; entries that compare equal keep their list order. Keys are taken
// once per entry and only entries that tie on them are compared by text.
void SortEditorGames(tGameList& games, std::int32_t kind, const tNamesIndexArray& indexByID,
                     const tLocaleTexts& locale);

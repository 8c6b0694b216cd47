#pragma once
// Imported entries are saved in date order, as the schedule editor saves them: readers take a
// schedule's first and last year from its first and last entry.

#include "model/Records.h"

// By day, an entry without a time first, then by minute of the day; ties keep their order.
void SortImportedGames(tGameList& games);

#pragma once
// The order of the master schedule's entries.
//
// Entries are ordered by moment (day, then time of day; an entry without a time comes before one
// at 12:00 AM), then by the row of the first name in the schedule's names file (unknown names,
// row 0, first), then by text ignoring case in the locale's collation. An entry without names
// counts as row 0 and a two-name entry has no text. Comparing no-name texts against one-name rows
// pairwise would not be transitive when kinds mix at one moment, and a sort over such a relation
// may order arbitrarily or run out of bounds; this order is the same for entries of one kind and
// for one-name against two-name entries, and is always a consistent order.

#include <cstdint>

#include "model/LocaleTexts.h"
#include "model/Records.h"

// The row of an entry's first name in its own schedule's names (0 for no-name entries, unknown
// names and entries of no loaded schedule).
std::int32_t FirstNameRow(const tMasterSchedule& master, const tGameRec& entry);

// Row of A's first name minus row of B's.
std::int32_t Compare2Games(const tMasterSchedule& master, const tGameRec& a, const tGameRec& b);

// Negative, 0 or positive as A comes before, together with or after B.
int CompareEntries(const tMasterSchedule& master, const tLocaleTexts& locale, const tGameRec& a,
                   const tGameRec& b);

// Sorts master.Games into the CompareEntries order. Entries that compare equal keep their list
// order. Collation is asked only for entries that tie on moment and row, once per distinct text.
void SortMasterGames(tMasterSchedule& master, const tLocaleTexts& locale);

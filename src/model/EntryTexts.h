#pragma once
// The texts an entry is shown with in the schedule list, the week view and the clipboard copy.
// Results are UTF-8; the records' Windows-1252 names, texts and tag captions are converted here.

#include <cstdint>
#include <string>

#include "model/LocaleTexts.h"
#include "model/Records.h"

// Which name list shows names: the "Names" preference.
constexpr int NamesOptionPlace = 1;
constexpr int NamesOptionTeam = 2;
constexpr int NamesOptionCombined = 3;

// The name list of a schedule chosen by the names option (any other value: combined names).
const std::vector<std::string>& NamesOptionList(const tIndSchedInfo& info, int namesOption);

// The name of an ID in a schedule, as the names option shows it; an ID not in the names file
// shows row 0 ("unknown").
std::string NameText(const tIndSchedInfo& info, std::int32_t id, int namesOption);

// "Name: text" / "Name" (one name), "First at Second" (two names) or the text (no names).
std::string EntryDescription(const tMasterSchedule& master, const tGameRec& entry, int namesOption);
// The time in the locale's short format; empty for an entry without a time.
std::string EntryTimeText(const tGameRec& entry, const tLocaleTexts& locale);
// The captions of the entry's tags in tag order, joined with "; ".
std::string EntryTagText(const tMasterSchedule& master, const tGameRec& entry);
// Empty (once), short day name (weekly), "Day 15" (monthly), "Jan 1" (yearly) or "error".
std::string EntryRepeatText(const tGameRec& entry, const tLocaleTexts& locale);

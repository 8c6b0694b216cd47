#pragma once
// The texts of the schedule editor's entry grid (UTF-8): its columns per kind, the date, repeat
// and tag cells.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "model/LocaleTexts.h"
#include "model/Records.h"

// Where each column of the grid is for a kind; -1 where the kind has none.
struct tEditorColumns {
    int Count = 6;
    int Name1 = -1;
    int Name2 = -1;
    int Event = 1;
    int Date = 2;
    int Time = 3;
    int Tags = 4;
    int Repeat = 5;
};
tEditorColumns EditorColumns(std::int32_t kind);
// The titles of row 0.
std::vector<std::string> EditorColumnTitles(std::int32_t kind);

// "5 Sep 2001 Wed": day without leading zero, short month name, year, short day name.
std::string EditorDateText(std::int32_t day, const tLocaleTexts& locale);

// The repeat cell of a repeat choice (tRepeatChoice) on a day: empty, short day name,
// "Day 5" or "Sep 5".
std::string RepeatCellText(int repeatChoice, std::int32_t day, const tLocaleTexts& locale);

// The captions (Windows-1252) of the set tags in tag order joined by "; ", as UTF-8.
std::string MakeTagStrings(const std::array<std::string, 6>& captions,
                           const std::array<bool, 6>& set);
// The same for the tag bits of flags.
std::string MakeTagStrings(const std::array<std::string, 6>& captions, std::uint32_t flags);

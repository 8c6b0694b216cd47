#pragma once
// The preferences that decide how the schedule list and the week view write their cells.

#include "model/EntryTexts.h"

struct tListTextOptions {
    int NamesOption = NamesOptionPlace;  // the "Names" preference
    bool LongDates = false;
    bool ShowDayNames = false;
};

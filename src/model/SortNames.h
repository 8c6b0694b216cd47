#pragma once
// Sorting the names editor's rows by one column.

#include "model/NamesTable.h"

// Orders the rows by the names of column (1-3), ascending by Windows-1252 byte values, without
// locale rules: capital Z comes before small a, and accented letters after all ASCII. Rows keep
// their IDs; rows with equal names keep their order. True when any row moved.
bool SortNames(tNamesTable& table, int column);

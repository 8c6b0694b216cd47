#pragma once
// Names files as CSV: columns "ID", "First/Place", "Last/Team", "Combined", UTF-8 with a header.

#include <cstdint>
#include <string>
#include <vector>

#include "model/NamesFile.h"

// The rows in order (without the "unknown" row 0).
std::string NamesToCsv(const std::vector<tNameRow>& rows);

struct tNamesCsvImport {
    std::vector<tNameRow> Rows;
    std::int32_t NextNameID = 1;
};

// Reads rows: an ID given in the file is kept, a row without one gets a fresh ID above every ID
// of the file; an empty Combined is built as "First Last". The header needs "First/Place" and
// "Last/Team"; "ID" and "Combined" may be left out. False, with one line per bad row in
// problems (UTF-8), when any row cannot be taken as it stands; nothing is to be saved then.
bool NamesFromCsv(const std::string& csv, tNamesCsvImport& result,
                  std::vector<std::string>& problems);

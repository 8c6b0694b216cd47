/*
 * Converts names rows to and from CSV with the header "ID, First/Place, Last/Team, Combined".
 * Export writes one line per row, turning stored Windows-1252 into UTF-8. Import finds columns by
 * header name, so column order is free and ID and Combined may be left out. Each row is checked
 * and every problem is collected rather than stopping at the first; IDs for rows without one are
 * handed out only after all given IDs are known. Import fails whenever any problem was recorded,
 * even if other rows were good.
 */
#include "interchange/NamesCsv.h"

#include <charconv>
#include <set>

#include "interchange/CsvText.h"
#include "model/Cp1252.h"
#include "model/NamesTable.h"

namespace {

const char* const kId = "ID";
const char* const kPlace = "First/Place";
const char* const kTeam = "Last/Team";
const char* const kCombined = "Combined";

// A name cell as stored text; false with problem set when it cannot be one.
bool NameCell(const tCsvRecord& record, int column, const char* header, std::string& cp1252,
              std::vector<std::string>& problems) {
    const std::string utf8 = CsvCell(record, column);
    // The encoding is checked first, then IsNameText checks length and line breaks on the
    // Windows-1252 form.
    if (!Utf8ToCp1252(utf8, cp1252)) {
        problems.push_back(CsvProblem(record, std::string(header) + " \"" + utf8 +
                                                  "\" holds characters Windows-1252 cannot hold"));
        return false;
    }
    if (!IsNameText(cp1252)) {
        problems.push_back(CsvProblem(
            record, std::string(header) + " is longer than 256 characters or holds a line break"));
        return false;
    }
    return true;
}

}  // namespace

std::string NamesToCsv(const std::vector<tNameRow>& rows) {
    std::string csv = CsvLine({kId, kPlace, kTeam, kCombined});
    for (const tNameRow& row : rows) {
        csv += CsvLine({std::to_string(row.ID), Cp1252ToUtf8(row.Place), Cp1252ToUtf8(row.Team),
                        Cp1252ToUtf8(row.Combined)});
    }
    return csv;
}

bool NamesFromCsv(const std::string& csv, tNamesCsvImport& result,
                  std::vector<std::string>& problems) {
    result = {};
    problems.clear();
    std::vector<tCsvRecord> records;
    if (!ParseCsvTable(csv, records, problems)) {
        return false;
    }
    const std::vector<std::string>& header = records[0].Fields;
    const int id = CsvColumn(header, kId);
    const int place = CsvColumn(header, kPlace);
    const int team = CsvColumn(header, kTeam);
    const int combined = CsvColumn(header, kCombined);
    // Only these two columns are required; ID and Combined may be missing.
    if (place < 0 || team < 0) {
        problems.push_back("the header row needs the columns \"First/Place\" and \"Last/Team\"");
        return false;
    }
    std::set<std::int32_t> ids;
    std::vector<std::size_t> withoutId;
    std::int32_t largest = 0;
    for (std::size_t r = 1; r < records.size(); ++r) {
        const tCsvRecord& record = records[r];
        if (CsvRecordIsEmpty(record)) {
            continue;
        }
        tNameRow row;
        const std::string idText = CsvCell(record, id);
        if (!idText.empty()) {
            // from_chars takes no spaces or '+'. "12abc" fails the end check, "-3" fails the
            // range, and a value too big for int32 sets ec.
            const auto [end, ec] =
                std::from_chars(idText.data(), idText.data() + idText.size(), row.ID);
            if (ec != std::errc() || end != idText.data() + idText.size() || row.ID < 1 ||
                row.ID > MaxNextNameID) {
                problems.push_back(CsvProblem(record, "ID \"" + idText +
                                                          "\" is not a whole number from 1 to " +
                                                          std::to_string(MaxNextNameID)));
                continue;
            }
            // A repeated ID rejects the later row; the first row with that ID stays.
            if (!ids.insert(row.ID).second) {
                problems.push_back(CsvProblem(record, "ID " + idText + " is used more than once"));
                continue;
            }
            largest = std::max(largest, row.ID);
        }
        // All three cells are checked even after one fails, since NameCell is called before the &&
        // test. Each row therefore lists all of its problems.
        bool ok = NameCell(record, place, kPlace, row.Place, problems);
        ok = NameCell(record, team, kTeam, row.Team, problems) && ok;
        ok = NameCell(record, combined, kCombined, row.Combined, problems) && ok;
        if (!ok) {
            continue;
        }
        if (row.Place.empty() || row.Team.empty()) {
            problems.push_back(
                CsvProblem(record, "a row needs a First/Place and a Last/Team name"));
            continue;
        }
        // An empty Combined is built from Place and Team in first-last order, then checked again
        // because the joined text can exceed the limit.
        if (row.Combined.empty()) {
            row.Combined = CombinedName(cmFirstLast, row.Place, row.Team, row.Combined);
            if (!IsNameText(row.Combined)) {
                problems.push_back(CsvProblem(record, "the combined name would be too long"));
                continue;
            }
        }
        // ID 0 means none was given; the row's position in Rows is remembered so it can be
        // numbered later.
        if (row.ID == 0) {
            withoutId.push_back(result.Rows.size());
        }
        result.Rows.push_back(std::move(row));
    }
    // A table with only empty rows fails with this message; it is not added when other problems
    // already explain the failure.
    if (result.Rows.empty() && problems.empty()) {
        problems.push_back("there are no names in the file");
    }
    // Fresh IDs above every ID the file gives, in row order.
    for (std::size_t index : withoutId) {
        if (largest >= MaxNextNameID) {
            problems.push_back("there are more names than IDs left");
            break;
        }
        // Once largest reaches MaxNextNameID, the remaining rows keep ID 0, but the recorded
        // problem makes the import fail.
        result.Rows[index].ID = ++largest;
    }
    result.NextNameID = largest + 1;
    return problems.empty();
}

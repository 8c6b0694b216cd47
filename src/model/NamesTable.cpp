/*
 * Implements the names editor's table with three pieces of state. rows_ holds the editable rows,
 * each with its permanent ID. nextNameID_ is the ID that the next added or inserted row takes.
 * reference_ copies the rows as last opened or saved. StartNew and Open set up all three, the
 * editing calls change rows_ and nextNameID_, MarkSaved copies rows_ into reference_, and
 * ModifiedNamesNotSaved compares the two.
 */
#include "model/NamesTable.h"

#include <algorithm>
#include <stdexcept>

#include "model/Errors.h"

namespace {

// Maps columns 1 to 3 to a tNameRow member; any other column throws std::out_of_range, so Name and
// SetName cannot reach a wrong field.
std::string tNameRow::*ColumnMember(int column) {
    switch (column) {
        case 1:
            return &tNameRow::Place;
        case 2:
            return &tNameRow::Team;
        case 3:
            return &tNameRow::Combined;
        default:
            throw std::out_of_range("names column");
    }
}

bool SameNames(const tNameRow& a, const tNameRow& b) {
    return a.Place == b.Place && a.Team == b.Team && a.Combined == b.Combined;
}

bool Blank(const tNameRow& row) {
    return row.Place.empty() && row.Team.empty() && row.Combined.empty();
}

}  // namespace

bool IsNameText(const std::string& cp1252) {
    // The size counts bytes, and Windows-1252 uses one byte per character, so 256 characters fit.
    return cp1252.size() <= MaxNameLength && cp1252.find_first_of("\r\n") == std::string::npos;
}

std::string CombinedName(int mode, const std::string& first, const std::string& last,
                         const std::string& combined) {
    switch (mode) {
        case cmFirstLast:
            return first + " " + last;
        case cmLastFirst:
            return last + ", " + first;
        default:
            return combined;
    }
}

void tNamesTable::StartNew() {
    rows_.assign(1, tNameRow{1, "", "", ""});
    nextNameID_ = 2;
    reference_.clear();
}

void tNamesTable::Open(const std::vector<std::string>& placeNames,
                       const std::vector<std::string>& teamNames,
                       const std::vector<std::string>& combinedNames, const tNamesIndexArray& index,
                       std::int32_t storedNext) {
    rows_.clear();
    const std::size_t count =
        std::min({placeNames.size(), teamNames.size(), combinedNames.size(), index.size()});
    std::int32_t largest = 0;
    // Starts at 1 to skip the "unknown" entry. count is the shortest list, so extra entries in
    // longer lists are dropped.
    for (std::size_t r = 1; r < count; ++r) {
        rows_.push_back({index[r][0], placeNames[r], teamNames[r], combinedNames[r]});
        largest = std::max(largest, index[r][0]);
    }
    reference_ = rows_;
    // An ID at the very top leaves no next ID: the table is full.
    nextNameID_ = largest > MaxNextNameID ? largest : std::max(storedNext, largest + 1);
    if (rows_.empty()) {
        // At least 1, so an empty file with a stored next of 0 gives the row ID 1 and the next ID
        // 2.
        rows_.push_back({std::max<std::int32_t>(nextNameID_, 1), "", "", ""});
        nextNameID_ = rows_[0].ID + 1;
    }
}

const std::string& tNamesTable::Name(int row, int column) const {
    return Row(row).*ColumnMember(column);
}

bool tNamesTable::SetName(int row, int column, const std::string& text) {
    if (!IsNameText(text)) {
        return false;
    }
    rows_.at(static_cast<std::size_t>(row)).*ColumnMember(column) = text;
    return true;
}

bool tNamesTable::AddRow() {
    return InsertRow(RowCount());
}

bool tNamesTable::InsertRow(int row) {
    // The counter is checked before use, so MaxNextNameID itself is still handed out, and the call
    // after that fails.
    if (nextNameID_ > MaxNextNameID) {
        SayError(-43);
        return false;
    }
    // Positions beyond either end are clamped, so any row number inserts; RowCount() appends.
    const int at = std::clamp(row, 0, RowCount());
    rows_.insert(rows_.begin() + at, tNameRow{nextNameID_, "", "", ""});
    ++nextNameID_;
    return true;
}

void tNamesTable::DeleteRow(int row) {
    // The table never becomes empty: the last remaining row is emptied and keeps its ID.
    if (RowCount() == 1) {
        ClearRow(0);
        return;
    }
    rows_.erase(rows_.begin() + std::clamp(row, 0, RowCount() - 1));
}

void tNamesTable::ClearRow(int row) {
    tNameRow& target = rows_.at(static_cast<std::size_t>(row));
    target.Place.clear();
    target.Team.clear();
    target.Combined.clear();
}

void tNamesTable::MoveRow(int from, int to) {
    const int last = RowCount() - 1;
    from = std::clamp(from, 0, last);
    to = std::clamp(to, 0, last);
    const auto first = rows_.begin();
    if (from < to) {
        // Example, from 1 to 3: A B C D becomes A C D B.
        std::rotate(first + from, first + from + 1, first + to + 1);
    } else if (to < from) {
        // Example, from 3 to 1: A B C D becomes A D B C.
        std::rotate(first + to, first + from, first + from + 1);
    }
}

void tNamesTable::Reorder(const std::vector<int>& order) {
    std::vector<tNameRow> moved;
    moved.reserve(rows_.size());
    for (const int from : order) {
        // rows_.at throws std::out_of_range for a position past the old row count; the length of
        // order sets the new row count.
        moved.push_back(std::move(rows_.at(static_cast<std::size_t>(from))));
    }
    rows_ = std::move(moved);
}

bool tNamesTable::OnlyOneBlankLine() const {
    return rows_.size() == 1 && Blank(rows_[0]);
}

void tNamesTable::MarkSaved() {
    reference_ = rows_;
}

bool tNamesTable::ModifiedNamesNotSaved() const {
    if (reference_.empty()) {
        // With no reference, only a typed name counts as a change; blank rows added to a new table
        // do not.
        return std::any_of(rows_.begin(), rows_.end(),
                           [](const tNameRow& row) { return !Blank(row); });
    }
    // The four-iterator form also compares lengths, so an added or deleted row counts even when
    // every name matches.
    return !std::equal(reference_.begin(), reference_.end(), rows_.begin(), rows_.end(), SameNames);
}

void tNamesTable::CombineNames(int mode, tProgress& progress) {
    for (tNameRow& row : rows_) {
        // CombinedName reads Place and Team; for cmNeither or an unknown mode it returns the row's
        // own Combined unchanged.
        row.Combined = CombinedName(mode, row.Place, row.Team, row.Combined);
        progress.IncProgressBar();
    }
}

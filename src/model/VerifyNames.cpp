/*
 * Checks the names table in two passes. FindNamesFailure finds the earliest empty name or
 * cross-row duplicate; VerifyNames then asks about each row that uses one name in two of its own
 * columns. Names are compared through Cp1252Upper. Each column's next-same-row table is built in
 * one backward hash pass. CombineNames runs before the checks, so they see the names as it leaves
 * them.
 */
#include "model/VerifyNames.h"

#include <algorithm>
#include <array>
#include <limits>
#include <unordered_map>
#include <vector>

#include "model/Cp1252.h"
#include "model/Cp1252Upper.h"
#include "model/Errors.h"
#include "model/Prompts.h"

namespace {

constexpr int NoRow = std::numeric_limits<int>::max();
constexpr std::array<int, 3> DuplicateErrors = {-24, -23, -22};

// For each row, the nearest later row whose name in column is the same ignoring case (NoRow
// when none). Empty names never match: a row with one fails before duplicates are looked at.
std::vector<int> NextSameRows(const tNamesTable& table, int column) {
    std::vector<int> next(static_cast<std::size_t>(table.RowCount()), NoRow);
    std::unordered_map<std::string, int> seen;
    // Walking backward, the map holds the nearest later row for each upper-cased name; a repeat
    // records it in next and then takes its place. With rows "A", "b", "a", row 2 is stored first,
    // row 0 then finds it, so next[0] = 2.
    for (int r = table.RowCount() - 1; r >= 0; --r) {
        const std::string& name = table.Name(r, column);
        if (name.empty()) {
            continue;
        }
        auto [it, added] = seen.try_emplace(Cp1252Upper(name), r);
        if (!added) {
            next[static_cast<std::size_t>(r)] = it->second;
            it->second = r;
        }
    }
    return next;
}

bool SameIgnoringCase(const std::string& a, const std::string& b) {
    // Lengths are compared first, so names of different sizes skip the upper-casing.
    return a.size() == b.size() && Cp1252Upper(a) == Cp1252Upper(b);
}

void Call(const std::function<void()>& hook) {
    if (hook) {
        hook();
    }
}

}  // namespace

std::optional<tNamesFailure> FindNamesFailure(const tNamesTable& table, bool allowDuplicates) {
    // With duplicates allowed, next stays empty; it is never indexed, because that branch
    // continues before reading it.
    std::array<std::vector<int>, 3> next;
    if (!allowDuplicates) {
        for (int c = 1; c <= 3; ++c) {
            next[static_cast<std::size_t>(c - 1)] = NextSameRows(table, c);
        }
    }
    for (int r = 0; r < table.RowCount(); ++r) {
        for (int c = 1; c <= 3; ++c) {
            // Within a row, a missing name is reported before any duplicate, and earlier rows
            // always win over later ones.
            if (table.Name(r, c).empty()) {
                return tNamesFailure{-21, r, c};
            }
        }
        if (allowDuplicates) {
            continue;
        }
        // The first later row sharing any name decides; of its shared names, the first column.
        int later = NoRow;
        // If row 0's next rows are {5, 3, 3}, later is 3. Columns 2 and 3 tie, and column 2 is
        // reported with error -23.
        for (const auto& column : next) {
            later = std::min(later, column[static_cast<std::size_t>(r)]);
        }
        for (int c = 1; c <= 3 && later != NoRow; ++c) {
            if (next[static_cast<std::size_t>(c - 1)][static_cast<std::size_t>(r)] == later) {
                return tNamesFailure{DuplicateErrors[static_cast<std::size_t>(c - 1)], r, c};
            }
        }
    }
    return std::nullopt;
}

std::optional<tSameRowName> FindSameRowName(const tNameRow& row) {
    if (SameIgnoringCase(row.Place, row.Team)) {
        return tSameRowName{1, row.Place, "Place and Team"};
    }
    if (SameIgnoringCase(row.Team, row.Combined)) {
        return tSameRowName{2, row.Team, "Team and Complete"};
    }
    if (SameIgnoringCase(row.Place, row.Combined)) {
        return tSameRowName{3, row.Place, "Place and Complete"};
    }
    return std::nullopt;
}

std::string SameRowQuestion(const tSameRowName& same) {
    return Cp1252ToUtf8(same.Name) + " is used for the " + same.Pair + " names?  Is this OK?";
}

bool VerifyNames(const std::string& description, tNamesTable& table, int combineMode,
                 bool allowDuplicates, tProgress& progress, const tVerifyHooks& hooks) {
    if (description.empty()) {
        SayError(-42);
        Call(hooks.FocusDescription);
        return false;
    }
    const int maximum = 2 * table.RowCount() + 3;
    progress.SetMaximum(maximum);
    progress.SetPosition(0);
    progress.SetText(" Examining Names...");
    progress.Show();
    // The bar is hidden before a cell is shown, so the grid can be seen behind the error or
    // question.
    const auto showCell = [&](int row, int column) {
        progress.Hide();
        if (hooks.ShowCell) {
            hooks.ShowCell(row, column);
        }
    };

    table.CombineNames(combineMode, progress);
    if (const auto failure = FindNamesFailure(table, allowDuplicates)) {
        showCell(failure->Row, failure->Column);
        SayError(failure->Error);
        Call(hooks.FocusGrid);
        return false;
    }
    if (!allowDuplicates) {
        for (int r = 0; r < table.RowCount(); ++r) {
            progress.IncProgressBar();
            const auto same = FindSameRowName(table.Row(r));
            if (!same) {
                continue;
            }
            showCell(r, same->Column);
            // A No ends the check. A Yes shows the bar again and moves on, so every same-name row
            // is asked about in turn.
            if (!CurrentPrompts().AskYesNo(ConfirmCaption(1), SameRowQuestion(*same))) {
                Call(hooks.FocusGrid);
                return false;
            }
            progress.Show();
        }
    }
    // The bar is completed only on full success. The failure paths leave it hidden through
    // showCell, and the -42 path never shows it.
    progress.SetPosition(maximum);
    progress.Hide();
    return true;
}

/*
 * Checks that no name ID appears twice on one day in a schedule's entry list. FindTeamConflicts
 * cuts the list into runs of equal day and passes each run of two or more to ConflictsInDay.
 * ConflictsInDay reports each entry's nearest later clash through the callback until the callback
 * returns false. FindTeamConflict keeps only the first clash. ExamineSchedule sorts the entries
 * first, because the day runs only hold when entries of one day are adjacent. It then maps the
 * clash to grid rows, upper-cases the two names and reports error -37.
 */
#include "model/ExamineSchedule.h"

#include <algorithm>
#include <functional>
#include <unordered_map>
#include <vector>

#include "model/Cp1252.h"
#include "model/Cp1252Upper.h"
#include "model/DayCount.h"
#include "model/Errors.h"

namespace {

// Tells found the first later entry of the day that shares a name with each entry of one day's
// entries [first, last), in list order, until found returns false; false then.
bool ConflictsInDay(const tGameList& games, std::size_t first, std::size_t last,
                    const std::function<bool(const tTeamConflict&)>& found) {
    // Every position naming an ID, in list order, and how far each ID's list has been passed.
    std::unordered_map<std::int32_t, std::vector<std::size_t>> positions;
    // An entry whose two names share one ID is recorded once, so its position never appears twice
    // in that ID's list.
    for (std::size_t i = first; i < last; ++i) {
        positions[games[i]->Name1ID].push_back(i);
        if (games[i]->Name2ID != games[i]->Name1ID) {
            positions[games[i]->Name2ID].push_back(i);
        }
    }
    // passed is a forward-only cursor into each ID's position list. Since g only grows, the whole
    // day costs one pass over the positions.
    std::unordered_map<std::int32_t, std::size_t> passed;
    const auto nextAfter = [&](std::int32_t id, std::size_t g) -> std::size_t {
        const std::vector<std::size_t>& list = positions[id];
        std::size_t& at = passed[id];
        // Positions up to and including g are skipped, so an entry never clashes with itself.
        while (at < list.size() && list[at] <= g) {
            ++at;
        }
        return at < list.size() ? list[at] : last;
    };
    for (std::size_t g = first; g + 1 < last; ++g) {
        const tGameRec& a = *games[g];
        // The nearest later entry sharing either name. For example, with A-B at 0, C-A at 2 and
        // B-D at 4, entry 0 gives min(2, 4) = 2.
        const std::size_t h = std::min(nextAfter(a.Name1ID, g), nextAfter(a.Name2ID, g));
        if (h == last) {
            continue;
        }
        const tGameRec& b = *games[h];
        // The default 3/3 covers the one case not tested below: b's second name equals a's second
        // name. When both of a's names are shared, the first test that matches decides the
        // columns.
        tTeamConflict conflict{static_cast<int>(g), static_cast<int>(h), 3, 3};
        if (b.Name1ID == a.Name1ID) {
            conflict.ColumnA = 1;
            conflict.ColumnB = 1;
        } else if (b.Name2ID == a.Name1ID) {
            conflict.ColumnA = 1;
            conflict.ColumnB = 3;
        } else if (b.Name1ID == a.Name2ID) {
            conflict.ColumnA = 3;
            conflict.ColumnB = 1;
        }
        if (!found(conflict)) {
            return false;
        }
    }
    return true;
}

}  // namespace

void FindTeamConflicts(const tGameList& games, tProgress& progress,
                       const std::function<bool(const tTeamConflict&)>& found) {
    std::size_t looked = 0;
    for (std::size_t first = 0; first < games.size();) {
        // Relies on the list being sorted by day: an out-of-order entry would start a new run.
        const std::int32_t day = DayPart(games[first]->DateTime);
        std::size_t last = first;
        while (last < games.size() && DayPart(games[last]->DateTime) == day) {
            ++last;
            // The count runs across all days, so the bar moves once per ten entries overall.
            if (++looked % 10 == 0) {
                progress.IncProgressBarTen();
            }
        }
        // A false from the callback ends the whole walk, not just this day.
        if (last - first > 1 && !ConflictsInDay(games, first, last, found)) {
            return;
        }
        first = last;
    }
}

std::optional<tTeamConflict> FindTeamConflict(const tGameList& games, tProgress& progress) {
    std::optional<tTeamConflict> first;
    // Returning false after storing the conflict stops the walk at the first one.
    FindTeamConflicts(games, progress, [&](const tTeamConflict& conflict) {
        first = conflict;
        return false;
    });
    return first;
}

std::string ConflictDetail(const std::string& name, int rowA, int rowB) {
    return name + ": Games " + std::to_string(rowA) + " and " + std::to_string(rowB);
}

bool ExamineSchedule(tEditorSchedule& schedule, tEditorRows& rows, const tLocaleTexts& locale,
                     tProgress& progress, tGridCell& selected) {
    progress.SetText(" Verifying no team plays 2 games on same day...");
    // The bar is forced to its maximum afterwards whatever was reached.
    const int maximum = rows.RowCount() + 3;
    progress.SetMaximum(maximum);
    progress.SetPosition(0);
    progress.Show();
    schedule.Sort(locale);
    // Redisplaying after the sort keeps the grid rows in list order, so a list position plus one
    // is its row.
    rows.RedisplayAll();
    const std::optional<tTeamConflict> conflict =
        FindTeamConflict(schedule.Schedule.Games, progress);
    progress.SetPosition(maximum);
    progress.Hide();
    if (!conflict) {
        return true;
    }
    // Positions are zero-based; rows are one higher, which Entry(row - 1) undoes.
    const int rowA = conflict->PositionA + 1;
    const int rowB = conflict->PositionB + 1;
    // The detail reads the name before it is upper-cased, so the message keeps the name's own
    // case.
    const std::string detail = ConflictDetail(rows.Cell(rowA, conflict->ColumnA), rowA, rowB);
    const auto upper = [&](int row, int column) {
        const tGameRec& game = schedule.Entry(row - 1);
        const std::int32_t id = column == 1 ? game.Name1ID : game.Name2ID;
        rows.SetCell(row, column, Cp1252ToUtf8(Cp1252Upper(schedule.NameOf(id))));
    };
    upper(rowA, conflict->ColumnA);
    upper(rowB, conflict->ColumnB);
    SayError(-37, detail);
    // The cell of the later entry's shared name is selected.
    selected = {rowB, conflict->ColumnB};
    return false;
}

#pragma once
// Examine: the check that no team of a two-name schedule plays twice on one day.

#include <functional>
#include <optional>

#include "model/EditorRows.h"
#include "model/GridSearch.h"
#include "model/LocaleTexts.h"
#include "model/Progress.h"
#include "model/Records.h"

// Two entries on one day sharing a name: list positions (a before b) and the grid columns (1 or
// 3) where the shared name shows in each row.
struct tTeamConflict {
    int PositionA = 0;
    int PositionB = 0;
    int ColumnA = 0;
    int ColumnB = 0;
    friend bool operator==(const tTeamConflict&, const tTeamConflict&) = default;
};

// The first conflict of entries sorted by day, as comparing each entry with every later entry
// of its day in turn would find it (first name against first, second against first, first
// against second, second against second). Names are compared by ID (two "unknown" names of one
// ID collide too); inactive entries take part. Each day costs one pass over its entries, so a
// crowded day is not compared pair by pair. The progress advances by ten every ten entries.
std::optional<tTeamConflict> FindTeamConflict(const tGameList& games, tProgress& progress);

// Every conflict in that order: for each entry, the first later entry of its day that shares a
// name with it, until found returns false.
void FindTeamConflicts(const tGameList& games, tProgress& progress,
                       const std::function<bool(const tTeamConflict&)>& found);

// The detail of error -37: "Miami: Games 3 and 5".
std::string ConflictDetail(const std::string& name, int rowA, int rowB);

// The whole check: sorts the entries, redisplays every row, looks for a conflict with the
// progress window showing. On a conflict the two names are upper-cased in the grid (display
// only), -37 is reported with the detail, selected := the cell of the later entry's name, and
// the result is false.
bool ExamineSchedule(tEditorSchedule& schedule, tEditorRows& rows, const tLocaleTexts& locale,
                     tProgress& progress, tGridCell& selected);

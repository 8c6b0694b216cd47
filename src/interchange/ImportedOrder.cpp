#include "interchange/ImportedOrder.h"

#include <algorithm>
#include <tuple>

#include "model/DayCount.h"

void SortImportedGames(tGameList& games) {
    // Day and minute rather than the stored double: before 1900 the time counts backwards.
    auto key = [](const tGameRec& g) {
        return std::make_tuple(DayPart(g.DateTime), (g.Flags & gfNoTime) == 0,
                               MinuteOfDay(g.DateTime));
    };
    std::stable_sort(games.begin(), games.end(),
                     [&](const auto& a, const auto& b) { return key(*a) < key(*b); });
}

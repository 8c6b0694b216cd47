/*
 * The pairwise comparison and the sort build the same key tuple per entry, and fall back to locale
 * text comparison only for equal keys, never for two-name schedules. The sort takes keys once,
 * stable-sorts a permutation of indices, and then reorders each run of equal keys by converted
 * text. Finally it moves the entries into a new list in that order.
 */
#include "model/CompareEditorEntries.h"

#include <algorithm>
#include <numeric>
#include <tuple>

#include "model/Cp1252.h"
#include "model/DayCount.h"

namespace {

// Day, minute of the day, timed (untimed first) and name row: everything but the text.
using tEntryKey = std::tuple<std::int32_t, int, int, std::int32_t>;

tEntryKey KeyOf(const tGameRec& game, std::int32_t kind, const tNamesIndexArray& indexByID) {
    // A clear gfNoTime flag means timed; timed gives 1, which sorts after untimed 0 in the tuple
    // comparison.
    const bool timed = (game.Flags & gfNoTime) == 0;
    // No-name schedules give every entry row 0, so name rows never split them.
    const std::int32_t row = kind == skNoName ? 0 : FindNameRow(indexByID, game.Name1ID);
    return {DayPart(game.DateTime), MinuteOfDay(game.DateTime), timed ? 1 : 0, row};
}

}  // namespace

int CompareEditorEntries(const tGameRec& a, const tGameRec& b, std::int32_t kind,
                         const tNamesIndexArray& indexByID, const tLocaleTexts& locale) {
    // An entry compared with itself is equal without computing keys.
    if (&a == &b) {
        return 0;
    }
    const tEntryKey keyA = KeyOf(a, kind, indexByID);
    const tEntryKey keyB = KeyOf(b, kind, indexByID);
    if (keyA != keyB) {
        return keyA < keyB ? -1 : 1;
    }
    if (kind == skTwoName) {
        return 0;
    }
    const int byText = locale.CompareText(Cp1252ToUtf8(a.EventText), Cp1252ToUtf8(b.EventText));
    // The locale's result is reduced to -1, 0 or 1.
    return byText < 0 ? -1 : (byText > 0 ? 1 : 0);
}

void SortEditorGames(tGameList& games, std::int32_t kind, const tNamesIndexArray& indexByID,
                     const tLocaleTexts& locale) {
    const std::size_t count = games.size();
    std::vector<tEntryKey> keys(count);
    for (std::size_t i = 0; i < count; ++i) {
        keys[i] = KeyOf(*games[i], kind, indexByID);
    }
    std::vector<std::size_t> order(count);
    // Sorting indices instead of entries keeps each key tied to its entry's original position.
    std::iota(order.begin(), order.end(), std::size_t{0});
    std::stable_sort(order.begin(), order.end(),
                     [&](std::size_t x, std::size_t y) { return keys[x] < keys[y]; });
    if (kind != skTwoName) {
        // Only entries that tie on everything else are ordered by text, run by run.
        for (std::size_t first = 0; first < count;) {
            std::size_t last = first + 1;
            while (last < count && keys[order[last]] == keys[order[first]]) {
                ++last;
            }
            if (last - first > 1) {
                std::vector<std::pair<std::string, std::size_t>> run;
                for (std::size_t i = first; i < last; ++i) {
                    // Each entry's text is converted once and paired with its index, so the
                    // comparator does no conversion.
                    run.emplace_back(Cp1252ToUtf8(games[order[i]]->EventText), order[i]);
                }
                std::stable_sort(run.begin(), run.end(), [&](const auto& x, const auto& y) {
                    return locale.CompareText(x.first, y.first) < 0;
                });
                for (std::size_t i = first; i < last; ++i) {
                    order[i] = run[i - first].second;
                }
            }
            first = last;
        }
    }
    tGameList sorted;
    sorted.reserve(count);
    for (std::size_t i : order) {
        // Each entry is moved out of games in the new order, and the emptied list is then replaced
        // by the sorted one.
        sorted.push_back(std::move(games[i]));
    }
    games = std::move(sorted);
}

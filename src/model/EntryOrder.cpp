#include "model/EntryOrder.h"

#include <algorithm>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "model/Cp1252.h"
#include "model/DayCount.h"

namespace {

// Minutes from the start of the day range, doubled, plus one for a timed entry: one number that
// orders by day, time of day and then no-time first. Uses the day and the minute rather than the
// raw value, since before 30 December 1899 the stored time is subtracted from the day.
std::int64_t MomentKey(const tGameRec& entry) {
    const std::int64_t minutes =
        std::int64_t{DayPart(entry.DateTime)} * 1440 + MinuteOfDay(entry.DateTime);
    return minutes * 2 + ((entry.Flags & gfNoTime) != 0 ? 0 : 1);
}

// Kept to 16 bytes: the sort moves these around a lot.
struct tSortItem {
    std::int64_t Moment;
    std::int32_t Row;
    std::uint32_t Index;
};

// Orders by moment, ties in list order. Each schedule file comes in date order, so the list is
// a few ascending runs, merged in passes; a list in no such order is sorted.
void SortByMoment(std::vector<tSortItem>& items) {
    constexpr std::size_t kMaxRuns = 64;
    const auto byMoment = [](const tSortItem& x, const tSortItem& y) {
        return x.Moment < y.Moment;
    };
    std::vector<std::size_t> runs{0};
    for (std::size_t i = 1; i < items.size() && runs.size() <= kMaxRuns; ++i) {
        if (items[i].Moment < items[i - 1].Moment) {
            runs.push_back(i);
        }
    }
    if (runs.size() > kMaxRuns) {
        std::sort(items.begin(), items.end(), [](const tSortItem& x, const tSortItem& y) {
            return x.Moment != y.Moment ? x.Moment < y.Moment : x.Index < y.Index;
        });
        return;
    }
    const auto at = [&](std::size_t position) {
        return items.begin() + static_cast<std::ptrdiff_t>(position);
    };
    while (runs.size() > 1) {
        std::vector<std::size_t> merged;
        for (std::size_t k = 0; k < runs.size(); k += 2) {
            if (k + 1 < runs.size()) {
                const std::size_t end = k + 2 < runs.size() ? runs[k + 2] : items.size();
                std::inplace_merge(at(runs[k]), at(runs[k + 1]), at(end), byMoment);
            }
            merged.push_back(runs[k]);
        }
        runs = std::move(merged);
    }
}

}  // namespace

std::int32_t FirstNameRow(const tMasterSchedule& master, const tGameRec& entry) {
    if ((entry.Flags & skKindMask) == static_cast<std::uint32_t>(skNoName)) {
        return 0;
    }
    if (entry.SchedIndex < 0 ||
        static_cast<std::size_t>(entry.SchedIndex) >= master.Schedules.size()) {
        return 0;
    }
    const tIndSchedInfo* info = master.Schedules[static_cast<std::size_t>(entry.SchedIndex)].get();
    return info == nullptr ? 0 : FindNameRow(info->IndexByID, entry.Name1ID);
}

std::int32_t Compare2Games(const tMasterSchedule& master, const tGameRec& a, const tGameRec& b) {
    return FirstNameRow(master, a) - FirstNameRow(master, b);
}

int CompareEntries(const tMasterSchedule& master, const tLocaleTexts& locale, const tGameRec& a,
                   const tGameRec& b) {
    if (&a == &b) {
        return 0;
    }
    const std::int64_t momentA = MomentKey(a);
    const std::int64_t momentB = MomentKey(b);
    if (momentA != momentB) {
        return momentA < momentB ? -1 : 1;
    }
    const std::int32_t rows = Compare2Games(master, a, b);
    if (rows != 0) {
        return rows < 0 ? -1 : 1;
    }
    if (a.EventText == b.EventText) {
        return 0;
    }
    const int texts = locale.CompareText(Cp1252ToUtf8(a.EventText), Cp1252ToUtf8(b.EventText));
    return texts < 0 ? -1 : (texts > 0 ? 1 : 0);
}

void SortMasterGames(tMasterSchedule& master, const tLocaleTexts& locale) {
    tGameList& games = master.Games;
    const std::size_t count = games.size();
    std::vector<tSortItem> items(count);
    for (std::size_t i = 0; i < count; ++i) {
        items[i] = {MomentKey(*games[i]), FirstNameRow(master, *games[i]),
                    static_cast<std::uint32_t>(i)};
    }
    const auto byMomentAndRow = [](const tSortItem& x, const tSortItem& y) {
        if (x.Moment != y.Moment) {
            return x.Moment < y.Moment;
        }
        if (x.Row != y.Row) {
            return x.Row < y.Row;
        }
        return x.Index < y.Index;
    };
    SortByMoment(items);
    // Entries at one moment: by row.
    for (std::size_t start = 0; start < count;) {
        std::size_t end = start + 1;
        while (end < count && items[end].Moment == items[start].Moment) {
            ++end;
        }
        if (end - start > 1) {
            std::sort(items.begin() + static_cast<std::ptrdiff_t>(start),
                      items.begin() + static_cast<std::ptrdiff_t>(end), byMomentAndRow);
        }
        start = end;
    }

    // Runs that tie on moment and row and hold different texts need the collation.
    std::vector<std::pair<std::size_t, std::size_t>> runs;
    std::unordered_map<std::string_view, std::uint32_t> textIds;
    std::vector<std::string> texts;
    std::vector<std::uint32_t> itemText(count, 0);
    for (std::size_t start = 0; start < count;) {
        std::size_t end = start + 1;
        bool mixed = false;
        const std::string& first = games[items[start].Index]->EventText;
        while (end < count && items[end].Moment == items[start].Moment &&
               items[end].Row == items[start].Row) {
            mixed = mixed || games[items[end].Index]->EventText != first;
            ++end;
        }
        if (mixed) {
            runs.emplace_back(start, end);
            for (std::size_t k = start; k < end; ++k) {
                const std::string& text = games[items[k].Index]->EventText;
                const auto [it, added] =
                    textIds.try_emplace(text, static_cast<std::uint32_t>(texts.size()));
                if (added) {
                    texts.push_back(Cp1252ToUtf8(text));
                }
                itemText[k] = it->second;
            }
        }
        start = end;
    }
    if (!runs.empty()) {
        const std::vector<std::uint32_t> ranks = locale.RankTexts(texts);
        // Collation rank of each entry of a run, by its place in Games.
        std::vector<std::uint32_t> rankOf(count, 0);
        for (const auto& [start, end] : runs) {
            for (std::size_t k = start; k < end; ++k) {
                rankOf[items[k].Index] = ranks[itemText[k]];
            }
            std::sort(items.begin() + static_cast<std::ptrdiff_t>(start),
                      items.begin() + static_cast<std::ptrdiff_t>(end),
                      [&](const tSortItem& x, const tSortItem& y) {
                          const std::uint32_t rx = rankOf[x.Index];
                          const std::uint32_t ry = rankOf[y.Index];
                          return rx != ry ? rx < ry : x.Index < y.Index;
                      });
        }
    }

    tGameList sorted;
    sorted.reserve(count);
    for (const tSortItem& item : items) {
        sorted.push_back(std::move(games[item.Index]));
    }
    games = std::move(sorted);
}

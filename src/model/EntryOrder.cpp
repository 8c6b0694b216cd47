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

struct tSortItem {
    std::int64_t Moment;
    std::int32_t Row;
    std::uint32_t Rank;
    std::uint32_t Index;
};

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
        items[i] = {MomentKey(*games[i]), FirstNameRow(master, *games[i]), 0,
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
    std::sort(items.begin(), items.end(), byMomentAndRow);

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
        for (const auto& [start, end] : runs) {
            for (std::size_t k = start; k < end; ++k) {
                items[k].Rank = ranks[itemText[k]];
            }
            std::sort(items.begin() + static_cast<std::ptrdiff_t>(start),
                      items.begin() + static_cast<std::ptrdiff_t>(end),
                      [](const tSortItem& x, const tSortItem& y) {
                          return x.Rank != y.Rank ? x.Rank < y.Rank : x.Index < y.Index;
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

/*
 * Helpers over the shared records: sorting the names index by ID and searching it, the key under
 * which a repeating game is filed, and the copy of a game for the master schedule. FindNameRow is
 * a binary search, so it needs an index that SortNamesIndex has sorted by ID.
 */
#include "model/Records.h"

#include <algorithm>
#include <utility>

#include "model/DayCount.h"

void SortNamesIndex(tNamesIndexArray& index) {
    const std::size_t length = index.size();
    if (length < 2) {
        return;
    }
    // Two entries give a first gap of 0; start at 1 so that they are compared too.
    std::size_t gap = std::max<std::size_t>((length - 1) / 2, 1);
    // Comb-style sort: passes swap entries gap apart until nothing moves, then the gap halves. The
    // final gap-1 passes are a bubble sort, so the result is fully ordered by ID.
    while (gap >= 1) {
        bool swapped;
        do {
            swapped = false;
            for (std::size_t i = 0; i + gap <= length - 1; ++i) {
                if (index[i + gap][0] < index[i][0]) {
                    std::swap(index[i + gap], index[i]);
                    swapped = true;
                }
            }
        } while (swapped);
        // Halving 1 gives 0 and ends the loop after the gap-1 passes.
        gap /= 2;
    }
}

std::int32_t FindNameRow(const tNamesIndexArray& indexByID, std::int32_t id) {
    // IDs below 1 and IDs not present both return 0.
    if (id < 1 || indexByID.empty()) {
        return 0;
    }
    std::int64_t lo = 0;
    std::int64_t hi = static_cast<std::int64_t>(indexByID.size()) - 1;
    while (lo <= hi) {
        // lo and hi are 64-bit, so hi = mid - 1 at mid 0 stays representable and lo + hi cannot
        // overflow.
        const std::int64_t mid = (lo + hi) / 2;
        const std::int32_t midID = indexByID[static_cast<std::size_t>(mid)][0];
        if (id == midID) {
            return indexByID[static_cast<std::size_t>(mid)][1];
        }
        if (id < midID) {
            hi = mid - 1;
        } else {
            lo = mid + 1;
        }
    }
    return 0;
}

std::uint32_t RepeatKey(std::uint32_t repeatFlag, double dateTime) {
    const std::int32_t day = DayPart(dateTime);
    switch (repeatFlag) {
        case gfWeekly:
            return static_cast<std::uint32_t>(DayOfWeek(day));
        case gfMonthly:
            // Weekly keys are DayOfWeek's 1..7, and monthly keys are day + 7, so 8..38; yearly
            // keys start at YearSlot + 38.
            return static_cast<std::uint32_t>(DecodeDay(day).Day + 7);
        case gfYearly: {
            const tDate d = DecodeDay(day);
            return static_cast<std::uint32_t>(YearSlot(d.Month, d.Day) + 38);
        }
        default:
            return 0;
    }
}

std::unique_ptr<tGameRec> CopyForMaster(const tGameRec& game, std::int32_t schedIndex) {
    auto copy = std::make_unique<tGameRec>();
    copy->Name1ID = game.Name1ID;
    copy->Name2ID = game.Name2ID;
    copy->Flags = game.Flags;
    copy->DateTime = game.DateTime;
    const std::uint32_t kind = game.Flags & skKindMask;
    // Event text is copied only for skNoName and skOneName games; others keep the default.
    if (kind == static_cast<std::uint32_t>(skNoName) ||
        kind == static_cast<std::uint32_t>(skOneName)) {
        copy->EventText = game.EventText;
    }
    copy->SchedIndex = schedIndex;
    return copy;
}

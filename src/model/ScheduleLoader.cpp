/*
 * Loads the schedules listed in shown into one master schedule. Each file is read into a temporary
 * tSchedule and, for named kinds, its names file is read too; its info is then appended to
 * Schedules and its entries are moved into Games, tagged with the new schedule index.
 * LoadShownSchedules clears the master, loads in list order, and falls back to the built-in
 * default schedule. It then sorts the entries and rebuilds the day tables, sorting first because
 * the tables hold positions in Games. When memory runs out, the master is left empty and the
 * tables match it.
 */
#include "model/ScheduleLoader.h"

#include <new>
#include <utility>

#include "model/Cp1252.h"
#include "model/DayCount.h"
#include "model/EntryOrder.h"
#include "model/Errors.h"
#include "model/FileNameMatch.h"
#include "model/Folders.h"
#include "model/NamesFile.h"
#include "model/ScheduleFile.h"

namespace {

void AddDefaultEntry(tMasterSchedule& master, std::int32_t schedIndex, const char* text,
                     int month) {
    auto entry = std::make_unique<tGameRec>();
    entry->EventText = text;
    entry->Name1ID = 0;
    entry->Name2ID = 0;
    entry->SchedIndex = schedIndex;
    // The entry's date is the first day of the month in 1950, the default schedule's FirstYear and
    // LastYear. The yearly repeat key taken from that date lets it recur on that day in every
    // year.
    entry->DateTime = EncodeDay(1950, month, 1);
    // The kind bits say no-name, so LoadOneSchedule's rule would keep this entry's text as well.
    entry->Flags = static_cast<std::uint32_t>(skNoName) | gfNoTime | gfYearly |
                   RepeatKey(gfYearly, entry->DateTime);
    master.Games.push_back(std::move(entry));
}

// The names file a schedule refers to (Windows-1252), found ignoring case like the schedule.
std::string NamesFileNameOnDisk(const std::string& namesFilename) {
    std::string matched;
    // A name containing a slash is used as written. So is one whose case-matched disk name cannot
    // be converted back to Windows-1252.
    if (namesFilename.find('/') != std::string::npos ||
        !Utf8ToCp1252(MatchFileNameIgnoringCase(SchedulesFolder, Cp1252ToUtf8(namesFilename)),
                      matched)) {
        return namesFilename;
    }
    return matched;
}

}  // namespace

void MakeDefaultSchedule(tMasterSchedule& master) {
    auto info = std::make_unique<tIndSchedInfo>();
    info->FileName = DefaultScheduleName;
    info->Kind = skNoName;
    info->FirstYear = 1950;
    info->LastYear = 1950;
    info->NamesCount = 0;
    info->Description = "Default Schedule";
    const auto index = static_cast<std::int32_t>(master.Schedules.size());
    master.Schedules.push_back(std::move(info));
    AddDefaultEntry(master, index, "New Year", 1);
    AddDefaultEntry(master, index, "May Day", 5);
}

bool LoadOneSchedule(const std::vector<std::string>& shown, std::size_t index,
                     tMasterSchedule& master) {
    tSchedule schedule;
    // Found the way Select Schedules finds it: the file system may tell case apart, the
    // platform the preferences may come from does not.
    const std::string fileName = MatchFileNameIgnoringCase(SchedulesFolder, shown.at(index));
    // On a read failure nothing has been appended yet, so master is unchanged.
    if (!ReadSchedule(SchedulesFolder + fileName, schedule, true)) {
        return false;
    }
    auto info = std::make_unique<tIndSchedInfo>();
    if (schedule.Kind == skOneName || schedule.Kind == skTwoName) {
        std::int32_t nextNameID = 0;
        // A names file that fails to read also returns before anything is appended.
        if (!ReadNamesFile(NamesFileNameOnDisk(schedule.NamesFilename), info->PlaceNames,
                           info->TeamNames, info->CombinedNames, nextNameID, info->IndexByRow)) {
            return false;
        }
        // IndexByID starts as a copy of IndexByRow and is then sorted by SortNamesIndex, so both
        // orders are kept.
        info->IndexByID = info->IndexByRow;
        SortNamesIndex(info->IndexByID);
    }
    info->FileName = schedule.FileName;
    info->Kind = schedule.Kind;
    info->Tags = schedule.Tags;
    info->NamesFilename = schedule.NamesFilename;
    info->FirstYear = schedule.FirstYear;
    info->LastYear = schedule.LastYear;
    info->NamesCount = schedule.NamesCount;
    info->Description = schedule.Description;
    // The new schedule's index is the size of Schedules before the push; every moved entry carries
    // it.
    const auto schedIndex = static_cast<std::int32_t>(master.Schedules.size());
    master.Schedules.push_back(std::move(info));

    // The temporary schedule is dropped afterwards, so its records become the master's copies
    // (the text kept only for kinds that show one) instead of being duplicated.
    master.Games.reserve(master.Games.size() + schedule.Games.size());
    for (std::unique_ptr<tGameRec>& game : schedule.Games) {
        // Empty slots in the read schedule are skipped, not copied as null entries.
        if (game == nullptr) {
            continue;
        }
        // The kind comes from each entry's own flags. Only no-name and one-name entries keep their
        // EventText; all others have it emptied.
        const std::uint32_t kind = game->Flags & skKindMask;
        if (kind != static_cast<std::uint32_t>(skNoName) &&
            kind != static_cast<std::uint32_t>(skOneName)) {
            game->EventText.clear();
        }
        game->SchedIndex = schedIndex;
        master.Games.push_back(std::move(game));
    }
    return true;
}

bool LoadShownSchedules(std::vector<std::string>& shown, tMasterSchedule& master,
                        tDayTables& tables, tProgress& progress, bool showProgress,
                        const tLocaleTexts& locale) {
    // Starting from an empty master keeps a partial or failed load from mixing with the previous
    // one.
    master = tMasterSchedule{};
    const auto step = [&] {
        if (showProgress) {
            progress.IncProgressBar();
        }
    };
    if (showProgress) {
        progress.SetPosition(0);
        progress.Show();
        progress.SetText("Loading schedules...");
    }
    int maximum = 0;
    bool haveSchedules = false;
    try {
        // lastFailed reflects only the last non-empty entry tried. With shown = {"a", "b"}, if
        // both fail the default is added; if a loads and b fails, Schedules is not empty and no
        // default is added. If every entry is empty, nothing is tried and the function returns
        // false.
        bool lastFailed = false;
        if (shown.empty()) {
            // Three steps: one before the default schedule, one before sorting, one before
            // SetBits.
            maximum = 3;
            if (showProgress) {
                progress.SetMaximum(maximum);
            }
            step();
            MakeDefaultSchedule(master);
        } else {
            maximum = static_cast<int>(shown.size());
            if (showProgress) {
                progress.SetMaximum(maximum);
            }
            for (std::size_t i = 0; i < shown.size(); ++i) {
                if (shown[i].empty()) {
                    continue;
                }
                step();
                lastFailed = !LoadOneSchedule(shown, i, master);
                if (lastFailed) {
                    // The entry is cleared in the caller's vector, so a later call with the same
                    // list skips it.
                    shown[i].clear();
                }
            }
        }
        if (lastFailed && master.Schedules.empty()) {
            MakeDefaultSchedule(master);
        }
        haveSchedules = !master.Schedules.empty();
        if (haveSchedules) {
            // Sorting runs only when something loaded. SetBits below runs either way, so the
            // tables always match the current master.
            step();
            SortMasterGames(master, locale);
        }
        step();
        SetBits(master, tables);
    } catch (const std::bad_alloc&) {
        master = tMasterSchedule{};
        SetBits(master, tables);
        haveSchedules = false;
        SayError(3);
    }
    // The bar is filled and hidden on every path, including after an allocation failure.
    if (showProgress) {
        progress.SetPosition(maximum);
        progress.Hide();
    }
    return haveSchedules;
}

// vkcal examine: the schedule editor's check that no team of a two-name schedule plays twice on
// one day, for a league secretary before publishing a schedule.

#include <iostream>
#include <string>
#include <vector>

#include "VkcalCommand.h"
#include "VkcalFiles.h"
#include "model/Cp1252.h"
#include "model/EditorSchedule.h"
#include "model/EnglishLocaleTexts.h"
#include "model/Errors.h"
#include "model/ExamineSchedule.h"
#include "model/Folders.h"
#include "model/ScheduleFile.h"

namespace {

// Looks names files up beside the schedule file, as the program looks them up in its folder.
class tNamesFolder {
  public:
    explicit tNamesFolder(const std::string& schedulePath) : previous_(SchedulesFolder) {
        const auto slash = schedulePath.rfind('/');
        SchedulesFolder = slash == std::string::npos ? "./" : schedulePath.substr(0, slash + 1);
    }
    ~tNamesFolder() { SchedulesFolder = previous_; }
    tNamesFolder(const tNamesFolder&) = delete;
    tNamesFolder& operator=(const tNamesFolder&) = delete;

  private:
    std::string previous_;
};

int RunExamine(const std::vector<std::string>& args) {
    if (args.size() != 1) {
        throw VkcalFailure("usage: vkcal examine FILE");
    }
    tNamesFolder folder(args[0]);
    tEditorSchedule schedule;
    tMemStream payload;
    if (!ReadFilePayload(args[0], payload) ||
        !ReadSchedulePayload(payload, args[0], schedule.Schedule, false)) {
        return 1;
    }
    if (schedule.Schedule.Kind != skTwoName) {
        throw VkcalFailure("only two-name schedules can be examined");
    }
    if (!schedule.ReadNames(schedule.Schedule.NamesFilename)) {
        return 1;
    }
    if (schedule.EntryCount() < 2) {
        // What the editor's Examine says of it: not a schedule that can be called OK.
        SayError(-35, args[0]);
        return 1;
    }
    // Entry numbers are the rows the editor shows after its sort.
    schedule.Sort(tEnglishLocaleTexts());
    bool ok = true;
    FindTeamConflicts(schedule.Schedule.Games, NoProgress(), [&](const tTeamConflict& conflict) {
        const tGameRec& game = schedule.Entry(conflict.PositionA);
        const std::int32_t id = conflict.ColumnA == 1 ? game.Name1ID : game.Name2ID;
        std::cout << ConflictDetail(Cp1252ToUtf8(schedule.NameOf(id)), conflict.PositionA + 1,
                                    conflict.PositionB + 1)
                  << "\n";
        ok = false;
        return true;
    });
    if (ok) {
        std::cout << "The schedule is OK\n";
    }
    return ok ? 0 : 1;
}

const VkcalRegistration examine{
    {"examine", "FILE",
     "check that no team of a two-name schedule plays twice on one day\n\n"
     "examine prints one line per team and day, \"Miami: Games 3 and 5\" (entries numbered in\n"
     "date order, as the schedule editor shows them), or \"The schedule is OK\". It exits with\n"
     "0 when the schedule is OK, 1 when not; a file that cannot be read, or one with fewer than\n"
     "two entries, is also 1, with its numbered error on standard error. The names file is\n"
     "looked up beside the schedule.\n",
     RunExamine}};

}  // namespace

/*
 * Tests LoadShownSchedules, which reads each schedule named in a shown list from SchedulesFolder
 * and merges them into one master schedule with its day tables. The fixture gives every test its
 * own temporary SchedulesFolder, copies fixture files into it as needed, and on destruction
 * restores the previous folder and deletes the temporary one. Each test checks four things: the
 * returned flag, the errors caught by the prompts recorder, the merged schedules and games, and
 * how the shown list is rewritten. A name that fails is blanked in place. An empty list, or one
 * where every named file fails, loads the default schedule, while a list holding only blanks loads
 * nothing and returns false.
 */
#include "model/ScheduleLoader.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "model/EnglishLocaleTexts.h"
#include "model/EntryOrder.h"
#include "model/EntryTexts.h"
#include "model/Folders.h"
#include "model/ScheduleFile.h"
#include "support/RecordingPrompts.h"

namespace fs = std::filesystem;

namespace {

// Turns each progress call into one string, in call order, so a test can compare the whole
// sequence at once, such as "max 3" followed by three "step" entries.
class RecordingProgress : public tProgress {
  public:
    // Never cleared, so one instance should serve a single Load.
    std::vector<std::string> Calls;
    void Show() override { Calls.push_back("show"); }
    void Hide() override { Calls.push_back("hide"); }
    void SetText(const std::string& text) override { Calls.push_back("text " + text); }
    void SetMaximum(int maximum) override { Calls.push_back("max " + std::to_string(maximum)); }
    void SetPosition(int position) override {
        Calls.push_back("position " + std::to_string(position));
    }
    void IncProgressBar() override { Calls.push_back("step"); }
    void IncProgressBarTen() override { Calls.push_back("ten"); }
};

// A schedules folder of its own, holding copies of the named sample files.
class ScheduleLoaderTest : public ::testing::Test {
  protected:
    // The process id plus a counter that goes up with each fixture gives every test its own
    // folder. Tests run one after another or in parallel processes therefore never share files.
    // SchedulesFolder is a global, so its old value is kept before the override, and the new value
    // ends with a slash.
    ScheduleLoaderTest() {
        static int counter = 0;
        folder = fs::temp_directory_path() /
                 ("velmar-loader-" + std::to_string(getpid()) + "-" + std::to_string(++counter));
        fs::create_directories(folder);
        savedFolder = SchedulesFolder;
        SchedulesFolder = folder.string() + "/";
    }
    // The global is restored first. The error_code overload of remove_all keeps a failed removal
    // from throwing out of the destructor.
    ~ScheduleLoaderTest() override {
        SchedulesFolder = savedFolder;
        std::error_code ignored;
        fs::remove_all(folder, ignored);
    }
    // With default options, copy_file fails if the target already exists. The optional new name
    // lets a test change the letter case a file has on disk.
    void Copy(const std::string& name, const std::string& as = "") {
        fs::copy_file(fs::path(VELMAR_FIXTURES) / name, folder / (as.empty() ? name : as));
    }
    // The shown list is passed by reference because the loader blanks entries that fail. By
    // default no progress is shown.
    bool Load(std::vector<std::string>& shown, tProgress& progress = NoProgress(),
              bool showProgress = false) {
        return LoadShownSchedules(shown, master, tables, progress, showProgress, locale);
    }
    // True when the day tables hold any entry on that date for the master the last Load produced.
    bool HasDay(int year, int month, int day) const {
        return DayHasEntry(&master, tables, year, month, day);
    }
    // The default schedule: one schedule with two yearly entries. The day checks fix its range: 1
    // Jan 1950 is listed but 1 May 1949 is not, and May Day falls on 1 May and not on 2 May.
    void ExpectDefaultSchedule() const {
        ASSERT_EQ(master.Schedules.size(), 1u);
        EXPECT_EQ(master.Schedules[0]->FileName, DefaultScheduleName);
        EXPECT_EQ(master.Schedules[0]->Description, "Default Schedule");
        EXPECT_EQ(master.Schedules[0]->Kind, skNoName);
        ASSERT_EQ(master.Games.size(), 2u);
        EXPECT_EQ(master.Games[0]->EventText, "New Year");
        EXPECT_EQ(master.Games[0]->Flags,
                  static_cast<std::uint32_t>(skNoName) | gfNoTime | gfYearly | 39u);
        EXPECT_EQ(master.Games[1]->EventText, "May Day");
        EXPECT_EQ(master.Games[1]->Flags & gfRepeatKeyMask, 160u);
        EXPECT_TRUE(HasDay(1950, 1, 1));
        EXPECT_TRUE(HasDay(2027, 5, 1));
        EXPECT_FALSE(HasDay(1949, 5, 1));
        EXPECT_FALSE(HasDay(2027, 5, 2));
    }

    fs::path folder;
    std::string savedFolder;
    // Filled again by each Load, so a second Load in the same test replaces the result of the
    // first, as the later checks in two tests rely on.
    tMasterSchedule master;
    tDayTables tables;
    tEnglishLocaleTexts locale;
    // Records every error and question raised during the test, and supplies queued answers.
    ScopedRecordingPrompts prompts;
};

// An empty list still drives the progress bar. The maximum is set to 3 and is matched by three
// steps before the position is set to 3 and the bar is hidden.
TEST_F(ScheduleLoaderTest, EmptyListShowsTheDefaultSchedule) {
    std::vector<std::string> shown;
    RecordingProgress progress;
    EXPECT_TRUE(Load(shown, progress, true));
    ExpectDefaultSchedule();
    EXPECT_TRUE(prompts.Errors.empty());
    EXPECT_EQ(progress.Calls,
              (std::vector<std::string>{"position 0", "show", "text Loading schedules...", "max 3",
                                        "step", "step", "step", "position 3", "hide"}));
}

// The list keeps its length: the failed name becomes "" instead of being removed.
TEST_F(ScheduleLoaderTest, OnlyFileMissingShowsErrorThenDefaultAndBlanksIt) {
    std::vector<std::string> shown = {"Missing.vks"};
    EXPECT_TRUE(Load(shown));
    EXPECT_EQ(prompts.Errors.size(), 1u);
    ExpectDefaultSchedule();
    EXPECT_EQ(shown, std::vector<std::string>{""});
}

// A single good file is enough, so no default schedule is added. Only the failing second name is
// blanked.
TEST_F(ScheduleLoaderTest, SecondFileFailingKeepsTheFirst) {
    Copy("Events.vks");
    std::vector<std::string> shown = {"Events.vks", "Missing.vks"};
    EXPECT_TRUE(Load(shown));
    EXPECT_EQ(prompts.Errors.size(), 1u);
    ASSERT_EQ(master.Schedules.size(), 1u);
    EXPECT_EQ(master.Schedules[0]->Description, "Concerts and dates");
    EXPECT_EQ(master.Games.size(), 6u);
    EXPECT_EQ(shown, (std::vector<std::string>{"Events.vks", ""}));
}

// Blanks are skipped without any error. Since the result is false and 1 Jan 1950 has no entry, the
// default schedule was not loaded either.
TEST_F(ScheduleLoaderTest, BlankEntriesAreSkippedAndLeaveNothing) {
    std::vector<std::string> shown = {"", ""};
    EXPECT_FALSE(Load(shown));
    EXPECT_TRUE(master.Schedules.empty());
    EXPECT_TRUE(prompts.Errors.empty());
    EXPECT_FALSE(HasDay(1950, 1, 1));
}

// Hoops.vks is copied without its names file, so that schedule fails with one error. Events is
// then schedule 0, which shows the failed schedule leaves no gap in SchedIndex.
TEST_F(ScheduleLoaderTest, MissingNamesFileFailsTheSchedule) {
    Copy("Hoops.vks");
    Copy("Events.vks");
    std::vector<std::string> shown = {"Hoops.vks", "Events.vks"};
    EXPECT_TRUE(Load(shown));
    EXPECT_EQ(prompts.Errors.size(), 1u);
    ASSERT_EQ(master.Schedules.size(), 1u);
    EXPECT_EQ(master.Games[0]->SchedIndex, 0);
    EXPECT_EQ(shown, (std::vector<std::string>{"", "Events.vks"}));
}

// Three files merge into one list: the games must come out sorted by CompareEntries, and FirstYear
// and LastYear must cover all three schedules (2004 to 2026).
TEST_F(ScheduleLoaderTest, SamplesMergeInOrderWithNamesAndDays) {
    for (const char* name : {"Hoops.vks", "Hoops.vkn", "Calls.vks", "Events.vks"}) {
        Copy(name);
    }
    std::vector<std::string> shown = {"Hoops.vks", "Calls.vks", "Events.vks"};
    EXPECT_TRUE(Load(shown));
    EXPECT_TRUE(prompts.Errors.empty());
    ASSERT_EQ(master.Schedules.size(), 3u);
    // Hoops loses its inactive entry.
    ASSERT_EQ(master.Games.size(), 6u + 3u + 6u);
    // Each neighbouring pair is checked, which proves the whole list is in non-decreasing order.
    for (std::size_t i = 1; i < master.Games.size(); ++i) {
        EXPECT_LE(CompareEntries(master, locale, *master.Games[i - 1], *master.Games[i]), 0);
    }
    std::vector<std::string> descriptions;
    for (const auto& game : master.Games) {
        descriptions.push_back(EntryDescription(master, *game, NamesOptionPlace));
    }
    const std::vector<std::string> expected = {
        "Leap day party",
        "Rent due",
        "Noon meeting",
        "Caf\xC3\xA9 night \xE2\x82\xAC 5",
        "Midnight release",
        "Boston Pops Concert",
        "Miami",  // 2 Nov 2026, no time, before 11:30
        "Denver: called re: his order",
        "Atlanta at Boston",  // 3 Nov 19:30: Atlanta's row comes before Miami's
        "Miami at Dallas",
        "Chicago at Denver",
        "Atlanta: weekly check-in",
        "Dallas at Miami",
        "Denver at Atlanta",
        "Atlanta at Miami",
    };
    EXPECT_EQ(descriptions, expected);
    EXPECT_EQ(master.FirstYear, 2004);
    EXPECT_EQ(master.LastYear, 2026);
    EXPECT_TRUE(HasDay(2030, 12, 25));   // yearly from 2026
    EXPECT_FALSE(HasDay(2025, 12, 25));  // not before
    EXPECT_TRUE(HasDay(2026, 11, 22));   // weekly Sunday from 15 Nov
    EXPECT_TRUE(HasDay(2008, 2, 29));
    EXPECT_FALSE(HasDay(2026, 11, 12));  // only the inactive game was on that day
}

// The shown name only has to match a file when case is ignored. FileName takes the spelling found
// on disk, while the shown list keeps the spelling it was given.
TEST_F(ScheduleLoaderTest, ShownNamesMatchFilesIgnoringCase) {
    // Written where names ignore case: the list, the schedule's names file and the disk disagree.
    Copy("Events.vks", "events.VKS");
    Copy("Hoops.vks", "hoops.vks");
    Copy("Hoops.vkn", "HOOPS.VKN");
    std::vector<std::string> shown = {"Events.vks", "HOOPS.vks"};
    EXPECT_TRUE(Load(shown));
    EXPECT_TRUE(prompts.Errors.empty());
    ASSERT_EQ(master.Schedules.size(), 2u);
    EXPECT_EQ(master.Schedules[0]->FileName, "events.VKS");
    EXPECT_EQ(master.Schedules[1]->FileName, "hoops.vks");
    EXPECT_GT(master.Schedules[1]->TeamNames.size(), 1u);
    EXPECT_EQ(shown, (std::vector<std::string>{"Events.vks", "HOOPS.vks"}));

    // An exact match wins over a look-alike on a file system that tells case apart.
    Copy("Calls.vks", "EVENTS.VKS");
    shown = {"EVENTS.VKS"};
    EXPECT_TRUE(Load(shown));
    ASSERT_EQ(master.Schedules.size(), 1u);
    EXPECT_EQ(master.Schedules[0]->FileName, "EVENTS.VKS");
}

// WriteSchedule writes a schedule in which every entry is inactive. It still counts as loaded, yet
// it adds no games and marks no days.
TEST_F(ScheduleLoaderTest, AllInactiveScheduleLoadsEmptyAndStaysShown) {
    tSchedule paused;
    paused.Kind = skNoName;
    paused.Description = "Paused";
    for (int month : {3, 7}) {
        auto entry = std::make_unique<tGameRec>();
        entry->EventText = "off";
        entry->DateTime = EncodeDay(2027, month, 1);
        entry->Flags = static_cast<std::uint32_t>(skNoName) | gfOnce | gfNoTime | gfInactive;
        paused.Games.push_back(std::move(entry));
    }
    ASSERT_TRUE(WriteSchedule(paused, 0, (folder / "Paused.vks").string(), NoProgress()));
    Copy("Events.vks");
    std::vector<std::string> shown = {"Events.vks", "Paused.vks"};
    EXPECT_TRUE(Load(shown));
    EXPECT_TRUE(prompts.Errors.empty());
    ASSERT_EQ(master.Schedules.size(), 2u);
    EXPECT_EQ(master.Schedules[1]->Description, "Paused");
    EXPECT_EQ(master.Games.size(), 6u);
    EXPECT_EQ(shown, (std::vector<std::string>{"Events.vks", "Paused.vks"}));
    EXPECT_FALSE(HasDay(2027, 3, 1));

    // Alone it is shown as it is: no error and no default schedule in its place.
    shown = {"Paused.vks"};
    EXPECT_TRUE(Load(shown));
    EXPECT_TRUE(prompts.Errors.empty());
    ASSERT_EQ(master.Schedules.size(), 1u);
    EXPECT_TRUE(master.Games.empty());
    // FirstYear is 2027 even though no game was kept, so the year range does not depend only on
    // active games.
    EXPECT_EQ(master.FirstYear, 2027);
    EXPECT_FALSE(HasDay(2027, 7, 1));
    EXPECT_EQ(shown, std::vector<std::string>{"Paused.vks"});
}

}  // namespace

/*
 * Tests ScanSchedulesFolder against a temporary folder. SetUp writes one file for each case: two
 * readable schedules, a schedule relabelled as version 2, an uncompressed payload, a cut payload,
 * a names file, a names container under a schedule extension, a file with an extra extension and a
 * directory named like a schedule. The tests check which of these are listed for each kind of
 * file. They also check that one unopenable file stops the scan with error 8, and that a missing
 * folder gives an empty list without errors.
 */
#include "model/FileScan.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "FileFixtures.h"
#include "TempFolder.h"
#include "model/Errors.h"
#include "model/NamesFile.h"
#include "model/ScheduleFile.h"
#include "support/RecordingPrompts.h"

namespace {

// This returns the uncompressed payload bytes of a schedule that points at Teams.vkn. SetUp wraps
// it with Container to make a file, or writes it raw for the uncompressed case.
std::string SchedulePayload(const std::string& description, std::int32_t kind) {
    tSchedule s;
    s.Kind = kind;
    s.Description = description;
    s.NamesFilename = "Teams.vkn";
    tMemStream payload;
    BuildSchedulePayload(s, 1, tLocalTime{}, payload, NoProgress());
    return {payload.Bytes().begin(), payload.Bytes().end()};
}

class FileScanTest : public ::testing::Test {
  protected:
    void SetUp() override {
        WriteBytes(folder / "Good.vks",
                   Container(StreamOf(SchedulePayload("Good one", skOneName))));
        WriteBytes(folder / "LOUD.VKS", Container(StreamOf(SchedulePayload("Loud", skNoName))));
        // The schedule magic line is 11 bytes, so the version double that directly follows it
        // becomes 2.0, and the scan does not list this file.
        WriteBytes(folder / "V2.vks",
                   Container(StreamOf(WithVersion(SchedulePayload("v2", skTwoName), 11, 2.0))));
        WriteBytes(folder / "Raw.vks", SchedulePayload("raw", skTwoName));  // not compressed
        // Only the first 25 payload bytes are compressed, so the container itself is valid but the
        // schedule inside it is cut short.
        WriteBytes(folder / "Short.vks",
                   Container(StreamOf(SchedulePayload("s", skTwoName).substr(0, 25))));
        tMemStream names;
        BuildNamesPayload("Team names", {{1, "A", "B", "A B"}}, 2, names);
        WriteBytes(folder / "Teams.vkn", Container(names));
        // A names container under the .vks extension, which the test expects to be left out of
        // both listings.
        WriteBytes(folder / "Foreign.vks", Container(names));
        WriteBytes(folder / "Good.vks.old", Container(StreamOf(SchedulePayload("x", skTwoName))));
        std::filesystem::create_directories(folder / "Folder.vks");
    }
    TempSchedulesFolder folder;
    ScopedRecordingPrompts prompts;
};

TEST_F(FileScanTest, ListsOnlyValidFilesOfTheWantedKind) {
    std::vector<tFileChoice> files;
    // With true, only Good.vks and LOUD.VKS are listed, in that order. The uppercase extension
    // counts, while the version-2, raw, cut, foreign, .old and directory entries are all skipped.
    ASSERT_TRUE(ScanSchedulesFolder(true, files));
    ASSERT_EQ(files.size(), 2u);
    EXPECT_EQ(files[0].FileName, "Good.vks");
    EXPECT_EQ(files[0].Description, "Good one");
    EXPECT_EQ(files[0].Kind, skOneName);
    EXPECT_EQ(files[0].NamesFilename, "Teams.vkn");
    EXPECT_EQ(files[1].FileName, "LOUD.VKS");
    // The no-name schedule is listed with the literal text NamesFilename instead of Teams.vkn.
    EXPECT_EQ(files[1].NamesFilename, "NamesFilename");

    // The same vector is passed again, and the scan replaces its contents instead of appending to
    // them.
    ASSERT_TRUE(ScanSchedulesFolder(false, files));
    ASSERT_EQ(files.size(), 1u);
    EXPECT_EQ(files[0].FileName, "Teams.vkn");
    EXPECT_EQ(files[0].Description, "Team names");
    EXPECT_TRUE(prompts.Errors.empty());
}

TEST_F(FileScanTest, AFileThatCannotBeOpenedEndsTheScan) {
    // The dangling link has the schedule extension, but opening it fails. The scan returns false,
    // leaves the list empty and reports error 8 with the system's message.
    std::filesystem::create_symlink(folder / "gone", folder / "Dangling.vks");
    std::vector<tFileChoice> files;
    EXPECT_FALSE(ScanSchedulesFolder(true, files));
    EXPECT_TRUE(files.empty());
    ASSERT_EQ(prompts.ErrorNumbers(), std::vector<int>{8});
    EXPECT_EQ(prompts.Errors[0].Message, ComposeErrorMessage(8, "No such file or directory"));
}

TEST(FileScanEmptyTest, MissingFolderListsNothing) {
    TempSchedulesFolder folder;
    SchedulesFolder = folder / "absent/";
    ScopedRecordingPrompts prompts;
    // The list starts with one default entry, so the emptiness check shows that the scan clears
    // it.
    std::vector<tFileChoice> files{{}};
    EXPECT_TRUE(ScanSchedulesFolder(false, files));
    EXPECT_TRUE(files.empty());
    EXPECT_TRUE(prompts.Errors.empty());
}

}  // namespace

/*
 * Tests tSafeFile, which saves bytes over a target path and keeps the previous target under a
 * backup path. Each test starts from a folder that already holds an old target and an old backup.
 * After every save the test checks the contents of both files and the full folder listing, so any
 * leftover temporary file would show. tSafeFile::FailWritesAfter sets a byte limit after which
 * writes fail, and TearDown clears it after each test.
 */
#include "model/SafeFile.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "TempFolder.h"

namespace {

// Each byte is the index times 7, kept modulo 256; for example, index 40 gives 280, which is
// stored as 24. This makes a payload that is not all one value.
std::vector<std::uint8_t> Payload(std::size_t size) {
    std::vector<std::uint8_t> bytes(size);
    for (std::size_t i = 0; i < size; ++i) {
        bytes[i] = static_cast<std::uint8_t>(i * 7);
    }
    return bytes;
}

// Copies the bytes into a string so they can be compared directly with what ReadBytes returns.
std::string AsString(const std::vector<std::uint8_t>& bytes) {
    return {bytes.begin(), bytes.end()};
}

class SafeFileTest : public ::testing::Test {
  protected:
    // Both files exist before each test, so every save has an old target to back up and an old
    // backup that could be overwritten.
    void SetUp() override {
        WriteBytes(folder / "A.vks", "old file");
        WriteBytes(folder / "A.sBK", "old backup");
    }
    void TearDown() override { tSafeFile::FailWritesAfter(std::nullopt); }
    TempSchedulesFolder folder;
};

TEST_F(SafeFileTest, ReplacesTheFileAndKeepsTheOldOneAsBackup) {
    tSafeFile file(folder / "A.vks", folder / "A.sBK", true);
    const auto bytes = Payload(200000);
    ASSERT_TRUE(file.Save(bytes));
    EXPECT_EQ(ReadBytes(folder / "A.vks"), AsString(bytes));
    EXPECT_EQ(ReadBytes(folder / "A.sBK"), "old file");
    EXPECT_EQ(folder.Entries(), (std::vector<std::string>{"A.sBK", "A.vks"}));
}

TEST_F(SafeFileTest, WriteFailingMidwayLeavesOldFileAndBackupIntact) {
    for (bool backupRequired : {true, false}) {
        // The limit of 100000 bytes against a 200000-byte payload makes the write stop halfway
        // through.
        tSafeFile::FailWritesAfter(100000);
        tSafeFile file(folder / "A.vks", folder / "A.sBK", backupRequired);
        EXPECT_FALSE(file.Save(Payload(200000)));
        EXPECT_EQ(file.FailedStep(), tSaveStep::Write);
        EXPECT_EQ(file.FailureText(), "No space left on device");
        EXPECT_EQ(ReadBytes(folder / "A.vks"), "old file");
        EXPECT_EQ(ReadBytes(folder / "A.sBK"), "old backup");
        EXPECT_EQ(folder.Entries(), (std::vector<std::string>{"A.sBK", "A.vks"}));  // no temporary
    }
}

TEST_F(SafeFileTest, FailingBackupEndsARequiredSaveButNotAnOptionalOne) {
    // A non-empty folder under the backup name cannot be replaced by a file.
    std::filesystem::create_directories(folder / "B.sBK/inside");
    WriteBytes(folder / "B.vks", "old file");

    // The required backup cannot be made, so the save ends at the Backup step and the old target
    // keeps its contents.
    tSafeFile required(folder / "B.vks", folder / "B.sBK", true);
    EXPECT_FALSE(required.Save(Payload(10)));
    EXPECT_EQ(required.FailedStep(), tSaveStep::Backup);
    EXPECT_FALSE(required.FailureText().empty());
    EXPECT_EQ(ReadBytes(folder / "B.vks"), "old file");

    // When the backup is optional, the same blocked backup is passed over: the target is replaced
    // and the blocking folder stays where it was.
    tSafeFile optional(folder / "B.vks", folder / "B.sBK", false);
    EXPECT_TRUE(optional.Save(Payload(10)));
    EXPECT_EQ(ReadBytes(folder / "B.vks"), AsString(Payload(10)));
    EXPECT_TRUE(std::filesystem::is_directory(folder / "B.sBK/inside"));
    EXPECT_EQ(folder.Entries(), (std::vector<std::string>{"A.sBK", "A.vks", "B.sBK", "B.vks"}));
}

TEST_F(SafeFileTest, AFolderInPlaceOfTheFileIsNeitherReplacedNorMoved) {
    std::filesystem::create_directories(folder / "D.vks/inside");
    tSafeFile file(folder / "D.vks", folder / "D.sBK", false);
    EXPECT_FALSE(file.Save(Payload(10)));
    EXPECT_EQ(file.FailedStep(), tSaveStep::Replace);
    EXPECT_TRUE(std::filesystem::is_directory(folder / "D.vks/inside"));
    // No D.sBK appears and D.vks is still a folder, so the failed Replace step neither moved nor
    // deleted the folder.
    EXPECT_EQ(folder.Entries(), (std::vector<std::string>{"A.sBK", "A.vks", "D.vks"}));
}

TEST_F(SafeFileTest, CreatesAMissingFolderAndANewFileWithoutBackup) {
    // The missing subfolder is created. Because there was no earlier C.vks, nothing is backed up,
    // even though a backup is required.
    tSafeFile file(folder / "new/C.vks", folder / "new/C.sBK", true);
    ASSERT_TRUE(file.Save(Payload(5)));
    EXPECT_EQ(ReadBytes(folder / "new/C.vks"), AsString(Payload(5)));
    EXPECT_FALSE(std::filesystem::exists(folder / "new/C.sBK"));
}

}  // namespace

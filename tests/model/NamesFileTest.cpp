/*
 * Tests reading and saving names files. ReadContainer reads a container from memory through
 * ReadNamesFrom and turns the outcome into the one error number shown, so the damage cases can be
 * listed as container and number pairs. The read tests cover a sample file, an empty table,
 * version bounds, labels, wrong magic, uncompressed data, bad counts and a payload cut at every
 * length. The save tests cover where a typed name is saved, how the backup is named, and what a
 * refused question or a write that fails partway leaves on disk.
 */
#include "model/NamesFile.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <limits>

#include "FileFixtures.h"
#include "TempFolder.h"
#include "model/Errors.h"
#include "model/SafeFile.h"
#include "support/RecordingPrompts.h"

namespace {

// The fields mirror the output parameters of ReadNamesFrom, in the same order.
struct NamesRead {
    std::vector<std::string> Place, Team, Combined;
    std::int32_t Next = -1;
    tNamesIndexArray Index;
    std::string Description;
};

// Reads a names container in memory; returns the error number shown (0 for none).
int ReadContainer(const std::string& container, NamesRead& out) {
    // Prompts are scoped to this one read, so each call's errors are counted separately: a success
    // must show none and a failure exactly one.
    ScopedRecordingPrompts prompts;
    TMemoryStream stream = StreamOf(container);
    const bool ok = ReadNamesFrom(stream, "/x/N.vkn", out.Place, out.Team, out.Combined, out.Next,
                                  out.Index, &out.Description);
    EXPECT_EQ(prompts.Errors.size(), ok ? 0u : 1u);
    return ok ? 0 : prompts.Errors.at(0).Number;
}

// Next defaults to 9, the value the read tests expect back.
std::string Payload(const std::vector<tNameRow>& rows, std::int32_t next = 9) {
    tMemStream payload;
    BuildNamesPayload("Some names", rows, next, payload);
    return {payload.Bytes().begin(), payload.Bytes().end()};
}

// IDs 4 and 2 are out of order, and the second row holds non-ASCII bytes, which must come back
// unchanged. After a read, Index lists the pairs in row order, {4, 1} then {2, 2}, not sorted by
// ID.
const std::vector<tNameRow> TwoRows = {{4, "Chicago", "Bulls", "Chicago Bulls"},
                                       {2, "Caf\xE9", "\x80", "Caf\xE9 \x80"}};

TEST(NamesFileTest, SampleReadsAsItWasWritten) {
    ScopedRecordingPrompts prompts;
    NamesRead r;
    // In the sample, IDs skip 3 after 2, so rows and IDs part ways from row 3 on, while the stored
    // next ID is 9.
    ASSERT_TRUE(ReadNamesFile(std::string(VELMAR_FIXTURES) + "Hoops.vkn", r.Place, r.Team,
                              r.Combined, r.Next, r.Index));
    EXPECT_EQ(r.Place, (std::vector<std::string>{"unknown", "Atlanta", "Boston", "Chicago",
                                                 "Denver", "Miami", "Dallas"}));
    EXPECT_EQ(r.Team, (std::vector<std::string>{"unknown", "Hawks", "Celtics", "Bulls", "Nuggets",
                                                "Heat", "Mavericks"}));
    EXPECT_EQ(r.Combined[6], "Dallas Mavericks");
    EXPECT_EQ(r.Combined.size(), 7u);
    EXPECT_EQ(r.Next, 9);
    EXPECT_EQ(r.Index, (tNamesIndexArray{{0, 0}, {1, 1}, {2, 2}, {4, 3}, {5, 4}, {6, 5}, {7, 6}}));
    EXPECT_TRUE(prompts.Errors.empty());

    NamesRead withDescription;
    // Reading the same file through ReadContainer also returns the description, which
    // ReadNamesFile does not take.
    EXPECT_EQ(ReadContainer(ReadBytes(std::string(VELMAR_FIXTURES) + "Hoops.vkn"), withDescription),
              0);
    EXPECT_EQ(withDescription.Description, "Hoops teams");
}

TEST(NamesFileTest, NoRowsGivesOnlyTheUnknownRow) {
    NamesRead r;
    // With no rows, only the unknown row at ID 0 is read, and the stored next value 1 is kept.
    ASSERT_EQ(ReadContainer(Container(StreamOf(Payload({}, 1))), r), 0);
    EXPECT_EQ(r.Place, std::vector<std::string>{"unknown"});
    EXPECT_EQ(r.Team, std::vector<std::string>{"unknown"});
    EXPECT_EQ(r.Combined, std::vector<std::string>{"unknown"});
    EXPECT_EQ(r.Index, (tNamesIndexArray{{0, 0}}));
    EXPECT_EQ(r.Next, 1);
}

TEST(NamesFileTest, VersionsLabelsAndDamagedPayloads) {
    const std::string payload = Payload(TwoRows);
    std::string relabelled = payload;
    // The 10-byte label is replaced by an 8-byte one, which shortens the payload, yet the read
    // still succeeds.
    relabelled.replace(relabelled.find("Team Names"), 10, "Mascots!");
    std::string hugeCount = payload;
    const std::int32_t huge = std::numeric_limits<std::int32_t>::max();
    // Worked offset: 8 bytes of magic line, an 8-byte version double, then "Some names" plus its
    // 0x0D end byte makes 11, so the row count starts at byte 27.
    const std::size_t countAt = 8 + 8 + 11;  // magic, version, description
    std::memcpy(hugeCount.data() + countAt, &huge, 4);
    std::string negativeCount = payload;
    const std::int32_t negative = -1;
    std::memcpy(negativeCount.data() + countAt, &negative, 4);

    // Versions 1.0 and 199.5 are read, while 200.0 and 0.5 give -1. A wrong magic line or an
    // uncompressed file gives -10, and a row count of INT32_MAX or -1 gives -2.
    const std::vector<std::pair<std::string, int>> cases = {
        {Container(StreamOf(WithVersion(payload, 8, 1.0))), 0},
        {Container(StreamOf(WithVersion(payload, 8, 199.5))), 0},
        {Container(StreamOf(WithVersion(payload, 8, 200.0))), -1},
        {Container(StreamOf(WithVersion(payload, 8, 0.5))), -1},
        {Container(StreamOf(relabelled)), 0},  // labels are not checked
        {Container(StreamOf("VKSchedule\r" + payload.substr(8))), -10},
        {payload, -10},  // not compressed
        {Container(StreamOf(hugeCount)), -2},
        {Container(StreamOf(negativeCount)), -2},
    };
    for (std::size_t i = 0; i < cases.size(); ++i) {
        NamesRead r;
        EXPECT_EQ(ReadContainer(cases[i].first, r), cases[i].second) << "case " << i;
        if (cases[i].second == 0) {
            EXPECT_EQ(r.Team, (std::vector<std::string>{"unknown", "Bulls", "\x80"}));
            EXPECT_EQ(r.Index, (tNamesIndexArray{{0, 0}, {4, 1}, {2, 2}}));
        }
    }

    // Cut at every byte: magic, then version, then fields; the "end" line is never read.
    for (std::size_t length = 0; length <= payload.size(); ++length) {
        // A cut under 7 bytes fails on the magic line with -10. At 7 bytes the whole magic text is
        // there without its 0x0D, which still reads because the end of the stream ends a line, so
        // the read fails on the version with -1. Cuts inside the fields give -2. Only the last 4
        // bytes, the end line, can be missing and still read as 0.
        const int expected = length < 7                    ? -10
                             : length < 16                 ? -1
                             : length < payload.size() - 4 ? -2
                                                           : 0;
        NamesRead r;
        EXPECT_EQ(ReadContainer(Container(StreamOf(payload.substr(0, length))), r), expected)
            << "cut at " << length;
    }
}

TEST(NamesFileTest, MakeNamesPath) {
    TempSchedulesFolder folder;
    // A bare name goes into the schedules folder and an absolute path is kept. A non-ASCII byte in
    // the name is re-encoded in the resulting path as the expected value shows.
    EXPECT_EQ(MakeNamesPath("Hoops.vkn"), folder / "Hoops.vkn");
    EXPECT_EQ(MakeNamesPath("/data/Hoops.vkn"), "/data/Hoops.vkn");
    EXPECT_EQ(MakeNamesPath("Caf\xE9.vkn"), folder / "Caf\xC3\xA9.vkn");
}

class NamesSaveTest : public ::testing::Test {
  protected:
    // Resetting the injected write failure keeps it from carrying over into later tests.
    void TearDown() override { tSafeFile::FailWritesAfter(std::nullopt); }
    TempSchedulesFolder folder;
    ScopedRecordingPrompts prompts;
};

TEST_F(NamesSaveTest, TypedNameSavedInTheSchedulesFolderAndReadBack) {
    std::string saved;
    // A name typed without an extension is saved as Teams.vkn in the schedules folder without any
    // question. The saved file holds exactly the payload that BuildNamesPayload makes.
    ASSERT_TRUE(SaveNamesToFile("Teams", "Some names", TwoRows, 9, &saved));
    EXPECT_EQ(saved, folder / "Teams.vkn");
    EXPECT_TRUE(prompts.Questions.empty());
    NamesRead r;
    ASSERT_TRUE(ReadNamesFile("Teams.vkn", r.Place, r.Team, r.Combined, r.Next, r.Index));
    EXPECT_EQ(r.Place, (std::vector<std::string>{"unknown", "Chicago", "Caf\xE9"}));
    EXPECT_EQ(r.Combined, (std::vector<std::string>{"unknown", "Chicago Bulls", "Caf\xE9 \x80"}));
    EXPECT_EQ(r.Index, (tNamesIndexArray{{0, 0}, {4, 1}, {2, 2}}));
    EXPECT_EQ(r.Next, 9);
    EXPECT_EQ(PayloadOf(ReadBytes(saved)), Payload(TwoRows));
}

TEST_F(NamesSaveTest, BackupIsTheNameCutBeforeItsFirstDot) {
    // "My.Team.vkn" is cut before its first dot to "My", giving the backup My.nBK. The old file
    // replaces the older backup there, and the queued answer goes unused.
    WriteBytes(folder / "My.nBK", "older backup");
    WriteBytes(folder / "My.Team.vkn", "old file");
    prompts.Answers = {true};  // ".Team" is not ".vkn"
    ASSERT_TRUE(SaveNamesToFile(folder / "My.Team.vkn", "d", TwoRows, 9));
    EXPECT_TRUE(prompts.Questions.empty());  // the typed name ends in .vkn
    EXPECT_EQ(ReadBytes(folder / "My.nBK"), "old file");
    EXPECT_EQ(folder.Entries(), (std::vector<std::string>{"My.Team.vkn", "My.nBK"}));
    EXPECT_EQ(NamesBackupPath("/s/Teams.vkn"), "/s/Teams.nBK");
    // Only the file name is cut, so the dot in the folder "/s.d" does not matter, and a name
    // without a dot simply gets ".nBK" added.
    EXPECT_EQ(NamesBackupPath("/s.d/Teams"), "/s.d/Teams.nBK");
}

TEST_F(NamesSaveTest, RefusedQuestionOrFailedWriteLeavesTheOldFile) {
    WriteBytes(folder / "T.vkn", "old file");
    WriteBytes(folder / "T.nBK", "old backup");
    // A typed name with another extension raises question 3. With no answer queued the reply is
    // No, and nothing is saved.
    EXPECT_FALSE(SaveNamesToFile("T.txt", "d", TwoRows, 9));  // question 3 answered No
    ASSERT_EQ(prompts.Questions.size(), 1u);
    EXPECT_EQ(prompts.Questions[0].Text, ConfirmQuestion(3, "T.txt"));

    // With writes failing after 20, the save reports -20 with the target path. The old file and
    // backup are untouched, and the folder holds no other entries.
    tSafeFile::FailWritesAfter(20);
    EXPECT_FALSE(SaveNamesToFile("T", "d", TwoRows, 9));
    ASSERT_EQ(prompts.ErrorNumbers(), std::vector<int>{-20});
    EXPECT_EQ(prompts.Errors[0].Message,
              ComposeErrorMessage(-20, " [" + (folder / "T.vkn") + "] "));
    EXPECT_EQ(ReadBytes(folder / "T.vkn"), "old file");
    EXPECT_EQ(ReadBytes(folder / "T.nBK"), "old backup");
    EXPECT_EQ(folder.Entries(), (std::vector<std::string>{"T.nBK", "T.vkn"}));
}

TEST(NamesReadTest, MissingFile) {
    TempSchedulesFolder folder;
    ScopedRecordingPrompts prompts;
    NamesRead r;
    // A missing file gives -2 with the full path in brackets.
    EXPECT_FALSE(ReadNamesFile("None.vkn", r.Place, r.Team, r.Combined, r.Next, r.Index));
    ASSERT_EQ(prompts.ErrorNumbers(), std::vector<int>{-2});
    EXPECT_EQ(prompts.Errors[0].Message,
              ComposeErrorMessage(-2, " [" + (folder / "None.vkn") + "]"));
}

}  // namespace

/*
 * Tests reading and writing schedule files. It reads stored sample files with ReadSchedule,
 * round-trips every schedule kind through WriteSchedule, and checks backups, failed saves and
 * progress reporting. ReadScheduleFrom is also fed payloads that are damaged at every point.
 * Samples lists what each fixture must decode to, and ExpectEntries compares entries one by one,
 * dropping inactive ones when the read skips them. Failures are observed through
 * ScopedRecordingPrompts, which collects numbered errors, and the write tests clear the fixed
 * clock and the write-failure limit in TearDown.
 */
#include "model/ScheduleFile.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <limits>

#include "FileFixtures.h"
#include "TempFolder.h"
#include "model/Errors.h"
#include "model/SafeFile.h"
#include "support/RecordingPrompts.h"

namespace {

// One expected entry, given as plain calendar fields. Repeat holds a single repeat flag such as
// gfOnce or gfWeekly, and Tags is an OR of tag flags.
struct ExpectedEntry {
    std::int32_t Name1;
    std::int32_t Name2;
    std::string Text;
    int Year, Month, Day, Hour, Minute;
    bool NoTime;
    std::uint32_t Repeat;
    std::uint32_t Tags;
    bool Inactive;
};

// For these samples, FirstYear and LastYear equal the earliest and latest entry years, for example
// 2004 and 2010 for Events.vks.
struct ExpectedSchedule {
    const char* File;
    std::int32_t Kind;
    std::string Description;
    std::string NamesFilename;
    std::array<std::string, 6> Tags;
    std::vector<ExpectedEntry> Entries;
    std::int32_t FirstYear, LastYear;
};

// Rebuilds the whole stored flag word by ORing together the schedule kind, the repeat flag, the
// key RepeatKey derives from that repeat and the entry's day, the tags, and the no-time and
// inactive bits. A wrong value in any one part fails the comparison.
std::uint32_t FlagsOf(std::int32_t kind, const ExpectedEntry& e) {
    const double date = At(e.Year, e.Month, e.Day);
    return static_cast<std::uint32_t>(kind) | e.Repeat | RepeatKey(e.Repeat, date) | e.Tags |
           (e.NoTime ? gfNoTime : 0) | (e.Inactive ? gfInactive : 0);
}

const std::vector<ExpectedSchedule>& Samples() {
    constexpr std::int32_t none = NoNameID;
    // The Events sample covers several edge cases: a yearly entry on 29 February, a monthly entry
    // on the 31st, and a 0:00 entry that keeps its time, unlike the no-time entries that also show
    // 0:00. It also carries the literal text "NamesFilename" in its names-file field.
    static const std::vector<ExpectedSchedule> samples = {
        {"Hoops.vks",
         skTwoName,
         "Hoops 2026-27",
         "Hoops.vkn",
         {"Home", "Away", "TV", "Radio", "Cup", "Holiday"},
         {{6, 7, "", 2026, 11, 3, 19, 30, false, gfOnce, gfTag1, false},
          {1, 2, "", 2026, 11, 3, 19, 30, false, gfOnce, gfTag1 | gfTag3, false},
          {4, 5, "", 2026, 11, 4, 0, 0, true, gfOnce, 0, false},
          {7, 6, "", 2026, 11, 10, 20, 0, false, gfOnce, gfTag2, false},
          {2, 3, "", 2026, 11, 12, 13, 0, false, gfOnce, 0, true},
          {5, 1, "", 2026, 11, 15, 15, 0, false, gfWeekly, 0, false},
          {1, 6, "", 2026, 12, 25, 0, 0, true, gfYearly, gfTag6, false}},
         2026,
         2026},
        {"Calls.vks",
         skOneName,
         "Client calls",
         "Hoops.vkn",
         {"Urgent", "Tag 2", "Tag 3", "Tag 4", "Tag 5", "Tag 6"},
         {{5, none, "called re: his order", 2026, 11, 2, 11, 30, false, gfOnce, gfTag1, false},
          {6, none, "", 2026, 11, 2, 0, 0, true, gfOnce, 0, false},
          {1, none, "weekly check-in", 2026, 11, 6, 9, 0, false, gfWeekly, 0, false}},
         2026,
         2026},
        {"Events.vks",
         skNoName,
         "Concerts and dates",
         "NamesFilename",
         {"Work", "Family", "Music", "Tag 4", "Outdoor", "Tag 6"},
         {{none, none, "Leap day party", 2004, 2, 29, 21, 0, false, gfYearly, 0, false},
          {none, none, "Rent due", 2010, 1, 31, 0, 0, true, gfMonthly, 0, false},
          {none, none, "Noon meeting", 2010, 3, 3, 12, 0, false, gfOnce, 0, false},
          {none, none, "Caf\xE9 night \x80 5", 2010, 3, 3, 19, 0, false, gfWeekly, gfTag3 | gfTag5,
           false},
          {none, none, "Midnight release", 2010, 3, 4, 0, 0, false, gfOnce, 0, false},
          {none, none, "Boston Pops Concert", 2010, 6, 6, 20, 30, false, gfOnce, 0, false}},
         2004,
         2010},
    };
    return samples;
}

void ExpectEntries(const tSchedule& s, const ExpectedSchedule& want, bool skipInactive) {
    // The expected list is filtered the same way the reader is asked to filter. Entries are then
    // paired by position, so the reader must keep the order in which entries appear in the file.
    std::vector<const ExpectedEntry*> kept;
    for (const auto& e : want.Entries) {
        if (!(skipInactive && e.Inactive)) {
            kept.push_back(&e);
        }
    }
    ASSERT_EQ(s.Games.size(), kept.size());
    for (std::size_t i = 0; i < kept.size(); ++i) {
        const ExpectedEntry& e = *kept[i];
        const tGameRec& g = *s.Games[i];
        SCOPED_TRACE("entry " + std::to_string(i + 1));
        EXPECT_EQ(g.Name1ID, e.Name1);
        EXPECT_EQ(g.Name2ID, e.Name2);
        EXPECT_EQ(g.EventText, e.Text);
        // The stored double is taken as it is; its last bit depends on how the writing
        // program composed day and time.
        EXPECT_EQ(DayPart(g.DateTime), EncodeDay(e.Year, e.Month, e.Day));
        // The day and the minute must match exactly, while the whole value only needs to fall
        // within 1e-9 of a day, which is about 86 microseconds.
        EXPECT_EQ(MinuteOfDay(g.DateTime), e.Hour * 60 + e.Minute);
        EXPECT_NEAR(g.DateTime, At(e.Year, e.Month, e.Day, e.Hour, e.Minute), 1e-9);
        EXPECT_EQ(g.Flags, FlagsOf(want.Kind, e));
    }
}

TEST(ScheduleFileTest, SamplesReadAsTheyWereWritten) {
    for (const auto& want : Samples()) {
        // Each sample is read both with and without skipping inactive entries. Only Hoops has an
        // inactive entry, so only its entry count differs between the two reads.
        for (bool skipInactive : {false, true}) {
            SCOPED_TRACE(std::string(want.File) + (skipInactive ? " skipping inactive" : ""));
            ScopedRecordingPrompts prompts;
            tSchedule s;
            ASSERT_TRUE(ReadSchedule(std::string(VELMAR_FIXTURES) + want.File, s, skipInactive));
            EXPECT_TRUE(prompts.Errors.empty());
            EXPECT_EQ(s.FileName, want.File);
            EXPECT_EQ(s.Kind, want.Kind);
            EXPECT_EQ(s.Description, want.Description);
            EXPECT_EQ(s.NamesFilename, want.NamesFilename);
            // Named samples must report 7 in NamesCount; the no-name sample's count is not
            // checked.
            if (want.Kind != skNoName) {
                EXPECT_EQ(s.NamesCount, 7);
            }
            EXPECT_EQ(s.Tags, want.Tags);
            EXPECT_EQ(s.FirstYear, want.FirstYear);
            EXPECT_EQ(s.LastYear, want.LastYear);
            ExpectEntries(s, want, skipInactive);
        }
    }
}

TEST(ScheduleFileTest, NoNameSampleHoldsTheSaveTimeFields) {
    // PayloadOf gives the payload held inside the stored container. The search checks the raw text
    // fields that follow the names-file field, up to the first tag.
    const std::string payload = PayloadOf(ReadBytes(std::string(VELMAR_FIXTURES) + "Events.vks"));
    EXPECT_NE(payload.find("\rNamesFilename\r14\rE^\rWork\r"), std::string::npos);
}

class ScheduleWriteTest : public ::testing::Test {
  protected:
    void TearDown() override {
        SetFixedClock(std::nullopt);
        tSafeFile::FailWritesAfter(std::nullopt);
    }

    // Entries fall on 31 December at 23:59 in 1999, 2000 and onward, so three entries span 1999 to
    // 2001. The 256-character description starts with a non-ASCII byte, one tag is empty and
    // another holds a non-ASCII byte. Two-name entries use names 3 and 4 with no text, one-name
    // entries use name 3 with text, and no-name entries carry only text.
    static tSchedule Make(std::int32_t kind, std::size_t count = 3) {
        tSchedule s;
        s.Kind = kind;
        s.Description = std::string(256, 'd');
        s.Description[0] = '\xE9';
        s.NamesFilename = kind == skNoName ? "" : "Teams.vkn";
        s.Tags = {"One", "Two", "", "Four \x80", "Five", "Six"};
        const std::int32_t name2 = kind == skTwoName ? 4 : NoNameID;
        for (std::size_t i = 0; i < count; ++i) {
            const double date = At(1999 + static_cast<int>(i), 12, 31, 23, 59);
            s.Games.push_back(Entry(date, static_cast<std::uint32_t>(kind) | gfOnce | gfTag2,
                                    kind == skNoName ? NoNameID : 3, name2,
                                    kind == skTwoName ? "" : "text " + std::to_string(i)));
        }
        return s;
    }

    TempSchedulesFolder folder;
    ScopedRecordingPrompts prompts;
};

TEST_F(ScheduleWriteTest, EveryKindReadsBackAsWritten) {
    // Each kind is written with a names count of 12 and read back field by field. Here DateTime
    // must match exactly, because the same program wrote it. A no-name schedule written with an
    // empty names-file field reads back as "NamesFilename".
    for (std::int32_t kind : {skNoName, skOneName, skTwoName}) {
        SCOPED_TRACE(kind);
        const tSchedule written = Make(kind);
        ASSERT_TRUE(WriteSchedule(written, 12, folder / "A.vks", NoProgress()));
        tSchedule read;
        ASSERT_TRUE(ReadSchedule(folder / "A.vks", read, false));
        EXPECT_EQ(read.FileName, "A.vks");
        EXPECT_EQ(read.Kind, kind);
        EXPECT_EQ(read.Description, written.Description);
        EXPECT_EQ(read.Tags, written.Tags);
        EXPECT_EQ(read.NamesFilename, kind == skNoName ? "NamesFilename" : "Teams.vkn");
        if (kind != skNoName) {
            EXPECT_EQ(read.NamesCount, 12);
        }
        EXPECT_EQ(read.FirstYear, 1999);
        EXPECT_EQ(read.LastYear, 2001);
        ASSERT_EQ(read.Games.size(), written.Games.size());
        for (std::size_t i = 0; i < read.Games.size(); ++i) {
            EXPECT_EQ(read.Games[i]->EventText, written.Games[i]->EventText);
            EXPECT_EQ(read.Games[i]->Name1ID, written.Games[i]->Name1ID);
            EXPECT_EQ(read.Games[i]->Name2ID, written.Games[i]->Name2ID);
            EXPECT_EQ(read.Games[i]->Flags, written.Games[i]->Flags);
            EXPECT_EQ(read.Games[i]->DateTime, written.Games[i]->DateTime);
        }
    }
    EXPECT_TRUE(prompts.Errors.empty());
}

TEST_F(ScheduleWriteTest, NoNameScheduleSavedAt090530) {
    // Fixing the clock makes the save-time fields predictable. The search checks that they are
    // followed by the tags as written, including the empty third tag and the non-ASCII byte in the
    // fourth.
    SetFixedClock(tLocalTime{2026, 5, 1, 9, 5, 30});
    ASSERT_TRUE(WriteSchedule(Make(skNoName), 0, folder / "E.vks", NoProgress()));
    const std::string payload = PayloadOf(ReadBytes(folder / "E.vks"));
    EXPECT_NE(payload.find("\rNamesFilename\r14\rE^\rOne\rTwo\r\rFour \x80\r"), std::string::npos);
    tSchedule read;
    ASSERT_TRUE(ReadSchedule(folder / "E.vks", read, true));
    EXPECT_EQ(read.Tags, Make(skNoName).Tags);
    EXPECT_EQ(read.Games.size(), 3u);
}

TEST_F(ScheduleWriteTest, AllInactiveReadsEmptyForTheMasterScheduleAndWholeForEditing) {
    tSchedule s = Make(skTwoName);
    for (auto& g : s.Games) {
        g->Flags |= gfInactive;
    }
    ASSERT_TRUE(WriteSchedule(s, 5, folder / "Off.vks", NoProgress()));
    tSchedule skipped;
    // With every entry paused, a read that skips inactive entries still succeeds. It returns no
    // entries, but keeps the description and the years stored for the paused entries.
    EXPECT_TRUE(ReadSchedule(folder / "Off.vks", skipped, true));
    EXPECT_TRUE(prompts.Errors.empty());
    EXPECT_TRUE(skipped.Games.empty());
    EXPECT_EQ(skipped.Description, s.Description);
    EXPECT_EQ(skipped.FirstYear, 1999);  // the years of the paused entries
    EXPECT_EQ(skipped.LastYear, 2001);
    tSchedule all;
    EXPECT_TRUE(ReadSchedule(folder / "Off.vks", all, false));
    EXPECT_EQ(all.Games.size(), 3u);

    // A file without any entry has no years at all.
    ASSERT_TRUE(WriteSchedule(Make(skNoName, 0), 0, folder / "None.vks", NoProgress()));
    tSchedule none;
    // A file with no entries fails the read with error -4. Its message detail is only the
    // bracketed path with a space on each side.
    EXPECT_FALSE(ReadSchedule(folder / "None.vks", none, true));
    ASSERT_EQ(prompts.Errors.size(), 1u);
    EXPECT_EQ(prompts.Errors[0].Number, -4);
    EXPECT_EQ(prompts.Errors[0].Message,
              ComposeErrorMessage(-4, " [" + (folder / "None.vks") + "] "));
}

TEST_F(ScheduleWriteTest, SavingKeepsOneBackupGeneration) {
    WriteBytes(folder / "A.sBK", "older backup");
    // The first save finds no A.vks, so the older A.sBK is left alone. The second save leaves the
    // first save's bytes in A.sBK, so only one generation is kept.
    ASSERT_TRUE(WriteSchedule(Make(skNoName, 1), 0, folder / "A.vks", NoProgress()));
    const std::string first = ReadBytes(folder / "A.vks");
    EXPECT_EQ(ReadBytes(folder / "A.sBK"), "older backup");  // there was no A.vks to back up
    ASSERT_TRUE(WriteSchedule(Make(skNoName, 2), 0, folder / "A.vks", NoProgress()));
    EXPECT_EQ(ReadBytes(folder / "A.sBK"), first);
    EXPECT_EQ(folder.Entries(), (std::vector<std::string>{"A.sBK", "A.vks"}));
    EXPECT_TRUE(prompts.Errors.empty());
}

TEST_F(ScheduleWriteTest, FailedSavesReportAndLeaveTheOldFiles) {
    const std::string path = folder / "A.vks";
    WriteBytes(path, "old file");
    WriteBytes(folder / "A.sBK", "old backup");

    // Three saves fail for different reasons: a 40-byte write limit, a carriage return inside
    // entry text, and a folder blocking the backup name. The first two report -18 and the third
    // reports -30.
    tSafeFile::FailWritesAfter(40);
    EXPECT_FALSE(WriteSchedule(Make(skTwoName, 50), 5, path, NoProgress()));
    // The limit is cleared so that the next save fails only because of its text.
    tSafeFile::FailWritesAfter(std::nullopt);

    tSchedule withReturn = Make(skOneName);
    withReturn.Games[1]->EventText = "two\rlines";
    EXPECT_FALSE(WriteSchedule(withReturn, 5, path, NoProgress()));

    std::filesystem::create_directories(folder / "B.sBK/x");  // blocks the backup
    WriteBytes(folder / "B.vks", "old B");
    EXPECT_FALSE(WriteSchedule(Make(skTwoName), 5, folder / "B.vks", NoProgress()));

    ASSERT_EQ(prompts.ErrorNumbers(), (std::vector<int>{-18, -18, -30}));
    // Only the first message is checked in full: the system text, then the path in brackets, then
    // a space. The later checks show that all old files and the folder listing are unchanged.
    EXPECT_EQ(prompts.Errors[0].Message,
              ComposeErrorMessage(-18, "No space left on device [" + path + "] "));
    EXPECT_EQ(ReadBytes(path), "old file");
    EXPECT_EQ(ReadBytes(folder / "A.sBK"), "old backup");
    EXPECT_EQ(ReadBytes(folder / "B.vks"), "old B");
    EXPECT_EQ(folder.Entries(), (std::vector<std::string>{"A.sBK", "A.vks", "B.sBK", "B.vks"}));
}

// Records every progress call, in order, as text so a test can compare the whole sequence at once.
class CountingProgress : public tProgress {
  public:
    void Show() override { log += "show;"; }
    void Hide() override { log += "hide;"; }
    void SetText(const std::string& text) override { log += "text" + text + ";"; }
    void SetMaximum(int maximum) override { log += "max " + std::to_string(maximum) + ";"; }
    void SetPosition(int position) override { log += "pos " + std::to_string(position) + ";"; }
    void IncProgressBar() override { log += "+1;"; }
    void IncProgressBarTen() override { log += "+10;"; }
    std::string log;
};

TEST_F(ScheduleWriteTest, ProgressStepsByTenEntries) {
    CountingProgress progress;
    ASSERT_TRUE(WriteSchedule(Make(skTwoName, 25), 5, folder / "P.vks", progress));
    // The maximum is 30, which is the 25 entries plus the names count of 5. Two steps of ten are
    // logged, and nothing is logged for the remaining five entries.
    EXPECT_EQ(progress.log, "text Saving schedule...;max 30;pos 0;show;+10;+10;hide;");
}

TEST(ScheduleBackupPathTest, ExtensionTextRemovedFromTheFileName) {
    // Only the extension of the file name itself is replaced by .sBK, or .sBK is appended when the
    // name has none. A folder whose name ends in .vks keeps that name.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"/s/Soccer.vks", "/s/Soccer.sBK"},   {"/s/A.vks.vks", "/s/A.vks.sBK"},
        {"/s/x.vks/A.vks", "/s/x.vks/A.sBK"},  // a folder named like a file keeps its name
        {"/s/My.Team.vks", "/s/My.Team.sBK"}, {"/s/Plain", "/s/Plain.sBK"},
    };
    for (const auto& [path, backup] : cases) {
        EXPECT_EQ(ScheduleBackupPath(path), backup) << path;
    }
}

// Reading damaged payloads: every failure is one numbered error, never a crash.
class DamagedScheduleTest : public ::testing::Test {
  protected:
    // Returns 0 for a successful read, otherwise the number of the one error recorded. Recording
    // zero errors on failure, or more than one error, fails the test.
    int ReadError(const std::string& container) {
        ScopedRecordingPrompts prompts;
        TMemoryStream stream = StreamOf(container);
        tSchedule s;
        const bool ok = ReadScheduleFrom(stream, "/x/D.vks", s, false);
        EXPECT_EQ(prompts.Errors.size(), ok ? 0u : 1u);
        return ok ? 0 : prompts.Errors.at(0).Number;
    }
    // Builds a two-entry schedule of the given kind with a names count of 3 and a fixed save time.
    // It returns the raw payload bytes without any container, which Contain adds.
    static std::string ValidPayload(std::int32_t kind) {
        tSchedule s;
        s.Kind = kind;
        s.Description = "D";
        s.Games.push_back(Entry(At(2020, 1, 2), gfOnce, 1, 2, "t"));
        s.Games.push_back(Entry(At(2021, 1, 2), gfOnce, 1, 2, "u"));
        tMemStream payload;
        BuildSchedulePayload(s, 3, tLocalTime{2026, 1, 1, 10, 11, 12}, payload, NoProgress());
        return {payload.Bytes().begin(), payload.Bytes().end()};
    }
    // Wraps the payload bytes in the file container so ReadScheduleFrom treats them as a stored
    // file.
    static std::string Contain(const std::string& payload) { return Container(StreamOf(payload)); }
};

TEST_F(DamagedScheduleTest, TruncatedAtEveryByte) {
    for (std::int32_t kind : {skNoName, skOneName, skTwoName}) {
        const std::string payload = ValidPayload(kind);
        for (std::size_t length = 0; length <= payload.size(); ++length) {
            // Every prefix length from 0 up to the full size is tried for each kind. Losing only
            // the final byte, or nothing at all, still reads successfully.
            const int expected = length < 10                   ? -11  // magic incomplete
                                 : length < 19                 ? -3   // version incomplete
                                 : length < payload.size() - 1 ? -4   // header or entries cut
                                                               : 0;   // only the end mark lost
            EXPECT_EQ(ReadError(Contain(payload.substr(0, length))), expected)
                << "kind " << kind << " cut at " << length;
        }
    }
}

TEST_F(DamagedScheduleTest, VersionsAndForeignContents) {
    const std::string payload = ValidPayload(skTwoName);
    // The entry count sits just before the two 20-byte entries, which are followed by a single
    // end-mark byte. In a 200-byte payload, for example, the count would start at 200 - 1 - 40 - 4
    // = 155.
    const std::size_t countAt =
        payload.size() - 1 - 2 * 20 - 4;  // two 20-byte entries, the end mark
    std::string hugeCount = payload;
    const std::int32_t huge = std::numeric_limits<std::int32_t>::max();
    // The largest int32 count promises far more entries than the remaining bytes can hold.
    std::memcpy(hugeCount.data() + countAt, &huge, 4);
    std::string badKind = payload;
    const std::int32_t kind = 0x30000000;
    // The unknown kind value is written 2 bytes past offset 19, where the truncation test places
    // the end of the version.
    std::memcpy(badKind.data() + 19 + 2, &kind, 4);
    std::string badDate = payload;
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // These 8 bytes are the last ones before the end mark, which this test treats as the last
    // entry's date. They are set to NaN here and to 1e9 in farDate.
    std::memcpy(badDate.data() + payload.size() - 1 - 8, &nan, 8);
    std::string farDate = payload;
    const double far = 1e9;
    std::memcpy(farDate.data() + payload.size() - 1 - 8, &far, 8);

    // Versions from 1.5 up to just below 2.0 are accepted, while 0.9, 2.0 and NaN give -3. Other
    // magic texts in the first 11 bytes, an uncompressed or empty input, and the oversized
    // container header all give -11.
    const std::vector<std::pair<std::string, int>> cases = {
        {Contain(WithVersion(payload, 11, 1.5)), 0},
        {Contain(WithVersion(payload, 11, 1.9999)), 0},
        {Contain(WithVersion(payload, 11, 0.9)), -3},
        {Contain(WithVersion(payload, 11, 2.0)), -3},
        {Contain(WithVersion(payload, 11, nan)), -3},
        {Contain("VKschedule\r" + payload.substr(11)), -11},
        {Contain("VKNames\r" + payload.substr(11)), -11},
        {payload, -11},  // not compressed at all
        {"", -11},
        {Contain(hugeCount), -4},
        {Contain(badKind), -4},
        {Contain(badDate), -4},
        {Contain(farDate), -4},
        // A container header that promises 4 GB from a few bytes is not decoded.
        {std::string("\x21\x48\x5A\x4C\xFF\xFF\xFF\xFF", 8) + std::string(16, '\0'), -11},
    };
    for (std::size_t i = 0; i < cases.size(); ++i) {
        EXPECT_EQ(ReadError(cases[i].first), cases[i].second) << "case " << i;
    }
}

TEST(ScheduleReadTest, MissingFileAndFolderInPlaceOfAFile) {
    TempSchedulesFolder folder;
    std::filesystem::create_directories(folder / "Dir.vks");
    ScopedRecordingPrompts prompts;
    tSchedule s;
    EXPECT_FALSE(ReadSchedule(folder / "None.vks", s, true));
    EXPECT_FALSE(ReadSchedule(folder / "Dir.vks", s, true));
    // A missing path and a folder in place of a file both give -4. The missing file's message has
    // only the bracketed path with no trailing space, while the folder's message starts with the
    // system text.
    ASSERT_EQ(prompts.ErrorNumbers(), (std::vector<int>{-4, -4}));
    EXPECT_EQ(prompts.Errors[0].Message,
              ComposeErrorMessage(-4, " [" + (folder / "None.vks") + "]"));
    EXPECT_EQ(prompts.Errors[1].Message,
              ComposeErrorMessage(-4, "Is a directory [" + (folder / "Dir.vks") + "] "));
}

}  // namespace

// CSV: RFC 4180 quoting, spreadsheet line ends and byte-order marks, names and schedules in and
// out, and bad rows refused with every one listed.

#include <gtest/gtest.h>

#include "InterchangeFixture.h"
#include "interchange/CsvText.h"
#include "interchange/ImportedOrder.h"
#include "interchange/NamesCsv.h"
#include "interchange/ScheduleCsv.h"
#include "model/DayCount.h"
#include "model/NamesFile.h"
#include "model/ScheduleFile.h"
#include "support/RecordingPrompts.h"

namespace {

using Rows = std::vector<std::vector<std::string>>;

// Keeps only the field lists, in record order, so a whole parse compares with one EXPECT_EQ.
Rows Fields(const std::vector<tCsvRecord>& records) {
    Rows rows;
    for (const tCsvRecord& r : records) {
        rows.push_back(r.Fields);
    }
    return rows;
}

TEST(CsvTextTest, ReadsQuotingLineEndsAndByteOrderMark) {
    struct Case {
        const char* Text;
        Rows Expected;
    };
    // Covers CRLF and bare LF ends, a last row with no line end, a leading UTF-8 byte-order mark
    // that is dropped, doubled quotes inside a quoted field, a quoted CRLF kept in the field, and
    // empty fields, where ",," gives three.
    const Case cases[] = {
        {"a,b\r\n1,2\r\n", {{"a", "b"}, {"1", "2"}}},
        {"a,b\n1,2", {{"a", "b"}, {"1", "2"}}},
        {"\xEF\xBB\xBF"
         "a,b\r\n",
         {{"a", "b"}}},
        {"\"x, y\",\"say \"\"hi\"\"\"\r\n", {{"x, y", "say \"hi\""}}},
        {"\"two\r\nlines\",z\r\n", {{"two\r\nlines", "z"}}},
        {",,\r\n", {{"", "", ""}}},
        {"a,\"\"\r\n", {{"a", ""}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Text);
        std::vector<tCsvRecord> records;
        std::string error;
        ASSERT_TRUE(ParseCsv(c.Text, records, error)) << error;
        EXPECT_EQ(Fields(records), c.Expected);
    }
}

TEST(CsvTextTest, RefusesBrokenQuotingNamingTheLine) {
    // The error only has to contain the expected text; lines count from 1.
    const std::pair<const char*, const char*> cases[] = {
        {"a\r\n\"open,b\r\n", "line 2: a quoted field is never closed"},
        {"a\r\nb\"c\r\n", "line 2: a quote inside a field"},
        {"\"a\"b\r\n", "line 1: text after the closing quote"},
    };
    for (const auto& [text, expected] : cases) {
        std::vector<tCsvRecord> records;
        std::string error;
        EXPECT_FALSE(ParseCsv(text, records, error));
        EXPECT_NE(error.find(expected), std::string::npos) << error;
    }
}

// Only fields with a comma, quote or line break are quoted; the empty field is written as nothing,
// " x " keeps its spaces unquoted, and the line ends with CRLF.
TEST(CsvTextTest, WritesAndReadsBackEveryAwkwardField) {
    const std::vector<std::string> fields = {"plain", "a,b", "say \"hi\"", "two\nlines", "", " x "};
    const std::string line = CsvLine(fields);
    EXPECT_EQ(line, "plain,\"a,b\",\"say \"\"hi\"\"\",\"two\nlines\",, x \r\n");
    std::vector<tCsvRecord> records;
    std::string error;
    ASSERT_TRUE(ParseCsv(line, records, error));
    EXPECT_EQ(Fields(records), Rows{fields});
}

// Row 0 of the names index is skipped; each row takes its ID from index[r][0] and its texts from
// the same r in the three lists.
std::vector<tNameRow> HoopsNames() {
    std::vector<std::string> place, team, combined;
    std::int32_t next = 0;
    tNamesIndexArray index;
    // EXPECT_TRUE does not stop the test, so a failed read gives an empty list rather than leaving
    // the helper.
    EXPECT_TRUE(ReadNamesFile(std::string(VELMAR_FIXTURES) + "Hoops.vkn", place, team, combined,
                              next, index));
    std::vector<tNameRow> rows;
    for (std::size_t r = 1; r < index.size(); ++r) {
        rows.push_back({index[r][0], place[r], team[r], combined[r]});
    }
    return rows;
}

// Sizes are compared first so std::equal never reads past the shorter list.
bool SameRows(const std::vector<tNameRow>& a, const std::vector<tNameRow>& b) {
    return a.size() == b.size() &&
           std::equal(a.begin(), a.end(), b.begin(), [](const tNameRow& x, const tNameRow& y) {
               return x.ID == y.ID && x.Place == y.Place && x.Team == y.Team &&
                      x.Combined == y.Combined;
           });
}

// The header fixes the column names and their order; NextNameID comes back as 8, one above the
// highest ID in the fixture.
TEST(NamesCsvTest, NamesComeBackWithTheirIds) {
    const std::vector<tNameRow> rows = HoopsNames();
    const std::string csv = NamesToCsv(rows);
    EXPECT_EQ(csv.substr(0, csv.find("\r\n")), "ID,First/Place,Last/Team,Combined");
    tNamesCsvImport imported;
    std::vector<std::string> problems;
    ASSERT_TRUE(NamesFromCsv(csv, imported, problems));
    EXPECT_TRUE(SameRows(imported.Rows, rows));
    EXPECT_EQ(imported.NextNameID, 8);
}

TEST(NamesCsvTest, KeepsGivenIdsAndGivesNewRowsFreshOnes) {
    // Columns are matched by header name in any order; with no Combined column, Combined is built
    // as place, a space, then team.
    const std::string csv =
        "\xEF\xBB\xBF"
        "Last/Team,First/Place,ID\r\n"
        "Heat,Miami,\r\n"
        "Celtics,Boston,12\r\n"
        ",,\r\n"
        "Caf\xC3\xA9,Paris,3\r\n";
    tNamesCsvImport imported;
    std::vector<std::string> problems;
    ASSERT_TRUE(NamesFromCsv(csv, imported, problems)) << problems.front();
    // The row with an empty ID gets 13, one above the highest given ID, though it comes before the
    // row holding 12, so given IDs are all read before new ones are handed out; the blank row is
    // skipped, and the UTF-8 é is stored as the single Windows-1252 byte 0xE9.
    const std::vector<tNameRow> expected = {{13, "Miami", "Heat", "Miami Heat"},
                                            {12, "Boston", "Celtics", "Boston Celtics"},
                                            {3, "Paris", "Caf\xE9", "Paris Caf\xE9"}};
    EXPECT_TRUE(SameRows(imported.Rows, expected));
    EXPECT_EQ(imported.NextNameID, 14);
}

TEST(NamesCsvTest, ListsEveryBadRowAndImportsNothing) {
    const std::string csv =
        "ID,First/Place,Last/Team,Combined\r\n"
        "1,Miami,Heat,\r\n"
        "1,Boston,Celtics,\r\n"
        "x,Chicago,Bulls,\r\n"
        "4,Denver,,\r\n"
        "5,Snow \xE2\x98\x83,Men,\r\n";
    tNamesCsvImport imported;
    std::vector<std::string> problems;
    EXPECT_FALSE(NamesFromCsv(csv, imported, problems));
    EXPECT_EQ(problems,
              (std::vector<std::string>{
                  "line 3: ID 1 is used more than once",
                  "line 4: ID \"x\" is not a whole number from 1 to 2147483646",
                  "line 5: a row needs a First/Place and a Last/Team name",
                  "line 6: First/Place \"Snow \xE2\x98\x83\" holds characters Windows-1252 cannot "
                  "hold"}));
}

tSchedule ReadFixture(const char* name) {
    // Reads a file from the VELMAR_FIXTURES folder; a failed read is recorded but the schedule is
    // still returned.
    tSchedule schedule;
    EXPECT_TRUE(ReadSchedule(std::string(VELMAR_FIXTURES) + name, schedule, false));
    return schedule;
}

void ExpectSameSchedule(const tSchedule& was, const tSchedule& now) {
    EXPECT_EQ(now.Kind, was.Kind);
    ASSERT_EQ(now.Games.size(), was.Games.size());
    for (std::size_t i = 0; i < was.Games.size(); ++i) {
        const tGameRec& a = *was.Games[i];
        const tGameRec& b = *now.Games[i];
        SCOPED_TRACE(i);
        EXPECT_EQ(b.DateTime, a.DateTime);
        // The six tag bits are masked out and tags compared by caption instead, so a tag may come
        // back on another bit as long as its caption matches.
        const std::uint32_t kept =
            ~(gfTags[0] | gfTags[1] | gfTags[2] | gfTags[3] | gfTags[4] | gfTags[5]);
        EXPECT_EQ(b.Flags & kept, a.Flags & kept);
        EXPECT_EQ(TagCaptions(now.Tags, b.Flags), TagCaptions(was.Tags, a.Flags));
        EXPECT_EQ(b.EventText, a.EventText);
        EXPECT_EQ(b.Name1ID, a.Name1ID);
        EXPECT_EQ(b.Name2ID, a.Name2ID);
    }
}

TEST(ScheduleCsvTest, SchedulesOfEveryKindComeBack) {
    const std::vector<tNameRow> names = HoopsNames();
    for (const char* file : {"Events.vks", "Calls.vks"}) {
        SCOPED_TRACE(file);
        tSchedule was = ReadFixture(file);
        // The source is put through SortImportedGames so game i of the source lines up with game i
        // imported.
        SortImportedGames(was.Games);
        const bool hasNames = was.Kind != skNoName;
        // Schedules without names are exported with an empty names list and imported with hasNames
        // false.
        const std::string csv = ScheduleToCsv(was, hasNames ? names : std::vector<tNameRow>{});
        tSchedule now;
        std::vector<std::string> problems;
        ASSERT_TRUE(ScheduleFromCsv(csv, names, hasNames, now, problems)) << problems.front();
        ExpectSameSchedule(was, now);
    }
}

TEST(ScheduleCsvTest, GamesOfNamesTheNamesFileLacksAreRefusedAndListed) {
    // Entry 5 of the sample names ID 3, deleted from the names file since.
    const tSchedule hoops = ReadFixture("Hoops.vks");
    const std::string csv = ScheduleToCsv(hoops, HoopsNames());
    // The missing name is exported as ID 3 with the text unknown, so the export itself succeeds.
    EXPECT_NE(csv.find("2026-11-12,13:00,once,,yes,2,Boston Celtics,3,unknown\r\n"),
              std::string::npos)
        << csv;
    tSchedule now;
    std::vector<std::string> problems;
    EXPECT_FALSE(ScheduleFromCsv(csv, HoopsNames(), true, now, problems));
    EXPECT_EQ(problems, std::vector<std::string>{"line 6: Name 2 ID 3 is not in the names file"});
}

TEST(ScheduleCsvTest, FindsNamesByCombinedNameAndListsBadRows) {
    // Names are matched on the combined name regardless of case, tags are split on "; ", and "no"
    // is accepted under Inactive; the first two rows are valid.
    const std::string csv =
        "Date,Time,Repeat,Tags,Inactive,Name 1,Name 2\n"
        "2027-01-05,19:30,,Home; TV,,miami heat,Dallas Mavericks\n"
        "2027-01-06,,weekly,,no,Chicago Bulls,Atlanta Hawks\n"
        "2027-02-30,19:30,,,,Miami Heat,Dallas Mavericks\n"
        "2027-01-07,25:00,,,,Miami Heat,Dallas Mavericks\n"
        "2027-01-08,,fortnightly,,,Miami Heat,Dallas Mavericks\n"
        "2027-01-09,,,,,Portland Trail Blazers,Miami Heat\n";
    tSchedule now;
    std::vector<std::string> problems;
    EXPECT_FALSE(ScheduleFromCsv(csv, HoopsNames(), true, now, problems));
    EXPECT_EQ(problems,
              (std::vector<std::string>{
                  "line 4: Date \"2027-02-30\" is not a date YYYY-MM-DD from 0001-01-01 to "
                  "9999-12-31",
                  "line 5: Time \"25:00\" is not a time HH:MM from 00:00 to 23:59",
                  "line 6: Repeat \"fortnightly\" is not once, weekly, monthly or yearly",
                  "line 7: Name 1 \"Portland Trail Blazers\" is not in the names file"}));

    // Keeps the header and the two valid rows.
    const std::string good = csv.substr(0, csv.find("2027-02-30"));
    ASSERT_TRUE(ScheduleFromCsv(good, HoopsNames(), true, now, problems));
    ASSERT_EQ(now.Games.size(), 2u);
    EXPECT_EQ(now.Kind, skTwoName);
    const tGameRec& first = *now.Games[0];
    EXPECT_EQ(first.Name1ID, 6);
    EXPECT_EQ(first.Name2ID, 7);
    EXPECT_EQ(TagCaptions(now.Tags, first.Flags), (std::vector<std::string>{"Home", "TV"}));
    // Only two tags were named, so the third tag slot reads "Tag 3".
    EXPECT_EQ(now.Tags[2], "Tag 3");
    const tGameRec& second = *now.Games[1];
    // A game with no time and a weekly repeat holds only the kind value, gfNoTime, gfWeekly and a
    // repeat key from its date, so "no" under Inactive sets no flag.
    EXPECT_EQ(second.Flags, static_cast<std::uint32_t>(skTwoName) | gfNoTime | gfWeekly |
                                RepeatKey(gfWeekly, second.DateTime));
}

// A schedule that names names with no names file is refused with a message asking for one.
TEST(ScheduleCsvTest, NamesNeedANamesFile) {
    tSchedule now;
    std::vector<std::string> problems;
    EXPECT_FALSE(ScheduleFromCsv("Date,Name 1,Event text\r\n2027-01-01,Miami Heat,x\r\n", {}, false,
                                 now, problems));
    EXPECT_NE(problems.at(0).find("name the names file"), std::string::npos);
}

}  // namespace

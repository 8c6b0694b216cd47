// dump and create of schedule and names files through their JSON forms.

#include "VkcalFiles.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>

#include "Json.h"
#include "JsonParser.h"
#include "model/Clock.h"
#include "model/CompressStream.h"
#include "model/Errors.h"
#include "support/RecordingPrompts.h"

namespace {

namespace fs = std::filesystem;

// The fixture name is appended directly, so VELMAR_FIXTURES has to end with a path separator.
std::string Fixture(const std::string& name) {
    return std::string(VELMAR_FIXTURES) + name;
}

std::string Slurp(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// Reads the whole file, decompresses it and returns the decompressed bytes, so two files can be
// compared by their payload rather than by their compressed bytes.
std::string PayloadOf(const std::string& path) {
    const std::string bytes = Slurp(path);
    TMemoryStream container(std::vector<std::uint8_t>(bytes.begin(), bytes.end()));
    TMemoryStream payload;
    DecompressStream(container, payload, true);
    return {payload.Bytes().begin(), payload.Bytes().end()};
}

class VkcalFilesTest : public ::testing::Test {
  protected:
    // The process id keeps separate test processes out of each other's folders. The fixed clock
    // makes any current-time stamp written by create the same on every run, which the payload
    // comparison below depends on.
    VkcalFilesTest() {
        folder_ = "/tmp/velmar-vkcal-files-" + std::to_string(::getpid()) + "/";
        fs::create_directories(folder_);
        SetFixedClock(tLocalTime{2026, 12, 1, 14, 7, 45});
    }
    // Puts the live clock back before the folder is removed, so later tests do not see the fixed
    // time.
    ~VkcalFilesTest() override {
        SetFixedClock(std::nullopt);
        fs::remove_all(folder_);
    }
    // EXPECT rather than ASSERT lets a failed dump still return whatever it wrote, so the test
    // carries on and reports the later mismatches too.
    std::string Dump(const std::string& path) {
        std::ostringstream out;
        EXPECT_EQ(VkcalDump(path, out), 0) << path;
        return out.str();
    }
    // The JSON is written to name.json and the output goes to name in the same folder; the
    // returned path is the created file.
    std::string Create(const std::string& json, const std::string& name) {
        std::ofstream(folder_ + name + ".json") << json;
        EXPECT_EQ(VkcalCreate(folder_ + name + ".json", folder_ + name), 0) << name;
        return folder_ + name;
    }
    std::string folder_;
    ScopedRecordingPrompts prompts;
};

// Checks the round trip for each fixture. The first dump must come back unchanged after a create,
// and a create from that second dump must hold the same decompressed payload as the first create.
TEST_F(VkcalFilesTest, DumpCreateDumpKeepsJsonAndPayload) {
    for (const char* name : {"Hoops.vks", "Calls.vks", "Events.vks", "Hoops.vkn"}) {
        SCOPED_TRACE(name);
        const std::string json = Dump(Fixture(name));
        const std::string first = Create(json, std::string("1") + name);
        EXPECT_EQ(Dump(first), json);
        const std::string second = Create(Dump(first), std::string("2") + name);
        EXPECT_EQ(PayloadOf(second), PayloadOf(first));
    }
    EXPECT_TRUE(prompts.Errors.empty());
}

TEST_F(VkcalFilesTest, SampleDumpShowsNamedFieldsAndUtf8) {
    const tJsonValue hoops = ParseJson(Dump(Fixture("Hoops.vks")));
    // at(4) is the fifth entry; it has a time in its date and is marked inactive.
    const tJsonValue& fifth = hoops.At("entries").AsArray().at(4);
    EXPECT_EQ(fifth.At("date").AsString(), "2026-11-12T13:00");
    EXPECT_TRUE(fifth.At("inactive").AsBool());
    const tJsonValue& last = hoops.At("entries").AsArray().at(6);
    EXPECT_EQ(last.At("date").AsString(), "2026-12-25");  // no time
    EXPECT_EQ(last.At("repeat").AsString(), "yearly");
    EXPECT_EQ(last.At("tags").AsArray().at(0).AsNumber(), 6);

    const tJsonValue events = ParseJson(Dump(Fixture("Events.vks")));
    EXPECT_EQ(events.At("entries").AsArray().at(3).At("text").AsString(),
              "Caf\xC3\xA9 night \xE2\x82\xAC 5");
    EXPECT_EQ(events.Find("namesFile"), nullptr);
}

// Copies the dump with every entry's flags and day removed, creates a file from that copy, and
// expects the first three entries' flags to come back the same, so the named fields alone must
// produce the stored flags.
TEST_F(VkcalFilesTest, NamedFieldsAloneComposeTheStoredFlags) {
    tJsonValue json = ParseJson(Dump(Fixture("Calls.vks")));
    tJsonValue plain = tJsonValue::Object();
    for (const auto& [key, value] : json.AsObject()) {
        if (key != "entries") {
            plain.Set(key, value);
        }
    }
    tJsonValue& entries = plain.Set("entries", tJsonValue::Array());
    for (const auto& entry : json.At("entries").AsArray()) {
        tJsonValue stripped = tJsonValue::Object();
        for (const auto& [key, value] : entry.AsObject()) {
            if (key != "flags" && key != "day") {
                stripped.Set(key, value);
            }
        }
        entries.Append(stripped);
    }
    const tJsonValue back = ParseJson(Dump(Create(plain.Write(), "Plain.vks")));
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(back.At("entries").AsArray()[i].At("flags").AsNumber(),
                  json.At("entries").AsArray()[i].At("flags").AsNumber());
    }
}

TEST_F(VkcalFilesTest, BadJsonIsOneNumberedError) {
    const std::string entry =
        R"({"date": "2026-11-03T19:30", "repeat": "once", "tags": [], "name1": 1, "name2": 2)";
    // The entry text is left open, so each entryTail either closes it or adds fields and further
    // entries; kind defaults to two-name.
    const auto schedule = [&](const std::string& entryTail, const std::string& kind = "two-name") {
        return R"({"file": "schedule", "description": "D", "kind": ")" + kind +
               R"(", "namesFile": "T.vkn", "namesCount": 1, "tags": ["", "", "", "", "", ""],
                  "entries": [)" +
               entry + entryTail + "]}";
    };
    // Every schedule case must fail with -18, and the names case with -20.
    const std::vector<std::pair<std::string, int>> cases = {
        {"{", -18},
        {R"({"file": "calendar"})", -18},
        {schedule("}", "three-name"), -18},
        {schedule(R"(, "flags": 0})"), -18},      // flags disagree with the named fields
        {schedule(R"(, "day": 46330.5})"), -18},  // day disagrees with the date
        {schedule(R"(, "tags": [7]})"), -18},     // given twice
        {schedule(R"(, "text": "x"}, {"date": "2026-02-30"})"), -18},
        {R"({"file": "schedule", "description": "\ud83d\ude00", "kind": "no-name",
             "tags": ["", "", "", "", "", ""], "entries": []})",
         -18},
        {R"({"file": "names", "description": "d", "nextNameID": 2,
             "rows": [{"id": 1, "place": "a\r", "team": "b", "combined": "c"}]})",
         -20},
    };
    for (std::size_t i = 0; i < cases.size(); ++i) {
        // Clearing the prompts gives each case its own error list, so the check below needs
        // exactly one error per case.
        prompts.Clear();
        std::ofstream(folder_ + "bad.json") << cases[i].first;
        EXPECT_EQ(VkcalCreate(folder_ + "bad.json", folder_ + "bad.out"), 1) << "case " << i;
        EXPECT_EQ(prompts.ErrorNumbers(), std::vector<int>{cases[i].second}) << "case " << i;
        // A failed create must leave no output file behind.
        EXPECT_FALSE(fs::exists(folder_ + "bad.out"));
    }
}

TEST(JsonTest, ParsesEscapesAndRefusesMalformedText) {
    const tJsonValue v = ParseJson(R"({"a": ["\u00e9\n\"", -0.5e1, true, null]})");
    const auto& a = v.At("a").AsArray();
    EXPECT_EQ(a[0].AsString(), "\xC3\xA9\n\"");
    EXPECT_EQ(a[1].AsNumber(), -5.0);
    EXPECT_TRUE(a[2].AsBool());
    EXPECT_TRUE(a[3].IsNull());
    EXPECT_EQ(ParseJson(v.Write()).Write(), v.Write());

    for (const char* bad :
         {"", "[1,]", "{\"a\":1,\"a\":2}", "\"\\ud800\"", "01x", "[1] 2", "\"tab\there\""}) {
        EXPECT_THROW(ParseJson(bad), EJsonError) << bad;
    }
    // 100000 nested brackets must end in EJsonError rather than exhausting the stack.
    EXPECT_THROW(ParseJson(std::string(100000, '[')), EJsonError);  // no deep recursion
}

}  // namespace

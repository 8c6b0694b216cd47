/*
 * Tests three functions. ScheduleFullPath turns a file field into a full path.
 * AcceptScheduleFileText decides, after any yes/no questions, whether a new file field replaces
 * the current text. ReadPropertiesNames loads a names file for the properties form. Each test runs
 * against a TempSchedulesFolder, creates a folder under /tmp for paths outside it, and uses
 * ScopedRecordingPrompts both to queue answers and to record questions and numbered errors. The
 * outside folders are removed when each test ends.
 */
#include "model/ScheduleProperties.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "TempFolder.h"
#include "model/Errors.h"
#include "model/NamesFile.h"
#include "model/SaveLocation.h"
#include "support/RecordingPrompts.h"

namespace {

// A bare name gets ".vks" and the schedules folder. Another extension is kept as it is. An
// absolute path keeps its own folder. "sub/../B" is folded, so it lands directly in the schedules
// folder.
TEST(SchedulePropertiesTest, FullPaths) {
    TempSchedulesFolder folder;
    EXPECT_EQ(ScheduleFullPath("MySched"), folder / "MySched.vks");
    EXPECT_EQ(ScheduleFullPath("My.txt"), folder / "My.txt");
    EXPECT_EQ(ScheduleFullPath("/elsewhere/A"), "/elsewhere/A.vks");
    EXPECT_EQ(ScheduleFullPath("sub/../B"), folder / "B.vks");
}

// The file field asks 12, 13, 14 in that order, and only when it changed.
TEST(SchedulePropertiesTest, FileFieldQuestions) {
    TempSchedulesFolder folder;
    WriteBytes(folder / "Exists.vks", "x");
    std::filesystem::create_directories("/tmp/velmar-elsewhere-s");
    WriteBytes("/tmp/velmar-elsewhere-s/Old.txt", "x");
    // Answers are used up in order by the prompts recorder. Asked holds the question numbers the
    // loop below reads back from the question text.
    struct Case {
        std::string Field;
        std::deque<bool> Answers;
        std::vector<int> Asked;
        bool Accepted;
    };
    // For example, "Exists" with a single "no" asks only question 14 and is refused. The outside
    // .txt path asks 12, then 13, then 14, and a "no" at 13 ends the chain without asking 14.
    const Case cases[] = {
        {"MySched", {}, {}, true},
        {"Exists", {false}, {14}, false},
        {"/tmp/velmar-elsewhere-s/Old.txt", {true, true, true}, {12, 13, 14}, true},
        {"/tmp/velmar-elsewhere-s/Old.txt", {true, false}, {12, 13}, false},
        {"A.txt", {true}, {13}, true},
        {"", {}, {}, true},
        // Letter case matters for folders here; relative folders lie in the schedules folder.
        {folder.Path().substr(0, folder.Path().size() - 1) + "X/A", {false}, {12}, false},
        {"./A", {}, {}, true},
        {"sub/A", {false}, {12}, false},
    };
    // The text starts as "before". Only an accepted field replaces it; a refusal leaves it
    // unchanged.
    for (const Case& c : cases) {
        ScopedRecordingPrompts prompts;
        prompts.Answers = c.Answers;
        std::string text = "before";
        EXPECT_EQ(AcceptScheduleFileText(c.Field, text), c.Accepted) << c.Field;
        EXPECT_EQ(text, c.Accepted ? c.Field : "before");
        std::vector<int> asked;
        for (const auto& question : prompts.Questions) {
            const std::string& text = question.Text;
            // Each question is mapped to 12, 13 or 14 by a phrase in its text. An unrecognised
            // question maps to 0, so it makes the comparison fail.
            asked.push_back(text.find("MUST be saved in") != std::string::npos ? 12
                            : text.find("MUST end with") != std::string::npos  ? 13
                            : text.find("already exists") != std::string::npos ? 14
                                                                               : 0);
        }
        EXPECT_EQ(asked, c.Asked) << c.Field;
    }
    // A field equal to the current text asks nothing, even though that file exists.
    ScopedRecordingPrompts prompts;
    std::string same = "Exists";
    EXPECT_TRUE(AcceptScheduleFileText("Exists", same));  // unchanged: no question
    EXPECT_TRUE(prompts.Questions.empty());
    std::filesystem::remove_all("/tmp/velmar-elsewhere-s");
}

// ReadPropertiesNames returns true exactly when it raises no error. An empty name, a missing file,
// a file outside the folder, or a name with an unmappable character all give -19. Content that is
// not a names file gives -10. A full path inside the folder is accepted and stored as the bare
// file name.
TEST(SchedulePropertiesTest, NamesFileMustBeReadableInTheSchedulesFolder) {
    TempSchedulesFolder folder;
    WriteNamesFile(folder / "Teams.vkn", "Teams", {{1, "Miami", "Dolphins", "Miami Dolphins"}}, 2);
    WriteBytes(folder / "Bad.vkn", "not a names file");
    std::filesystem::create_directories("/tmp/velmar-names-elsewhere-s");
    WriteNamesFile("/tmp/velmar-names-elsewhere-s/Teams.vkn", "Teams", {}, 1);
    struct Case {
        std::string Field;
        std::vector<int> Errors;
    };
    const Case cases[] = {
        {"Teams.vkn", {}},
        {folder / "Teams.vkn", {}},
        {"", {-19}},
        {"Missing.vkn", {-19}},
        {"/tmp/velmar-names-elsewhere-s/Teams.vkn", {-19}},
        {"T\xE2\x82\xAC\xE2\x84\xA2\xC5\x81.vkn", {-19}},  // L with stroke has no byte
        {"Bad.vkn", {-10}},
    };
    for (const Case& c : cases) {
        ScopedRecordingPrompts prompts;
        tPropertiesNames names;
        EXPECT_EQ(ReadPropertiesNames(c.Field, names), c.Errors.empty()) << c.Field;
        EXPECT_EQ(prompts.ErrorNumbers(), c.Errors) << c.Field;
        // For -19 the message must contain the field exactly as typed.
        if (c.Errors == std::vector<int>{-19}) {
            EXPECT_NE(prompts.Errors[0].Message.find(c.Field), std::string::npos);
        }
        // The count of 2 matches the value passed to WriteNamesFile, not the number of rows
        // written.
        if (c.Errors.empty()) {
            EXPECT_EQ(names.NamesFilename, "Teams.vkn");
            EXPECT_EQ(names.NamesCount, 2);
            EXPECT_EQ(names.PlaceNames.at(1), "Miami");
        }
    }
    std::filesystem::remove_all("/tmp/velmar-names-elsewhere-s");
}

}  // namespace

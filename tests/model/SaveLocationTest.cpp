/*
 * Checks how ScheduleSavePath and NamesSavePath turn a typed name into a full save path, and which
 * confirmation questions they ask before accepting it. RunCases expands a leading F into a
 * temporary schedules folder and hands scripted answers to ScopedRecordingPrompts. It then
 * compares the result, the output path and each recorded question text against ConfirmQuestion for
 * the expected kinds. The folder holds Exists.vks and Exists.vkn so the rules about replacing an
 * existing file can be tried.
 */
#include "model/SaveLocation.h"

#include <gtest/gtest.h>

#include "TempFolder.h"
#include "model/Errors.h"
#include "support/RecordingPrompts.h"

namespace {

struct LocationCase {
    const char* Typed;  // F stands for SchedulesFolder
    // These are the scripted replies handed to the prompts, one for each question kind listed in
    // Asked.
    std::deque<bool> Answers;
    std::vector<int> Asked;  // question kinds, in order
    const char* Path;        // expected full path; nullptr when the save is cancelled
};

std::string Expand(const std::string& text, const std::string& folder) {
    // Only a leading F is replaced, which is what rfind at position 0 tests. With folder path P,
    // "Fsub.vks" becomes P + "sub.vks", while "/elsewhere/A.vks" is left as it is.
    return text.rfind("F", 0) == 0 ? folder + text.substr(1) : text;
}

void RunCases(bool schedules, const std::vector<LocationCase>& cases) {
    TempSchedulesFolder folder;
    WriteBytes(folder / "Exists.vks", "x");
    WriteBytes(folder / "Exists.vkn", "x");
    for (const auto& c : cases) {
        ScopedRecordingPrompts prompts;
        prompts.Answers = c.Answers;
        const std::string typed = Expand(c.Typed, folder.Path());
        // The marker shows that a cancelled save leaves the output string untouched.
        std::string path = "unchanged";
        const bool ok = schedules ? ScheduleSavePath(typed, path) : NamesSavePath(typed, path);
        SCOPED_TRACE(typed);
        EXPECT_EQ(ok, c.Path != nullptr);
        EXPECT_EQ(path, c.Path ? Expand(c.Path, folder.Path()) : "unchanged");
        ASSERT_EQ(prompts.Questions.size(), c.Asked.size());
        // The expected question text is rebuilt from the parts of the typed name. A missing folder
        // stands for the schedules folder and a missing extension adds .vks, so "Exists" gives P +
        // "Exists.vks".
        const tTypedName parts = SplitTypedName(typed);
        for (std::size_t i = 0; i < c.Asked.size(); ++i) {
            const int kind = c.Asked[i];
            // Folder questions name the folder, extension questions the file name, replace
            // questions the full path.
            const std::string replaced = (parts.Folder.empty() ? folder.Path() : parts.Folder) +
                                         parts.Name + (parts.Extension.empty() ? ".vks" : "");
            // Kinds 12 and 2 take the folder text, kinds 13 and 3 take the file name, and any
            // other kind takes the full path.
            const std::string text = (kind == 12 || kind == 2)   ? parts.Folder
                                     : (kind == 13 || kind == 3) ? parts.Name
                                                                 : replaced;
            EXPECT_EQ(prompts.Questions[i].Text, ConfirmQuestion(kind, text)) << "kind " << kind;
        }
        // A refusal shows up only as a false result; no case may record an error.
        EXPECT_TRUE(prompts.Errors.empty());
    }
}

TEST(SaveLocationTest, ScheduleRules) {
    // A plain name gets .vks and any letter case of .vks is kept. An existing file asks kind 14,
    // another folder asks kind 12, and another extension asks kind 13. A path that needs both
    // folder and extension questions asks 12 and then 13, and a "no" to either cancels.
    RunCases(true, {
                       {"MySched", {}, {}, "FMySched.vks"},
                       {"MySched.VKS", {}, {}, "FMySched.VKS"},
                       {"Fsub.vks", {}, {}, "Fsub.vks"},
                       {"Exists", {true}, {14}, "FExists.vks"},
                       {"Exists", {false}, {14}, nullptr},
                       {"/elsewhere/A.vks", {true}, {12}, "/elsewhere/A.vks"},
                       {"/elsewhere/A.vks", {false}, {12}, nullptr},
                       {"My.Team", {true}, {13}, "FMy.Team"},
                       {"A.txt", {false}, {13}, nullptr},
                       {"/elsewhere/A.txt", {true, true}, {12, 13}, "/elsewhere/A.txt"},
                       {"/elsewhere/A.txt", {true, false}, {12, 13}, nullptr},
                   });
}

TEST(SaveLocationTest, NamesRules) {
    // Names files follow different rules: an existing file is saved over without a question.
    // Another folder asks kind 2 and another extension asks kind 3, and .vks counts as a foreign
    // extension here.
    RunCases(
        false,
        {
            {"Teams", {}, {}, "FTeams.vkn"},
            {"Exists", {}, {}, "FExists.vkn"},  // no replace question: the old file is backed up
            {"/elsewhere/T.vkn", {true}, {2}, "/elsewhere/T.vkn"},
            {"/elsewhere/T.vkn", {false}, {2}, nullptr},
            {"My.Team", {true}, {3}, "FMy.Team"},
            {"T.vks", {false}, {3}, nullptr},
        });
}

// On this system a folder spelled in other letter case is another folder: it is asked about.
TEST(SaveLocationTest, FolderComparisonKeepsCase) {
    TempSchedulesFolder folder;
    ScopedRecordingPrompts prompts;
    prompts.Answers = {true};
    // Uppercasing every character of the temporary folder path gives a spelling that differs from
    // the real one only in letter case.
    std::string upper = folder.Path();
    for (char& c : upper) {
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    }
    std::string path;
    EXPECT_TRUE(ScheduleSavePath(upper + "A.vks", path));
    EXPECT_EQ(path, upper + "A.vks");
    ASSERT_EQ(prompts.Questions.size(), 1u);
    EXPECT_EQ(prompts.Questions[0].Text, ConfirmQuestion(12, upper));
}

}  // namespace

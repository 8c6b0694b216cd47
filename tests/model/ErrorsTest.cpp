/*
 * Tests the error and confirmation texts and the prompts that show them. ComposeErrorMessage looks
 * a number up in the message table and adds the extra text, and ErrorMessage gives the bare table
 * text. SayError sends the result to the current prompts, and ConfirmAction asks a yes/no question
 * through them. RecordingPrompts captures errors and questions and supplies queued answers, and
 * the scoped guards install one set of prompts and put back the one installed before.
 */
#include "model/Errors.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/Folders.h"
#include "support/RecordingPrompts.h"

namespace {

struct Composition {
    int Number;
    std::string Extra;
    std::string Expected;
};

TEST(ErrorsTest, ComposesMessageExtraAndLowResourcesSuffix) {
    // The extra text follows ": " word for word, spaces included, and is left out when empty.
    // Number 3 also gets ". Memory or resources may be low." after the extra, and a message ending
    // in a period keeps it, so number 8 shows "..".
    const std::vector<Composition> cases = {
        {-11, "/data/Schedules/Bad.vks",
         "The file is not a valid schedule file.: /data/Schedules/Bad.vks"},
        {3, "out of memory",
         "Cannot create a new schedule object: out of memory. Memory or resources may be low."},
        {3, "", "Cannot create a new schedule object. Memory or resources may be low."},
        {-15, "", "Search text not found."},
        // Ends of the table: a shifted index shows here first.
        {-48, "", "HTML Help is not installed on this computer."},
        {-1, "", "Names file is wrong version."},
        {1, "", "Unable to display About dialog. Memory or resources may be low."},
        {8, "",
         "Cannot create the dialog for getting the file name.. Memory or resources may be low."},
        // Messages that carry quotes and a backslash of their own.
        {-36, "", "Cannot close yet; press the \"OK\" or \"Cancel\" button first."},
        {-13, "", "There are no valid schedule files in the \\Schedules folder."},
        {-20, " [/x/Teams.vkn] ", "Error writing the names to disk.:  [/x/Teams.vkn] "},
    };
    for (const Composition& c : cases) {
        EXPECT_EQ(ComposeErrorMessage(c.Number, c.Extra), c.Expected) << "error " << c.Number;
    }
}

TEST(ErrorsTest, NumbersOutsideTheTableHaveNoMessage) {
    // The table runs from -48 to 8 with no text for -44 or 0, and numbers outside it give an empty
    // string.
    for (int number : {-49, -44, 0, 9, 1000}) {
        EXPECT_EQ(ErrorMessage(number), "") << number;
    }
    for (int number = -48; number <= 8; ++number) {
        if (number != -44 && number != 0) {
            EXPECT_FALSE(ErrorMessage(number).empty()) << number;
        }
    }
}

TEST(ErrorsTest, SayErrorShowsComposedMessageWithHelpUnlessHelpItselfFailed) {
    ScopedRecordingPrompts prompts;
    // Help stays enabled on the message box except for -47 and -48, whose texts concern the help
    // itself.
    SayError(-11, "/s/a.vks");
    SayError(3, "E");
    SayError(-47, "/opt/velmar/help");
    SayError(-48);

    ASSERT_EQ(prompts.ErrorNumbers(), (std::vector<int>{-11, 3, -47, -48}));
    EXPECT_EQ(prompts.Errors[0].Message, "The file is not a valid schedule file.: /s/a.vks");
    EXPECT_TRUE(prompts.Errors[0].HelpEnabled);
    EXPECT_EQ(prompts.Errors[1].Message,
              "Cannot create a new schedule object: E. Memory or resources may be low.");
    EXPECT_TRUE(prompts.Errors[1].HelpEnabled);
    EXPECT_EQ(prompts.Errors[2].Message, "The help file cannot be found: /opt/velmar/help");
    EXPECT_FALSE(prompts.Errors[2].HelpEnabled);
    EXPECT_EQ(prompts.Errors[3].Message, "HTML Help is not installed on this computer.");
    EXPECT_FALSE(prompts.Errors[3].HelpEnabled);
}

class ConfirmTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The fixture sets the global schedules folder for the questions that quote it and puts
        // the old value back, so other tests see it unchanged.
        saved_ = SchedulesFolder;
        SchedulesFolder = "/home/ann/Velmar/Calendar/Schedules/";
    }
    void TearDown() override { SchedulesFolder = saved_; }

  private:
    std::string saved_;
};

struct QuestionCase {
    int Kind;
    std::string Text;
    std::string Caption;
    std::string Question;
};

TEST_F(ConfirmTest, EveryKindComposesItsQuestionAndCaption) {
    // Kinds 1 to 3 are names-file questions and 11 to 14 are schedule questions, each with its own
    // caption; where a question uses the text argument, it is quoted into it.
    const std::vector<QuestionCase> cases = {
        {1, "", " Edit/Create Names",
         "Names have been added or modified but not saved to disk.  Abandon the changes?"},
        {2, "/tmp/", " Edit/Create Names",
         "To be used by Velmar Calendar, names files MUST be saved in the "
         "\"/home/ann/Velmar/Calendar/Schedules/\" folder. Do you really want to save the names in "
         "the \"/tmp/\" folder?"},
        {3, "Teams.txt", " Edit/Create Names",
         "To be used by Velmar Calendar, names files MUST end with \".vkn\".  Do you really want "
         "to "
         "save the names as \"Teams.txt\"?"},
        {11, "", " Edit/Create Schedule",
         "The schedule has been modified. All of the information will be abandoned if you exit "
         "now.  Exit?"},
        {12, "/tmp/", " Edit/Create Schedule",
         "To be used by Velmar Calendar, schedules MUST be saved in the "
         "\"/home/ann/Velmar/Calendar/Schedules/\" folder. Do you really want to save the schedule "
         "in the \"/tmp/\" folder?"},
        {13, "Hoops.txt", " Edit/Create Schedule",
         "To be used by Velmar Calendar, schedule-file names MUST end with \".vks\".  Do you "
         "really "
         "want to save the schedule as \"Hoops.txt\"?"},
        {14, "/s/Hoops.vks", " Edit/Create Schedule",
         "The file \"/s/Hoops.vks\" already exists. Do you want to replace it?"},
    };
    ScopedRecordingPrompts prompts;
    for (const QuestionCase& c : cases) {
        // One answer is queued per question, so each confirmation returns true and the question it
        // asked is last in the record.
        prompts.Answers = {true};
        EXPECT_TRUE(ConfirmAction(c.Kind, c.Text)) << "kind " << c.Kind;
        ASSERT_FALSE(prompts.Questions.empty());
        EXPECT_EQ(prompts.Questions.back().Caption, c.Caption) << "kind " << c.Kind;
        EXPECT_EQ(prompts.Questions.back().Text, c.Question) << "kind " << c.Kind;
    }
}

TEST_F(ConfirmTest, NoOrClosingTheBoxRefusesAndUnknownKindsAskNothing) {
    ScopedRecordingPrompts prompts;
    // With no answer queued, the question is still recorded and counts as a refusal.
    EXPECT_FALSE(ConfirmAction(14, "/s/Hoops.vks"));
    EXPECT_EQ(prompts.Questions.size(), 1u);

    // Kinds 4 and 0 have no question: they return false without asking, so the count stays at 1.
    EXPECT_FALSE(ConfirmAction(4, "x"));
    EXPECT_FALSE(ConfirmAction(0, "x"));
    EXPECT_EQ(prompts.Questions.size(), 1u);
}

TEST(PromptsTest, ConsoleFallbackWritesErrorsAndAnswersNo) {
    // Installing null leaves the console fallback in place, and the returned previous prompts are
    // installed again at the end so later tests see what was there before.
    Prompts* previous = InstallPrompts(nullptr);
    testing::internal::CaptureStderr();
    SayError(-11, "/s/a.vks");
    const std::string err = testing::internal::GetCapturedStderr();
    // The fallback writes "Error", the number and the composed message to standard error, and
    // answers the yes/no question with no.
    EXPECT_EQ(err, "Error -11: The file is not a valid schedule file.: /s/a.vks\n");
    EXPECT_FALSE(CurrentPrompts().AskYesNo(" Edit/Create Schedule", "Exit?"));
    InstallPrompts(previous);
}

TEST(PromptsTest, GuardsRestoreWhatWasInstalledBefore) {
    RecordingPrompts outer;
    ScopedPrompts outerGuard(outer);
    {
        // The inner recorder takes the error while it lives; on leaving the block the outer one is
        // current again and receives the next error.
        ScopedRecordingPrompts inner;
        SayError(-15);
        EXPECT_EQ(inner.ErrorNumbers(), std::vector<int>{-15});
    }
    SayError(-9);
    EXPECT_EQ(outer.ErrorNumbers(), std::vector<int>{-9});
    EXPECT_EQ(&CurrentPrompts(), &outer);
}

}  // namespace

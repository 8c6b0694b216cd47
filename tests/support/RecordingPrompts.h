#pragma once
// A Prompts double for tests: records every error, question, information and help request, and
// answers questions from a scripted queue (No once the queue is empty).
//
//     ScopedRecordingPrompts prompts;
//     prompts.Answers = {true};          // the first question is answered Yes
//     ... run the operation ...
//     EXPECT_EQ(prompts.ErrorNumbers(), std::vector<int>{-11});

#include <deque>
#include <string>
#include <vector>

#include "model/Prompts.h"

class RecordingPrompts : public Prompts {
  public:
    struct Error {
        int Number = 0;
        std::string Message;
        bool HelpEnabled = true;
    };
    struct Question {
        std::string Caption;
        std::string Text;
        bool Answer = false;
    };

    std::vector<Error> Errors;
    std::vector<Question> Questions;
    std::vector<std::string> Informations;
    std::vector<int> HelpRequests;
    std::deque<bool> Answers;

    void ShowError(int number, const std::string& message, bool helpEnabled) override {
        Errors.push_back({number, message, helpEnabled});
    }
    bool AskYesNo(const std::string& caption, const std::string& question) override {
        bool answer = false;
        if (!Answers.empty()) {
            answer = Answers.front();
            Answers.pop_front();
        }
        Questions.push_back({caption, question, answer});
        return answer;
    }
    void ShowInformation(const std::string& text) override { Informations.push_back(text); }
    void RequestHelp(int context) override { HelpRequests.push_back(context); }

    std::vector<int> ErrorNumbers() const {
        std::vector<int> numbers;
        for (const Error& error : Errors) {
            numbers.push_back(error.Number);
        }
        return numbers;
    }
    void Clear() {
        Errors.clear();
        Questions.clear();
        Informations.clear();
        HelpRequests.clear();
        Answers.clear();
    }
};

// Installs prompts for the guard's lifetime and restores the previous ones afterwards.
class ScopedPrompts {
  public:
    explicit ScopedPrompts(Prompts& prompts) : previous_(InstallPrompts(&prompts)) {}
    ~ScopedPrompts() { InstallPrompts(previous_); }
    ScopedPrompts(const ScopedPrompts&) = delete;
    ScopedPrompts& operator=(const ScopedPrompts&) = delete;

  private:
    Prompts* previous_;
};

// A RecordingPrompts that is installed while it lives.
class ScopedRecordingPrompts : public RecordingPrompts {
  public:
    ScopedRecordingPrompts() : guard_(*this) {}

  private:
    ScopedPrompts guard_;
};

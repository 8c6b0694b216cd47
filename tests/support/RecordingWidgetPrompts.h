#pragma once
// A WidgetPrompts double for window tests: records errors, questions, information and help
// requests like RecordingPrompts, and answers the font and colour dialogs from scripted queues
// (Cancel once a queue is empty). Help requests are recorded and then passed on to the help
// handler the window installed, so the real help window opens.
//
//     ScopedRecordingWidgetPrompts prompts;
//     prompts.FontAnswers.push_back({QFont("Courier New", 12), Qt::red});
//     form.findChild<QAction*>("smOptionsFont")->trigger();
//     EXPECT_EQ(prompts.FontsOffered.size(), 1u);

#include <QColor>
#include <QFont>
#include <QPageLayout>
#include <QPrinter>
#include <QString>
#include <deque>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "support/RecordingPrompts.h"
#include "widgets/WidgetPrompts.h"

class RecordingWidgetPrompts : public WidgetPrompts {
  public:
    struct FontChoice {
        QFont Font;
        QColor Colour;
    };

    std::vector<RecordingPrompts::Error> Errors;
    std::vector<RecordingPrompts::Question> Questions;
    std::vector<std::string> Informations;
    std::vector<int> HelpRequests;
    std::deque<bool> Answers;

    // Each dialog takes the front answer; nullopt (or an empty queue) is Cancel.
    std::deque<std::optional<FontChoice>> FontAnswers;
    std::deque<std::optional<QColor>> ColourAnswers;
    // What each dialog started with.
    std::vector<FontChoice> FontsOffered;
    std::vector<QColor> ColoursOffered;
    // Printer set-up: true is OK. Page set-up: the layout chosen, nullopt is Cancel. PDF file
    // name: the path chosen, nullopt is Cancel. Each records what it started from.
    std::deque<bool> PrinterSetupAnswers;
    std::deque<std::optional<QPageLayout>> PageSetupAnswers;
    std::deque<std::optional<QString>> PdfFileNameAnswers;
    // File dialogs: the path chosen, nullopt is Cancel; each records its caption and start path.
    std::deque<std::optional<QString>> FileNameAnswers;
    std::vector<std::pair<QString, QString>> FileNamesOffered;
    int PrinterSetupsOffered = 0;
    std::vector<QPageLayout> PageLayoutsOffered;
    std::vector<QString> PdfFileNamesOffered;

    void ShowError(int number, const std::string& message, bool helpEnabled) override {
        Errors.push_back({number, message, helpEnabled});
    }
    bool AskYesNo(const std::string& caption, const std::string& question) override {
        const bool answer = Take(Answers).value_or(false);
        Questions.push_back({caption, question, answer});
        return answer;
    }
    void ShowInformation(const std::string& text) override { Informations.push_back(text); }
    void RequestHelp(int context) override {
        HelpRequests.push_back(context);
        WidgetPrompts::RequestHelp(context);
    }
    bool ChooseFont(QFont& font, QColor& colour) override {
        FontsOffered.push_back({font, colour});
        const std::optional<FontChoice> answer = Take(FontAnswers).value_or(std::nullopt);
        if (!answer) {
            return false;
        }
        font = answer->Font;
        colour = answer->Colour;
        return true;
    }
    bool ChooseColour(QColor& colour) override {
        ColoursOffered.push_back(colour);
        const std::optional<QColor> answer = Take(ColourAnswers).value_or(std::nullopt);
        if (!answer) {
            return false;
        }
        colour = *answer;
        return true;
    }

    bool PrinterSetup(QPrinter& /*printer*/) override {
        PrinterSetupsOffered++;
        return Take(PrinterSetupAnswers).value_or(false);
    }
    bool PageSetup(QPrinter& printer) override {
        PageLayoutsOffered.push_back(printer.pageLayout());
        const std::optional<QPageLayout> answer = Take(PageSetupAnswers).value_or(std::nullopt);
        if (!answer) {
            return false;
        }
        printer.setPageLayout(*answer);
        return true;
    }
    bool ChoosePdfFileName(QString& path) override {
        PdfFileNamesOffered.push_back(path);
        const std::optional<QString> answer = Take(PdfFileNameAnswers).value_or(std::nullopt);
        if (!answer) {
            return false;
        }
        path = *answer;
        return true;
    }

    bool ChooseFileName(const QString& caption, const QString& /*filter*/,
                        const QString& /*defaultSuffix*/, bool /*save*/, QString& path) override {
        FileNamesOffered.emplace_back(caption, path);
        const std::optional<QString> answer = Take(FileNameAnswers).value_or(std::nullopt);
        if (!answer) {
            return false;
        }
        path = *answer;
        return true;
    }

    std::vector<int> ErrorNumbers() const {
        std::vector<int> numbers;
        for (const RecordingPrompts::Error& error : Errors) {
            numbers.push_back(error.Number);
        }
        return numbers;
    }

  private:
    template <typename T>
    static std::optional<T> Take(std::deque<T>& queue) {
        if (queue.empty()) {
            return std::nullopt;
        }
        T front = std::move(queue.front());
        queue.pop_front();
        return front;
    }
};

// A RecordingWidgetPrompts that is installed while it lives.
class ScopedRecordingWidgetPrompts : public RecordingWidgetPrompts {
  public:
    ScopedRecordingWidgetPrompts() : guard_(*this) {}

  private:
    ScopedPrompts guard_;
};

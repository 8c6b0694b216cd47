/*
 * Tests the error dialog's texts, buttons and fixed size, and the prompt calls behind it:
 * SayError, ConfirmAction, ShowInformation and RequestHelp, as WidgetPrompts carries them out. A
 * modal dialog blocks the call that opens it. So each test first queues its answer with
 * OnNextModal, whose zero-delay timer fires inside the dialog's own event loop. WidgetPromptsTest
 * makes a WidgetPrompts the current prompts for each test, so the free functions reach these
 * dialogs.
 */
#include "widgets/TSayErrorDlg.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <functional>
#include <vector>

#include "model/Errors.h"
#include "support/RecordingPrompts.h"
#include "widgets/WidgetPrompts.h"

namespace {

// Looks a button up by object name; a missing one records a failure naming it, but the lookup
// still returns nullptr.
QPushButton* Button(const QWidget& dialog, const char* name) {
    auto* button = dialog.findChild<QPushButton*>(name);
    EXPECT_NE(button, nullptr) << name;
    return button;
}

TEST(TSayErrorDlgTest, ShowsNumberMessageAndFixedTexts) {
    TSayErrorDlg dlg(-11, "The file is not a valid schedule file.: /s/a.vks", true);
    // The leading space is part of the expected caption.
    EXPECT_EQ(dlg.windowTitle(), " Error/Warning");
    EXPECT_EQ(dlg.findChild<QLabel*>("ErrNumLabel")->text(), "Error: -11");
    EXPECT_EQ(dlg.findChild<QLabel*>("ErrMsgLabel")->text(),
              "The file is not a valid schedule file.: /s/a.vks");
    EXPECT_EQ(dlg.findChild<QLabel*>("MoreInfoLabel")->text(),
              "Note the error number and press the Help button for more information.");
    EXPECT_EQ(dlg.findChild<QPushButton*>("OKBtn")->text(), "OK");
    EXPECT_TRUE(dlg.findChild<QPushButton*>("OKBtn")->isDefault());
    EXPECT_EQ(dlg.findChild<QPushButton*>("HelpBtn")->text(), "&Help");
    // The message label has a fixed width of 378 and at least 61 pixels of height, enough for the
    // two-line message here.
    EXPECT_EQ(dlg.findChild<QLabel*>("ErrMsgLabel")->width(), 378);
    EXPECT_GE(dlg.findChild<QLabel*>("ErrMsgLabel")->height(), 61);
    EXPECT_EQ(dlg.minimumSize(), dlg.maximumSize());
}

// With help enabled, one click records one request for context 610. With help disabled the button
// is greyed, and a click adds nothing.
TEST(TSayErrorDlgTest, HelpRequestsTheErrorsTopicUnlessDisabled) {
    ScopedRecordingPrompts prompts;
    TSayErrorDlg withHelp(-15, "Search text not found.", true);
    Button(withHelp, "HelpBtn")->click();
    EXPECT_EQ(prompts.HelpRequests, std::vector<int>{610});

    TSayErrorDlg helpMissing(-47, "The help file cannot be found: /x", false);
    EXPECT_FALSE(Button(helpMissing, "HelpBtn")->isEnabled());
    // A click on a disabled QPushButton emits nothing, so the recorded requests stay at one.
    Button(helpMissing, "HelpBtn")->click();
    EXPECT_EQ(prompts.HelpRequests.size(), 1u);
}

TEST(TSayErrorDlgTest, OkCloses) {
    TSayErrorDlg dlg(2, "x", true);
    dlg.show();
    ASSERT_TRUE(dlg.isVisible());
    Button(dlg, "OKBtn")->click();
    EXPECT_FALSE(dlg.isVisible());
    // OK accepts rather than rejects, so a caller using exec() would get Accepted.
    EXPECT_EQ(dlg.result(), QDialog::Accepted);
}

// Runs action on the modal dialog that the next call opens, once it is shown; a dialog the action
// left open (a failed check) is closed so that the test ends instead of waiting.
void OnNextModal(std::function<void(QWidget*)> action) {
    // A zero timeout runs on the next pass of the event loop, which is the modal loop of the
    // dialog the caller is about to open, so activeModalWidget is that dialog.
    QTimer::singleShot(0, [action] {
        QWidget* modal = QApplication::activeModalWidget();
        // ASSERT_NE inside the lambda only returns from the lambda, leaving any dialog open and
        // the call still blocked.
        ASSERT_NE(modal, nullptr);
        action(modal);
        // Closing a dialog the action left open lets the blocked call return and the test end.
        if (modal->isVisible()) {
            modal->close();
        }
    });
}

class WidgetPromptsTest : public ::testing::Test {
  protected:
    // prompts is declared before guard, so guard is destroyed first and hands back the previous
    // prompts while prompts still exists.
    WidgetPrompts prompts;
    ScopedPrompts guard{prompts};
};

TEST_F(WidgetPromptsTest, SayErrorShowsTheErrorDialogModally) {
    QString number, message;
    bool helpEnabled = true;
    OnNextModal([&](QWidget* modal) {
        auto* dlg = qobject_cast<TSayErrorDlg*>(modal);
        ASSERT_NE(dlg, nullptr);
        number = dlg->findChild<QLabel*>("ErrNumLabel")->text();
        message = dlg->findChild<QLabel*>("ErrMsgLabel")->text();
        helpEnabled = Button(*dlg, "HelpBtn")->isEnabled();
        Button(*dlg, "OKBtn")->click();
    });
    // Only the error number is passed; the dialog's message and the disabled Help button both
    // follow from -48.
    SayError(-48);
    EXPECT_EQ(number, "Error: -48");
    EXPECT_EQ(message, "HTML Help is not installed on this computer.");
    EXPECT_FALSE(helpEnabled);
}

TEST_F(WidgetPromptsTest, QuestionsAreYesNoBoxesAndOnlyYesConfirms) {
    struct Case {
        // NoButton presses nothing; the box is closed instead, and that must count as No.
        QMessageBox::StandardButton Press;  // NoButton: close the box
        bool Expected;
    };
    for (const Case c : {Case{QMessageBox::Yes, true}, Case{QMessageBox::No, false},
                         Case{QMessageBox::NoButton, false}}) {
        QString caption, text;
        QMessageBox::Icon icon = QMessageBox::NoIcon;
        OnNextModal([&](QWidget* modal) {
            auto* box = qobject_cast<QMessageBox*>(modal);
            ASSERT_NE(box, nullptr);
            caption = box->windowTitle();
            text = box->text();
            icon = box->icon();
            if (c.Press == QMessageBox::NoButton) {
                box->close();
            } else {
                box->button(c.Press)->click();
            }
        });
        // The path holds the UTF-8 bytes of an accented letter, which must reach the box's text
        // unchanged.
        EXPECT_EQ(ConfirmAction(14, "/s/Caf\xC3\xA9.vks"), c.Expected);
        EXPECT_EQ(caption, " Edit/Create Schedule");
        EXPECT_EQ(text, QString::fromUtf8("The file \"/s/Caf\xC3\xA9.vks\" already exists. Do you "
                                          "want to replace it?"));
        EXPECT_EQ(icon, QMessageBox::Question);
    }
}

TEST_F(WidgetPromptsTest, InformationIsCaptionedWithTheProgramName) {
    QString caption, text;
    OnNextModal([&](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        ASSERT_NE(box, nullptr);
        caption = box->windowTitle();
        text = box->text();
        box->button(QMessageBox::Ok)->click();
    });
    CurrentPrompts().ShowInformation("3 entries removed.");
    EXPECT_EQ(caption, "Velmar Calendar");
    EXPECT_EQ(text, "3 entries removed.");
}

TEST_F(WidgetPromptsTest, HelpGoesToTheInstalledHandler) {
    // Before SetHelpHandler a request goes nowhere and must not fail.
    CurrentPrompts().RequestHelp(610);  // no handler yet: nothing happens
    std::vector<int> contexts;
    // The handler receives the context of every later request, including the one from the dialog's
    // Help button.
    prompts.SetHelpHandler([&](int context) { contexts.push_back(context); });
    TSayErrorDlg dlg(-15, "Search text not found.", true);
    Button(dlg, "HelpBtn")->click();
    EXPECT_EQ(contexts, std::vector<int>{610});
}

}  // namespace

// Help as the main window wires it: the Help menus, every dialog's Help button and F1 reach the
// help window with their own topic; a missing book is error -47 at every request; the help
// window does not outlive the main window.
#include <gtest/gtest.h>

#include <QDialog>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QTextBrowser>
#include <functional>

#include "WidgetPromptsFixture.h"
#include "model/Errors.h"
#include "platform/HelpViewer.h"
#include "widgets/ChooseFile.h"
#include "widgets/ModalRunner.h"
#include "widgets/TSayErrorDlg.h"

namespace {

// The page the help window shows, or "" when it is not open.
QString ShownPage() {
    // Only the file name of the browser's source is compared, so the expected pages below are
    // plain names such as "434.html" whatever folder the help book sits in.
    return HelpWindow() != nullptr ? HelpWindow()->Browser->source().fileName() : QString();
}

// A modal runner that does something to the dialog and cancels it.
tModalRunner Then(std::function<void(QDialog&)> act) {
    // It always rejects after acting, so the dialog that the requester opened closes at once and
    // only the help it asked for is observed.
    return [act](QDialog& dialog) {
        act(dialog);
        return int(QDialog::Rejected);
    };
}

void ClickHelp(QDialog& dialog) {
    // The button is found by object name, so one helper serves both Select Schedules and the
    // schedule chooser.
    dialog.findChild<QPushButton*>("HelpBtn")->click();
}

void PressF1(QDialog& dialog) {
    // The key goes to the dialog itself, so the dialog's own F1 handling is what gets tested.
    QTest::keyClick(&dialog, Qt::Key_F1);
}

}  // namespace

class HelpWiringTest : public WidgetPromptsTest {
  protected:
    // Start-up must report no error, because the tests below clear UI.Errors and compare it per
    // requester.
    void MakeFormWithSamples() {
        ShowSamples({"Hoops.vks"}, {"Hoops.vks", "Hoops.vkn"});
        MakeForm();
        ASSERT_TRUE(UI.Errors.empty());
    }
    // With activeItem set, F1 asks for that item's topic (Select Schedules gives 412). Without it,
    // F1 asks for the menu's own topic (434 for the months menu, the contents page for the main
    // pop-up). The menu is hidden afterwards so the next requester starts with no menu open.
    void PopUp(const char* menuName, const char* activeItem = nullptr) {
        auto* menu = Child<QMenu>(menuName);
        menu->popup(QPoint(0, 0));
        if (activeItem != nullptr) {
            menu->setActiveAction(Action(activeItem));
        }
        QTest::keyClick(menu, Qt::Key_F1);
        menu->hide();
    }

    // Title labels failures through SCOPED_TRACE, and Ask makes exactly one request on the shared
    // window.
    struct Requester {
        const char* Title;
        std::function<void()> Ask;
    };
    // One of each way the window asks for help.
    std::vector<Requester> Requesters() {
        // Both tests run this list in order, and the first pairs each entry with its expected page
        // by index, so adding or moving an entry needs the same change there.
        return {
            {"Contents", [this] { Action("smHelpContents")->trigger(); }},
            {"Overview", [this] { Action("smHelpOverview")->trigger(); }},
            {"Menu Commands", [this] { Action("smHelpCommands")->trigger(); }},
            {"Help on Help", [this] { Action("smHelpOnCalHelp")->trigger(); }},
            {"pop-up Help", [this] { Action("PopHelpHelp")->trigger(); }},
            {"F1 on the calendar", [this] { QTest::keyClick(Form->Calendar(), Qt::Key_F1); }},
            {"F1 in the months menu", [this] { PopUp("MonthsPopupMenu"); }},
            {"F1 in the year pop-up",
             [this] {
                 // The year pop-up opened by Choose Year takes F1 in its edit field and gives the
                 // same page, 434, as the months menu; the form's mouse-click handler runs
                 // afterwards.
                 Action("smEditChooseYear")->trigger();
                 QTest::keyClick(Child<QLineEdit>("YearEditPopup"), Qt::Key_F1);
                 Form->EverybodyMouseClick();
             }},
            {"F1 in the pop-up menu", [this] { PopUp("MainPopupMenu"); }},
            {"F1 on Select Schedules in the File menu",
             [this] { PopUp("mmFile", "smFileAddScheds"); }},
            {"error dialog's Help button",
             [this] {
                 // The dialog is built on the stack with Help enabled (true) and is never
                 // executed. Both the Help button and F1 on it must give page 610, and it is
                 // destroyed when the lambda ends.
                 TSayErrorDlg dialog(-11, "The file is not a valid schedule file.", true, &*Form);
                 dialog.findChild<QPushButton*>("HelpBtn")->click();
             }},
            {"F1 in the error dialog",
             [this] {
                 TSayErrorDlg dialog(-11, "The file is not a valid schedule file.", true, &*Form);
                 QTest::keyClick(&dialog, Qt::Key_F1);
             }},
            {"Select Schedules' Help button",
             [this] {
                 ScopedModalRunner runner(Then(ClickHelp));
                 Action("smFileAddScheds")->trigger();
             }},
            {"F1 in Select Schedules",
             [this] {
                 ScopedModalRunner runner(Then(PressF1));
                 Action("PopFileAddSchedules")->trigger();
             }},
            {"schedule chooser's Help button",
             [] {
                 // The first argument picks the schedule chooser (true) or the names chooser
                 // (false), and the context passed in comes back as page 300 or 310.
                 ScopedModalRunner runner(Then(ClickHelp));
                 tFileChoice choice;
                 ChooseFile(true, 300, choice);
             }},
            {"F1 in the names chooser",
             [] {
                 ScopedModalRunner runner(Then(PressF1));
                 tFileChoice choice;
                 ChooseFile(false, 310, choice);
             }},
        };
    }
};

TEST_F(HelpWiringTest, EveryRequesterOpensItsOwnTopic) {
    MakeFormWithSamples();
    // The page each requester above opens, and the context it asks the help handler for
    // (0: the menu calls the help window directly).
    const std::pair<const char*, int> expected[] = {
        {"index.html", 0}, {"010.html", 0},   {"400.html", 0},   {"480.html", 0},
        {"index.html", 0}, {"010.html", 10},  {"434.html", 434}, {"434.html", 434},
        {"index.html", 0}, {"412.html", 412}, {"610.html", 610}, {"610.html", 610},
        {"412.html", 412}, {"412.html", 412}, {"300.html", 300}, {"310.html", 310},
    };
    // The list is built once, so the size check and the loop see the same entries.
    const std::vector<Requester> requesters = Requesters();
    ASSERT_EQ(requesters.size(), std::size(expected));
    for (std::size_t i = 0; i < requesters.size(); ++i) {
        SCOPED_TRACE(requesters[i].Title);
        // Each requester starts with the help window closed and no recorded requests, so a page
        // left open by an earlier requester cannot pass the check.
        CloseHelpWindow();
        UI.HelpRequests.clear();

        requesters[i].Ask();

        EXPECT_EQ(ShownPage(), QString(expected[i].first));
        // Context 0 means no handler request is recorded at all. For example, "Contents" opens
        // index.html with UI.HelpRequests left empty, while "F1 on the calendar" records {10} and
        // opens 010.html.
        EXPECT_EQ(UI.HelpRequests,
                  expected[i].second == 0 ? std::vector<int>{} : std::vector{expected[i].second});
    }
    EXPECT_TRUE(UI.Errors.empty());
}

TEST_F(HelpWiringTest, MissingBookIsErrorMinus47AtEveryRequest) {
    MakeFormWithSamples();
    // HelpFilePath points into a folder that is never created, so every request fails, and the
    // error message must end with exactly this path.
    const std::string missing = Temp.path().toStdString() + "/nowhere/help/index.html";
    HelpFilePath = missing;
    for (const Requester& requester : Requesters()) {
        SCOPED_TRACE(requester.Title);
        // Errors are cleared per requester, so each one must produce a single -47 of its own.
        UI.Errors.clear();

        requester.Ask();

        ASSERT_EQ(UI.ErrorNumbers(), std::vector<int>{-47});
        EXPECT_EQ(UI.Errors[0].Message, ErrorMessage(-47) + ": " + missing);
        // The report of the missing book has Help disabled, and no help window is left open
        // afterwards.
        EXPECT_FALSE(UI.Errors[0].HelpEnabled);
        EXPECT_EQ(HelpWindow(), nullptr);
    }
}

TEST_F(HelpWiringTest, F1IsIgnoredWhileTheErrorDialogsHelpIsDisabled) {
    MakeForm();
    // Here false disables Help, so F1 must neither record a request nor open the window, unlike
    // the enabled error dialog above, where F1 gives page 610.
    TSayErrorDlg dialog(-47, "The help file cannot be found", false, &*Form);
    QTest::keyClick(&dialog, Qt::Key_F1);
    EXPECT_TRUE(UI.HelpRequests.empty());
    EXPECT_EQ(HelpWindow(), nullptr);
}

TEST_F(HelpWiringTest, TheWindowOwnsTheHelpHandlerAndTheHelpWindowForItsLifetime) {
    MakeForm();
    EXPECT_TRUE(UI.Errors.empty());  // the book was found beside the program
    ASSERT_TRUE(static_cast<bool>(UI.HelpHandler()));
    Action("smHelpOverview")->trigger();
    ASSERT_NE(HelpWindow(), nullptr);

    // Closing the form removes the help window, but the handler lasts until the form object is
    // destroyed by reset; only then does UI.HelpHandler() test false.
    Form->close();
    EXPECT_EQ(HelpWindow(), nullptr);
    Form.reset();
    EXPECT_FALSE(static_cast<bool>(UI.HelpHandler()));
}

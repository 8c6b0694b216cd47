// The splash and the progress window never cover a message, a question or a dialog.
#include "widgets/tModalShield.h"

#include <gtest/gtest.h>

#include <QColor>
#include <QDialog>
#include <functional>
#include <string>
#include <vector>

#include "model/Errors.h"
#include "support/RecordingPrompts.h"
#include "widgets/ModalRunner.h"
#include "widgets/TAboutBox.h"
#include "widgets/TProgressDlg.h"
#include "widgets/WidgetPrompts.h"

namespace {

class ModalShieldTest : public ::testing::Test {
  protected:
    void SetUp() override {
        Splash.ShowAsSplash();
        Progress.Show();
        ASSERT_TRUE(Splash.isVisible());
        ASSERT_TRUE(Progress.isVisible());
    }

    // What was up while the dialog showed.
    struct Seen {
        bool SplashUp = true;
        bool ProgressUp = true;
        QWidget* Parent = nullptr;
    };

    TAboutBox Splash;
    TProgressDlg Progress;
    WidgetPrompts Prompts;
    ScopedPrompts Guard{Prompts};
};

TEST_F(ModalShieldTest, EveryPromptHidesSplashForGoodAndProgressWhileItShows) {
    const std::vector<std::pair<std::string, std::function<void()>>> prompts = {
        {"error", [] { SayError(-4, "/s/gone.vks"); }},
        {"question", [] { ConfirmAction(14, "/s/a.vks"); }},
        {"information", [] { CurrentPrompts().ShowInformation("3 entries removed."); }},
        {"colour dialog",
         [this] {
             QColor colour(Qt::red);
             Prompts.ChooseColour(colour);
         }},
    };
    for (const auto& [name, show] : prompts) {
        SCOPED_TRACE(name);
        Seen seen;
        ScopedModalRunner runner([&](QDialog& dialog) {
            seen = {Splash.isVisible(), Progress.isVisible(), dialog.parentWidget()};
            return int(QDialog::Rejected);
        });
        show();
        EXPECT_FALSE(seen.SplashUp);
        EXPECT_FALSE(seen.ProgressUp);
        EXPECT_NE(seen.Parent, &Splash);
        EXPECT_NE(seen.Parent, &Progress);
        // The work goes on after the message: its progress shows again, the splash does not.
        EXPECT_FALSE(Splash.isVisible());
        EXPECT_TRUE(Progress.isVisible());
    }
}

TEST_F(ModalShieldTest, AHiddenProgressWindowStaysHidden) {
    Progress.Hide();
    ScopedModalRunner runner([](QDialog&) { return int(QDialog::Rejected); });
    SayError(-6);
    EXPECT_FALSE(Progress.isVisible());
}

TEST_F(ModalShieldTest, SplashStepsAsideForADialogShownAnyOtherWay) {
    QDialog dialog;
    dialog.show();
    EXPECT_FALSE(Splash.isVisible());
    // A plain window (the main window coming up) leaves the splash where it is.
    TAboutBox again;
    again.ShowAsSplash();
    QWidget window;
    window.show();
    EXPECT_TRUE(again.isVisible());
}

}  // namespace

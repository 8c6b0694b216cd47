// The window's own small commands and windows: web site, progress window and splash.
#include <QDesktopServices>
#include <QLabel>
#include <QProgressBar>
#include <QTimer>
#include <QUrl>

#include "MainWindowFixture.h"
#include "widgets/TAboutBox.h"
#include "widgets/TProgressDlg.h"

namespace {

// Records each URL handed to its slot. Registered as the https handler, it makes
// QDesktopServices::openUrl call Open instead of starting a browser. Q_OBJECT needs the moc
// include at the end of the file.
class tUrlCatcher : public QObject {
    Q_OBJECT
  public:
    QList<QUrl> Opened;
  public slots:
    void Open(const QUrl& url) { Opened.append(url); }
};

}  // namespace

TEST_F(MainWindowTest, VisitWebSiteOpensOurAddress) {
    MakeForm();
    tUrlCatcher catcher;
    QDesktopServices::setUrlHandler("https", &catcher, "Open");
    Action("smHelpVisitWeb")->trigger();
    // The handler is removed before the checks, so a failing assertion cannot leave it registered
    // for later tests.
    QDesktopServices::unsetUrlHandler("https");
    ASSERT_EQ(catcher.Opened.size(), 1);
    EXPECT_EQ(catcher.Opened[0], QUrl(TVelmarCalendarForm::WebSiteAddress));
    EXPECT_TRUE(Prompts.Errors.empty());
}

// From position 0, one single step and one step of ten give 11, and a second step of ten stops at
// the maximum of 12. The message label shows the last text set.
TEST(ProgressWindow, CountsUpWithinItsMaximum) {
    TProgressDlg progress;
    EXPECT_EQ(progress.size(), QSize(319, 63));
    EXPECT_EQ(progress.findChild<QLabel*>("MsgLabel")->text(), QString("Initializing..."));
    EXPECT_EQ(progress.findChild<QProgressBar*>("ProgressBar")->size(), QSize(300, 19));
    progress.SetText("Loading schedules...");
    progress.SetMaximum(12);
    progress.SetPosition(0);
    progress.IncProgressBar();
    progress.IncProgressBarTen();
    EXPECT_EQ(progress.findChild<QProgressBar*>("ProgressBar")->value(), 11);
    progress.IncProgressBarTen();
    EXPECT_EQ(progress.findChild<QProgressBar*>("ProgressBar")->value(), 12);
    EXPECT_EQ(progress.findChild<QLabel*>("MsgLabel")->text(), QString("Loading schedules..."));
}

// The 500 ms timer's timeout is invoked directly, so the test does not wait. The first tick hides
// the loading label, and the second closes the splash and stops the timer.
TEST(Splash, HidesLoadingOnTheFirstTickAndClosesOnTheSecond) {
    TAboutBox splash;
    splash.ShowAsSplash();
    ASSERT_TRUE(splash.findChild<QLabel*>("LoadingLabel")->isVisible());
    splash.StartSplashTimer();
    auto* timer = splash.findChild<QTimer*>("SplashTimer");
    ASSERT_NE(timer, nullptr);
    EXPECT_EQ(timer->interval(), 500);
    QMetaObject::invokeMethod(timer, "timeout");
    EXPECT_FALSE(splash.findChild<QLabel*>("LoadingLabel")->isVisible());
    EXPECT_TRUE(splash.isVisible());
    QMetaObject::invokeMethod(timer, "timeout");
    EXPECT_FALSE(splash.isVisible());
    EXPECT_FALSE(timer->isActive());
}

#include "CommandsTest.moc"

// The help window and the help book: every context number the program asks for has a page, the
// pages link only to pages that exist, navigation works, and a missing book is error -47 at every
// request.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QTextDocument>
#include <QTimer>
#include <QToolButton>
#include <string>
#include <vector>

#include "model/Errors.h"
#include "model/Folders.h"
#include "platform/HelpViewer.h"
#include "support/RecordingPrompts.h"

namespace {

// The repository holds the book in help/, as the build installs it beside the program.
const std::string kRepository = std::string(VELMAR_FIXTURES) + "../../";

QString BookFolder() {
    return QDir::cleanPath(QString::fromStdString(kRepository) + "help");
}

QString ReadPage(const QString& fileName) {
    QFile file(BookFolder() + "/" + fileName);
    if (!file.open(QIODevice::ReadOnly)) {
        return {};
    }
    return QString::fromUtf8(file.readAll());
}

class HelpViewerTest : public ::testing::Test {
  protected:
    void SetUp() override {
        savedFolder_ = ProgramFolder;
        ProgramFolder = kRepository;
        ASSERT_TRUE(LoadHtmlHelp());
    }
    void TearDown() override {
        CloseHelpWindow();
        ProgramFolder = savedFolder_;
        HelpFilePath.clear();
    }

    // The file name of the page the help window shows.
    static QString ShownFile() { return HelpWindow()->Browser->source().fileName(); }

    ScopedRecordingPrompts prompts;

  private:
    std::string savedFolder_;
};

struct Topic {
    int Context;
    const char* Title;
};

// Every help context number the program's windows and dialogs ask for.
const Topic kTopics[] = {
    {10, "Overview"},
    {300, "The schedule editor"},
    {310, "Schedule properties and choosing a names file"},
    {320, "The names editor"},
    {400, "Menu commands"},
    {412, "Selecting the schedules to show"},
    {414, "Printing the schedule in one or two columns"},
    {416, "Previewing and printing"},
    {434, "Choosing a month or a year"},
    {480, "Using Help"},
    {520, "The Print dialog"},
    {610, "Error messages and questions"},
};

TEST_F(HelpViewerTest, EveryContextNumberOpensItsTitledPage) {
    for (const Topic& topic : kTopics) {
        SCOPED_TRACE(topic.Context);
        EXPECT_TRUE(HandleHelpRequest(topic.Context));
        ASSERT_NE(HelpWindow(), nullptr);
        EXPECT_TRUE(HelpWindow()->isVisible());
        EXPECT_EQ(ShownFile(), QString::fromStdString(HelpTopicFileName(topic.Context)));
        EXPECT_EQ(HelpWindow()->Browser->documentTitle(), topic.Title);
        // The page itself was loaded, not an empty document for a file that failed to load.
        EXPECT_TRUE(HelpWindow()->Browser->toPlainText().contains(topic.Title));
        EXPECT_EQ(HelpWindow()->windowTitle(), QString(" Velmar Calendar Help: ") + topic.Title);
    }
    EXPECT_TRUE(prompts.Errors.empty());
}

TEST_F(HelpViewerTest, HelpMenuItemsShowContentsAndTheirTopics) {
    const struct {
        void (*Command)();
        const char* File;
    } items[] = {
        {ShowHelpContents, "index.html"},
        {ShowHelpOverview, "010.html"},
        {ShowHelpCommands, "400.html"},
        {ShowHelpOnHelp, "480.html"},
    };
    for (const auto& item : items) {
        SCOPED_TRACE(item.File);
        item.Command();
        ASSERT_NE(HelpWindow(), nullptr);
        EXPECT_EQ(ShownFile(), item.File);
    }
    // One window serves every request.
    int windows = 0;
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        windows += qobject_cast<THelpViewer*>(widget) != nullptr ? 1 : 0;
    }
    EXPECT_EQ(windows, 1);
    EXPECT_TRUE(prompts.Errors.empty());
}

TEST_F(HelpViewerTest, BackForwardAndContentsButtonsNavigate) {
    HandleHelpRequest(10);
    THelpViewer* window = HelpWindow();
    ASSERT_NE(window, nullptr);
    EXPECT_FALSE(window->BackBtn->isEnabled());
    EXPECT_FALSE(window->ForwardBtn->isEnabled());

    HandleHelpRequest(400);
    EXPECT_TRUE(window->BackBtn->isEnabled());
    window->BackBtn->click();
    EXPECT_EQ(ShownFile(), "010.html");
    EXPECT_FALSE(window->BackBtn->isEnabled());
    EXPECT_TRUE(window->ForwardBtn->isEnabled());
    window->ForwardBtn->click();
    EXPECT_EQ(ShownFile(), "400.html");
    EXPECT_FALSE(window->ForwardBtn->isEnabled());

    window->ContentsBtn->click();
    EXPECT_EQ(ShownFile(), "index.html");
    EXPECT_EQ(window->windowTitle(), " Velmar Calendar Help: Contents");
    window->BackBtn->click();
    EXPECT_EQ(ShownFile(), "400.html");
}

TEST_F(HelpViewerTest, ClosedWindowIsForgottenAndOpensAfreshWithoutHistory) {
    HandleHelpRequest(10);
    HandleHelpRequest(400);
    HelpWindow()->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(HelpWindow(), nullptr);

    HandleHelpRequest(610);
    ASSERT_NE(HelpWindow(), nullptr);
    EXPECT_EQ(ShownFile(), "610.html");
    EXPECT_FALSE(HelpWindow()->BackBtn->isEnabled());
}

// Remembers whether the help window was last told that a modal window blocks it.
class BlockedWatcher : public QObject {
  public:
    bool Blocked = false;

  protected:
    bool eventFilter(QObject* object, QEvent* event) override {
        if (qobject_cast<THelpViewer*>(object) != nullptr) {
            if (event->type() == QEvent::WindowBlocked) {
                Blocked = true;
            } else if (event->type() == QEvent::WindowUnblocked) {
                Blocked = false;
            }
        }
        return false;
    }
};

// Help is mostly asked for from a modal dialog (an error's Help button, F1 in an editor); the help
// window must then take input instead of being blocked until the dialog closes.
TEST_F(HelpViewerTest, HelpWindowStaysUsableWhileAModalDialogIsOpen) {
    BlockedWatcher watcher;
    qApp->installEventFilter(&watcher);
    QDialog dialog;
    dialog.setWindowModality(Qt::ApplicationModal);
    dialog.show();
    ASSERT_EQ(QApplication::activeModalWidget(), &dialog);

    HandleHelpRequest(610);
    ASSERT_NE(HelpWindow(), nullptr);
    EXPECT_FALSE(watcher.Blocked);

    // A help window already open when another dialog becomes modal is freed by that dialog's
    // own help request.
    dialog.close();
    QDialog second;
    second.setWindowModality(Qt::ApplicationModal);
    second.show();
    EXPECT_TRUE(watcher.Blocked);
    HandleHelpRequest(412);
    EXPECT_FALSE(watcher.Blocked);
    second.close();
    qApp->removeEventFilter(&watcher);
}

TEST_F(HelpViewerTest, OpenHelpWindowDoesNotKeepTheProgramRunning) {
    QWidget mainWindow;
    mainWindow.show();
    HandleHelpRequest(10);
    QTimer::singleShot(0, &mainWindow, &QWidget::close);
    // Only keeps a failing run from hanging: the program should end at the first close.
    bool hung = false;
    QTimer guard;
    guard.setSingleShot(true);
    QObject::connect(&guard, &QTimer::timeout, [&] {
        hung = true;
        QCoreApplication::quit();
    });
    guard.start(60000);
    QApplication::exec();
    EXPECT_FALSE(hung);

    UnloadHtmlHelp();
    EXPECT_EQ(HelpWindow(), nullptr);
}

TEST(HelpBookMissingTest, EveryRequestReportsTheMissingBookWithItsPath) {
    QTemporaryDir emptyProgramFolder;
    const std::string saved = ProgramFolder;
    ProgramFolder = emptyProgramFolder.path().toStdString() + "/";
    const std::string bookPath = ProgramFolder + "help/index.html";
    ScopedRecordingPrompts prompts;

    EXPECT_FALSE(LoadHtmlHelp());
    EXPECT_EQ(HelpFilePath, bookPath);
    EXPECT_EQ(HelpState, tHelpState::HelpFileMissing);

    EXPECT_TRUE(HandleHelpRequest(610));
    HandleHelpRequest(300);
    ShowHelpContents();
    ShowHelpOverview();
    ShowHelpCommands();
    ShowHelpOnHelp();
    ASSERT_EQ(prompts.Errors.size(), 7u);
    for (const RecordingPrompts::Error& error : prompts.Errors) {
        EXPECT_EQ(error.Number, -47);
        EXPECT_EQ(error.Message, "The help file cannot be found: " + bookPath);
        // The error dialog's Help button cannot help when the help itself is missing.
        EXPECT_FALSE(error.HelpEnabled);
    }
    EXPECT_EQ(HelpWindow(), nullptr);

    ProgramFolder = saved;
    HelpFilePath.clear();
}

TEST(HelpBookMissingTest, TopicMissingFromTheBookIsReportedWithThePagePath) {
    QTemporaryDir programFolder;
    ASSERT_TRUE(QDir(programFolder.path()).mkdir("help"));
    QFile index(programFolder.path() + "/help/index.html");
    ASSERT_TRUE(index.open(QIODevice::WriteOnly));
    index.write("<html><head><title>Contents</title></head><body>Contents</body></html>");
    index.close();
    const std::string saved = ProgramFolder;
    ProgramFolder = programFolder.path().toStdString() + "/";
    ScopedRecordingPrompts prompts;

    ASSERT_TRUE(LoadHtmlHelp());
    HandleHelpRequest(999);
    ASSERT_EQ(prompts.ErrorNumbers(), std::vector<int>{-47});
    EXPECT_EQ(prompts.Errors[0].Message,
              "The help file cannot be found: " + ProgramFolder + "help/999.html");
    EXPECT_EQ(HelpWindow(), nullptr);

    // The book was there at start-up and is removed while the program runs.
    ASSERT_TRUE(QDir(programFolder.path() + "/help").removeRecursively());
    ShowHelpContents();
    EXPECT_EQ(prompts.ErrorNumbers(), (std::vector<int>{-47, -47}));
    EXPECT_EQ(prompts.Errors[1].Message,
              "The help file cannot be found: " + ProgramFolder + "help/index.html");

    ProgramFolder = saved;
    HelpFilePath.clear();
}

// Every link of every page leads to a page of the book (and to an anchor that page has), and
// every page is a UTF-8 page with a title and the book's style sheet.
TEST(HelpBookTest, PagesAreWellFormedAndLinksResolve) {
    const QStringList pages = QDir(BookFolder()).entryList({"*.html"}, QDir::Files);
    ASSERT_FALSE(pages.isEmpty());
    const QRegularExpression href(R"re(href="([^"]*)")re");
    const QRegularExpression title(R"(<title>([^<]+)</title>)");
    for (const QString& page : pages) {
        SCOPED_TRACE(page.toStdString());
        const QString html = ReadPage(page);
        EXPECT_TRUE(html.contains(R"(<meta charset="utf-8">)"));
        EXPECT_TRUE(html.contains(R"(<link rel="stylesheet" type="text/css" href="help.css">)"));
        EXPECT_TRUE(title.match(html).hasMatch());
        for (auto it = href.globalMatch(html); it.hasNext();) {
            const QString target = it.next().captured(1);
            SCOPED_TRACE(target.toStdString());
            ASSERT_FALSE(target.isEmpty());
            ASSERT_FALSE(target.contains(':')) << "links stay inside the book";
            const QString file = target.section('#', 0, 0);
            const QString anchor = target.section('#', 1);
            const QString targetHtml = file.isEmpty() ? html : ReadPage(file);
            EXPECT_FALSE(targetHtml.isEmpty());
            if (!anchor.isEmpty()) {
                EXPECT_TRUE(targetHtml.contains("id=\"" + anchor + "\""));
            }
        }
    }
}

TEST(HelpBookTest, ContentsLinksEveryTopic) {
    const QString contents = ReadPage("index.html");
    for (const Topic& topic : kTopics) {
        EXPECT_TRUE(contents.contains(
            QString::fromStdString("href=\"" + HelpTopicFileName(topic.Context) + "\"")))
            << topic.Context;
    }
}

// The error page lists every numbered message exactly as the error dialog shows it.
TEST(HelpBookTest, ErrorPageListsEveryNumberedMessage) {
    QTextDocument page;
    page.setHtml(ReadPage("610.html"));
    const QString text = page.toPlainText();
    int listed = 0;
    for (int number = -100; number <= 100; ++number) {
        const std::string message = ErrorMessage(number);
        if (message.empty()) {
            continue;
        }
        SCOPED_TRACE(number);
        ++listed;
        const QString row = QString::number(number) + "\n" + QString::fromStdString(message);
        EXPECT_TRUE(text.contains(row)) << message;
    }
    EXPECT_GT(listed, 0);
}

}  // namespace

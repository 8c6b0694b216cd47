#pragma once
// The in-program help: an HTML book in the "help" folder beside the program, one page per help
// context number (help/NNN.html, three digits) and a contents page (help/index.html), shown in
// one help window. A missing book is reported as error -47 with the book's path at start-up and
// at every later request; the program runs on without help.

#include <QWidget>
#include <string>

class QTextBrowser;
class QToolButton;
class QUrl;

enum class tHelpState { Ready, HelpFileMissing, HelpViewerMissing };

// ProgramFolder + "help/index.html": the book's contents page, set by LoadHtmlHelp.
extern std::string HelpFilePath;
// Ready, or HelpFileMissing when the book was not found (the built-in viewer is never missing).
extern tHelpState HelpState;

// The help window: contents, back and forward buttons over a browser of the book. It keeps no
// history or settings between openings.
class THelpViewer : public QWidget {
    Q_OBJECT

  public:
    explicit THelpViewer(QWidget* parent = nullptr);

    // Shows a page of the book given as its full path (UTF-8).
    void ShowPage(const std::string& path);

    QTextBrowser* Browser = nullptr;
    QToolButton* ContentsBtn = nullptr;
    QToolButton* BackBtn = nullptr;
    QToolButton* ForwardBtn = nullptr;

  private:
    void ContentsBtnClick();
    void BrowserSourceChanged(const QUrl& source);
};

// The file name of the topic of a help context number: 10 -> "010.html", 610 -> "610.html".
std::string HelpTopicFileName(int context);
// The full path of that topic's page in the book.
std::string HelpTopicPath(int context);

// Start-up: HelpFilePath := ProgramFolder + "help/index.html". When that file is missing the
// state becomes HelpFileMissing and error -47 is shown with the path. True when help is ready.
bool LoadHtmlHelp();
// Exit: closes the help window (it must not outlive the main window).
void UnloadHtmlHelp();

// The application-wide help handler (dialogs' Help buttons, F1): shows the topic of a context
// number, or error -47 with the missing file's path. Always true: the request is handled.
bool HandleHelpRequest(int context);

// The Help menu: contents, Overview (10), Menu Commands (400), Help on Calendar Help (480).
void ShowHelpContents();
void ShowHelpOverview();
void ShowHelpCommands();
void ShowHelpOnHelp();

// The open help window, or nullptr.
THelpViewer* HelpWindow();
// Closes and frees the help window when one is open.
void CloseHelpWindow();

/*
 * Finds the HTML help book, keeps HelpFilePath and HelpState in step with the disk, and shows
 * pages in one help window held by a QPointer. Every request first runs BookReady, which fills
 * HelpFilePath from BookIndexPath when it is empty and checks again that the file exists. A
 * missing book or page is reported through SayError with code -47. The window deletes itself on
 * close and the QPointer then turns null, so the next request builds a new window.
 */
#include "platform/HelpViewer.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QPointer>
#include <QScreen>
#include <QStyle>
#include <QTextBrowser>
#include <QToolButton>
#include <QUrl>
#include <QVBoxLayout>
#include <QWindow>
#include <cstdio>

#include "model/Errors.h"
#include "model/Folders.h"

std::string HelpFilePath;
tHelpState HelpState = tHelpState::Ready;

namespace {

const QString kCaption = " Velmar Calendar Help";

// Qt sets this to null when the window is deleted, which WA_DeleteOnClose does on close.
QPointer<THelpViewer> helpWindow;

bool FileExists(const std::string& path) {
    const QFileInfo info(QString::fromStdString(path));
    return info.exists() && info.isFile();
}

// The book beside the program (a build), else where an install puts it:
// bin/../share/velmar-calendar.
std::string BookIndexPath() {
    const std::string beside = ProgramFolder + "help/index.html";
    const std::string installed =
        QDir::cleanPath(
            QString::fromStdString(ProgramFolder + "../share/velmar-calendar/help/index.html"))
            .toStdString();
    // The installed copy is chosen only when it exists and the copy beside the program does not;
    // otherwise the path beside the program is returned even when missing, so an error names it.
    return !FileExists(beside) && FileExists(installed) ? installed : beside;
}

// The book's folder, from HelpFilePath (ending with "/").
std::string BookFolder() {
    const std::string::size_type slash = HelpFilePath.rfind('/');
    // With no slash the folder is empty, and topic paths become bare file names.
    return slash == std::string::npos ? std::string() : HelpFilePath.substr(0, slash + 1);
}

// Looks at the disk again on every request, so that a book installed or removed while the
// program runs is noticed.
bool BookReady() {
    if (HelpFilePath.empty()) {
        HelpFilePath = BookIndexPath();
    }
    HelpState = FileExists(HelpFilePath) ? tHelpState::Ready : tHelpState::HelpFileMissing;
    return HelpState == tHelpState::Ready;
}

void ShowBookPage(const std::string& path) {
    if (!BookReady()) {
        SayError(-47, HelpFilePath);
        return;
    }
    // The index can exist while one topic page is missing, so the page itself is checked too.
    if (!FileExists(path)) {
        SayError(-47, path);
        return;
    }
    if (helpWindow.isNull()) {
        // Created without a parent, as a top-level window of its own.
        helpWindow = new THelpViewer();
    }
    helpWindow->ShowPage(path);
}

}  // namespace

THelpViewer::THelpViewer(QWidget* parent) : QWidget(parent, Qt::Window) {
    setObjectName("HelpViewer");
    setWindowTitle(kCaption);
    // Closing forgets the window; an open help window never keeps the program running.
    setAttribute(Qt::WA_DeleteOnClose);
    setAttribute(Qt::WA_QuitOnClose, false);

    auto makeButton = [this](const char* name, const QString& text, QStyle::StandardPixmap icon,
                             const QString& hint) {
        auto* button = new QToolButton(this);
        button->setObjectName(name);
        button->setText(text);
        button->setIcon(style()->standardIcon(icon));
        button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
        button->setAutoRaise(true);
        button->setToolTip(hint);
        // Reached by their Alt keys; the focus stays on the page.
        button->setFocusPolicy(Qt::NoFocus);
        return button;
    };
    ContentsBtn = makeButton("ContentsBtn", "&Contents", QStyle::SP_DirHomeIcon,
                             "Show the contents of the help (Alt+C)");
    BackBtn = makeButton("BackBtn", "&Back", QStyle::SP_ArrowBack, "Previous page (Alt+B)");
    ForwardBtn = makeButton("ForwardBtn", "&Forward", QStyle::SP_ArrowForward, "Next page (Alt+F)");
    BackBtn->setEnabled(false);
    ForwardBtn->setEnabled(false);

    Browser = new QTextBrowser(this);
    Browser->setObjectName("HelpBrowser");
    Browser->setOpenExternalLinks(true);
    Browser->setFrameShape(QFrame::NoFrame);
    // The book's style sheet sets its own colours; a light page reads best under any theme.
    QPalette page = Browser->palette();
    page.setColor(QPalette::Base, Qt::white);
    page.setColor(QPalette::Text, QColor(0x22, 0x22, 0x22));
    Browser->setPalette(page);
    Browser->document()->setDocumentMargin(18);

    auto* toolbar = new QHBoxLayout();
    toolbar->setContentsMargins(6, 4, 6, 4);
    toolbar->setSpacing(2);
    toolbar->addWidget(ContentsBtn);
    toolbar->addSpacing(8);
    toolbar->addWidget(BackBtn);
    toolbar->addWidget(ForwardBtn);
    toolbar->addStretch(1);

    auto* rule = new QFrame(this);
    rule->setFrameShape(QFrame::HLine);
    rule->setFrameShadow(QFrame::Sunken);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addLayout(toolbar);
    layout->addWidget(rule);
    layout->addWidget(Browser, 1);

    connect(ContentsBtn, &QToolButton::clicked, this, &THelpViewer::ContentsBtnClick);
    connect(BackBtn, &QToolButton::clicked, Browser, &QTextBrowser::backward);
    connect(ForwardBtn, &QToolButton::clicked, Browser, &QTextBrowser::forward);
    connect(Browser, &QTextBrowser::backwardAvailable, BackBtn, &QToolButton::setEnabled);
    connect(Browser, &QTextBrowser::forwardAvailable, ForwardBtn, &QToolButton::setEnabled);
    connect(Browser, &QTextBrowser::sourceChanged, this, &THelpViewer::BrowserSourceChanged);

    QSize size(780, 640);
    if (const QScreen* screen = QApplication::primaryScreen()) {
        // On a 1000x600 work area the room is 900x540, so the window opens at 780x540.
        const QSize room = screen->availableGeometry().size() * 9 / 10;
        size = size.boundedTo(room);
    }
    resize(size);
}

void THelpViewer::ShowPage(const std::string& path) {
    Browser->setSource(QUrl::fromLocalFile(QString::fromStdString(path)));
    if (isHidden()) {
        show();
    }
    // Help is mostly asked for from modal dialogs, which block every other window: making the
    // dialog the help window's transient parent keeps the help usable while the dialog is open.
    if (QWindow* window = windowHandle()) {
        // When the help window itself is the modal widget there is no owner, and with no modal
        // dialog the transient parent is cleared, so an owner from an earlier call does not stick.
        QWidget* modal = QApplication::activeModalWidget();
        QWindow* owner =
            modal != nullptr && modal != this ? modal->window()->windowHandle() : nullptr;
        window->setTransientParent(owner);
    }
    // A minimized window is restored; a hidden one was already shown above.
    if (isMinimized()) {
        showNormal();
    }
    raise();
    activateWindow();
    // The page takes the keys, so that Page Up and Page Down scroll at once.
    Browser->setFocus();
}

void THelpViewer::ContentsBtnClick() {
    // Goes back to the index page, which enters the browser's history like any followed link.
    Browser->setSource(QUrl::fromLocalFile(QString::fromStdString(HelpFilePath)));
}

void THelpViewer::BrowserSourceChanged(const QUrl&) {
    const QString title = Browser->documentTitle();
    // The page's HTML title follows the fixed caption; a page without a title gets the caption
    // alone.
    setWindowTitle(title.isEmpty() ? kCaption : kCaption + ": " + title);
}

std::string HelpTopicFileName(int context) {
    char name[32];
    // Three digits at least, with leading zeros; longer numbers are written in full, so 1234 gives
    // "1234.html".
    std::snprintf(name, sizeof name, "%03d.html", context);
    return name;
}

std::string HelpTopicPath(int context) {
    // Called so that HelpFilePath is filled, giving BookFolder a path even before LoadHtmlHelp has
    // run.
    BookReady();
    return BookFolder() + HelpTopicFileName(context);
}

bool LoadHtmlHelp() {
    // Always looks afresh for the book, unlike BookReady, which keeps a path already set.
    HelpFilePath = BookIndexPath();
    if (!BookReady()) {
        SayError(-47, HelpFilePath);
        return false;
    }
    return true;
}

void UnloadHtmlHelp() {
    CloseHelpWindow();
}

bool HandleHelpRequest(int context) {
    if (!BookReady()) {
        SayError(-47, HelpFilePath);
        return true;
    }
    ShowBookPage(HelpTopicPath(context));
    return true;
}

void ShowHelpContents() {
    if (!BookReady()) {
        SayError(-47, HelpFilePath);
        return;
    }
    ShowBookPage(HelpFilePath);
}

void ShowHelpOverview() {
    // Goes through HandleHelpRequest, so the book check and its error match the F1 path.
    HandleHelpRequest(10);
}

void ShowHelpCommands() {
    HandleHelpRequest(400);
}

void ShowHelpOnHelp() {
    HandleHelpRequest(480);
}

THelpViewer* HelpWindow() {
    return helpWindow.data();
}

void CloseHelpWindow() {
    // With no window open, data() is null and the delete does nothing.
    delete helpWindow.data();
}

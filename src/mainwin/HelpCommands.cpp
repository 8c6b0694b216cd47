// Help in the main window: the application-wide help handler that every dialog's Help button
// reaches, the help book found at start-up, the about box and the maker's web site.
#include <QDesktopServices>
#include <QUrl>

#include "mainwin/TVelmarCalendarForm.h"
#include "model/Errors.h"
#include "platform/HelpViewer.h"
#include "widgets/TAboutBox.h"
#include "widgets/WidgetPrompts.h"

const char* const TVelmarCalendarForm::WebSiteAddress = "https://velmar.example/calendar";

void TVelmarCalendarForm::smHelpAboutClick() {
    try {
        TAboutBox about(this);
        about.exec();
    } catch (const std::exception&) {
        SayError(1);
    }
}

void TVelmarCalendarForm::smHelpVisitWebClick() {
    if (!QDesktopServices::openUrl(QUrl(WebSiteAddress))) {
        SayError(-46);
    }
}

void TVelmarCalendarForm::InstallHelp() {
    helpPrompts_ = WidgetPrompts::Installed();
    if (helpPrompts_ != nullptr) {
        previousHelpHandler_ = helpPrompts_->HelpHandler();
        helpPrompts_->SetHelpHandler([](int context) { HandleHelpRequest(context); });
    }
    // A missing book is reported now (-47 with its path) and again at every request.
    LoadHtmlHelp();
}

void TVelmarCalendarForm::RemoveHelp() {
    if (helpPrompts_ != nullptr && WidgetPrompts::Installed() == helpPrompts_) {
        helpPrompts_->SetHelpHandler(previousHelpHandler_);
    }
    helpPrompts_ = nullptr;
    UnloadHtmlHelp();
}

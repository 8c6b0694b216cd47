// Help in the main window: the application-wide help handler that every dialog's Help button
// reaches, the help book found at start-up, F1 anywhere, and the Help menus.
#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QFrame>
#include <QKeyEvent>
#include <QMenu>
#include <QPushButton>

#include "mainwin/TVelmarCalendarForm.h"
#include "model/Prompts.h"
#include "platform/HelpViewer.h"
#include "widgets/WidgetPrompts.h"

namespace {

// The help context a widget, menu or menu item carries, or 0.
int ContextOf(const QObject* object) {
    return object != nullptr ? object->property("HelpContext").toInt() : 0;
}

bool IsWithin(const QObject* object, const QObject* owner) {
    for (; object != nullptr; object = object->parent()) {
        if (object == owner) {
            return true;
        }
    }
    return false;
}

}  // namespace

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

void TVelmarCalendarForm::ConnectHelpCommands() {
    connect(Item("smHelpContents"), &QAction::triggered, this, [] { ShowHelpContents(); });
    connect(Item("smHelpOverview"), &QAction::triggered, this, [] { ShowHelpOverview(); });
    connect(Item("smHelpCommands"), &QAction::triggered, this, [] { ShowHelpCommands(); });
    connect(Item("smHelpOnCalHelp"), &QAction::triggered, this, [] { ShowHelpOnHelp(); });
    connect(Item("PopHelpHelp"), &QAction::triggered, this, &TVelmarCalendarForm::PopHelpHelpClick);
    // Choosing a month or a year has a topic of its own.
    monthsPopupMenu_->setProperty("HelpContext", 434);
    yearPopupPanel_->setProperty("HelpContext", 434);
}

void TVelmarCalendarForm::PopHelpHelpClick() {
    ShowHelpContents();
}

// F1: in the pop-up menu the contents; in another menu of this window the highlighted item's
// topic, else the menu's, else the window's; in a dialog whatever its Help button asks for
// (nothing while that button is disabled); elsewhere in this window the focused control's topic,
// else the window's. Keys over other windows (the help window itself) are left alone.
bool TVelmarCalendarForm::HelpKeyPress(QWidget* receiver, const QKeyEvent& key) {
    if ((key.modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier) {
        return false;
    }
    if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
        if (IsWithin(menu, mainPopupMenu_)) {
            PopHelpHelpClick();
            return true;
        }
        if (!IsWithin(menu, this)) {
            return false;
        }
        int context = ContextOf(menu->activeAction());
        if (context <= 0) {
            context = ContextOf(menu);
        }
        CurrentPrompts().RequestHelp(context > 0 ? context : HelpContext);
        return true;
    }
    QWidget* window = receiver->window();
    if (window != this && qobject_cast<QDialog*>(window) == nullptr) {
        return false;
    }
    if (window != this) {
        if (auto* help = window->findChild<QPushButton*>("HelpBtn")) {
            if (help->isEnabled()) {
                help->click();
            }
            return true;
        }
    }
    for (QWidget* widget = receiver; widget != nullptr; widget = widget->parentWidget()) {
        if (const int context = ContextOf(widget); context > 0) {
            CurrentPrompts().RequestHelp(context);
            return true;
        }
        if (widget == window) {
            break;
        }
    }
    if (window == this) {
        CurrentPrompts().RequestHelp(HelpContext);
        return true;
    }
    return false;
}

/*
 * Catches F1 for the whole application and turns it into a help request. eventFilter passes each
 * F1 press aimed at a widget to HelpKeyPress. When that returns true the key is swallowed;
 * otherwise it goes on as usual. Help contexts are read from the "HelpContext" property, which
 * TCommandTable sets on menu items.
 */
#include "mainwin/THelpKeyFilter.h"

#include <QApplication>
#include <QDialog>
#include <QKeyEvent>
#include <QMenu>
#include <QPushButton>

#include "model/Prompts.h"
#include "platform/HelpViewer.h"

namespace {

// The help context a widget, menu or menu item carries, or 0.
int ContextOf(const QObject* object) {
    // A missing property gives an invalid variant, whose toInt() is 0.
    return object != nullptr ? object->property("HelpContext").toInt() : 0;
}

bool IsWithin(const QObject* object, const QObject* owner) {
    // The object itself counts, then each QObject parent in turn.
    for (; object != nullptr; object = object->parent()) {
        if (object == owner) {
            return true;
        }
    }
    return false;
}

}  // namespace

THelpKeyFilter::THelpKeyFilter(QWidget* window, QMenu* popupMenu, int windowContext)
    : QObject(window), window_(window), popupMenu_(popupMenu), windowContext_(windowContext) {
    // Every event of every object passes through this filter until the destructor removes it.
    qApp->installEventFilter(this);
}

THelpKeyFilter::~THelpKeyFilter() {
    qApp->removeEventFilter(this);
}

bool THelpKeyFilter::eventFilter(QObject* watched, QEvent* event) {
    auto* widget = qobject_cast<QWidget*>(watched);
    if (widget != nullptr && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_F1 &&
        HelpKeyPress(widget, *static_cast<QKeyEvent*>(event))) {
        return true;
    }
    return QObject::eventFilter(watched, event);
}

bool THelpKeyFilter::HelpKeyPress(QWidget* receiver, const QKeyEvent& key) {
    // Only a plain F1 (keypad flag allowed) is handled; Shift+F1 and the like pass on.
    if ((key.modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier) {
        return false;
    }
    // An open menu decides the topic, whatever widget got the key.
    if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
        // Submenus of the pop-up menu are its children, so they show the contents too.
        if (IsWithin(menu, popupMenu_)) {
            ShowHelpContents();
            return true;
        }
        if (!IsWithin(menu, window_)) {
            return false;
        }
        // Example: a highlighted item with context 0 in a menu with context 0 falls back to
        // windowContext_.
        int context = ContextOf(menu->activeAction());
        if (context <= 0) {
            context = ContextOf(menu);
        }
        CurrentPrompts().RequestHelp(context > 0 ? context : windowContext_);
        return true;
    }
    QWidget* window = receiver->window();
    if (window != window_ && qobject_cast<QDialog*>(window) == nullptr) {
        return false;
    }
    if (window != window_) {
        // The dialog's own Help button decides the topic. While it is disabled the key is still
        // swallowed and nothing opens.
        if (auto* help = window->findChild<QPushButton*>("HelpBtn")) {
            if (help->isEnabled()) {
                help->click();
            }
            return true;
        }
    }
    // Walks from the widget that got the key up to its window, stopping there so contexts above a
    // dialog are not used.
    for (QWidget* widget = receiver; widget != nullptr; widget = widget->parentWidget()) {
        if (const int context = ContextOf(widget); context > 0) {
            CurrentPrompts().RequestHelp(context);
            return true;
        }
        if (widget == window) {
            break;
        }
    }
    if (window == window_) {
        CurrentPrompts().RequestHelp(windowContext_);
        return true;
    }
    // A dialog with neither a Help button nor a context lets F1 go on.
    return false;
}

/*
 * Sets the wait cursor for the object's lifetime and lets pending non-input events run after each
 * change of cursor.
 */
#include "widgets/tWaitCursor.h"

#include <QApplication>
#include <QCursor>
#include <QEventLoop>

tWaitCursor::tWaitCursor() {
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // User input waits: only painting and other pending work runs now.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

tWaitCursor::~tWaitCursor() {
    // Restore() clears active_, so the override cursor is popped only once.
    if (active_) {
        QApplication::restoreOverrideCursor();
    }
}

void tWaitCursor::Restore() {
    if (active_) {
        active_ = false;
        QApplication::restoreOverrideCursor();
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    }
}

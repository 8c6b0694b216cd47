#pragma once
// Where the window stands for each view: the left, top, width, height and state a view's
// settings record keeps, taken from the window when the view is left and given back to it when
// the view is entered again (and at close for the visible view).

#include <QWidget>

#include "prefs/PrefsRec.h"

// Where the window is, as a view's settings keep it.
template <typename tView>
void StoreGeometry(const QWidget& window, tView& view) {
    view.WindowState = window.isMaximized()   ? wsMaximized
                       : window.isMinimized() ? wsMinimized
                                              : wsNormal;
    // A maximised or minimised window keeps the size it returns to.
    const QRect normal =
        view.WindowState == wsNormal ? QRect(window.pos(), window.size()) : window.normalGeometry();
    view.Left = normal.x();
    view.Top = normal.y();
    view.Width = normal.width();
    view.Height = normal.height();
}

template <typename tView>
void RestoreGeometry(QWidget& window, const tView& view) {
    if (view.WindowState == wsMaximized) {
        window.setWindowState((window.windowState() & ~Qt::WindowMinimized) | Qt::WindowMaximized);
        return;
    }
    window.setWindowState(view.WindowState == wsMinimized ? Qt::WindowMinimized
                                                          : Qt::WindowNoState);
    window.resize(view.Width, view.Height);
    window.move(view.Left, view.Top);
}

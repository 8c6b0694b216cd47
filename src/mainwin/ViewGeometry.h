#pragma once
// Where the window stands for each view: the normal (un-maximised) window rectangle and the window
// state that a view's settings record keeps.
// The same rectangle is taken from the window when a view is left (and at close) and given back
// when the view is entered, so an unchanged window writes back the same four numbers, and a
// maximised view keeps the size it returns to.

#include <QList>
#include <QMargins>
#include <QRect>
#include <QWidget>

#include "prefs/PrefsRec.h"

// The rectangle moved onto the nearest of the screens' available areas, with room for the window
// frame around it (so the title bar can be grabbed); shrunk only where it is larger than that
// screen. No screens: the rectangle as it is.
QRect PullOnScreen(const QRect& client, const QMargins& frame, const QList<QRect>& screens);

// The available areas of the screens the window can be on.
QList<QRect> AvailableScreenAreas();
// The height of a title bar in the application's style, and the width of a window border.
int TitleBarEstimate();
constexpr int BorderEstimate = 4;

// The normal geometry as a view's settings keep it: Left and Top place the window frame's corner
// (where the title bar starts), Width and Height are the client area's. frameOffset is where the
// client area lies in the frame of the normal window (nothing before the window has a frame).
template <typename tView>
void StoreGeometry(const QWidget& window, const QPoint& frameOffset, tView& view) {
    view.WindowState = window.isMaximized()   ? wsMaximized
                       : window.isMinimized() ? wsMinimized
                                              : wsNormal;
    // The window's own client rectangle while it is normal; the one it returns to while it is
    // maximised or minimised.
    const QRect normal = window.normalGeometry();
    view.Left = normal.x() - frameOffset.x();
    view.Top = normal.y() - frameOffset.y();
    view.Width = normal.width();
    view.Height = normal.height();
    view.SizeFromFile = true;
}

// The rectangle first (so that un-maximising returns to it), then the state.
template <typename tView>
void RestoreGeometry(QWidget& window, const QPoint& frameOffset, const tView& view) {
    // Before the window has a frame, a border and a title bar are assumed so that a pulled window
    // still shows them.
    const QPoint offset =
        frameOffset.isNull() ? QPoint(BorderEstimate, TitleBarEstimate()) : frameOffset;
    const QRect normal = PullOnScreen(
        QRect(QPoint(view.Left, view.Top) + offset, QSize(view.Width, view.Height)),
        QMargins(offset.x(), offset.y(), offset.x(), offset.x()), AvailableScreenAreas());
    if ((window.windowState() & (Qt::WindowMaximized | Qt::WindowMinimized)) != 0) {
        window.setWindowState(Qt::WindowNoState);
    }
    window.resize(normal.size());
    window.move(normal.topLeft() - offset);
    if (view.WindowState == wsMaximized) {
        window.setWindowState(Qt::WindowMaximized);
    } else if (view.WindowState == wsMinimized) {
        window.setWindowState(Qt::WindowMinimized);
    }
}

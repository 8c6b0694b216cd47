/*
 * Places a saved window rectangle on the screens. It picks the available area that shares the most
 * pixels with the framed rectangle, breaking ties by squared distance from the rectangle's centre.
 * It then shrinks the rectangle to that area and clamps it inside. The other two functions supply
 * the current screens' available areas and the style's title-bar height.
 */
#include "mainwin/ViewGeometry.h"

#include <QApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QStyle>
#include <algorithm>
#include <limits>

namespace {

// How far a point lies outside a rectangle (0 inside).
long long DistanceOutside(const QRect& area, const QPoint& point) {
    // The right and bottom edges are inclusive. Example: area 0..99 and point (105, 50) give dx 6
    // and dy 0, so the result is 36. long long keeps the squares from overflowing int.
    const long long dx = point.x() < area.left()    ? area.left() - point.x()
                         : point.x() > area.right() ? point.x() - area.right()
                                                    : 0;
    const long long dy = point.y() < area.top()      ? area.top() - point.y()
                         : point.y() > area.bottom() ? point.y() - area.bottom()
                                                     : 0;
    return dx * dx + dy * dy;
}

}  // namespace

QRect PullOnScreen(const QRect& client, const QMargins& frame, const QList<QRect>& screens) {
    if (screens.isEmpty()) {
        return client;
    }
    // The screen that holds most of the window, else the one nearest to its centre.
    const QRect outer = client.marginsAdded(frame);
    QRect best = screens.first();
    // Starting below 0 lets the first screen win even with no overlap. When the window is off
    // every screen, each overlap is 0 and the smallest distance decides.
    long long bestArea = -1;
    long long bestDistance = std::numeric_limits<long long>::max();
    for (const QRect& area : screens) {
        const QRect common = area.intersected(outer);
        const long long shared = common.isEmpty() ? 0 : 1LL * common.width() * common.height();
        const long long distance = DistanceOutside(area, outer.center());
        if (shared > bestArea || (shared == bestArea && distance < bestDistance)) {
            best = area;
            bestArea = shared;
            bestDistance = distance;
        }
    }
    QRect placed = outer;
    // Capping the size first keeps each clamp's upper bound at or above its lower bound. Example:
    // screen 0..1919, left 1800 and width 400 give an upper bound of 1520, so left becomes 1520.
    placed.setWidth(std::min(outer.width(), best.width()));
    placed.setHeight(std::min(outer.height(), best.height()));
    placed.moveLeft(std::clamp(outer.left(), best.left(), best.right() + 1 - placed.width()));
    placed.moveTop(std::clamp(outer.top(), best.top(), best.bottom() + 1 - placed.height()));
    // The frame margins are taken off again, so the result is a client rectangle like the input.
    return placed.marginsRemoved(frame);
}

QList<QRect> AvailableScreenAreas() {
    QList<QRect> areas;
    for (const QScreen* screen : QGuiApplication::screens()) {
        areas.append(screen->availableGeometry());
    }
    return areas;
}

int TitleBarEstimate() {
    return QApplication::style()->pixelMetric(QStyle::PM_TitleBarHeight);
}

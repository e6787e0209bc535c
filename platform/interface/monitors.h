#pragma once

#include <QGuiApplication>
#include <QPoint>
#include <QRect>
#include <QScreen>
#include <QSize>

#include <algorithm>
#include <cstdlib>

// The monitors of the desktop as the reader sees them (Qt's screens: one for
// each monitor the X server reports), and the rules that keep a window on one.
namespace monitors {

// How far a point lies outside the rectangle (0 inside), summed over both axes.
inline int distance(const QRect &area, QPoint point)
{
    const int dx = std::max({area.left() - point.x(), 0, point.x() - area.right()});
    const int dy = std::max({area.top() - point.y(), 0, point.y() - area.bottom()});
    return dx + dy;
}

// The monitor holding the largest part of the window's frame; for a window
// on none, the one nearest its middle; null without any screen.
inline QScreen *mostlyUnder(const QRect &frame)
{
    QScreen *best = nullptr;
    qint64 bestArea = -1;
    int bestDistance = 0;
    for (QScreen *screen : QGuiApplication::screens()) {
        const QRect common = screen->geometry() & frame;
        const qint64 area = common.isEmpty() ? 0 : qint64(common.width()) * common.height();
        const int away = distance(screen->geometry(), frame.center());
        if (area > bestArea || (area == bestArea && area == 0 && away < bestDistance)) {
            best = screen;
            bestArea = area;
            bestDistance = away;
        }
    }
    return best;
}

// The place moved as little as it takes for a window of the frame's size to
// lie in the area; a window larger than the area keeps its top-left corner
// (its heading) in it.
inline QPoint placeWithin(const QRect &area, QPoint place, QSize frame)
{
    place.setX(std::max(area.left(), std::min(place.x(), area.right() + 1 - frame.width())));
    place.setY(std::max(area.top(), std::min(place.y(), area.bottom() + 1 - frame.height())));
    return place;
}

// Whether a heading's height of the window, in both directions, lies on some
// monitor's work area: enough of it to be seen and taken hold of again.
inline bool heldOnSomeMonitor(const QRect &frame, int heading)
{
    const QList<QScreen *> screens = QGuiApplication::screens();
    return std::any_of(screens.begin(), screens.end(), [&](const QScreen *screen) {
        const QRect common = screen->availableGeometry() & frame;
        return common.width() >= std::min(heading, frame.width())
               && common.height() >= std::min(heading, frame.height());
    });
}

}  // namespace monitors

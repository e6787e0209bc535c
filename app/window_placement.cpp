/*
 * Centres a window by subtracting rectangle centres, then keeps its top-left corner from leaving
 * the area.
 */
#include "window_placement.h"

#include <algorithm>

QPoint firstPlace(const QRect &available, const QSize &window)
{
    // A window of 882 by 451 on 1920 by 1040 at the origin lands at (519, 294).
    const QPoint centred = available.center() - QRect(QPoint(), window).center();
    return {std::max(centred.x(), available.left()), std::max(centred.y(), available.top())};
}

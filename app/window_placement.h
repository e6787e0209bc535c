#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

// Where the main window first shows: centred on the screen's available area;
// on a screen smaller than the window, its top-left corner (the header with
// both icons and the heading) stays on the screen and the rest runs off it.
QPoint firstPlace(const QRect &available, const QSize &window);

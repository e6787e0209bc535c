/*
 * Draws two nested outlines, each a pixel wide, the outer along the rectangle's edge, and gives
 * the painter back as it was.
 */
#include "focus_frame.h"

#include "colour_names.h"

#include <QPainter>

void drawFocusFrame(QPainter &painter, const QRect &around)
{
    painter.save();
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QColor(Colour::Navy));
    painter.drawRect(around.adjusted(0, 0, -1, -1));
    painter.setPen(QColor(Colour::Yellow));
    painter.drawRect(around.adjusted(1, 1, -2, -2));
    painter.restore();
}

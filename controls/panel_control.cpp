/*
 * Paints the panel's whole face, a white fill first and then two nested frames over its edge.
 */
#include "panel_control.h"

#include <QPainter>

namespace {
const QColor Highlight(0xFF, 0xFF, 0xFF);
const QColor Shadow(0x80, 0x80, 0x80);

void drawBevel(QPainter &painter, QRect rect, const QColor &topLeft, const QColor &bottomRight)
{
    painter.setPen(topLeft);
    painter.drawLine(rect.topLeft(), rect.topRight());
    painter.drawLine(rect.topLeft(), rect.bottomLeft());
    // Drawn second, so the bottom-left and top-right corner pixels take this colour.
    painter.setPen(bottomRight);
    painter.drawLine(rect.bottomLeft(), rect.bottomRight());
    painter.drawLine(rect.topRight(), rect.bottomRight());
}
}  // namespace

PanelControl::PanelControl(QWidget *parent) : QWidget(parent)
{
    // Qt then skips erasing the background, so paintEvent has to cover every pixel itself.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void PanelControl::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    const QRect outer = rect();
    drawBevel(painter, outer, Shadow, Highlight);                         // lowered
    // In a 100 by 50 panel this runs from (1, 1) to (98, 48).
    drawBevel(painter, outer.adjusted(1, 1, -1, -1), Highlight, Shadow);  // raised
}

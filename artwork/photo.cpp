// The photograph on the join form.

#include "pictures.h"

#include "painting.h"
#include "scenery.h"

#include <QPainterPath>

QImage drawPhoto(int scale)
{
    const QSize size(90, 105);
    QImage img = canvas(size, scale, QColor(0xFB, 0xFA, 0xF4));
    QPainter p(&img);
    beginPainting(p);
    // The scene is 82 by 97, from (4, 4) to (86, 101), leaving a four-pixel paper border on each
    // side.
    const QRectF scene(4, 4, size.width() - 8, size.height() - 8);
    // The clip keeps the scenery off the border: the birch's left strands reach about x = 1, while
    // the scene starts at 4. It must be undone before the outlines, which lie outside the scene.
    p.save();
    p.setClipRect(scene);
    fillVertical(p, scene, QColor(0x74, 0xB4, 0xEA), QColor(0xD8, 0xEE, 0xFA));
    drawSun(p, QPointF(scene.right() - 16, scene.top() + 15), 6);
    drawCloud(p, QPointF(scene.left() + 22, scene.top() + 18), 1.0);
    // Painted from far to near, so each layer covers the feet of the one behind it.
    drawHill(p, scene, scene.top() + 60, scene.left() + 55, scene.top() + 50, scene.top() + 56,
             QColor(0x8E, 0xBC, 0xA0), QColor(0x6E, 0xA4, 0x88));
    drawChurch(p, QPointF(scene.left() + 56, scene.top() + 56), 30);
    drawHill(p, scene, scene.top() + 66, scene.left() + 20, scene.top() + 60, scene.top() + 74,
             QColor(0x9C, 0xD0, 0x6A), QColor(0x5E, 0xA0, 0x48));
    // a path winding down the hill
    QPainterPath road;
    road.moveTo(scene.left() + 44, scene.bottom());
    road.quadTo(scene.left() + 50, scene.top() + 80, scene.left() + 38, scene.top() + 66);
    // The road is two pixels wide here at its far end and 14 at the bottom edge, which gives it
    // depth.
    road.lineTo(scene.left() + 40, scene.top() + 66);
    road.quadTo(scene.left() + 58, scene.top() + 80, scene.left() + 58, scene.bottom());
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xE2, 0xCE, 0x9C));
    p.drawPath(road);
    drawBirch(p, QPointF(scene.left() + 16, scene.bottom() - 6), 62);
    // a faint warm tint, as on an old print
    p.fillRect(scene, QColor(0xFF, 0xE8, 0xB0, 24));
    p.restore();
    drawPixelOutline(p, QRect(0, 0, size.width() - 1, size.height() - 1), QColor(0x9A, 0x96, 0x8C));
    // Becomes a rect at (3, 3) of 83 by 98, so the outline runs along columns 3 and 86 and rows 3
    // and 101, just outside the scene.
    drawPixelOutline(p, scene.toRect().adjusted(-1, -1, 0, 0), QColor(0xC8, 0xC4, 0xB8));
    return img;
}

// The pictures on the buttons, on the magenta colour the buttons see through.

#include "pictures.h"

#include "painting.h"
#include "scenery.h"

#include <QPainterPath>
#include <QRadialGradient>
#include <functional>

namespace {

// Flattens a glyph drawn on transparency onto the magenta key colour: nearly
// transparent pixels become the key, the rest are laid over the button face so
// that no pinkish fringe is left around the drawing.
QImage keyedGlyph(const std::function<void(QPainter &)> &draw, int scale)
{
    // The drawings work on a 24 by 24 grid at any scale.
    QImage glyph = canvas(QSize(24, 24), scale);
    {
        // The inner block ends the painter, so the drawing is finished before the pixels are read
        // below.
        QPainter p(&glyph);
        beginPainting(p);
        draw(p);
    }
    // Sized from the glyph, not from 24, so the loops below cover the whole picture at other
    // scales.
    QImage out(glyph.size(), QImage::Format_RGB32);
    // Straight alpha keeps colour and coverage apart, as the mix with the button face needs them.
    const QImage straight = glyph.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < out.height(); ++y) {
        for (int x = 0; x < out.width(); ++x) {
            const QColor c = QColor::fromRgba(straight.pixel(x, y));
            // Pixels with an alpha under 96 of 255 drop to the key; the rest turn fully opaque.
            if (c.alpha() < 96) {
                out.setPixelColor(x, y, Palette::keyMagenta);
                continue;
            }
            QColor flat = mix(Palette::buttonFace, QColor(c.red(), c.green(), c.blue()), c.alphaF());
            // A drawn pixel that came out as the key itself would become a hole in the button, so
            // it moves one step away.
            if (flat == Palette::keyMagenta)
                flat = QColor(0xFE, 0x00, 0xFE);
            out.setPixelColor(x, y, flat);
        }
    }
    return out;
}

}  // namespace

QImage drawAttachGlyph(int scale)
{
    return keyedGlyph([](QPainter &p) {
        p.translate(12, 12);
        p.rotate(35);
        // one wire bent into three nested turns
        QPainterPath clip;
        // Each arc starts where the line before it ended and sweeps 180 degrees clockwise: the
        // first goes from (-1.5, -4) over the top to (1.5, -4). Keep arc rectangles and line ends
        // in step, or arcTo adds a connecting line.
        clip.moveTo(-1.5, 3);
        clip.lineTo(-1.5, -4);
        clip.arcTo(QRectF(-1.5, -5.5, 3, 3), 180, -180);
        clip.lineTo(1.5, 6);
        clip.arcTo(QRectF(-4.5, 3, 6, 6), 0, -180);
        clip.lineTo(-4.5, -6);
        clip.arcTo(QRectF(-4.5, -10.5, 9, 9), 180, -180);
        clip.lineTo(4.5, 3);
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(QColor(0x3A, 0x4C, 0x66), 1.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.drawPath(clip);
    }, scale);
}

QImage drawMailGlyph(int scale)
{
    return keyedGlyph([](QPainter &p) {
        drawEnvelope(p, QRectF(2.5, 5.5, 19, 13), QColor(0xFF, 0xFB, 0xEA), QColor(0x2A, 0x4E, 0x9A), 1.3);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0xE0, 0x3C, 0x3C));
        p.drawEllipse(QPointF(12, 12.6), 1.7, 1.7);
    }, scale);
}

QImage drawSiteGlyph(int scale)
{
    return keyedGlyph([](QPainter &p) {
        const QPointF c(12, 12);
        const qreal r = 9.5;
        QRadialGradient g(c - QPointF(3, 3), r * 1.4);
        g.setColorAt(0, QColor(0x8C, 0xC8, 0xFF));
        g.setColorAt(1, QColor(0x1E, 0x62, 0xC8));
        p.setPen(QPen(QColor(0x14, 0x3C, 0x8A), 1.2));
        p.setBrush(g);
        p.drawEllipse(c, r, r);
        // continents
        p.save();
        QPainterPath ball;
        ball.addEllipse(c, r - 0.6, r - 0.6);
        // The clip is 0.6 smaller than the disc, half the rim's pen width, so the land cannot
        // paint over the dark rim. The restore below drops it before the grid is drawn.
        p.setClipPath(ball);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0x5C, 0xB8, 0x4A));
        QPainterPath land;
        land.moveTo(5, 7);
        land.cubicTo(8, 4, 12, 5, 11, 8);
        land.cubicTo(10, 11, 13, 12, 11, 15);
        land.cubicTo(9, 17, 7, 14, 6, 12);
        land.closeSubpath();
        land.moveTo(14, 9);
        land.cubicTo(17, 7, 21, 9, 20, 12);
        land.cubicTo(19, 15, 16, 19, 15, 16);
        land.cubicTo(14, 13, 13, 11, 14, 9);
        land.closeSubpath();
        p.drawPath(land);
        p.restore();
        // meridians and parallels
        p.setPen(QPen(QColor(0xFF, 0xFF, 0xFF, 190), 0.9));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(c, r * 0.42, r);
        p.drawLine(QPointF(c.x(), c.y() - r), QPointF(c.x(), c.y() + r));
        p.drawLine(QPointF(c.x() - r, c.y()), QPointF(c.x() + r, c.y()));
        // At 0.55 r from the centre the circle's half width is about 0.835 r, so lines of 0.8 r
        // stop just inside the rim.
        p.drawLine(QPointF(c.x() - r * 0.8, c.y() - r * 0.55), QPointF(c.x() + r * 0.8, c.y() - r * 0.55));
        p.drawLine(QPointF(c.x() - r * 0.8, c.y() + r * 0.55), QPointF(c.x() + r * 0.8, c.y() + r * 0.55));
    }, scale);
}

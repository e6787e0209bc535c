// The backdrops: the margin around the main window's panels, the sender
// dialog's and the history window's.

#include "pictures.h"

#include "painting.h"
#include "scenery.h"

#include <QLinearGradient>
#include <QPainterPath>
#include <QtMath>
#include <cmath>

// Gentle waves and leaves: the margin around the white panel of the join form
// and the contacts.
QImage drawFormBackdrop(int scale)
{
    const QSize size(681, 337);
    // Subtracting the backdrop's own position brings the panel into this picture's coordinates,
    // whose origin is the backdrop's corner.
    const QRect panel = PicturePlaces::FormPanel.translated(-PicturePlaces::FormBackdrop);
    QImage img = canvas(size, scale);
    QPainter p(&img);
    beginPainting(p);
    QLinearGradient bg(0, 0, size.width(), size.height());
    bg.setColorAt(0, QColor(0xD4, 0xEC, 0xF6));
    bg.setColorAt(0.5, QColor(0xDC, 0xF1, 0xEA));
    bg.setColorAt(1, QColor(0xCC, 0xE8, 0xD6));
    p.fillRect(area(img), bg);

    // soft waves running along the top and the bottom
    auto wave = [&](qreal baseY, qreal amplitude, qreal period, qreal phase, const QColor &color, bool fromTop) {
        // The outline runs from the left corner of the chosen edge along the sine to the right
        // corner, so the fill lies between edge and curve. Period is in pixels, phase in parts of
        // a period; steps of 3 land exactly on x 681 (227 steps), so the curve reaches the right
        // side.
        QPainterPath path;
        path.moveTo(0, fromTop ? 0 : size.height());
        for (int x = 0; x <= size.width(); x += 3)
            path.lineTo(x, baseY + amplitude * std::sin((x / period + phase) * 2 * M_PI));
        path.lineTo(size.width(), fromTop ? 0 : size.height());
        path.closeSubpath();
        p.setPen(Qt::NoPen);
        p.setBrush(color);
        p.drawPath(path);
    };
    wave(12, 5, 170, 0.1, QColor(0x8C, 0xC8, 0xE0, 70), true);
    wave(8, 4, 120, 0.6, QColor(0x7E, 0xC0, 0xD8, 60), true);
    wave(322, 6, 190, 0.3, QColor(0x6E, 0xBE, 0x9A, 80), false);
    wave(328, 5, 130, 0.8, QColor(0x5C, 0xAE, 0x8A, 70), false);

    // a leafy vine running round the margin, with a blossom in each corner
    // along the middle of each margin: the right and bottom ones are wider
    const QRectF track(10, 10, 651, 314);
    QPainterPath round;
    round.addRoundedRect(track, 8, 8);
    const qreal perimeter = round.length();
    QPainterPath vine;
    const QColor leafColours[] = {QColor(0x6C, 0xB8, 0x7C, 190), QColor(0x58, 0xA8, 0xA8, 170),
                                  QColor(0x8E, 0xCA, 0x70, 190)};
    int leafIndex = 0;
    for (qreal d = 0; d <= perimeter; d += 2) {
        // The path's percent methods take a fraction that does not grow evenly with length where
        // there are curves, so d / perimeter would not do.
        const qreal t = round.percentAtLength(d);
        const qreal angle = round.angleAtPercent(t);  // degrees, counter-clockwise
        const qreal rad = qDegreesToRadians(angle);
        // A unit vector square to the path, with y growing downwards: at angle 0, heading right,
        // it is (0, -1), straight up. The sway along it is at most 2.5 pixels and repeats about
        // every 113 (2π × 18).
        const QPointF normal(-std::sin(rad), -std::cos(rad));
        const QPointF at = round.pointAtPercent(t) + normal * (2.5 * std::sin(d / 18.0));
        if (d == 0) {
            vine.moveTo(at);
        } else {
            vine.lineTo(at);
        }
    }
    p.setPen(QPen(QColor(0x4E, 0x94, 0x78, 160), 1.3));
    // drawPath fills as well as strokes, and the brush left by the last wave would flood the
    // inside of the loop.
    p.setBrush(Qt::NoBrush);
    p.drawPath(vine);
    // The position repeats the vine's formula, sway included, to keep the leaves on the line; a
    // change to one has to be made in both.
    for (qreal d = 6; d < perimeter; d += 17, ++leafIndex) {
        const qreal t = round.percentAtLength(d);
        const qreal angle = round.angleAtPercent(t);
        const qreal rad = qDegreesToRadians(angle);
        const QPointF normal(-std::sin(rad), -std::cos(rad));
        const QPointF at = round.pointAtPercent(t) + normal * (2.5 * std::sin(d / 18.0));
        // Even leaves turn 40 degrees one way from the path's direction, odd ones the other; with
        // three colours the same pairing returns every sixth leaf.
        const qreal side = leafIndex % 2 == 0 ? 1 : -1;
        drawLeafShape(p, at, 8.5, -angle - 40 * side, leafColours[leafIndex % 3], 0.45);
    }
    auto blossom = [&](const QPointF &c, const QColor &petal) {
        p.setPen(Qt::NoPen);
        p.setBrush(petal);
        // Petals stand 72 degrees apart, the first at -90, which is up. With centres 3.6 from the
        // middle and a radius of 3 they overlap, and the yellow heart goes on last to cover the
        // join.
        for (int i = 0; i < 5; ++i) {
            const qreal a = qDegreesToRadians(i * 72.0 - 90);
            p.drawEllipse(c + QPointF(std::cos(a), std::sin(a)) * 3.6, 3, 3);
        }
        p.setBrush(QColor(0xFF, 0xD8, 0x4A));
        p.drawEllipse(c, 2.2, 2.2);
    };
    blossom(track.topLeft(), QColor(0xF4, 0xA6, 0xB8));
    blossom(track.topRight(), QColor(0xB8, 0xC8, 0xF4));
    blossom(track.bottomLeft(), QColor(0xB8, 0xC8, 0xF4));
    blossom(track.bottomRight(), QColor(0xF4, 0xA6, 0xB8));

    // a soft shadow and a fine edge where the white panel will lie
    p.setPen(Qt::NoPen);
    // Six faint layers, each grown by i and moved 3 right and down: i = 6 reaches 3 pixels past
    // the panel at the left and top and 9 at the right and bottom. They pile up towards the panel,
    // so the shadow fades outwards.
    for (int i = 6; i >= 1; --i) {
        p.setBrush(QColor(0x2E, 0x5A, 0x6A, 10));
        p.drawRoundedRect(QRectF(panel).adjusted(-i + 3, -i + 3, i + 3, i + 3), 4 + i, 4 + i);
    }
    p.fillRect(panel, Qt::white);
    // The outline's right and bottom lines fall one pixel beyond the rectangle's last, so only
    // left and top are moved: around panel columns 10 to 109 it takes columns 9 and 110.
    drawPixelOutline(p, panel.adjusted(-1, -1, 0, 0), QColor(0x8E, 0xBC, 0xC4));
    return img;
}

QImage drawSenderBackdrop(int scale)
{
    const QSize size = PicturePlaces::SenderWindow;
    QImage img = canvas(size, scale);
    QPainter p(&img);
    beginPainting(p);
    fillVertical(p, area(img), QColor(0xF1, 0xF7, 0xFF), QColor(0xE0, 0xEC, 0xFA));
    p.setPen(QPen(QColor(0xA8, 0xC6, 0xEA), 1));
    p.setBrush(Qt::NoBrush);
    // Half-pixel coordinates centre the one-pixel pen on a pixel instead of half-shading two. The
    // second frame lies 2 further in with a radius 2 smaller, which keeps the corners parallel.
    p.drawRoundedRect(QRectF(2.5, 2.5, size.width() - 5, size.height() - 5), 8, 8);
    p.setPen(QPen(QColor(0xD2, 0xE2, 0xF6), 1));
    p.drawRoundedRect(QRectF(4.5, 4.5, size.width() - 9, size.height() - 9), 6, 6);

    // an envelope in the left margin and a postage stamp in the right one,
    // both faint so the text stays in front
    p.setOpacity(0.55);
    drawEnvelope(p, QRectF(12.5, 14.5, 34, 24), QColor(0xFF, 0xFF, 0xFF), QColor(0x7E, 0xA4, 0xD4), 1.2);
    p.setOpacity(0.6);
    const QRectF stamp(496.5, 14.5, 36, 44);
    p.setPen(QPen(QColor(0x9C, 0xB8, 0xDC), 1, Qt::DotLine));
    p.setBrush(QColor(0xFF, 0xFF, 0xFF));
    p.drawRect(stamp);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xD6, 0xEC, 0xF8));
    p.drawRect(stamp.adjusted(4, 4, -4, -4));
    drawHill(p, stamp.adjusted(4, 4, -4, -4), stamp.top() + 30, stamp.center().x(), stamp.top() + 24,
             stamp.top() + 32, QColor(0x9C, 0xD4, 0x8A), QColor(0x6C, 0xB0, 0x6A));
    drawBirch(p, QPointF(stamp.center().x() + 4, stamp.top() + 36), 22);
    p.setOpacity(0.35);
    p.setPen(QPen(QColor(0x7E, 0xA4, 0xD4), 1));
    for (int i = 0; i < 3; ++i) {
        QPainterPath w;
        const qreal y = 70 + i * 5;
        w.moveTo(488, y);
        for (int x = 488; x <= 540; x += 2)
            w.lineTo(x, y + 1.6 * std::sin((x - 488) / 8.0));
        p.drawPath(w);
    }
    return img;
}

QImage drawHistoryBackdrop(int scale)
{
    const QSize size = PicturePlaces::HistoryWindow;
    QImage img = canvas(size, scale);
    QPainter p(&img);
    beginPainting(p);
    // An inset of 0.5 puts the frame line on the outermost pixels; the pale rectangle at 1.5 takes
    // the next ring inside.
    fillFramedGround(p, img, QColor(0xE4, 0xEE, 0xFB), QColor(0xCC, 0xDE, 0xF4), QColor(0x86, 0xAE, 0xDE), 0.5);
    p.setPen(QPen(QColor(0xF4, 0xF8, 0xFF), 1));
    p.drawRect(QRectF(1.5, 1.5, size.width() - 3, size.height() - 3));
    // a fine double rule under the title
    p.setPen(QPen(QColor(0xA6, 0xC4, 0xEA), 1));
    p.drawLine(QPointF(24, 33.5), QPointF(size.width() - 24, 33.5));
    // small corner leaves beside the title
    drawLeafShape(p, QPointF(8, 22), 12, -60, QColor(0x8C, 0xC4, 0x9C));
    drawLeafShape(p, QPointF(8, 22), 10, -20, QColor(0x9C, 0xD0, 0xA8));
    // Mirrors the left pair: an angle a becomes -180 - a, so -60 turns into -120 and -20 into
    // -160.
    drawLeafShape(p, QPointF(size.width() - 8, 22), 12, -120, QColor(0x8C, 0xC4, 0x9C));
    drawLeafShape(p, QPointF(size.width() - 8, 22), 10, -160, QColor(0x9C, 0xD0, 0xA8));
    // a frame line just around the picture's place
    const QRect picture(PicturePlaces::HistoryPicture, PicturePlaces::HistoryPictureSize);
    drawPixelOutline(p, picture.adjusted(-1, -1, 0, 0), QColor(0x98, 0xB8, 0xE0));
    return img;
}

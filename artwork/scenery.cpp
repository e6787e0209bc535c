/*
 * Paints the small motifs that the pictures are composed of, such as trees, buildings, a person
 * and a jug. Each function takes an anchor, either a foot, a centre or a rectangle, and derives
 * its shapes as fractions of the given size, so a motif scales as a whole; some pen widths have a
 * lower limit to keep thin lines visible. Parts are painted back to front, and their order decides
 * what hides what. The functions set the painter's pen and brush and leave them changed, so a
 * caller sets its own afterwards; clips and transforms are restored.
 */
#include "scenery.h"

#include "painting.h"

#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>

void drawSun(QPainter &p, const QPointF &c, qreal r)
{
    // The glow keeps one colour and only its alpha falls, to zero at 2.2 radii, so it fades into
    // the sky without a visible rim.
    QRadialGradient glow(c, r * 2.2);
    glow.setColorAt(0, QColor(255, 250, 200, 170));
    glow.setColorAt(1, QColor(255, 250, 200, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(glow);
    p.drawEllipse(c, r * 2.2, r * 2.2);
    // The gradient's centre is moved up and to the left, so the disc looks lit from there and is
    // deepest in colour at the lower right.
    QRadialGradient disc(c - QPointF(r * 0.3, r * 0.3), r * 1.2);
    disc.setColorAt(0, QColor(0xFF, 0xF6, 0xA8));
    disc.setColorAt(1, QColor(0xFF, 0xC8, 0x3C));
    p.setBrush(disc);
    p.drawEllipse(c, r, r);
}

// The anchor is the centre of the left puff, not of the cloud: at s = 1 the cloud runs from 7 left
// of it to 18 right of it. The puffs are translucent and painted one by one, so they are denser
// where they overlap.
void drawCloud(QPainter &p, const QPointF &at, qreal s)
{
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 225));
    p.drawEllipse(at + QPointF(0, 0), 7 * s, 4.5 * s);
    p.drawEllipse(at + QPointF(6 * s, -2.5 * s), 6 * s, 5 * s);
    p.drawEllipse(at + QPointF(12 * s, 0), 6 * s, 4 * s);
}

// A rolling hill: a filled curve from the left to the right edge of a rect.
void drawHill(QPainter &p, const QRectF &r, qreal leftY, qreal peakX, qreal peakY, qreal rightY,
              const QColor &top, const QColor &bottom)
{
    QPainterPath path;
    path.moveTo(r.left(), leftY);
    // Both control points lie at the peak's height, so the two curves are level where they meet
    // and the top has no kink. With the left edge at 4 and the peak at x = 59, the first control
    // point is at 59 - 55 * 0.35 = 39.75.
    path.quadTo(peakX - (peakX - r.left()) * 0.35, peakY, peakX, peakY);
    path.quadTo(peakX + (r.right() - peakX) * 0.35, peakY, r.right(), rightY);
    // The shape is closed along the rectangle's bottom, so the hill fills everything below its
    // curve and hides what was painted there before.
    path.lineTo(r.bottomRight());
    path.lineTo(r.bottomLeft());
    path.closeSubpath();
    // The gradient starts at the peak, so the full top colour shows only there and lower slopes
    // are already darker.
    QLinearGradient g(0, peakY, 0, r.bottom());
    g.setColorAt(0, top);
    g.setColorAt(1, bottom);
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawPath(path);
}

// The base is the foot of the trunk and the crown ends at 0.96 h above it. The trunk goes first
// because the side masses reach down to 0.3 h and must cover its upper end at 0.42 h.
void drawTree(QPainter &p, const QPointF &base, qreal h, const QColor &crown)
{
    p.setPen(Qt::NoPen);
    p.setBrush(Palette::bark);
    p.drawRoundedRect(QRectF(base.x() - h * 0.06, base.y() - h * 0.42, h * 0.12, h * 0.42), h * 0.03,
                      h * 0.03);
    const QColor dark = crown.darker(118);
    const QColor light = crown.lighter(118);
    p.setBrush(dark);
    p.drawEllipse(QPointF(base.x() - h * 0.16, base.y() - h * 0.48), h * 0.2, h * 0.18);
    p.drawEllipse(QPointF(base.x() + h * 0.16, base.y() - h * 0.48), h * 0.2, h * 0.18);
    p.setBrush(crown);
    p.drawEllipse(QPointF(base.x(), base.y() - h * 0.68), h * 0.26, h * 0.28);
    p.setBrush(light);
    p.drawEllipse(QPointF(base.x() - h * 0.07, base.y() - h * 0.76), h * 0.1, h * 0.09);
}

void drawFir(QPainter &p, const QPointF &base, qreal h, const QColor &color)
{
    p.setPen(Qt::NoPen);
    p.setBrush(Palette::bark);
    p.drawRect(QRectF(base.x() - h * 0.05, base.y() - h * 0.18, h * 0.1, h * 0.18));
    p.setBrush(color);
    for (int tier = 0; tier < 3; ++tier) {
        // The tiers start at 0.12, 0.37 and 0.62 h with half widths of 0.3, 0.23 and 0.16 h. Each
        // is 0.42 h tall, so it overlaps the next one, and the tip ends at 1.04 h, slightly above
        // the nominal height.
        const qreal bottom = base.y() - h * (0.12 + tier * 0.25);
        const qreal half = h * (0.3 - tier * 0.07);
        QPolygonF t;
        t << QPointF(base.x() - half, bottom) << QPointF(base.x() + half, bottom)
          << QPointF(base.x(), bottom - h * 0.42);
        p.drawPolygon(t);
    }
}

// The birch is layered: a translucent crown, seven strands behind the trunk, the trunk with its
// marks, then two strands in front of it.
void drawBirch(QPainter &p, const QPointF &base, qreal h)
{
    const QColor greens[] = {QColor(0x7C, 0xC0, 0x4E), QColor(0x9A, 0xD4, 0x5E), QColor(0x62, 0xA8, 0x42)};
    p.setPen(Qt::NoPen);
    // the light mass of the crown
    p.setBrush(QColor(0xA8, 0xD8, 0x78, 150));
    p.drawEllipse(QPointF(base.x(), base.y() - h * 0.66), h * 0.27, h * 0.3);
    // drooping branches hanging from either side of the trunk
    auto strands = [&](int first, int last) {
        for (int k = first; k < last; ++k) {
            // Even strands hang to the left and odd ones to the right. They start lower as k
            // grows, from 0.94 h for strand 0 to 0.42 h for strand 8.
            const qreal side = k % 2 == 0 ? -1 : 1;
            const QPointF start(base.x(), base.y() - h * (0.94 - 0.065 * k));
            const QPointF control(start.x() + side * h * 0.24, start.y() - h * 0.04);
            const QPointF end(start.x() + side * h * (0.26 - 0.01 * k), start.y() + h * 0.24);
            for (int i = 1; i <= 5; ++i) {
                const qreal t = i / 5.0;
                // A point on the quadratic curve from start to end. As i begins at 1, the first
                // leaf sits at t = 0.2, away from the trunk, and the last exactly at the end.
                const QPointF at = (1 - t) * (1 - t) * start + 2 * (1 - t) * t * control + t * t * end;
                p.setBrush(greens[(k + i) % 3]);
                p.drawEllipse(at, h * 0.045, h * 0.06);
            }
        }
    };
    strands(0, 7);
    // white trunk with the dark marks of a birch
    QPainterPath trunk;
    trunk.moveTo(base.x() - h * 0.04, base.y());
    // The trunk tapers from 0.08 h wide at the foot to 0.02 h at the top, 0.95 h up.
    trunk.quadTo(base.x() - h * 0.025, base.y() - h * 0.5, base.x() - h * 0.005, base.y() - h * 0.95);
    trunk.lineTo(base.x() + h * 0.015, base.y() - h * 0.95);
    trunk.quadTo(base.x() + h * 0.025, base.y() - h * 0.5, base.x() + h * 0.04, base.y());
    trunk.closeSubpath();
    p.setBrush(QColor(0xFA, 0xFA, 0xF4));
    p.setPen(QPen(QColor(0x9A, 0x9A, 0x90), qMax(0.4, h * 0.008)));
    p.drawPath(trunk);
    p.setPen(QPen(QColor(0x2E, 0x2E, 0x2E), qMax(0.8, h * 0.02), Qt::SolidLine, Qt::FlatCap));
    // Seven marks from 0.08 to 0.68 h up, alternating between the left edge side and the middle of
    // the trunk. The flat caps keep these short strokes from growing at their ends.
    for (int i = 0; i < 7; ++i) {
        const qreal y = base.y() - h * (0.08 + 0.1 * i);
        const qreal x = base.x() + ((i % 2) ? h * 0.0 : -h * 0.03);
        p.drawLine(QPointF(x, y), QPointF(x + h * 0.025, y - h * 0.008));
    }
    // The strands set only a brush, so without this their leaves would be outlined with the dark
    // pen of the marks.
    p.setPen(Qt::NoPen);
    strands(7, 9);
}

// The body is the wall alone; the roof rises 0.7 of its height above it and overhangs by 0.12 of
// its width on each side. A body of 20 by 10 gets a roof 7 high with eaves 2.4 out, so the caller
// must leave room for them.
void drawHouse(QPainter &p, const QRectF &body, const QColor &wall, const QColor &roof)
{
    p.setPen(QPen(wall.darker(160), qMax(0.6, body.width() * 0.03)));
    p.setBrush(wall);
    p.drawRect(body);
    QPolygonF r;
    r << QPointF(body.left() - body.width() * 0.12, body.top())
      << QPointF(body.center().x(), body.top() - body.height() * 0.7)
      << QPointF(body.right() + body.width() * 0.12, body.top());
    p.setPen(QPen(roof.darker(140), qMax(0.6, body.width() * 0.03)));
    p.setBrush(roof);
    p.drawPolygon(r);
    const qreal ws = body.width() * 0.3;
    const QRectF window(body.center().x() - ws / 2, body.top() + body.height() * 0.25, ws, ws);
    p.setPen(QPen(QColor(0xFF, 0xFF, 0xFF), qMax(0.6, ws * 0.12)));
    p.setBrush(QColor(0xFF, 0xD8, 0x6A));
    p.drawRect(window);
}

void drawChurch(QPainter &p, const QPointF &base, qreal h)
{
    const qreal w = h * 0.45;
    p.setPen(QPen(QColor(0xB8, 0xB0, 0xA0), 0.5));
    p.setBrush(QColor(0xFB, 0xF8, 0xF0));
    p.drawRect(QRectF(base.x() - w / 2, base.y() - h * 0.42, w, h * 0.42));       // nave
    // The drum's lower edge is at 0.4 h, just under the nave's top at 0.42 h, so no gap can show
    // between them.
    p.drawRect(QRectF(base.x() - w * 0.22, base.y() - h * 0.66, w * 0.44, h * 0.26));  // drum
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x6A, 0x6A, 0x80));
    p.drawRoundedRect(QRectF(base.x() - w * 0.1, base.y() - h * 0.22, w * 0.2, h * 0.22), w * 0.1, w * 0.1);
    // onion dome
    QPainterPath dome;
    const qreal dy = base.y() - h * 0.66;
    dome.moveTo(base.x() - w * 0.26, dy);
    // The control points swing out to 0.4 w, past the dome's foot at 0.26 w, and then close in to
    // 0.02 w; that makes the bulge and the narrow tip. The second curve mirrors the first.
    dome.cubicTo(base.x() - w * 0.4, dy - h * 0.12, base.x() - w * 0.02, dy - h * 0.16, base.x(),
                 dy - h * 0.26);
    dome.cubicTo(base.x() + w * 0.02, dy - h * 0.16, base.x() + w * 0.4, dy - h * 0.12,
                 base.x() + w * 0.26, dy);
    dome.closeSubpath();
    QLinearGradient gold(base.x() - w * 0.3, 0, base.x() + w * 0.3, 0);
    gold.setColorAt(0, QColor(0xF6, 0xD3, 0x5A));
    gold.setColorAt(1, QColor(0xC8, 0x8E, 0x1E));
    p.setBrush(gold);
    p.drawPath(dome);
    p.setPen(QPen(QColor(0xB0, 0x80, 0x20), qMax(0.6, h * 0.02)));
    // The dome ends at 0.92 h and the cross adds 0.12 h, so the church stands 1.04 h tall in all.
    const qreal top = dy - h * 0.26;
    p.drawLine(QPointF(base.x(), top), QPointF(base.x(), top - h * 0.12));
    p.drawLine(QPointF(base.x() - w * 0.08, top - h * 0.08), QPointF(base.x() + w * 0.08, top - h * 0.08));
}

void drawWindmill(QPainter &p, const QPointF &base, qreal h)
{
    const qreal w = h * 0.36;
    QPolygonF body;
    body << QPointF(base.x() - w / 2, base.y()) << QPointF(base.x() + w / 2, base.y())
         << QPointF(base.x() + w * 0.3, base.y() - h * 0.55) << QPointF(base.x() - w * 0.3, base.y() - h * 0.55);
    p.setPen(QPen(QColor(0x6E, 0x4A, 0x2C), 0.7));
    p.setBrush(QColor(0xB9, 0x87, 0x55));
    p.drawPolygon(body);
    p.setPen(QPen(QColor(0x8E, 0x62, 0x3C), 0.5));
    for (int i = 1; i < 4; ++i) {
        const qreal y = base.y() - h * 0.55 * i / 4.0;
        // Follows the slanting walls, whose half width shrinks from 0.5 w to 0.3 w. For h = 100, w
        // is 36 and the second line lies 27.5 up with a half width of 18 - 3.6 = 14.4.
        const qreal half = w / 2 - (w * 0.2) * i / 4.0;
        p.drawLine(QPointF(base.x() - half, y), QPointF(base.x() + half, y));
    }
    QPolygonF roof;
    roof << QPointF(base.x() - w * 0.38, base.y() - h * 0.55) << QPointF(base.x() + w * 0.38, base.y() - h * 0.55)
         << QPointF(base.x(), base.y() - h * 0.75);
    p.setPen(QPen(QColor(0x5A, 0x30, 0x22), 0.7));
    p.setBrush(QColor(0x9C, 0x4A, 0x32));
    p.drawPolygon(roof);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x5A, 0x3A, 0x22));
    p.drawRect(QRectF(base.x() - w * 0.1, base.y() - h * 0.2, w * 0.2, h * 0.2));
    // four sails turning around the hub
    const QPointF hub(base.x(), base.y() - h * 0.6);
    for (int i = 0; i < 4; ++i) {
        // Each sail is drawn pointing up from the origin and turned about the hub. Saving and
        // restoring on each pass keeps the turns from adding up: the angles are 25, 115, 205 and
        // 295 degrees.
        p.save();
        p.translate(hub);
        p.rotate(25 + 90 * i);
        p.setPen(QPen(QColor(0x5A, 0x3A, 0x22), 0.8));
        p.drawLine(QPointF(0, 0), QPointF(0, -h * 0.5));
        p.setPen(QPen(QColor(0x7A, 0x5A, 0x3A), 0.5));
        p.setBrush(QColor(0xF2, 0xE8, 0xD0));
        p.drawRect(QRectF(0.5, -h * 0.5, h * 0.11, h * 0.38));
        p.restore();
    }
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x4A, 0x2A, 0x1A));
    // Painted last, to cover the point where the four arms meet.
    p.drawEllipse(hub, h * 0.03, h * 0.03);
}

// A small person standing on "feet", seen from the front.
void drawPerson(QPainter &p, const QPointF &feet, qreal h, const QColor &shirt, const QColor &hair)
{
    const qreal head = h * 0.15;
    p.setPen(QPen(QColor(0x3A, 0x3A, 0x4A), h * 0.09, Qt::SolidLine, Qt::RoundCap));
    // The legs reach 0.32 h, a little above the shirt's hem at 0.3 h, so the shirt painted next
    // hides their tops.
    p.drawLine(QPointF(feet.x() - h * 0.07, feet.y()), QPointF(feet.x() - h * 0.05, feet.y() - h * 0.32));
    p.drawLine(QPointF(feet.x() + h * 0.07, feet.y()), QPointF(feet.x() + h * 0.05, feet.y() - h * 0.32));
    p.setPen(Qt::NoPen);
    p.setBrush(shirt);
    QPainterPath body;
    body.moveTo(feet.x() - h * 0.16, feet.y() - h * 0.3);
    body.lineTo(feet.x() - h * 0.12, feet.y() - h * 0.66);
    body.quadTo(feet.x(), feet.y() - h * 0.72, feet.x() + h * 0.12, feet.y() - h * 0.66);
    body.lineTo(feet.x() + h * 0.16, feet.y() - h * 0.3);
    body.closeSubpath();
    p.drawPath(body);
    p.setBrush(QColor(0xF5, 0xCE, 0xA8));
    // Places the centre one head radius below the full height, so the top of the head is exactly h
    // above the feet.
    const QPointF headCentre(feet.x(), feet.y() - h + head);
    p.drawEllipse(headCentre, head, head);
    p.setBrush(hair);
    // Qt counts these angles in sixteenths of a degree, anticlockwise from the right: the chord
    // starts at 15 degrees and spans 150, cutting off a cap over the top of the head. Its circle
    // is slightly larger than the head, so no skin shows around the hair.
    p.drawChord(QRectF(headCentre.x() - head * 1.05, headCentre.y() - head * 1.1, head * 2.1, head * 2.1), 15 * 16,
                150 * 16);
}

void drawOpenBook(QPainter &p, const QRectF &r, const QColor &page, const QColor &cover, bool lines)
{
    const qreal cx = r.center().x();
    p.setPen(Qt::NoPen);
    p.setBrush(cover);
    QPainterPath back;
    back.moveTo(r.left(), r.top() + r.height() * 0.18);
    back.lineTo(r.left(), r.bottom());
    back.quadTo(cx - r.width() * 0.2, r.bottom() - r.height() * 0.12, cx, r.bottom());
    back.quadTo(cx + r.width() * 0.2, r.bottom() - r.height() * 0.12, r.right(), r.bottom());
    back.lineTo(r.right(), r.top() + r.height() * 0.18);
    back.closeSubpath();
    p.drawPath(back);
    const qreal inset = r.width() * 0.05;
    // Draws the left page and then the right one with the same formulas; the sign of side mirrors
    // each horizontal offset from the spine.
    for (int side = -1; side <= 1; side += 2) {
        // The pages stop 0.05 of the width short of the cover's edge, which leaves a strip of
        // cover visible at each side.
        const qreal outer = cx + side * (r.width() / 2 - inset);
        QPainterPath leafPath;
        leafPath.moveTo(cx, r.top() + r.height() * 0.14);
        leafPath.quadTo(cx + side * r.width() * 0.2, r.top() - r.height() * 0.02, outer, r.top() + r.height() * 0.06);
        leafPath.lineTo(outer, r.bottom() - r.height() * 0.14);
        leafPath.quadTo(cx + side * r.width() * 0.2, r.bottom() - r.height() * 0.24, cx, r.bottom() - r.height() * 0.06);
        leafPath.closeSubpath();
        // Runs from the spine outwards, so the darker tone fills only the inner quarter of each
        // page and reads as the fold.
        QLinearGradient shade(cx, 0, outer, 0);
        shade.setColorAt(0, page.darker(112));
        shade.setColorAt(0.25, page);
        shade.setColorAt(1, page);
        p.setBrush(shade);
        p.drawPath(leafPath);
        if (lines) {
            p.setPen(QPen(withAlpha(cover, 150), qMax(0.6, r.height() * 0.05), Qt::SolidLine, Qt::RoundCap));
            for (int i = 0; i < 3; ++i) {
                const qreal y = r.top() + r.height() * (0.32 + 0.17 * i);
                p.drawLine(QPointF(cx + side * r.width() * 0.1, y), QPointF(cx + side * r.width() * 0.36, y - r.height() * 0.03));
            }
            // Otherwise the second page would be outlined with the pen of the first page's lines.
            p.setPen(Qt::NoPen);
        }
    }
}

void drawHeart(QPainter &p, const QPointF &c, qreal s, const QColor &color)
{
    QPainterPath heart;
    // The path starts at the lower tip, 0.45 s below the centre, rises over the left lobe to the
    // notch 0.3 s above it, and returns over a mirrored right lobe.
    heart.moveTo(c.x(), c.y() + s * 0.45);
    heart.cubicTo(c.x() - s * 0.9, c.y() - s * 0.1, c.x() - s * 0.45, c.y() - s * 0.75, c.x(), c.y() - s * 0.3);
    heart.cubicTo(c.x() + s * 0.45, c.y() - s * 0.75, c.x() + s * 0.9, c.y() - s * 0.1, c.x(), c.y() + s * 0.45);
    QRadialGradient g(c - QPointF(s * 0.2, s * 0.25), s);
    g.setColorAt(0, color.lighter(135));
    g.setColorAt(1, color);
    p.setPen(QPen(color.darker(130), qMax(0.6, s * 0.05)));
    p.setBrush(g);
    p.drawPath(heart);
}

// The base is the stalk end, and the angle turns the leaf clockwise from pointing right, so -30
// points up to the right and -150 up to the left.
void drawLeafShape(QPainter &p, const QPointF &base, qreal length, qreal angle, const QColor &color,
                   qreal breadth)
{
    p.save();
    p.translate(base);
    p.rotate(angle);
    QPainterPath leafPath;
    leafPath.moveTo(0, 0);
    // A quadratic curve reaches half its control point's offset, so the leaf is length * breadth
    // wide in all, not twice that.
    leafPath.quadTo(length * 0.45, -length * breadth, length, 0);
    leafPath.quadTo(length * 0.45, length * breadth, 0, 0);
    p.setPen(Qt::NoPen);
    p.setBrush(color);
    p.drawPath(leafPath);
    p.setPen(QPen(color.darker(130), qMax(0.5, length * 0.05)));
    p.drawLine(QPointF(length * 0.05, 0), QPointF(length * 0.85, 0));
    p.restore();
}

void drawSprout(QPainter &p, const QPointF &base, qreal h)
{
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x8C, 0x62, 0x3E));
    p.drawEllipse(QPointF(base.x(), base.y()), h * 0.42, h * 0.12);
    p.setPen(QPen(Palette::leafDark, h * 0.07, Qt::SolidLine, Qt::RoundCap));
    QPainterPath stem;
    stem.moveTo(base);
    stem.quadTo(base.x() - h * 0.05, base.y() - h * 0.4, base.x(), base.y() - h * 0.62);
    // The stem is an open path, and a brush left set would fill the area between it and its chord.
    p.setBrush(Qt::NoBrush);
    p.drawPath(stem);
    // The leaves grow from 0.55 and 0.6 h, just below the stem's end at 0.62 h. The right one's
    // tip is at 0.6 + 0.55 * 0.5 = 0.875 h, so the sprout stays lower than h.
    drawLeafShape(p, QPointF(base.x(), base.y() - h * 0.55), h * 0.5, -150, QColor(0x6C, 0xC0, 0x4C));
    drawLeafShape(p, QPointF(base.x(), base.y() - h * 0.6), h * 0.55, -30, QColor(0x8A, 0xD2, 0x58));
}

void drawJug(QPainter &p, const QPointF &base, qreal h)
{
    const QColor clay(0xC8, 0x6A, 0x3A);
    QPainterPath jug;
    jug.moveTo(base.x() - h * 0.18, base.y());
    jug.cubicTo(base.x() - h * 0.48, base.y() - h * 0.2, base.x() - h * 0.42, base.y() - h * 0.62, base.x() - h * 0.12, base.y() - h * 0.72);
    jug.lineTo(base.x() - h * 0.16, base.y() - h * 0.92);
    jug.lineTo(base.x() + h * 0.16, base.y() - h * 0.92);
    jug.lineTo(base.x() + h * 0.12, base.y() - h * 0.72);
    jug.cubicTo(base.x() + h * 0.42, base.y() - h * 0.62, base.x() + h * 0.48, base.y() - h * 0.2, base.x() + h * 0.18, base.y());
    jug.closeSubpath();
    // handle
    p.setPen(QPen(clay.darker(125), h * 0.08, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    QPainterPath handle;
    handle.moveTo(base.x() + h * 0.13, base.y() - h * 0.82);
    handle.cubicTo(base.x() + h * 0.5, base.y() - h * 0.85, base.x() + h * 0.5, base.y() - h * 0.45, base.x() + h * 0.3, base.y() - h * 0.4);
    p.drawPath(handle);
    QLinearGradient g(base.x() - h * 0.4, 0, base.x() + h * 0.4, 0);
    g.setColorAt(0, clay.lighter(125));
    g.setColorAt(1, clay.darker(115));
    p.setPen(QPen(clay.darker(140), qMax(0.6, h * 0.03)));
    p.setBrush(g);
    p.drawPath(jug);
    // a painted ornament band
    p.save();
    // The band is a plain rectangle wider than the jug; the clip trims it to the curved sides. It
    // repaints over the body, so it has to come after it.
    p.setClipPath(jug);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xFB, 0xF1, 0xD8));
    p.drawRect(QRectF(base.x() - h * 0.5, base.y() - h * 0.44, h, h * 0.13));
    p.setBrush(QColor(0x2E, 0x5E, 0xB0));
    // Seven dots 0.11 h apart, centred on the jug and on the band, whose middle is at 0.44 - 0.13
    // / 2 = 0.375 h.
    for (int i = -3; i <= 3; ++i)
        p.drawEllipse(QPointF(base.x() + i * h * 0.11, base.y() - h * 0.375), h * 0.03, h * 0.03);
    p.restore();
}

void drawEnvelope(QPainter &p, const QRectF &r, const QColor &paper, const QColor &line, qreal pen)
{
    p.setPen(QPen(line, pen, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(paper);
    p.drawRect(r);
    QPolygonF flap;
    // The flap's tip lies 0.58 of the way down: in a rectangle 17 high starting at y = 7.5 it is
    // at about 17.4.
    flap << r.topLeft() << QPointF(r.center().x(), r.top() + r.height() * 0.58) << r.topRight();
    p.setBrush(paper.darker(106));
    p.drawPolygon(flap);
    // The lower folds end just under the flap's edge: at 0.38 of the width that edge is about 0.44
    // of the way down, and the fold stops at 0.45.
    p.drawLine(r.bottomLeft(), QPointF(r.left() + r.width() * 0.38, r.top() + r.height() * 0.45));
    p.drawLine(r.bottomRight(), QPointF(r.right() - r.width() * 0.38, r.top() + r.height() * 0.45));
}

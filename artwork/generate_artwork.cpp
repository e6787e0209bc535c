// Draws every picture of "Ливорада" and writes them, together with the
// resource list assets.qrc, into one folder (the first argument; by default
// the assets folder of the source tree). The output depends on nothing but
// this file and the Liberation fonts.
//
// Window pictures are 24-bit BMP files, the program's icons are PNG files.

#include <QColor>
#include <QDir>
#include <QFile>
#include <QFont>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QtMath>
#include <QStringList>
#include <QTextStream>

#include <cmath>
#include <cstdio>
#include <functional>
#include <vector>

#ifndef ARTWORK_DEFAULT_DIR
// The build may define the folder; this fallback is relative, so it is resolved against the
// directory the program is started in. It has to be a string literal, because main puts it inside
// QStringLiteral.
#define ARTWORK_DEFAULT_DIR "assets"
#endif

namespace {

// ---------------------------------------------------------------------------
// Colours and the main window's layout

// The colours the program itself uses for its lettering.
namespace Vcl {
const QColor navy(0x00, 0x00, 0x80);
const QColor blue(0x00, 0x00, 0xFF);
const QColor olive(0x80, 0x80, 0x00);
const QColor purple(0x80, 0x00, 0x80);
const QColor red(0xFF, 0x00, 0x00);
const QColor yellow(0xFF, 0xFF, 0x00);
}  // namespace Vcl

namespace Palette {
const QColor frame(0xA6, 0xCA, 0xF0);
const QColor frameOutline(0x6E, 0x98, 0xCE);
const QColor frameHighlight(0xC9, 0xDF, 0xF7);
const QColor frameInnerEdge(0x86, 0xAE, 0xDE);
const QColor bandTop(0x0A, 0x24, 0x6A);
const QColor bandBottom(0x10, 0x2E, 0x7A);
const QColor menu(0xE9, 0xEE, 0xFB);
const QColor content(0xFF, 0xFF, 0xFF);
const QColor keyMagenta(0xFF, 0x00, 0xFF);
// Half-covered glyph edges are blended with this colour. It has to match the face of the real
// button, or a rim shows round the drawing.
const QColor buttonFace(0xF0, 0xF0, 0xF0);
const QColor ink(0x24, 0x34, 0x4E);
const QColor leaf(0x4F, 0xA8, 0x4A);
const QColor leafDark(0x2F, 0x74, 0x2E);
const QColor bark(0x8A, 0x5A, 0x34);
const QColor sky(0x8E, 0xC8, 0xF2);
const QColor water(0x4C, 0x9C, 0xD8);
}  // namespace Palette

namespace Layout {
// Rows and columns are inclusive pixel numbers: the band is 82 - 40 + 1 = 43 rows high, the menu
// column 167 pixels wide and the content 699. The band's rows serve both drawBackground and
// bandColorAt, so the window and the icons on it change together.
const int width = 882;
const int height = 451;
const int bandTop = 40;      // first row of the dark band
const int bandBottom = 82;   // last row of the dark band
const int menuLeft = 8;
const int menuRight = 174;
const int contentLeft = 175;
const int contentRight = 873;
const int contentBottom = 443;
}  // namespace Layout

// Blends channel by channel, alpha included, with rounding: 10 and 16 at t = 0.5 give 13. t is not
// clamped here; callers keep it between 0 and 1.
QColor mix(const QColor &a, const QColor &b, qreal t)
{
    auto lerp = [t](int x, int y) { return int(std::lround(x + (y - x) * t)); };
    return QColor(lerp(a.red(), b.red()), lerp(a.green(), b.green()), lerp(a.blue(), b.blue()),
                  lerp(a.alpha(), b.alpha()));
}

QColor withAlpha(QColor c, int alpha)
{
    c.setAlpha(alpha);
    return c;
}

// The dark band's colour in a given row of the main window; the icons that sit
// on the band take their background from here so that they blend in.
QColor bandColorAt(int y)
{
    // Row 40 gives t = 0, row 82 gives 1 and row 61 gives 0.5, which is the colour (13, 41, 114).
    // The cast keeps the division out of integers, and rows outside the band take the nearest
    // end's colour.
    const qreal t = qBound(0.0, qreal(y - Layout::bandTop) / (Layout::bandBottom - Layout::bandTop), 1.0);
    return mix(Palette::bandTop, Palette::bandBottom, t);
}

// The family is found by name, and Qt substitutes another font if it is absent. Sizes are in
// pixels, not points, which ties the text to the picture's grid and not to a screen resolution.
QFont sans(int pixels, bool bold = false)
{
    QFont f(QStringLiteral("Liberation Sans"));
    f.setPixelSize(pixels);
    f.setBold(bold);
    f.setStyleStrategy(QFont::PreferAntialias);
    return f;
}

QFont serif(int pixels, bool bold = false, bool italic = false)
{
    QFont f(QStringLiteral("Liberation Serif"));
    f.setPixelSize(pixels);
    f.setBold(bold);
    f.setItalic(italic);
    f.setStyleStrategy(QFont::PreferAntialias);
    return f;
}

// A new QImage holds undefined pixels, so the fill is needed even for a transparent ground.
// Pictures saved as BMP lose their alpha, so their drawing functions cover the whole area or pass
// an opaque fill.
QImage canvas(int w, int h, const QColor &fill = Qt::transparent)
{
    QImage img(w, h, QImage::Format_ARGB32_Premultiplied);
    img.fill(fill);
    return img;
}

// Hints belong to the painter, not to the image, so a function that opens a new QPainter and wants
// smooth edges calls this again.
void beginPainting(QPainter &p)
{
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
}

void fillVertical(QPainter &p, const QRectF &r, const QColor &top, const QColor &bottom)
{
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    g.setColorAt(0, top);
    g.setColorAt(1, bottom);
    p.fillRect(r, g);
}

// Text centred on a point, for labels whose position is known by its middle.
void drawCentredText(QPainter &p, const QPointF &centre, const QString &text, const QFont &font,
                     const QColor &color)
{
    p.setFont(font);
    p.setPen(color);
    const QFontMetricsF fm(font);
    // The box reaches 200 units to either side of the centre and is one line high, so it suits a
    // single line narrower than 400. The font and pen stay set on the painter afterwards.
    const QRectF box(centre.x() - 200, centre.y() - fm.height() / 2, 400, fm.height());
    p.drawText(box, Qt::AlignCenter, text);
}

// ---------------------------------------------------------------------------
// Small drawn things shared by several pictures

void drawSun(QPainter &p, const QPointF &c, qreal r)
{
    // The glow fades to zero alpha at the radius where its ellipse ends, so no rim shows. The disc
    // goes over it, with its gradient centre moved up and left for the highlight.
    QRadialGradient glow(c, r * 2.2);
    glow.setColorAt(0, QColor(255, 250, 200, 170));
    glow.setColorAt(1, QColor(255, 250, 200, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(glow);
    p.drawEllipse(c, r * 2.2, r * 2.2);
    QRadialGradient disc(c - QPointF(r * 0.3, r * 0.3), r * 1.2);
    disc.setColorAt(0, QColor(0xFF, 0xF6, 0xA8));
    disc.setColorAt(1, QColor(0xFF, 0xC8, 0x3C));
    p.setBrush(disc);
    p.drawEllipse(c, r, r);
}

void drawCloud(QPainter &p, const QPointF &at, qreal s)
{
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 225));
    // The point given is the centre of the left puff, not of the cloud, which reaches from 7 s
    // left of it to 18 s right.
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
    // Both curves have a control point at the height of the peak, so they arrive and leave level
    // and join without a kink. The peak has to lie between the rectangle's sides and above its
    // bottom.
    path.quadTo(peakX - (peakX - r.left()) * 0.35, peakY, peakX, peakY);
    path.quadTo(peakX + (r.right() - peakX) * 0.35, peakY, r.right(), rightY);
    path.lineTo(r.bottomRight());
    path.lineTo(r.bottomLeft());
    path.closeSubpath();
    QLinearGradient g(0, peakY, 0, r.bottom());
    g.setColorAt(0, top);
    g.setColorAt(1, bottom);
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawPath(path);
}

// Sizes are fractions of h, measured up from the point on the ground. The dark side balls come
// first, the main ball over them and the highlight last; the crown's top is at 0.68 h + 0.28 h =
// 0.96 h.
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
    // The tiers overlap because a triangle is taller than the step between them: tier 0 runs from
    // 0.12 h to 0.54 h and tier 1 starts at 0.37 h. The top one ends at 1.04 h, slightly above the
    // nominal height.
    for (int tier = 0; tier < 3; ++tier) {
        const qreal bottom = base.y() - h * (0.12 + tier * 0.25);
        const qreal half = h * (0.3 - tier * 0.07);
        QPolygonF t;
        t << QPointF(base.x() - half, bottom) << QPointF(base.x() + half, bottom)
          << QPointF(base.x(), bottom - h * 0.42);
        p.drawPolygon(t);
    }
}

// The order of the layers makes the depth: the pale crown, branches 0 to 6, the trunk with its
// marks, then branches 7 and 8 in front of the trunk.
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
            // Even branches go left and odd ones right, starting 0.065 h lower each time: 0.94 h
            // up for k = 0, 0.42 h for k = 8.
            const qreal side = k % 2 == 0 ? -1 : 1;
            const QPointF start(base.x(), base.y() - h * (0.94 - 0.065 * k));
            const QPointF control(start.x() + side * h * 0.24, start.y() - h * 0.04);
            const QPointF end(start.x() + side * h * (0.26 - 0.01 * k), start.y() + h * 0.24);
            // Samples a quadratic Bezier curve at t = 0.2, 0.4 and so on to 1, with an oval leaf
            // at each point. t = 0 is left out, as that point lies on the trunk.
            for (int i = 1; i <= 5; ++i) {
                const qreal t = i / 5.0;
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
    trunk.quadTo(base.x() - h * 0.025, base.y() - h * 0.5, base.x() - h * 0.005, base.y() - h * 0.95);
    trunk.lineTo(base.x() + h * 0.015, base.y() - h * 0.95);
    trunk.quadTo(base.x() + h * 0.025, base.y() - h * 0.5, base.x() + h * 0.04, base.y());
    trunk.closeSubpath();
    p.setBrush(QColor(0xFA, 0xFA, 0xF4));
    p.setPen(QPen(QColor(0x9A, 0x9A, 0x90), qMax(0.4, h * 0.008)));
    p.drawPath(trunk);
    // The lower limit keeps the marks visible on a small birch: at h = 22 they would be 0.44 wide
    // and are raised to 0.8, while h = 62 gives 1.24.
    p.setPen(QPen(QColor(0x2E, 0x2E, 0x2E), qMax(0.8, h * 0.02), Qt::SolidLine, Qt::FlatCap));
    for (int i = 0; i < 7; ++i) {
        const qreal y = base.y() - h * (0.08 + 0.1 * i);
        const qreal x = base.x() + ((i % 2) ? h * 0.0 : -h * 0.03);
        p.drawLine(QPointF(x, y), QPointF(x + h * 0.025, y - h * 0.008));
    }
    // strands sets a brush but no pen, so without this line the front leaves would be outlined
    // with the dark pen of the marks.
    p.setPen(Qt::NoPen);
    strands(7, 9);
}

// The rectangle is the wall alone. The roof rises 0.7 of its height above it and overhangs 0.12 of
// its width on each side, so a 14 by 11 house also needs 7.7 units above it.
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

// Stacked from the ground up in parts of h: nave to 0.42, drum to 0.66, dome to 0.92, cross to
// 1.04. The drum starts at 0.40, a little below the nave's top, so that no gap opens between them.
void drawChurch(QPainter &p, const QPointF &base, qreal h)
{
    const qreal w = h * 0.45;
    p.setPen(QPen(QColor(0xB8, 0xB0, 0xA0), 0.5));
    p.setBrush(QColor(0xFB, 0xF8, 0xF0));
    p.drawRect(QRectF(base.x() - w / 2, base.y() - h * 0.42, w, h * 0.42));       // nave
    p.drawRect(QRectF(base.x() - w * 0.22, base.y() - h * 0.66, w * 0.44, h * 0.26));  // drum
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x6A, 0x6A, 0x80));
    p.drawRoundedRect(QRectF(base.x() - w * 0.1, base.y() - h * 0.22, w * 0.2, h * 0.22), w * 0.1, w * 0.1);
    // onion dome
    QPainterPath dome;
    const qreal dy = base.y() - h * 0.66;
    // The second curve mirrors the first. Control points at 0.4 w lie outside the 0.26 w foot, and
    // that makes the dome bulge before it narrows to its tip.
    dome.moveTo(base.x() - w * 0.26, dy);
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
    const qreal top = dy - h * 0.26;
    p.drawLine(QPointF(base.x(), top), QPointF(base.x(), top - h * 0.12));
    p.drawLine(QPointF(base.x() - w * 0.08, top - h * 0.08), QPointF(base.x() + w * 0.08, top - h * 0.08));
}

// The base is the middle of the foot. The sails come last because they turn in front of the body
// and roof; the uppermost reaches about 1.05 h, so leave room above the nominal height.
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
    // The board lines follow the sloping walls: the half width shrinks from 0.5 w at the foot to
    // 0.3 w at the top, so at i = 2, half way up, it is 0.4 w.
    for (int i = 1; i < 4; ++i) {
        const qreal y = base.y() - h * 0.55 * i / 4.0;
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
    // Saving and restoring inside the loop keeps the turns from adding up: the sails stand at 25,
    // 115, 205 and 295 degrees. The cloth lies to one side of its arm and leaves the inner 0.12 h
    // bare.
    for (int i = 0; i < 4; ++i) {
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
    p.drawEllipse(hub, h * 0.03, h * 0.03);
}

// A small person standing on "feet", seen from the front.
void drawPerson(QPainter &p, const QPointF &feet, qreal h, const QColor &shirt, const QColor &hair)
{
    // The head's centre is set one radius below the full height, so its top lies exactly h above
    // the feet. The shirt is painted after the legs and covers their upper ends.
    const qreal head = h * 0.15;
    p.setPen(QPen(QColor(0x3A, 0x3A, 0x4A), h * 0.09, Qt::SolidLine, Qt::RoundCap));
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
    const QPointF headCentre(feet.x(), feet.y() - h + head);
    p.drawEllipse(headCentre, head, head);
    p.setBrush(hair);
    // Angles are in sixteenths of a degree: the chord runs from 15 to 165 degrees and leaves a cap
    // of hair. Its box is slightly larger than the head, so no skin shows round the edge.
    p.drawChord(QRectF(headCentre.x() - head * 1.05, headCentre.y() - head * 1.1, head * 2.1, head * 2.1), 15 * 16,
                150 * 16);
}

// Fills the cover as one shape and lays two pages over it, inset by 0.05 of the width so that a
// rim of cover stays visible.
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
    // side is -1 for the left page and 1 for the right, so both come from the same code. The
    // shading runs from the spine outwards either way, darkest at the spine and plain after a
    // quarter.
    for (int side = -1; side <= 1; side += 2) {
        const qreal outer = cx + side * (r.width() / 2 - inset);
        QPainterPath leafPath;
        leafPath.moveTo(cx, r.top() + r.height() * 0.14);
        leafPath.quadTo(cx + side * r.width() * 0.2, r.top() - r.height() * 0.02, outer, r.top() + r.height() * 0.06);
        leafPath.lineTo(outer, r.bottom() - r.height() * 0.14);
        leafPath.quadTo(cx + side * r.width() * 0.2, r.bottom() - r.height() * 0.24, cx, r.bottom() - r.height() * 0.06);
        leafPath.closeSubpath();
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
            // The second page is filled by the same painter; a pen left over from the text lines
            // would outline it.
            p.setPen(Qt::NoPen);
        }
    }
}

void drawHeart(QPainter &p, const QPointF &c, qreal s, const QColor &color)
{
    QPainterPath heart;
    // Two mirrored curves, from the lower tip 0.45 s below the centre up to the notch 0.3 s above
    // it and back.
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

void drawLeafShape(QPainter &p, const QPointF &base, qreal length, qreal angle, const QColor &color,
                   qreal breadth = 0.32)
{
    // The leaf is drawn along its own x axis and turned about the base. Angles are clockwise
    // because y points down: 0 is right, -90 up, -150 up and to the left. For length 20 and
    // breadth 0.32 the control points lie 6.4 off the axis and the curve reaches half of that, so
    // the leaf is 6.4 wide.
    p.save();
    p.translate(base);
    p.rotate(angle);
    QPainterPath leafPath;
    leafPath.moveTo(0, 0);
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
    // The stem is an open path and would be filled with the soil's brush otherwise. The leaves
    // join it at 0.55 h and 0.6 h, just under its top at 0.62 h.
    p.setBrush(Qt::NoBrush);
    p.drawPath(stem);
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
    // The handle is an open curve, so it takes no fill. It is drawn before the body, which then
    // covers both its ends.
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
    // The ornament is a plain rectangle as wide as h, and the clip trims it to the jug's curved
    // sides. It spans 0.31 h to 0.44 h, with the seven dots on its middle line at 0.375 h.
    p.setClipPath(jug);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xFB, 0xF1, 0xD8));
    p.drawRect(QRectF(base.x() - h * 0.5, base.y() - h * 0.44, h, h * 0.13));
    p.setBrush(QColor(0x2E, 0x5E, 0xB0));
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
    flap << r.topLeft() << QPointF(r.center().x(), r.top() + r.height() * 0.58) << r.topRight();
    p.setBrush(paper.darker(106));
    p.drawPolygon(flap);
    // The folds end at the flap's edge: at 0.38 of the width the flap is 0.58 * 0.38 / 0.5 = 0.44
    // of the height down, near the 0.45 used here. A deeper flap needs new ends.
    p.drawLine(r.bottomLeft(), QPointF(r.left() + r.width() * 0.38, r.top() + r.height() * 0.45));
    p.drawLine(r.bottomRight(), QPointF(r.right() - r.width() * 0.38, r.top() + r.height() * 0.45));
}

// ---------------------------------------------------------------------------
// Main window

QImage drawBackground()
{
    using namespace Layout;
    // Painted without beginPainting, so that one-unit lines fill whole pixels and the band's rows
    // hold exact colours.
    QImage img = canvas(width, height, Palette::frame);
    QPainter p(&img);

    // a bevelled outline around the whole window
    p.setPen(Palette::frameOutline);
    // A one-pixel pen adds a pixel to the right and below, so width - 1 and height - 1 put the
    // line on the last column and row.
    p.drawRect(0, 0, width - 1, height - 1);
    p.setPen(Palette::frameHighlight);
    p.drawLine(1, 1, width - 2, 1);
    p.drawLine(1, 1, 1, height - 2);

    // the dark band, one row at a time so the icons on it can match it exactly
    for (int y = bandTop; y <= bandBottom; ++y) {
        p.setPen(bandColorAt(y));
        p.drawLine(0, y, width - 1, y);
    }

    // menu column and content area below the band
    p.fillRect(QRect(QPoint(menuLeft, bandBottom + 1), QPoint(menuRight, contentBottom)), Palette::menu);
    // Rectangles built from two points include both corners: the menu ends at column 174 and the
    // content starts at 175, without a gap or an overlap.
    p.fillRect(QRect(QPoint(contentLeft, bandBottom + 1), QPoint(contentRight, contentBottom)), Palette::content);

    // a thin edge around the inner part, just outside it
    p.setPen(Palette::frameInnerEdge);
    // These lines lie in the frame, at columns 7 and 874 and row 444, so they take nothing from
    // the two areas just filled.
    p.drawLine(menuLeft - 1, bandBottom + 1, menuLeft - 1, contentBottom + 1);
    p.drawLine(contentRight + 1, bandBottom + 1, contentRight + 1, contentBottom + 1);
    p.drawLine(menuLeft - 1, contentBottom + 1, contentRight + 1, contentBottom + 1);
    return img;
}

// One of the menu's rounded bars; the colours around the rounding are the menu
// column's, so the bar sits on it without a seam.
QImage drawMenuBar(const QColor &base)
{
    const QSize size(158, 25);
    QImage img = canvas(size.width(), size.height(), Palette::menu);
    QPainter p(&img);
    beginPainting(p);
    // Inset by half a unit so that the one-unit outline, centred on the path, fills exactly one
    // row or column of pixels along the straight edges.
    const QRectF body(0.5, 0.5, size.width() - 1, size.height() - 1);
    const qreal radius = 9;
    QLinearGradient g(0, 0, 0, size.height());
    g.setColorAt(0, base.lighter(122));
    g.setColorAt(0.5, base);
    g.setColorAt(1, base.darker(108));
    p.setPen(QPen(base.darker(128), 1));
    p.setBrush(g);
    p.drawRoundedRect(body, radius, radius);
    // gloss over the upper half
    QLinearGradient gloss(0, 1, 0, size.height() * 0.5);
    gloss.setColorAt(0, QColor(255, 255, 255, 150));
    gloss.setColorAt(1, QColor(255, 255, 255, 20));
    p.setPen(Qt::NoPen);
    p.setBrush(gloss);
    p.drawRoundedRect(QRectF(3, 1.5, size.width() - 6, size.height() * 0.45), radius - 2, radius - 4);
    return img;
}

enum class IconState { Rest, Lit };

// The same orange and yellow as main passes for bar_orange.bmp and bar_yellow.bmp; change them
// together if the header and the menu are to match.
QColor headerTileColor(IconState state)
{
    return state == IconState::Rest ? QColor(0xFF, 0x99, 0x33) : QColor(0xFF, 0xF0, 0x4D);
}

// The small rounded tile behind the header's exit and history icons; they sit
// on the light-blue frame.
QImage drawHeaderTile(IconState state)
{
    // BMP files carry no alpha, so the corners outside the rounding hold the frame's colour and
    // must follow it if the icon gets another ground.
    const QSize size(31, 20);
    QImage img = canvas(size.width(), size.height(), Palette::frame);
    QPainter p(&img);
    beginPainting(p);
    const QColor c = headerTileColor(state);
    QLinearGradient g(0, 0, 0, size.height());
    g.setColorAt(0, c.lighter(118));
    g.setColorAt(1, c.darker(106));
    p.setPen(QPen(c.darker(140), 1));
    p.setBrush(g);
    p.drawRoundedRect(QRectF(0.5, 0.5, size.width() - 1, size.height() - 1), 5, 5);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 90));
    p.drawRoundedRect(QRectF(2.5, 1.5, size.width() - 5, 7), 3, 3);
    return img;
}

// Paints over the finished tile with a new painter, which needs its hints set again. The cross
// keeps its place and size in both states, so nothing jumps when the icon lights up.
QImage drawExitIcon(IconState state)
{
    QImage img = drawHeaderTile(state);
    QPainter p(&img);
    beginPainting(p);
    const QColor ink = state == IconState::Rest ? Vcl::blue : Vcl::red;
    const QPointF c(15.5, 10);
    p.setPen(QPen(ink, 2.6, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(c + QPointF(-5, -5), c + QPointF(5, 5));
    p.drawLine(c + QPointF(-5, 5), c + QPointF(5, -5));
    return img;
}

QImage drawHistoryIcon(IconState state)
{
    QImage img = drawHeaderTile(state);
    QPainter p(&img);
    beginPainting(p);
    p.setFont(sans(11, true));
    p.setPen(Vcl::navy);
    p.drawText(QRectF(0, 0, img.width(), img.height()), Qt::AlignCenter, QStringLiteral("ИГТ"));
    return img;
}

// The question-mark disc of the contacts icon; at rest it is small and bare on
// the band, lit it is bigger and sits on a tile of its own.
QImage drawContactsIcon(IconState state)
{
    const bool lit = state == IconState::Lit;
    const QSize size = lit ? QSize(24, 26) : QSize(16, 16);
    // Where the icon stands in the main window, which fixes the band rows it has to copy. Both
    // places share centre column 850: 842 + 8 at rest, 838 + 12 when lit. If the window shows the
    // icon elsewhere, change the point here too.
    const QPoint at = lit ? QPoint(838, 48) : QPoint(842, 52);
    QImage img = canvas(size.width(), size.height());
    QPainter p(&img);
    // Each icon row takes the colour of the window row it will cover; at rest, rows 0 to 15 stand
    // for 52 to 67. This comes before beginPainting, since smoothed lines would bleed into
    // neighbouring rows.
    for (int y = 0; y < size.height(); ++y) {
        p.setPen(bandColorAt(at.y() + y));
        p.drawLine(0, y, size.width() - 1, y);
    }
    beginPainting(p);
    QRectF disc(0.5, 0.5, 15, 15);
    if (lit) {
        QLinearGradient tile(0, 0, 0, size.height());
        tile.setColorAt(0, QColor(0x1E, 0x3E, 0x8E));
        tile.setColorAt(1, QColor(0x12, 0x2C, 0x70));
        p.setPen(QPen(QColor(0x6A, 0x90, 0xE0), 1));
        p.setBrush(tile);
        p.drawRoundedRect(QRectF(0.5, 0.5, size.width() - 1, size.height() - 1), 4, 4);
        disc = QRectF(2, 3, 20, 20);
    }
    QRadialGradient g(disc.center() - QPointF(disc.width() * 0.2, disc.height() * 0.25), disc.width() * 0.75);
    g.setColorAt(0, lit ? QColor(0x7C, 0xB8, 0xFF) : QColor(0x5C, 0x94, 0xF4));
    g.setColorAt(1, lit ? QColor(0x1C, 0x6C, 0xF8) : QColor(0x18, 0x4C, 0xD0));
    p.setPen(QPen(lit ? QColor(0x9F, 0xF6, 0xFF) : QColor(0x7E, 0xA6, 0xF0), lit ? 1.2 : 0.8));
    p.setBrush(g);
    p.drawEllipse(disc);
    p.setFont(sans(lit ? 16 : 13, true));
    p.setPen(Qt::white);
    p.drawText(disc.adjusted(0, 0.5, 0, 0.5), Qt::AlignCenter, QStringLiteral("?"));
    return img;
}

// ---------------------------------------------------------------------------
// The aims poster

struct Aim {
    std::function<void(QPainter &, const QRectF &)> symbol;
    QColor badge;
    QString text;
};

void drawAimBadge(QPainter &p, const QRectF &r, const Aim &aim)
{
    QRadialGradient g(r.center() - QPointF(r.width() * 0.2, r.height() * 0.2), r.width() * 0.7);
    g.setColorAt(0, aim.badge.lighter(112));
    g.setColorAt(1, aim.badge);
    p.setPen(QPen(aim.badge.darker(118), 1.2));
    p.setBrush(g);
    p.drawEllipse(r);
    // Guards the painter against what the symbol leaves set; a stray clip or transform would spoil
    // the rows after it.
    p.save();
    aim.symbol(p, r);
    p.restore();
}

QImage drawAimsPoster()
{
    const QSize size(418, 289);
    QImage img = canvas(size.width(), size.height(), Palette::content);
    QPainter p(&img);
    beginPainting(p);

    const QRectF panel(3.5, 3.5, size.width() - 7, size.height() - 7);
    QLinearGradient bg(0, 0, size.width(), size.height());
    bg.setColorAt(0, QColor(0xF2, 0xFA, 0xEC));
    bg.setColorAt(1, QColor(0xE8, 0xF3, 0xFC));
    p.setPen(QPen(QColor(0x9C, 0xCB, 0x8E), 1.5));
    p.setBrush(bg);
    p.drawRoundedRect(panel, 14, 14);

    // heading with a leaf on either side
    const QString heading = QStringLiteral("Наши цели");
    const QFont headingFont = serif(28, true);
    drawCentredText(p, QPointF(size.width() / 2.0, 27), heading, headingFont, QColor(0x2A, 0x64, 0x30));
    // Half the heading's real width in this font. The leaves start 10 units beyond either end and
    // point outwards, so a longer heading pushes them apart instead of running into them.
    const qreal half = QFontMetricsF(headingFont).horizontalAdvance(heading) / 2;
    drawLeafShape(p, QPointF(size.width() / 2.0 - half - 10, 30), 20, -160, QColor(0x7C, 0xC2, 0x5A));
    drawLeafShape(p, QPointF(size.width() / 2.0 + half + 10, 30), 20, -20, QColor(0x7C, 0xC2, 0x5A));
    p.setPen(QPen(QColor(0xA8, 0xD0, 0x98), 1.2));
    p.drawLine(QPointF(40, 49.5), QPointF(size.width() - 40, 49.5));

    // The order here is the order down the poster. Five rows of 45 starting at 56 end at 281 in a
    // picture 289 high, so a sixth entry needs a smaller row height.
    const std::vector<Aim> aims = {
        {[](QPainter &q, const QRectF &r) {
             drawTree(q, QPointF(r.center().x(), r.bottom() - r.height() * 0.16), r.height() * 0.7,
                      Palette::leaf);
         },
         QColor(0xD8, 0xF0, 0xCC), QStringLiteral("Беречь природу родного края")},
        {[](QPainter &q, const QRectF &r) {
             drawOpenBook(q, r.adjusted(r.width() * 0.17, r.height() * 0.27, -r.width() * 0.17, -r.height() * 0.25),
                          QColor(0xFF, 0xFC, 0xF2), QColor(0x8A, 0x4E, 0x2A), true);
         },
         QColor(0xFC, 0xE8, 0xC0), QStringLiteral("Сохранять память и историю")},
        {[](QPainter &q, const QRectF &r) {
             drawJug(q, QPointF(r.center().x() - r.width() * 0.03, r.bottom() - r.height() * 0.16), r.height() * 0.66);
         },
         QColor(0xF8, 0xDA, 0xCC), QStringLiteral("Возрождать народные ремёсла")},
        {[](QPainter &q, const QRectF &r) {
             drawSprout(q, QPointF(r.center().x(), r.bottom() - r.height() * 0.2), r.height() * 0.7);
         },
         QColor(0xE0, 0xF4, 0xD0), QStringLiteral("Помогать молодёжи найти себя")},
        {[](QPainter &q, const QRectF &r) {
             drawHeart(q, r.center() + QPointF(0, r.height() * 0.04), r.height() * 0.5, QColor(0xE0, 0x3C, 0x4E));
         },
         QColor(0xFC, 0xDC, 0xE2), QStringLiteral("Объединять неравнодушных людей")},
    };

    const qreal top = 56;
    const qreal rowHeight = 45;
    const QFont textFont = sans(17, true);
    for (size_t i = 0; i < aims.size(); ++i) {
        const qreal y = top + rowHeight * i;
        if (i % 2 == 0) {
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(255, 255, 255, 120));
            p.drawRoundedRect(QRectF(14, y + 1, size.width() - 28, rowHeight - 2), 10, 10);
        }
        drawAimBadge(p, QRectF(24, y + 3.5, 38, 38), aims[i]);
        p.setFont(textFont);
        p.setPen(Palette::ink);
        p.drawText(QRectF(76, y, size.width() - 90, rowHeight), Qt::AlignLeft | Qt::AlignVCenter, aims[i].text);
    }
    return img;
}

// ---------------------------------------------------------------------------
// Backdrops

// Gentle waves and leaves: the margin around the white panel of the join form
// and the contacts.
QImage drawFormBackdrop()
{
    const QSize size(681, 337);
    // The panel covers columns 20 to 641 and rows 20 to 311, which leaves margins of 20 at the
    // left and top, 39 at the right and 25 at the bottom.
    const QRect panel(20, 20, 622, 292);
    QImage img = canvas(size.width(), size.height());
    QPainter p(&img);
    beginPainting(p);
    QLinearGradient bg(0, 0, size.width(), size.height());
    bg.setColorAt(0, QColor(0xD4, 0xEC, 0xF6));
    bg.setColorAt(0.5, QColor(0xDC, 0xF1, 0xEA));
    bg.setColorAt(1, QColor(0xCC, 0xE8, 0xD6));
    p.fillRect(img.rect(), bg);

    // soft waves running along the top and the bottom
    auto wave = [&](qreal baseY, qreal amplitude, qreal period, qreal phase, const QColor &color, bool fromTop) {
        // x / period counts whole swings, so at period 170 about four fit across the 681 columns;
        // phase shifts the start by a fraction of a swing.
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
    // The top pair reaches down to row 17 at most and the bottom pair up to row 316, so both stay
    // clear of the panel's rows.
    wave(12, 5, 170, 0.1, QColor(0x8C, 0xC8, 0xE0, 70), true);
    wave(8, 4, 120, 0.6, QColor(0x7E, 0xC0, 0xD8, 60), true);
    wave(322, 6, 190, 0.3, QColor(0x6E, 0xBE, 0x9A, 80), false);
    wave(328, 5, 130, 0.8, QColor(0x5C, 0xAE, 0x8A, 70), false);

    // a leafy vine running round the margin, with a blossom in each corner
    // along the middle of each margin: the right and bottom ones are wider
    const QRectF track(10, 10, 651, 314);
    // The track ends at column 661 and row 324, close to the middle of the right margin, 642 to
    // 681, and of the bottom one, 312 to 337.
    QPainterPath round;
    round.addRoundedRect(track, 8, 8);
    const qreal perimeter = round.length();
    QPainterPath vine;
    const QColor leafColours[] = {QColor(0x6C, 0xB8, 0x7C, 190), QColor(0x58, 0xA8, 0xA8, 170),
                                  QColor(0x8E, 0xCA, 0x70, 190)};
    int leafIndex = 0;
    // Walks the outline in steps of 2 units of length and joins the points into one line.
    // percentAtLength turns the distance into the fraction that the angle and point functions
    // take.
    for (qreal d = 0; d <= perimeter; d += 2) {
        const qreal t = round.percentAtLength(d);
        const qreal angle = round.angleAtPercent(t);  // degrees, counter-clockwise
        const qreal rad = qDegreesToRadians(angle);
        // Square to the direction of travel, which is (cos, -sin) with y pointing down. Angle 0
        // gives (0, -1), straight up, and angle 90 gives (-1, 0), to the left.
        const QPointF normal(-std::sin(rad), -std::cos(rad));
        // Moves the point off the track by at most 2.5 units; a full swing takes 2 * pi * 18,
        // about 113 units of length.
        const QPointF at = round.pointAtPercent(t) + normal * (2.5 * std::sin(d / 18.0));
        if (d == 0)
            vine.moveTo(at);
        else
            vine.lineTo(at);
    }
    p.setPen(QPen(QColor(0x4E, 0x94, 0x78, 160), 1.3));
    p.setBrush(Qt::NoBrush);
    p.drawPath(vine);
    // Leaves start 6 units along and follow at steps of 17. The position is worked out exactly as
    // for the vine, so the two loops have to change together or the leaves come off the line.
    for (qreal d = 6; d < perimeter; d += 17, ++leafIndex) {
        const qreal t = round.percentAtLength(d);
        const qreal angle = round.angleAtPercent(t);
        const qreal rad = qDegreesToRadians(angle);
        const QPointF normal(-std::sin(rad), -std::cos(rad));
        const QPointF at = round.pointAtPercent(t) + normal * (2.5 * std::sin(d / 18.0));
        const qreal side = leafIndex % 2 == 0 ? 1 : -1;
        // The path's angle counts counter-clockwise and the painter's rotation clockwise, hence
        // the minus. On a stretch running right the leaves point at -40 and 40 degrees in turn.
        drawLeafShape(p, at, 8.5, -angle - 40 * side, leafColours[leafIndex % 3], 0.45);
    }
    auto blossom = [&](const QPointF &c, const QColor &petal) {
        p.setPen(Qt::NoPen);
        p.setBrush(petal);
        // Petal centres lie 3.6 from the middle and about 4.2 from each other, so petals of radius
        // 3 overlap into one flower.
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
    // Nearly clear layers add up, so the shadow is darkest where they overlap and fades outwards.
    // With the shift of 3 the widest reaches 3 units beyond the panel at the left and top but 9 at
    // the right and bottom.
    for (int i = 6; i >= 1; --i) {
        p.setBrush(QColor(0x2E, 0x5A, 0x6A, 10));
        p.drawRoundedRect(QRectF(panel).adjusted(-i + 3, -i + 3, i + 3, i + 3), 4 + i, 4 + i);
    }
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(QColor(0x8E, 0xBC, 0xC4));
    p.setBrush(Qt::white);
    // Grown by one to the left and top; the pen's extra pixel does the same at the right and
    // bottom, so the line lies just outside the panel. The white brush clears the shadow inside,
    // so this must follow the loop.
    p.drawRect(panel.adjusted(-1, -1, 0, 0));
    return img;
}

QImage drawSenderBackdrop()
{
    const QSize size(550, 164);
    QImage img = canvas(size.width(), size.height());
    QPainter p(&img);
    beginPainting(p);
    fillVertical(p, img.rect(), QColor(0xF1, 0xF7, 0xFF), QColor(0xE0, 0xEC, 0xFA));
    p.setPen(QPen(QColor(0xA8, 0xC6, 0xEA), 1));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(QRectF(2.5, 2.5, size.width() - 5, size.height() - 5), 8, 8);
    p.setPen(QPen(QColor(0xD2, 0xE2, 0xF6), 1));
    p.drawRoundedRect(QRectF(4.5, 4.5, size.width() - 9, size.height() - 9), 6, 6);

    // an envelope in the left margin and a postage stamp in the right one,
    // both faint so the text stays in front
    p.setOpacity(0.55);
    // Opacity applies to whatever drawEnvelope paints and stays until it is changed, so the stamp
    // and the wavy lines set values of their own.
    drawEnvelope(p, QRectF(12.5, 14.5, 34, 24), QColor(0xFF, 0xFF, 0xFF), QColor(0x7E, 0xA4, 0xD4), 1.2);
    p.setOpacity(0.6);
    const QRectF stamp(496.5, 14.5, 36, 44);
    p.setPen(QPen(QColor(0x9C, 0xB8, 0xDC), 1, Qt::DotLine));
    p.setBrush(QColor(0xFF, 0xFF, 0xFF));
    p.drawRect(stamp);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xD6, 0xEC, 0xF8));
    p.drawRect(stamp.adjusted(4, 4, -4, -4));
    // drawHill fills from its curve down to the bottom of the inset picture, so the birch, whose
    // foot is at 50.5, stands on the slope.
    drawHill(p, stamp.adjusted(4, 4, -4, -4), stamp.top() + 30, stamp.center().x(), stamp.top() + 24,
             stamp.top() + 32, QColor(0x9C, 0xD4, 0x8A), QColor(0x6C, 0xB0, 0x6A));
    drawBirch(p, QPointF(stamp.center().x() + 4, stamp.top() + 36), 22);
    p.setOpacity(0.35);
    p.setPen(QPen(QColor(0x7E, 0xA4, 0xD4), 1));
    for (int i = 0; i < 3; ++i) {
        QPainterPath w;
        const qreal y = 70 + i * 5;
        w.moveTo(488, y);
        // x - 488 starts the sine at zero, so the first point falls on the moveTo point. The lines
        // sit at 70, 75 and 80, below the stamp's edge at 58.5.
        for (int x = 488; x <= 540; x += 2)
            w.lineTo(x, y + 1.6 * std::sin((x - 488) / 8.0));
        p.drawPath(w);
    }
    return img;
}

QImage drawHistoryBackdrop()
{
    const QSize size(400, 357);
    QImage img = canvas(size.width(), size.height());
    QPainter p(&img);
    beginPainting(p);
    fillVertical(p, img.rect(), QColor(0xE4, 0xEE, 0xFB), QColor(0xCC, 0xDE, 0xF4));
    p.setPen(QPen(QColor(0x86, 0xAE, 0xDE), 1));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(0.5, 0.5, size.width() - 1, size.height() - 1));
    p.setPen(QPen(QColor(0xF4, 0xF8, 0xFF), 1));
    p.drawRect(QRectF(1.5, 1.5, size.width() - 3, size.height() - 3));
    // a fine double rule under the title
    p.setPen(QPen(QColor(0xA6, 0xC4, 0xEA), 1));
    p.drawLine(QPointF(24, 33.5), QPointF(size.width() - 24, 33.5));
    // small corner leaves beside the title
    drawLeafShape(p, QPointF(8, 22), 12, -60, QColor(0x8C, 0xC4, 0x9C));
    drawLeafShape(p, QPointF(8, 22), 10, -20, QColor(0x9C, 0xD0, 0xA8));
    drawLeafShape(p, QPointF(size.width() - 8, 22), 12, -120, QColor(0x8C, 0xC4, 0x9C));
    drawLeafShape(p, QPointF(size.width() - 8, 22), 10, -160, QColor(0x9C, 0xD0, 0xA8));
    // a frame line just around the picture's place
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(QColor(0x98, 0xB8, 0xE0));
    // With the pen's extra pixel this covers columns 9 to 390 and rows 39 to 348. Inside lie 380
    // by 308 pixels from (10, 40), the size drawHistoryPicture produces, so a change there needs
    // one here.
    p.drawRect(9, 39, 381, 309);
    return img;
}

// ---------------------------------------------------------------------------
// The photograph on the join form

QImage drawPhoto()
{
    const QSize size(90, 105);
    QImage img = canvas(size.width(), size.height(), QColor(0xFB, 0xFA, 0xF4));
    QPainter p(&img);
    beginPainting(p);
    const QRectF scene(4, 4, size.width() - 8, size.height() - 8);
    p.save();
    // The scene is painted from back to front, and shapes that run past its edge are cut here,
    // which keeps the paper border of 4 units free.
    p.setClipRect(scene);
    fillVertical(p, scene, QColor(0x74, 0xB4, 0xEA), QColor(0xD8, 0xEE, 0xFA));
    drawSun(p, QPointF(scene.right() - 16, scene.top() + 15), 6);
    drawCloud(p, QPointF(scene.left() + 22, scene.top() + 18), 1.0);
    drawHill(p, scene, scene.top() + 60, scene.left() + 55, scene.top() + 50, scene.top() + 56,
             QColor(0x8E, 0xBC, 0xA0), QColor(0x6E, 0xA4, 0x88));
    drawChurch(p, QPointF(scene.left() + 56, scene.top() + 56), 30);
    drawHill(p, scene, scene.top() + 66, scene.left() + 20, scene.top() + 60, scene.top() + 74,
             QColor(0x9C, 0xD0, 0x6A), QColor(0x5E, 0xA0, 0x48));
    // a path winding down the hill
    QPainterPath road;
    // The two sides are 2 units apart at the top and 14 at the bottom, so the path seems to come
    // nearer.
    road.moveTo(scene.left() + 44, scene.bottom());
    road.quadTo(scene.left() + 50, scene.top() + 80, scene.left() + 38, scene.top() + 66);
    road.lineTo(scene.left() + 40, scene.top() + 66);
    road.quadTo(scene.left() + 58, scene.top() + 80, scene.left() + 58, scene.bottom());
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xE2, 0xCE, 0x9C));
    p.drawPath(road);
    drawBirch(p, QPointF(scene.left() + 16, scene.bottom() - 6), 62);
    // a faint warm tint, as on an old print
    p.fillRect(scene, QColor(0xFF, 0xE8, 0xB0, 24));
    // Ends the clip. The inner border below lies one pixel outside the scene and would be cut away
    // otherwise.
    p.restore();
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(QColor(0x9A, 0x96, 0x8C));
    p.setBrush(Qt::NoBrush);
    p.drawRect(0, 0, size.width() - 1, size.height() - 1);
    p.setPen(QColor(0xC8, 0xC4, 0xB8));
    p.drawRect(scene.toRect().adjusted(-1, -1, 0, 0));
    return img;
}

// ---------------------------------------------------------------------------
// Button glyphs on a magenta key colour

// Flattens a glyph drawn on transparency onto the magenta key colour: nearly
// transparent pixels become the key, the rest are laid over the button face so
// that no pinkish fringe is left around the drawing.
QImage keyedGlyph(const std::function<void(QPainter &)> &draw)
{
    // Drawn smoothly on transparency first and turned into see-through or opaque pixels
    // afterwards, because a key colour knows no half coverage.
    QImage glyph = canvas(24, 24);
    {
        QPainter p(&glyph);
        beginPainting(p);
        draw(p);
    }
    QImage out(24, 24, QImage::Format_RGB32);
    const QImage straight = glyph.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < 24; ++y) {
        for (int x = 0; x < 24; ++x) {
            const QColor c = QColor::fromRgba(straight.pixel(x, y));
            // Faint edge pixels go to the key, stronger ones become opaque. Raising the limit
            // thins the drawing; lowering it leaves more pale edge pixels on the button.
            if (c.alpha() < 96) {
                out.setPixelColor(x, y, Palette::keyMagenta);
                continue;
            }
            // Black at alpha 128 over the face's 240 gives 240 - 240 * 0.502, rounded to 120. The
            // colour is rebuilt from red, green and blue so that the result is fully opaque.
            QColor flat = mix(Palette::buttonFace, QColor(c.red(), c.green(), c.blue()), c.alphaF());
            // Anything equal to the key is seen through, so a drawn pixel with that colour is
            // moved one step off in red and blue.
            if (flat == Palette::keyMagenta)
                flat = QColor(0xFE, 0x00, 0xFE);
            out.setPixelColor(x, y, flat);
        }
    }
    return out;
}

QImage drawAttachGlyph()
{
    return keyedGlyph([](QPainter &p) {
        // From here the origin is the middle of the glyph, tilted by 35 degrees, so the path can
        // be given in upright coordinates around zero.
        p.translate(12, 12);
        p.rotate(35);
        // one wire bent into three nested turns
        QPainterPath clip;
        // Lines and half circles alternate, each arc beginning at the point the line before it
        // reached. Start 180 with sweep -180 runs clockwise over the top, from (-1.5, -4) to (1.5,
        // -4); start 0 runs round the bottom. If the ends disagree, arcTo joins them with an extra
        // line.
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
    });
}

QImage drawMailGlyph()
{
    return keyedGlyph([](QPainter &p) {
        drawEnvelope(p, QRectF(2.5, 5.5, 19, 13), QColor(0xFF, 0xFB, 0xEA), QColor(0x2A, 0x4E, 0x9A), 1.3);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0xE0, 0x3C, 0x3C));
        // The flap's point lies at 5.5 + 13 * 0.58 = 13.04, so the red dot covers it like a seal.
        p.drawEllipse(QPointF(12, 12.6), 1.7, 1.7);
    });
}

QImage drawSiteGlyph()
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
        // Keeps the land inside the rim; the restore below has to come before the grid lines,
        // which run out to the full radius.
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
        // At 0.55 r above or below the middle the circle reaches sqrt(1 - 0.3025) = 0.835 r to
        // either side, so a line of 0.8 r stays inside it.
        p.drawLine(QPointF(c.x() - r * 0.8, c.y() - r * 0.55), QPointF(c.x() + r * 0.8, c.y() - r * 0.55));
        p.drawLine(QPointF(c.x() - r * 0.8, c.y() + r * 0.55), QPointF(c.x() + r * 0.8, c.y() + r * 0.55));
    });
}

// ---------------------------------------------------------------------------
// The group's history in pictures

struct Milestone {
    QString year;
    QString caption;
    // Holds one of the scene functions below. It gets the picture's rectangle inside the frame;
    // drawHistoryPicture sets the clip and restores the painter round the call.
    std::function<void(QPainter &, const QRectF &)> scene;
};

// The offsets are fixed numbers fitted to the 106 by 54 units that drawHistoryPicture hands over;
// another frame size means new numbers here and in the other scenes.
void drawMillScene(QPainter &p, const QRectF &r)
{
    fillVertical(p, r, QColor(0x9C, 0xD0, 0xF4), QColor(0xE6, 0xF4, 0xFC));
    drawSun(p, QPointF(r.left() + 16, r.top() + 14), 6);
    drawCloud(p, QPointF(r.left() + 46, r.top() + 12), 0.8);
    drawHill(p, r, r.top() + 44, r.left() + 70, r.top() + 38, r.top() + 42, QColor(0xB4, 0xDC, 0x7A),
             QColor(0x7E, 0xBC, 0x56));
    drawWindmill(p, QPointF(r.left() + 84, r.top() + 46), 44);
    drawPerson(p, QPointF(r.left() + 22, r.bottom() - 6), 22, QColor(0xE0, 0x5A, 0x4A), QColor(0x6A, 0x44, 0x22));
    drawPerson(p, QPointF(r.left() + 36, r.bottom() - 8), 24, QColor(0x3A, 0x7C, 0xD0), QColor(0x2A, 0x22, 0x1A));
    drawPerson(p, QPointF(r.left() + 50, r.bottom() - 6), 21, QColor(0xF0, 0xB0, 0x30), QColor(0xC8, 0x96, 0x50));
}

// Painted from the far bank to the near one, with people and bags last. The meadow strip ends at
// 29 and the water starts at 28, so no sky shows through the seam.
void drawRiverScene(QPainter &p, const QRectF &r)
{
    fillVertical(p, r, QColor(0xA4, 0xD4, 0xF6), QColor(0xEA, 0xF6, 0xFC));
    drawCloud(p, QPointF(r.left() + 70, r.top() + 10), 0.9);
    drawFir(p, QPointF(r.left() + 12, r.top() + 26), 20, QColor(0x3C, 0x8A, 0x4C));
    drawFir(p, QPointF(r.left() + 24, r.top() + 26), 16, QColor(0x4C, 0x9C, 0x58));
    drawFir(p, QPointF(r.left() + 96, r.top() + 26), 18, QColor(0x3C, 0x8A, 0x4C));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x8C, 0xC8, 0x6A));
    p.drawRect(QRectF(r.left(), r.top() + 24, r.width(), 5));
    // the river
    fillVertical(p, QRectF(r.left(), r.top() + 28, r.width(), 13), QColor(0x5C, 0xAC, 0xE0), QColor(0x3A, 0x88, 0xCC));
    p.setPen(QPen(QColor(255, 255, 255, 170), 0.9, Qt::SolidLine, Qt::RoundCap));
    // Odd ripples are shifted by 6 and the heights cycle through 31, 34 and 37, inside the water
    // between 28 and 41. That looks irregular, yet comes out the same on each run.
    for (int i = 0; i < 6; ++i) {
        const qreal x = r.left() + 8 + i * 18 + (i % 2) * 6;
        const qreal y = r.top() + 31 + (i % 3) * 3;
        p.drawLine(QPointF(x, y), QPointF(x + 7, y));
    }
    // the near bank with reeds
    QPainterPath bank;
    bank.moveTo(r.left(), r.top() + 41);
    bank.quadTo(r.center().x(), r.top() + 37, r.right(), r.top() + 42);
    bank.lineTo(r.bottomRight());
    bank.lineTo(r.bottomLeft());
    bank.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x84, 0xC4, 0x5C));
    p.drawPath(bank);
    p.setPen(QPen(QColor(0x5A, 0x8C, 0x3A), 0.9));
    // The reeds fan out: the tips lean from 1 unit left for the first to 1 unit right for the
    // last, and each is a unit shorter.
    for (int i = 0; i < 5; ++i) {
        const qreal x = r.right() - 12 + i * 2;
        p.drawLine(QPointF(x, r.top() + 44), QPointF(x - 1 + i * 0.5, r.top() + 32 + i));
    }
    drawPerson(p, QPointF(r.left() + 26, r.bottom() - 4), 22, QColor(0x4C, 0xB0, 0x5C), QColor(0x5A, 0x3A, 0x22));
    drawPerson(p, QPointF(r.left() + 56, r.bottom() - 5), 23, QColor(0xF0, 0x8C, 0x2C), QColor(0x2A, 0x22, 0x1A));
    // full bags of rubbish, already gathered
    p.setPen(QPen(QColor(0x1A, 0x3A, 0x2A), 0.6));
    p.setBrush(QColor(0x3A, 0x5C, 0x4A));
    p.drawEllipse(QPointF(r.left() + 40, r.bottom() - 7), 5, 4.5);
    p.drawEllipse(QPointF(r.left() + 72, r.bottom() - 7), 4.5, 4);
    p.drawLine(QPointF(r.left() + 40, r.bottom() - 11.5), QPointF(r.left() + 40, r.bottom() - 13.5));
}

void drawMuseumScene(QPainter &p, const QRectF &r)
{
    fillVertical(p, r, QColor(0xAE, 0xD8, 0xF6), QColor(0xEE, 0xF6, 0xFC));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x96, 0xCE, 0x70));
    p.drawRect(QRectF(r.left(), r.bottom() - 10, r.width(), 10));
    drawTree(p, QPointF(r.left() + 12, r.bottom() - 6), 36, QColor(0x5C, 0xAE, 0x4C));
    drawTree(p, QPointF(r.right() - 12, r.bottom() - 6), 32, QColor(0x6A, 0xB8, 0x50));
    // a school building with columns
    const qreal cx = r.center().x();
    // The gable, columns, steps, sign and ribbon are placed from this rectangle, so moving it
    // moves the whole front.
    const QRectF building(cx - 32, r.top() + 22, 64, 30);
    p.setPen(QPen(QColor(0xB0, 0x9C, 0x7C), 0.7));
    p.setBrush(QColor(0xF8, 0xEC, 0xCE));
    p.drawRect(building);
    QPolygonF pediment;
    pediment << QPointF(building.left() - 3, building.top()) << QPointF(cx, building.top() - 13)
             << QPointF(building.right() + 3, building.top());
    p.setBrush(QColor(0xC8, 0x5A, 0x40));
    p.setPen(QPen(QColor(0x8A, 0x3A, 0x28), 0.7));
    p.drawPolygon(pediment);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xFF, 0xFF, 0xFF));
    // Columns 3.5 wide and 12.5 apart start at 5 and end at 58.5 of 64, which leaves nearly equal
    // margins. Another building width needs another step.
    for (int i = 0; i < 5; ++i)
        p.drawRect(QRectF(building.left() + 5 + i * 12.5, building.top() + 9, 3.5, 19));
    p.setBrush(QColor(0xE0, 0xD2, 0xB4));
    p.drawRect(QRectF(building.left() - 2, building.bottom() - 2, building.width() + 4, 3));
    p.drawRect(QRectF(building.left() - 4, building.bottom() + 1, building.width() + 8, 2.5));
    // the museum's sign
    p.setBrush(QColor(0x2A, 0x4E, 0x9A));
    p.drawRect(QRectF(building.left() + 8, building.top() + 1.5, building.width() - 16, 6.5));
    p.setFont(sans(6, true));
    p.setPen(Qt::white);
    p.drawText(QRectF(building.left() + 8, building.top() + 1.5, building.width() - 16, 6.5), Qt::AlignCenter,
               QStringLiteral("МУЗЕЙ"));
    // a red ribbon across the door: the opening day
    p.setPen(QPen(QColor(0xE0, 0x2A, 0x2A), 1.2));
    p.drawLine(QPointF(building.left() - 6, building.bottom() - 8), QPointF(building.right() + 6, building.bottom() - 8));
    drawPerson(p, QPointF(cx - 22, r.bottom() - 3), 18, QColor(0x7C, 0x5C, 0xC8), QColor(0x8A, 0x5A, 0x2A));
    drawPerson(p, QPointF(cx + 22, r.bottom() - 3), 16, QColor(0xE8, 0x5C, 0x8C), QColor(0xD0, 0xA0, 0x50));
}

void drawUnionScene(QPainter &p, const QRectF &r)
{
    fillVertical(p, r, QColor(0xB8, 0xDE, 0xF8), QColor(0xF2, 0xF8, 0xFC));
    // a rainbow-like arc joining the three districts
    const QColor arcs[] = {QColor(0xF2, 0x8C, 0x6A, 150), QColor(0xF6, 0xD4, 0x5A, 150), QColor(0x8C, 0xCC, 0x7A, 150)};
    p.setBrush(Qt::NoBrush);
    for (int i = 0; i < 3; ++i) {
        p.setPen(QPen(arcs[i], 2.2));
        // Each ring is 2.4 smaller on every side than the one before: inset and top grow by 2.4
        // and the height shrinks by 4.8. A pen of 2.2 leaves a fine gap. The arc spans 0 to 180
        // degrees in sixteenths, and the hills painted next cover its feet.
        const qreal inset = 12 + i * 2.4;
        p.drawArc(QRectF(r.left() + inset, r.top() + 8 + i * 2.4, r.width() - 2 * inset, 74 - i * 4.8), 0, 180 * 16);
    }
    drawHill(p, r, r.top() + 44, r.left() + 20, r.top() + 40, r.top() + 46, QColor(0xA8, 0xD8, 0x78),
             QColor(0x78, 0xB8, 0x58));
    drawHill(p, r, r.top() + 52, r.right() - 24, r.top() + 42, r.top() + 48, QColor(0x9C, 0xD0, 0x6C),
             QColor(0x6C, 0xAE, 0x50));
    drawHouse(p, QRectF(r.left() + 10, r.top() + 34, 14, 11), QColor(0xFA, 0xE6, 0xC0), QColor(0xC8, 0x4A, 0x3A));
    drawHouse(p, QRectF(r.center().x() - 7, r.top() + 40, 14, 11), QColor(0xF0, 0xF0, 0xF8), QColor(0x3A, 0x6A, 0xC0));
    drawHouse(p, QRectF(r.right() - 24, r.top() + 36, 14, 11), QColor(0xFA, 0xF0, 0xD4), QColor(0x3A, 0x9A, 0x5A));
    drawHeart(p, QPointF(r.center().x(), r.top() + 22), 12, QColor(0xE8, 0x3C, 0x50));
    // the three paths meet in the middle
    p.setPen(QPen(QColor(0xE8, 0xD4, 0xA0), 1.6, Qt::DotLine, Qt::RoundCap));
    p.drawLine(QPointF(r.left() + 20, r.bottom() - 6), QPointF(r.center().x(), r.bottom() - 3));
    p.drawLine(QPointF(r.right() - 20, r.bottom() - 6), QPointF(r.center().x(), r.bottom() - 3));
}

QImage drawHistoryPicture()
{
    const QSize size(380, 308);
    QImage img = canvas(size.width(), size.height());
    QPainter p(&img);
    beginPainting(p);
    fillVertical(p, img.rect(), QColor(0xFE, 0xFA, 0xEE), QColor(0xF6, 0xEE, 0xDA));
    p.setPen(QPen(QColor(0xDC, 0xC8, 0x9C), 1));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(2.5, 2.5, size.width() - 5, size.height() - 5));

    drawCentredText(p, QPointF(size.width() / 2.0, 17), QStringLiteral("Как всё начиналось"), serif(19, true, true),
                    QColor(0x7A, 0x4A, 0x22));
    p.setPen(QPen(QColor(0xD6, 0xB8, 0x84), 1));
    p.drawLine(QPointF(40, 17.5), QPointF(104, 17.5));
    p.drawLine(QPointF(size.width() - 104, 17.5), QPointF(size.width() - 40, 17.5));

    // Entries run from top to bottom. Four rows of 68 from 34 end at 306, just inside the
    // picture's 308, so a fifth needs smaller rows.
    const std::vector<Milestone> story = {
        {QStringLiteral("2016"), QStringLiteral("Первый субботник на берегу Ливоры"), drawRiverScene},
        {QStringLiteral("2017"), QStringLiteral("Встречи у старой мельницы стали традицией"), drawMillScene},
        {QStringLiteral("2024"), QStringLiteral("Начали собирать школьный музей"), drawMuseumScene},
        {QStringLiteral("2026"), QStringLiteral("«Тарвелии» десять лет: нас уже три района"), drawUnionScene},
    };
    const QColor accents[] = {QColor(0xD0, 0x6A, 0x2A), QColor(0x2A, 0x82, 0xC0), QColor(0x8A, 0x4E, 0xB0),
                              QColor(0x3A, 0x9A, 0x4A)};

    const qreal top = 34;
    const qreal rowHeight = 68;
    const qreal lineX = 22;
    p.setPen(QPen(QColor(0xD6, 0xBE, 0x90), 2.5, Qt::SolidLine, Qt::RoundCap));
    // Runs from the middle of the first row, 68, to the middle of the last, 34 + 68 * 3.5 = 272.
    // It comes before the loop so that the dots cover it.
    p.drawLine(QPointF(lineX, top + rowHeight / 2), QPointF(lineX, top + rowHeight * (story.size() - 0.5)));

    for (size_t i = 0; i < story.size(); ++i) {
        const Milestone &m = story[i];
        const qreal y = top + rowHeight * i;
        const QColor accent = accents[i % 4];
        // the dot on the time line
        p.setPen(QPen(Qt::white, 2));
        p.setBrush(accent);
        p.drawEllipse(QPointF(lineX, y + rowHeight / 2), 7, 7);
        // the little picture, framed like a print
        const QRectF frame(40, y + 3, 112, rowHeight - 8);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0x8A, 0x6A, 0x3A, 40));
        p.drawRoundedRect(frame.translated(1.5, 1.5), 5, 5);
        p.setBrush(Qt::white);
        p.drawRoundedRect(frame, 5, 5);
        // A white border of 3 units stays round the picture. What is left of the 112 by 60 frame
        // is 106 by 54, the size the scenes count on.
        const QRectF picture = frame.adjusted(3, 3, -3, -3);
        // The scenes change pen, brush and font and may paint past their area; the clip and the
        // restore confine both. The frame's outline follows the restore, or the clip would cut it.
        p.save();
        QPainterPath clip;
        clip.addRoundedRect(picture, 3, 3);
        p.setClipPath(clip);
        m.scene(p, picture);
        p.restore();
        p.setPen(QPen(QColor(0xD8, 0xC8, 0xA8), 0.8));
        p.setBrush(Qt::NoBrush);
        p.drawRoundedRect(frame, 5, 5);
        // year and caption
        const QRectF text(164, y + 4, size.width() - 176, rowHeight - 8);
        p.setFont(serif(21, true));
        p.setPen(accent);
        p.drawText(QRectF(text.left(), text.top(), text.width(), 24), Qt::AlignLeft | Qt::AlignVCenter, m.year);
        p.setFont(sans(13));
        p.setPen(Palette::ink);
        // The caption has 204 by 35 units, room for two wrapped lines of the 13-pixel font but not
        // for a third.
        p.drawText(QRectF(text.left(), text.top() + 25, text.width(), text.height() - 25),
                   Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, m.caption);
    }
    return img;
}

// ---------------------------------------------------------------------------
// Program and window icons

// The letter "Л" built from whole pixels for the small icons, where a font's
// letter turns to mush: a top bar, a right leg, a left leg with a foot.
void drawPixelLetterL(QPainter &p, const QRect &box, int w)
{
    const int top = box.top();
    // One past the last row, unlike QRect::bottom(), so that bottom - top is the real height;
    // right is counted the same way.
    const int bottom = box.top() + box.height();
    const int left = box.left();
    const int right = box.left() + box.width();
    p.save();
    // Smoothing would spread the strokes over neighbouring pixels. The restore at the end brings
    // it back for what the caller draws later.
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(Qt::NoPen);
    for (int shift : {1, 0}) {  // a dark shadow one pixel lower, then the white letter
        p.setBrush(shift ? QColor(0x0A, 0x24, 0x6A) : QColor(Qt::white));
        p.drawRect(QRect(right - w, top + shift, w, bottom - top));
        p.drawRect(QRect(left + 1, top + shift, right - left - 1, w));
        p.drawRect(QRect(left + 1, top + shift, w, bottom - top - 1));
        // The foot starts one pixel left of the box and the shadow reaches one pixel below it, so
        // the caller must leave that much of the tile free.
        p.drawRect(QRect(left - 1, bottom - w + shift, 2, w));
    }
    p.restore();
}

// The program's icon: a blue rounded tile with the letter "Л". Each size is
// drawn on its own grid: the smallest keep only the tile and a letter of whole
// pixels, from 32 pixels an open book lies under the letter, from 48 the
// letter is set in the serif font and a leaf grows beside it.
QImage drawAppIcon(int s)
{
    QImage img = canvas(s, s);
    QPainter p(&img);
    beginPainting(p);
    // Small tiles are inset by exactly half a pixel, which puts the one-pixel outline on whole
    // pixels; for larger ones the margin grows with the size, 1.28 at 32.
    const qreal margin = s <= 24 ? 0.5 : s * 0.04;
    const QRectF tile(margin, margin, s - 2 * margin, s - 2 * margin);
    const qreal radius = qMax(2.5, s * 0.2);
    QLinearGradient g(0, 0, 0, s);
    g.setColorAt(0, QColor(0x3C, 0x82, 0xE6));
    g.setColorAt(1, QColor(0x12, 0x3C, 0x9C));
    p.setPen(QPen(QColor(0x0C, 0x2A, 0x74), qMax(1.0, s / 64.0)));
    p.setBrush(g);
    p.drawRoundedRect(tile, radius, radius);
    if (s >= 32) {
        QLinearGradient gloss(0, tile.top(), 0, tile.top() + tile.height() * 0.5);
        gloss.setColorAt(0, QColor(255, 255, 255, 80));
        gloss.setColorAt(1, QColor(255, 255, 255, 0));
        p.setPen(Qt::NoPen);
        p.setBrush(gloss);
        p.drawRoundedRect(tile.adjusted(s * 0.04, s * 0.03, -s * 0.04, -tile.height() * 0.5), radius * 0.8, radius * 0.8);
    }

    if (s < 32) {
        // At 16 the inset is 4 and the top 3, so the letter's box is 8 by 10 with strokes of 2; at
        // 24 it is 12 by 14 with strokes of 3. Taking both off twice keeps the box centred.
        const int inset = qRound(s * 0.24);
        const int top = qRound(s * 0.2);
        drawPixelLetterL(p, QRect(inset, top, s - 2 * inset, s - 2 * top), s <= 16 ? 2 : 3);
    } else if (s < 48) {
        drawOpenBook(p, QRectF(s * 0.16, s * 0.6, s * 0.68, s * 0.26), QColor(0xFF, 0xFF, 0xFF),
                     QColor(0xF0, 0xB4, 0x3A), false);
        // Size 32 gives a box of 12 by 13 at (10, 4). It ends at row 17, above the book, which
        // starts at 0.6 * 32 = 19.2.
        drawPixelLetterL(p, QRect(qRound(s * 0.32), qRound(s * 0.13), qRound(s * 0.36), qRound(s * 0.4)), 3);
    } else {
        // The book keeps its proportions, but the text lines on its pages appear from size 64 on.
        drawOpenBook(p, QRectF(s * 0.16, s * 0.6, s * 0.68, s * 0.26), QColor(0xFF, 0xFF, 0xFF),
                     QColor(0xF0, 0xB4, 0x3A), s >= 64);
        p.setFont(serif(qRound(s * 0.56), true));
        p.setPen(Qt::white);
        p.drawText(QRectF(0, s * 0.06, s, s * 0.56), Qt::AlignCenter, QStringLiteral("Л"));
    }
    if (s >= 48)
        drawLeafShape(p, QPointF(s * 0.68, s * 0.46), s * 0.2, -50, QColor(0x7C, 0xD6, 0x5A));
    return img;
}

// The sheet spans 5.5 to 26.5, and the rolls are centred on those two edges and reach 3 units
// further out at either side. They are painted after it and hide its ends.
QImage drawHistoryWindowIcon()
{
    QImage img = canvas(32, 32);
    QPainter p(&img);
    beginPainting(p);
    const QColor paper(0xF6, 0xE6, 0xBC);
    const QColor edge(0x9A, 0x6E, 0x30);
    // the unrolled sheet
    p.setPen(QPen(edge, 1));
    QLinearGradient g(0, 0, 32, 0);
    g.setColorAt(0, paper.darker(104));
    g.setColorAt(1, paper.lighter(104));
    p.setBrush(g);
    p.drawRect(QRectF(6.5, 5.5, 19, 21));
    // the rolls at top and bottom
    for (qreal y : {5.5, 26.5}) {
        QLinearGradient roll(0, y - 3, 0, y + 3);
        roll.setColorAt(0, QColor(0xE8, 0xCC, 0x8A));
        roll.setColorAt(1, QColor(0xB8, 0x8A, 0x44));
        p.setBrush(roll);
        p.drawRoundedRect(QRectF(3.5, y - 3, 25, 6), 3, 3);
    }
    p.setPen(QPen(QColor(0x8A, 0x5A, 0x2A), 1.2, Qt::SolidLine, Qt::RoundCap));
    for (int i = 0; i < 4; ++i) {
        const qreal y = 11 + i * 3.6;
        p.drawLine(QPointF(10, y), QPointF(i == 3 ? 17 : 22, y));
    }
    return img;
}

QImage drawSenderWindowIcon()
{
    QImage img = canvas(32, 32);
    QPainter p(&img);
    beginPainting(p);
    drawEnvelope(p, QRectF(2.5, 7.5, 25, 17), QColor(0xFF, 0xFC, 0xEE), QColor(0x2A, 0x4E, 0x9A), 1.3);
    const QPointF c(23.5, 22.5);
    // The white ring sets the blue disc off from the envelope it overlaps. Disc and ring reach
    // 23.5 + 7.5 + 0.6 = 31.6, just inside the 32-unit canvas.
    p.setPen(QPen(Qt::white, 1.2));
    p.setBrush(QColor(0x1E, 0x6C, 0xE0));
    p.drawEllipse(c, 7.5, 7.5);
    p.setFont(sans(12, true));
    p.setPen(Qt::white);
    p.drawText(QRectF(c.x() - 8, c.y() - 8.5, 16, 16), Qt::AlignCenter, QStringLiteral("@"));
    return img;
}

// ---------------------------------------------------------------------------
// Writing

class AssetWriter
{
public:
    // Expected order of calls: prepare, then the pictures, then writeResourceList, which lists the
    // names collected so far. Failures are remembered, not thrown, so the caller can write
    // everything and look at the result once at the end.
    explicit AssetWriter(const QString &folder) : m_dir(folder) {}

    bool prepare()
    {
        // Making "." creates the output folder itself, with missing parents, and succeeds if it is
        // there already. Saving a file creates no folders, so this has to come first.
        return m_dir.mkpath(QStringLiteral(".")) && m_dir.mkpath(QStringLiteral("icons"));
    }

    // Window pictures: 24-bit BMP, no alpha.
    void bmp(const QString &name, const QImage &image)
    {
        write(name, image.convertToFormat(QImage::Format_RGB888), "BMP");
    }

    void png(const QString &name, const QImage &image)
    {
        write(name, image.convertToFormat(QImage::Format_ARGB32), "PNG");
    }

    // Names the pictures saved in this run and nothing else that lies in the folder. Names are
    // relative to the list's own folder, and the resource paths become, for example,
    // :/assets/icons/livorada_16.png.
    bool writeResourceList()
    {
        QFile qrc(m_dir.filePath(QStringLiteral("assets.qrc")));
        if (!qrc.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text)) {
            fail(qrc.fileName());
            return false;
        }
        QTextStream out(&qrc);
        out << "<!DOCTYPE RCC>\n<RCC version=\"1.0\">\n<qresource prefix=\"/assets\">\n";
        // Names go in as they are, without XML escaping, so they must not hold an ampersand or an
        // angle bracket.
        for (const QString &name : m_written)
            out << "    <file>" << name << "</file>\n";
        out << "</qresource>\n</RCC>\n";
        // Also false if a picture failed earlier, so an incomplete set is not reported as a
        // success.
        return m_ok;
    }

    bool ok() const { return m_ok; }

private:
    // The name joins the list after the file is saved, so a failed picture is reported and left
    // out while the others go on.
    void write(const QString &name, const QImage &image, const char *format)
    {
        const QString path = m_dir.filePath(name);
        if (!image.save(path, format)) {
            fail(path);
            return;
        }
        m_written << name;
    }

    // m_ok is cleared here and not set again, so one failure decides the exit code whatever
    // succeeds later.
    void fail(const QString &path)
    {
        std::fprintf(stderr, "generate_artwork: cannot write %s\n", qPrintable(path));
        m_ok = false;
    }

    QDir m_dir;
    QStringList m_written;
    bool m_ok = true;
};

}  // namespace

int main(int argc, char *argv[])
{
    // Qt picks its platform plugin while the application object is built, so this must come first.
    // The offscreen plugin needs no display, and a platform set from outside is respected.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);

    const QStringList args = app.arguments();
    AssetWriter out(args.size() > 1 ? args.at(1) : QStringLiteral(ARTWORK_DEFAULT_DIR));
    if (!out.prepare()) {
        std::fprintf(stderr, "generate_artwork: cannot create the output folder\n");
        return 1;
    }

    out.bmp(QStringLiteral("background.bmp"), drawBackground());
    out.bmp(QStringLiteral("bar_orange.bmp"), drawMenuBar(QColor(0xFF, 0x99, 0x33)));
    out.bmp(QStringLiteral("bar_yellow.bmp"), drawMenuBar(QColor(0xFF, 0xF0, 0x4D)));
    out.bmp(QStringLiteral("bar_green.bmp"), drawMenuBar(QColor(0x7A, 0xD6, 0x7A)));
    for (IconState state : {IconState::Rest, IconState::Lit}) {
        const QString suffix = state == IconState::Rest ? QStringLiteral("_rest.bmp") : QStringLiteral("_lit.bmp");
        out.bmp(QStringLiteral("exit") + suffix, drawExitIcon(state));
        out.bmp(QStringLiteral("contacts") + suffix, drawContactsIcon(state));
        out.bmp(QStringLiteral("history") + suffix, drawHistoryIcon(state));
    }
    out.bmp(QStringLiteral("topic1_aims.bmp"), drawAimsPoster());
    out.bmp(QStringLiteral("backdrop.bmp"), drawFormBackdrop());
    out.bmp(QStringLiteral("photo.bmp"), drawPhoto());
    out.bmp(QStringLiteral("attach.bmp"), drawAttachGlyph());
    out.bmp(QStringLiteral("mail.bmp"), drawMailGlyph());
    out.bmp(QStringLiteral("site.bmp"), drawSiteGlyph());
    out.bmp(QStringLiteral("sender_backdrop.bmp"), drawSenderBackdrop());
    out.bmp(QStringLiteral("history_backdrop.bmp"), drawHistoryBackdrop());
    out.bmp(QStringLiteral("history_picture.bmp"), drawHistoryPicture());
    for (int s : {16, 22, 24, 32, 48, 64, 128, 256})
        out.png(QStringLiteral("icons/livorada_%1.png").arg(s), drawAppIcon(s));
    out.png(QStringLiteral("icons/history_window.png"), drawHistoryWindowIcon());
    out.png(QStringLiteral("icons/sender_window.png"), drawSenderWindowIcon());

    // writeResourceList stands first, so the list is written even when a picture failed; the exit
    // code is then 1.
    return out.writeResourceList() && out.ok() ? 0 : 1;
}

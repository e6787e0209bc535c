/*
 * Shared drawing helpers: colour mixing, a canvas whose units stay the same at any scale, smoothed
 * fills and text, and hard-edged pixel lines. A picture starts with canvas(), opens a QPainter on
 * it and, where it has curves or text, calls beginPainting() to smooth them. The pixel lines are
 * filled rectangles on whole coordinates, so smoothing doesn't blur them.
 */
#include "painting.h"

#include <QFontMetricsF>
#include <QLinearGradient>

#include <cmath>

QColor mix(const QColor &a, const QColor &b, qreal t)
{
    // Rounds to the nearest value instead of truncating: halfway between the band's end colours,
    // green goes from 36 to 46 and gives 41.
    auto lerp = [t](int x, int y) { return int(std::lround(x + (y - x) * t)); };
    return QColor(lerp(a.red(), b.red()), lerp(a.green(), b.green()), lerp(a.blue(), b.blue()),
                  lerp(a.alpha(), b.alpha()));
}

QColor withAlpha(QColor c, int alpha)
{
    c.setAlpha(alpha);
    return c;
}

QColor bandColorAt(int y)
{
    // Row 40 gives 0, row 61 gives 21/42 = 0.5 and row 82 gives 1; rows outside the band take the
    // nearer end's colour.
    const qreal t = qBound(0.0, qreal(y - Layout::bandTop) / (Layout::bandBottom - Layout::bandTop), 1.0);
    return mix(Palette::bandTop, Palette::bandBottom, t);
}

QImage canvas(QSize size, int scale, const QColor &fill)
{
    QImage img(size * scale, QImage::Format_ARGB32_Premultiplied);
    img.setDevicePixelRatio(scale);
    img.fill(fill);
    return img;
}

QRectF area(const QImage &canvas)
{
    return QRectF(QPointF(0, 0), canvas.deviceIndependentSize());
}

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

void fillFramedGround(QPainter &p, const QImage &canvas, const QColor &top, const QColor &bottom,
                      const QColor &frame, qreal inset)
{
    const QRectF whole = area(canvas);
    fillVertical(p, whole, top, bottom);
    p.setPen(QPen(frame, 1));
    p.setBrush(Qt::NoBrush);
    p.drawRect(whole.adjusted(inset, inset, -inset, -inset));
}

void drawCentredText(QPainter &p, const QPointF &centre, const QString &text, const QFont &font,
                     const QColor &color)
{
    p.setFont(font);
    p.setPen(color);
    const QFontMetricsF fm(font);
    // The box reaches 200 to each side of the centre, so the text stays centred without being
    // measured.
    const QRectF box(centre.x() - 200, centre.y() - fm.height() / 2, 400, fm.height());
    p.drawText(box, Qt::AlignCenter, text);
}

void fillPixelLine(QPainter &p, QPoint from, QPoint to, const QColor &color)
{
    p.fillRect(QRect(from, to).normalized(), color);
}

void drawPixelOutline(QPainter &p, const QRect &r, const QColor &color)
{
    // Uses left + width, not QRect::right(), which is one less: a rect of 89 by 104 at the origin
    // outlines columns 0 to 89 and rows 0 to 104.
    const int right = r.left() + r.width();
    const int bottom = r.top() + r.height();
    fillPixelLine(p, r.topLeft(), QPoint(right, r.top()), color);
    fillPixelLine(p, QPoint(r.left(), bottom), QPoint(right, bottom), color);
    fillPixelLine(p, r.topLeft(), QPoint(r.left(), bottom), color);
    fillPixelLine(p, QPoint(right, r.top()), QPoint(right, bottom), color);
}

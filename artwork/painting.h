#pragma once

#include "picture_places.h"

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QRectF>

// What every picture is drawn with: the artwork's own colours, the main
// window's regions, and a canvas measured in the picture's own pixels
// whatever scale it is drawn at.

namespace Palette {
inline const QColor frame(0xA6, 0xCA, 0xF0);
inline const QColor frameOutline(0x6E, 0x98, 0xCE);
inline const QColor frameHighlight(0xC9, 0xDF, 0xF7);
inline const QColor frameInnerEdge(0x86, 0xAE, 0xDE);
inline const QColor bandTop(0x0A, 0x24, 0x6A);
inline const QColor bandBottom(0x10, 0x2E, 0x7A);
inline const QColor menu(0xE9, 0xEE, 0xFB);
inline const QColor content(0xFF, 0xFF, 0xFF);
inline const QColor keyMagenta(0xFF, 0x00, 0xFF);
inline const QColor buttonFace(0xF0, 0xF0, 0xF0);
inline const QColor ink(0x24, 0x34, 0x4E);
inline const QColor leaf(0x4F, 0xA8, 0x4A);
inline const QColor leafDark(0x2F, 0x74, 0x2E);
inline const QColor bark(0x8A, 0x5A, 0x34);
// The menu's bars; the header icons' tiles take the first two, at rest and lit.
inline const QColor barOrange(0xFF, 0x99, 0x33);
inline const QColor barYellow(0xFF, 0xF0, 0x4D);
inline const QColor barGreen(0x7A, 0xD6, 0x7A);
}  // namespace Palette

// The regions of the main window's background, in its pixels.
namespace Layout {
inline constexpr int width = PicturePlaces::MainWindow.width();
inline constexpr int height = PicturePlaces::MainWindow.height();
inline constexpr int bandTop = 40;      // first row of the dark band
inline constexpr int bandBottom = 82;   // last row of the dark band
inline constexpr int menuLeft = PicturePlaces::MenuColumn.left();
inline constexpr int menuRight = PicturePlaces::MenuColumn.right();
inline constexpr int contentLeft = menuRight + 1;
inline constexpr int contentRight = 873;
// The content area ends on the menu column's last row.
inline constexpr int contentBottom = PicturePlaces::MenuColumn.bottom();
static_assert(PicturePlaces::MenuColumn.top() == bandBottom + 1, "the menu column starts under the band");
}  // namespace Layout

QColor mix(const QColor &a, const QColor &b, qreal t);
QColor withAlpha(QColor c, int alpha);

// The dark band's colour in a given row of the main window; the icons that sit
// on the band take their background from here so that they blend in.
QColor bandColorAt(int y);

// A picture of `size` pixels, drawn with `scale` device pixels to each of them:
// a painter on it draws in the picture's own pixels at any scale.
QImage canvas(QSize size, int scale, const QColor &fill = Qt::transparent);
// The whole canvas in its own pixels.
QRectF area(const QImage &canvas);

void beginPainting(QPainter &p);
void fillVertical(QPainter &p, const QRectF &r, const QColor &top, const QColor &bottom);
// A picture's ground: the vertical gradient over the whole canvas, framed by
// a one-pixel line inset pixels inside its edge.
void fillFramedGround(QPainter &p, const QImage &canvas, const QColor &top, const QColor &bottom,
                      const QColor &frame, qreal inset);

// Text centred on a point, for labels whose position is known by its middle.
void drawCentredText(QPainter &p, const QPointF &centre, const QString &text, const QFont &font,
                     const QColor &color);

// Whole-pixel lines and outlines: a row or column of pixels from `from` to `to`
// (both included), and the outline an unsmoothed one-pixel pen gives
// QPainter::drawRect(r). At twice the scale they cover exactly the same
// picture pixels, where a scaled pen would straddle them.
void fillPixelLine(QPainter &p, QPoint from, QPoint to, const QColor &color);
void drawPixelOutline(QPainter &p, const QRect &r, const QColor &color);

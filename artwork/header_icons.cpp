// The icons in the main window's header, at rest and lit.

#include "pictures.h"

#include "colour_names.h"
#include "fonts.h"
#include "painting.h"

#include <QLinearGradient>
#include <QRadialGradient>

namespace {

QColor headerTileColor(IconState state)
{
    // A state other than Rest takes the yellow, so a new state would look lit here until it is
    // given a colour.
    return state == IconState::Rest ? Palette::barOrange : Palette::barYellow;
}

// The small rounded tile behind the header's exit and history icons; they sit
// on the light-blue frame.
QImage drawHeaderTile(IconState state, int scale)
{
    const QSize size(31, 20);
    QImage img = canvas(size, scale, Palette::frame);
    QPainter p(&img);
    beginPainting(p);
    const QColor c = headerTileColor(state);
    QLinearGradient g(0, 0, 0, size.height());
    g.setColorAt(0, c.lighter(118));
    g.setColorAt(1, c.darker(106));
    p.setPen(QPen(c.darker(140), 1));
    p.setBrush(g);
    // The half-unit inset centres the 1-wide outline inside the picture's edge: it covers 0 to 31
    // across and 0 to 20 down, so no side is cut off.
    p.drawRoundedRect(QRectF(0.5, 0.5, size.width() - 1, size.height() - 1), 5, 5);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 90));
    // A translucent white gloss over the upper part only, from 1.5 to 8.5 of the 20 units; it goes
    // on after the tile so that the gradient shows through.
    p.drawRoundedRect(QRectF(2.5, 1.5, size.width() - 5, 7), 3, 3);
    return img;
}

}  // namespace

QImage drawExitIcon(IconState state, int scale)
{
    QImage img = drawHeaderTile(state, scale);
    // The tile's own painter ended with drawHeaderTile, which matters because an image takes one
    // painter at a time. This new one starts with default settings, hence beginPainting again.
    QPainter p(&img);
    beginPainting(p);
    const QColor ink = state == IconState::Rest ? QColor(Colour::Blue) : QColor(Colour::Red);
    // The middle of the 31 by 20 tile. The strokes reach 5 units each way plus a cap of 1.3, so
    // the cross spans 3.7 to 16.3 in height.
    const QPointF c(15.5, 10);
    p.setPen(QPen(ink, 2.6, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(c + QPointF(-5, -5), c + QPointF(5, 5));
    p.drawLine(c + QPointF(-5, 5), c + QPointF(5, -5));
    return img;
}

QImage drawHistoryIcon(IconState state, int scale)
{
    QImage img = drawHeaderTile(state, scale);
    QPainter p(&img);
    beginPainting(p);
    p.setFont(sans(11, true));
    // The ink is the same in both states; only the tile behind the letters changes.
    p.setPen(QColor(Colour::Navy));
    p.drawText(area(img), Qt::AlignCenter, QStringLiteral("ИГТ"));
    return img;
}

// The question-mark disc of the contacts icon; at rest it is small and bare on
// the band, lit it is bigger and sits on a tile of its own.
QImage drawContactsIcon(IconState state, int scale)
{
    const bool lit = state == IconState::Lit;
    const QSize size = lit ? QSize(24, 26) : QSize(16, 16);
    const QPoint at = lit ? PicturePlaces::ContactsIconLit : PicturePlaces::ContactsIconAtRest;
    QImage img = canvas(size, scale);
    QPainter p(&img);
    // Row y of the icon takes the band's colour for row at.y() + y, so the ground around the disc
    // matches the band where the icon is placed. Moving the icon in PicturePlaces changes these
    // pixels too.
    for (int y = 0; y < size.height(); ++y)
        fillPixelLine(p, QPoint(0, y), QPoint(size.width() - 1, y), bandColorAt(at.y() + y));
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
    // The light comes from the upper left. Lit, the disc's centre (12, 13) moves to (8, 8) and the
    // radius is 15; beyond that radius the gradient keeps its end colour, which darkens the lower
    // right rim.
    QRadialGradient g(disc.center() - QPointF(disc.width() * 0.2, disc.height() * 0.25), disc.width() * 0.75);
    g.setColorAt(0, lit ? QColor(0x7C, 0xB8, 0xFF) : QColor(0x5C, 0x94, 0xF4));
    g.setColorAt(1, lit ? QColor(0x1C, 0x6C, 0xF8) : QColor(0x18, 0x4C, 0xD0));
    p.setPen(QPen(lit ? QColor(0x9F, 0xF6, 0xFF) : QColor(0x7E, 0xA6, 0xF0), lit ? 1.2 : 0.8));
    p.setBrush(g);
    p.drawEllipse(disc);
    p.setFont(sans(lit ? 16 : 13, true));
    p.setPen(Qt::white);
    // Both edges move by the same half unit, so the text box is shifted down without changing its
    // height.
    p.drawText(disc.adjusted(0, 0.5, 0, 0.5), Qt::AlignCenter, QStringLiteral("?"));
    return img;
}

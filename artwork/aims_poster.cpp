// The poster of the group's aims, the first topic's picture.

#include "pictures.h"

#include "fonts.h"
#include "painting.h"
#include "picture_words.h"
#include "scenery.h"

#include <QFontMetricsF>
#include <QLinearGradient>
#include <QRadialGradient>
#include <functional>
#include <vector>

namespace {

// One row of the poster. The symbol gets the badge's bounding rectangle and sizes itself from it,
// so a change of badge size needs no change in the drawings.
struct Aim {
    std::function<void(QPainter &, const QRectF &)> symbol;
    QColor badge;
    QString text;
};

// Paints the disc first and the symbol over it. The gradient's centre sits a fifth of the badge up
// and to the left, so the light seems to fall from there.
void drawAimBadge(QPainter &p, const QRectF &r, const Aim &aim)
{
    QRadialGradient g(r.center() - QPointF(r.width() * 0.2, r.height() * 0.2), r.width() * 0.7);
    g.setColorAt(0, aim.badge.lighter(112));
    g.setColorAt(1, aim.badge);
    p.setPen(QPen(aim.badge.darker(118), 1.2));
    p.setBrush(g);
    p.drawEllipse(r);
    // Keeps whatever pen, brush, clip or transform the symbol sets from reaching the next row.
    p.save();
    aim.symbol(p, r);
    p.restore();
}

}  // namespace

// The layout is written in units of the 418 by 289 size at any scale; the scale goes to canvas and
// nowhere else.
QImage drawAimsPoster(int scale)
{
    const QSize size(418, 289);
    QImage img = canvas(size, scale, Palette::content);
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
    // Measured from the font in use, so both leaves start 10 units outside the words even if the
    // heading changes.
    const qreal half = QFontMetricsF(headingFont).horizontalAdvance(heading) / 2;
    drawLeafShape(p, QPointF(size.width() / 2.0 - half - 10, 30), 20, -160, QColor(0x7C, 0xC2, 0x5A));
    drawLeafShape(p, QPointF(size.width() / 2.0 + half + 10, 30), 20, -20, QColor(0x7C, 0xC2, 0x5A));
    p.setPen(QPen(QColor(0xA8, 0xD0, 0x98), 1.2));
    p.drawLine(QPointF(40, 49.5), QPointF(size.width() - 40, 49.5));

    const std::vector<Aim> aims = {
        {[](QPainter &q, const QRectF &r) {
             drawTree(q, QPointF(r.center().x(), r.bottom() - r.height() * 0.16), r.height() * 0.7,
                      Palette::leaf);
         },
         QColor(0xD8, 0xF0, 0xCC), PictureWords::Aims[0]},
        {[](QPainter &q, const QRectF &r) {
             drawOpenBook(q, r.adjusted(r.width() * 0.17, r.height() * 0.27, -r.width() * 0.17, -r.height() * 0.25),
                          QColor(0xFF, 0xFC, 0xF2), QColor(0x8A, 0x4E, 0x2A), true);
         },
         QColor(0xFC, 0xE8, 0xC0), PictureWords::Aims[1]},
        {[](QPainter &q, const QRectF &r) {
             drawJug(q, QPointF(r.center().x() - r.width() * 0.03, r.bottom() - r.height() * 0.16), r.height() * 0.66);
         },
         QColor(0xF8, 0xDA, 0xCC), PictureWords::Aims[2]},
        {[](QPainter &q, const QRectF &r) {
             drawSprout(q, QPointF(r.center().x(), r.bottom() - r.height() * 0.2), r.height() * 0.7);
         },
         QColor(0xE0, 0xF4, 0xD0), PictureWords::Aims[3]},
        {[](QPainter &q, const QRectF &r) {
             drawHeart(q, r.center() + QPointF(0, r.height() * 0.04), r.height() * 0.5, QColor(0xE0, 0x3C, 0x4E));
         },
         QColor(0xFC, 0xDC, 0xE2), PictureWords::Aims[4]},
    };

    // Five rows of 45 from 56 end at 281, inside the panel's lower edge at 285.5; a sixth would
    // run off the picture.
    const qreal top = 56;
    const qreal rowHeight = 45;
    const QFont textFont = sans(17, true);
    qreal y = top;  // the row's top
    for (size_t i = 0; i < aims.size(); ++i, y += rowHeight) {
        if (i % 2 == 0) {
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(255, 255, 255, 120));
            p.drawRoundedRect(QRectF(14, y + 1, size.width() - 28, rowHeight - 2), 10, 10);
        }
        // A 38-unit badge in a 45-unit row leaves 3.5 units free above and below.
        drawAimBadge(p, QRectF(24, y + 3.5, 38, 38), aims[i]);
        p.setFont(textFont);
        // The badge leaves its outline pen on the painter, so the text colour is set again for
        // each row.
        p.setPen(Palette::ink);
        // The text box runs from 76 to 404, where the white stripe also ends.
        p.drawText(QRectF(76, y, size.width() - 90, rowHeight), Qt::AlignLeft | Qt::AlignVCenter, aims[i].text);
    }
    return img;
}

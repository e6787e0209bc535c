// The program's icon in its sizes and the secondary windows' icons.

#include "pictures.h"

#include "fonts.h"
#include "painting.h"
#include "scenery.h"

#include <QLinearGradient>

namespace {

// The letter "Л" built from whole pixels for the small icons, where a font's
// letter turns to mush: a top bar, a right leg, a left leg with a foot.
void drawPixelLetterL(QPainter &p, const QRect &box, int w)
{
    const int top = box.top();
    const int bottom = box.top() + box.height();
    const int left = box.left();
    const int right = box.left() + box.width();
    p.save();
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(Qt::NoPen);
    for (int shift : {1, 0}) {  // a dark shadow one pixel lower, then the white letter
        p.setBrush(shift ? QColor(0x0A, 0x24, 0x6A) : QColor(Qt::white));
        p.drawRect(QRect(right - w, top + shift, w, bottom - top));
        p.drawRect(QRect(left + 1, top + shift, right - left - 1, w));
        p.drawRect(QRect(left + 1, top + shift, w, bottom - top - 1));
        p.drawRect(QRect(left - 1, bottom - w + shift, 2, w));
    }
    p.restore();
}

}  // namespace

// The program's icon: a blue rounded tile with the letter "Л". Each size is
// drawn on its own grid: the smallest keep only the tile and a letter of whole
// pixels, from 32 pixels an open book lies under the letter, from 48 the
// letter is set in the serif font and a leaf grows beside it.
QImage drawAppIcon(int s)
{
    QImage img = canvas(QSize(s, s), 1);
    QPainter p(&img);
    beginPainting(p);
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
        const int inset = qRound(s * 0.24);
        const int top = qRound(s * 0.2);
        drawPixelLetterL(p, QRect(inset, top, s - 2 * inset, s - 2 * top), s <= 16 ? 2 : 3);
    } else if (s < 48) {
        drawOpenBook(p, QRectF(s * 0.16, s * 0.6, s * 0.68, s * 0.26), QColor(0xFF, 0xFF, 0xFF),
                     QColor(0xF0, 0xB4, 0x3A), false);
        drawPixelLetterL(p, QRect(qRound(s * 0.32), qRound(s * 0.13), qRound(s * 0.36), qRound(s * 0.4)), 3);
    } else {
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

QImage drawHistoryWindowIcon()
{
    QImage img = canvas(QSize(32, 32), 1);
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
    QImage img = canvas(QSize(32, 32), 1);
    QPainter p(&img);
    beginPainting(p);
    drawEnvelope(p, QRectF(2.5, 7.5, 25, 17), QColor(0xFF, 0xFC, 0xEE), QColor(0x2A, 0x4E, 0x9A), 1.3);
    const QPointF c(23.5, 22.5);
    p.setPen(QPen(Qt::white, 1.2));
    p.setBrush(QColor(0x1E, 0x6C, 0xE0));
    p.drawEllipse(c, 7.5, 7.5);
    p.setFont(sans(12, true));
    p.setPen(Qt::white);
    p.drawText(QRectF(c.x() - 8, c.y() - 8.5, 16, 16), Qt::AlignCenter, QStringLiteral("@"));
    return img;
}

// The group's history in pictures, on the history window.

#include "pictures.h"

#include "fonts.h"
#include "painting.h"
#include "picture_words.h"
#include "scenery.h"

#include <QLinearGradient>
#include <QPainterPath>
#include <functional>

namespace {

// Like the other scenes, this one places things by fixed distances from the edges of r, chosen for
// the 106 by 54 picture that drawHistoryPicture passes; another size would pull the parts out of
// line. Later calls paint over earlier ones, so the order runs from the sky to the people in
// front.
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

void drawRiverScene(QPainter &p, const QRectF &r)
{
    fillVertical(p, r, QColor(0xA4, 0xD4, 0xF6), QColor(0xEA, 0xF6, 0xFC));
    drawCloud(p, QPointF(r.left() + 70, r.top() + 10), 0.9);
    drawFir(p, QPointF(r.left() + 12, r.top() + 26), 20, QColor(0x3C, 0x8A, 0x4C));
    drawFir(p, QPointF(r.left() + 24, r.top() + 26), 16, QColor(0x4C, 0x9C, 0x58));
    drawFir(p, QPointF(r.left() + 96, r.top() + 26), 18, QColor(0x3C, 0x8A, 0x4C));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x8C, 0xC8, 0x6A));
    // The far bank reaches down to 29 while the river starts at 28; the overlap of one unit leaves
    // no seam of sky between them.
    p.drawRect(QRectF(r.left(), r.top() + 24, r.width(), 5));
    // the river
    fillVertical(p, QRectF(r.left(), r.top() + 28, r.width(), 13), QColor(0x5C, 0xAC, 0xE0), QColor(0x3A, 0x88, 0xCC));
    p.setPen(QPen(QColor(255, 255, 255, 170), 0.9, Qt::SolidLine, Qt::RoundCap));
    // The remainders scatter the ripples: odd ones shift 6 to the right, and the heights cycle
    // through 31, 34 and 37. The last one starts at 104 and ends at 111, past the 106-wide
    // picture, and relies on the caller's clip to cut it.
    for (int i = 0; i < 6; ++i) {
        const qreal x = r.left() + 8 + i * 18 + (i % 2) * 6;
        const qreal y = r.top() + 31 + (i % 3) * 3;
        p.drawLine(QPointF(x, y), QPointF(x + 7, y));
    }
    // the near bank with reeds
    QPainterPath bank;
    bank.moveTo(r.left(), r.top() + 41);
    // The curve does not touch its control point: halfway along it is at about 39.25, above the
    // river's lower edge at 41, so the bank has to be painted after the water.
    bank.quadTo(r.center().x(), r.top() + 37, r.right(), r.top() + 42);
    bank.lineTo(r.bottomRight());
    bank.lineTo(r.bottomLeft());
    bank.closeSubpath();
    // Without this the bank would get the white outline left over from the ripples.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x84, 0xC4, 0x5C));
    p.drawPath(bank);
    p.setPen(QPen(QColor(0x5A, 0x8C, 0x3A), 0.9));
    // The reeds fan out from their feet: the tips lean by -1, -0.5, 0, 0.5 and 1, and each is one
    // unit lower than the one before.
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
    // The tied neck of the first bag starts where its ellipse ends: centre 7 above the bottom plus
    // a half-height of 4.5 gives 11.5.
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
    // With a picture 54 high the walls go from 22 to 52, so they cover the top of the grass, which
    // starts at 44.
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
    // Five columns 12.5 apart fill the 64-wide front with margins of 5 and 5.5. They run from 9 to
    // 28 below the wall's top, between the sign, which ends at 8, and the upper step, which starts
    // at 28.
    for (int i = 0; i < 5; ++i)
        p.drawRect(QRectF(building.left() + 5 + i * 12.5, building.top() + 9, 3.5, 19));
    p.setBrush(QColor(0xE0, 0xD2, 0xB4));
    p.drawRect(QRectF(building.left() - 2, building.bottom() - 2, building.width() + 4, 3));
    // The lower step ends at 55.5, below the picture's edge at 54; the caller's clip trims it.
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
    // The ribbon overhangs the walls by 6 on each side. It is drawn after the columns and before
    // the people, so it passes in front of the former and behind the latter.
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
    // Each arc is inset by 2.4 more than the last and loses 4.8 in height, so all three share the
    // centre line at 45 below the top. The 2.2 pen leaves a thin gap between the bands.
    for (int i = 0; i < 3; ++i) {
        p.setPen(QPen(arcs[i], 2.2));
        const qreal inset = 12 + i * 2.4;
        // Qt counts arc angles in sixteenths of a degree, from three o'clock anticlockwise; 180 *
        // 16 is thus the upper half of the ellipse.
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

}  // namespace

// Lays out a title and one row per milestone: a dot on the time line, a framed scene, then year
// and caption. Coordinates are in units of HistoryPictureSize whatever the scale, which is handed
// only to canvas.
QImage drawHistoryPicture(int scale)
{
    const QSize size = PicturePlaces::HistoryPictureSize;
    QImage img = canvas(size, scale);
    QPainter p(&img);
    beginPainting(p);
    fillFramedGround(p, img, QColor(0xFE, 0xFA, 0xEE), QColor(0xF6, 0xEE, 0xDA), QColor(0xDC, 0xC8, 0x9C), 2.5);

    drawCentredText(p, QPointF(size.width() / 2.0, 17), QStringLiteral("Как всё начиналось"), serif(19, true, true),
                    QColor(0x7A, 0x4A, 0x22));
    p.setPen(QPen(QColor(0xD6, 0xB8, 0x84), 1));
    // The two rules mirror each other, each 64 long and 40 from its side. At 17.5 a 1-wide pen
    // fills exactly the row from 17 to 18.
    p.drawLine(QPointF(40, 17.5), QPointF(104, 17.5));
    p.drawLine(QPointF(size.width() - 104, 17.5), QPointF(size.width() - 40, 17.5));

    // Each milestone's words, with its scene beside them.
    const auto &story = PictureWords::History;
    // Row i pairs scenes[i] with story[i], so this order must follow that of
    // PictureWords::History.
    const std::function<void(QPainter &, const QRectF &)> scenes[] = {drawRiverScene, drawMillScene, drawMuseumScene,
                                                                      drawUnionScene};
    // A milestone added without a scene stops the build here, instead of letting scenes[i] read
    // past the array. Only the count is checked, not the order.
    static_assert(std::size(scenes) == PictureWords::History.size());
    const QColor accents[] = {QColor(0xD0, 0x6A, 0x2A), QColor(0x2A, 0x82, 0xC0), QColor(0x8A, 0x4E, 0xB0),
                              QColor(0x3A, 0x9A, 0x4A)};

    const qreal top = 34;
    const qreal rowHeight = 68;
    const qreal lineX = 22;
    p.setPen(QPen(QColor(0xD6, 0xBE, 0x90), 2.5, Qt::SolidLine, Qt::RoundCap));
    // The line joins the centres of the first and last dots: with four rows it runs from 34 + 34 =
    // 68 to 34 + 68 * 3.5 = 272. It comes before the loop so that the dots cover it.
    p.drawLine(QPointF(lineX, top + rowHeight / 2), QPointF(lineX, top + rowHeight * (story.size() - 0.5)));

    qreal y = top;  // the row's top
    // y moves on with i, giving row tops of 34, 102, 170 and 238.
    for (size_t i = 0; i < story.size(); ++i, y += rowHeight) {
        const PictureWords::Milestone &m = story[i];
        const QColor accent = accents[i % 4];
        // the dot on the time line
        p.setPen(QPen(Qt::white, 2));
        p.setBrush(accent);
        p.drawEllipse(QPointF(lineX, y + rowHeight / 2), 7, 7);
        // the little picture, framed like a print
        const QRectF frame(40, y + 3, 112, rowHeight - 8);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0x8A, 0x6A, 0x3A, 40));
        // A soft shadow, shifted by 1.5; the white card drawn next hides all but its right and
        // lower edges.
        p.drawRoundedRect(frame.translated(1.5, 1.5), 5, 5);
        p.setBrush(Qt::white);
        p.drawRoundedRect(frame, 5, 5);
        // Leaves a white margin of 3 all round, and so a picture of 106 by 54 for the scene.
        const QRectF picture = frame.adjusted(3, 3, -3, -3);
        // The scene changes pen, brush and font at will and must be clipped; saving here lets
        // restore undo all of that, or the clip would also cut off the year, the caption and the
        // rows below.
        p.save();
        QPainterPath clip;
        clip.addRoundedRect(picture, 3, 3);
        p.setClipPath(clip);
        scenes[i](p, picture);
        p.restore();
        p.setPen(QPen(QColor(0xD8, 0xC8, 0xA8), 0.8));
        // The restore brought back the white brush of the card, which would paint over the
        // finished scene if this outline were filled.
        p.setBrush(Qt::NoBrush);
        p.drawRoundedRect(frame, 5, 5);
        // year and caption
        const QRectF text(164, y + 4, size.width() - 176, rowHeight - 8);
        p.setFont(serif(21, true));
        p.setPen(accent);
        // The year has the top 24 units of the text column; the caption starts at 25 and has the
        // remaining 35 of the 60, wrapping at the column's width.
        p.drawText(QRectF(text.left(), text.top(), text.width(), 24), Qt::AlignLeft | Qt::AlignVCenter, m.year);
        p.setFont(sans(13));
        p.setPen(Palette::ink);
        p.drawText(QRectF(text.left(), text.top() + 25, text.width(), text.height() - 25),
                   Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, m.caption);
    }
    return img;
}

// The main window's background and the menu's bars.

#include "pictures.h"

#include "painting.h"

#include <QLinearGradient>

QImage drawBackground(int scale)
{
    using namespace Layout;
    QImage img = canvas(PicturePlaces::MainWindow, scale, Palette::frame);
    QPainter p(&img);

    // a bevelled outline around the whole window
    drawPixelOutline(p, QRect(0, 0, width - 1, height - 1), Palette::frameOutline);
    fillPixelLine(p, QPoint(1, 1), QPoint(width - 2, 1), Palette::frameHighlight);
    fillPixelLine(p, QPoint(1, 1), QPoint(1, height - 2), Palette::frameHighlight);

    // the dark band, one row at a time so the icons on it can match it exactly
    for (int y = bandTop; y <= bandBottom; ++y)
        fillPixelLine(p, QPoint(0, y), QPoint(width - 1, y), bandColorAt(y));

    // menu column and content area below the band
    p.fillRect(QRect(QPoint(menuLeft, bandBottom + 1), QPoint(menuRight, contentBottom)), Palette::menu);
    p.fillRect(QRect(QPoint(contentLeft, bandBottom + 1), QPoint(contentRight, contentBottom)), Palette::content);

    // a thin edge around the inner part, just outside it
    const QColor edge = Palette::frameInnerEdge;
    fillPixelLine(p, QPoint(menuLeft - 1, bandBottom + 1), QPoint(menuLeft - 1, contentBottom + 1), edge);
    fillPixelLine(p, QPoint(contentRight + 1, bandBottom + 1), QPoint(contentRight + 1, contentBottom + 1), edge);
    fillPixelLine(p, QPoint(menuLeft - 1, contentBottom + 1), QPoint(contentRight + 1, contentBottom + 1), edge);
    return img;
}

// One of the menu's rounded bars; the colours around the rounding are the menu
// column's, so the bar sits on it without a seam.
QImage drawMenuBar(const QColor &base, int scale)
{
    const QSize size = PicturePlaces::MenuBar;
    QImage img = canvas(size, scale, Palette::menu);
    QPainter p(&img);
    beginPainting(p);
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

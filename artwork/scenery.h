#pragma once

#include <QColor>
#include <QPainter>
#include <QPointF>
#include <QRectF>

// Small drawn things that several pictures share: each is drawn at a place and
// a size in the picture's pixels, with the painter's pen and brush left as it
// pleases.

void drawSun(QPainter &p, const QPointF &c, qreal r);
void drawCloud(QPainter &p, const QPointF &at, qreal s);
void drawHill(QPainter &p, const QRectF &r, qreal leftY, qreal peakX, qreal peakY, qreal rightY, const QColor &top, const QColor &bottom);
void drawTree(QPainter &p, const QPointF &base, qreal h, const QColor &crown);
void drawFir(QPainter &p, const QPointF &base, qreal h, const QColor &color);
void drawBirch(QPainter &p, const QPointF &base, qreal h);
void drawHouse(QPainter &p, const QRectF &body, const QColor &wall, const QColor &roof);
void drawChurch(QPainter &p, const QPointF &base, qreal h);
void drawWindmill(QPainter &p, const QPointF &base, qreal h);
void drawPerson(QPainter &p, const QPointF &feet, qreal h, const QColor &shirt, const QColor &hair);
void drawOpenBook(QPainter &p, const QRectF &r, const QColor &page, const QColor &cover, bool lines);
void drawHeart(QPainter &p, const QPointF &c, qreal s, const QColor &color);
void drawLeafShape(QPainter &p, const QPointF &base, qreal length, qreal angle, const QColor &color, qreal breadth = 0.32);
void drawSprout(QPainter &p, const QPointF &base, qreal h);
void drawJug(QPainter &p, const QPointF &base, qreal h);
void drawEnvelope(QPainter &p, const QRectF &r, const QColor &paper, const QColor &line, qreal pen);

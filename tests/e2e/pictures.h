#pragma once

// Telling what the screen shows: the program's own pictures at their spots,
// and which of several lines of lettering a heading bears.
#include <QColor>
#include <QFont>
#include <QImage>
#include <QList>
#include <QPoint>
#include <QRect>
#include <QString>
#include <QStringList>

namespace pictures {

// One of the program's pictures, as its artwork folder holds it (read once).
const QImage &artwork(const QString &name);

// Whether two colours differ by at most the tolerance in each channel.
bool near(QRgb a, QRgb b, int tolerance = 12);

// The share of the picture's pixels in the region (all of it by default) that the
// screen shows unchanged with the picture's top-left corner at topLeft.
double matchShare(const QImage &shot, QPoint topLeft, const QImage &picture, QRect region = {});

// Whether the screen shows the picture (the region of it) there, all but a few pixels.
bool shows(const QImage &shot, QPoint topLeft, const QImage &picture, QRect region = {});

// Which pixels of an image carry the ink rather than the ground behind it. The
// ground may change from row to row (a gradient); it is read in column 0.
QList<bool> inkMask(const QImage &image, const QColor &ink);

// How well two masks of one size agree (shared ink over all ink), the second
// shifted by up to a pixel either way.
double overlap(const QList<bool> &a, const QList<bool> &b, int width);

struct Lettering {
    QFont font;
    QColor ink;
    QPoint origin;  // where the text's box starts, in the area; column 0 must be bare ground
};

// Which of the candidate lines, set in the lettering's font and ink, the area
// of the screen bears: the index of the best match (-1 for none), and how
// well it and the next best match.
struct LetteringMatch {
    int index = -1;
    double score = 0;
    double runnerUp = 0;
};

LetteringMatch readLettering(const QImage &shot, QRect area, const Lettering &lettering,
                             const QStringList &candidates);

// How well the area shows a line of text somewhere within it, set in the
// font and ink on the area's own ground (its commonest colour): the best
// agreement over every place the line could stand, from 0 to 1.
double findLine(const QImage &shot, QRect area, const QFont &font, const QColor &ink, const QString &line);

}  // namespace pictures

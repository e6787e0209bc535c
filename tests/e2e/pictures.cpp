/*
 * Judges what a screenshot shows by comparing it with a picture or with text drawn here. Pictures
 * are compared pixel by pixel at a known place, within a colour tolerance. For text, both images
 * are reduced to ink or ground and scored by shared ink over all ink, so the exact shade of a
 * smoothed edge matters little. readLettering ranks several lines at one known place, while
 * findLine tries one line at every place in an area. Artwork and drawn masks stay in static hashes
 * without a lock, which suits use from one thread only.
 */
#include "pictures.h"

#include <QFontMetrics>
#include <QHash>
#include <QPainter>
#include <QtGlobal>

#include <algorithm>
#include <cstdlib>

namespace pictures {

const QImage &artwork(const QString &name)
{
    static QHash<QString, QImage> pictures;
    auto found = pictures.find(name);
    if (found == pictures.end())
        found = pictures.insert(name, QImage(QStringLiteral(LIVORADA_ASSETS_DIR "/") + name)
                                          .convertToFormat(QImage::Format_RGB32));
    // The reference points into the hash, and a later call that inserts another picture may move
    // its entries, so use it at once or copy the image.
    return *found;
}

bool near(QRgb a, QRgb b, int tolerance)
{
    return std::abs(qRed(a) - qRed(b)) <= tolerance && std::abs(qGreen(a) - qGreen(b)) <= tolerance
        && std::abs(qBlue(a) - qBlue(b)) <= tolerance;
}

double matchShare(const QImage &shot, QPoint topLeft, const QImage &picture, QRect region)
{
    if (region.isNull())
        region = picture.rect();
    int same = 0;
    for (int y = region.top(); y <= region.bottom(); ++y) {
        for (int x = region.left(); x <= region.right(); ++x) {
            const QPoint at = topLeft + QPoint(x, y);
            // Pixels beyond the screenshot count as different but stay in the divisor: a picture
            // with 3 of its 10 columns off the edge reaches 0.7 at most.
            if (shot.rect().contains(at) && near(shot.pixel(at), picture.pixel(x, y)))
                ++same;
        }
    }
    return double(same) / (region.width() * region.height());
}

bool shows(const QImage &shot, QPoint topLeft, const QImage &picture, QRect region)
{
    // For a region of 7 by 25, 175 pixels, 170 must agree (0.971), so 5 may differ; 169 give 0.966
    // and fail.
    return matchShare(shot, topLeft, picture, region) >= 0.97;
}

QList<bool> inkMask(const QImage &image, const QColor &ink)
{
    const auto distance = [](QRgb a, QRgb b) {
        return std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) + std::abs(qBlue(a) - qBlue(b));
    };
    QList<bool> mask(image.width() * image.height());
    for (int y = 0; y < image.height(); ++y) {
        const QRgb ground = image.pixel(0, y);
        for (int x = 0; x < image.width(); ++x) {
            const QRgb c = image.pixel(x, y);
            // The nearer colour wins and a tie goes to the ground, so column 0 is never ink. With
            // yellow ink (255, 255, 0) on black, (130, 130, 0) is 250 from the ink and 260 from
            // the ground, so it is ink.
            mask[y * image.width() + x] = distance(c, ink.rgb()) < distance(c, ground);
        }
    }
    return mask;
}

double overlap(const QList<bool> &a, const QList<bool> &b, int width)
{
    const int height = int(a.size()) / width;
    const auto inked = [width](const QList<bool> &mask) {
        QList<QPoint> points;
        for (int i = 0; i < mask.size(); ++i)
            if (mask[i])
                points << QPoint(i % width, i / width);
        return points;
    };
    const QList<QPoint> inkA = inked(a), inkB = inked(b);
    const auto inside = [&](int x, int y) { return x >= 0 && y >= 0 && x < width && y < height; };
    double best = 0;
    for (int dy = -1; dy <= 1; ++dy) {
        for (int dx = -1; dx <= 1; ++dx) {
            int both = 0, seenOfB = 0;
            for (const QPoint &p : inkA)
                both += inside(p.x() + dx, p.y() + dy) && b[(p.y() + dy) * width + p.x() + dx];
            // Ink of b that this shift puts outside a's frame is left out, so a line cut by a
            // pixel at the edge is not marked down for it.
            for (const QPoint &q : inkB)
                seenOfB += inside(q.x() - dx, q.y() - dy);
            // Ink in both is counted once: 40 in a, 38 seen of b and 30 shared make 48, a score of
            // 0.625. Two masks without ink make 0 and are skipped.
            const int either = int(inkA.size()) + seenOfB - both;
            if (either > 0)
                best = std::max(best, double(both) / either);
        }
    }
    return best;
}

LetteringMatch readLettering(const QImage &shot, QRect area, const Lettering &lettering,
                                    const QStringList &candidates)
{
    const QImage seen = shot.copy(area).convertToFormat(QImage::Format_RGB32);
    const QList<bool> seenMask = inkMask(seen, lettering.ink);
    LetteringMatch match;
    // The lines as they would look there: the same ground, the same font and
    // ink. Drawn once for each ground and size.
    static QHash<QString, QList<bool>> drawnMasks;
    QString ground = QStringLiteral("%1x%2").arg(seen.width()).arg(seen.height());
    for (int y = 0; y < seen.height(); ++y)
        ground += u' ' + QString::number(seen.pixel(0, y), 16);
    for (int i = 0; i < candidates.size(); ++i) {
        const QString key = ground + u'|' + lettering.font.toString() + u'|' + candidates[i];
        auto drawnMask = drawnMasks.find(key);
        if (drawnMask == drawnMasks.end()) {
            QImage drawn(seen.size(), QImage::Format_RGB32);
            // Each row takes the colour of its column 0 in the screenshot, so a vertical gradient
            // is repeated and inkMask measures both images against the same ground.
            for (int y = 0; y < drawn.height(); ++y)
                for (int x = 0; x < drawn.width(); ++x)
                    drawn.setPixel(x, y, seen.pixel(0, y));
            QPainter painter(&drawn);
            painter.setFont(lettering.font);
            painter.setPen(lettering.ink);
            painter.drawText(QRect(lettering.origin, drawn.size()), Qt::AlignLeft | Qt::AlignTop, candidates[i]);
            painter.end();
            drawnMask = drawnMasks.insert(key, inkMask(drawn, lettering.ink));
        }
        const double score = overlap(seenMask, *drawnMask, seen.width());
        // Scores of 0.4, 0.9 and 0.7 end as best 0.9 and runner-up 0.7. On a tie the earlier
        // candidate stays and the runner-up equals the best; if no score is above 0, the index
        // stays -1.
        if (score > match.score) {
            match.runnerUp = match.score;
            match.score = score;
            match.index = i;
        } else {
            match.runnerUp = std::max(match.runnerUp, score);
        }
    }
    return match;
}

double findLine(const QImage &shot, QRect area, const QFont &font, const QColor &ink, const QString &line)
{
    const QImage seen = shot.copy(area).convertToFormat(QImage::Format_RGB32);
    QHash<QRgb, int> counts;
    for (int y = 0; y < seen.height(); ++y)
        for (int x = 0; x < seen.width(); ++x)
            ++counts[seen.pixel(x, y)];
    const QRgb ground = std::max_element(counts.keyValueBegin(), counts.keyValueEnd(),
                                         [](auto a, auto b) { return a.second < b.second; })->first;
    const auto isInk = [&](QRgb c) {
        const auto distance = [](QRgb a, QRgb b) {
            return std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) + std::abs(qBlue(a) - qBlue(b));
        };
        return distance(c, ink.rgb()) < distance(c, ground);
    };

    // The extra pixel on each side belongs to the placing, so foreign ink right beside the line
    // lowers its score.
    const QSize size = QFontMetrics(font).size(Qt::TextSingleLine, line) + QSize(2, 2);
    QImage drawn(size, QImage::Format_RGB32);
    drawn.fill(ground);
    QPainter painter(&drawn);
    painter.setFont(font);
    painter.setPen(ink);
    painter.drawText(QRect(QPoint(1, 1), size), Qt::AlignLeft | Qt::AlignTop, line);
    painter.end();
    QList<QPoint> lineInk;
    for (int y = 0; y < drawn.height(); ++y)
        for (int x = 0; x < drawn.width(); ++x)
            if (isInk(drawn.pixel(x, y)))
                lineInk << QPoint(x, y);
    // An empty line or one of spaces has no ink to look for; going on could divide 0 by 0 below.
    if (lineInk.isEmpty())
        return 0;

    // Ink seen, and its running sums, to count it under any placing at once.
    const int w = seen.width(), h = seen.height();
    // Each entry holds the ink above and to the left of its position. The additional first row and
    // column stay 0, so placings at the top or left edge need no special case.
    QList<int> sums((w + 1) * (h + 1), 0);
    QList<bool> seenInk(w * h);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            seenInk[y * w + x] = isInk(seen.pixel(x, y));
            // The sums above and to the left both contain the block diagonally before this pixel,
            // so it is taken off once.
            sums[(y + 1) * (w + 1) + x + 1] = seenInk[y * w + x] + sums[y * (w + 1) + x + 1]
                + sums[(y + 1) * (w + 1) + x] - sums[y * (w + 1) + x];
        }
    }
    double best = 0;
    // A line larger than the area in either direction has no placing, and the result is 0.
    for (int oy = 0; oy + size.height() <= h; ++oy) {
        for (int ox = 0; ox + size.width() <= w; ++ox) {
            int both = 0;
            for (const QPoint &p : lineInk)
                both += seenInk[(oy + p.y()) * w + ox + p.x()];
            // Four sums give the ink in the whole box, whatever its size: 50 - 12 - 9 + 3 = 32.
            const int under = sums[(oy + size.height()) * (w + 1) + ox + size.width()]
                - sums[oy * (w + 1) + ox + size.width()] - sums[(oy + size.height()) * (w + 1) + ox]
                + sums[oy * (w + 1) + ox];
            // Ink in the box that is not the line's counts against it, so a solid patch does not
            // pass for text: 40 line pixels, 44 in the box and 36 shared give 36 / 48 = 0.75.
            best = std::max(best, double(both) / (lineInk.size() + under - both));
        }
    }
    return best;
}

}  // namespace pictures

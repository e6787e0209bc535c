// The large pictures decoded ahead for the first paint: at a ratio of 1 the
// prepared picture is the bitmap, pixel for pixel, in a form painted by
// copying its rows, and goes to the first control that shows it; on a screen
// that shows the @2x variant that variant shows, never the prepared 1x
// picture.
// Registered twice: on a plain screen and with QT_SCALE_FACTOR=2.
#include "picture_store.h"
#include "stored_pictures.h"

#include <QApplication>
#include <QResource>
#include <QTest>

namespace {

const QString Background = QStringLiteral(":/assets/background.bmp");
const QString Poster = QStringLiteral(":/assets/topic1_aims.bmp");
const QString Bar = QStringLiteral(":/assets/bar_orange.bmp");


qreal screenRatio()
{
    return qApp->devicePixelRatio();
}

}  // namespace

class PicturePreparationTest : public QObject {
    Q_OBJECT

private slots:
    void preparedPictureShown()
    {
        PictureStore::prepare({Poster, Bar, Poster});
        QCOMPARE(PictureStore::size(Poster), bitmap(Poster).size());
        const qreal ratio = screenRatio();
        const QImage first = PictureStore::image(Poster, ratio);
        QCOMPARE(first.devicePixelRatio(), ratio);
        if (ratio > 1) {
            QCOMPARE(pixels(first), bitmap(PictureStore::doubleSizeVariant(Poster)));
        } else {
            // decoded: painted by copying its rows, not over the bitmap's bytes
            QCOMPARE(first.format(), QImage::Format_RGB32);
            QCOMPARE(first, bitmap(Poster));
        }
        // Handed over: the next control gets the picture as it always did.
        const QImage next = PictureStore::image(Poster, ratio);
        QCOMPARE(pixels(next), pixels(first));
        QCOMPARE(next.format(), QImage::Format_BGR888);
        // A small picture is not prepared: it stays the shared decoded pixmap's.
        QCOMPARE(pixels(PictureStore::image(Bar, ratio)),
                 bitmap(ratio > 1 ? PictureStore::doubleSizeVariant(Bar) : Bar));
    }
};

QTEST_MAIN(PicturePreparationTest)
#include "tst_picture_preparation.moc"

// Reading the program's bitmaps without an image reader: the same pixels as
// Qt's own reader, either row order, the program's own shown in place without
// a copy, and nothing from a damaged file.
#include "bitmap_file.h"
#include "double_size_pictures.h"

#include <QBuffer>
#include <QDirIterator>
#include <QResource>
#include <QTest>
#include <QtEndian>

namespace {

// A 24-bit file of the picture, bottom-up or (negative height) top-down.
QByteArray bitmapBytes(const QImage &picture, bool topDown)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    picture.convertToFormat(QImage::Format_RGB888).save(&buffer, "BMP");
    if (topDown) {
        const int height = picture.height();
        // Rows are padded to a multiple of four bytes: 7 pixels take 21 bytes, stored as 24.
        const qsizetype stride = (qsizetype(picture.width()) * 3 + 3) & ~qsizetype(3);
        // Offset 10 of the header says where the pixels begin; all before that is copied as it is.
        const qsizetype pixels = qFromLittleEndian<quint32>(bytes.constData() + 10);
        QByteArray flipped = bytes.left(pixels);
        for (int row = height - 1; row >= 0; --row)
            flipped += bytes.mid(pixels + row * stride, stride);
        // Offset 22 holds the height, and its negative sign is what marks the rows as top-down.
        qToLittleEndian<qint32>(-height, flipped.data() + 22);
        return flipped;
    }
    return bytes;
}

QImage decode(const QByteArray &bytes)
{
    return BitmapFile::decode(reinterpret_cast<const uchar *>(bytes.constData()), bytes.size());
}

// The image points into the given bytes, so they must outlive it.
QImage inPlace(const QByteArray &bytes)
{
    return BitmapFile::inPlace(reinterpret_cast<const uchar *>(bytes.constData()), bytes.size());
}

QSize sizeOf(const QByteArray &bytes)
{
    return BitmapFile::size(reinterpret_cast<const uchar *>(bytes.constData()), bytes.size());
}

// An odd width, so every row carries padding, and no two pixels alike.
QImage testPicture()
{
    QImage picture(7, 5, QImage::Format_RGB32);
    // The extremes, red 180, green 200 and blue 165 in the far corner, stay within a byte.
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            picture.setPixel(x, y, qRgb(30 * x, 50 * y, 255 - 9 * (x + y)));
    return picture;
}

}  // namespace

// Checks the three entry points of BitmapFile together: decode, inPlace and size. Good files are
// compared with Qt's reader or with the picture they were made from; damaged ones are derived from
// a good file by changing one thing, and all three calls must refuse them.
class BitmapFileTest : public QObject {
    Q_OBJECT

private slots:
    // Every picture of the program, those for 100 % compiled in and the @2x
    // ones from the file beside the program, compressed or not: read
    // straight from its bytes as Qt's reader reads it.
    void programPicturesAsQtReadsThem()
    {
        // Asked before the walk, which counts the @2x pictures too.
        QVERIFY(DoubleSizePictures::has(QStringLiteral(":/assets/background@2x.bmp")));
        int count = 0;
        QDirIterator pictures(QStringLiteral(":/assets"), {QStringLiteral("*.bmp")});
        while (pictures.hasNext()) {
            const QString name = pictures.next();
            const QByteArray bytes = QResource(name).uncompressedData();
            const auto *data = reinterpret_cast<const uchar *>(bytes.constData());
            const QImage ours = BitmapFile::decode(data, bytes.size());
            // Images of different formats never compare equal, so Qt's result is brought to RGB32
            // first.
            const QImage qts = QImage(name).convertToFormat(QImage::Format_RGB32);
            QVERIFY2(!ours.isNull(), qPrintable(name));
            QCOMPARE(ours.format(), QImage::Format_RGB32);
            QVERIFY2(ours == qts, qPrintable(name));
            QCOMPARE(BitmapFile::size(data, bytes.size()), qts.size());
            // stored top-down, so shown from the bytes themselves
            const QImage shown = BitmapFile::inPlace(data, bytes.size());
            QVERIFY2(!shown.isNull(), qPrintable(name));
            // A pointer inside the array proves that nothing was copied. It has to be constBits,
            // since bits would detach the image and make a copy.
            QVERIFY2(shown.constBits() > data && shown.constBits() < data + bytes.size(), qPrintable(name));
            QVERIFY2(shown.convertToFormat(QImage::Format_RGB32) == qts, qPrintable(name));
            ++count;
        }
        // Without the count, a walk that found no pictures would pass. It must be changed whenever
        // a picture is added or removed.
        QCOMPARE(count, 38);
    }

    void eitherRowOrder_data()
    {
        QTest::addColumn<bool>("topDown");
        QTest::newRow("bottom-up") << false;
        QTest::newRow("top-down") << true;
    }
    void eitherRowOrder()
    {
        QFETCH(bool, topDown);
        const QByteArray bytes = bitmapBytes(testPicture(), topDown);
        QCOMPARE(sizeOf(bytes), QSize(7, 5));
        QCOMPARE(decode(bytes), testPicture());
        // only top-down rows lie as an image's do
        const QImage shown = inPlace(bytes);
        QCOMPARE(shown.isNull(), !topDown);
        if (topDown)
            QCOMPARE(shown.convertToFormat(QImage::Format_RGB32), testPicture());
    }

    void damagedOrOtherKinds_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        for (const bool topDown : {false, true}) {
            const QString order = topDown ? QStringLiteral("top-down, ") : QStringLiteral("bottom-up, ");
            const QByteArray good = bitmapBytes(testPicture(), topDown);
            // Overwrites one header field in a copy of the good file. The value's type sets how
            // many bytes change, so it must match the field's width.
            const auto with = [&](int at, auto value) {
                QByteArray changed = good;
                qToLittleEndian(value, changed.data() + at);
                return changed;
            };
            QTest::newRow(qPrintable(order + "empty")) << QByteArray();
            // 54 bytes are the file header of 14 and the info header of 40, with no pixels after
            // them.
            QTest::newRow(qPrintable(order + "header only")) << good.left(54);
            // The missing byte is only padding, as a row has 21 colour bytes and 3 of padding, yet
            // the file must be refused.
            QTest::newRow(qPrintable(order + "last row short")) << good.left(good.size() - 1);
            QTest::newRow(qPrintable(order + "not a bitmap")) << QByteArray("PNG").append(good.mid(3));
            QTest::newRow(qPrintable(order + "32 bits a pixel")) << with(28, quint16(32));
            QTest::newRow(qPrintable(order + "8 bits a pixel")) << with(28, quint16(8));
            QTest::newRow(qPrintable(order + "run-length coded")) << with(30, quint32(1));
            QTest::newRow(qPrintable(order + "two planes")) << with(26, quint16(2));
            QTest::newRow(qPrintable(order + "no width")) << with(18, qint32(0));
            QTest::newRow(qPrintable(order + "negative width")) << with(18, qint32(-7));
            QTest::newRow(qPrintable(order + "no height")) << with(22, qint32(0));
            // 16384 rows of 24 bytes need 393216 bytes, where the file has 120 for its pixels.
            QTest::newRow(qPrintable(order + "height past the file")) << with(22, qint32(topDown ? -(1 << 14) : 1 << 14));
            // Three bytes for each of so many pixels overflow 32 bits.
            QTest::newRow(qPrintable(order + "huge width")) << with(18, qint32(0x7fffffff));
            // This value has no positive counterpart in 32 bits, so simply negating it would
            // overflow.
            QTest::newRow(qPrintable(order + "smallest negative height")) << with(22, qint32(-0x7fffffff - 1));
            // Added in 32 bits, this offset and the 120 pixel bytes would wrap round to 104, which
            // lies inside the file.
            QTest::newRow(qPrintable(order + "pixels past the end")) << with(10, quint32(0xfffffff0));
            // Offset 20 falls within the 54 bytes of headers.
            QTest::newRow(qPrintable(order + "pixels inside the header")) << with(10, quint32(20));
            QTest::newRow(qPrintable(order + "old core header")) << with(14, quint32(12));
        }
    }
    void damagedOrOtherKinds()
    {
        QFETCH(QByteArray, bytes);
        QVERIFY(decode(bytes).isNull());
        QVERIFY(inPlace(bytes).isNull());
        // QSize(0, 0) would count as valid, so a refusal has to give a negative size.
        QVERIFY(!sizeOf(bytes).isValid());
    }
};

QTEST_GUILESS_MAIN(BitmapFileTest)
#include "tst_bitmap_file.moc"

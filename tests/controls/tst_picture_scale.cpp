// Pictures at the screen's device pixel ratio: at 1 the stated bitmap, pixel
// for pixel; at 2 its @2x bitmap, drawn at twice the size, never the 1x one
// scaled up. Registered twice: on a plain screen and with QT_SCALE_FACTOR=2.
#include "flat_button_control.h"
#include "picture_control.h"
#include "picture_store.h"
#include "stored_pictures.h"

#include <QApplication>
#include <QResource>
#include <QTest>

namespace {

// What the screen shows of a widget, in device pixels.
QImage onScreen(QWidget &widget)
{
    widget.show();
    if (!QTest::qWaitForWindowExposed(&widget))
        return {};
    return pixels(widget.grab().toImage());
}

// The ratio this run's screen is expected to have.
qreal expectedRatio()
{
    return qEnvironmentVariable("QT_SCALE_FACTOR") == QLatin1String("2") ? 2 : 1;
}

}  // namespace

class PictureScaleTest : public QObject {
    Q_OBJECT

private slots:
    // The @2x pictures' file beside the program is opened once a @2x
    // picture is asked for, and not before: a screen at 100 % never reads it.
    // (First here: the file stays open for the rest of the run.)
    void doubleSizePicturesOpenedWhenFirstAskedFor()
    {
        const QString resource = QStringLiteral(":/assets/background.bmp");
        const QString variant = PictureStore::doubleSizeVariant(resource);
        QVERIFY(!PictureStore::pixmap(resource, 1).isNull());
        QVERIFY(!PictureStore::image(resource, 1).isNull());
        QVERIFY(PictureStore::size(resource).isValid());
        QVERIFY(!QResource(variant).isValid());
        QCOMPARE(PictureStore::pixmap(resource, 2).devicePixelRatio(), 2.0);
        QVERIFY(QResource(variant).isValid());
    }

    void variantNames_data()
    {
        QTest::addColumn<QString>("resource");
        QTest::addColumn<QString>("variant");
        QTest::newRow("bitmap") << ":/assets/background.bmp" << ":/assets/background@2x.bmp";
        QTest::newRow("dot in a folder") << ":/a.b/photo" << ":/a.b/photo@2x";
    }
    void variantNames()
    {
        QFETCH(QString, resource);
        QFETCH(QString, variant);
        QCOMPARE(PictureStore::doubleSizeVariant(resource), variant);
    }

    // Every picture has its @2x variant of exactly twice its size.
    void everyPictureHasItsVariant()
    {
        for (const char *name : {"background", "bar_orange", "exit_lit", "contacts_rest", "topic1_aims", "backdrop",
                                 "photo", "mail", "sender_backdrop", "history_backdrop", "history_picture"}) {
            const QString resource = QStringLiteral(":/assets/%1.bmp").arg(QLatin1String(name));
            const QImage twice = bitmap(PictureStore::doubleSizeVariant(resource));
            QVERIFY2(!twice.isNull(), name);
            QCOMPARE(twice.size(), 2 * bitmap(resource).size());
            QCOMPARE(PictureStore::size(resource), bitmap(resource).size());
        }
    }

    // At 1 the stated bitmap, at 2 and above its @2x one, each pixel for
    // pixel; in between the @2x one made smaller with a smooth filter to the
    // screen's pixels, never the 1x one made larger.
    void storeChoosesByRatio_data()
    {
        QTest::addColumn<QString>("resource");
        QTest::addColumn<qreal>("ratio");
        for (const char *name : {"photo", "topic1_aims", "contacts_lit"}) {
            for (const qreal ratio : {1.0, 1.25, 1.5, 1.75, 2.0, 3.0})
                QTest::addRow("%s, %d%%", name, int(ratio * 100))
                    << QStringLiteral(":/assets/%1.bmp").arg(QLatin1String(name)) << ratio;
        }
    }
    void storeChoosesByRatio()
    {
        QFETCH(QString, resource);
        QFETCH(qreal, ratio);
        const QImage single = bitmap(resource);
        const QImage twice = bitmap(PictureStore::doubleSizeVariant(resource));
        for (const QImage &picture : {PictureStore::pixmap(resource, ratio).toImage(), PictureStore::image(resource, ratio)}) {
            QCOMPARE(picture.deviceIndependentSize().toSize(), single.size());
            if (ratio == 1 || ratio >= 2) {
                QCOMPARE(pixels(picture), ratio == 1 ? single : twice);
                QCOMPARE(picture.devicePixelRatio(), ratio == 1 ? 1.0 : 2.0);
                continue;
            }
            const QSize screenPixels = (QSizeF(single.size()) * ratio).toSize();
            QCOMPARE(picture.devicePixelRatio(), ratio);
            QCOMPARE(picture.size(), screenPixels);
            QCOMPARE(pixels(picture), pixels(twice).scaled(screenPixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
            QVERIFY(pixels(picture) != pixels(single).scaled(screenPixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
        }
    }

    // A picture without a variant stays itself at any ratio.
    void withoutVariant()
    {
        const QString icon = QStringLiteral(":/assets/icons/livorada_32.png");
        const QPixmap picture = PictureStore::pixmap(icon, 2);
        QCOMPARE(picture.size(), QSize(32, 32));
        QCOMPARE(picture.devicePixelRatio(), 1.0);
    }

    void pictureOnScreen_data()
    {
        QTest::addColumn<QString>("resource");
        QTest::addColumn<bool>("curved");  // false: whole-pixel fills, the same as the 1x made larger
        QTest::newRow("background") << ":/assets/background.bmp" << false;
        QTest::newRow("aims poster") << ":/assets/topic1_aims.bmp" << true;
        QTest::newRow("history picture") << ":/assets/history_picture.bmp" << true;
        QTest::newRow("lit contacts icon") << ":/assets/contacts_lit.bmp" << true;
    }
    void pictureOnScreen()
    {
        QFETCH(QString, resource);
        QFETCH(bool, curved);
        PictureControl control(nullptr, resource);
        control.resize(control.sizeHint());
        const QImage shown = onScreen(control);
        QCOMPARE(control.devicePixelRatioF(), expectedRatio());
        QCOMPARE(control.size(), bitmap(resource).size());
        const QImage single = bitmap(resource);
        if (expectedRatio() == 1) {
            QCOMPARE(shown, single);
            return;
        }
        const QImage twice = bitmap(PictureStore::doubleSizeVariant(resource));
        QCOMPARE(shown, twice);
        if (!curved)
            return;
        // and not the stated bitmap made larger
        QVERIFY(shown != single.scaled(twice.size()));
        QVERIFY(shown != single.scaled(twice.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    }

    // A large picture is painted from its bytes, with no copy: the
    // resource's own where it is stored raw, else its one unpacked copy,
    // which the image owns and frees; a small one, repainted as it lights,
    // from a decoded copy. Either way the pixels are the bitmap's for the screen.
    void pictureForPainting_data()
    {
        QTest::addColumn<QString>("resource");
        QTest::addColumn<bool>("large");
        QTest::newRow("background") << ":/assets/background.bmp" << true;
        QTest::newRow("aims poster") << ":/assets/topic1_aims.bmp" << true;
        QTest::newRow("history picture") << ":/assets/history_picture.bmp" << true;
        QTest::newRow("bar") << ":/assets/bar_orange.bmp" << false;
        QTest::newRow("lit contacts icon") << ":/assets/contacts_lit.bmp" << false;
    }
    void pictureForPainting()
    {
        QFETCH(QString, resource);
        QFETCH(bool, large);
        const qreal ratio = expectedRatio();
        const QString file = ratio == 2 ? PictureStore::doubleSizeVariant(resource) : resource;
        const QImage image = PictureStore::image(resource, ratio);
        QCOMPARE(image.devicePixelRatio(), ratio);
        QCOMPARE(pixels(image), bitmap(file));
        const QResource bytes(file);
        const bool inResource = image.constBits() >= bytes.data() && image.constBits() < bytes.data() + bytes.size();
        QCOMPARE(inResource, large && bytes.compressionAlgorithm() == QResource::NoCompression);
        // The pixels are the bitmap's own rows, not a converted copy.
        QCOMPARE(image.format() == QImage::Format_BGR888, large);
    }

    // A button's glyph too: where it is not see-through, its pixels are the
    // bitmap's for the screen.
    void buttonGlyphOnScreen()
    {
        const QString resource = QStringLiteral(":/assets/mail.bmp");
        FlatButtonControl button(nullptr);
        button.setGlyph(resource);
        // No caption: the glyph and the space after it, 28 pixels, are centred.
        button.resize(40, 30);
        const QImage shown = onScreen(button);
        const int ratio = int(expectedRatio());
        QCOMPARE(button.devicePixelRatioF(), expectedRatio());
        const QImage glyph = bitmap(ratio == 2 ? PictureStore::doubleSizeVariant(resource) : resource);
        const QPoint at = ratio * QPoint(6, 3);
        const QRgb seeThrough = glyph.pixel(0, glyph.height() - 1);
        int compared = 0;
        for (int y = 0; y < glyph.height(); ++y)
            for (int x = 0; x < glyph.width(); ++x)
                if (glyph.pixel(x, y) != seeThrough) {
                    QCOMPARE(shown.pixel(at + QPoint(x, y)), glyph.pixel(x, y));
                    ++compared;
                }
        QVERIFY(compared > 100 * ratio * ratio);
    }
};

QTEST_MAIN(PictureScaleTest)
#include "tst_picture_scale.moc"

#include "picture_store.h"

#include "bitmap_file.h"
#include "double_size_pictures.h"
#include "work_beside.h"

#include <QImage>
#include <QHash>
#include <QImageReader>
#include <QPixmapCache>
#include <QResource>
#include <QStringList>

#include <future>
#include <utility>

namespace {

// A small picture (a bar, an icon) is often repainted as it lights and goes
// to rest; a decoded copy in the screen's format, shared by every control
// that shows it, paints fastest and costs little. A larger one (a window's
// ground, a poster) is painted from its own bytes, so no copy of it is made.
constexpr int SmallPicturePixels = 32 * 1024;
// The same, told from a bitmap's size in bytes (three a pixel), which a
// compressed resource knows without being unpacked.
constexpr qint64 SmallPictureBytes = 3 * qint64(SmallPicturePixels);

// A picture kept in the pixmap cache, which the application empties when it ends.
QString cacheKey(const QString &resource)
{
    return QStringLiteral("livorada-picture:") + resource;
}

// A resource's bytes: a picture stored raw in place, one stored compressed
// (a large one of flat fills reads far less from disk so) unpacked.
QByteArray bytesOf(const QString &resource)
{
    const QResource file(resource);
    if (!file.isValid())
        return {};
    if (file.compressionAlgorithm() == QResource::NoCompression)
        return QByteArray::fromRawData(reinterpret_cast<const char *>(file.data()), file.size());
    return file.uncompressedData();
}

const uchar *bitsOf(const QByteArray &bytes)
{
    return reinterpret_cast<const uchar *>(bytes.constData());
}

// The program's pictures are bitmaps, read straight from their bytes; any
// other picture goes through Qt's image reader.
QImage decode(const QString &resource)
{
    const QByteArray bytes = bytesOf(resource);
    QImage image = BitmapFile::decode(bitsOf(bytes), bytes.size());
    return image.isNull() ? QImage(resource) : image;
}

// A large picture over its bytes: those of the resource where stored raw,
// else its unpacked copy, which the image then owns.
QImage overBytes(const QString &resource)
{
    auto *bytes = new QByteArray(bytesOf(resource));
    const QImage view = BitmapFile::inPlace(bitsOf(*bytes), bytes->size());
    if (view.isNull()) {
        delete bytes;
        return {};
    }
    const auto release = [](void *owned) { delete static_cast<QByteArray *>(owned); };
    return QImage(view.constBits(), view.width(), view.height(), view.bytesPerLine(), view.format(), release, bytes);
}

// The large pictures a window shows at once, decoded on another core while
// the program starts (see prepare()): decoded, a picture is painted by
// copying its rows, where one over the bitmap's bytes is converted pixel by
// pixel at every paint. Kept only until the control showing it takes it.
// Only the GUI thread asks for them.
struct Prepared {
    std::future<QHash<QString, QImage>> decoding;
    QHash<QString, QImage> pictures;
};

Prepared &prepared()
{
    static Prepared pictures;
    return pictures;
}

// The picture prepared for the first paint, or a null image; waits for the
// preparation if it is under way.
QImage preparedPicture(const QString &resource, bool take)
{
    Prepared &all = prepared();
    if (all.decoding.valid())
        all.pictures = all.decoding.get();
    return take ? all.pictures.take(resource) : all.pictures.value(resource);
}

// The file shown on a screen of the given ratio, and whether it is the @2x
// variant: on any screen finer than 1, as the 1x bitmap enlarged looks soft
// there (reduced() makes it fit a ratio below 2); at exactly 1 the 1x bitmap
// shows pixel for pixel.
QString fileFor(const QString &resource, qreal devicePixelRatio, bool *doubleSize)
{
    const QString variant = PictureStore::doubleSizeVariant(resource);
    *doubleSize = devicePixelRatio > 1 && DoubleSizePictures::has(variant);
    return *doubleSize ? variant : resource;
}

// The @2x picture made to the screen's ratio where that is below 2, with a
// smooth filter, so that it shows device pixel for pixel; at 2 and above it
// stays as drawn (and Qt enlarges it past 2).
void fitToRatio(QImage &doubleSize, qreal devicePixelRatio)
{
    if (devicePixelRatio >= 2) {
        doubleSize.setDevicePixelRatio(2);
        return;
    }
    const QSize size = (QSizeF(doubleSize.size()) * (devicePixelRatio / 2)).toSize();
    // One format whatever the bitmap's, so that one picture comes out alike
    // from its bytes in place and from a decoded copy.
    doubleSize = doubleSize.convertToFormat(QImage::Format_RGB32)
                     .scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    doubleSize.setDevicePixelRatio(devicePixelRatio);
}

// Pictures reduced for a ratio are kept apart from those shown as drawn.
QString cacheKey(const QString &file, bool doubleSize, qreal devicePixelRatio)
{
    if (!doubleSize || devicePixelRatio >= 2)
        return cacheKey(file);
    return cacheKey(file) + QLatin1Char('@') + QString::number(devicePixelRatio);
}

}  // namespace

namespace PictureStore {

QString doubleSizeVariant(const QString &resource)
{
    const qsizetype dot = resource.lastIndexOf(QLatin1Char('.'));
    const qsizetype slash = resource.lastIndexOf(QLatin1Char('/'));
    const qsizetype end = dot > slash ? dot : resource.size();
    return resource.left(end) + QStringLiteral("@2x") + resource.mid(end);
}

QPixmap pixmap(const QString &resource, qreal devicePixelRatio)
{
    bool doubleSize = false;
    const QString file = fileFor(resource, devicePixelRatio, &doubleSize);
    const QString key = cacheKey(file, doubleSize, devicePixelRatio);
    QPixmap picture;
    if (QPixmapCache::find(key, &picture))
        return picture;
    // The image's only owner, the pixmap takes its pixels over.
    QImage decoded = decode(file);
    if (doubleSize)
        fitToRatio(decoded, devicePixelRatio);
    picture = QPixmap::fromImage(std::move(decoded));
    QPixmapCache::insert(key, picture);
    return picture;
}

void prepare(const QStringList &resources)
{
    QStringList large;
    for (const QString &resource : resources) {
        if (!large.contains(resource) && QResource(resource).uncompressedSize() >= SmallPictureBytes)
            large << resource;
    }
    if (large.isEmpty() || prepared().decoding.valid())
        return;
    prepared().decoding = WorkBeside::start([large] {
        QHash<QString, QImage> pictures;
        for (const QString &resource : large)
            pictures.insert(resource, decode(resource));
        return pictures;
    });
}

QImage image(const QString &resource, qreal devicePixelRatio)
{
    bool doubleSize = false;
    const QString file = fileFor(resource, devicePixelRatio, &doubleSize);
    // The prepared picture goes to the first control that shows it, or
    // away on a screen that shows the @2x variant.
    if (QImage picture = preparedPicture(resource, true); !picture.isNull() && !doubleSize)
        return picture;
    if (QResource(file).uncompressedSize() < SmallPictureBytes)
        return pixmap(resource, devicePixelRatio).toImage();
    QImage picture = overBytes(file);
    if (picture.isNull())
        return pixmap(resource, devicePixelRatio).toImage();
    if (doubleSize)
        fitToRatio(picture, devicePixelRatio);
    return picture;
}

QSize size(const QString &resource)
{
    // Many controls show one picture (the menu's bars): a compressed one is
    // unpacked for its size once.
    static QHash<QString, QSize> known;
    if (const auto found = known.constFind(resource); found != known.constEnd())
        return *found;
    if (const QImage picture = preparedPicture(resource, false); !picture.isNull()) {
        known.insert(resource, picture.size());
        return picture.size();
    }
    const QByteArray bytes = bytesOf(resource);
    QSize header = BitmapFile::size(bitsOf(bytes), bytes.size());
    if (!header.isValid())
        header = QImageReader(resource).size();
    if (!header.isValid())
        header = pixmap(resource).size();
    known.insert(resource, header);
    return header;
}

}  // namespace PictureStore

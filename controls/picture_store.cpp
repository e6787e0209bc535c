#include "picture_store.h"

#include "bitmap_file.h"

#include <QImage>
#include <QImageReader>
#include <QPixmapCache>
#include <QResource>

namespace {

// A picture kept in the pixmap cache, which the application empties when it ends.
QString cacheKey(const QString &resource)
{
    return QStringLiteral("livorada-picture:") + resource;
}

// The program's pictures are bitmaps stored uncompressed, read in place; any
// other picture goes through Qt's image reader.
QImage decode(const QString &resource)
{
    const QResource file(resource);
    if (file.isValid() && file.compressionAlgorithm() == QResource::NoCompression) {
        QImage image = BitmapFile::decode(file.data(), file.size());
        if (!image.isNull())
            return image;
    }
    return QImage(resource);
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
    const QString variant = doubleSizeVariant(resource);
    const bool doubleSize = devicePixelRatio >= 2 && QResource(variant).isValid();
    const QString file = doubleSize ? variant : resource;
    QPixmap picture;
    if (QPixmapCache::find(cacheKey(file), &picture))
        return picture;
    // The image's only owner, the pixmap takes its pixels over.
    picture = QPixmap::fromImage(decode(file));
    if (doubleSize)
        picture.setDevicePixelRatio(2);
    QPixmapCache::insert(cacheKey(file), picture);
    return picture;
}

QSize size(const QString &resource)
{
    const QResource file(resource);
    QSize header;
    if (file.isValid() && file.compressionAlgorithm() == QResource::NoCompression)
        header = BitmapFile::size(file.data(), file.size());
    if (!header.isValid())
        header = QImageReader(resource).size();
    return header.isValid() ? header : pixmap(resource).size();
}

}  // namespace PictureStore

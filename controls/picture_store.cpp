#include "picture_store.h"

#include <QHash>
#include <QImage>
#include <QImageReader>
#include <QPixmapCache>
#include <QResource>
#include <QtEndian>
#include <cstdlib>
#include <future>

namespace {

// Decodings under way, by resource; only the GUI thread touches the table.
QHash<QString, std::shared_future<QImage>> &pending()
{
    static QHash<QString, std::shared_future<QImage>> decodings;
    return decodings;
}

// A picture kept in the pixmap cache, which the application empties when it ends.
QString cacheKey(const QString &resource)
{
    return QStringLiteral("livorada-picture:") + resource;
}

// A bitmap's size from its header, read in place in the (uncompressed)
// resource: no image reader needed on the GUI thread at start.
QSize bitmapHeaderSize(const QString &resource)
{
    const QResource file(resource);
    constexpr qint64 HeaderEnd = 26;  // file header, info header size, width, height
    if (file.compressionAlgorithm() != QResource::NoCompression || file.size() < HeaderEnd)
        return {};
    const uchar *bytes = file.data();
    if (bytes[0] != 'B' || bytes[1] != 'M' || qFromLittleEndian<quint32>(bytes + 14) < 40)
        return {};
    // A negative height is a top-down bitmap.
    return {qFromLittleEndian<qint32>(bytes + 18), std::abs(qFromLittleEndian<qint32>(bytes + 22))};
}

}  // namespace

namespace PictureStore {

void preload(const QStringList &resources)
{
    for (const QString &resource : resources) {
        QPixmap cached;
        if (pending().contains(resource) || QPixmapCache::find(cacheKey(resource), &cached))
            continue;
        pending().insert(resource, std::async(std::launch::async, [resource] { return QImage(resource); }).share());
    }
}

QPixmap pixmap(const QString &resource)
{
    QPixmap picture;
    if (QPixmapCache::find(cacheKey(resource), &picture))
        return picture;
    QImage image = pending().contains(resource) ? pending().take(resource).get() : QImage(resource);
    picture = QPixmap::fromImage(std::move(image));
    QPixmapCache::insert(cacheKey(resource), picture);
    return picture;
}

QSize size(const QString &resource)
{
    QSize header = bitmapHeaderSize(resource);
    if (!header.isValid())
        header = QImageReader(resource).size();
    return header.isValid() ? header : pixmap(resource).size();
}

}  // namespace PictureStore

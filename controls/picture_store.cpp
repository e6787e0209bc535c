#include "picture_store.h"

#include "bitmap_file.h"

#include <QImage>
#include <QImageReader>
#include <QPixmapCache>
#include <QResource>
#include <future>
#include <map>
#include <utility>
#include <vector>

namespace {

// Decodings under way, by resource, and the worker doing them; only the GUI
// thread touches these.
struct Preloads {
    std::map<QString, std::future<QImage>> pending;
    std::future<void> worker;
};

Preloads &preloads()
{
    static Preloads under;
    return under;
}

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

void preload(const QStringList &resources)
{
    Preloads &under = preloads();
    std::vector<std::pair<QString, std::promise<QImage>>> jobs;
    for (const QString &resource : resources) {
        QPixmap cached;
        if (under.pending.contains(resource) || QPixmapCache::find(cacheKey(resource), &cached))
            continue;
        std::promise<QImage> promise;
        under.pending.emplace(resource, promise.get_future());
        jobs.emplace_back(resource, std::move(promise));
    }
    if (jobs.empty())
        return;
    // One worker decodes them in the order given, which is the order the
    // window shows them in; an earlier worker finishes first. Each image
    // leaves the worker as soon as it is made.
    if (under.worker.valid())
        under.worker.wait();
    under.worker = std::async(std::launch::async, [jobs = std::move(jobs)]() mutable {
        for (auto &[resource, promise] : jobs)
            promise.set_value(decode(resource));
    });
}

QPixmap pixmap(const QString &resource)
{
    QPixmap picture;
    if (QPixmapCache::find(cacheKey(resource), &picture))
        return picture;
    Preloads &under = preloads();
    QImage image;
    if (const auto decoding = under.pending.find(resource); decoding != under.pending.end()) {
        image = decoding->second.get();
        under.pending.erase(decoding);
    } else {
        image = decode(resource);
    }
    // The image's only owner, the pixmap takes its pixels over.
    picture = QPixmap::fromImage(std::move(image));
    QPixmapCache::insert(cacheKey(resource), picture);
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

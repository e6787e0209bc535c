/*
 * Reads uncompressed 24-bit BMP images from memory. One header check works out where the pixel
 * rows lie, and the public functions all start from it, returning an empty result when it refuses
 * the bytes. Pixels are then either copied into a new image or used where they are.
 */
#include "bitmap_file.h"

#include <QtEndian>
#include <cstdlib>
#include <optional>

namespace {

constexpr qsizetype FileHeaderSize = 14;
constexpr quint32 InfoHeaderSize = 40;  // BITMAPINFOHEADER; later versions only add fields

struct Layout {
    int width;
    int height;
    bool bottomUp;
    qsizetype pixelsAt;
    qsizetype stride;
};

std::optional<Layout> layoutOf(const uchar *bytes, qsizetype length)
{
    if (!bytes || length < FileHeaderSize + qsizetype(InfoHeaderSize) || bytes[0] != 'B' || bytes[1] != 'M')
        return std::nullopt;
    const quint32 pixelsAt = qFromLittleEndian<quint32>(bytes + 10);
    const quint32 infoSize = qFromLittleEndian<quint32>(bytes + 14);
    const qint32 width = qFromLittleEndian<qint32>(bytes + 18);
    const qint32 height = qFromLittleEndian<qint32>(bytes + 22);
    const quint16 planes = qFromLittleEndian<quint16>(bytes + 26);
    const quint16 bitsPerPixel = qFromLittleEndian<quint16>(bytes + 28);
    const quint32 compression = qFromLittleEndian<quint32>(bytes + 30);
    // Checking the height against this also keeps the lowest qint32, which has no positive
    // counterpart, away from std::abs below.
    constexpr qint32 Largest = 1 << 15;
    if (infoSize < InfoHeaderSize || planes != 1 || bitsPerPixel != 24 || compression != 0 || width <= 0
        || width > Largest || height == 0 || height < -Largest || height > Largest)
        return std::nullopt;
    // Rows are padded to a multiple of four bytes: a width of 5 needs 15 bytes and gets a stride
    // of 16. A positive height means the bottom row is stored first.
    const Layout layout{width, std::abs(height), height > 0, qsizetype(pixelsAt), (qsizetype(width) * 3 + 3) & ~qsizetype(3)};
    // The offset is held within the length before the subtraction, so the remainder is never
    // negative. Every row, the last included, must have its full stride.
    if (layout.pixelsAt < FileHeaderSize + qsizetype(infoSize) || layout.pixelsAt > length
        || (length - layout.pixelsAt) / layout.stride < layout.height)
        return std::nullopt;
    return layout;
}

}  // namespace

namespace BitmapFile {

QSize size(const uchar *bytes, qsizetype length)
{
    const std::optional<Layout> layout = layoutOf(bytes, length);
    return layout ? QSize(layout->width, layout->height) : QSize();
}

QImage decode(const uchar *bytes, qsizetype length)
{
    const std::optional<Layout> layout = layoutOf(bytes, length);
    if (!layout)
        return {};
    QImage image(layout->width, layout->height, QImage::Format_RGB32);
    if (image.isNull())
        return {};
    for (int y = 0; y < layout->height; ++y) {
        // With three rows stored bottom up, y = 0 reads file row 2.
        const int fileRow = layout->bottomUp ? layout->height - 1 - y : y;
        const uchar *from = bytes + layout->pixelsAt + fileRow * layout->stride;
        auto *to = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < layout->width; ++x, from += 3)
            to[x] = qRgb(from[2], from[1], from[0]);
    }
    return image;
}

// The image borrows the caller's bytes, which must outlive it and any copies sharing them.
// Bottom-up files give a null image, since the rows are taken in file order.
QImage inPlace(const uchar *bytes, qsizetype length)
{
    const std::optional<Layout> layout = layoutOf(bytes, length);
    if (!layout || layout->bottomUp)
        return {};
    return QImage(bytes + layout->pixelsAt, layout->width, layout->height, layout->stride, QImage::Format_BGR888);
}

}  // namespace BitmapFile

/*
 * Turns drawn images and name lists into file bytes in memory, then compares those bytes with a
 * folder and writes only what differs. An image that cannot be encoded comes out as empty bytes,
 * which writeOrCheck reports as a failure, leaving the file on disk alone. The comparison is byte
 * for byte, so the encoders have to give the same bytes for the same input on each run.
 */
#include "picture_files.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QtEndian>

#include <cstdio>
#include <cstring>

namespace {

QByteArray encode(const QImage &image, const char *format)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (!image.save(&buffer, format))
        return {};
    return bytes;
}

// A file that is there but cannot be opened counts as missing; the flag also tells a missing file
// from an empty one.
QByteArray readFile(const QString &path, bool *exists)
{
    QFile file(path);
    *exists = file.open(QIODevice::ReadOnly);
    return *exists ? file.readAll() : QByteArray();
}

}  // namespace

QByteArray encodeBitmap(const QImage &image)
{
    // Rows top-down (a negative height), each padded to four bytes: the
    // program can then show the pixels in place, as they lie in its resources.
    const QImage flat = image.convertToFormat(QImage::Format_BGR888);
    if (flat.isNull())
        return {};
    constexpr quint32 HeadersSize = 14 + 40;
    // Rounds a row up to four bytes: 681 pixels take 2043 bytes and are stored in 2044.
    const qsizetype stride = (qsizetype(flat.width()) * 3 + 3) & ~qsizetype(3);
    const quint32 pixelsSize = quint32(stride * flat.height());
    // Zero filling settles the row padding and the header fields not set below, among them
    // compression, where 0 means plain pixels.
    QByteArray bytes(qsizetype(HeadersSize + pixelsSize), '\0');
    auto *at = reinterpret_cast<uchar *>(bytes.data());
    at[0] = 'B';
    at[1] = 'M';
    qToLittleEndian<quint32>(HeadersSize + pixelsSize, at + 2);
    qToLittleEndian<quint32>(HeadersSize, at + 10);
    qToLittleEndian<quint32>(40, at + 14);
    qToLittleEndian<qint32>(flat.width(), at + 18);
    qToLittleEndian<qint32>(-flat.height(), at + 22);
    qToLittleEndian<quint16>(1, at + 26);   // planes
    qToLittleEndian<quint16>(24, at + 28);  // bits a pixel
    qToLittleEndian<quint32>(pixelsSize, at + 34);
    // 72 dots an inch, as Qt's own writer states it
    qToLittleEndian<qint32>(2835, at + 38);
    qToLittleEndian<qint32>(2835, at + 42);
    // Copies the pixels alone, since QImage's own row padding has no defined content and could
    // make the output vary.
    for (int y = 0; y < flat.height(); ++y)
        std::memcpy(at + HeadersSize + y * stride, flat.constScanLine(y), size_t(flat.width()) * 3);
    return bytes;
}

QByteArray encodePng(const QImage &image)
{
    return encode(image.convertToFormat(QImage::Format_ARGB32), "PNG");
}

QByteArray encodeResourceList(const QStringList &names)
{
    QByteArray out = "<!DOCTYPE RCC>\n<RCC version=\"1.0\">\n<qresource prefix=\"/assets\">\n";
    for (const QString &name : names)
        out += "    <file>" + name.toUtf8() + "</file>\n";
    out += "</qresource>\n</RCC>\n";
    return out;
}

bool writeOrCheck(const QString &folder, const std::vector<PictureFile> &files, bool checkOnly)
{
    const QDir dir(folder);
    int stale = 0;
    bool ok = true;
    for (const PictureFile &file : files) {
        const QString path = dir.filePath(file.name);
        if (file.bytes.isEmpty()) {
            std::fprintf(stderr, "generate_artwork: cannot encode %s\n", qPrintable(file.name));
            ok = false;
            continue;
        }
        bool exists = false;
        if (readFile(path, &exists) == file.bytes && exists)
            continue;
        if (checkOnly) {
            std::fprintf(stderr, "generate_artwork: %s %s\n", qPrintable(path),
                         exists ? "differs from what the generator draws" : "is missing");
            ++stale;
            continue;
        }
        QFile out(path);
        // The order matters: a name such as icons/history_window.png needs its subfolder before
        // the open, and flush brings out errors that a buffered write can hide. After a failure
        // the remaining files are still tried.
        if (!QDir().mkpath(QFileInfo(path).path()) || !out.open(QIODevice::WriteOnly | QIODevice::Truncate)
            || out.write(file.bytes) != file.bytes.size() || !out.flush()) {
            std::fprintf(stderr, "generate_artwork: cannot write %s\n", qPrintable(path));
            ok = false;
            continue;
        }
        std::printf("wrote %s\n", qPrintable(file.name));
    }
    if (stale > 0) {
        std::fprintf(stderr,
                     "generate_artwork: %d of %zu files in %s are not what the generator draws; "
                     "run it without --check to remake them and commit the result\n",
                     stale, files.size(), qPrintable(folder));
    }
    // stale rises only in a check, so after a writing run the result hangs on ok alone.
    return ok && stale == 0;
}

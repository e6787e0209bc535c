#include "picture_files.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cstdio>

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

QByteArray readFile(const QString &path, bool *exists)
{
    QFile file(path);
    *exists = file.open(QIODevice::ReadOnly);
    return *exists ? file.readAll() : QByteArray();
}

}  // namespace

QByteArray encodeBitmap(const QImage &image)
{
    QImage flat = image.convertToFormat(QImage::Format_RGB888);
    flat.setDevicePixelRatio(1);  // a bitmap file has no scale of its own
    return encode(flat, "BMP");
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
        if (!QDir().mkpath(QFileInfo(path).path()) || !out.open(QIODevice::WriteOnly | QIODevice::Truncate)
            || out.write(file.bytes) != file.bytes.size() || !out.flush()) {
            std::fprintf(stderr, "generate_artwork: cannot write %s\n", qPrintable(path));
            ok = false;
            continue;
        }
        std::printf("wrote %s\n", qPrintable(file.name));
    }
    if (stale > 0)
        std::fprintf(stderr,
                     "generate_artwork: %d of %zu files in %s are not what the generator draws; "
                     "run it without --check to remake them and commit the result\n",
                     stale, files.size(), qPrintable(folder));
    return ok && stale == 0;
}

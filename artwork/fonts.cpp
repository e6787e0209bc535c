/*
 * Limits the artwork's lettering to a fixed set of font files. The environment is set first, load
 * then registers the six files with Qt, and after that sans and serif can ask for them by family
 * name. The latter two share one helper, so size, weight and the ban on font merging are handled
 * in one place.
 */
#include "fonts.h"

#include <QDir>
#include <QFontDatabase>

namespace {

const char *const FontFiles[] = {
    "LiberationSans-Regular.ttf",  "LiberationSans-Bold.ttf",  "LiberationSerif-Regular.ttf",
    "LiberationSerif-Bold.ttf",    "LiberationSerif-Italic.ttf", "LiberationSerif-BoldItalic.ttf",
};

QFont liberation(const char *family, int pixels, bool bold, bool italic)
{
    QFont f(QString::fromLatin1(family));
    f.setPixelSize(pixels);
    f.setBold(bold);
    f.setItalic(italic);
    // A character the font lacks stays missing rather than coming from another font.
    f.setStyleStrategy(QFont::StyleStrategy(QFont::PreferAntialias | QFont::NoFontMerging));
    return f;
}

}  // namespace

namespace ArtworkFonts {

void useOwnConfiguration(const QByteArray &configFile)
{
    qputenv("FONTCONFIG_FILE", configFile);
    // Neither the user's nor the system's font folders or settings.
    qunsetenv("FONTCONFIG_PATH");
    qunsetenv("FONTCONFIG_SYSROOT");
}

// Stops at the first file Qt refuses, so files before it stay registered. The error pointer is
// written without a check and must be valid.
bool load(const QString &folder, QString *error)
{
    const QDir dir(folder);
    for (const char *name : FontFiles) {
        const QString path = dir.filePath(QString::fromLatin1(name));
        if (QFontDatabase::addApplicationFont(path) < 0) {
            *error = QStringLiteral("cannot load the font file %1").arg(path);
            return false;
        }
    }
    return true;
}

}  // namespace ArtworkFonts

QFont sans(int pixels, bool bold)
{
    return liberation("Liberation Sans", pixels, bold, false);
}

QFont serif(int pixels, bool bold, bool italic)
{
    return liberation("Liberation Serif", pixels, bold, italic);
}

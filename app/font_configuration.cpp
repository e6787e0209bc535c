/*
 * Loads fontconfig's configuration and fonts, then groups the installed Liberation faces by family
 * and style to find files outdated by a newer version. If there are some, a second configuration
 * is loaded with a rule that rejects them, and it takes the first one's place. Whichever is left
 * becomes the process's current configuration. A failure in the second load costs only the
 * filtering: the first configuration is then used unchanged.
 */
#include "font_configuration.h"

#include <QByteArray>
#include <QHash>
#include <QList>
#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <utility>

namespace {

struct Face {
    QByteArray file;
    int version = 0;
};

QByteArray stringOf(FcPattern *font, const char *object)
{
    FcChar8 *value = nullptr;
    // Only the first value is taken, and it is copied because the string belongs to the pattern.
    if (FcPatternGetString(font, object, 0, &value) != FcResultMatch)
        return {};
    return QByteArray(reinterpret_cast<const char *>(value));
}

// The files of the Liberation faces of which a newer version is listed too.
QList<QByteArray> olderLiberationFiles(FcConfig *config)
{
    QHash<QByteArray, QList<Face>> faces;  // by family and style
    const FcFontSet *fonts = FcConfigGetFonts(config, FcSetSystem);
    for (int i = 0; fonts && i < fonts->nfont; ++i) {
        FcPattern *font = fonts->fonts[i];
        const QByteArray family = stringOf(font, FC_FAMILY);
        int version = 0;
        if (!family.startsWith("Liberation ") || FcPatternGetInteger(font, FC_FONTVERSION, 0, &version) != FcResultMatch)
            continue;
        // The line feed keeps family and style apart, so that two different pairs cannot run
        // together into one key.
        faces[family + '\n' + stringOf(font, FC_STYLE)].append({stringOf(font, FC_FILE), version});
    }
    QList<QByteArray> older;
    for (const QList<Face> &versions : std::as_const(faces)) {
        int newest = 0;
        for (const Face &face : versions)
            newest = std::max(newest, face.version);
        for (const Face &face : versions) {
            // Faces that share the newest version all stay: of versions 3, 5 and 5, only the file
            // of 3 is listed.
            if (face.version < newest && !face.file.isEmpty())
                older.append(face.file);
        }
    }
    return older;
}

QByteArray xmlEscaped(const QByteArray &text)
{
    // A file name may hold characters that are markup in XML; a bare ampersand in a folder's name
    // would make the whole rule unreadable.
    QByteArray escaped;
    for (const char c : text) {
        switch (c) {
        case '&': escaped += "&amp;"; break;
        case '<': escaped += "&lt;"; break;
        case '>': escaped += "&gt;"; break;
        default: escaped += c;
        }
    }
    return escaped;
}

// The machine's configuration with a rule that rejects exactly those files.
FcConfig *configurationWithout(const QList<QByteArray> &files)
{
    QByteArray rule = "<?xml version=\"1.0\"?>\n<fontconfig><selectfont><rejectfont>";
    for (const QByteArray &file : files)
        rule += "<pattern><patelt name=\"file\"><string>" + xmlEscaped(file) + "</string></patelt></pattern>";
    rule += "</rejectfont></selectfont></fontconfig>\n";
    // The rule has to be loaded before the fonts are built, because fontconfig applies rejections
    // while it gathers the font files.
    FcConfig *config = FcConfigCreate();
    // No file name: the one FcInit reads (FONTCONFIG_FILE, or fonts.conf).
    if (!config || !FcConfigParseAndLoad(config, nullptr, FcTrue)
        || !FcConfigParseAndLoadFromMemory(config, reinterpret_cast<const FcChar8 *>(rule.constData()), FcTrue)
        || !FcConfigBuildFonts(config)) {
        if (config)
            FcConfigDestroy(config);
        return nullptr;
    }
    return config;
}

}  // namespace

void readFontConfiguration()
{
    FcConfig *config = FcInitLoadConfigAndFonts();
    if (!config) {
        // Without a loaded configuration there is nothing to filter, so fontconfig's usual start
        // is left to do what it can.
        FcInit();
        return;
    }
    const QList<QByteArray> older = olderLiberationFiles(config);
    if (!older.isEmpty()) {
        if (FcConfig *without = configurationWithout(older)) {
            FcConfigDestroy(config);
            config = without;
        }
    }
    // The current configuration holds a reference of its own.
    FcConfigSetCurrent(config);
    FcConfigDestroy(config);
}

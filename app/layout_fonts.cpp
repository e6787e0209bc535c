/*
 * Asks fontconfig which font it would give for the layout's family, and on request loads the fonts
 * the program carries and substitutes them for it. The check uses fontconfig alone, while the
 * loading goes through Qt's font database and so needs the application object.
 */
#include "layout_fonts.h"

#include "control_spec.h"
#include "program_file.h"
#include "resource_file.h"

#include <QCoreApplication>
#include <QFile>
#include <QFont>
#include <QFontDatabase>
#include <QStringList>
#include <fontconfig/fontconfig.h>
#include <cstring>

namespace {

// Fonts drawn to Times New Roman's metrics; fontconfig maps the name to them.
constexpr const char *SameMetrics[] = {"Times New Roman", "Liberation Serif", "Tinos"};

constexpr const char *BroughtFamily = "Liberation Serif";
constexpr const char *BroughtFiles[] = {":/fonts/LiberationSerif-Regular.ttf", ":/fonts/LiberationSerif-Bold.ttf"};

}  // namespace

bool layoutFamilyMissing()
{
    FcPattern *pattern = FcPatternCreate();
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8 *>(LayoutFontFamily));
    // These two steps apply the configured aliases and defaults, which FcFontMatch expects to have
    // been done.
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    FcPattern *match = FcFontMatch(nullptr, pattern, &result);
    bool missing = true;
    FcChar8 *family = nullptr;
    // Fontconfig answers with the nearest font even when nothing suitable is installed, so a match
    // alone proves nothing and its family name has to be compared. That name belongs to match and
    // is read before match is destroyed.
    if (match && FcPatternGetString(match, FC_FAMILY, 0, &family) == FcResultMatch) {
        for (const char *same : SameMetrics)
            missing = missing && std::strcmp(reinterpret_cast<const char *>(family), same) != 0;
    }
    if (match)
        FcPatternDestroy(match);
    FcPatternDestroy(pattern);
    return missing;
}

void useBroughtLayoutFonts()
{
    // Beside the program file, whatever its folder's name.
    const QString program = programFilePath();
    const QString folder = program.isEmpty() ? QCoreApplication::applicationDirPath() + u'/'
                                             : program.left(program.lastIndexOf(u'/') + 1);
    // Registering comes first: the ":/fonts/" paths below lead into this resource file. A font
    // that cannot be opened is skipped.
    registerResourceFile(folder + QLatin1String(BroughtFontsFile));
    for (const char *name : BroughtFiles) {
        QFile file(QString::fromLatin1(name));
        if (file.open(QIODevice::ReadOnly))
            QFontDatabase::addApplicationFontFromData(file.readAll());
    }
    // Whatever the machine's fontconfig rules say about the name.
    QFont::insertSubstitution(QString::fromLatin1(LayoutFontFamily), QString::fromLatin1(BroughtFamily));
}

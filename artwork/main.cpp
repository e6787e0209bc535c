// Draws every picture of the program and writes them, together with the
// resource lists assets.qrc (the pictures a screen at 100 % shows, and the
// icons) and pictures@2x.qrc (their @2x variants), into one folder (by default the assets folder of
// the source tree); with --check it only compares them with what is there.
// The output depends on nothing but these sources and the Liberation font
// files, loaded by path under a font configuration of the generator's own.
//
// Window pictures are 24-bit BMP files, each also drawn at twice the scale as
// NAME@2x.bmp for screens of a device pixel ratio of 2; the program's icons
// are PNG files.

#include "fonts.h"
#include "painting.h"
#include "picture_files.h"
#include "pictures.h"

#include <QGuiApplication>
#include <QStringList>

#include <cstdio>
#include <functional>
#include <vector>

#ifndef ARTWORK_DEFAULT_DIR
#define ARTWORK_DEFAULT_DIR "assets"
#endif
#ifndef ARTWORK_FONTCONFIG_FILE
#define ARTWORK_FONTCONFIG_FILE "fontconfig.conf"
#endif

namespace {

struct Bitmap {
    const char *name;  // without ".bmp"
    std::function<QImage(int scale)> draw;
};

std::vector<Bitmap> bitmaps()
{
    using IconState::Lit, IconState::Rest;
    return {
        {"background", drawBackground},
        {"bar_orange", [](int s) { return drawMenuBar(Palette::barOrange, s); }},
        {"bar_yellow", [](int s) { return drawMenuBar(Palette::barYellow, s); }},
        {"bar_green", [](int s) { return drawMenuBar(Palette::barGreen, s); }},
        {"exit_rest", [](int s) { return drawExitIcon(Rest, s); }},
        {"contacts_rest", [](int s) { return drawContactsIcon(Rest, s); }},
        {"history_rest", [](int s) { return drawHistoryIcon(Rest, s); }},
        {"exit_lit", [](int s) { return drawExitIcon(Lit, s); }},
        {"contacts_lit", [](int s) { return drawContactsIcon(Lit, s); }},
        {"history_lit", [](int s) { return drawHistoryIcon(Lit, s); }},
        {"topic1_aims", drawAimsPoster},
        {"backdrop", drawFormBackdrop},
        {"photo", drawPhoto},
        {"attach", drawAttachGlyph},
        {"mail", drawMailGlyph},
        {"site", drawSiteGlyph},
        {"sender_backdrop", drawSenderBackdrop},
        {"history_backdrop", drawHistoryBackdrop},
        {"history_picture", drawHistoryPicture},
    };
}

std::vector<PictureFile> drawEverything()
{
    std::vector<PictureFile> files;
    for (const Bitmap &bitmap : bitmaps()) {
        const QString name = QString::fromLatin1(bitmap.name);
        files.push_back({name + QStringLiteral(".bmp"), encodeBitmap(bitmap.draw(1))});
        files.push_back({name + QStringLiteral("@2x.bmp"), encodeBitmap(bitmap.draw(2))});
    }
    for (int s : {16, 22, 24, 32, 48, 64, 128, 256})
        files.push_back({QStringLiteral("icons/livorada_%1.png").arg(s), encodePng(drawAppIcon(s))});
    files.push_back({QStringLiteral("icons/history_window.png"), encodePng(drawHistoryWindowIcon())});
    files.push_back({QStringLiteral("icons/sender_window.png"), encodePng(drawSenderWindowIcon())});

    QStringList names, doubleSizeNames;
    for (const PictureFile &file : files)
        (file.name.endsWith(QLatin1String("@2x.bmp")) ? doubleSizeNames : names) << file.name;
    files.push_back({QStringLiteral("assets.qrc"), encodeResourceList(names)});
    files.push_back({QStringLiteral("pictures@2x.qrc"), encodeResourceList(doubleSizeNames)});
    return files;
}

}  // namespace

int main(int argc, char *argv[])
{
    ArtworkFonts::useOwnConfiguration(ARTWORK_FONTCONFIG_FILE);
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);

    QStringList args = app.arguments().mid(1);
    const bool checkOnly = args.removeAll(QStringLiteral("--check")) > 0;
    if (args.size() > 1 || (!args.isEmpty() && args.first().startsWith(QLatin1Char('-')))) {
        std::fprintf(stderr, "usage: generate_artwork [--check] [ASSETS_FOLDER]\n");
        return 2;
    }
    const QString folder = args.isEmpty() ? QStringLiteral(ARTWORK_DEFAULT_DIR) : args.first();

    QString error;
    if (!ArtworkFonts::load(QStringLiteral(ARTWORK_FONT_DIR), &error)) {
        std::fprintf(stderr, "generate_artwork: %s (the Liberation fonts: install fonts-liberation2 on Debian 12, fonts-liberation on 13 and later, and configure the build again)\n", qPrintable(error));
        return 1;
    }
    return writeOrCheck(folder, drawEverything(), checkOnly) ? 0 : 1;
}

// The layout's Times New Roman is Liberation Serif, whether the machine has it
// installed or not: where fontconfig finds nothing of those metrics (a set-up
// with DejaVu only) the program brings its own copy; where it does, nothing
// is added. Run with the system's fonts, with both versions of Liberation
// (LIVORADA_FONTS_BOTH) and with DejaVu only (FONTCONFIG_FILE);
// LIVORADA_FONTS_BROUGHT says which the run expects.
#include "control_spec.h"
#include "font_warm_up.h"
#include "livorada_application.h"

#include <QFile>
#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QRawFont>
#include <QTest>
#include <fontconfig/fontconfig.h>

#include <algorithm>

namespace {

// Liberation Serif's own file, from the folder the build found it in.
QRawFont liberation(int pixelSize, bool bold)
{
    QFile file(QStringLiteral(LIVORADA_LIBERATION_DIR "/") + (bold ? "LiberationSerif-Bold.ttf" : "LiberationSerif-Regular.ttf"));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QRawFont(file.readAll(), pixelSize, QFont::PreferNoHinting);
}

// The versions of the Liberation Serif faces a font configuration lists.
QList<int> serifVersions(FcConfig *config)
{
    FcPattern *pattern = FcPatternCreate();
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8 *>("Liberation Serif"));
    FcObjectSet *objects = FcObjectSetBuild(FC_FONTVERSION, nullptr);
    FcFontSet *faces = FcFontList(config, pattern, objects);
    QList<int> versions;
    for (int i = 0; faces && i < faces->nfont; ++i) {
        int version = 0;
        if (FcPatternGetInteger(faces->fonts[i], FC_FONTVERSION, 0, &version) == FcResultMatch)
            versions << version;
    }
    if (faces)
        FcFontSetDestroy(faces);
    FcObjectSetDestroy(objects);
    FcPatternDestroy(pattern);
    return versions;
}

QFont layoutFont(int pixelSize, bool bold)
{
    QFont font(QString::fromLatin1(LayoutFontFamily));
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

}  // namespace

class LayoutFontsTest : public QObject {
    Q_OBJECT

private slots:
    void broughtOnlyWhereMissing()
    {
        const bool brought = qEnvironmentVariableIntValue("LIVORADA_FONTS_BROUGHT") == 1;
        QCOMPARE(!QFont::substitutes(QString::fromLatin1(LayoutFontFamily)).isEmpty(), brought);
    }

    // Of two versions of Liberation installed, the program lists the newer
    // alone, so that Qt cannot draw with the older (Debian 12's 1.07).
    void olderLiberationLeftOut()
    {
        if (qEnvironmentVariableIntValue("LIVORADA_FONTS_BOTH") != 1)
            QSKIP("a run with one version of Liberation");
        FcConfig *machine = FcInitLoadConfigAndFonts();  // read afresh, as fontconfig has it
        QVERIFY(machine);
        const QList<int> installed = serifVersions(machine);
        FcConfigDestroy(machine);
        QVERIFY(!installed.isEmpty());
        const int newest = *std::max_element(installed.cbegin(), installed.cend());
        QVERIFY2(newest >= 2 << 16, "no Liberation 2");
        const QList<int> listed = serifVersions(FcConfigGetCurrent());
        QCOMPARE(listed.size(), installed.count(newest));
        QCOMPARE(listed.count(newest), listed.size());
        if (installed.count(newest) == installed.size())
            QSKIP("only Liberation 2 installed (from Debian 13 on there is no other)");
    }

    void layoutInLiberationSerif_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("pixelSize");
        QTest::addColumn<bool>("bold");
        // Texts of the layout, at their sizes.
        QTest::newRow("menu caption") << "Молодёжь и школы" << 17 << true;
        QTest::newRow("heading") << "Ливорада инициативной группы \"Тарвелия\"" << 21 << true;
        QTest::newRow("join button") << "Отправить обычной почтой" << 16 << true;
        QTest::newRow("chooser title") << "Выберите и откройте документ из следующего списка тем:" << 32 << false;
        QTest::newRow("Latin") << "Email" << 19 << false;
    }
    void layoutInLiberationSerif()
    {
        QFETCH(QString, text);
        QFETCH(int, pixelSize);
        QFETCH(bool, bold);
        const QFont font = layoutFont(pixelSize, bold);
        const QFontInfo used(font);
        QCOMPARE(used.family(), QStringLiteral("Liberation Serif"));
        QCOMPARE(used.bold(), bold);
        // The very font: its outlines and advances are the file's, so every
        // label's width is Liberation Serif's.
        const QRawFont drawn = QRawFont::fromFont(font);
        const QRawFont file = liberation(pixelSize, bold);
        QVERIFY(file.isValid());
        for (const char *table : {"glyf", "hmtx", "kern", "GPOS"})
            QVERIFY2(drawn.fontTable(table) == file.fontTable(table), table);
        qreal fileAdvance = 0;
        for (const QPointF &step : file.advancesForGlyphIndexes(file.glyphIndexesForString(text)))
            fileAdvance += step.x();
        QVERIFY(fileAdvance > 0);
        QCOMPARE(drawn.glyphIndexesForString(text), file.glyphIndexesForString(text));
        // Measured text differs from the sum of advances only by kerning.
        QVERIFY(qAbs(QFontMetricsF(font).horizontalAdvance(text) - fileAdvance) < text.size() * 0.25);
    }
};

int main(int argc, char *argv[])
{
    // The program's own start: the font configuration is read, and the fonts
    // brought where needed, as the application object is made.
    FontWarmUp fonts;
    LivoradaApplication application(argc, argv, fonts);
    LayoutFontsTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_layout_fonts.moc"

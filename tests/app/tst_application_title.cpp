// The program's title comes from its file's name.
#include "application_title.h"

#include <QTest>

// Each row pairs a program path with its expected title. The function is called directly, so no
// application object is needed.
class ApplicationTitleTest : public QObject {
    Q_OBJECT

private slots:
    void titleFromFileName_data()
    {
        QTest::addColumn<QString>("programFile");
        QTest::addColumn<QString>("title");
        QTest::newRow("as built") << "/opt/livorada/Livorada" << "Livorada";
        QTest::newRow("upper case after the first") << "/usr/lib/livorada/LIVORADA" << "Livorada";
        QTest::newRow("first letter keeps its case") << "/tmp/livorada" << "livorada";
        QTest::newRow("mixed") << "/tmp/LiVoRaDa" << "Livorada";
        QTest::newRow("cut before the first dot") << "/tmp/Livorada.bin.old" << "Livorada";
        // The dot must be looked for after the last slash, or the folder's dot would cut the path.
        QTest::newRow("dot in the folder only") << "/home/x/my.programs/Livorada" << "Livorada";
        QTest::newRow("no folder") << "Livorada" << "Livorada";
        QTest::newRow("Cyrillic") << "/tmp/ЛИВОРАДА" << "Ливорада";
        // Nothing stands before the first dot of the file name, so the title is empty.
        QTest::newRow("leading dot") << "/tmp/.Livorada" << "";
        QTest::newRow("blanks kept") << "/tmp/My Brochure" << "My brochure";
        QTest::newRow("first character outside the basic plane") << "/tmp/𝔏IVORADA" << "𝔏ivorada";
    }
    void titleFromFileName()
    {
        QFETCH(QString, programFile);
        QFETCH(QString, title);
        QCOMPARE(applicationTitle(programFile), title);
    }
};

QTEST_APPLESS_MAIN(ApplicationTitleTest)
#include "tst_application_title.moc"

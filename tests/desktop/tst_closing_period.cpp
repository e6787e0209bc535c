/*
 * Checks, one table row per call, that withClosingPeriod() appends a period just when the last
 * character's code is above the period's own, U+002E. An empty text stays empty, and no
 * application object is needed.
 */
#include "desktop/closing_period.h"

#include <QTest>

class ClosingPeriodTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void addsPeriodAfterCharactersSortingAfterIt_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected");

        QTest::newRow("letter") << "x" << "x.";
        QTest::newRow("period already") << "x." << "x.";
        QTest::newRow("exclamation mark") << "x!" << "x!";
        QTest::newRow("closing parenthesis") << "x)" << "x)";
        QTest::newRow("comma") << "x," << "x,";
        // The hyphen is U+002D, one below the period, and the slash U+002F, one above: together
        // these two rows pin the limit from both sides.
        QTest::newRow("hyphen") << "x-" << "x-";
        QTest::newRow("slash sorts after the period") << "x/" << "x/.";
        QTest::newRow("digit") << "Ошибка 5" << "Ошибка 5.";
        QTest::newRow("question mark") << "x?" << "x?.";
        QTest::newRow("blank") << "x " << "x ";
        QTest::newRow("empty") << "" << "";
        QTest::newRow("Cyrillic letter") << "Не удалось открыть файл" << "Не удалось открыть файл.";
        QTest::newRow("only the last character counts") << "a.b" << "a.b.";
    }
    void addsPeriodAfterCharactersSortingAfterIt()
    {
        QFETCH(QString, text);
        QFETCH(QString, expected);
        QCOMPARE(withClosingPeriod(text), expected);
    }
};

QTEST_APPLESS_MAIN(ClosingPeriodTest)
#include "tst_closing_period.moc"

/*
 * Feeds raw title bytes and plain strings to the title functions and compares the text that comes
 * back. Qt Test runs each test once for every row of the `_data` function of the same name,
 * fetching the columns by name, so names and types must agree between the two. The functions need
 * no X server or application object here, only bytes and a flag.
 */
#include "desktop/window_title.h"

#include <QTest>

namespace {

QString repeated(const QString &piece, int times)
{
    QString text;
    for (int i = 0; i < times; ++i)
        text += piece;
    return text;
}

}  // namespace

class WindowTitleTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void netWmNameIsUtf8_data()
    {
        QTest::addColumn<QByteArray>("value");
        QTest::addColumn<QString>("expected");

        QTest::newRow("ASCII") << QByteArray("Livorada") << "Livorada";
        QTest::newRow("Cyrillic") << QString("Ливорада").toUtf8() << "Ливорада";
        QTest::newRow("empty") << QByteArray() << "";
        QTest::newRow("cut to 127 characters")
            << repeated("Ж", 200).toUtf8() << repeated("Ж", 127);
        // The limit counts characters, not bytes: 127 of these take 254 bytes and must all
        // survive.
        QTest::newRow("127 characters stay whole")
            << repeated("я", 127).toUtf8() << repeated("я", 127);
        // Each of these is two QChars, so the expected text is 254 QChars long.
        QTest::newRow("characters beyond UTF-16 count once")
            << repeated("😀", 130).toUtf8() << repeated("😀", 127);
    }
    void netWmNameIsUtf8()
    {
        QFETCH(QByteArray, value);
        QFETCH(QString, expected);
        QCOMPARE(titleFromNetWmName(value), expected);
    }

    void wmNameIsUtf8WhenValidElseLatin1_data()
    {
        QTest::addColumn<QByteArray>("value");
        QTest::addColumn<bool>("truncated");
        QTest::addColumn<QString>("expected");

        QTest::newRow("ASCII") << QByteArray("Livorada") << false << "Livorada";
        QTest::newRow("valid UTF-8") << QString("Ливорада").toUtf8() << false << "Ливорада";
        QTest::newRow("Latin-1") << QByteArray("Caf\xe9 cr\xe8me") << false << "Café crème";
        // C3 A9 alone would be valid UTF-8, but the final E9 opens a sequence that never
        // continues, so the whole value is read as Latin-1.
        QTest::newRow("Latin-1 that starts like UTF-8")
            << QByteArray("\xc3\xa9t\xe9") << false << "Ã©té";
        QTest::newRow("complete value ending inside a character")
            << QByteArray("ab\xd0") << false << "abÐ";
        // The flag changes the reading: here the dangling D0 is dropped and D0 96 stays UTF-8,
        // while in the row above it makes the value Latin-1.
        QTest::newRow("truncated value ending inside a character")
            << QByteArray("\xd0\x96\xd0") << true << "Ж";
        QTest::newRow("cut to 127 characters")
            << repeated("x", 150).toLatin1() << false << repeated("x", 127);
        QTest::newRow("Latin-1 cut to 127 characters")
            << repeated(QString(QChar(0xE9)), 150).toLatin1() << false << repeated("é", 127);
    }
    void wmNameIsUtf8WhenValidElseLatin1()
    {
        QFETCH(QByteArray, value);
        QFETCH(bool, truncated);
        QFETCH(QString, expected);
        QCOMPARE(titleFromWmName(value, truncated), expected);
    }

    void firstCodePointsNeverSplitsAPair_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("expected");

        QTest::newRow("shorter") << "abc" << 5 << "abc";
        QTest::newRow("longer") << "abcdef" << 3 << "abc";
        // Two code points are three QChars here; cutting at two QChars would leave half a pair.
        QTest::newRow("pair at the cut") << "a😀b" << 2 << "a😀";
        QTest::newRow("pair after the cut") << "ab😀" << 2 << "ab";
        QTest::newRow("zero") << "abc" << 0 << "";
    }
    void firstCodePointsNeverSplitsAPair()
    {
        QFETCH(QString, text);
        QFETCH(int, count);
        QFETCH(QString, expected);
        QCOMPARE(firstCodePoints(text, count), expected);
    }
};

QTEST_APPLESS_MAIN(WindowTitleTest)
#include "tst_window_title.moc"

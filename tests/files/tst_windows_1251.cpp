// The program's own Windows-1251 table decodes every byte as ICU does (Qt's
// decoder of Debian's Qt, which is built with ICU), alone and in a run.
#include "windows_1251.h"

#include <QStringDecoder>
#include <QTest>

class Windows1251Test : public QObject {
    Q_OBJECT

private slots:
    void everyByteAsIcu()
    {
        QStringDecoder icu("windows-1251");
        QVERIFY2(icu.isValid(), "this Qt decodes no Windows-1251: the test needs one built with ICU");
        for (int byte = 0; byte < 256; ++byte) {
            const QByteArray one(1, char(byte));
            QCOMPARE(fromWindows1251(one), icu.decode(one));
        }
    }

    void allBytesInARun()
    {
        QByteArray all;
        for (int round = 0; round < 3; ++round) {
            for (int byte = 255; byte >= 0; --byte)
                all += char(byte);
        }
        QStringDecoder icu("windows-1251");
        QVERIFY(icu.isValid());
        const QString expected = icu.decode(all);
        QCOMPARE(expected.size(), all.size());
        QCOMPARE(fromWindows1251(all), expected);
    }

    void cyrillicText()
    {
        QCOMPARE(fromWindows1251("\xcb\xe8\xe2\xee\xf0\xe0\xe4\xe0 \xb8\xa8 \xb9"), QStringLiteral("Ливорада ёЁ №"));
        QCOMPARE(fromWindows1251(QByteArray()), QString());
    }
};

QTEST_APPLESS_MAIN(Windows1251Test)
#include "tst_windows_1251.moc"

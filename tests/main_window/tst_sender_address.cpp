// The check of the reader's own e-mail address: lengths in characters (code
// points), the domain after the first "@", and the report of a bad address.
#include "form1_fixture.h"
#include "sender_address.h"

namespace {

QStringList rejection(const QString &typed)
{
    return {QStringLiteral("beep"), QStringLiteral("error: Адрес Email ~") + typed + QStringLiteral("~ не корректен!\r")};
}

}  // namespace

class SenderAddressTest : public QObject {
    Q_OBJECT

private slots:
    // Fewer than six characters fail whatever they are.
    void shortAddressFails_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("empty") << "";
        QTest::newRow("five with a four-character domain") << "a@bcd";
        QTest::newRow("five blanks") << "     ";
        QTest::newRow("five Cyrillic") << "я@поч";
        // Nine UTF-16 units, but five characters.
        QTest::newRow("domain of four emoji, no name") << "@😀😀😀😀";
        QTest::newRow("five emoji") << "😀😀😀😀😀";
    }
    void shortAddressFails()
    {
        QFETCH(QString, text);
        Form1Fixture f;
        QVERIFY(!f.form1->senderAddress().CheckSenderAddress(text));
        QCOMPARE(f.state().SenderEmail, text);
        QCOMPARE(f.services.log, rejection(text));
    }

    // Six characters or more: the domain is everything after the first "@",
    // and it needs four characters.
    void domainDecides_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("domain");
        QTest::addColumn<bool>("passes");
        QTest::newRow("no @") << "abcdefgh" << "" << false;
        QTest::newRow("@ last") << "abcdef@" << "" << false;
        QTest::newRow("three after @") << "abcd@efg" << "efg" << false;
        QTest::newRow("four after @") << "abc@defg" << "defg" << true;
        QTest::newRow("six in all, four after @") << "a@bcde" << "bcde" << true;
        QTest::newRow("@ first") << "@abcde" << "abcde" << true;
        QTest::newRow("no dot needed") << "reader@localhost" << "localhost" << true;
        QTest::newRow("dots count") << "a@...." << "...." << true;
        QTest::newRow("usual address") << "reader@mail.example.com" << "mail.example.com" << true;
        QTest::newRow("second @ is the domain's") << "a@b@cd" << "b@cd" << true;
        QTest::newRow("doubled @") << "ab@@cd" << "@cd" << false;
        QTest::newRow("leading blank completes six") << " @abcd" << "abcd" << true;
        QTest::newRow("leading blanks not in domain") << "  a@bcd" << "bcd" << false;
        QTest::newRow("trailing blanks complete the domain") << "a@bc  " << "bc  " << true;
        QTest::newRow("blank inside") << "a b@c d" << "c d" << false;
        QTest::newRow("Cyrillic domain") << "я@почта" << "почта" << true;
        // Six UTF-8 bytes after the "@", but three characters.
        QTest::newRow("three Cyrillic after @") << "ab@рфф" << "рфф" << false;
        // Four UTF-16 units after the "@", but three characters.
        QTest::newRow("emoji in a short domain") << "abc@cd😀" << "cd😀" << false;
        QTest::newRow("four emoji after @") << "a@😀😀😀😀" << "😀😀😀😀" << true;
        QTest::newRow("markup kept") << "<b>x@yyyy" << "yyyy" << true;
    }
    void domainDecides()
    {
        QFETCH(QString, text);
        QFETCH(QString, domain);
        QFETCH(bool, passes);
        Form1Fixture f;
        QCOMPARE(f.form1->senderAddress().CheckSenderAddress(text), passes);
        QCOMPARE(f.state().SenderEmail, text);
        QCOMPARE(f.state().SenderDomain, domain);
        QCOMPARE(f.state().MailSiteAddress(), "http://www." + domain);
        QCOMPARE(f.services.log, passes ? QStringList() : rejection(text));
    }

    // The box shows the address exactly as typed, between tildes, and ends in CR.
    void badAddressMessage_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("message");
        QTest::newRow("markup") << "<b>x@yyy" << "Адрес Email ~<b>x@yyy~ не корректен!\r";
        QTest::newRow("blanks around") << "  a@b  " << "Адрес Email ~  a@b  ~ не корректен!\r";
        QTest::newRow("tilde and emoji") << "~😀@ab" << "Адрес Email ~~😀@ab~ не корректен!\r";
        QTest::newRow("nothing") << "" << "Адрес Email ~~ не корректен!\r";
    }
    void badAddressMessage()
    {
        QFETCH(QString, text);
        QFETCH(QString, message);
        Form1Fixture f;
        QVERIFY(!f.form1->senderAddress().CheckSenderAddress(text));
        QCOMPARE(f.state().BadAddressMessage(), message);
        QCOMPARE(f.services.errorBoxes, QStringList{message});
    }

    // Each check starts afresh from what was typed this time.
    void laterCheckReplacesEarlier()
    {
        Form1Fixture f;
        QVERIFY(f.form1->senderAddress().CheckSenderAddress("first@one.example.org"));
        QVERIFY(f.form1->senderAddress().CheckSenderAddress("x@yyyy"));
        QCOMPARE(f.state().SenderEmail, QStringLiteral("x@yyyy"));
        QCOMPARE(f.state().MailSiteAddress(), QStringLiteral("http://www.yyyy"));
        QVERIFY(!f.form1->senderAddress().CheckSenderAddress("x@yy"));
        QCOMPARE(f.services.errorBoxes, QStringList{"Адрес Email ~x@yy~ не корректен!\r"});
    }
};

QTEST_MAIN(SenderAddressTest)
#include "tst_sender_address.moc"

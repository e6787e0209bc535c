// The rule of the reader's address check on its own, without a window: what
// each typed text comes to.
#include "sender_address_check.h"

#include <QTest>

// Each typed text goes straight to the free functions, so nothing here depends on a window or on
// state left by an earlier row. The outcome rows fix three results together: the verdict, the
// domain if one was split off, and the message.
class SenderAddressRuleTest : public QObject {
    Q_OBJECT

private slots:
    void outcome_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("passes");
        QTest::addColumn<bool>("split");  // long enough for the domain to be split off
        // Compared only where split is true. There "" means a domain that is present but empty, as
        // for "abcdef"; in the other rows it is a filler.
        QTest::addColumn<QString>("domain");
        QTest::newRow("empty") << "" << false << false << "";
        QTest::newRow("five, domain of four") << "a@bcd" << false << false << "";
        QTest::newRow("five emoji, nine code units") << "😀😀😀😀😀" << false << false << "";
        QTest::newRow("six, no @") << "abcdef" << false << true << "";
        QTest::newRow("@ last") << "abcdef@" << false << true << "";
        QTest::newRow("three after @") << "abcd@efg" << false << true << "efg";
        QTest::newRow("six in all, four after @") << "a@bcde" << true << true << "bcde";
        QTest::newRow("second @ belongs to the domain") << "a@b@cd" << true << true << "b@cd";
        // The first "@" splits, so the domain is "@cd": three characters, one short of passing.
        QTest::newRow("doubled @") << "ab@@cd" << false << true << "@cd";
        QTest::newRow("blanks count, untrimmed") << "a@bc  " << true << true << "bc  ";
        QTest::newRow("three Cyrillic after @") << "ab@рфф" << false << true << "рфф";
        // "cd😀" is 1 + 1 + 2 = 4 UTF-16 units, so a check by QString::size() would wrongly pass
        // it.
        QTest::newRow("emoji: four code units, three characters") << "abc@cd😀" << false << true << "cd😀";
        QTest::newRow("four emoji after @") << "a@😀😀😀😀" << true << true << "😀😀😀😀";
        QTest::newRow("markup kept") << "<b>x@yyyy" << true << true << "yyyy";
    }
    void outcome()
    {
        QFETCH(QString, typed);
        QFETCH(bool, passes);
        QFETCH(bool, split);
        QFETCH(QString, domain);
        const SenderAddressCheck check = checkSenderAddress(typed);
        QCOMPARE(check.passes, passes);
        QCOMPARE(check.domain.has_value(), split);
        // An absent domain must not be dereferenced.
        if (split)
            QCOMPARE(*check.domain, domain);
        // A passing address must leave the message empty; QString's comparison treats null and
        // empty alike.
        QCOMPARE(check.badAddressMessage,
                 passes ? QString() : QStringLiteral("Адрес Email ~") + typed + QStringLiteral("~ не корректен!\r"));
    }

    // The same text for a refused open of the provider's site.
    void badAddressMessage_data()
    {
        QTest::addColumn<QString>("email");
        QTest::addColumn<QString>("message");
        QTest::newRow("usual") << "reader@mail.example.com" << "Адрес Email ~reader@mail.example.com~ не корректен!\r";
        QTest::newRow("tilde inside") << "~@~" << "Адрес Email ~~@~~ не корректен!\r";
        QTest::newRow("nothing") << "" << "Адрес Email ~~ не корректен!\r";
    }
    void badAddressMessage()
    {
        QFETCH(QString, email);
        QFETCH(QString, message);
        // Without the "::" the name would find this test slot, which hides the free function.
        QCOMPARE(::badAddressMessage(email), message);
    }
};

// No application object is created, which suffices for plain string work.
QTEST_APPLESS_MAIN(SenderAddressRuleTest)
#include "tst_sender_address_rule.moc"

// The sender address dialog and the rounds of asking for the reader's
// address until the mail provider's site opens or the reader gives up.
#include "form1_fixture.h"
#include "sender_address.h"
#include "typing.h"

#include <QAccessible>
#include <QApplication>
#include <QLineEdit>

namespace {

// What the reader does at one showing of the dialog: type an address in
// place of whatever Edit1 holds (unless null), then send it or close.
struct Turn {
    QString typed;
    bool send;
};

// What a showing of the dialog offered the reader.
struct Seen {
    QString address;    // Edit1
    QString recipient;  // Label5
    QString sent;       // Label6
};

// Plays the turns, one a showing; past the last one the reader gives up.
void play(Form1Fixture &f, const QList<Turn> &turns, QList<Seen> &seen)
{
    f.services.onModal = [&f, turns, &seen](QDialog &) {
        const ControlsReader dialog = controlsOf(f.form3);
        seen << Seen{dialog.caption("Edit1"), dialog.caption("Label5"), dialog.caption("Label6")};
        const Turn turn = turns.value(seen.size() - 1, Turn{QString(), false});
        if (!turn.typed.isNull()) {
            auto *edit = dialog.get<QLineEdit>("Edit1");
            edit->selectAll();
            typeText(edit, turn.typed);
        }
        if (turn.send)
            QTest::mouseClick(dialog.widget("SpeedButton1"), Qt::LeftButton);
    };
}

void activate(QWidget *window)
{
    window->activateWindow();
    if (!QTest::qWaitForWindowActive(window))
        QTest::qFail("the window did not become active", __FILE__, __LINE__);
}

QString rejection(const QString &typed)
{
    return QStringLiteral("error: Адрес Email ~") + typed + QStringLiteral("~ не корректен!\r");
}

}  // namespace

using Turns = QList<Turn>;
Q_DECLARE_METATYPE(Turns)

class SenderDialogTest : public QObject {
    Q_OBJECT

private slots:
    // Form3's send button marks the dialog as sent and closes it.
    void sendButtonMarksAndCloses()
    {
        Form1Fixture f;
        f.form3.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f.form3));
        QTest::mouseClick(controlsOf(f.form3).widget("SpeedButton1"), Qt::LeftButton);
        COMPARE_CAPTION(controlsOf(f.form3), "Label6", QStringLiteral("YES"));
        QVERIFY(!f.form3.isVisible());
    }

    // Every showing starts in the address field, wherever the focus was
    // when the dialog last closed; Return there sends as the send button does.
    void opensInTheFieldAndReturnSends()
    {
        Form1Fixture f;
        activate(f.form1.get());
        QWidget *field = controlsOf(f.form3).widget("Edit1");
        QList<QWidget *> focused;
        f.services.onModal = [&](QDialog &window) {
            activate(&window);
            focused << window.focusWidget();
            if (focused.size() == 1) {
                QTest::keyClick(field, Qt::Key_Tab);  // on to the send button, then closed
                focused << window.focusWidget();
                return;
            }
            typeText(field, QStringLiteral("reader@mail.example.com"));
            QTest::keyClick(field, Qt::Key_Return);
        };
        QVERIFY(!f.form1->senderAddress().OpenSenderMailSite("anna@example.org"));
        QVERIFY(f.form1->senderAddress().OpenSenderMailSite("anna@example.org"));
        QCOMPARE(focused.size(), 3);
        QCOMPARE(focused[0], field);
        QVERIFY(focused[1] != field);
        QCOMPARE(focused[2], field);
        QCOMPARE(f.services.log.last(), QStringLiteral("clipboard: anna@example.org"));
    }

    // A screen reader hears the recipient's line whole: its label names the
    // address the dialog shows at this showing.
    void recipientHeardWithItsLabel()
    {
        Form1Fixture f;
        const ControlsReader dialog = controlsOf(f.form3);
        for (const QString &recipient : {QStringLiteral("anna@example.org"), QStringLiteral("kovalev@example.net")}) {
            f.form3.Label5.setCaption(recipient);
            f.form3.show();
            QVERIFY(QTest::qWaitForWindowExposed(&f.form3));
            QAccessibleInterface *label = QAccessible::queryAccessibleInterface(dialog.widget("Label3"));
            QCOMPARE(label->text(QAccessible::Name), QStringLiteral("Email получателя: ") + recipient);
            f.form3.hide();
        }
    }

    void rounds_data()
    {
        QTest::addColumn<Turns>("turns");
        QTest::addColumn<QList<int>>("openResults");  // one for each site opened
        QTest::addColumn<bool>("opened");
        QTest::addColumn<QStringList>("log");
        QTest::addColumn<QStringList>("offered");     // Edit1 at each showing
        const QString modal = QStringLiteral("modal: Form3");
        const QString recipient = QStringLiteral("clipboard: anna@example.org");
        QTest::newRow("give up at once") << Turns{{QString(), false}} << QList<int>{} << false
                                         << QStringList{modal} << QStringList{""};
        QTest::newRow("typed, then closed") << Turns{{"reader@mail.example.com", false}} << QList<int>{} << false
                                            << QStringList{modal} << QStringList{""};
        QTest::newRow("good address") << Turns{{"reader@mail.example.com", true}} << QList<int>{42} << true
                                      << QStringList{modal, "open maximized: http://www.mail.example.com", recipient}
                                      << QStringList{""};
        QTest::newRow("bad address, then a good one")
            << Turns{{"a@bcd", true}, {"a@bcde", true}} << QList<int>{42} << true
            << QStringList{modal, "beep", rejection("a@bcd"), modal, "open maximized: http://www.bcde", recipient}
            << QStringList{"", "a@bcd"};
        QTest::newRow("sent empty, then given up")
            << Turns{{QString(), true}, {QString(), false}} << QList<int>{} << false
            << QStringList{modal, "beep", rejection(""), modal} << QStringList{"", ""};
        QTest::newRow("site refused, then given up")
            << Turns{{"a@bcde", true}, {QString(), false}} << QList<int>{2} << false
            << QStringList{modal, "open maximized: http://www.bcde", "beep", rejection("a@bcde"), modal}
            << QStringList{"", "a@bcde"};
        QTest::newRow("refused at 32, sent again, accepted at 33")
            << Turns{{"a@bcde", true}, {QString(), true}} << QList<int>{32, 33} << true
            << QStringList{modal, "open maximized: http://www.bcde", "beep", rejection("a@bcde"), modal,
                           "open maximized: http://www.bcde", recipient}
            << QStringList{"", "a@bcde"};
    }
    void rounds()
    {
        QFETCH(Turns, turns);
        QFETCH(QList<int>, openResults);
        QFETCH(bool, opened);
        QFETCH(QStringList, log);
        QFETCH(QStringList, offered);
        Form1Fixture f;
        f.services.openResult = [&openResults](const QString &) {
            return openResults.isEmpty() ? 42 : openResults.takeFirst();
        };
        QList<Seen> seen;
        play(f, turns, seen);
        QCOMPARE(f.form1->senderAddress().OpenSenderMailSite("anna@example.org"), opened);
        QCOMPARE(f.services.log, log);
        QCOMPARE(f.services.clipboard, opened ? QStringLiteral("anna@example.org") : QString());
        QCOMPARE(seen.size(), offered.size());
        for (qsizetype i = 0; i < seen.size(); ++i) {
            QCOMPARE(seen[i].address, offered[i]);
            QCOMPARE(seen[i].recipient, QStringLiteral("anna@example.org"));
            QCOMPARE(seen[i].sent, QString());
        }
    }

    // An address typed for one recipient is not offered for the next, and
    // each showing names its own recipient.
    void eachCallStartsEmpty()
    {
        Form1Fixture f;
        QList<Seen> first, second;
        play(f, {{"reader@mail.example.com", true}}, first);
        QVERIFY(f.form1->senderAddress().OpenSenderMailSite("anna@example.org"));
        play(f, {{QString(), false}}, second);
        QVERIFY(!f.form1->senderAddress().OpenSenderMailSite("kovalev@example.net"));
        QCOMPARE(second.size(), 1);
        QCOMPARE(second[0].address, QString());
        QCOMPARE(second[0].recipient, QStringLiteral("kovalev@example.net"));
        QCOMPARE(f.services.clipboard, QStringLiteral("anna@example.org"));
    }
};

QTEST_MAIN(SenderDialogTest)
#include "tst_sender_dialog.moc"

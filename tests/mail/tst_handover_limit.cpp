// The xdg-email hand-over's own limit: the message's mailto: address goes to
// the mail program as one argument, which Linux takes up to 32 pages long
// with its closing NUL. Each character counts as what it is encoded as, and
// the attachment's path counts too.
#include "mail/mailto_uri.h"

#include <QTest>
#include <unistd.h>

Q_DECLARE_METATYPE(std::optional<QString>)

namespace {

const QString Recipient = QStringLiteral("tarvelia@example.org");
const QString Subject = QStringLiteral("Заявка");

// The longest argument Linux passes, without its closing NUL.
qsizetype longestArgument()
{
    return 32 * sysconf(_SC_PAGESIZE) - 1;
}

// A message whose body is `character` repeated, topped up with "x", whose
// mailto: address has exactly this length.
MailtoMessage messageOfLength(qsizetype length, QChar character, const std::optional<QString> &attachment)
{
    const auto lengthWith = [&](const QString &body) { return mailtoUri({Recipient, Subject, body, attachment}).size(); };
    const qsizetype perCharacter = lengthWith(character) - lengthWith({});
    const qsizetype missing = length - lengthWith({});
    return {Recipient, Subject, QString(missing / perCharacter, character) + QString(missing % perCharacter, u'x'),
            attachment};
}

}  // namespace

class HandOverLimitTest : public QObject {
    Q_OBJECT

private slots:
    void limitOfOneArgument_data()
    {
        QTest::addColumn<qsizetype>("addressLength");
        QTest::addColumn<QChar>("character");
        QTest::addColumn<std::optional<QString>>("attachment");
        QTest::addColumn<bool>("fits");
        const std::optional<QString> none;
        const std::optional<QString> file = QStringLiteral("/home/anna/Документы/анкета.pdf");
        QTest::newRow("Latin, longest") << longestArgument() << QChar(u'a') << none << true;
        QTest::newRow("Latin, one over") << longestArgument() + 1 << QChar(u'a') << none << false;
        QTest::newRow("Cyrillic, longest") << longestArgument() << QChar(u'ж') << none << true;
        QTest::newRow("Cyrillic, one over") << longestArgument() + 1 << QChar(u'ж') << none << false;
        QTest::newRow("with an attachment, longest") << longestArgument() << QChar(u'ж') << file << true;
        QTest::newRow("with an attachment, one over") << longestArgument() + 1 << QChar(u'ж') << file << false;
        QTest::newRow("twice as long") << 2 * longestArgument() << QChar(u'ж') << none << false;
        QTest::newRow("short") << qsizetype(400) << QChar(u'ж') << file << true;
    }
    void limitOfOneArgument()
    {
        QFETCH(qsizetype, addressLength);
        QFETCH(QChar, character);
        QFETCH(std::optional<QString>, attachment);
        QFETCH(bool, fits);
        const MailtoMessage message = messageOfLength(addressLength, character, attachment);
        QCOMPARE(mailtoUri(message).size(), addressLength);
        QCOMPARE(canHandOver(message), fits);
    }
};

QTEST_GUILESS_MAIN(HandOverLimitTest)
#include "tst_handover_limit.moc"

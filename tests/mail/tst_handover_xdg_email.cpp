/*
 * Sends messages through handOverMail and QtDesktopServices and compares what a recording
 * desktop's mail composer was started with. Each test builds its own desktop and applies it to
 * this process before handing anything over; where a launch is expected, it waits for that launch
 * before reading the record. The refusal tests instead expect a failure result and an empty
 * record. Data functions supply the messages, the registered handlers and the expected outcome.
 */
#include "desktop/qt_desktop_services.h"
#include "file_names.h"
#include "mail/mail_handover.h"
#include "mail/mailto_uri.h"
#include "mailto_decoder.h"
#include "recording_desktop.h"
#include "tricky_values.h"

#include <QRegularExpression>
#include <QTest>
#include <unistd.h>

// Lets addColumn and QFETCH carry an optional string; the same declaration for MailtoMessage comes
// with tricky_values.h.
Q_DECLARE_METATYPE(std::optional<QString>)

namespace {

// The base for the tricky rows, which replace one field at a time. It has no attachment, so just
// the attachment rows add an attach field to the address.
const MailtoMessage Invitation{QStringLiteral("info@example.org"), QStringLiteral("Приглашение"),
                               QStringLiteral("Здравствуйте!"), std::nullopt};

}  // namespace

// The real xdg-email hands our mailto: address to the registered mail
// composer of a plain desktop, and every field arrives as it was.
class HandOverXdgEmailTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    void composerReceivesTheMessage_data();
    void composerReceivesTheMessage();
    void failsWhenXdgEmailFails_data();
    void failsWhenXdgEmailFails();
    void desktopServicesHandOverTheStoredPath_data();
    void desktopServicesHandOverTheStoredPath();
    void desktopServicesRefuse_data();
    void desktopServicesRefuse();
    void thunderbirdGetsTheWholeName_data();
    void thunderbirdGetsTheWholeName();
};

void HandOverXdgEmailTest::init()
{
    // Qt Test drops such a pattern when a test function ends, so it is set here, before every data
    // row, and not once in initTestCase(). A warning that a QProcess was destroyed while still
    // running then fails the row that caused it.
    QTest::failOnWarning(QRegularExpression(QStringLiteral("QProcess")));
}

// A failure here keeps Qt Test from running the test functions, so a run without a display ends
// with one clear message and not with a failure for each row.
void HandOverXdgEmailTest::initTestCase()
{
    // xdg-email only asks the desktop's handlers where there is a display.
    QVERIFY2(!qEnvironmentVariableIsEmpty("DISPLAY"), "run me through with-xvfb");
}

void HandOverXdgEmailTest::composerReceivesTheMessage_data()
{
    QTest::addColumn<MailtoMessage>("message");

    addTrickyFieldRows(Invitation);
    QTest::newRow("letter of lines") << MailtoMessage{
        QStringLiteral("группа@ливорада.рф"), QStringLiteral("Re: \"встреча\" в 19:00 & после"),
        QStringLiteral("Здравствуйте!\r\n\r\nПриходите: C:\\new\\план.docx, 100%.\r\n-- \r\nЛиворада\r\n"),
        QStringLiteral("/home/читатель/Документы/план встречи.docx")};
    // This string goes into four fields, and percent-encoding can turn one character into nine
    // (three UTF-8 bytes of three characters each). Values of 1000 characters or more are left out
    // because they would quickly use up the length of one argument.
    QString everything;
    for (const TrickyValue &tricky : trickyValues()) {
        if (tricky.value.size() < 1000)
            everything += tricky.value;
    }
    QTest::newRow("everything in every field") << MailtoMessage{everything, everything, everything, everything};
    QTest::newRow("empty fields") << MailtoMessage{};
    // Linux passes one argument of up to 32 pages with its closing NUL.
    MailtoMessage longest{QStringLiteral("info@example.org"), QStringLiteral("Тема"), {}, std::nullopt};
    // With 4096-byte pages the address may have 32 * 4096 - 1 = 131071 characters. mailtoUri()
    // measures it here with the body still empty, and each x adds exactly one character because it
    // needs no encoding, so the filled address ends right on the limit.
    longest.body = QString(32 * sysconf(_SC_PAGESIZE) - 1 - mailtoUri(longest).size(), u'x');
    QTest::newRow("as long as one argument may be") << longest;
}

void HandOverXdgEmailTest::composerReceivesTheMessage()
{
    QFETCH(MailtoMessage, message);

    const RecordingDesktop desktop;
    desktop.applyToThisProcess();

    QCOMPARE(handOverMail(message), 0);
    QVERIFY(desktop.waitForLaunches(RecordingDesktop::MailComposer, 1));
    const QList<QStringList> launches = desktop.received(RecordingDesktop::MailComposer);
    QCOMPARE(launches.size(), 1);
    // One launch with one argument: an address split at a blank or run through a shell again would
    // show up as more arguments or a changed one.
    QCOMPARE(launches.constFirst().size(), 1);
    const QString received = launches.constFirst().constFirst();
    // This proves that nothing changed on the way, but the expected text comes from the program's
    // own encoder. An encoding mistake would pass here and is caught by the decoding below.
    QCOMPARE(received, mailtoUri(message));

    // Read back with a decoder of its own, field by field.
    const DecodedMailto decoded = decodeMailto(received);
    QVERIFY(decoded.isMailto);
    QCOMPARE(decoded.recipient, message.recipient);
    // The subject and body fields are expected even when they are empty. The attach field comes
    // last, and just when the optional holds a value.
    QCOMPARE(decoded.names(), message.attachment ? QStringList({"subject", "body", "attach"})
                                                 : QStringList({"subject", "body"}));
    QCOMPARE(decoded.value("subject"), message.subject);
    QCOMPARE(decoded.value("body"), message.body);
    if (message.attachment)
        QCOMPARE(decoded.attachedFile(), *message.attachment);
    // An address that also went to the browser would pass all the checks above.
    QVERIFY(desktop.received(RecordingDesktop::Browser).isEmpty());
}

void HandOverXdgEmailTest::failsWhenXdgEmailFails_data()
{
    QTest::addColumn<int>("handlers");
    QTest::addColumn<MailtoMessage>("message");

    const MailtoMessage plain{QStringLiteral("info@example.org"), QStringLiteral("Тема"),
                              QStringLiteral("Текст"), std::nullopt};
    // The other two handlers stay registered, so a fallback to either of them would be recorded
    // and fail the test.
    QTest::newRow("no mail composer")
        << int(RecordingDesktop::Browser | RecordingDesktop::WordProcessor) << plain;
    // Linux takes at most 128 KiB in one argument; such an address cannot even be passed.
    MailtoMessage tooLong = plain;
    // The body alone has 143360 characters, over the 131072 bytes of the limit. All handlers are
    // registered, so the length is what makes this row fail.
    tooLong.body = QString(140 * 1024, u'x');
    QTest::newRow("address too long for one argument") << int(RecordingDesktop::All) << tooLong;
}

void HandOverXdgEmailTest::failsWhenXdgEmailFails()
{
    QFETCH(int, handlers);
    QFETCH(MailtoMessage, message);

    const RecordingDesktop desktop(handlers);
    desktop.applyToThisProcess();

    // Any non-zero result will do, since the rows fail at different points: one inside xdg-email,
    // the other before it can be started.
    QVERIFY(handOverMail(message) != 0);
    QVERIFY(desktop.received(RecordingDesktop::MailComposer).isEmpty());
    QVERIFY(desktop.received(RecordingDesktop::Browser).isEmpty());
    QVERIFY(desktop.received(RecordingDesktop::WordProcessor).isEmpty());
}

// The desktop services take the program's message with the attachment path
// as the reader chose it; the composer gets an attachment only where that path
// is more than blanks and control characters, and then the path exactly.
void HandOverXdgEmailTest::desktopServicesHandOverTheStoredPath_data()
{
    QTest::addColumn<QString>("storedPath");
    QTest::addColumn<std::optional<QString>>("attachment");
    QTest::newRow("none") << QString() << std::optional<QString>();
    QTest::newRow("blanks and control characters") << QStringLiteral(" \t\r\n ") << std::optional<QString>();
    QTest::newRow("file, blanks kept") << QStringLiteral(" /home/анна/анкета 1.pdf ")
                                       << std::optional<QString>(QStringLiteral(" /home/анна/анкета 1.pdf "));
}

void HandOverXdgEmailTest::desktopServicesHandOverTheStoredPath()
{
    QFETCH(QString, storedPath);
    QFETCH(std::optional<QString>, attachment);

    const RecordingDesktop desktop;
    desktop.applyToThisProcess();

    QtDesktopServices services(QStringLiteral("Livorada"));
    const MailMessage message{QStringLiteral("info@example.org"), QStringLiteral("Тема"),
                              QStringLiteral("Строка 1\r\nСтрока 2"), storedPath};
    QVERIFY(services.canSendMail(message));
    QVERIFY(services.sendMail(message));
    QVERIFY(desktop.waitForLaunches(RecordingDesktop::MailComposer, 1));
    const QList<QStringList> launches = desktop.received(RecordingDesktop::MailComposer);
    QCOMPARE(launches.size(), 1);
    // The expected address uses the attachment column and not storedPath: a path of blanks must
    // leave no attach field, while a real path must keep its outer blanks.
    QCOMPARE(launches.constFirst(),
             QStringList(mailtoUri({message.recipient, message.subject, message.body, attachment})));
}

// Refused by the desktop services: a message too long for one argument, whose
// attachment path counts too, or a desktop without a mail composer.
void HandOverXdgEmailTest::desktopServicesRefuse_data()
{
    QTest::addColumn<int>("handlers");
    QTest::addColumn<QString>("storedPath");
    QTest::addColumn<bool>("fits");
    const qsizetype longest = 32 * sysconf(_SC_PAGESIZE) - 1;
    const QString shortPath = QStringLiteral("/tmp/a.pdf");
    QTest::newRow("no mail composer")
        << int(RecordingDesktop::Browser | RecordingDesktop::WordProcessor) << shortPath << true;
    // The path is one character longer than the longest argument, and the other fields are short,
    // so the refusal depends on the path being counted.
    QTest::newRow("too long with its attachment")
        << int(RecordingDesktop::All) << QStringLiteral("/") + QString(longest, u'a') << false;
}

void HandOverXdgEmailTest::desktopServicesRefuse()
{
    QFETCH(int, handlers);
    QFETCH(QString, storedPath);
    QFETCH(bool, fits);

    const RecordingDesktop desktop(handlers);
    desktop.applyToThisProcess();

    QtDesktopServices services(QStringLiteral("Livorada"));
    const MailMessage message{QStringLiteral("info@example.org"), QStringLiteral("Тема"), QStringLiteral("Текст"),
                              storedPath};
    // canSendMail() answers for the length and not for the desktop: without a composer the short
    // message still fits, and the failure shows in sendMail().
    QCOMPARE(services.canSendMail(message), fits);
    QVERIFY(!services.sendMail(message));
    QVERIFY(desktop.received(RecordingDesktop::MailComposer).isEmpty());
}

// xdg-email starts Thunderbird itself, with the attachment decoded once inside
// -compose "...,attachment='...'", where Thunderbird reads a list of files
// split at each comma and ended by the quote: every name reaches it whole, as
// one file: URL of the file's bytes.
void HandOverXdgEmailTest::thunderbirdGetsTheWholeName_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("comma and blank") << QStringLiteral("Заявка, копия.txt");
    QTest::newRow("commas") << QStringLiteral("a,b,,c.txt");
    QTest::newRow("quotes") << QStringLiteral("it's \"so\".txt");
    // The %2C here is part of the name. Decoding once too often would turn it into a comma.
    QTest::newRow("percent, hash, ampersand") << QStringLiteral("100% #1 & 2=3 %2C.txt");
    QTest::newRow("blanks") << QStringLiteral("  two  blanks .txt ");
    QTest::newRow("backslash") << QStringLiteral("a\\x41\\c.txt");
    // These bytes are not valid UTF-8, so the name arrives whole only if the URL is made from the
    // file's bytes and not from re-encoded text.
    QTest::newRow("Windows-1251 name") << fileNameFromBytes("\xc7\xe0\xff\xe2\xea\xe0, 1.txt");
}

void HandOverXdgEmailTest::thunderbirdGetsTheWholeName()
{
    QFETCH(QString, name);

    const RecordingDesktop desktop(RecordingDesktop::All, 0, RecordingDesktop::Composer::Thunderbird);
    desktop.applyToThisProcess();
    // The test creates no file at this path; what counts is how the name is passed on.
    const QString path = desktop.root() + QStringLiteral("/home/") + name;

    QCOMPARE(handOverMail({QStringLiteral("info@example.org"), QStringLiteral("Тема"), QStringLiteral("Текст"), path}),
             0);
    QVERIFY(desktop.waitForLaunches(RecordingDesktop::MailComposer, 1));
    const QList<QStringList> launches = desktop.received(RecordingDesktop::MailComposer);
    QCOMPARE(launches.size(), 1);
    const QStringList arguments = launches.constFirst();
    QCOMPARE(arguments.size(), 2);
    QCOMPARE(arguments.constFirst(), QStringLiteral("-compose"));
    const QString line = arguments.constLast();
    const QString opening = QStringLiteral("attachment='");
    const qsizetype at = line.indexOf(opening);
    // The closing quote must be the last character of the line, so that chopping one character
    // below leaves exactly the file list.
    QVERIFY2(at >= 0 && line.endsWith(u'\''), qPrintable(line));
    const QString files = line.mid(at + opening.size()).chopped(1);
    // A bare comma would make two files of one and a bare quote would end the list early, so both
    // must still be percent-encoded at this point.
    QVERIFY2(!files.contains(u',') && !files.contains(u'\''), qPrintable(files));
    const QString fileScheme = QStringLiteral("file://");
    QVERIFY2(files.startsWith(fileScheme + u'/'), qPrintable(files));
    QCOMPARE(fileNameFromBytes(QByteArray::fromPercentEncoding(files.mid(fileScheme.size()).toLatin1())), path);
}

// An application object without a GUI is enough, as the display asked for in initTestCase() is
// there for xdg-email.
QTEST_GUILESS_MAIN(HandOverXdgEmailTest)
#include "tst_handover_xdg_email.moc"

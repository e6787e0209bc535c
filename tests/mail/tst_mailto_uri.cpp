/*
 * Checks how a message becomes a mailto: URI and how an attachment path is chosen and written in
 * it. Data rows flow from each _data slot into the test slot of the same name, which runs once per
 * row. One test compares the URI with text spelled out in full; another sends messages through the
 * separate decoder in mailto_decoder.h and expects the same fields back. The remaining two cover
 * the steps for attachments: whether a stored path counts as one at all, and which URL stands for
 * it.
 */
#include "file_names.h"
#include "mail/mailto_uri.h"
#include "mailto_decoder.h"
#include "tricky_values.h"

#include <QRegularExpression>
#include <QTest>

using OptionalPath = std::optional<QString>;
// Qt Test keeps row values as QVariant, so the optional type must be known to the metatype system
// before a column can hold it or QFETCH can read it.
Q_DECLARE_METATYPE(OptionalPath)

namespace QTest {
// QCOMPARE prints mismatches through this. Qt Test frees the result with delete[], so the fixed
// word is copied with qstrdup instead of being returned as a literal. A missing path prints as
// nothing, which keeps it apart from a path that is present but empty.
template <>
char *toString(const OptionalPath &path)
{
    return path ? QTest::toString(*path) : qstrdup("nothing");
}
}  // namespace QTest

namespace {

// The starting message for the round trip: rows replace one field of it and leave the others
// plain, so a failure points at the field that was changed.
const MailtoMessage PlainMessage{QStringLiteral("info@example.org"), QStringLiteral("Subject"),
                                 QStringLiteral("Body"), QStringLiteral("/tmp/file.docx")};

}  // namespace

class MailtoUriTest : public QObject {
    Q_OBJECT

private slots:
    void encodesEveryField_data();
    void encodesEveryField();
    void decodesBackToTheMessage_data();
    void decodesBackToTheMessage();
    void attachmentRule_data();
    void attachmentRule();
    void attachmentAsUrl_data();
    void attachmentAsUrl();
};

void MailtoUriTest::encodesEveryField_data()
{
    QTest::addColumn<QString>("recipient");
    QTest::addColumn<QString>("subject");
    QTest::addColumn<QString>("body");
    QTest::addColumn<OptionalPath>("attachment");
    QTest::addColumn<QString>("uri");

    // Blanks must come out as %20, not as '+', and the recipient's '@' stays as it is.
    QTest::newRow("plain") << "info@example.org" << "Hello" << "Body text" << OptionalPath()
                           << "mailto:info@example.org?subject=Hello&body=Body%20text";
    QTest::newRow("quotes and shell")
        << "a\"b'c@example.org" << "$(echo x) `id`; a&b" << "50% \\ \\\\ \\c" << OptionalPath()
        << "mailto:a%22b%27c@example.org?subject=%24%28echo%20x%29%20%60id%60%3B%20a%26b"
           "&body=50%25%20%5C%20%5C%5C%20%5Cc";
    // A path that does not start with '/' gets no file: prefix and is escaped once: C:\new becomes
    // C%3A%5Cnew.
    QTest::newRow("drive path attachment")
        << "x@y.z" << "" << "" << OptionalPath("C:\\new\\file.docx")
        << "mailto:x@y.z?subject=&body=&attach=C%3A%5Cnew%5Cfile.docx";
    // Each CR LF pair stays two characters, %0D%0A, including the one that ends the body.
    QTest::newRow("line breaks") << "x@y.z" << "S" << "one\r\ntwo\r\n" << OptionalPath()
                                 << "mailto:x@y.z?subject=S&body=one%0D%0Atwo%0D%0A";
    QTest::newRow("query characters") << "a+b@y.z" << "?#=+&" << " \t" << OptionalPath()
                                      << "mailto:a%2Bb@y.z?subject=%3F%23%3D%2B%26&body=%20%09";
    // The rooted path is escaped twice, first for the file: URL and then as a query value. Its "Д"
    // is the bytes D0 94, so %D0%94 in the URL and %25D0%2594 in the URI.
    QTest::newRow("Cyrillic")
        << "почта@пример.рф" << "Привет" << "Ливорада" << OptionalPath("/home/u/Документы/план.docx")
        << "mailto:%D0%BF%D0%BE%D1%87%D1%82%D0%B0@%D0%BF%D1%80%D0%B8%D0%BC%D0%B5%D1%80.%D1%80%D1%84"
           "?subject=%D0%9F%D1%80%D0%B8%D0%B2%D0%B5%D1%82"
           "&body=%D0%9B%D0%B8%D0%B2%D0%BE%D1%80%D0%B0%D0%B4%D0%B0"
           "&attach=file%3A%2F%2F%2Fhome%2Fu%2F%25D0%2594%25D0%25BE%25D0%25BA%25D1%2583%25D0%25BC%25D0%25B5"
           "%25D0%25BD%25D1%2582%25D1%258B%2F%25D0%25BF%25D0%25BB%25D0%25B0%25D0%25BD.docx";
    QTest::newRow("Chinese and emoji") << "x@y.z" << "你好" << "😀" << OptionalPath()
                                       << "mailto:x@y.z?subject=%E4%BD%A0%E5%A5%BD&body=%F0%9F%98%80";
    QTest::newRow("unreserved kept") << "A-z.0_9~@x" << "A-z.0_9~" << "A-z.0_9~" << OptionalPath("A-z.0_9~")
                                     << "mailto:A-z.0_9~@x?subject=A-z.0_9~&body=A-z.0_9~&attach=A-z.0_9~";
    // Subject and body are written even when empty, while attach appears only if the optional
    // holds a path. The next row holds an empty path and so ends in "&attach=".
    QTest::newRow("empty") << "" << "" << "" << OptionalPath() << "mailto:?subject=&body=";
    QTest::newRow("empty attachment given") << "" << "" << "" << OptionalPath("")
                                            << "mailto:?subject=&body=&attach=";
}

void MailtoUriTest::encodesEveryField()
{
    QFETCH(QString, recipient);
    QFETCH(QString, subject);
    QFETCH(QString, body);
    QFETCH(OptionalPath, attachment);
    QFETCH(QString, uri);

    QCOMPARE(mailtoUri({recipient, subject, body, attachment}), uri);
}

void MailtoUriTest::decodesBackToTheMessage_data()
{
    QTest::addColumn<MailtoMessage>("message");

    addTrickyFieldRows(PlainMessage);
    // Each value in a file's name as well.
    for (const TrickyValue &tricky : trickyValues()) {
        // The /tmp/ prefix makes each value part of a rooted path, so it passes through the file:
        // URL form and both rounds of escaping.
        QTest::addRow("file named with %s", tricky.name)
            << messageWith(PlainMessage, MessageField::Attachment, QStringLiteral("/tmp/") + tricky.value);
    }
    // Without an attachment the decoder must find no attach field at all; the long body is carried
    // along in the same row.
    MailtoMessage withoutAttachment = messageWith(PlainMessage, MessageField::Body, longMixedValue());
    withoutAttachment.attachment.reset();
    QTest::newRow("no attachment") << withoutAttachment;
}

void MailtoUriTest::decodesBackToTheMessage()
{
    QFETCH(MailtoMessage, message);

    const QString uri = mailtoUri(message);

    // Only unreserved characters and escapes, besides the separators.
    static const QRegularExpression shape(QStringLiteral(
        "^mailto:[A-Za-z0-9._~%@-]*\\?subject=[A-Za-z0-9._~%-]*&body=[A-Za-z0-9._~%-]*"
        "(&attach=[A-Za-z0-9._~%-]*)?$"));
    // The URI is cut to 300 characters in the failure message, since a long value would flood the
    // log.
    QVERIFY2(shape.match(uri).hasMatch(), qPrintable(uri.left(300)));

    const DecodedMailto decoded = decodeMailto(uri);
    QVERIFY(decoded.isMailto);
    QCOMPARE(decoded.recipient, message.recipient);
    // Names are compared as a whole list, so order counts too, and an unescaped '&' in a value
    // would show up as an extra field.
    const QStringList names = message.attachment ? QStringList{"subject", "body", "attach"}
                                                 : QStringList{"subject", "body"};
    QCOMPARE(decoded.names(), names);
    QCOMPARE(decoded.value("subject"), message.subject);
    QCOMPARE(decoded.value("body"), message.body);
    // Dereferencing an empty optional is undefined, hence the condition; the names compared above
    // already cover the case without an attachment.
    if (message.attachment)
        QCOMPARE(decoded.attachedFile(), *message.attachment);
}

void MailtoUriTest::attachmentRule_data()
{
    QTest::addColumn<QString>("storedPath");
    QTest::addColumn<OptionalPath>("attachment");

    QTest::newRow("empty") << "" << OptionalPath();
    QTest::newRow("blanks only") << "   " << OptionalPath();
    QTest::newRow("tabs and line breaks only") << "\t\r\n\t\n" << OptionalPath();
    // Built from single QChars because a zero character inside a literal would end the string
    // there. With the rows above, it puts characters up to U+0020 among the blanks.
    QTest::newRow("other control characters only")
        << (QString(QChar(0x01)) + QChar(0x1f) + u' ' + QChar(0x00)) << OptionalPath();
    QTest::newRow("plain path") << "/home/u/file.docx" << OptionalPath("/home/u/file.docx");
    // Blanks only decide whether there is a path; one that has anything else in it is passed on
    // untrimmed.
    QTest::newRow("blanks around kept") << "  /home/u/file.docx  " << OptionalPath("  /home/u/file.docx  ");
    QTest::newRow("trailing line break kept") << "/tmp/a.docx\r\n" << OptionalPath("/tmp/a.docx\r\n");
    QTest::newRow("Cyrillic path") << "/home/читатель/Документы/план встречи.docx"
                                   << OptionalPath("/home/читатель/Документы/план встречи.docx");
    QTest::newRow("single visible character") << "\t x \t" << OptionalPath("\t x \t");
    // Not blanks in the trimming sense: U+00A0 and U+3000 are kept as a path.
    QTest::newRow("no-break space") << QString::fromUtf16(u"\u00a0") << OptionalPath(QString::fromUtf16(u"\u00a0"));
    QTest::newRow("ideographic space") << QString::fromUtf16(u"\u3000") << OptionalPath(QString::fromUtf16(u"\u3000"));
    QTest::newRow("delete character") << QString::fromUtf16(u"\u007f") << OptionalPath(QString::fromUtf16(u"\u007f"));
}

void MailtoUriTest::attachmentRule()
{
    QFETCH(QString, storedPath);
    QFETCH(OptionalPath, attachment);

    QCOMPARE(attachmentFor(storedPath), attachment);
}

// A file is named by a file: URL in which nothing but unreserved characters
// and '/' stands as it is: no comma, quote, blank or '%' of the name is left
// for a mail program to split at or decode once more.
void MailtoUriTest::attachmentAsUrl_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("url");

    QTest::newRow("plain") << "/home/u/file.docx" << "file:///home/u/file.docx";
    QTest::newRow("comma and blank") << "/tmp/Заявка, копия.txt"
                                     << "file:///tmp/%D0%97%D0%B0%D1%8F%D0%B2%D0%BA%D0%B0%2C%20"
                                        "%D0%BA%D0%BE%D0%BF%D0%B8%D1%8F.txt";
    QTest::newRow("quotes") << "/tmp/it's \"so\".txt" << "file:///tmp/it%27s%20%22so%22.txt";
    QTest::newRow("percent, hash, ampersand") << "/tmp/100% #1 & 2=3?.txt"
                                              << "file:///tmp/100%25%20%231%20%26%202%3D3%3F.txt";
    QTest::newRow("blanks at the ends and a line break") << "/tmp/ a \r\n" << "file:///tmp/%20a%20%0D%0A";
    QTest::newRow("backslash and colon") << "/tmp/C:\\new" << "file:///tmp/C%3A%5Cnew";
    // A name that is not UTF-8 goes as its own bytes.
    QTest::newRow("Windows-1251 name") << fileNameFromBytes("/tmp/\xc7\xe0\xff\xe2\xea\xe0.txt")
                                       << "file:///tmp/%C7%E0%FF%E2%EA%E0.txt";
    // The slash of the root is itself the path part, so the URL ends in three slashes with nothing
    // after them.
    QTest::newRow("root") << "/" << "file:///";
    // Not from the root: it names no file: URL, and goes as it is.
    QTest::newRow("drive path") << "C:\\new\\file.docx" << "C:\\new\\file.docx";
    QTest::newRow("relative") << "a, b.txt" << "a, b.txt";
    // Only the very first character decides: the leading blank makes this a path not from the
    // root, so it stays unescaped here.
    QTest::newRow("blank before the root") << " /tmp/a.txt" << " /tmp/a.txt";
}

void MailtoUriTest::attachmentAsUrl()
{
    QFETCH(QString, path);
    QFETCH(QString, url);

    QCOMPARE(attachmentUrl(path), url);
    // The same path now goes through a whole URI. Reading the attach value undoes the query's
    // escaping and must give the URL again; attachedFile() must lead back to the path, also for
    // names that are not UTF-8 and for paths that never became a URL.
    const DecodedMailto decoded = decodeMailto(mailtoUri({QStringLiteral("x@y.z"), {}, {}, path}));
    QCOMPARE(decoded.value("attach"), url);
    QCOMPARE(decoded.attachedFile(), path);
}

// No application object is created, as the tests work on strings alone. The .moc include below is
// needed because the Q_OBJECT class is defined in a .cpp file.
QTEST_APPLESS_MAIN(MailtoUriTest)
#include "tst_mailto_uri.moc"

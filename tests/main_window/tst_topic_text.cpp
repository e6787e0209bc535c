// Reading a topic text: the two encodings, the three kinds of line end, and
// what the reader sees when the file is missing, unreadable, odd, huge or of
// very long lines.
#include "form1_probes.h"
#include "program_folder.h"
#include "topic_text.h"

#include <QElapsedTimer>
#include <QScrollBar>
#include <QStringEncoder>
#include <cerrno>
#include <cstring>
#include <functional>
#include <grp.h>
#include <pwd.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

const QString Cyrillic = QStringLiteral("Ливорада ёЁ № «Тарвелия»");
// The same in Windows-1251.
const QByteArray Cyrillic1251("\xcb\xe8\xe2\xee\xf0\xe0\xe4\xe0 \xb8\xa8 \xb9 \xab\xd2\xe0\xf0\xe2\xe5\xeb\xe8\xff\xbb");

// Bytes 0x80 to 0xFF as Windows-1251 has them; 0x98 stands for no character.
const QString Upper1251 = QStringLiteral(
    "ЂЃ‚ѓ„…†‡€‰Љ‹ЊЌЋЏ"
    "ђ‘’“”•–—\uFFFD™љ›њќћџ"
    "\u00A0ЎўЈ¤Ґ¦§Ё©Є«¬\u00AD®Ї"
    "°±Ііґµ¶·ё№є»јЅѕї"
    "АБВГДЕЖЗИЙКЛМНОПРСТУФХЦЧШЩЪЫЬЭЮЯ"
    "абвгдежзийклмнопрстуфхцчшщъыьэюя");

QByteArray byteRange(int first, int last)
{
    QByteArray bytes;
    for (int byte = first; byte <= last; ++byte)
        bytes += char(byte);
    return bytes;
}

const QChar Unreadable = QChar::ReplacementCharacter;

enum class BadFile { Missing, Folder, NoReadPermission, Empty, Binary, Big, CrOnly };

// While it lives, a process run by root reads files as the unprivileged user
// "nobody" does; root itself would read any file whatever its permissions.
class WithoutRootPrivileges {
public:
    WithoutRootPrivileges()
    {
        if (geteuid() != 0)
            return;
        const passwd *user = getpwnam("nobody");
        const group *users = getgrnam("nogroup");
        if (!user || !users || setegid(users->gr_gid) != 0)
            return;
        if (seteuid(user->pw_uid) != 0) {
            restore();
            return;
        }
        dropped_ = true;
    }
    ~WithoutRootPrivileges()
    {
        if (dropped_)
            restore();
    }
    bool unprivileged() const { return geteuid() != 0; }

private:
    static void restore()
    {
        if (seteuid(0) != 0 || setegid(0) != 0)
            qFatal("cannot take back root's privileges");
    }
    bool dropped_ = false;
};

// Makes topic 5's file the bad case; false if that failed.
bool makeBadFile(const ProgramFolder &folder, BadFile bad, const QByteArray &bytes)
{
    const QString path = folder.topicPath(5);
    switch (bad) {
    case BadFile::Missing: return QFile::remove(path);
    case BadFile::Folder: return QFile::remove(path) && QDir().mkdir(path);
    case BadFile::NoReadPermission: {
        // Only the file's own permission may keep the reader out, not its
        // folders'; the next topic's file stays readable to all.
        const auto readable = QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther;
        const auto open = readable | QFile::ExeOwner | QFile::ExeGroup | QFile::ExeOther;
        return QFile::setPermissions(folder.dir.path(), open)
               && QFile::setPermissions(folder.dir.path() + QStringLiteral("/text"), open)
               && QFile::setPermissions(folder.topicPath(7), readable)
               && folder.write(5, bytes) && QFile::setPermissions(path, {});
    }
    default: return folder.write(5, bytes);
    }
}

// Puts something at a topic file's path; false if that failed.
using MakeFile = std::function<bool(const QString &path)>;

MakeFile linkTo(const QString &target)
{
    return [target](const QString &path) { return QFile::remove(path) && QFile::link(target, path); };
}

MakeFile namedPipe()
{
    return [](const QString &path) { return QFile::remove(path) && mkfifo(QFile::encodeName(path), 0644) == 0; };
}

// A file of this size that holds no data: its bytes read as NULs.
MakeFile sparse(qint64 size)
{
    return [size](const QString &path) {
        QFile file(path);
        return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.resize(size);
    };
}

MakeFile holding(const QByteArray &bytes)
{
    return [bytes](const QString &path) {
        QFile file(path);
        return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
    };
}

// A socket listening at the path for as long as the test runs.
MakeFile listeningSocket()
{
    return [](const QString &path) {
        const QByteArray name = QFile::encodeName(path);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        if (!QFile::remove(path) || size_t(name.size()) >= sizeof address.sun_path)
            return false;
        std::memcpy(address.sun_path, name.constData(), size_t(name.size()));
        const int listener = socket(AF_UNIX, SOCK_STREAM, 0);
        return listener >= 0 && bind(listener, reinterpret_cast<sockaddr *>(&address), sizeof address) == 0
               && listen(listener, 1) == 0;
    };
}

QByteArray repeated(const QString &piece, qsizetype characters)
{
    QString text;
    while (text.size() < characters)
        text += piece;
    text.truncate(characters);
    return text.toUtf8();
}

// However long showing a text takes, less than this shows it does not hang.
std::chrono::milliseconds patience()
{
    return std::chrono::seconds(20) * qMax(1, qEnvironmentVariableIntValue("LIVORADA_TIMEOUT_SCALE"));
}

// Whether a paragraph of the text area starts inside a character: in the
// middle of one written as two code units, or at a combining mark.
bool paragraphSplitsACharacter(Form1Fixture &f)
{
    const QTextDocument *document = f.c().get<QPlainTextEdit>("Memo1")->document();
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
        const QString text = block.text();
        if (!text.isEmpty() && (text.front().isLowSurrogate() || text.front().isMark()))
            return true;
    }
    return false;
}

}  // namespace

Q_DECLARE_METATYPE(BadFile)
Q_DECLARE_METATYPE(MakeFile)

class TopicTextTest : public QObject {
    Q_OBJECT

private slots:
    void decoding_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QStringList>("lines");
        const QByteArray bom("\xEF\xBB\xBF");
        QTest::newRow("Windows-1251 Cyrillic") << Cyrillic1251 << QStringList(Cyrillic);
        QTest::newRow("Windows-1251 upper half") << byteRange(0x80, 0xFF) << QStringList(Upper1251);
        QTest::newRow("UTF-8 Cyrillic") << Cyrillic.toUtf8() << QStringList(Cyrillic);
        QTest::newRow("UTF-8 with byte order mark") << bom + Cyrillic.toUtf8() << QStringList(Cyrillic);
        QTest::newRow("byte order mark and a line end") << bom + "\r\n" << QStringList("");
        QTest::newRow("ASCII") << QByteArray("plain text") << QStringList("plain text");
        // Valid UTF-8 but for the end: all of it is Windows-1251.
        QTest::newRow("UTF-8 cut in its last character") << QStringLiteral("Да").toUtf8() + "\xD0"
                                                         << QStringList("Р”Р°Р");
        QTest::newRow("UTF-8 then Windows-1251") << QStringLiteral("Привет, ").toUtf8() + "\xec\xe8\xf0"
                                                 << QStringList("РџСЂРёРІРµС‚, мир");
        // What Windows editors save as "Unicode": UTF-16 after its byte order mark.
        const auto utf16 = [](QStringEncoder::Encoding encoding, const QString &text) {
            QStringEncoder encoder(encoding, QStringEncoder::Flag::WriteBom);
            return QByteArray(encoder.encode(text));
        };
        const QString lines16 = Cyrillic + QStringLiteral("\r\nвторая 😀\r\n");
        const QStringList shown16 = {Cyrillic, QStringLiteral("вторая 😀")};
        QTest::newRow("UTF-16 LE") << utf16(QStringEncoder::Utf16LE, lines16) << shown16;
        QTest::newRow("UTF-16 BE") << utf16(QStringEncoder::Utf16BE, lines16) << shown16;
        QTest::newRow("UTF-16 LE byte order mark alone") << QByteArray("\xFF\xFE") << QStringList();
        QTest::newRow("UTF-16 BE cut in a character") << QByteArray("\xFE\xFF\x04\x14\x04")
                                                     << QStringList(QStringLiteral("Д%1").arg(Unreadable));
        QTest::newRow("CR LF") << QByteArray("one\r\ntwo\r\n") << QStringList({"one", "two"});
        QTest::newRow("CR only") << QByteArray("one\rtwo\r") << QStringList({"one", "two"});
        QTest::newRow("LF only") << QByteArray("one\ntwo\n") << QStringList({"one", "two"});
        QTest::newRow("mixed") << QByteArray("one\r\ntwo\rthree\nfour") << QStringList({"one", "two", "three", "four"});
        QTest::newRow("LF CR is two line ends") << QByteArray("one\n\rtwo") << QStringList({"one", "", "two"});
        QTest::newRow("CR CR LF is two line ends") << QByteArray("one\r\r\ntwo") << QStringList({"one", "", "two"});
        QTest::newRow("no line end after the last line") << QByteArray("one\r\ntwo") << QStringList({"one", "two"});
        QTest::newRow("empty lines kept") << QByteArray("\r\none\r\n\r\n\r\ntwo\r\n\r\n")
                                          << QStringList({"", "one", "", "", "two", ""});
        QTest::newRow("a single line end") << QByteArray("\r\n") << QStringList("");
        QTest::newRow("empty file") << QByteArray() << QStringList();
        // Tabs stay; every other control character shows as the mark for an
        // unreadable character, so none can hide or cut off what follows.
        QTest::newRow("control characters") << QByteArray("a\tb\0c\x01\x1b\x7f" "d", 9)
                                            << QStringList(QStringLiteral("a\tb%1c%1%1%1d").arg(Unreadable));
    }
    void decoding()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QStringList, lines);
        QCOMPARE(topicTextContent(bytes), lines.join(u'\n'));
    }

    // Each bad topic file as the reader meets it, clicking the topic's caption:
    // a report for a file that cannot be read, else the text as far as it
    // goes. Either way the program goes on and the next topic shows.
    void badFile_data()
    {
        QTest::addColumn<BadFile>("bad");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("reason");
        QTest::addColumn<QStringList>("lines");
        const auto reason = [](int error) { return QString::fromLocal8Bit(std::strerror(error)); };
        QTest::newRow("missing") << BadFile::Missing << QByteArray() << reason(ENOENT) << QStringList();
        QTest::newRow("a folder") << BadFile::Folder << QByteArray() << reason(EISDIR) << QStringList();
        QTest::newRow("no read permission") << BadFile::NoReadPermission << QStringLiteral("Тайна").toUtf8()
                                            << reason(EACCES) << QStringList();
        QTest::newRow("empty") << BadFile::Empty << QByteArray() << QString() << QStringList();
        QTest::newRow("every byte value") << BadFile::Binary << byteRange(0x00, 0xFF) << QString()
                                          << QStringList({QString(9, Unreadable) + u'\t', QString(2, Unreadable),
                                                          QString(18, Unreadable) + QString::fromLatin1(byteRange(0x20, 0x7E))
                                                              + Unreadable + Upper1251});
        QStringList many;
        QByteArray big;
        QStringEncoder windows1251("windows-1251");
        for (int line = 1; big.size() < 5 * 1024 * 1024; ++line) {
            many << QStringLiteral("Строка %1 длинного текста о делах группы «Тарвелия»").arg(line);
            big += windows1251.encode(many.last()) + "\r\n";
        }
        QTest::newRow("5 MB") << BadFile::Big << big << QString() << many;
        QTest::newRow("CR line ends only") << BadFile::CrOnly << QByteArray("one\rtwo\r\rfour\r") << QString()
                                           << QStringList({"one", "two", "", "four"});
    }
    void badFile()
    {
        QFETCH(BadFile, bad);
        QFETCH(QByteArray, bytes);
        QFETCH(QString, reason);
        QFETCH(QStringList, lines);
        ProgramFolder folder;
        QVERIFY(folder.writeAll());
        QVERIFY(makeBadFile(folder, bad, bytes));
        Form1Fixture f(folder.programFile());
        std::optional<WithoutRootPrivileges> reader;
        if (bad == BadFile::NoReadPermission) {
            reader.emplace();
            QVERIFY2(reader->unprivileged(), "cannot read as an unprivileged user");
            // The case proves something only if this reader cannot read the
            // file, though it can reach it and read its neighbours.
            QVERIFY(!QFile(folder.topicPath(5)).open(QIODevice::ReadOnly));
            QVERIFY(QFile(folder.topicPath(7)).open(QIODevice::ReadOnly));
        }

        f.clickOn("Label5");
        QCOMPARE(f.state().CurrentTopic, TopicNumber(5));
        VERIFY_SHOWN(f.c(), "Memo1");
        if (reason.isEmpty()) {
            QVERIFY(f.services.reports.isEmpty());
            QCOMPARE(memoLines(f), lines);
            QCOMPARE(contentView(f), QStringLiteral("text"));
        } else {
            QCOMPARE(f.services.reports,
                     QStringList(QStringLiteral("Cannot open file \"%1\". %2").arg(folder.topicPath(5), reason)));
            QVERIFY(memoLines(f).isEmpty());
        }

        f.clickOn("Label7");
        QCOMPARE(f.state().CurrentTopic, TopicNumber(7));
        QCOMPARE(contentView(f), QStringLiteral("text"));
        QCOMPARE(memoLines(f), QStringList(ProgramFolder::lineNaming(7)));
        QCOMPARE(f.services.reports.size(), reason.isEmpty() ? 0 : 1);
    }

    // What is not a regular file, or is larger than a topic text may be, is
    // refused at once and never read: the reader gets the report, the area
    // stays empty, and the next topic shows.
    void refused_data()
    {
        QTest::addColumn<MakeFile>("make");
        QTest::addColumn<QString>("reason");
        const QString pipe = QStringLiteral("It is a named pipe, not a text file");
        const QString device = QStringLiteral("It is a device, not a text file");
        const QString tooLarge = QStringLiteral("It is larger than 16 MiB, too large to show");
        QTest::newRow("named pipe") << namedPipe() << pipe;
        QTest::newRow("link to a named pipe") << MakeFile([](const QString &path) {
            return mkfifo(QFile::encodeName(path + ".pipe"), 0644) == 0 && linkTo(path + ".pipe")(path);
        }) << pipe;
        QTest::newRow("link to /dev/zero") << linkTo("/dev/zero") << device;
        QTest::newRow("link to /dev/urandom") << linkTo("/dev/urandom") << device;
        QTest::newRow("link to /dev/null") << linkTo("/dev/null") << device;
        QTest::newRow("socket") << listeningSocket() << QStringLiteral("It is a socket, not a text file");
        QTest::newRow("one byte over 16 MiB") << sparse(LargestTopicText + 1) << tooLarge;
        QTest::newRow("200 MB") << sparse(200'000'000) << tooLarge;
    }
    void refused()
    {
        QFETCH(MakeFile, make);
        QFETCH(QString, reason);
        ProgramFolder folder;
        QVERIFY(folder.writeAll());
        QVERIFY(make(folder.topicPath(5)));
        Form1Fixture f(folder.programFile());

        f.clickOn("Label5");
        QCOMPARE(f.services.reports,
                 QStringList(QStringLiteral("Cannot open file \"%1\". %2").arg(folder.topicPath(5), reason)));
        QCOMPARE(f.state().CurrentTopic, TopicNumber(5));
        VERIFY_SHOWN(f.c(), "Memo1");
        QVERIFY(memoLines(f).isEmpty());

        f.clickOn("Label7");
        QCOMPARE(contentView(f), QStringLiteral("text"));
        QCOMPARE(memoLines(f), QStringList(ProgramFolder::lineNaming(7)));
        QCOMPARE(f.services.reports.size(), 1);
    }

    // Any text up to the limit shows whatever its shape, character for
    // character and in order, and the area goes on to draw it at its top
    // and its end without hanging.
    void shownWhole_data()
    {
        QTest::addColumn<MakeFile>("make");
        QTest::addColumn<QString>("text");
        const QString word = QStringLiteral("Ливорада ");
        const QByteArray unbroken = repeated(QStringLiteral("Ливорада"), 2'000'000);
        QTest::newRow("2,000,000 characters on one line, no blank") << holding(unbroken) << QString::fromUtf8(unbroken);
        const QByteArray words = repeated(word, 2'000'000);
        QTest::newRow("2,000,000 characters on one line of words") << holding(words) << QString::fromUtf8(words);
        QTest::newRow("exactly 16 MiB") << sparse(LargestTopicText)
                                        << QString(LargestTopicText, QChar::ReplacementCharacter);
        QTest::newRow("16 MiB of line ends") << holding(QByteArray(LargestTopicText, '\n'))
                                             << QString(LargestTopicText - 1, u'\n');
        // Pieces of a long line start neither inside a character written as
        // two code units nor at a combining mark.
        const QString emoji = QStringLiteral("a") + QString::fromUtf8(repeated(QStringLiteral("😀"), 30'001));
        const QString accents = QStringLiteral("a") + QString::fromUtf8(repeated(QStringLiteral("е\u0301"), 30'001));
        const QString around = QStringLiteral("Первая строка\n%1\n\n%2\nПоследняя строка").arg(emoji, accents);
        QTest::newRow("long lines among short ones") << holding(around.toUtf8()) << around;
        QString manyLines;
        for (int line = 1; manyLines.size() < 8'000'000; ++line)
            manyLines += QStringLiteral("Строка %1%2\n").arg(line).arg(QString(line % 300, u'ж'));
        manyLines.chop(1);
        QTest::newRow("lines of every length up to 300") << holding(manyLines.toUtf8()) << manyLines;
    }
    void shownWhole()
    {
        QFETCH(MakeFile, make);
        QFETCH(QString, text);
        ProgramFolder folder;
        QVERIFY(folder.writeAll());
        QVERIFY(make(folder.topicPath(5)));
        Form1Fixture f(folder.programFile());
        auto *memo = f.c().get<QPlainTextEdit>("Memo1");

        QElapsedTimer clock;
        clock.start();
        f.clickOn("Label5");
        memo->repaint();
        // It opens at its start, with nothing to undo, however it was handed over.
        QCOMPARE(memo->textCursor().position(), 0);
        QVERIFY(!memo->textCursor().hasSelection());
        QCOMPARE(memo->verticalScrollBar()->value(), 0);
        QVERIFY(!memo->document()->isUndoAvailable());
        memo->verticalScrollBar()->setValue(memo->verticalScrollBar()->maximum());
        memo->repaint();
        QVERIFY2(clock.elapsed() < patience().count(), qPrintable(QStringLiteral("%1 ms").arg(clock.elapsed())));

        QVERIFY(f.services.reports.isEmpty());
        QCOMPARE(contentView(f), QStringLiteral("text"));
        const QString shown = memoText(f);
        QVERIFY2(shown == text, qPrintable(QStringLiteral("%1 characters shown of %2").arg(shown.size()).arg(text.size())));
        QVERIFY(!paragraphSplitsACharacter(f));
    }
};

QTEST_MAIN(TopicTextTest)
#include "tst_topic_text.moc"

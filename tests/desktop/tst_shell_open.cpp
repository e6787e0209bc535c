// GIO reads the XDG folders once per process, so each desktop the tests need
// has a process of its own: LIVORADA_TEST_DESKTOP picks it.

#include "desktop/qt_desktop_services.h"
#include "file_names.h"
#include "desktop/shell_open.h"
#include "recording_desktop.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <fcntl.h>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>

namespace {

const QString applicationTitle = QStringLiteral("Ливорада");
// The handlers stay running for up to a minute; a call that waited for them
// would take far longer than this.
constexpr qint64 promptMs = 5000;

bool writeDocument(const QString &path)
{
    // An empty file would pass for plain text: GIO does not sniff empty files.
    QFile file(path);
    // The blank after \x04 also ends the escape: a hex escape takes in all hex digits that follow,
    // so "\x04a" would be read as a single character.
    return file.open(QIODevice::WriteOnly) && file.write("PK\x03\x04 a document") > 0;
}

// The launches of handler since it had seen count of them, waited for (bounded).
QList<QStringList> newLaunches(const RecordingDesktop &desktop, RecordingDesktop::Handler handler,
                               int count)
{
    // The record also holds the launches of earlier rows. With a count of 2 this waits for a third
    // launch and returns the list from index 2 on. If the wait fails, the empty list makes the
    // caller's comparison fail.
    if (!desktop.waitForLaunches(handler, count + 1))
        return {};
    return desktop.received(handler).mid(count);
}

}  // namespace

// Runs on a desktop that has a browser and a word processor. The record of launches grows over the
// whole run, so a test that expects a launch first notes how many its handler has had and then
// compares just the ones after that.
class WithHandlersTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        // This has to come before the first shellOpen: GIO would not notice folders applied after
        // it has read its own.
        desktop_.emplace(RecordingDesktop::All,
                         RecordingDesktop::Browser | RecordingDesktop::WordProcessor);
        desktop_->applyToThisProcess();
        QVERIFY(documents_.isValid());
    }

    // Each address must arrive as it was given: escapes are neither decoded nor added, blanks and
    // shell characters do not split it, and %u and %f, which are field codes in the Exec line of a
    // desktop entry, are not expanded.
    void webAddressReachesTheBrowserExactly_data()
    {
        QTest::addColumn<QString>("address");
        QTest::newRow("plain") << "http://www.livorada.ru";
        QTest::newRow("path, query and fragment") << "http://www.livorada.ru/брошюра?часть=2#конец";
        QTest::newRow("blank and shell characters") << "http://www.a b;$(x)&%20\\c";
        QTest::newRow("quotes and backquotes") << "http://www.x'y\"z`id`";
        QTest::newRow("percent escapes kept") << "https://www.example.com/%D0%B0%2F%25";
        QTest::newRow("tab and line break") << "http://www.a\tb\nc";
        QTest::newRow("field code look-alike") << "http://www.x/%u%f%%";
    }
    void webAddressReachesTheBrowserExactly()
    {
        QFETCH(QString, address);
        const int before = desktop_->received(RecordingDesktop::Browser).size();

        QtDesktopServices services(applicationTitle);
        QElapsedTimer clock;
        clock.start();
        const bool opened = services.shellOpen(address, ShowMode::Maximized);
        // Read before newLaunches starts waiting, so that the limit covers shellOpen alone and not
        // the time the handler needs to record its launch.
        const qint64 took = clock.elapsed();

        QVERIFY(opened);
        QVERIFY2(took < promptMs, qPrintable(QStringLiteral("took %1 ms").arg(took)));
        // One launch with one argument. An address split at its blank would show up as several
        // strings in the inner list, a second launch as another inner list.
        QCOMPARE(newLaunches(*desktop_, RecordingDesktop::Browser, before),
                 QList<QStringList>{{address}});
    }

    void documentReachesTheWordProcessorAsItsPath_data()
    {
        QTest::addColumn<QString>("folder");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("given");  // "path", "relative" or "uri"

        // The name has two blanks in a row, so a path split into words and joined again with
        // single blanks would not match.
        QTest::newRow("Russian name with blanks")
            << "Мои документы" << "Брошюра  о Ливораде.docx" << "path";
        QTest::newRow("shell characters") << "x" << "$(x) `y` 'q' \"d\" ;&|.docx" << "path";
        // On disk the name really contains "%20" and "#". If the path were treated as a URI, the
        // first would turn into a blank and the second would cut off the rest as a fragment.
        QTest::newRow("percent and hash") << "100% готово" << "#1 %20.docx" << "path";
        QTest::newRow("relative to the current folder") << "Текущая папка" << "Анкета.docx"
                                                        << "relative";
        QTest::newRow("file URI") << "По адресу" << "Письмо 2.docx" << "uri";
    }
    // However the document is given, the handler must receive its full path: a relative name is
    // resolved against the folder current at the time of the call, and a file URI is decoded.
    void documentReachesTheWordProcessorAsItsPath()
    {
        QFETCH(QString, folder);
        QFETCH(QString, name);
        QFETCH(QString, given);

        const QDir dir(documents_.filePath(folder));
        QVERIFY(QDir().mkpath(dir.path()));
        const QString path = dir.filePath(name);
        QVERIFY(writeDocument(path));
        QString target = path;
        const QString previousFolder = QDir::currentPath();
        if (given == "relative") {
            QVERIFY(QDir::setCurrent(dir.path()));
            target = name;
        } else if (given == "uri") {
            // Fully encoded, the blank in "Письмо 2.docx" becomes %20 and the Cyrillic letters
            // become escapes too, so the expected path can only come from decoding.
            target = QUrl::fromLocalFile(path).toString(QUrl::FullyEncoded);
        }
        const int before = desktop_->received(RecordingDesktop::WordProcessor).size();

        QtDesktopServices services(applicationTitle);
        QElapsedTimer clock;
        clock.start();
        const bool opened = services.shellOpen(target, ShowMode::Hidden);
        const qint64 took = clock.elapsed();
        // Restored before the checks, because a failing QVERIFY leaves the function at once and
        // the following rows would then run in this row's folder.
        QDir::setCurrent(previousFolder);

        QVERIFY(opened);
        QVERIFY2(took < promptMs, qPrintable(QStringLiteral("took %1 ms").arg(took)));
        QCOMPARE(newLaunches(*desktop_, RecordingDesktop::WordProcessor, before),
                 QList<QStringList>{{path}});
    }

    // A folder named on Windows: its name is no UTF-8, and the word
    // processor gets the file's path byte for byte.
    void documentInFolderNamedInWindows1251()
    {
        // In UTF-8 the byte 0xc4 would need a continuation byte between 0x80 and 0xbf after it,
        // and 0xee is not one. The name is therefore put together as bytes and given to mkdir
        // directly.
        const QByteArray folder = QFile::encodeName(documents_.path()) + "/\xc4\xee\xea\xf3\xec\xe5\xed\xf2\xfb";
        QVERIFY(::mkdir(folder.constData(), 0700) == 0);
        const QString path = fileNameFromBytes(folder + "/\xc0\xed\xea\xe5\xf2\xe0.docx");
        // Here fileNameBytes must give back exactly the bytes that fileNameFromBytes was given;
        // otherwise open would look in a folder that does not exist.
        const int file = ::open(fileNameBytes(path).constData(), O_WRONLY | O_CREAT, 0600);
        QVERIFY(file >= 0);
        const QByteArray content("PK\x03\x04 a document");
        QVERIFY(::write(file, content.constData(), size_t(content.size())) == content.size());
        ::close(file);
        const int before = desktop_->received(RecordingDesktop::WordProcessor).size();

        QtDesktopServices services(applicationTitle);
        QVERIFY(services.shellOpen(path, ShowMode::Hidden));
        QCOMPARE(newLaunches(*desktop_, RecordingDesktop::WordProcessor, before), QList<QStringList>{{path}});
    }

    // Data functions run after initTestCase, so the paths can be built from documents_ here. The
    // files named in these rows must not be created by other tests of this class.
    void missingDocumentIsRefusedAndStartsNothing_data()
    {
        QTest::addColumn<QString>("target");
        QTest::newRow("missing file") << documents_.filePath("Нет такого.docx");
        QTest::newRow("missing folder") << documents_.filePath("Нет папки/Брошюра.docx");
        QTest::newRow("missing file URI")
            << QUrl::fromLocalFile(documents_.filePath("Нет и здесь.docx")).toString();
        QTest::newRow("missing relative file") << "Нет рядом.docx";
        QTest::newRow("empty") << "";
    }
    void missingDocumentIsRefusedAndStartsNothing()
    {
        QFETCH(QString, target);
        const int before = desktop_->received(RecordingDesktop::WordProcessor).size();

        QtDesktopServices services(applicationTitle);
        QVERIFY(!services.shellOpen(target, ShowMode::Hidden));
        // The target is tried a second time one level lower, because shellOpen tells only success
        // or failure while this call also gives the reason. Neither attempt may start a handler.
        QCOMPARE(openWithDesktopHandler(target), shellOpenFileNotFound);

        // A document that does exist is opened next; once the word processor
        // has got it, it must have got nothing else.
        const QString marker = documents_.filePath("Отметка.docx");
        QVERIFY(writeDocument(marker));
        QVERIFY(services.shellOpen(marker, ShowMode::Hidden));
        // A launch caused by one of the refused calls would stand in this list before the marker
        // or in its place.
        QCOMPARE(newLaunches(*desktop_, RecordingDesktop::WordProcessor, before),
                 QList<QStringList>{{marker}});
    }

    void targetWithoutHandlerIsRefused_data()
    {
        QTest::addColumn<QString>("target");
        QTest::addColumn<QString>("documentName");  // made first, when given

        QTest::newRow("scheme without handler") << "ftp://www.livorada.ru/брошюра" << "";
        QTest::newRow("document type without handler") << "" << "Заметки.txt";
    }
    void targetWithoutHandlerIsRefused()
    {
        QFETCH(QString, target);
        QFETCH(QString, documentName);
        if (!documentName.isEmpty()) {
            target = documents_.filePath(documentName);
            QVERIFY(writeDocument(target));
        }
        QtDesktopServices services(applicationTitle);
        QVERIFY(!services.shellOpen(target, ShowMode::Hidden));
        const int result = openWithDesktopHandler(target);
        // The exact code is left open, but it must be a refusal other than "file not found": the
        // document in the second row does exist, and only a handler for its type is lacking.
        QVERIFY2(result <= shellOpenRefusedAtMost && result != shellOpenFileNotFound,
                 qPrintable(QString::number(result)));
    }

    void cleanupTestCase()
    {
        // The lingering handlers end once their desktop is gone.
        desktop_.reset();
    }

private:
    // Optional, so that the desktop can be set up in initTestCase and ended in cleanupTestCase
    // instead of living as long as the test object.
    std::optional<RecordingDesktop> desktop_;
    QTemporaryDir documents_;
};

// Runs on a desktop set up without handlers. Web addresses and an existing document are then
// refused with 31, while a missing document still gives 2, so a missing file is reported as such
// even where nothing could have opened it.
class WithoutHandlersTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        desktop_.emplace(0);
        desktop_->applyToThisProcess();
        QVERIFY(documents_.isValid());
    }

    void everyTargetIsRefused_data()
    {
        QTest::addColumn<QString>("target");
        QTest::addColumn<bool>("makeDocument");
        QTest::addColumn<int>("expected");

        QTest::newRow("web address") << "http://www.livorada.ru" << false << 31;
        QTest::newRow("secure web address") << "https://www.livorada.ru" << false << 31;
        QTest::newRow("document") << documents_.filePath("Брошюра.docx") << true << 31;
        QTest::newRow("missing document") << documents_.filePath("Нет такого.docx") << false << 2;
    }
    void everyTargetIsRefused()
    {
        QFETCH(QString, target);
        QFETCH(bool, makeDocument);
        QFETCH(int, expected);
        // Only the row that expects 31 for a document creates its file; the missing one has to
        // stay missing to give 2.
        if (makeDocument)
            QVERIFY(writeDocument(target));

        QtDesktopServices services(applicationTitle);
        QVERIFY(!services.shellOpen(target, ShowMode::Maximized));
        QCOMPARE(openWithDesktopHandler(target), expected);
    }

private:
    std::optional<RecordingDesktop> desktop_;
    QTemporaryDir documents_;
};

// Written out because QTEST_MAIN runs a single class, and here the environment chooses between
// two. Unset, or set to anything but "without-handlers", the variable gives the tests with
// handlers. The result of qExec becomes the exit code, so a failed test fails the process.
int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    if (qEnvironmentVariable("LIVORADA_TEST_DESKTOP") == QLatin1String("without-handlers")) {
        WithoutHandlersTest test;
        return QTest::qExec(&test, argc, argv);
    }
    WithHandlersTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_shell_open.moc"

// The portable archive as a reader gets it: made by the build's one command,
// unpacked into a folder with spaces and Cyrillic in its name on a read-only
// mount, and started from there. The program shows a text topic from the
// unpacked text folder and hands over a document lying there. Copied to a
// folder whose files have no execute bit (a FAT32 stick as desktops mount
// it), it starts through its launcher, run with sh.
#include "document_list.h"
#include "main_window_look.h"
#include "panels.h"
#include "program_session.h"
#include "recording_desktop.h"
#include "topic_table.h"
#include "windows.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QClipboard>
#include <QDirIterator>
#include <QProcess>
#include <QRegularExpression>
#include <QStringDecoder>
#include <QTemporaryDir>
#include <QTest>

#include <unistd.h>

using namespace main_window;

namespace {

const QString FolderName = QStringLiteral("livorada-" LIVORADA_VERSION "-portable");
const QString ChooserTitle = QStringLiteral("Открытие документа по выбору");
constexpr QPoint OpenButton{212, 539};  // the chooser's "Открыть документ, выбранный из списка тем"
constexpr int TextTopic = 2;

// The dynamic loader the executable asks for.
QString loaderOf(const QString &program)
{
    QProcess readelf;
    readelf.start(QStringLiteral("readelf"), {QStringLiteral("--program-headers"), program});
    if (!readelf.waitForFinished(10000))
        return {};
    const QString headers = QString::fromUtf8(readelf.readAllStandardOutput());
    const QRegularExpressionMatch match =
        QRegularExpression(QStringLiteral("program interpreter: ([^\\]]+)\\]")).match(headers);
    return match.hasMatch() ? QFileInfo(match.captured(1)).canonicalFilePath() : QString();
}

// A topic text as the reader is to see it, read from the file given.
QString topicText(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QByteArray bytes = file.readAll();
    QStringDecoder utf8(QStringDecoder::Utf8);
    QString text = utf8.decode(bytes);
    if (utf8.hasError())
        text = QStringDecoder("windows-1251").decode(bytes);
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(u'\r', u'\n');
    return text.trimmed();
}

// Shown in the program from the folder given, the text topic is the file
// there: copied out of the text area (a right-button press gives it the
// keyboard).
bool showsTextTopic(ProgramSession &program, const QString &folder)
{
    const QString expected = topicText(folder + u'/' + TopicTable::textFile(TextTopic));
    if (expected.isEmpty())
        return false;
    program.click(captionPoint(TextTopic));
    program.moveTo(TextArea);
    QString copied;
    return waitUntil([&] {
        program.press(3);
        program.release(3);
        windows::focus(program.mainWindow());
        QGuiApplication::clipboard()->clear();
        program.key("ctrl+a");
        program.key("ctrl+c");
        waitUntil([&] { return !(copied = clipboardText()).isEmpty(); }, 1000);
        return copied.trimmed() == expected;
    }, 15000);
}

}  // namespace

class PortableArchiveTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // Made as the build's "portable" target makes it, from the program
        // folder the build made, into a folder of the test's own.
        QVERIFY(scratch.isValid());
        const QString archive = scratch.filePath(FolderName + QStringLiteral(".tar.gz"));
        QVERIFY(runs(QStringLiteral(LIVORADA_CMAKE),
                     {"-DPROGRAM_DIR=" LIVORADA_PROGRAM_DIR, "-DREADME=" LIVORADA_PORTABLE_README, "-DSTRIP=" LIVORADA_STRIP,
                      "-DLAUNCHER=" LIVORADA_PORTABLE_LAUNCHER, "-DARCHIVE=" + archive, "-P", LIVORADA_PORTABLE_MAKER}));
        QVERIFY(QFileInfo(archive).isFile());

        const QString unpacked = scratch.filePath("Брошюра с флешки");
        QVERIFY(QDir().mkpath(unpacked));
        QVERIFY(runs("tar", {"--extract", "--gzip", "--file", archive, "--directory", unpacked}));
        QCOMPARE(QDir(unpacked).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList{FolderName});

        // The unpacked folder, seen again through a read-only mount (root only:
        // CI runs as root; elsewhere the folder itself is made read-only).
        mountPoint = scratch.filePath("Только чтение, диск");
        QVERIFY(QDir().mkpath(mountPoint));
        if (geteuid() == 0) {
            QVERIFY(runs("mount", {"--bind", unpacked, mountPoint}));
            mounted = true;
            QVERIFY(runs("mount", {"-o", "remount,ro,bind", mountPoint}));
        } else {
            QVERIFY(QDir(mountPoint).rmdir("."));
            QVERIFY(QFile::rename(unpacked, mountPoint));
            QVERIFY(runs("chmod", {"-R", "a-w", mountPoint}));
        }
        folder = mountPoint + u'/' + FolderName;
    }

    void cleanupTestCase()
    {
        if (mounted)
            runs("umount", {mountPoint});
        else if (!mountPoint.isEmpty())
            runs("chmod", {"-R", "u+w", mountPoint});
    }

    // The archive holds the program folder the build makes, and its README.
    void holdsTheProgramFolder()
    {
        const QFileInfo program(folder + QStringLiteral("/Livorada"));
        QVERIFY(program.isFile() && program.isExecutable());
        QCOMPARE(QDir(folder + QStringLiteral("/text")).entryList(QDir::Files),
                 QDir(QStringLiteral(LIVORADA_PROGRAM_DIR "/text")).entryList(QDir::Files));
        // and the @2x pictures, read from the folder on a screen at 200 %,
        // and the fonts it brings, read on a machine without them
        for (const char *name : {"pictures@2x.rcc", "layout-fonts.rcc"}) {
            QFile carried(folder + u'/' + QLatin1String(name));
            QVERIFY2(carried.open(QIODevice::ReadOnly), name);
            QFile built(QStringLiteral(LIVORADA_PROGRAM_DIR "/") + QLatin1String(name));
            QVERIFY2(built.open(QIODevice::ReadOnly), name);
            QVERIFY2(carried.size() > 0, name);
            QVERIFY2(carried.readAll() == built.readAll(), name);
        }
        const QFileInfo launcher(folder + QStringLiteral("/start.sh"));
        QVERIFY(launcher.isFile());
        QFile readme(folder + QStringLiteral("/README.txt"));
        QVERIFY(readme.open(QIODevice::ReadOnly));
        const QString said = QString::fromUtf8(readme.readAll());
        // how to start it without execute bits, where it runs, where its source is
        for (const char *told : {"sh start.sh", "glibc 2.35", "Debian 12", "GPL", "LGPL", "https://tarvelia.example.org/livorada/"})
            QVERIFY2(said.contains(QLatin1String(told)), told);
        QVERIFY(said.contains(QStringLiteral("По-русски")) && said.contains(QStringLiteral("In English")));
        // Nothing can be written there.
        QFile probe(folder + QStringLiteral("/text/probe"));
        QVERIFY(!probe.open(QIODevice::WriteOnly));
    }

    // Started from the read-only folder, it shows its text topic from the
    // text folder there, and hands over the document lying there.
    void startsAndShowsTextsAndDocuments()
    {
        RecordingDesktop desktop;
        ProgramSession program(desktop.environment(), folder + QStringLiteral("/Livorada"));
        QVERIFY(program.start());
        QCOMPARE(windowTitle(program.mainWindow()), QStringLiteral("Livorada"));
        QCOMPARE(QFile::symLinkTarget(QStringLiteral("/proc/%1/exe").arg(program.process().processId())),
                 folder + QStringLiteral("/Livorada"));

        QVERIFY(showsTextTopic(program, folder));
        program.saveScreenshot("01-text-topic");

        program.click(OpenGroupButton);
        const std::optional<QString> chooser = waitForWindow(ChooserTitle);
        QVERIFY(chooser);
        QVERIFY(windows::focus(*chooser));
        // The list has the focus as the chooser opens: Space chooses its first item.
        xdotool({"key", "--window", *chooser, "space"});
        program.saveScreenshot("02-chooser");
        clickInWindow(program, *chooser, OpenButton);
        QVERIFY(desktop.waitForLaunches(RecordingDesktop::WordProcessor, 1));
        const QList<QStringList> launches = desktop.received(RecordingDesktop::WordProcessor);
        QCOMPARE(launches.size(), 1);
        QCOMPARE(launches.first().size(), 1);
        // The first item, chosen from the keyboard, is the first document.
        const QString handed = launches.first().first();
        QCOMPARE(handed, folder + QStringLiteral("/text/") + QString::fromUtf8(DocumentFiles[0]));
        QVERIFY2(QFileInfo(handed).isFile(), qPrintable(handed));
    }

    // Copied to a folder whose files have no execute bit, the program starts
    // through its launcher run with sh, the system's loader running the
    // executable, and finds its title and texts in that folder.
    void startsThroughItsLauncherWithoutExecuteBits()
    {
        QVERIFY(QDir().mkpath(scratch.filePath(QStringLiteral("Флешка FAT32"))));
        const QString stick = scratch.filePath(QStringLiteral("Флешка FAT32/") + FolderName);
        QVERIFY(runs("cp", {"-R", folder, stick}));
        QVERIFY(runs("chmod", {"-R", "a-x,a+X,u+w", stick}));
        QDirIterator files(stick, QDir::Files, QDirIterator::Subdirectories);
        int count = 0;
        for (; files.hasNext(); ++count)
            QVERIFY2(!QFileInfo(files.next()).isExecutable(), qPrintable(files.filePath()));
        QVERIFY(count > 2);

        RecordingDesktop desktop;
        ProgramSession program(desktop.environment(), QStringLiteral("sh"), {stick + QStringLiteral("/start.sh")});
        QVERIFY(program.start());
        QCOMPARE(windowTitle(program.mainWindow()), QStringLiteral("Livorada"));
        const QString loader = loaderOf(stick + QStringLiteral("/Livorada"));
        QVERIFY(!loader.isEmpty());
        QCOMPARE(QFileInfo(QStringLiteral("/proc/%1/exe").arg(program.process().processId())).canonicalFilePath(), loader);
        QVERIFY(showsTextTopic(program, stick));
        program.saveScreenshot("03-started-by-launcher");
    }

private:
    QTemporaryDir scratch;
    QString mountPoint;
    QString folder;
    bool mounted = false;
};

QTEST_MAIN(PortableArchiveTest)
#include "tst_portable_archive.moc"

// The installed program: what cmake --install lays out, and that the link in
// bin/, the program folder and a copy of that folder start one and the same
// program.
#include "program_session.h"
#include "recording_desktop.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Copies a folder with everything in it.
bool copyFolder(const QString &from, const QString &to)
{
    QDirIterator files(from, QDir::Files | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const QString source = files.next();
        const QString target = to + source.mid(from.size());
        if (!QDir().mkpath(QFileInfo(target).path()) || !QFile::copy(source, target))
            return false;
    }
    return QFile::setPermissions(to + QStringLiteral("/Livorada"), QFile::permissions(from + QStringLiteral("/Livorada")));
}

}  // namespace

class InstalledProgramTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(prefix.isValid());
        QVERIFY(runs(QStringLiteral(LIVORADA_CMAKE),
                     {"--install", QStringLiteral(LIVORADA_BUILD_DIR), "--prefix", prefix.path()}));
    }

    // A program started now must not meet the window of one that was just ended.
    void init() { QVERIFY(waitForNoWindow(QStringLiteral("Livorada"))); }

    void layout()
    {
        const QDir root(prefix.path());
        const QFileInfo program(root.filePath("lib/livorada/Livorada"));
        QVERIFY(program.isFile() && program.isExecutable());
        QVERIFY(QFileInfo(root.filePath("lib/livorada/text/about us.txt")).isFile());
        QCOMPARE(QDir(root.filePath("lib/livorada/text")).entryList(QDir::Files),
                 QDir(QStringLiteral(LIVORADA_SOURCE_TEXT)).entryList(QDir::Files));
        // The @2x pictures and the brought fonts beside the program, as the
        // build made them.
        for (const char *built : {LIVORADA_DOUBLE_SIZE_PICTURES, LIVORADA_BROUGHT_FONTS}) {
            QFile made(QString::fromUtf8(built));
            QFile installed(root.filePath("lib/livorada/" + QFileInfo(made).fileName()));
            QVERIFY2(installed.open(QIODevice::ReadOnly) && made.open(QIODevice::ReadOnly), built);
            QVERIFY2(made.size() > 0, built);
            QVERIFY2(installed.readAll() == made.readAll(), built);
        }

        const QFileInfo link(root.filePath("bin/livorada"));
        QVERIFY(link.isSymLink());
        QCOMPARE(link.symLinkTarget(), program.absoluteFilePath());
        QCOMPARE(QFile::symLinkTarget(link.filePath()), program.canonicalFilePath());

        for (int size : {16, 22, 24, 32, 48, 64, 128, 256}) {
            const QString icon = root.filePath(QStringLiteral("share/icons/hicolor/%1x%1/apps/livorada.png").arg(size));
            QCOMPARE(QImage(icon).size(), QSize(size, size));
        }
        const QString entry = root.filePath("share/applications/livorada.desktop");
        QVERIFY(QFileInfo(entry).isFile());
        const QString validator = QStandardPaths::findExecutable("desktop-file-validate");
        if (validator.isEmpty())
            QSKIP("desktop-file-validate is not installed");
        QVERIFY(runs(validator, {entry}));
    }

    // Started through the link, the program bears the same title as from its
    // folder, so a second copy is refused whichever way either was started.
    void linkAndFolderAreOneProgram()
    {
        ProgramSession fromFolder(desktop.environment(), prefix.filePath("lib/livorada/Livorada"));
        QVERIFY(fromFolder.start());
        QCOMPARE(windowTitle(fromFolder.mainWindow()), QStringLiteral("Livorada"));

        ProgramSession throughLink(desktop.environment(), prefix.filePath("bin/livorada"));
        throughLink.process().start(prefix.filePath("bin/livorada"), {});
        const std::optional<QString> box = waitForWindow(QStringLiteral("Error"));
        QVERIFY(box);
        QCOMPARE(findWindows(QStringLiteral("Livorada")).size(), 1);
        xdotool({"windowactivate", "--sync", *box});
        xdotool({"key", "--window", *box, "Return"});
        QVERIFY(throughLink.waitForExit());
        QCOMPARE(fromFolder.process().state(), QProcess::Running);
        fromFolder.process().terminate();
        QVERIFY(fromFolder.waitForExit());
        QVERIFY(waitForNoWindow(QStringLiteral("Livorada")));

        ProgramSession alone(desktop.environment(), prefix.filePath("bin/livorada"));
        QVERIFY(alone.start());
        QCOMPARE(windowTitle(alone.mainWindow()), QStringLiteral("Livorada"));
    }

    // However it is started, the window's class is the one the menu entry
    // names, so docks put the window with its entry.
    void windowClassIsTheMenuEntrys_data()
    {
        QTest::addColumn<QString>("started");
        QTest::newRow("program file") << "lib/livorada/Livorada";
        QTest::newRow("the package's link") << "bin/livorada";
        QTest::newRow("a link of another name") << "brochure";
    }
    void windowClassIsTheMenuEntrys()
    {
        QFETCH(QString, started);
        QFile entry(prefix.filePath("share/applications/livorada.desktop"));
        QVERIFY(entry.open(QIODevice::ReadOnly));
        static const QRegularExpression classLine(QStringLiteral("^StartupWMClass=(.+)$"),
                                                  QRegularExpression::MultilineOption);
        const QString entryClass = classLine.match(QString::fromUtf8(entry.readAll())).captured(1);
        QVERIFY(!entryClass.isEmpty());
        const QString brochure = prefix.filePath("brochure");
        QVERIFY(QFileInfo::exists(brochure) || QFile::link(prefix.filePath("lib/livorada/Livorada"), brochure));

        ProgramSession program(desktop.environment(), prefix.filePath(started));
        QVERIFY(program.start());
        QCOMPARE(windowClass(program.mainWindow()), entryClass);
        program.process().terminate();
        QVERIFY(program.waitForExit());
    }

    // A copy of the program folder elsewhere runs on its own.
    void copiedFolderRuns()
    {
        QTemporaryDir elsewhere;
        const QString folder = elsewhere.filePath("Брошюра на флешке");
        QVERIFY(copyFolder(prefix.filePath("lib/livorada"), folder));
        QVERIFY(QFileInfo(folder + QStringLiteral("/text/about us.txt")).isFile());

        ProgramSession copy(desktop.environment(), folder + QStringLiteral("/Livorada"));
        QVERIFY(copy.start());
        QCOMPARE(windowTitle(copy.mainWindow()), QStringLiteral("Livorada"));
        QCOMPARE(QFile::symLinkTarget(QStringLiteral("/proc/%1/exe").arg(copy.process().processId())),
                 folder + QStringLiteral("/Livorada"));
    }

private:
    QTemporaryDir prefix;
    RecordingDesktop desktop;
};

QTEST_MAIN(InstalledProgramTest)
#include "tst_installed_program.moc"

// The two resource files beside the executable come from wherever the
// program folder lies, a stick too: damaged, of the wrong kind, unreadable,
// or changed and removed while the program runs. Whatever becomes of either,
// the program starts and goes on running; a file it cannot use is left as a
// missing one is (the 1x pictures, the machine's fonts), named on standard
// error once. Run at scale 2 on a screen that holds the window there, with
// DejaVu for its only fonts (FONTCONFIG_FILE), so that the start reads both.
#include "main_window_look.h"
#include "pictures.h"
#include "program_session.h"
#include "recording_desktop.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QRandomGenerator>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <grp.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

const QSize MainSize(882, 451);
constexpr char Pictures[] = "pictures@2x.rcc";
constexpr char Fonts[] = "layout-fonts.rcc";

// What is done to a file before the start, or while the program runs.
enum class Damage {
    None,
    Truncated,
    FlippedHeader,
    FlippedTree,
    Random,
    RandomAfterHeader,
    Empty,
    Fifo,
    Folder,
    Unreadable,
    Removed,
};

QByteArray randomBytes(qsizetype size)
{
    QByteArray bytes(size, Qt::Uninitialized);
    QRandomGenerator generator(29);  // the same bytes every run
    for (char &byte : bytes)
        byte = char(generator.bounded(256));
    return bytes;
}

// Every byte of the range inverted.
QByteArray flipped(QByteArray bytes, qsizetype from, qsizetype count)
{
    for (qsizetype i = from; i < from + count && i < bytes.size(); ++i)
        bytes[i] = char(~bytes[i]);
    return bytes;
}

// Where the tree begins, as the header says.
qsizetype treeOffset(const QByteArray &bytes)
{
    return qsizetype(quint32(uchar(bytes[8])) << 24 | quint32(uchar(bytes[9])) << 16 | quint32(uchar(bytes[10])) << 8
                     | uchar(bytes[11]));
}

// The file's bytes as that damage leaves them, for the damages that are bytes.
QByteArray damagedBytes(const QByteArray &bytes, Damage damage)
{
    switch (damage) {
    case Damage::Truncated:
        return bytes.first(bytes.size() / 2);
    case Damage::FlippedHeader:
        return flipped(bytes, 8, 4);  // the tree's offset
    case Damage::FlippedTree:
        return flipped(bytes, treeOffset(bytes) + 22 + 6, 8);  // the folder under the root: its entries' count and first
    case Damage::Random:
        return randomBytes(bytes.size());
    case Damage::RandomAfterHeader:
        return bytes.first(24) + randomBytes(bytes.size() - 24);
    case Damage::Empty:
        return {};
    default:
        return bytes;
    }
}

// Overwrites the file in place, its descriptor kept: as a stick's file
// written over while the program runs.
bool writeInPlace(const QString &file, const QByteArray &bytes)
{
    QFile out(file);
    if (!out.open(QIODevice::ReadWrite | QIODevice::ExistingOnly))
        return false;
    const bool written = out.write(bytes) == bytes.size();
    return out.resize(bytes.size()) && written;
}

bool damageFile(const QString &file, Damage damage)
{
    QFile in(file);
    if (!in.open(QIODevice::ReadOnly))
        return false;
    const QByteArray bytes = in.readAll();
    in.close();
    switch (damage) {
    case Damage::None:
        return true;
    case Damage::Fifo:
        return QFile::remove(file) && ::mkfifo(QFile::encodeName(file).constData(), 0644) == 0;
    case Damage::Folder:
        return QFile::remove(file) && QDir().mkdir(file);
    case Damage::Unreadable:
        return QFile::setPermissions(file, QFileDevice::Permissions());
    case Damage::Removed:
        return QFile::remove(file);
    default:
        return writeInPlace(file, damagedBytes(bytes, damage));
    }
}

// The program's main window at scale 2, once its process shows one.
std::optional<QString> mainWindowOf(const QProcess &process)
{
    const QString pid = QString::number(process.processId());
    std::optional<QString> found;
    waitUntil([&] {
        for (const QString &window : findWindows(QStringLiteral("Livorada"))) {
            if (xdotool({"getwindowpid", window}) == pid && windowGeometry(window).size() == MainSize * 2)
                found = window;
        }
        return found.has_value();
    }, 30000);
    return found;
}

// The lines of standard error that name a resource file left unused, all of
// them: read once the program has been ended.
QStringList unusedFileLines(QProcess &process)
{
    process.terminate();
    if (!process.waitForFinished(10000))
        return {QStringLiteral("the program did not end")};
    QStringList lines;
    for (const QString &line : QString::fromLocal8Bit(process.readAllStandardError()).split(u'\n')) {
        if (line.contains(QStringLiteral("not using the resource file")))
            lines << line;
    }
    return lines;
}

}  // namespace

Q_DECLARE_METATYPE(Damage)

class ResourceFilesTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        if (QGuiApplication::primaryScreen()->size().width() < 2 * MainSize.width() + 100)
            QSKIP("needs a screen that holds the window at scale 2 (LIVORADA_XVFB_SCREEN=2048x1280)");
    }

    void damagedBeforeTheStart_data() { damageTable(false); }
    void damagedBeforeTheStart()
    {
        QFETCH(QString, file);
        QFETCH(Damage, damage);
        QTemporaryDir folder;
        QVERIFY(copyProgramFolder(folder.path()));
        QVERIFY(QFile::copy(QStringLiteral(LIVORADA_DEJAVU_ONLY_FONTS), folder.path() + QStringLiteral("/fonts.conf")));
        const QString damaged = folder.path() + u'/' + file;
        QVERIFY(damageFile(damaged, damage));

        ProgramSession program(environment(folder.path()));
        program.process().setProcessChannelMode(QProcess::ForwardedOutputChannel);
        if (damage == Damage::Unreadable && ::geteuid() == 0)
            program.process().setChildProcessModifier(becomeNobody);  // root would read it anyway
        program.process().start(folder.path() + "/Livorada", {});
        const std::optional<QString> window = mainWindowOf(program.process());
        program.saveScreenshot(QStringLiteral("damaged-%1-%2").arg(file, QTest::currentDataTag()).replace(u' ', u'-'));
        QVERIFY2(window, "no main window at scale 2");
        QVERIFY(goesOn(program, *window));

        // Without the @2x file, the 1x pictures stand in. The first topic is
        // on screen again by now: a poster that is not the @2x one is seen at once.
        const bool doubleSize = file != Pictures;
        QCOMPARE(showsDoubleSizePoster(program, *window, doubleSize ? 10000 : 0), doubleSize);
        const QStringList lines = unusedFileLines(program.process());
        QCOMPARE(lines.size(), 1);
        QVERIFY2(lines.first().contains(u'"' + damaged + u'"'), qPrintable(lines.first()));
    }

    void changedWhileRunning_data() { damageTable(true); }
    void changedWhileRunning()
    {
        QFETCH(QString, file);
        QFETCH(Damage, damage);
        QTemporaryDir folder;
        QVERIFY(copyProgramFolder(folder.path()));
        QVERIFY(QFile::copy(QStringLiteral(LIVORADA_DEJAVU_ONLY_FONTS), folder.path() + QStringLiteral("/fonts.conf")));

        ProgramSession program(environment(folder.path()));
        program.process().setProcessChannelMode(QProcess::ForwardedOutputChannel);
        program.process().start(folder.path() + "/Livorada", {});
        const std::optional<QString> window = mainWindowOf(program.process());
        QVERIFY2(window, "no main window at scale 2");
        QVERIFY(showsDoubleSizePoster(program, *window));

        QVERIFY(damageFile(folder.path() + u'/' + file, damage));
        const bool going = goesOn(program, *window);
        program.saveScreenshot(QStringLiteral("changed-%1-%2").arg(file, QTest::currentDataTag()).replace(u' ', u'-'));
        QVERIFY(going);
        QVERIFY(unusedFileLines(program.process()).isEmpty());
    }

private:
    static void damageTable(bool whileRunning)
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<Damage>("damage");
        const QList<std::pair<const char *, Damage>> before = {
            {"truncated", Damage::Truncated},
            {"flipped header", Damage::FlippedHeader},
            {"flipped tree", Damage::FlippedTree},
            {"random", Damage::Random},
            {"random after the header", Damage::RandomAfterHeader},
            {"empty", Damage::Empty},
            {"FIFO", Damage::Fifo},
            {"folder", Damage::Folder},
            {"unreadable", Damage::Unreadable},
        };
        const QList<std::pair<const char *, Damage>> running = {
            {"intact", Damage::None},
            {"truncated", Damage::Truncated},
            {"changed in place", Damage::Random},
            {"removed", Damage::Removed},
        };
        for (const char *file : {Pictures, Fonts}) {
            for (const auto &[name, damage] : whileRunning ? running : before)
                QTest::addRow("%s %s", file, name) << QString::fromLatin1(file) << damage;
        }
    }

    // The fonts' configuration goes with the copy of the program folder,
    // where the user the program may run as can read it.
    QProcessEnvironment environment(const QString &folder) const
    {
        QProcessEnvironment environment = desktop.environment();
        environment.insert("QT_SCALE_FACTOR", "2");
        environment.insert("FONTCONFIG_FILE", folder + QStringLiteral("/fonts.conf"));
        return environment;
    }

    // In the child, before the program: an unprivileged user, for whom a
    // file's permissions hold.
    static void becomeNobody()
    {
        if (::setgroups(0, nullptr) != 0 || ::setgid(65534) != 0 || ::setuid(65534) != 0)
            _exit(126);
    }

    // The aims poster, the first topic's picture, in its @2x drawing.
    static bool showsDoubleSizePoster(const ProgramSession &program, const QString &window, int timeoutMs = 10000)
    {
        const QPoint corner = windowGeometry(window).topLeft();
        const QImage poster = pictures::artwork(QStringLiteral("topic1_aims@2x.bmp"));
        return waitUntil([&] { return pictures::shows(program.screen(), corner + 2 * QPoint(320, 116), poster); },
                         timeoutMs);
    }

    // Whether the program goes on: it answers a reader who points at the
    // history icon and opens the join form and then the first topic again,
    // each of which looks pictures up, and it is still running after.
    static bool goesOn(ProgramSession &program, const QString &window)
    {
        const QPoint corner = windowGeometry(window).topLeft();
        const auto at = [&](QPoint point) { return corner + 2 * point; };
        const auto spot = [&] { return program.screen().pixel(at(main_window::TopicPicture)); };
        const QRgb poster = spot();
        movePointer(at(main_window::Icons[2].hover));
        movePointerForClick(at(main_window::captionPoint(12)));
        xdotool({"click", "1"});
        if (!waitUntil([&] { return spot() != poster; }))
            return false;
        movePointerForClick(at(main_window::captionPoint(1)));
        xdotool({"click", "1"});
        if (!waitUntil([&] { return spot() == poster; }))
            return false;
        return program.process().state() == QProcess::Running && windowExists(window);
    }

    RecordingDesktop desktop;
};

QTEST_MAIN(ResourceFilesTest)
#include "tst_resource_files.moc"
